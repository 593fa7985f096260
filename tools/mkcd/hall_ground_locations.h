// The demo CD's files of the hall's living room (92), front door (94), travel point (95), arch
// hall (97) and staircase (98): their location files, with every object as a labelled box where
// its click region is and every exit area labelled with where it leads; the room videos, stamps
// and full-screen videos their handlers open; and the voices they speak.
#pragma once
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

std::vector<LocationSpec> hall_ground_location_specs();
std::vector<DemoVideo> hall_ground_videos();
std::vector<int> hall_ground_voices();
// The subtitle entries of the lines that go with a video and have no voice of their own.
std::string hall_ground_captions();
