// The options screen end to end: the real zeb on the demo CD under the headless host, F6 and
// scripted clicks, drags and keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/zeb_cd.h"
#include "tests/support/support.h"
#include "tools/mkcd/options_files.h"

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

// The colour index of the sheet at (x, y), and the RGB a shot shows for it.
uint8_t SheetAt(int x, int y) {
  for (const ZebCdFile& f : options_screen_files())
    if (f.name == "file/oooo.bin") return f.bytes[size_t(y * 640 + x)];
  return 0;
}
bool ShowsIndex(const Image& shot, int x, int y, uint8_t index) {
  std::vector<uint8_t> pal;
  for (const ZebCdFile& f : options_screen_files())
    if (f.name == "file/allo.pal") pal = f.bytes;
  auto s = [](uint8_t v) { return uint8_t((v << 2) | (v >> 4)); };
  const uint8_t* px = shot.at(x, y);
  for (int c = 0; c < 3; ++c)
    if (px[c] != s(pal[size_t(3 * index + c)])) return false;
  return true;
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

}  // namespace
