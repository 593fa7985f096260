#include "tests/script/tower_scene.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "script/storyflags.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/script_files.h"

TowerScene::TowerScene() {
  std::string error;
  const std::vector<LocationSpec> demo = demo_location_specs();
  for (int32_t n : {105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 116, 119, 2, 25, 37, 95}) {
    LocationSpec spec = placeholder_location_spec(n);
    for (const LocationSpec& d : demo)
      if (d.number == n) spec = d;
    char name[40];
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(n));
    EXPECT_TRUE(mkcd_write_file(scene.cd.dir.path, name, location_file_bytes(spec), error)) << error;
  }
}

void TowerScene::EnterOn(int32_t on_day, int32_t location, int32_t from, int32_t hotspot) {
  day = on_day;
  Enter(location, from, hotspot);
}
