#include "tests/script/downtown_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/script_files.h"

namespace {

// The files are drawn once per test program.
const std::vector<std::pair<int32_t, std::vector<uint8_t>>>& Files() {
  static const auto files = [] {
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> f;
    const std::vector<LocationSpec> demo = demo_location_specs();
    for (int32_t n : {3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 22, 23, 26, 27, 37, 56, 77, 109}) {
      LocationSpec spec = placeholder_location_spec(n);
      for (const LocationSpec& d : demo)
        if (d.number == n) spec = d;
      f.push_back({n, location_file_bytes(spec)});
    }
    return f;
  }();
  return files;
}

}  // namespace

void WriteDowntownLocations(Scene& scene) {
  std::string error;
  for (const auto& [n, bytes] : Files()) {
    char name[40];
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(n));
    EXPECT_TRUE(mkcd_write_file(scene.cd.dir.path, name, bytes, error)) << error;
  }
}
