#include "tests/script/club_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "tools/mkcd/club_locations.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/script_files.h"

namespace {

// Location files take a while to draw: each number is drawn once per test program.
const std::vector<uint8_t>& FileOf(int32_t number) {
  static std::map<int32_t, std::vector<uint8_t>> files;
  auto it = files.find(number);
  if (it != files.end()) return it->second;
  LocationSpec spec = placeholder_location_spec(number);
  for (const LocationSpec& s : club_location_specs())
    if (s.number == number) spec = s;
  return files[number] = location_file_bytes(spec);
}

}  // namespace

void WriteClubLocations(Scene& scene) {
  std::string error;
  for (int32_t n : {44, 45, 46, 47, 48, 123, 51, 54, 57}) {
    char name[40];
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(n));
    EXPECT_TRUE(mkcd_write_file(scene.cd.dir.path, name, FileOf(n), error)) << error;
  }
}

void WriteClubVideos(Scene& scene, std::initializer_list<const char*> parts) {
  static std::map<std::string, std::vector<uint8_t>> bytes;
  std::string error;
  for (const DemoVideo& v : club_videos())
    for (const char* part : parts) {
      if (v.name.find(part) == std::string::npos) continue;
      auto it = bytes.find(v.name);
      if (it == bytes.end()) it = bytes.emplace(v.name, demo_video_bytes(v)).first;
      EXPECT_TRUE(mkcd_write_file(scene.cd.dir.path, v.name, it->second, error)) << error;
    }
}
