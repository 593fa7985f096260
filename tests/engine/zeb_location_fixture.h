// A CD folder with locations written for the tests, mapped as drive D: of the in-process virtual
// PC, and the engine state a location change starts from.
#pragma once
#include <cstdint>

#include "tests/support/support.h"
#include "tools/mkcd/location_files.h"

// Two rooms side by side (areas 0 and 1, walk to the clicked point) joined only by a corridor at
// their top (area 2); object 1 "crate" with a walk-to point in the right room, object 2 "pillar"
// standing in the left room with depth 255; back height 60, front height 200.
LocationSpec CorridorSpec(int32_t number);

// Writes locations 1 and 12 (both CorridorSpec) and the hero walk file, maps the folder as D:
// with cdpath "D:\", and resets the screen, the resident pictures and the pointer and walk state.
// Location 12 runs without handlers while the folder lives.
struct LocationCd {
  LocationCd();
  ~LocationCd();
  TempDir dir;
};
