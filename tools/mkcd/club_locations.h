// Inside the night club on the demo CD: the bar (44), the side room (45), the dance floor (46),
// the back room (47), the entrance hall (48) and the washroom corridor (123), each with its objects
// as labelled boxes at their click regions, its exits on the floor areas its rows answer, and the
// room videos, stamps, voices and captions those rows open.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

// Locations 44-48 and 123.
std::vector<LocationSpec> club_location_specs();
// The room videos and stamps the six locations open.
std::vector<DemoVideo> club_videos();
// The voice numbers of "wavs\N.wav" their rows speak.
std::vector<int> club_voices();
// The subtitle file's entries of the lines that go with a hero video instead of a voice of their
// own, and of the menu choices that have no voice.
std::string club_captions();
