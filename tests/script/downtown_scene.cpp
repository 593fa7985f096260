/*
 * Keeps demo location files in a static map and writes them into the scene's CD directory, one
 * numbered file per location. The downtown call passes a fixed list to the general writer.
 */
#include "tests/script/downtown_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <vector>

#include "tools/mkcd/location_files.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/script_files.h"

namespace {

// The demo CD's file of a location, or a plain one; each is drawn once per test program.
const std::vector<uint8_t>& FileOf(int32_t n) {
  static std::map<int32_t, std::vector<uint8_t>> files;
  auto it = files.find(n);
  if (it != files.end()) return it->second;
  LocationSpec spec = placeholder_location_spec(n);
  for (const LocationSpec& d : demo_location_specs())
    if (d.number == n) spec = d;
  // Inserting into a std::map leaves references to its other entries valid, so later calls don't
  // disturb this one.
  return files[n] = location_file_bytes(spec);
}

}  // namespace

void WriteDemoLocations(Scene& scene, std::initializer_list<int32_t> numbers) {
  std::string error;
  for (int32_t n : numbers) {
    char name[40];
    // Three padded digits: 3 gives location/dfile003.dat.
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(n));
    EXPECT_TRUE(mkcd_write_file(scene.cd.dir.path, name, FileOf(n), error)) << error;
  }
}

void WriteDowntownLocations(Scene& scene) {
  WriteDemoLocations(scene, {3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 22, 23, 26, 27, 37, 56, 77, 109});
}
