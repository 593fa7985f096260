// Text slots: typing at the timer's pace, the "@" pause, chained lines, expiry, dialogue choices
// and their highlight, the hotspot label, and drawing that stays inside the screen whatever the
// text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/font.h"
#include "engine/frameloop.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/palette.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/sprites.h"
#include "engine/text.h"
#include "platform/display.h"
#include "tests/engine/zeb_fixture.h"

namespace {

// One timer tick with a frame hand-over, then one composed frame.
void Tick() {
  DoStringInts();
  DoStringTransfer();
}
void Frame() {
  BackReplace();
  PrintStrings();
}

void Say(int slot, const char* text, int x, int y, int delay = 900, int set = 0) {
  StringNum = slot;
  TextX = x;
  TextY = y;
  Delay = delay;
  SetText(text, set);
}

// The glyph of `code` drawn alone with the given tones, for comparison.
std::vector<uint8_t> GlyphAlone(int code, const std::array<uint8_t, 6>& tones) {
  std::vector<uint8_t> cell(20 * 17, 0);
  DrawGlyph(cell.data(), 20, 17, 20, 0, 0, tones.data(), code);
  return cell;
}

bool GlyphAt(int code, int x, int y, const std::array<uint8_t, 6>& tones) {
  std::vector<uint8_t> cell = GlyphAlone(code, tones);
  for (int r = 0; r < 17; ++r)
    for (int c = 0; c < 20; ++c)
      if (cell[size_t(r * 20 + c)] && Screen1[(y + r) * 640 + x + c] != cell[size_t(r * 20 + c)])
        return false;
  return true;
}

int InkInRect(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += Screen1[y * 640 + x] != 0;
  return n;
}

TEST(Text, SubtitleTypesAtTheTimersPacePausesAtTheMarkerAndExpires) {
  ZebTestScreen();
  Say(0, "Hi@you", 40, 16, 900, 0);
  const auto& set1 = TextColourSets[0];
  for (int i = 0; i < 4; ++i) Tick();   // two typewriter steps
  Frame();
  EXPECT_EQ(TextSlots[0].shown, 2);
  EXPECT_TRUE(GlyphAt('H', 40, 16, set1));
  EXPECT_TRUE(GlyphAt('i', 40 + 15, 16, set1));
  EXPECT_EQ(InkInRect(40 + 21, 16, 640, 33), 0);

  Tick();
  Tick();
  Frame();   // the marker is reached: a one-pixel gap and a pause of 90 visits
  EXPECT_EQ(TextPause, 90);
  EXPECT_EQ(TextSlots[0].buffer[2], 1);
  for (int i = 0; i < 2 * 89; ++i) Tick();
  Frame();
  EXPECT_EQ(TextSlots[0].shown, 3);
  Tick();
  Tick();
  Tick();
  Tick();
  Frame();
  EXPECT_EQ(TextSlots[0].shown, 4);
  EXPECT_TRUE(GlyphAt('y', 40 + 15 + 6 + 1, 16, set1));

  // Expiry: the slot is drawn one last time, then the speech and a waiting continuation go.
  Say(1, "more", 40, 32);
  TextSlots[0].timer = 2;
  qelrep = 2;
  Tick();
  Tick();
  EXPECT_EQ(TextSlots[0].timer, 1);
  Frame();
  EXPECT_EQ(TextSlots[0].timer, 0);
  EXPECT_TRUE(GlyphAt('H', 40, 16, set1));
  EXPECT_EQ(TextSlots[1].timer, 0);
  EXPECT_EQ(qelrepgo, 1);
  Frame();
  EXPECT_EQ(InkInRect(0, 0, 640, 480), 0);
}

TEST(Text, NextLineWaitsUntilTheFirstIsTypedOut) {
  ZebTestScreen();
  Say(0, "ab", 20, 0);
  Say(1, "cd", 20, 16);
  EXPECT_EQ(TextSlots[1].hold, 1);
  for (int i = 0; i < 4; ++i) Tick();
  Frame();
  EXPECT_EQ(TextSlots[1].hold, 0);
  EXPECT_EQ(TextSlots[1].typed, 0);
  Tick();
  Tick();
  EXPECT_EQ(TextSlots[1].typed, 1);
}

// Speech whose voice is not heard is given the time the typewriter takes for what is left of it,
// then a reading pause of 1.5 s and 50 ms a character.
TEST(Text, UnheardSpeechLastsItsTypingThenAReadingPause) {
  ZebTestScreen();
  StringsOff();
  TextPause = 0;
  EXPECT_EQ(SpeechReadingMs(), 1500);   // nothing on show
  Say(0, "Hi@you", 40, 16);
  Say(1, "more", 40, 32);
  // 10 characters and a 90-step pause at 40 ms a step, then 1.5 s and 9 x 50 ms.
  EXPECT_EQ(SpeechReadingMs(), 100 * 40 + 1500 + 9 * 50);
  int ticks = 0;
  for (; (TextSlots[0].typed < 6 || TextSlots[1].typed < 4) && ticks < 1000; ++ticks) {
    Tick();
    Frame();
    if (ticks == 100) {   // half way: what is left
      EXPECT_NEAR(SpeechReadingMs(), 50 * 40 + 1500 + 9 * 50, 80);
    }
  }
  EXPECT_NEAR(ticks * 20, 100 * 40, 80);   // the typewriter takes as long as reckoned
  EXPECT_EQ(SpeechReadingMs(), 1500 + 9 * 50);
}

TEST(Text, ChoicesStackUpAndTheOneUnderThePointerIsHighlighted) {
  ZebTestScreen();
  SetList(10, "First");
  SetList(11, "Second");
  SetList(12, "Third");
  Frame();
  EXPECT_EQ(TextSlots[10].y, 454);
  EXPECT_EQ(TextSlots[11].y, 430);
  EXPECT_EQ(TextSlots[12].y, 406);
  EXPECT_TRUE(GlyphAt('F', 14, 454, TextColourSets[5]));
  RemoveList(11);
  Frame();
  EXPECT_EQ(TextSlots[12].y, 430);
  EXPECT_EQ(InkInRect(0, 406, 640, 423), 0);

  sprtpoint.x = 20;
  sprtpoint.y = 435;
  doscript = 0;
  HighlightChoice();
  EXPECT_EQ(ChoiceHit, 1);
  EXPECT_EQ(ChoiceNumber, 3);
  EXPECT_EQ(doscript, 1);
  Frame();
  EXPECT_TRUE(GlyphAt('T', 14, 430, TextColourSets[1]));

  // And in the picture shown: the glyph's tones through the palette.
  for (int i = 0; i < 768; ++i) Pal1[size_t(i)] = uint8_t((i * 7) % 64);
  PALETTESET();
  buf2vesascn();
  std::vector<uint8_t> rgb(640 * 480 * 3);
  int w = 0, h = 0;
  display_snapshot_rgb(rgb.data(), &w, &h);
  size_t p = 3 * (size_t(431) * 640 + 20);
  uint8_t r = 0, g = 0, b = 0;
  display_dac_get(Screen1[431 * 640 + 20], &r, &g, &b);
  EXPECT_EQ(rgb[p], uint8_t((r << 2) | (r >> 4)));

  sprtpoint.x = 14;   // on the border: not inside
  HighlightChoice();
  EXPECT_EQ(ChoiceHit, 0);
}

TEST(Text, LabelFollowsThePointerDataAndMovesUpNearTheBottom) {
  ZebTestScreen();
  static const char name[] = "Door";
  LabelText = name;
  LabelX = 100;
  LabelY = 470;
  MouseMessage = -1;
  PanOn = 0;
  InterruptTransStuff();
  Frame();
  EXPECT_TRUE(GlyphAt('D', 100, 415, TextColourSets[0]));
  ObjectOn = 1;
  Frame();
  EXPECT_TRUE(GlyphAt('D', 100, 401, TextColourSets[0]));
  EXPECT_EQ(InkInRect(0, 415, 640, 480) , 0);
  MouseMessage = 0;
  InterruptTransStuff();
  Frame();
  EXPECT_EQ(InkInRect(0, 0, 640, 480), 0);
}

TEST(Text, HostileTextsStayInsideTheirBuffersAndTheScreen) {
  ZebTestScreen();
  std::string longline(200, 'W');
  Say(0, longline.c_str(), 628, 300);
  EXPECT_EQ(std::strlen(TextSlots[0].buffer.data()), 89u);
  TextSlots[0].typed = 89;
  DoStringTransfer();
  Frame();   // x = 628: most of the line lies beyond the right edge
  EXPECT_EQ(InkInRect(0, 301, 20, 317), 0);   // nothing wrapped into the next rows
  Frame();   // now held at 8 by the width of the line before; still wider than the screen
  EXPECT_GT(InkInRect(8, 300, 640, 317), 0);
  EXPECT_EQ(MaskScreen[0], 0);

  // Far below the screen, codes without a glyph, and an empty text.
  ZebTestScreen();
  Say(2, "\x7f\x80\xff~|}abc", 8, 600);
  TextSlots[2].hold = 0;
  TextSlots[2].typed = 20;
  DoStringTransfer();
  Frame();
  EXPECT_EQ(TextSlots[2].desc.last_address, -1);
  EXPECT_EQ(Screen2[0], 0);
  Say(3, "", 8, 100);
  TextSlots[3].hold = 0;
  Frame();
  EXPECT_EQ(InkInRect(0, 0, 640, 480), 0);

  // A seventh choice finds no entry left.
  for (int i = 0; i < 9; ++i) SetList(10 + i % 6, "x");
  EXPECT_EQ(ChoiceCount, 6);
  SetList(9, "not a choice slot");
  SetList(16, "nor this");
  EXPECT_EQ(TextSlots[9].timer, 0);
}

TEST(Text, TypewriterStandsStillWhileHeldAndCountsItsParityOnEveryCall) {
  ZebTestScreen();
  Say(0, "abcdef", 20, 20);
  soundqon = 1;
  Tick();
  Tick();
  Tick();
  soundqon = 0;
  EXPECT_EQ(TextSlots[0].typed, 0);
  Tick();   // the fourth call is an even one: it types
  EXPECT_EQ(TextSlots[0].typed, 1);
  PanOn = 1;
  Tick();
  Tick();
  PanOn = 0;
  EXPECT_EQ(TextSlots[0].typed, 1);
}

TEST(Text, SpeakerTypesSelectTheColourSets) {
  struct Case { int type, set; };
  for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{3, 4}, Case{4, 5}, Case{5, 6}, Case{-1, 6}}) {
    SetTextColours(4, c.type);
    EXPECT_EQ(TextSlots[4].tones, TextColourSets[size_t(c.set - 1)]) << c.type;
  }
}

}  // namespace
