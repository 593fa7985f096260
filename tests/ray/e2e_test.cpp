// The real program under the headless host: exit codes, messages and shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <set>
#include <string>

#include "ray/screen.h"
#include "support.h"

namespace fs = std::filesystem;

TEST(RayProgram, ExitCodesAndMessages) {
  TempDir installDir, noFontDir, noHandsDir, bigHandsDir;
  const std::string install = installDir.path, noFont = noFontDir.path, noHands = noHandsDir.path,
                    bigHands = bigHandsDir.path;
  for (const auto& d : {install, noFont, noHands, bigHands}) WriteInstall(d);
  fs::remove(noFont + "/small.dat");
  fs::remove_all(noHands + "/hands");
  // One byte more than the hands buffer holds.
  fs::resize_file(bigHands + "/hands/SSFIST.ANM", 42005);
  const std::string notice =
      "Sound configuration file not found you must run SETSOUND.EXE to create this file.\n";
  struct Case {
    const char* name;
    std::string dir;
    std::vector<std::string> args;
    std::string script;
    std::vector<std::string> env;
    int code;
    std::string out;
  } cases[] = {
      {"no argument", install, {}, "", {}, 0, ""},
      {"not a level", install, {"12"}, "", {}, 0, ""},
      {"too long", install, {std::string(81, '9')}, "", {}, 186,
       "\nError: Command-line parameters too long\n"},
      {"80 characters pass", install, {std::string(78, '0') + "93"}, "", {"VORLIX_STOP_MS=500"}, 124, notice},
      {"digits then a letter", install, {"93x", "no_g"}, "", {"VORLIX_STOP_MS=500"}, 124, notice},
      {"huge number", install, {std::string(60, '9')}, "", {}, 0, ""},
      {"quit", install, {"93"}, "1000 key Esc\n1300 key Y\n", {}, 186, notice + "\n\n"},
      {"quit in set 1", install, {"226"}, "1000 key Esc\n1300 key Y\n", {}, 186, notice + "\n\n"},
      {"no quit", install, {"93"}, "1000 key Esc\n1300 key N\n", {"VORLIX_STOP_MS=2500"}, 124, notice},
      {"no font", noFont, {"93"}, "", {}, 255, notice + "error loading font!\n"},
      {"no hands", noHands, {"93"}, "", {}, 0, notice + "could not open HANDS\\SSFIST.ANM\n"},
      {"hands too large", bigHands, {"93"}, "", {}, 186,
       notice + "\nError: HANDS\\SSFIST.ANM is larger than the hand animation buffer\n"},
      {"no mouse", install, {"93"}, "", {"VORLIX_FAIL_MOUSE=1"}, 1, notice + "Mouse NOT installed...\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult r = RunRay(c.dir, c.args, c.script, c.env);
    EXPECT_EQ(r.exit_code, c.code);
    EXPECT_EQ(r.out, c.out);
  }
}

TEST(RayProgram, LitemapPromptTakesItsKeyFromTheScript) {
  TempDir tmp;
  const std::string dir = tmp.path;
  WriteInstall(dir);
  fs::remove(dir + "/litemap.dat");
  RayLevelSpec s = ray_demo_level(0);
  s.version = 2;
  WriteBytes(dir + "/sw_test.lvl", ray_level_bytes(s));
  RunResult r = RunRay(dir, {"93"}, "800 key Space\n1500 key Esc\n1800 key Y\n");
  EXPECT_EQ(r.exit_code, 186);
  EXPECT_NE(r.out.find("cannot open litemap\npress a key to continue\n"), std::string::npos);
}

TEST(RayProgram, ShotsShowACorridorAndTheNoGraphicsModeKeepsTextMode) {
  TempDir tmp;
  const std::string dir = tmp.path;
  WriteInstall(dir);
  const std::string frames = dir + "/frames";
  fs::create_directories(frames);
  RunResult r = RunRay(dir, {"93"},
                       "1500 shot start\n1600 keydown Up\n2600 keyup Up\n2800 shot walked\n3000 quit\n",
                       {"VORLIX_FRAMES=" + frames});
  EXPECT_EQ(r.exit_code, 124);
  for (const char* name : {"start", "walked"}) {
    SCOPED_TRACE(name);
    Image shot;
    ASSERT_TRUE(read_png(frames + "/" + name + ".png", shot));
    ASSERT_EQ(shot.width, 320);
    ASSERT_EQ(shot.height, 200);
    // A view with many colours (walls, flats, light falling off) above a uniform panel row.
    std::set<uint32_t> colours;
    for (int y = 10; y < 160; ++y)
      for (int x = 0; x < 320; ++x) {
        const uint8_t* p = shot.at(x, y);
        colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
      }
    EXPECT_GT(colours.size(), 40u);
    // The centre column is wall (red brick) at the horizon.
    const uint8_t* c = shot.at(60, 84);
    EXPECT_GT(c[0], c[1]);
  }
  Image a, b;
  ASSERT_TRUE(read_png(frames + "/start.png", a));
  ASSERT_TRUE(read_png(frames + "/walked.png", b));
  EXPECT_NE(a.rgb, b.rgb);

  RunResult ng = RunRay(dir, {"93", "no_g"}, "", {"VORLIX_FRAMES=" + frames, "VORLIX_STOP_MS=1500"});
  EXPECT_EQ(ng.exit_code, 124);
  ASSERT_TRUE(read_png(frames + "/last.png", a));
  EXPECT_NE(a.width, 320);  // still the text mode
}


// The intro message is in the top rows of the first frame and lasts 1,024 passes: shots every
// 4 ms around the first frame and around pass 1,025 (passes are 20 ms apart) against a shot
// long after it.
TEST(RayProgram, IntroMessageShowsFromTheFirstFrameFor1024Passes) {
  TempDir tmp;
  const std::string dir = tmp.path;
  WriteInstall(dir);
  // A still view: the demo level without its objects (enemies and pickups animate).
  RayLevelSpec still = ray_demo_level(0);
  still.objects.clear();
  WriteBytes(dir + "/sw_test.lvl", ray_level_bytes(still));
  SetUpRay(dir);
  LoadFont("small.dat");
  const int textRows = fontHeight + 1;  // the text and its shadow one row lower
  const std::string frames = tmp.sub("frames");
  std::vector<int> early, late;
  std::string script;
  for (int ms = 400; ms < 640; ms += 4) early.push_back(ms);
  for (int ms = 20840; ms < 21160; ms += 4) late.push_back(ms);
  for (int ms : early) script += std::to_string(ms) + " shot e" + std::to_string(ms) + "\n";
  for (int ms : late) script += std::to_string(ms) + " shot l" + std::to_string(ms) + "\n";
  script += "23000 shot after\n23100 quit\n";
  RunResult r = RunRay(dir, {"93"}, script, {"VORLIX_FRAMES=" + frames, "VORLIX_STOP_MS=30000"});
  ASSERT_EQ(r.exit_code, 124);
  Image after;
  ASSERT_TRUE(read_png(frames + "/after.png", after));
  ASSERT_EQ(after.width, 320);
  // Rows differing from the picture without the message, in rows 0..lastRow (the view above
  // the horizon is still; the floor moves with the water).
  auto differingRows = [&](const Image& a, int lastRow) {
    std::set<int> rows;
    for (int y = 0; y <= lastRow; ++y)
      for (int x = 0; x < 320; ++x)
        if (std::memcmp(a.at(x, y), after.at(x, y), 3) != 0) rows.insert(y);
    return rows;
  };
  auto load = [&](const std::string& name, Image& img) {
    return read_png(frames + "/" + name + ".png", img) && img.width == 320 && img.height == 200;
  };
  int firstFrame = -1;
  for (int ms : early) {
    Image a;
    if (!load("e" + std::to_string(ms), a)) continue;
    const std::set<int> rows = differingRows(a, 80);
    if (rows.empty() || *rows.begin() < textRows) {
      // The first shot showing the view: the message is there, in its rows only.
      ASSERT_FALSE(rows.empty()) << ms;
      EXPECT_EQ(*rows.begin(), 0) << ms;
      EXPECT_LT(*rows.rbegin(), textRows) << ms;
      firstFrame = ms;
      break;
    }
  }
  ASSERT_GE(firstFrame, 0);
  int gone = -1;
  for (int ms : late) {
    Image a;
    ASSERT_TRUE(load("l" + std::to_string(ms), a)) << ms;
    if (differingRows(a, textRows - 1).empty()) {
      gone = ms;
      break;
    }
  }
  ASSERT_GE(gone, 0);
  // 1,024 passes of 20 ms, measured to the 4 ms of the shots.
  EXPECT_NEAR(gone - firstFrame, 1024 * 20, 4);
}
