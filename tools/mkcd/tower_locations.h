// The tower block on the demo CD: the location files of 105-114 (the apartment, the couch, the
// top-floor landing, the desk, the street, the entrance, the corridor, the lift, the lift lobby
// and the lobby), the voices their handlers speak, the videos and stamps they open and the
// captions that go with videos.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

// Each location as a numbered picture: its objects as labelled boxes where they are clicked, the
// floor in strips whose waypoints are the entry points other locations use, exits labelled.
std::vector<LocationSpec> tower_location_specs();
// The voice numbers of "wavs\N.wav" the handlers speak.
std::vector<int> tower_voices();
// The room videos, stamps and full-screen videos the set-ups and handlers open.
std::vector<DemoVideo> tower_videos();
// Subtitle entries ("=id" and its lines) of the lines that go with a video instead of a voice of
// their own, and of the named voices the subtitle file has no entry for yet.
std::string tower_captions();
