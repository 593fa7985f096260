// The demo levels played end to end under the headless host: the spine walk with its pickups
// and doors, the red door and its guard, the niche key, the kill, death, the wins, the exit
// door, the pause and the options screen. Panel numbers and texts are read from the shots.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "ray/level.h"
#include "ray/screen.h"
#include "support.h"
#include "tools/mkcd/wav.h"

namespace {

const std::string kNotice =
    "Sound configuration file not found you must run SETSOUND.EXE to create this file.\n";

class RayGame : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tmp.path;
    WriteInstall(dir);
    frames = tmp.sub("frames");
    // The digit images and the font as the program has them, to read the shots with.
    SetUpRay(dir);
    digits.resize(1410);
    LoadPcc("numstr1.pcc", digits.data(), 10, 140);
    LoadFont("small.dat");
    const auto lt = ray_ramp_light_table();
    std::copy(lt.begin(), lt.end(), lightTable.begin());
    PickTextShades();
    palette = ray_ramp_palette();
  }

  RunResult Run(const char* level, const std::string& script, int stopMs = 60000) {
    return RunRay(dir, {level}, script,
                  {"VORLIX_FRAMES=" + frames, "VORLIX_STOP_MS=" + std::to_string(stopMs)});
  }

  Image Shot(const std::string& name) {
    Image img;
    EXPECT_TRUE(read_png(frames + "/" + name + ".png", img)) << name;
    if (img.width != 320) img = Image{320, 200, std::vector<uint8_t>(320 * 200 * 3, 0)};
    return img;
  }

  // The panel value whose last digit is drawn at x; -1 when a cell matches no digit. A digit
  // pixel is told by its green, which the red damage flash leaves alone.
  int PanelNumber(const Image& img, int right) {
    int value = 0, scale = 1;
    for (int k = 0; k < 5; ++k, scale *= 10) {
      const int x = right - 10 * k;
      bool any = false;
      int match = -1;
      for (int d = 0; d < 10 && match < 0; ++d) {
        bool same = true;
        for (int r = 0; r < 14 && same; ++r)
          for (int c = 0; c < 10 && same; ++c) {
            const bool lit = img.at(x + c, 173 + r)[1] > 100;
            any = any || lit;
            same = lit == (digits[size_t(d * 140 + r * 10 + c)] != 0);
          }
        if (same) match = d;
      }
      if (match < 0) return any ? -1 : value;
      value += match * scale;
    }
    return value;
  }

  // True when the text's ink, drawn at (x, y), is in the shot (green and blue compared, so that
  // the damage flash does not matter).
  bool ShowsText(const Image& img, const char* text, int x, int y) {
    std::memset(backBuffer, 0, 64000);
    DrawText(text, x, y);
    int ink = 0;
    for (int r = y; r < y + fontHeight; ++r)
      for (int c = 0; c < 320; ++c) {
        const uint8_t v = backBuffer[r * 320 + c];
        if (v == 0) continue;
        ++ink;
        for (int k = 1; k < 3; ++k) {
          const uint8_t six = palette[size_t(v) * 3 + size_t(k)];
          if (img.at(c, r)[k] != uint8_t(six << 2 | six >> 4)) return false;
        }
      }
    return ink > 0;
  }

  bool AllRed(const Image& img) {
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x)
        if (img.at(x, y)[0] != 255) return false;
    return true;
  }

  // Pixels of colour index c in a row from x on.
  int RunOf(const Image& img, int x, int y, uint8_t c) {
    int n = 0;
    const uint8_t* p = palette.data() + size_t(c) * 3;
    while (x + n < 320 && img.at(x + n, y)[0] == uint8_t(p[0] << 2 | p[0] >> 4) &&
           img.at(x + n, y)[1] == uint8_t(p[1] << 2 | p[1] >> 4))
      ++n;
    return n;
  }

  TempDir tmp;
  std::string dir, frames;
  std::vector<uint8_t> digits;
  std::array<uint8_t, 768> palette{};
};

// Up held from 1 s: the door at x 4200 is met about 4.5 s in; Space at 6 s opens it.
const char* kSpine = "1000 keydown Up\n";

TEST_F(RayGame, SpineWalkPickupsPlainDoorAndTheRedDoorWithoutItsKey) {
  std::string script = kSpine;
  script += "3000 shot health\n5400 shot blocked1\n5800 shot blocked2\n6000 key Space\n";
  script += "8500 shot weapon2\n10400 shot cd\n12500 key Space\n12800 shot red\n";
  script += "16000 shot later\n16100 quit\n";
  RunResult r = Run("93", script);
  EXPECT_EQ(r.exit_code, 124);
  const Image health = Shot("health");
  EXPECT_EQ(PanelNumber(health, 82), 150);
  EXPECT_EQ(PanelNumber(health, 236), 0);
  // Blocked at the plain door: the same view twice, and weapon 1 (no rounds) in hand.
  const Image b1 = Shot("blocked1"), b2 = Shot("blocked2");
  EXPECT_EQ(PanelNumber(b1, 236), 50);
  EXPECT_EQ(PanelNumber(b1, 142), 0);
  EXPECT_TRUE(std::equal(b1.rgb.begin() + 320 * 3 * 20, b1.rgb.begin() + 320 * 3 * 80,
                         b2.rgb.begin() + 320 * 3 * 20));
  EXPECT_EQ(PanelNumber(Shot("weapon2"), 142), 150);
  EXPECT_TRUE(ShowsText(Shot("cd"), "You now have 1 of 7 CD's, you need the clue", 0, 0));
  // At the red door: the message, the guard's touches flash red and take armour only.
  const Image red = Shot("red"), later = Shot("later");
  EXPECT_TRUE(ShowsText(red, "You need a RED key!", 0, 0));
  EXPECT_TRUE(AllRed(red));
  EXPECT_EQ(PanelNumber(red, 82), 150);
  const int armour = PanelNumber(later, 236);
  EXPECT_LT(armour, PanelNumber(red, 236));
  EXPECT_GT(armour, 0);
  EXPECT_EQ(PanelNumber(later, 82), 150);
}

TEST_F(RayGame, TheNicheKeyOpensTheRedDoor) {
  std::string script = kSpine;
  script += "5000 key Space\n7500 keyup Up\n7800 keydown Left\n9080 keyup Left\n";
  script += "9500 keydown Up\n12000 keyup Up\n12100 shot key\n";
  script += "12300 keydown Down\n12850 keyup Down\n14000 keydown Right\n15280 keyup Right\n";
  script += "15500 keydown Up\n19500 key Space\n23500 shot roomB\n25500 shot weapon3\n25600 quit\n";
  // Weapon 3 past x 4840: the sewer switches to it (50 + 100 rounds); the warehouse takes it
  // as weapon 2 (50 + 100 + 100) and stays on weapon 2.
  for (const auto& [level, rounds] : {std::pair<const char*, int>{"93", 150}, {"226", 250}}) {
    SCOPED_TRACE(level);
    RunResult r = Run(level, script);
    EXPECT_EQ(r.exit_code, 124);
    const Image key = Shot("key");
    // The red key's icon at (164, 174); the green and blue places stay empty.
    EXPECT_GT(key.at(168, 179)[0], 200);
    EXPECT_LT(key.at(168, 179)[1], 100);
    EXPECT_EQ(key.at(181, 179)[0], key.at(181, 179)[1]);
    EXPECT_EQ(PanelNumber(Shot("roomB"), 82), 200);
    EXPECT_EQ(PanelNumber(Shot("weapon3"), 142), rounds);
  }
}

TEST_F(RayGame, BlowsKillTheGuardAndTheFlashEnds) {
  std::string script = kSpine;
  script += "6000 key Space\n13000 key 1\n";
  for (int k = 0; k < 5; ++k) script += std::to_string(13500 + 300 * k) + " key LCtrl\n";
  script += "16000 shot dead1\n18000 shot dead2\n18100 quit\n";
  RunResult r = Run("93", script);
  EXPECT_EQ(r.exit_code, 124);
  const Image a = Shot("dead1"), b = Shot("dead2");
  EXPECT_FALSE(AllRed(a));
  EXPECT_EQ(PanelNumber(a, 236), PanelNumber(b, 236));
  EXPECT_GT(PanelNumber(a, 236), 0);
  // The corpse no longer moves: the view is still.
  EXPECT_TRUE(std::equal(a.rgb.begin() + 320 * 3 * 20, a.rgb.begin() + 320 * 3 * 80,
                         b.rgb.begin() + 320 * 3 * 20));
}

TEST_F(RayGame, StayingAtTheGuardEndsInTheDeathSequence) {
  std::string script = kSpine;
  script += "6000 key Space\n";
  for (int ms = 40000; ms < 70000; ms += 250) script += std::to_string(ms) + " shot d" + std::to_string(ms) + "\n";
  RunResult r = Run("93", script, 90000);
  EXPECT_EQ(r.exit_code, 111);
  EXPECT_EQ(r.out, kNotice);
  const char* text = "You have failed!, You will now restart...";
  const int x = 160 - TextWidth(text) / 2;
  int boxAt = -1, lastShot = -1;
  for (int ms = 40000; ms < 70000; ms += 250) {
    Image img;
    if (!read_png(frames + "/d" + std::to_string(ms) + ".png", img) || img.width != 320) break;
    lastShot = ms;
    if (boxAt < 0 && ShowsText(img, text, x, 76)) boxAt = ms;
  }
  // Health 150 and armour 50 at a touch every 80 ticks: about 40 s at the door.
  ASSERT_GT(boxAt, 45000);
  EXPECT_LT(boxAt, 60000);
  EXPECT_GT(lastShot, boxAt);
}

TEST_F(RayGame, HiddenKeysThenUpAndSpaceCollectEverythingInTheSewer) {
  const std::string cheat = "1000 key Q\n1100 key U\n1200 key I\n1300 key R\n1400 key K\n";
  RunResult r = Run("93", cheat + "1600 keydown Up\n1700 keydown Space\n");
  EXPECT_EQ(r.exit_code, 114);
  EXPECT_EQ(r.out, kNotice);
}

TEST_F(RayGame, FiveShotsKillTheWarehouseBoss) {
  const std::string cheat = "1000 key Q\n1100 key U\n1200 key I\n1300 key R\n1400 key K\n";
  std::string script = cheat + "1600 keydown Up\n1700 keydown Space\n17000 keyup Space\n";
  script += "25000 keyup Up\n25500 key 3\n25600 shot atBlue\n26000 key Space\n";
  for (int k = 0; k < 5; ++k) script += std::to_string(27000 + 700 * k) + " key LCtrl\n";
  RunResult r = Run("226", script);
  EXPECT_EQ(r.exit_code, 114);
  EXPECT_EQ(r.out, kNotice);
  EXPECT_EQ(PanelNumber(Shot("atBlue"), 142), 300);   // 100 from the hidden keys, 100 + 100 picked up
}

TEST_F(RayGame, TheExitDoorBehindTheStart) {
  RunResult r = Run("93", "1000 keydown Down\n2500 key Space\n");
  EXPECT_EQ(r.exit_code, 3);
  EXPECT_EQ(r.out, kNotice);
}

TEST_F(RayGame, PauseShowsItsWordStepsEffectsAndResumes) {
  RunResult r = Run("93",
                    "1500 key P\n1700 shot p0\n2000 key X\n2300 shot p1a\n2600 shot p1b\n"
                    "3000 key P\n3300 shot after\n3400 quit\n");
  EXPECT_EQ(r.exit_code, 124);
  EXPECT_TRUE(ShowsText(Shot("p0"), "PAUSE", 160, 183));
  const Image a = Shot("p1a"), b = Shot("p1b");
  EXPECT_EQ(a.rgb, b.rgb);   // effect 1 draws nothing: the picture stays
  EXPECT_FALSE(ShowsText(Shot("after"), "PAUSE", 160, 183));
}

TEST_F(RayGame, OptionsScreenBarsAndItemKeptBetweenVisits) {
  RunResult r = Run("93",
                    "1500 key F1\n1700 key Left\n1800 key Left\n1900 key Left\n2000 key Down\n"
                    "2100 key Down\n2200 key Right\n2300 key Right\n2500 shot bars\n"
                    "2700 key Esc\n3000 shot gone\n3300 key F1\n3500 key Right\n3700 shot again\n"
                    "3900 key Esc\n4200 quit\n");
  EXPECT_EQ(r.exit_code, 124);
  const Image bars = Shot("bars");
  EXPECT_EQ(RunOf(bars, 165, 65, 255), 60);
  EXPECT_EQ(RunOf(bars, 165, 75, 255), 63);
  EXPECT_EQ(RunOf(bars, 165, 85, 255), 34);
  EXPECT_EQ(RunOf(Shot("gone"), 165, 85, 255), 0);
  EXPECT_EQ(RunOf(Shot("again"), 165, 85, 255), 35);
}

// Every change of the background volume restarts the ambience, also at the limit 0.
TEST_F(RayGame, OptionsRestartTheAmbienceAtEachChange) {
  write_text(dir + "/DIG.INI", "DEVICE=default\n");
  WavSound tone;
  tone.length_ms = 1000;
  tone.rate = 22050;
  WriteBytes(dir + "/SOUND/SEWER.WAV", wav_make(tone));
  const std::string log = dir + "/sound.log";
  RunResult r = RunRay(dir, {"93"},
                       "1500 key F1\n1700 key Left\n1800 key Left\n1900 key Left\n"
                       "2100 keydown Left\n11000 keyup Left\n11200 key Esc\n11500 quit\n",
                       {"VORLIX_SOUND_LOG=" + log});
  EXPECT_EQ(r.exit_code, 124);
  std::vector<std::string> starts;
  std::istringstream in(read_text(log));
  for (std::string line; std::getline(in, line);) {
    const size_t at = line.find(" start 8 ");
    if (at != std::string::npos) starts.push_back(line.substr(at + 1));
  }
  // The start-up's loop at 63, three presses, then the held key down to 0 and on at 0.
  ASSERT_GT(starts.size(), 4u + 60u);
  EXPECT_EQ(starts[0], "start 8 SOUND\\SEWER.WAV vol=7 pan=64 loops=0");
  EXPECT_EQ(starts[3], "start 8 SOUND\\SEWER.WAV vol=7 pan=64 loops=0");
  EXPECT_EQ(starts.back(), "start 8 SOUND\\SEWER.WAV vol=0 pan=64 loops=0");
  EXPECT_EQ(starts[starts.size() - 2], starts.back());
}

}  // namespace
