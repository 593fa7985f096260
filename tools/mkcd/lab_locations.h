// The hall's laboratory wing and lower ground on the demo CD: the location files of 69, 71, 80,
// 82, 84, 85, 86, 87, 89, 90 and 101, the voices their handlers speak, the videos and stamps they
// open and the captions that go with videos.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

// Each location as a numbered, named picture: its objects as labelled boxes in a row above the
// floor, each with its walk-to point on the floor below it, and the floor in strips side by side
// whose waypoints are the entry points the other locations use; exit strips are labelled.
std::vector<LocationSpec> lab_location_specs();
// The voice numbers of "wavs\N.wav" the handlers speak.
std::vector<int> lab_voices();
// The room videos, stamps and full-screen videos the set-ups and handlers open.
std::vector<DemoVideo> lab_videos();
// Subtitle entries of the lines that go with a video instead of a voice of their own.
std::vector<std::string> lab_captions();
