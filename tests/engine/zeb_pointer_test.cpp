// The pointer over a location written for the test: its picture over floor, exit and objects,
// the label, a verb click, the hot keys, the verb panel, and the click map's unknown values; the
// demo CD's pointer pictures, and the walk pointer's tip in a shot of the real zeb.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/font.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "engine/walk.h"
#include "platform/mouse.h"
#include "script/script.h"
#include "tests/engine/zeb_cd.h"
#include "tests/engine/zeb_location_fixture.h"
#include "tools/mkcd/zeb_files.h"

namespace {

int32_t Picture() { return int32_t(sprtpoint.graphics - PointBuffer.data()); }

// One pass of the pointer logic with the mouse at (x, y).
void PassAt(int32_t x, int32_t y) {
  mouse_x = x;
  mouse_y = y;
  DoMouse();
}

struct PointerTest : ::testing::Test {
  LocationCd cd;
  void SetUp() override {
    GotoRoom(12, 0, 0, 5);
    CallFuncCount = 0;
  }
};

TEST_F(PointerTest, PictureFollowsWhatLiesUnderThePointer) {
  set_exit_points(1, 65535, 65535, 65535, 65535);
  struct Case {
    const char* what;
    int32_t x, y;
    int32_t picture;
  };
  const Case cases[] = {{"floor", 100, 460, kPointerPicture},
                        {"no floor", 320, 100, 0},
                        {"exit area", 500, 460, kExitPicture}};
  for (const Case& c : cases) {
    PassAt(c.x, c.y);
    EXPECT_EQ(Picture(), c.picture) << c.what;
    EXPECT_EQ(MX, c.x - 24) << c.what;
    EXPECT_EQ(MY, c.y - 17) << c.what;
  }
  // A verb pointer: its own picture over an object, the "nothing" one beside it.
  set_lookat();
  PassAt(450 + 24, 250 + 17);   // the verb pointer's hot point is its top-left
  EXPECT_EQ(Picture(), 3500);
  PassAt(320 + 24, 100 + 17);
  EXPECT_EQ(Picture(), 3500 + kPointerPicture);
}

TEST_F(PointerTest, VerbClickOnAnObjectLabelsItAndDispatchesTheVerb) {
  set_use();
  PassAt(450 + 24, 250 + 17);
  EXPECT_EQ(ClickID, 1);
  EXPECT_STREQ(LabelText, "crate");
  EXPECT_EQ(LabelX, 450 - 6);
  EXPECT_EQ(LabelY, 250 + 36);
  EXPECT_EQ(MouseMessage, -1);
  l_button = 1;
  DoMouse();
  EXPECT_EQ(Func, 4);
  EXPECT_EQ(Object, 1);
  EXPECT_EQ(SaveID, 1);
  EXPECT_EQ(voiceoff, 2);
  EXPECT_EQ(WalkTargetX, 470);   // the crate's walk-to point, not walked to yet
  EXPECT_EQ(WalkTargetY, 440);
  EXPECT_EQ(IsOnX, 470);
  EXPECT_EQ(TravOn, -1);
  DoScript();
  ASSERT_EQ(CallFuncCount, 1);
  EXPECT_EQ(CallFuncRecord[0].Loc, 12);
  EXPECT_EQ(CallFuncRecord[0].Func, 4);
  EXPECT_EQ(CallFuncRecord[0].Object, 1);
}

TEST_F(PointerTest, ClickMapValuesWithoutARecordReadAsUnknownAndSwitchedOffObjectsAsNothing) {
  set_lookat();
  const int32_t cell = (250 / 2) * 320 + 450 / 2;
  struct Case {
    uint8_t value;
    int32_t click_id;
    const char* label;
  };
  const Case cases[] = {{2, 2, "pillar"}, {3, 254, "??????????????"}, {29, 254, "??????????????"},
                        {200, 254, "??????????????"}, {254, 254, "??????????????"}, {255, 254, "??????????????"}};
  for (const Case& c : cases) {
    ClickScreen[size_t(cell)] = c.value;
    PassAt(450 + 24, 250 + 17);
    EXPECT_EQ(ClickID, c.click_id) << int(c.value);
    EXPECT_STREQ(LabelText, c.label) << int(c.value);
  }
  ClickScreen[size_t(cell)] = 1;
  CANCELOBJECTLIST[1] = 1;
  PassAt(450 + 24, 250 + 17);
  EXPECT_EQ(ClickID, 0);
  EXPECT_EQ(MouseMessage, 0);
}

TEST_F(PointerTest, AVerbChosenAnyWayIsTheEventOfTheNextClickEvenOnNothing) {
  // The last walk left Func 6; a verb from the panel must not dispatch "walk finished".
  set_pickup();
  Func = 6;
  PassAt(320 + 24, 100 + 17);
  l_button = 1;
  DoMouse();
  EXPECT_EQ(Func, 3);
  EXPECT_EQ(doscript, 1);
}

TEST_F(PointerTest, HotKeysChooseAVerbOnlyWhileThePlainPointerIsUp) {
  struct Case {
    uint8_t key, keys;
    int32_t code, cursor, icon_x;
  };
  const Case cases[] = {{0x26, 0, 1, 3500, 586},  {0x3B, 0, 1, 3500, 586},  {0x1E, 0, 2, 17500, -1},
                        {0x3F, 0, 2, 17500, -1},  {0x19, 0, 3, 10500, -1},  {0x3D, 0, 3, 10500, -1},
                        {0x16, 0, 4, 14000, 586}, {0x3E, 0, 4, 14000, 586}, {0x14, 0, 5, 7000, -1},
                        {0, 0x3C, 5, 7000, -1}};
  for (const Case& c : cases) {
    CursorType = 0;
    Func = ScriptMode = 0;
    sprtinvent.x = -1;
    currentkey = c.key;
    currentkeys = c.keys;
    hotkeys_mouse_pointer();
    EXPECT_EQ(Func, c.code) << std::hex << int(c.key);
    EXPECT_EQ(ScriptMode, c.code) << std::hex << int(c.key);
    EXPECT_EQ(CursorType, c.cursor) << std::hex << int(c.key);
    EXPECT_EQ(sprtinvent.x, c.icon_x) << std::hex << int(c.key);
  }
  // With a verb up, another hot key does nothing.
  currentkeys = 0;
  currentkey = 0x26;
  hotkeys_mouse_pointer();
  EXPECT_EQ(ScriptMode, 5);
}

TEST_F(PointerTest, HoldingTheRightButtonOpensThePanelAtItsClampedPlaces) {
  struct Case {
    int32_t sprite_y, panel_y, highlight;
  };
  const Case cases[] = {{50, 0, 0}, {200, 110, 3}, {400, 265, 4}};
  for (const Case& c : cases) {
    PanelState = -1;
    PanOn = 0;
    set_use();   // a short right click drops the verb while the panel is not open yet
    r_button = 1;
    for (int pass = 0; pass < 10; ++pass) PassAt(300 + 24, c.sprite_y + 17);
    EXPECT_EQ(PanOn, 0) << c.sprite_y;
    EXPECT_EQ(CursorType, 0) << c.sprite_y;
    EXPECT_EQ(ScriptMode, 0) << c.sprite_y;
    PassAt(300 + 24, c.sprite_y + 17);
    EXPECT_EQ(PanOn, 1) << c.sprite_y;
    EXPECT_EQ(sprtpanel.x, 300 - 18) << c.sprite_y;
    EXPECT_EQ(sprtpanel.y, c.panel_y) << c.sprite_y;
    EXPECT_EQ(ModePos, c.highlight) << c.sprite_y;
    EXPECT_EQ(sprtpoint.x, -1) << c.sprite_y;
  }
}

TEST_F(PointerTest, PanelHighlightMovesOneVerbPerThreeSamplesAndALeftClickChooses) {
  r_button = 1;
  for (int pass = 0; pass < 11; ++pass) PassAt(300 + 24, 50 + 17);
  ASSERT_EQ(PanOn, 1);
  ASSERT_EQ(ModePos, 0);
  r_button = 2;
  // Steady downward motion: a sample every fourth pass; after the right click the first move
  // needs two samples, every later one three.
  std::vector<int> moved_at;
  int32_t y = 67, last = ModePos;
  for (int pass = 1; pass <= 60 && ModePos < 4; ++pass) {
    y += 4;
    PassAt(300, y);
    if (ModePos != last) {
      moved_at.push_back(pass);
      last = ModePos;
    }
  }
  ASSERT_EQ(moved_at.size(), 4u);
  EXPECT_EQ(moved_at[1] - moved_at[0], 12);
  EXPECT_EQ(moved_at[2] - moved_at[1], 12);
  EXPECT_EQ(moved_at[3] - moved_at[2], 12);
  EXPECT_EQ(ScriptMode, 2);   // attack at the bottom
  // Back up one: use.
  for (int pass = 0; pass < 12 && ModePos == 4; ++pass) PassAt(300, y -= 4);
  ASSERT_EQ(ModePos, 3);
  l_button = 1;
  DoMouse();
  EXPECT_EQ(PanelState, -3);
  EXPECT_EQ(PanOn, 0);
  EXPECT_EQ(CursorType, 14000);
  EXPECT_EQ(ScriptMode, 4);
  EXPECT_EQ(sprtpanel.x, -1);   // the panel is hidden
  EXPECT_EQ(mouse_x - 24, sprtpoint.x);
  EXPECT_EQ(sprtpoint.x, 300 - 18 + 51);   // on the use picture
  EXPECT_EQ(sprtpoint.y, 0 + 76);
  DoMouse();
  EXPECT_EQ(PanelState, -3);   // the left button is still down
  l_button = 2;
  DoMouse();
  EXPECT_EQ(PanelState, -1);
}

TEST_F(PointerTest, APendingContinuationFreezesClicksButNotThePointer) {
  qelrep = 1;
  l_button = 1;
  PassAt(100, 460);
  EXPECT_EQ(TravOn, -1);
  EXPECT_EQ(l_button, 1);
  EXPECT_EQ(MX, 100 - 24);
  EXPECT_EQ(Picture(), kPointerPicture);
  qelrep = 0;
  DoMouse();   // the press still held when the freeze ends is taken then
  EXPECT_EQ(TravOn, 0);
}

// The tones (1..6, 0 = no ink) of `word` written in the text font at num / den of its size,
// nearest pixel: squeeze -1 scales the whole line at once; 0 and more scale each letter on its
// own and set it that many pixels closer to the one before, over it. `width` x kGlyphRows * num
// / den.
std::vector<uint8_t> Written(const std::string& word, int num, int den, int squeeze, int& width) {
  static constexpr uint8_t kTones[6] = {1, 2, 3, 4, 5, 6};
  const int rows = kGlyphRows * num / den;
  std::vector<int> at, full_at;   // each letter's pen, scaled and at full size
  int pen = 0, full = 0;
  width = 0;
  for (char ch : word) {
    at.push_back(pen);
    full_at.push_back(full);
    full += GlyphAdvance(uint8_t(ch));
    width = pen + GlyphAdvance(uint8_t(ch)) * num / den;
    pen = width - std::max(squeeze, 0);
  }
  if (squeeze < 0) width = full * num / den;
  std::vector<uint8_t> out(size_t(width) * size_t(rows), 0);
  for (size_t i = 0; i < word.size(); ++i) {
    uint8_t cells[kGlyphRows * kGlyphCols] = {};
    DrawGlyph(cells, kGlyphCols, kGlyphRows, kGlyphCols, 0, 0, kTones, uint8_t(word[i]));
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < width; ++x) {
        // The letter's column under picture column x (of the line, or of the letter).
        const int cx = squeeze < 0 ? x * den / num - full_at[i] : x < at[i] ? -1 : (x - at[i]) * den / num;
        if (cx < 0 || cx >= GlyphAdvance(uint8_t(word[i]))) continue;
        if (uint8_t t = cells[(y * den / num) * kGlyphCols + cx]) out[size_t(y) * size_t(width) + size_t(x)] = t;
      }
  }
  return out;
}

// Whether `word` stands whole in the w x h picture, written in the text font at one of its sizes
// (at least 8 rows high) and letter spacings: every inked cell of the word lies inside the
// picture, each of the font's tones on one palette index of its own, or with `two_tones` its
// outline on one index and all its other tones on another.
bool ShowsWord(const uint8_t* picture, int w, int h, const std::string& word, bool two_tones = false) {
  for (int den = 1; den <= 5; ++den)
    for (int num = 1; num <= den; ++num)
      for (int squeeze = -1; squeeze <= 3; ++squeeze) {
        int sw = 0;
        const std::vector<uint8_t> text = Written(word, num, den, squeeze, sw);
        const int sh = kGlyphRows * num / den;
        if (sh < 8 || sw > w || sh > h) continue;
        for (int oy = 0; oy + sh <= h; ++oy)
          for (int ox = 0; ox + sw <= w; ++ox) {
            int index[7] = {-1, -1, -1, -1, -1, -1, -1};
            bool match = true;
            for (int y = 0; y < sh && match; ++y)
              for (int x = 0; x < sw && match; ++x) {
                const uint8_t tone = std::min(text[size_t(y) * size_t(sw) + size_t(x)], uint8_t(two_tones ? 2 : 6));
                if (tone == 0) continue;
                const int v = picture[size_t(oy + y) * size_t(w) + size_t(ox + x)];
                if (v == 0 || (index[tone] >= 0 && index[tone] != v)) match = false;
                for (int t = 1; t <= 6 && match; ++t)
                  if (t != tone && index[t] == v) match = false;
                index[tone] = v;
              }
            if (match) return true;
          }
      }
  return false;
}

// The pointer of each verb names it as the verb panel does, whole, over something and over
// nothing; both read back from the files the CD holds, as the start-up reads them.
TEST_F(PointerTest, EachVerbPointerWritesItsPanelWordWhole) {
  std::string error;
  ASSERT_TRUE(mkcd_write_zeb_files(cd.dir.path, error)) << error;
  for (const ResidentFile& r : kResidentFiles) read_file_bytes(CD(r.name), r.buffer, r.size);
  static constexpr const char* kPanelWords[5] = {"LOOK", "TALK", "TAKE", "USE", "ATTACK"};   // by ModePos
  for (int32_t pos = 0; pos < 5; ++pos) {
    const std::string word = kPanelWords[pos];
    EXPECT_TRUE(ShowsWord(Inter1Buffer.data(), 86, 215, word)) << "the panel lacks " << word;
    for (int32_t offset : {kPointerPicture, 0}) {
      const uint8_t* picture = PointBuffer.data() + 3500 * (pos + 1) + offset;
      EXPECT_TRUE(ShowsWord(picture, 50, 35, word)) << word << (offset ? " over nothing" : " over something");
    }
  }
}

// The walk and exit pointers act at the mouse, 24 and 17 pixels into their picture: each writes
// its word whole in the rows above that point, clear of the arrow that starts there.
TEST_F(PointerTest, ThePlainPointersWriteTheirWordWholeAboveTheirTip) {
  std::string error;
  ASSERT_TRUE(mkcd_write_zeb_files(cd.dir.path, error)) << error;
  for (const ResidentFile& r : kResidentFiles) read_file_bytes(CD(r.name), r.buffer, r.size);
  const std::pair<int32_t, std::string> kPlain[] = {{0, "GO"}, {kPointerPicture, "GO"}, {kExitPicture, "OUT"}};
  for (const auto& [offset, word] : kPlain)
    EXPECT_TRUE(ShowsWord(PointBuffer.data() + offset, 50, 17, word, true)) << offset << " lacks " << word;
}

// In a shot of the game, the walk pointer's arrow has its tip (the top of its left edge, a column
// of 16 pixels in the pointer's dark tone) where the mouse is, and a click there walks.
TEST(PointerE2E, TheWalkPointersTipIsWhereAClickActs) {
  ZebCd cd;
  // The mouse starts at (320, 240); it is moved to (150, 430) on the main floor.
  RunResult r = cd.zeb({"5"}, "2000 move -170 190\n2300 shot here\n2300 click left\n" + F6Quit(3000),
                       {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Image shot;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/here.png", shot));
  const std::vector<uint8_t> location = DemoLocation(5);
  const uint8_t* dark = &location[kLocBackBuffer + 3 * 226];
  auto is_dark = [&](int x, int y) {
    const uint8_t* px = shot.at(x, y);
    return px[0] == Scale6(dark[0]) && px[1] == Scale6(dark[1]) && px[2] == Scale6(dark[2]);
  };
  std::vector<std::pair<int, int>> tips;
  for (int x = 0; x < 640; ++x)
    for (int y = 1; y + 16 <= 480; ++y) {
      int run = 0;
      while (run < 16 && is_dark(x, y + run)) ++run;
      if (run == 16 && !is_dark(x, y - 1)) tips.push_back({x, y});
    }
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0], std::make_pair(150, 430));
  // The click there walks: a walk event on the floor area under it.
  EXPECT_NE(read_text(cd.install + "/dlog.txt").find("Loc: 5, Func: 14,"), std::string::npos);
}

TEST_F(PointerTest, LargeMotionCountsClampAtTheEdgeInsteadOfWrapping) {
  mouseset();
  mousey_x = 600;
  mousey_y = 20;
  mouse_feed_motion(32500, -32500);
  mouseread();
  EXPECT_EQ(mousey_x, 639);
  EXPECT_EQ(mousey_y, 0);
  // With the panel open the motion is divided by four, rounding towards minus infinity.
  PanOn = 1;
  mousey_x = mousey_y = 100;
  mouse_feed_motion(3, -1);
  mouseread();
  EXPECT_EQ(mousey_x, 100);
  EXPECT_EQ(mousey_y, 99);
  PanOn = 0;
}

}  // namespace
