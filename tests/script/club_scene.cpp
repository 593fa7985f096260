/*
 * Puts the club's location files and chosen room videos on a test scene's CD.
 */
#include "tests/script/club_scene.h"

#include <gtest/gtest.h>

#include <map>

#include "tools/mkcd/club_locations.h"
#include "tools/mkcd/mkcd.h"

void WriteClubLocations(Scene& scene) { WriteDemoLocations(scene, {44, 45, 46, 47, 48, 123, 51, 54, 57}); }

void WriteClubVideos(Scene& scene, std::initializer_list<const char*> parts) {
  // Kept for the whole process: a video's bytes are made on first use, and later scenes only write
  // them out again.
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
