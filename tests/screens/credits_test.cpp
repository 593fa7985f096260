// The credits show pass by pass on the demo CD's fonts: frame counts, the palette fades as the
// DAC holds them after each frame, the scrolling and clearing of the credits area, and the script
// reader on lines and numbers it cannot take as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "platform/display.h"
#include "platform/ports.h"
#include "screens/credits.h"
#include "tests/engine/zeb_fixture.h"
#include "tools/mkcd/options_files.h"

namespace {

std::vector<uint8_t> CdFile(const std::string& name) {
  static const std::vector<ZebCdFile> files = options_screen_files();
  for (const ZebCdFile& f : files)
    if (f.name == name) return f.bytes;
  ADD_FAILURE() << name;
  return {};
}

// The demo CD's credits images and fonts (the big font as the show loads it) and a script, on
// the test screen with a black DAC, as the credits find it.
struct ShowFiles {
  std::vector<uint8_t> hang = CdFile("file/hang.bin"), big = CdFile("file/bf.bin"),
                       small = CdFile("file/sf.bin"), pal = CdFile("file/top1.pal");
  std::vector<uint8_t> script, hang_back = std::vector<uint8_t>(752);
  CreditsMedia media;
  explicit ShowFiles(const std::string& text) : script(text.begin(), text.end()) {
    ZebTestScreen();
    port_out8(0x3C8, 0);
    for (int i = 0; i < 768; ++i) port_out8(0x3C9, 0);
    std::replace(big.begin(), big.end(), uint8_t(32), uint8_t(39));
    media.hang = hang.data();
    media.bigfont = big.data();
    media.smallfont = small.data();
    media.fadepal = pal.data();
    media.script = script.data();
    media.script_size = script.size();
  }
};

struct Show : ShowFiles {
  CreditsShow show;
  explicit Show(const std::string& text) : ShowFiles(text), show(media, Screen1, hang_back.data()) {}
  // Runs passes until the show ends (at most `limit`); returns how many ran.
  int Run(int limit = 10000) {
    int n = 0;
    while (n < limit) {
      ++n;
      if (!show.Pass(false)) break;
    }
    return n;
  }
  // The red component the DAC holds for colour i, and what a fade by `amount` makes of it.
  static int Dac(int i) {
    uint8_t r, g, b;
    display_dac_get(i, &r, &g, &b);
    return r;
  }
  int Faded(int i, int amount) const { return std::max(int(pal[size_t(3 * i)]) - amount, 0); }
};

constexpr int kPicture = 31, kText = 47;   // a picture colour and the white ink (hue 1)

TEST(Credits, PictureCaptionAndFadeOutRun65And193And64FramesWithTheirFadesOnTheDac) {
  Show s("1~\r\n2~\r\nONE\r\nTWO\r\n8~\r\n");
  int frames = 0, lasttf = -1;
  bool running = true;
  while (running) {
    running = s.show.Pass(false);
    ++frames;
    int picture = -1, text = -1;   // the fade amounts this frame must show (-1: untouched, black)
    if (frames <= 65) {
      picture = 65 - frames;
    } else if (frames <= 258) {
      const int n = 258 - frames;
      picture = 0;
      if (n > 128) lasttf = n - 128;
      else if (n < 64) lasttf = 64 - n;
      text = lasttf;
    } else {
      const int n = 323 - frames;
      picture = 64 - n;
      text = std::max(64 - n, lasttf);
    }
    ASSERT_EQ(Show::Dac(kPicture), s.Faded(kPicture, picture)) << "frame " << frames;
    ASSERT_EQ(Show::Dac(kText), text < 0 ? 0 : s.Faded(kText, text)) << "frame " << frames;
    ASSERT_LE(frames, 400);
  }
  EXPECT_EQ(frames, 65 + 193 + 64);
  // The caption stands in rows 300..367 in the big font's inks at full strength.
  int inked = 0;
  for (int y = 300; y < 368; ++y)
    for (int x = 0; x < 640; ++x) inked += Screen1[y * 640 + x] == kText;
  EXPECT_GT(inked, 100);
}

TEST(Credits, ARightClickFadesOutIn63FramesFromTheCurrentLevels) {
  Show s("1~\r\n2~\r\nONE\r\nTWO\r\n8~\r\n");
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(s.show.Pass(false));
  // Frame 100 is the caption's 35th: text amount 192 - 34 - 128 = 30; the picture is full.
  ASSERT_EQ(Show::Dac(kText), s.Faded(kText, 30));
  int frames = 1;
  bool running = s.show.Pass(true);
  EXPECT_EQ(Show::Dac(kPicture), s.Faded(kPicture, 1));
  EXPECT_EQ(Show::Dac(kText), s.Faded(kText, 30));
  while (running) {
    running = s.show.Pass(frames == 10);   // a second right click changes nothing
    ++frames;
    ASSERT_LE(frames, 100);
  }
  EXPECT_EQ(frames, 63);
  EXPECT_EQ(Show::Dac(kPicture), s.Faded(kPicture, 63));
  EXPECT_EQ(Show::Dac(kText), s.Faded(kText, 63));
}

// The credits area with the hang image's column left out.
bool OutsideHang(int x, int y) { return !(x >= 120 && x < 136 && y >= 190 && y < 237); }

TEST(Credits, Command100ClearsTheAreaAndWaitsTwoFrames) {
  Show s("100~\r\n0~\r\n");
  std::memset(Screen1, 77, kPlaneSize);
  ASSERT_TRUE(s.show.Pass(false));
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; x += 7)
      if (OutsideHang(x, y)) {
        ASSERT_EQ(Screen1[y * 640 + x], y < 190 ? 77 : 0) << x << "," << y;
      }
  ASSERT_TRUE(s.show.Pass(false));
  EXPECT_FALSE(s.show.Pass(false));
}

TEST(Credits, ABigLineWithoutTextScrolls36EmptyRows) {
  Show s("4~\r\n\r\n0~\r\n");
  // Rows told apart by value (below 32, so the edge fades leave them).
  for (int y = 190; y < 480; ++y) std::memset(Screen1 + y * 640, 1 + y % 31, 640);
  EXPECT_EQ(s.Run(), 18 + 1);
  for (int y = 190; y < 480; ++y)
    for (int x = 0; x < 640; x += 5) {
      if (!OutsideHang(x, y)) continue;
      ASSERT_EQ(Screen1[y * 640 + x], y < 444 ? 1 + (y + 36) % 31 : 0) << x << "," << y;
    }
}

TEST(Credits, AScrollingLineEntersSevenBelowItsInksAndLeavesTheBottomBandAtThem) {
  Show s("5~\r\nHI\r\n4~\r\n\r\n0~\r\n");
  // Every pass writes the line's next two glyph rows into rows 478..479 at ink - 7, and the edge
  // fade raises them by one: 33 + 8k for ink 39 + 8k.
  int entered = 0;
  for (int pass = 0; pass < 9; ++pass) {
    ASSERT_TRUE(s.show.Pass(false));
    for (int x = 0; x < 640; ++x)
      for (int y : {478, 479})
        if (const uint8_t p = Screen1[y * 640 + x]) {
          ++entered;
          ASSERT_EQ((p - 32) % 8, 1) << int(p);
        }
  }
  EXPECT_GT(entered, 20);
  // An empty big line scrolls it 36 rows further: out of the bottom band, at its inks.
  EXPECT_EQ(s.Run(), 18 + 1);
  int inked = 0;
  for (int y = 204; y < 466; ++y)
    for (int x = 0; x < 640; ++x)
      if (const uint8_t p = Screen1[y * 640 + x]; p && OutsideHang(x, y)) {
        ++inked;
        ASSERT_EQ((p - 32) % 8, 7) << int(p);
      }
  EXPECT_EQ(inked, entered);
}

TEST(Credits, TheScriptReaderStopsAtTheEndOfItsDataAndKeepsLinesToTheirBuffers) {
  // Numbers: a long run saturates (and ends the show), a command without "~" at the end of the
  // data reads as 0, a line without digits as 0.
  struct Case {
    std::string script;
    std::vector<int> commands;
  } cases[] = {
      {"99999999999999999999999~\r\n5~\r\n", {1000000, 5, 0}},
      {"7~\r\n12", {7, 0, 0}},
      {"~\r\n3~", {0, 3, 0}},
      {"", {0, 0}},
  };
  for (const Case& c : cases) {
    Show s(c.script);
    for (int want : c.commands) EXPECT_EQ(s.show.getlistact(), want) << c.script;
  }
  // Lines: cut to the buffer (the rest passed over), bytes without a glyph become spaces, the end
  // of the data ends the line.
  Show s(std::string(100, 'A') + "\r\nB\x01\xff|}\r\nC");
  char line[52];
  const int a = s.show.Lengths()['A' - 32];
  EXPECT_EQ(s.show.getline(line, sizeof line), 51 * a);
  EXPECT_EQ(std::string(line), std::string(51, 'A'));
  s.show.getline(line, sizeof line);
  EXPECT_EQ(std::string(line), "B  |}");
  s.show.getline(line, sizeof line);
  EXPECT_EQ(std::string(line), "C");
  s.show.getline(line, sizeof line);
  EXPECT_EQ(std::string(line), "");
}

TEST(Credits, LinesWiderThanTheScreenStayInTheirRows) {
  const std::string wide(70, 'W');
  // A caption of two wide lines, then a wide small line scrolling in.
  Show s("2~\r\n" + wide + "\r\n" + wide + "\r\n5~\r\n" + wide + "\r\n0~\r\n");
  std::memset(Screen1, 5, kPlaneSize);
  std::memset(Screen1 + 190 * 640, 0, 290 * 640);
  std::vector<uint8_t> before(Screen1, Screen1 + kPlaneSize);
  ASSERT_TRUE(s.show.Pass(false));
  for (int y = 0; y < 480; ++y) {
    if (y >= 300 && y < 374) continue;
    for (int x = 0; x < 640; ++x)
      if (OutsideHang(x, y)) {
        ASSERT_EQ(Screen1[y * 640 + x], before[size_t(y * 640 + x)]) << x << "," << y;
      }
  }
  for (int i = 0; i < 193; ++i) s.show.Pass(false);
  // The first pass of the small line: rows 190..477 moved up, the new rows only at the bottom.
  for (int y = 190; y < 478; ++y)
    for (int x = 0; x < 640; ++x)
      if (OutsideHang(x, y) && (y < 298 || y >= 372)) {
        ASSERT_EQ(Screen1[y * 640 + x], 0) << x << "," << y;
      }
  int inked = 0;
  for (int x = 0; x < 640; ++x) inked += Screen1[478 * 640 + x] != 0 || Screen1[479 * 640 + x] != 0;
  EXPECT_GT(inked, 100);
}

}  // namespace
