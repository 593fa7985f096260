// The real program under the headless host: exit codes, messages and shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support.h"

namespace fs = std::filesystem;

TEST(RayProgram, ExitCodesAndMessages) {
  const std::string install = MakeInstallDir("exits");
  const std::string noFont = MakeInstallDir("nofont");
  fs::remove(noFont + "/small.dat");
  const std::string noHands = MakeInstallDir("nohands");
  fs::remove_all(noHands + "/hands");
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
      {"no mouse", install, {"93"}, "", {"VORLIX_FAIL_MOUSE=1"}, 1, notice + "Mouse NOT installed...\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult r = RunRay(c.dir, c.args, c.script, c.env);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.out, c.out);
  }
}

TEST(RayProgram, LitemapPromptTakesItsKeyFromTheScript) {
  const std::string dir = MakeInstallDir("litemap");
  fs::remove(dir + "/litemap.dat");
  RayLevelSpec s = ray_demo_level(0);
  s.version = 2;
  WriteBytes(dir + "/sw_test.lvl", ray_level_bytes(s));
  RunResult r = RunRay(dir, {"93"}, "800 key Space\n1500 key Esc\n1800 key Y\n");
  EXPECT_EQ(r.code, 186);
  EXPECT_NE(r.out.find("cannot open litemap\npress a key to continue\n"), std::string::npos);
}

TEST(RayProgram, ShotsShowACorridorAndTheNoGraphicsModeKeepsTextMode) {
  const std::string dir = MakeInstallDir("shots");
  const std::string frames = dir + "/frames";
  fs::create_directories(frames);
  RunResult r = RunRay(dir, {"93"},
                       "1500 shot start\n1600 keydown Up\n2600 keyup Up\n2800 shot walked\n3000 quit\n",
                       {"VORLIX_FRAMES=" + frames});
  EXPECT_EQ(r.code, 124);
  for (const char* name : {"start", "walked"}) {
    SCOPED_TRACE(name);
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(ReadPng(frames + "/" + name + ".png", w, h, rgb));
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 200);
    // A view with many colours (walls, flats, light falling off) above a uniform panel row.
    std::set<uint32_t> colours;
    for (int y = 10; y < 160; ++y)
      for (int x = 0; x < 320; ++x) {
        const uint8_t* p = &rgb[size_t(y * 320 + x) * 3];
        colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
      }
    EXPECT_GT(colours.size(), 40u);
    // The centre column is wall (red brick) at the horizon.
    const uint8_t* c = &rgb[size_t(84 * 320 + 60) * 3];
    EXPECT_GT(c[0], c[1]);
  }
  std::vector<uint8_t> a, b;
  int w = 0, h = 0;
  ASSERT_TRUE(ReadPng(frames + "/start.png", w, h, a));
  ASSERT_TRUE(ReadPng(frames + "/walked.png", w, h, b));
  EXPECT_NE(a, b);

  RunResult ng = RunRay(dir, {"93", "no_g"}, "", {"VORLIX_FRAMES=" + frames, "VORLIX_STOP_MS=1500"});
  EXPECT_EQ(ng.code, 124);
  ASSERT_TRUE(ReadPng(frames + "/last.png", w, h, a));
  EXPECT_NE(w, 320);  // still the text mode
}
