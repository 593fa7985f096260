// The options screen end to end: the real zeb on the demo CD under the headless host, F6 and
// scripted clicks, drags and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/engine/zeb_cd.h"
#include "tests/screens/probe.h"
#include "tests/support/support.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/options_files.h"
#include "tools/mkcd/smk_encode.h"

namespace {

// Input from absolute pointer positions, starting at (320, 240) at 3,000 ms with F6; the screen
// has faded in a second and a half later.
struct Script {
  int x = 320, y = 240;
  uint64_t t = 3000;
  std::string text;
  Script() { F6(); }
  void line(const std::string& s) { text += std::to_string(t) + " " + s + "\n"; }
  Script& F6() {
    line("key F6");
    t += 1500;
    return *this;
  }
  Script& at(int nx, int ny) {
    line("move " + std::to_string(nx - x) + " " + std::to_string(ny - y));
    x = nx;
    y = ny;
    t += 200;
    return *this;
  }
  Script& click(int nx, int ny) {
    at(nx, ny);
    line("click left");
    t += 400;
    return *this;
  }
  Script& drag(int nx, int ny, int dx) {
    at(nx, ny);
    line("down left");
    t += 200;
    at(nx + dx, ny);
    line("up left");
    t += 200;
    return *this;
  }
  Script& key(const std::string& name) {
    line("key " + name);
    t += 150;
    return *this;
  }
  Script& right() {
    line("click right");
    t += 400;
    return *this;
  }
  Script& shot(const std::string& name) {
    line("shot " + name);
    t += 100;
    return *this;
  }
  Script& wait(uint64_t ms) {
    t += ms;
    return *this;
  }
};

constexpr int kQuitY = 421;

// A file of these screens as mkcd writes it.
const std::vector<uint8_t>& CdFile(const std::string& name) {
  static const std::vector<ZebCdFile> files = options_screen_files();
  for (const ZebCdFile& f : files)
    if (f.name == name) return f.bytes;
  static const std::vector<uint8_t> none;
  return none;
}

// The colour index of the sheet at (x, y), and the RGB a shot shows for it.
uint8_t SheetAt(int x, int y) { return CdFile("file/oooo.bin")[size_t(y * 640 + x)]; }
bool ShowsIndex(const Image& shot, int x, int y, uint8_t index) {
  return ShowsColour(shot, x, y, CdFile("file/allo.pal"), index);
}

TEST(OptionsScreen, StaysUpUntilQuitAndRowGapsDoNothing) {
  ZebCd cd;
  // Without input the screen stays until the run is stopped.
  RunResult r = cd.zeb({"10"}, Script().text, {{"VORLIX_STOP_MS", "8000"}});
  EXPECT_EQ(r.exit_code, 124) << r.err;
  EXPECT_EQ(r.out, "");
  // Clicks between rows and below the quit row do nothing; the quit row ends the game.
  Script s;
  s.click(320, 134).click(320, 431).click(320, 194).shot("gaps").click(320, kQuitY);
  r = cd.zeb({"10"}, s.text);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
}

TEST(OptionsScreen, ResumeReturnsToTheLocationAndF6OpensItAgain) {
  ZebCd cd;
  Script s;
  s.click(320, 124).wait(1500).F6().click(320, kQuitY);
  RunResult r = cd.zeb({"10"}, s.text, {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
}

TEST(OptionsScreen, RestartStartsANewGameInLocation92) {
  ZebCd cd;
  Script s;
  s.click(320, 184).wait(2500);
  RunResult r = cd.zeb({"10"}, s.text + F6Quit(s.t), {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  const std::string trace = read_text(cd.install + "/dlog.txt");
  EXPECT_NE(trace.find("Loc: 92, Func: 11,"), std::string::npos) << trace;
}

TEST(OptionsScreen, HoverAndSliderDrawTheSheetsStrips) {
  ZebCd cd;
  Script s;
  // Hover the load row; drag the text speed 47 pixels right (1 + 2); drag the volume to 0.
  s.at(300, 160).shot("hover").drag(300, 254, 47).drag(300, 300, -400).at(100, 450).shot("sliders");
  s.click(320, kQuitY);
  RunResult r = cd.zeb({"10"}, s.text);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Image hover, sliders;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/hover.png", hover));
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/sliders.png", sliders));
  // The hovered row shows the highlighted strip, the others the normal one.
  for (int x : {200, 260, 440}) {
    EXPECT_TRUE(ShowsIndex(hover, x, 154, SheetAt(383 + x - 192, 154))) << x;
    EXPECT_TRUE(ShowsIndex(hover, x, 134, SheetAt(126 + x - 192, 134))) << x;
  }
  EXPECT_NE(SheetAt(383 + 8, 154), SheetAt(126 + 8, 154));
  const uint8_t lit = SheetAt(433 + 8, 261), unlit = SheetAt(176 + 8, 261);
  ASSERT_NE(lit, unlit);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(ShowsIndex(sliders, 242 + 16 * i + 8, 261, i < 3 ? lit : unlit)) << "text speed " << i;
    EXPECT_TRUE(ShowsIndex(sliders, 242 + 16 * i + 8, 302, unlit)) << "volume " << i;
  }
}

TEST(OptionsScreen, MissingSheetEndsWithAFileError) {
  ZebCd cd;
  std::filesystem::remove(cd.cd + "/file/oooo.bin");
  RunResult r = cd.zeb({"10"}, Script().text);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "File error in options screen\n");
}

TEST(OptionsScreen, F6WhileTheHeroWalksDoesNothing) {
  ZebCd cd;
  // A click far down the floor sets the hero walking; F6 comes while he walks.
  const std::string walk = "3000 move 200 200\n3200 click left\n3300 key F6\n4800 shot walking\n";
  RunResult r = cd.zeb({"10"}, walk + F6Quit(9000));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  Image shot;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/walking.png", shot));
  const uint8_t options_ground = CdFile("file/allo.bin")[size_t(5 * 640 + 5)];
  EXPECT_FALSE(ShowsIndex(shot, 5, 5, options_ground));
}

// ---- Save and load through the choosers ----

constexpr int kSaveY = 144, kLoadY = 164, kCreditsY = 369;
constexpr int kOkX = 243, kOkY = 367;

int32_t Le32(const std::string& bytes, size_t at) {
  return int32_t(uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
                 uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24);
}

TEST(OptionsScreen, ASavedGameLoadsBackInAnotherRun) {
  ZebCd cd;
  Script save;
  save.click(320, kSaveY).wait(1500).key("g").key("a").key("m").key("e").key("1").click(kOkX, kOkY).wait(1500);
  save.click(320, kQuitY);
  RunResult r = cd.zeb({"10"}, save.text);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  const std::string file = read_text(cd.install + "/save/GAME1.ZEB");
  // 429 values (1,716 bytes), then the trailer: tag, version, count and 129 values (528 bytes).
  ASSERT_EQ(file.size(), 2244u);
  EXPECT_EQ(file.substr(1716, 4), "VXTR");
  EXPECT_EQ(Le32(file, 0), 10);   // the location comes first

  // Started elsewhere, the first listed file loads: location 10 is entered from it.
  Script load;
  load.click(320, kLoadY).wait(1500).click(300, 138).click(kOkX, kOkY).wait(2500);
  r = cd.zeb({"5"}, load.text + F6Quit(load.t), {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  const std::string trace = read_text(cd.install + "/dlog.txt");
  const size_t first = trace.find("Loc: 5, Func: 11,"), loaded = trace.find("Loc: 10, Func: 11,");
  EXPECT_NE(first, std::string::npos) << trace;
  EXPECT_NE(loaded, std::string::npos) << trace;
  EXPECT_LT(first, loaded);
}

// Saves the game writes with both sliders at either end load back: each is taken through the
// options screen and loaded in a new run, which enters the saved location.
TEST(OptionsScreen, SavesWithTheSlidersAtEitherEndLoadBack) {
  ZebCd cd;
  Script save;
  auto save_as = [&](const std::string& name) {
    save.click(320, kSaveY).wait(1500);
    for (char c : name) save.key(std::string(1, c));
    save.click(kOkX, kOkY).wait(1500);
  };
  save.drag(250, 254, 380).drag(250, 300, 380);   // 23 steps right: the top
  save_as("high");
  save.drag(630, 254, -620).drag(630, 300, -620);   // 39 steps left: the bottom
  save_as("low");
  save.click(320, kQuitY);
  RunResult r = cd.zeb({"10"}, save.text);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const struct {
    const char* file;
    int32_t delayskip, delay_on, sfvol;
  } cases[] = {{"HIGH", 10, 450, 250}, {"LOW", 0, 950, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = read_text(cd.install + "/save/" + c.file + ".ZEB");
    ASSERT_GE(bytes.size(), 1716u);
    EXPECT_EQ(Le32(bytes, 748), c.delayskip);
    EXPECT_EQ(Le32(bytes, 744), c.delay_on);
    EXPECT_EQ(Le32(bytes, 740), c.sfvol);
  }
  // Each save, as the only one listed, loads in a run started elsewhere.
  const std::string aside = cd.dir.sub("aside");
  std::filesystem::rename(cd.install + "/save/LOW.ZEB", aside + "/LOW.ZEB");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    if (std::string(c.file) == "LOW") {
      std::filesystem::remove(cd.install + "/save/HIGH.ZEB");
      std::filesystem::rename(aside + "/LOW.ZEB", cd.install + "/save/LOW.ZEB");
    }
    std::filesystem::remove(cd.install + "/dlog.txt");
    Script load;
    load.click(320, kLoadY).wait(1500).click(300, 138).click(kOkX, kOkY).wait(2500);
    r = cd.zeb({"5"}, load.text + F6Quit(load.t), {{"VORLIX_TRACE", "1"}});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err.find("File Load Error"), std::string::npos) << r.err;
    const std::string trace = read_text(cd.install + "/dlog.txt");
    EXPECT_NE(trace.find("Loc: 10, Func: 11,"), std::string::npos) << trace;
  }
}

// A hand moving onto a row and clicking at once: steps of 5 pixels 60 times a second from
// outside the list, the button pressed 5 ms after the last step and held 80 ms. The row under
// the pointer is the one picked (OK then saves over that file).
TEST(OptionsScreen, AClickRightAfterAMoveTakesTheRowUnderThePointer) {
  for (int row : {0, 2}) {
    SCOPED_TRACE(row);
    ZebCd cd;
    const std::vector<std::string> names = {"A1", "B2", "C3"};   // listed in this order
    for (const std::string& n : names) write_text(cd.install + "/save/" + n + ".ZEB", "old");
    Script s;
    const int y = 166 + 20 * row;
    s.click(320, kSaveY).wait(1500).at(440, y).wait(300);
    for (int x = 440; x > 396;) {
      x = std::max(x - 5, 396);
      s.line("move -" + std::to_string(s.x - x) + " 0");
      s.x = x;
      s.t += 16;
    }
    s.t += 5 - 16;
    s.line("down left");
    s.t += 80;
    s.line("up left");
    s.wait(400).click(kOkX, kOkY).wait(1500).click(320, kQuitY);
    RunResult r = cd.zeb({"10"}, s.text);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    for (size_t k = 0; k < names.size(); ++k) {
      const std::string file = read_text(cd.install + "/save/" + names[k] + ".ZEB");
      EXPECT_EQ(file != "old", int(k) == row) << names[k];
    }
  }
}

// How many pixels of the rows 440..456 show the options palette's brightest colour.
int BrightNoticePixels(const Image& shot) {
  const std::vector<uint8_t>& pal = CdFile("file/allo.pal");
  int best = 0;
  for (int i = 1; i < 256; ++i)
    if (pal[size_t(3 * i)] + pal[size_t(3 * i + 1)] + pal[size_t(3 * i + 2)] >
        pal[size_t(3 * best)] + pal[size_t(3 * best + 1)] + pal[size_t(3 * best + 2)])
      best = i;
  int n = 0;
  for (int y = 440; y < 457; ++y)
    for (int x = 160; x < 480; ++x) n += ShowsIndex(shot, x, y, uint8_t(best));
  return n;
}

TEST(OptionsScreen, AFailedSaveOrLoadSaysSoUnderTheMenuUntilTheNextPress) {
  ZebCd cd;
  write_text(cd.install + "/save/BAD.ZEB", "too short");
  struct Case {
    const char* what;
    Script script;
    Env env;
  } cases[] = {
      {"load", Script().click(320, kLoadY).wait(1500).click(300, 138).click(kOkX, kOkY).wait(1800), {}},
      {"save", Script().click(320, kSaveY).wait(1500).key("n").click(kOkX, kOkY).wait(1800),
       {{"VORLIX_WRITE_AFTER", "0"}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script& s = c.script;
    s.at(600, 30).shot("failed").click(600, 30).shot("pressed").click(320, kQuitY);
    RunResult r = cd.zeb({"10"}, s.text, c.env);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "Thanks for playing.\n\n");
    Image failed, pressed;
    ASSERT_TRUE(read_png(cd.dir.path + "/frames/failed.png", failed));
    ASSERT_TRUE(read_png(cd.dir.path + "/frames/pressed.png", pressed));
    EXPECT_GT(BrightNoticePixels(failed), 40);
    EXPECT_EQ(BrightNoticePixels(pressed), 0);
  }
  EXPECT_TRUE(std::filesystem::exists(cd.install + "/save/BAD.ZEB"));
  EXPECT_FALSE(std::filesystem::exists(cd.install + "/save/N.ZEB"));
}

// ---- The credits ----

// The 20-code sequence that opens the credits, as key names.
const std::vector<std::string> kSequence = {"j", "q", "m", "k", "0x33", "space", "z", "o", "f", "space",
                                            "b", "h", "g", "p", "w", "n", "q", "x", "j", "s"};

TEST(OptionsScreen, TheCreditsRowAndTheKeySequenceOpenTheCredits) {
  ZebCd cd;
  std::filesystem::remove(cd.cd + "/file/sf.bin");
  Script row;
  row.click(320, kCreditsY).wait(2000);
  Script typed, wrong;
  for (size_t i = 0; i < kSequence.size(); ++i) {
    typed.key(kSequence[i]);
    wrong.key(i == 11 ? "a" : kSequence[i]);
  }
  typed.wait(2000);
  wrong.wait(2000).click(320, kQuitY);
  for (const Script* s : {&row, &typed}) {
    RunResult r = cd.zeb({"10"}, s->text);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "Can't find credit sf\n");
  }
  RunResult r = cd.zeb({"10"}, wrong.text);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
}

TEST(OptionsScreen, ARightClickEndsTheCreditsAndTheMenuComesBack) {
  ZebCd cd;
  write_text(cd.install + "/dig.ini", "DEVICE=default\n");
  const std::string log = cd.dir.path + "/sound.log";
  Script s;
  // The show runs for some thirteen seconds; the right click ends it in about one.
  s.click(320, kCreditsY).wait(2500).right().wait(2500).click(320, kQuitY);
  RunResult r = cd.zeb({"10"}, s.text, {{"VORLIX_STOP_MS", "12000"}, {"VORLIX_SOUND_LOG", log}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  // The music loops while the show runs and stops with it.
  const std::string text = read_text(log);
  std::smatch music;
  ASSERT_TRUE(std::regex_search(text, music, std::regex(R"(\d+ start (\d+) \S*zebwalkl\.wav .*loops=0)"))) << text;
  EXPECT_NE(text.find(" stop " + music[1].str() + "\n", size_t(music.position(0))), std::string::npos) << text;
}

// While the first caption stands, the credits area below the title (its last row is 190) around
// the hang image's place (120, 190) is black: nothing hangs from the title into the empty area.
TEST(OptionsScreen, TheCreditsAreaAboveTheFirstCaptionIsEmpty) {
  ZebCd cd;
  Script s;
  s.click(320, kCreditsY).wait(3300).shot("caption").right().wait(2500).click(320, kQuitY);
  RunResult r = cd.zeb({"10"}, s.text, {{"VORLIX_STOP_MS", "14000"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Image shot;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/caption.png", shot));
  int lit = 0;
  for (int y = 191; y < 290; ++y)
    for (int x = 100; x < 160; ++x) lit += shot.at(x, y)[0] || shot.at(x, y)[1] || shot.at(x, y)[2];
  EXPECT_EQ(lit, 0);
  // The caption is up.
  int caption = 0;
  for (int y = 300; y < 368; ++y)
    for (int x = 0; x < 640; ++x) caption += shot.at(x, y)[0] != 0;
  EXPECT_GT(caption, 500);
}

// ---- The volume slider on the sound log ----

TEST(OptionsScreen, TheVolumeSliderAtZeroSilencesEveryKindOfSoundAndTheRoomVideos) {
  Probe p;
  write_text(p.install + "/dig.ini", "DEVICE=default\n");
  // A room video with a sound track, open while the screen is up.
  SmkVideo video;
  video.width = video.height = 16;
  video.frame_period_us = 20000;
  video.audio_rate = 11025;
  for (int f = 0; f < 3; ++f) {
    SmkFrame frame;
    frame.pixels.assign(256, uint8_t(10 + f));
    for (int i = 0; i < 220; ++i) frame.audio.push_back(int16_t(i % 40 < 20 ? 3000 : -3000));
    video.frames.push_back(frame);
  }
  std::string error;
  ASSERT_TRUE(mkcd_write_file(p.cd, "smack/volume.smk", smk_encode(video), error)) << error;
  const std::string log = p.dir.path + "/sound.log";
  p.extra = {{"VORLIX_SOUND_LOG", log}};
  Input in;
  in.click(300, 331).at(300, 300).down().at(20, 300).up().click(300, 331).click(300, kQuitY);
  p.expect({"options", "1"}, in, "options -2 0 0 0 0 0");

  // The test sound before and after, and the video's sound track set to 0.
  const std::string text = read_text(log);
  std::vector<int> test_volumes;
  const std::regex test_start(R"(\d+ start \d+ \S*tst\.wav vol=(\d+) )");
  for (std::sregex_iterator m(text.begin(), text.end(), test_start), e; m != e; ++m)
    test_volumes.push_back(std::stoi((*m)[1]));
  ASSERT_EQ(test_volumes.size(), 2u) << text;
  EXPECT_GT(test_volumes[0], 0);
  EXPECT_EQ(test_volumes[1], 0);
  std::smatch stream;
  ASSERT_TRUE(std::regex_search(text, stream, std::regex(R"(\d+ start (\d+) - vol=([1-9]\d*) )"))) << text;
  EXPECT_NE(text.find(" volume " + stream[1].str() + " 0\n"), std::string::npos) << text;
}

}  // namespace
