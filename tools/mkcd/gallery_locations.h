// The gallery's locations on the demo CD: the courtyard (0), the gallery door (1) and the
// gallery square (2), each with its objects drawn as labelled boxes at their click regions, its
// exits on the floor areas its rows answer, and the room videos, stamps and voices those rows open.
#pragma once
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

// Locations 0, 1 and 2.
std::vector<LocationSpec> gallery_location_specs();
// The room videos, stamps and full-screen videos the three locations open.
std::vector<DemoVideo> gallery_videos();
// The voices their rows speak.
std::vector<int> gallery_voices();
