// Downtown north and the gun shop on the demo CD: the location files of 6-15, the voices their
// handlers speak, the videos and stamps they open and the captions that go with videos.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

// Each location as a numbered picture: its objects as labelled boxes where they are clicked, the
// floor in strips whose waypoints are the entry points other locations use, exits labelled.
std::vector<LocationSpec> downtown_location_specs();
// The voice numbers of "wavs\N.wav" the handlers speak.
std::vector<int> downtown_voices();
// The room videos, stamps and full-screen videos the set-ups and handlers open.
std::vector<DemoVideo> downtown_videos();
// Subtitle entries of the lines that go with a video instead of a voice of their own.
std::vector<std::string> downtown_captions();
