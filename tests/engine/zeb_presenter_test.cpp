// The planes and the banked presenter: bank steps per window granularity, every strip of every
// bank landing in the right place, the dirty-block cycle and the block marking at the screen's
// edges.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sprites.h"
#include "platform/display.h"
#include "tests/engine/zeb_fixture.h"

namespace {

uint8_t Pattern(int x, int y) { return uint8_t(1 + (x * 7 + y * 13) % 251); }

void FillPattern() {
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) Screen1[y * 640 + x] = Pattern(x, y);
}

TEST(Presenter, BankStepFollowsTheWindowGranularity) {
  struct Case { uint32_t gran; int32_t step; };
  for (Case c : {Case{64, 1}, Case{32, 2}, Case{16, 4}, Case{8, 8}, Case{4, 16}, Case{2, 32},
                 Case{1, 64}, Case{3, 64}}) {
    ZebTestScreen(c.gran);
    EXPECT_EQ(vesagransper64kbank, c.step) << c.gran << " KB";
    EXPECT_EQ(BlockBank[6], 1 * c.step);
    EXPECT_EQ(BlockBank[12], 2 * c.step);
    EXPECT_EQ(BlockBank[19], 3 * c.step);
    EXPECT_EQ(BlockBank[25], 4 * c.step);
    EXPECT_EQ(BlockBank[5], 0);
  }
}

TEST(Presenter, EveryMarkedBlockArrivesInVideoMemoryAtEveryGranularity) {
  for (uint32_t gran : {64u, 4u, 1u}) {
    ZebTestScreen(gran);
    FillPattern();
    BlockCount.fill(2);
    putblox();
    EXPECT_EQ(std::memcmp(display_vram(), Screen1, kPlaneSize), 0) << gran << " KB";
    EXPECT_EQ(BlockCount[0], 1);
    EXPECT_EQ(display_window_position(), 0u);
    // The whole-screen copy too.
    Screen1[639 * 1 + 479 * 640] ^= 0xFF;
    buf2vesascn();
    EXPECT_EQ(std::memcmp(display_vram(), Screen1, kPlaneSize), 0) << gran << " KB";
  }
}

TEST(Presenter, SpriteAcrossTheFirstBankBoundaryArrivesOnBothSides) {
  // Row 102 holds the first 64 KB boundary, at column 256.
  static uint8_t image[24 * 20];
  for (int i = 0; i < 24 * 20; ++i) image[i] = uint8_t(100 + i % 50);
  for (uint32_t gran : {64u, 4u, 1u}) {
    ZebTestScreen(gran);
    sprtpointprint.graphics = image;
    sprtpointprint.width = 24;
    sprtpointprint.height = 20;
    sprtpointprint.x = 244;
    sprtpointprint.y = 93;
    DrawSpriteClipped(sprtpointprint);
    CELLVESASET(sprtpointprint);
    putblox();
    for (int y = 93; y < 113; ++y)
      for (int x = 244; x < 268; ++x)
        ASSERT_EQ(Vram(x, y), image[(y - 93) * 24 + (x - 244)]) << gran << " KB at " << x << "," << y;
  }
}

TEST(Presenter, SpriteDrawnOnceThenHiddenIsPresentedInExactlyTwoFrames) {
  ZebTestScreen();
  static uint8_t image[16 * 16];
  std::memset(image, 9, sizeof image);
  std::memset(Screen2, 3, kPlaneSize);
  std::memcpy(Screen1, Screen2, kPlaneSize);
  buf2vesascn();
  sprtpointprint.graphics = image;
  sprtpointprint.width = sprtpointprint.height = 16;
  sprtpointprint.x = 320;
  sprtpointprint.y = 240;

  auto frame = [](bool draw) {
    putblox();
    BackReplace();
    if (draw) DrawSpriteClipped(sprtpointprint);
    UpdateVidScreen();
  };
  frame(true);
  EXPECT_EQ(Vram(320, 240), 3);   // drawn in the work screen, not yet presented
  frame(false);
  EXPECT_EQ(Vram(320, 240), 9);   // first presentation: the sprite
  frame(false);
  EXPECT_EQ(Vram(320, 240), 3);   // second: the restored background
  // A third pass presents nothing there any more: a change nobody marked stays unseen.
  Screen1[240 * 640 + 320] = 77;
  frame(false);
  EXPECT_EQ(Vram(320, 240), 3);
}

TEST(Presenter, MarksAtTheBottomRightCornerStayInsideTheCounterTable) {
  // Drawings clipped at both the right and the bottom edge mark column 40 of row 30.
  struct Case { int32_t x, y, w, h; };
  for (Case c : {Case{614, 462, 50, 35}, Case{555, 265, 86, 215}, Case{0, 336, 640, 145},
                 Case{630, 470, 1000, 1000}, Case{-5000, -5000, 100000, 100000}}) {
    BlockCount.fill(0);
    CELLVESASET(0, c.x, c.y, c.w, c.h);
    EXPECT_EQ(BlockCount[30 * 40 + 40], 2) << c.x << "," << c.y;
  }
  // A slot rectangle with its extra row reaching row 480.
  ZebTestScreen();
  SetSmallFrames(3, 0, 336, 640, 144);
  onNb[3] = 1;
  UpdateVidScreen();
  EXPECT_EQ(BlockCount[29 * 40 + 39], 2);
  EXPECT_EQ(BlockCount[30 * 40 + 40], 2);
  putblox();   // row 30 is never presented
  EXPECT_EQ(BlockCount[30 * 40 + 40], 2);
  EXPECT_EQ(BlockCount[29 * 40 + 39], 1);
}

TEST(Presenter, NothingDrawnMarksNothing) {
  BlockCount.fill(0);
  CELLVESASET(-1, 100, 100, 50, 50);
  for (int32_t v : BlockCount) ASSERT_EQ(v, 0);
}

}  // namespace
