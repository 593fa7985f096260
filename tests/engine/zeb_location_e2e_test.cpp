// The real zeb on the demo CD: the start location's picture fully faded in for the three forms
// of the start number, the return from the 3D section, a walk made with the mouse, and a
// malformed location file ending with a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/engine/zeb_fixture.h"
#include "tests/support/support.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/zeb_files.h"

namespace {

TEST(ZebLocationE2E, StartNumbersEnterTheirLocationFullyFadedIn) {
  ZebCd cd;
  cd.WriteHandoff(NewGameHandoff());
  struct Case {
    std::vector<std::string> args;
    int location;
    int shot_ms = 2000;
  };
  // The return from the 3D section plays the scene at the gallery door (1), which ends in 92.
  const Case cases[] = {{{"5"}, 5}, {{"010"}, 8}, {{"0x0A"}, 10}, {{"5", "doomend"}, 92, 5000}};
  for (const Case& c : cases) {
    RunResult r = cd.zeb(c.args, std::to_string(c.shot_ms) + " shot start\n" + F6Quit(c.shot_ms + 100));
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "Thanks for playing.\n\n");
    Image shot;
    ASSERT_TRUE(read_png(cd.dir.path + "/frames/start.png", shot));
    EXPECT_EQ(BackgroundMismatches(shot, DemoLocation(c.location)), 0) << c.args[0];
  }
}

TEST(ZebLocationE2E, EveryStoryLocationIsEnteredFromTheCommandLine) {
  // A start from the command line enters entry point 1 of its location; location 1's set-up
  // reads the hand-off file back, so it is started as the return from the 3D section.
  ZebCd cd;
  cd.WriteHandoff(NewGameHandoff());
  for (const LocationSpec& spec : demo_location_specs()) {
    const std::string n = std::to_string(spec.number);
    std::vector<std::string> args{n};
    if (spec.number == 1) args.push_back("doomend");
    RunResult r = cd.zeb(args, "", {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", "1500"}});
    EXPECT_EQ(r.exit_code, 124) << n << ": " << r.out << r.err;
    const std::string setup = "Loc: " + n + ", Func: 11, Ewes: 0, Object 0\r\n";
    EXPECT_NE(read_text(cd.install + "/dlog.txt").find(setup), std::string::npos) << n << ": " << r.out;
  }
}

// Columns of the floor band (rows 330..479) holding hero colours.
std::vector<int> HeroColumns(const Image& shot, const std::vector<uint8_t>& zebpal) {
  std::vector<int> cols;
  const uint8_t* shirt = &zebpal[3 * 33];   // hero colours 192.. come from zeb.pal 33..
  for (int x = 0; x < 640; ++x)
    for (int y = 330; y < 480; ++y) {
      bool hero = false;
      for (int k = 0; k < 16 && !hero; ++k) {
        const uint8_t* px = shot.at(x, y);
        hero = px[0] == Scale6(shirt[3 * k]) && px[1] == Scale6(shirt[3 * k + 1]) &&
               px[2] == Scale6(shirt[3 * k + 2]);
      }
      if (hero) {
        cols.push_back(x);
        break;
      }
    }
  return cols;
}

TEST(ZebLocationE2E, AClickOnTheFloorWalksTheHeroThere) {
  ZebCd cd;
  // The mouse starts at (320, 240); the click lands at (150, 430) on the main floor.
  RunResult r = cd.zeb({"5"}, "2000 shot before\n2000 move -170 190\n2300 click left\n"
                              "6000 shot after\n" + F6Quit(6100));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Image before, after;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/before.png", before));
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/after.png", after));
  const std::vector<uint8_t> zebpal = zeb_resident_files()[0].bytes;
  const std::vector<int> a = HeroColumns(before, zebpal), b = HeroColumns(after, zebpal);
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  // He stood centred on the waypoint at x 320 and now stands centred on x 150.
  EXPECT_NEAR((a.front() + a.back()) / 2, 320, 3);
  EXPECT_NEAR((b.front() + b.back()) / 2, 150, 3);
}

TEST(ZebLocationE2E, MalformedLocationFilesEndWithAMessage) {
  ZebCd cd;
  const std::string path = cd.cd + "/location/dfile005.dat";
  std::vector<uint8_t> good = DemoLocation(5);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  std::vector<uint8_t> truncated(good.begin(), good.begin() + 5000);
  std::vector<uint8_t> no_objects = good;
  no_objects[0] = 0;
  std::vector<uint8_t> far_walk = good;
  far_walk[9] = 0xFF;
  far_walk[10] = 0xFF;
  far_walk[11] = 0xFF;
  std::vector<uint8_t> bad_matrix = good;
  bad_matrix[kLocWalkBuffer + 33 + 4 * good[kLocWalkBuffer + 32]] = 40;
  const Case cases[] = {
      {"truncated", truncated, "too short"},
      {"no objects", no_objects, "0 objects"},
      {"walk block past the end", far_walk, "walk block"},
      {"matrix naming a missing area", bad_matrix, "route matrix"},
  };
  for (const Case& c : cases) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()),
                                                std::streamsize(c.bytes.size()));
    RunResult r = cd.zeb({"5"}, F6Quit(3000));
    EXPECT_EQ(r.exit_code, 0) << c.what << r.err;
    EXPECT_NE(r.out.find("location\\dfile005.dat: location file:"), std::string::npos) << c.what << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.what << r.out;
  }
  std::filesystem::remove(path);
  RunResult r = cd.zeb({"5"}, F6Quit(3000));
  EXPECT_NE(r.out.find("Cannot open location file"), std::string::npos) << r.out;
  // The hero walk file missing.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(good.data()),
                                              std::streamsize(good.size()));
  std::filesystem::remove(cd.cd + "/gfx/zebgfx/adbig.wlk");
  r = cd.zeb({"5"}, F6Quit(3000));
  EXPECT_NE(r.out.find("Cannot open file adbig.wlk"), std::string::npos) << r.out;
}

}  // namespace
