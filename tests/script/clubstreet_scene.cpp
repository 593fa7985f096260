#include "tests/script/clubstreet_scene.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <string>

#include "engine/inventory.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/mkcd.h"

void WriteClubStreetLocations(Scene& scene) {
  // The area, the club's entrance hall and washroom corridor, the taxi's destinations and the
  // HIT stands.
  WriteDemoLocations(scene, {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 48, 123, 3, 7, 22, 77, 109, 2, 25, 37,
                             92, 95, 110, 119});
  // The carried items' pictures, which the location reads back after the phone screen.
  std::string error;
  EXPECT_TRUE(mkcd_write_file(scene.cd.dir.path, "gfx/invent/object.bin", invent_object_bin_bytes(), error)) << error;
}

int32_t PocketsWith(int32_t item) {
  return int32_t(std::count(InventPockets.begin(), InventPockets.end(), item));
}
