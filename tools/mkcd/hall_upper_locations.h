// The hall's upper floor, first floor and street on the demo CD: the location files of 60, 63, 65,
// 75, 77 and 79, the voices their handlers speak, the videos and stamps they open and the
// captions that go with videos.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

// Each location as a numbered picture: its objects as labelled boxes where they are clicked, the
// floor in strips whose waypoints are the entry points other locations use, exits labelled.
std::vector<LocationSpec> hall_upper_location_specs();
// The voice numbers of "wavs\N.wav" the handlers speak.
std::vector<int> hall_upper_voices();
// The room videos, stamps and full-screen videos the set-ups and handlers open.
std::vector<DemoVideo> hall_upper_videos();
// Subtitle entries of the lines that go with a video instead of a voice of their own.
std::vector<std::string> hall_upper_captions();
