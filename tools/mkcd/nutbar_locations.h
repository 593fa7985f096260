// The nut bar on the demo CD: the location files of 35-43, the voices their handlers speak, the
// videos and stamps they open and the captions that go with videos or menus.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

// Each location as a numbered picture: its objects as labelled boxes where they are clicked, the
// floor in areas whose waypoints are the entry points other locations use, exits labelled.
std::vector<LocationSpec> nutbar_location_specs();
// The voice numbers of "wavs\N.wav" the handlers speak.
std::vector<int> nutbar_voices();
// The room videos, stamps and full-screen videos the set-ups and handlers open.
std::vector<DemoVideo> nutbar_videos();
// Subtitle entries of the lines that go with a video, and of a menu choice without a voice.
std::vector<std::string> nutbar_captions();
