#include "tests/script/corner_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "engine/calllib.h"
#include "engine/inventory.h"
#include "engine/runtime.h"
#include "script/dispatch.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/script_files.h"

namespace {

// The area's own locations, their neighbours, the taxi's stands and the travel destinations.
constexpr int32_t kLocations[] = {2,  3,  7,  9,  12, 13, 14, 15, 16, 22, 23,  24,  25,
                                  26, 27, 37, 56, 77, 92, 95, 109, 110, 119};

const std::vector<uint8_t>& FileOf(int32_t number) {
  static std::map<int32_t, std::vector<uint8_t>> files;   // drawn once per test program
  auto it = files.find(number);
  if (it != files.end()) return it->second;
  LocationSpec spec = placeholder_location_spec(number);
  for (const LocationSpec& s : demo_location_specs())
    if (s.number == number) spec = s;
  return files[number] = location_file_bytes(spec);
}

}  // namespace

void WriteCornerLocations(Scene& scene) {
  std::string error;
  for (int32_t n : kLocations) {
    char name[40];
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(n));
    EXPECT_TRUE(mkcd_write_file(scene.cd.dir.path, name, FileOf(n), error)) << error;
  }
}

void WalkOnto(int32_t location, int32_t area) {
  Func = 6;
  CallFunc(location, 6, 0, area);
}

void CarryItem(int32_t item) {
  poke_inventory(item);
  for (int32_t p = 0; p < kPockets; ++p)
    if (InventPockets[size_t(p)] == item) InventPocketTaken = p;
}
