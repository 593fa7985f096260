// The street corner and the side streets on the demo CD: the location files of 22-27, the voices
// their handlers speak, the videos and stamps they open and the captions that go with videos.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

// Each location as a numbered picture: its objects as labelled boxes where they are clicked, the
// floor in areas whose waypoints are the entry points other locations use, exits labelled; every
// place a hero animation leaves the hero lies on a floor area that is not an exit.
std::vector<LocationSpec> corner_location_specs();
// The voice numbers of "wavs\N.wav" the handlers speak.
std::vector<int> corner_voices();
// The room videos and stamps the set-ups and handlers open.
std::vector<DemoVideo> corner_videos();
// Subtitle entries of the lines that go with a video instead of a voice of their own.
std::string corner_captions();
