#include "tests/script/tower_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "script/storyflags.h"
#include "tests/script/downtown_scene.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/mkcd.h"

TowerScene::TowerScene() {
  // The tower block, the sewer-pipe chamber the couch leads to, and the travel map's
  // destinations that the hall's scene leaves out.
  WriteDemoLocations(scene, {105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 116, 119, 2, 25, 37, 95});
  // The lift's screen gives the location back with its item pictures, read again from the CD.
  std::string error;
  EXPECT_TRUE(mkcd_write_file(scene.cd.dir.path, "gfx/invent/object.bin", invent_object_bin_bytes(), error)) << error;
}

void TowerScene::EnterOn(int32_t on_day, int32_t location, int32_t from, int32_t hotspot) {
  day = on_day;
  Enter(location, from, hotspot);
}
