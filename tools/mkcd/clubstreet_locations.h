// Outside the night club on the demo CD: the location files of 49, 51, 53, 54, 56 and 57, the
// voices their handlers speak, the videos and stamps they open and the subtitle entries of the
// captions that have no voice.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

// Each location as a numbered picture: its objects as labelled boxes where they are clicked, the
// floor in areas whose waypoints are the entry points other locations use, exits labelled.
std::vector<LocationSpec> clubstreet_location_specs();
// The voice numbers of "wavs\N.wav" the handlers speak.
std::vector<int> clubstreet_voices();
// The room videos, stamps and full-screen videos the set-ups and handlers open.
std::vector<DemoVideo> clubstreet_videos();
// Subtitle entries ("=id" and its lines) of the captions without a voice and of the voices with
// a letter suffix that have no entry yet.
std::string clubstreet_subtitles();
