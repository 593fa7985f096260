// The crossing and the pool hall on the demo CD: the location files of 16, 17, 19 and 20, the
// voices their handlers speak, the videos and stamps they open and the captions that go with
// videos.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

// Each location as a numbered picture: its objects as labelled boxes where they are clicked, the
// floor laid out so that every exit leads where its row says and every entry point other
// locations use is a waypoint, exits labelled.
std::vector<LocationSpec> poolhall_location_specs();
// The voice numbers of "wavs\N.wav" the handlers speak.
std::vector<int> poolhall_voices();
// The room videos, stamps and full-screen videos the set-ups and handlers open.
std::vector<DemoVideo> poolhall_videos();
// Subtitle entries of the lines that go with a video instead of a voice of their own.
std::vector<std::string> poolhall_captions();
