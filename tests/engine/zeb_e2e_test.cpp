// The real zeb under the headless host on a CD from mkcd: every start-up failure message, the
// sound set-up notice, the way out through F6, and a first picture that shows the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/engine/zeb_fixture.h"
#include "tests/support/support.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/zeb_files.h"

namespace {

const std::string kF6 = F6Quit(3000);

TEST(ZebE2E, FailuresOfTheStartUpEndWithTheirMessages) {
  ZebCd cd;
  struct Case {
    Env env;
    std::string message;
  };
  const Case cases[] = {
      {{{"VORLIX_FAIL_MOUSE", "1"}}, "Mouse driver is not installed....  Please install a DOS mouse driver!\n\n"},
      {{{"VORLIX_FAIL_VESA", "1"}}, "No VESA detected!\n\n"},
      {{{"VORLIX_FAIL_MODE101", "1"}}, "Mode 257 support has not been detected!\n\n"},
      {{{"VORLIX_ALLOC_CAP", "100000"}}, "Could not allocate enough memory for zebbuffer\n"},
  };
  for (const Case& c : cases) {
    RunResult r = cd.zeb({}, "", c.env);
    EXPECT_EQ(r.exit_code, 0) << c.message << r.err;
    EXPECT_EQ(r.out, c.message);
  }
  RunResult r = cd.zeb({"131"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.out.find("Start location 131"), std::string::npos) << r.out;
}

TEST(ZebE2E, MissingInstallFileAndMissingResidentFilesAreNamed) {
  ZebCd cd;
  std::filesystem::rename(cd.install + "/ip.dat", cd.install + "/ip.old");
  RunResult r = cd.zeb({});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "Vorlix - can only be run from within it's installed directory!\n");
  write_text(cd.install + "/ip.dat", "[DIRECTORY]\r\nC:\\vorlix\r\n");
  r = cd.zeb({});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.out.find("[CD DRIVE]"), std::string::npos) << r.out;
  std::filesystem::rename(cd.install + "/ip.old", cd.install + "/ip.dat");

  for (const ZebCdFile& f : zeb_resident_files()) {
    std::string host = cd.cd + "/" + f.name;
    std::filesystem::rename(host, host + ".gone");
    std::string dos = f.name;
    for (char& ch : dos)
      if (ch == '/') ch = '\\';
    r = cd.zeb({});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "\nCannot open file D:\\" + dos + "\n\n");
    std::filesystem::rename(host + ".gone", host);
  }
}

TEST(ZebE2E, WithoutSoundSetUpTheNoticeWaitsForAKeyThenTheGameRuns) {
  ZebCd cd;
  std::filesystem::remove(cd.install + "/dig.ini");
  RunResult r = cd.zeb({}, "500 key Space\n" + kF6);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out,
            "\n\n\nCould not open sound setup file press any key to\n"
            "play game with no sound or press \"CRTL+C\" to end\n"
            "game and then type setsound to configur sound setup\n\n\n\n\n"
            "Thanks for playing.\n\n");
  // Without the key the program keeps waiting at the notice.
  r = cd.zeb({}, kF6, {{"VORLIX_STOP_MS", "5000"}});
  EXPECT_EQ(r.exit_code, 124);
  EXPECT_EQ(r.out.find("Thanks"), std::string::npos);
}

// The dispatch trace is not written through a link planted in its place: the link's target is
// left as it was, and the game runs.
TEST(ZebE2E, TheTraceIsNotWrittenThroughAPlantedLink) {
  ZebCd cd;
  write_text(cd.dir.path + "/precious", "precious");
  std::filesystem::create_symlink(cd.dir.path + "/precious", cd.install + "/dlog.txt");
  RunResult r = cd.zeb({}, "", {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 124) << r.err;   // still playing when the run is stopped
  EXPECT_EQ(read_text(cd.dir.path + "/precious"), "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(cd.install + "/dlog.txt"));
}

TEST(ZebE2E, FirstPictureShowsThePointerAndF6Quits) {
  ZebCd cd;
  RunResult r = cd.zeb({"0x0A"}, "2500 shot first\n" + kF6);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  Image shot;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/first.png", shot));
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 480);
  // The plain pointer stands where the location change put the mouse, (320, 240) - (24, 17).
  std::vector<ZebCdFile> files = zeb_resident_files();
  const std::vector<uint8_t>& pal = files[0].bytes;
  const std::vector<uint8_t>& point = files[2].bytes;
  std::vector<uint8_t> location;
  for (const LocationSpec& spec : demo_location_specs())
    if (spec.number == 10) location = location_file_bytes(spec);
  ASSERT_FALSE(location.empty());
  int checked = 0;
  for (int y = 0; y < 35; ++y)
    for (int x = 0; x < 50; ++x) {
      uint8_t c = point[size_t(y * 50 + x)];
      if (c == 0) continue;   // the location shows through
      const uint8_t* px = shot.at(296 + x, 223 + y);
      auto s = [](uint8_t v) { return uint8_t((v << 2) | (v >> 4)); };
      // The location's palette, with the hero colours from the hero palette.
      const uint8_t* rgb = c >= 192 && c < 208 ? &pal[size_t(99 + 3 * (c - 192))]
                                               : &location[kLocBackBuffer + 3 * size_t(c)];
      ASSERT_EQ(px[0], s(rgb[0])) << x << "," << y;
      ASSERT_EQ(px[2], s(rgb[2])) << x << "," << y;
      ++checked;
    }
  EXPECT_GT(checked, 100);
}

// Above its arrow's tip, the pointer draws its word in the arrow's own two tones (grey in every
// location's palette): shots with the pointer at the start place and moved away differ there
// only in grey pixels, in locations of differing palettes.
TEST(ZebE2E, ThePointerDrawsOnlyGreyBesideItsArrowInEveryPalette) {
  ZebCd cd;
  for (const char* location : {"60", "63", "79", "82"}) {
    SCOPED_TRACE(location);
    RunResult r = cd.zeb({location}, "2500 shot here\n2600 move -200 100\n2900 shot away\n" + kF6);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    Image here, away;
    ASSERT_TRUE(read_png(cd.dir.path + "/frames/here.png", here));
    ASSERT_TRUE(read_png(cd.dir.path + "/frames/away.png", away));
    int drawn = 0, coloured = 0;
    std::string first;
    for (int y = 223; y < 223 + 17; ++y)
      for (int x = 296; x < 296 + 50; ++x) {
        const uint8_t *a = here.at(x, y), *b = away.at(x, y);
        if (std::equal(a, a + 3, b)) continue;
        ++drawn;
        if (a[0] == a[1] && a[1] == a[2]) continue;
        if (!coloured++) first = std::to_string(x) + "," + std::to_string(y);
      }
    EXPECT_EQ(coloured, 0) << "the first at " << first;
    EXPECT_GT(drawn, 40);   // the word is there
  }
}

TEST(ZebE2E, ReturnFromTheThreeDSectionStartsAndRuns) {
  ZebCd cd;
  cd.WriteHandoff(NewGameHandoff());
  // The scene at the gallery door plays first and ends in location 92.
  RunResult r = cd.zeb({"5", "doomend"}, F6Quit(6000));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
}

TEST(ZebE2E, ReturnFromTheThreeDSectionWithoutTheHandoffFileEndsWithItsMessage) {
  ZebCd cd;
  RunResult r = cd.zeb({"1", "doomend"}, kF6);
  EXPECT_EQ(r.exit_code, 41) << r.err;   // not a quit: the launcher says how to go on
  EXPECT_NE(r.out.find("File Load Error"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("vek_dont.wav"), std::string::npos) << r.err;
}

}  // namespace
