// The location files of the gallery street (3), its two neighbours without a story of their own
// (4, 5), the sewer-pipe chamber (116) and the warehouse (117-120), with the voices and videos
// their handlers open.
#pragma once
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

std::vector<LocationSpec> warehouse_location_specs();
// The voice numbers their handlers speak ("wavs\N.wav").
std::vector<int> warehouse_voices();
// The room videos, stamps and full-screen videos they open.
std::vector<DemoVideo> warehouse_videos();
