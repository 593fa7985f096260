// Sprites: the clipped transparent draw, restoring under it, the depth layers, the stamp and the
// slot rectangles that decode into the background.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/hero.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sprites.h"
#include "tests/engine/zeb_fixture.h"

namespace {

uint8_t& At(uint8_t* plane, int x, int y) { return plane[y * 640 + x]; }

void Place(SpriteDesc& d, const uint8_t* image, int w, int h, int x, int y) {
  d.graphics = image;
  d.width = w;
  d.height = h;
  d.screen_skip = 640 - w;
  d.x = x;
  d.y = y;
  d.scaled = 0;
}

TEST(Sprites, ClippedAtTheLeftAndBottomShowsTheRightPixelsAndRestores) {
  ZebTestScreen();
  std::memset(Screen2, 5, kPlaneSize);
  std::memcpy(Screen1, Screen2, kPlaneSize);
  static const uint8_t image[12] = {11, 12, 13, 0,    //
                                    21, 22, 0, 24,    //
                                    31, 32, 33, 34};
  Place(sprtpointprint, image, 4, 3, -2, 478);
  DrawSpriteClipped(sprtpointprint);
  EXPECT_EQ(At(Screen1, 0, 478), 13);
  EXPECT_EQ(At(Screen1, 1, 478), 5);   // transparent: the background shows
  EXPECT_EQ(At(Screen1, 0, 479), 5);
  EXPECT_EQ(At(Screen1, 1, 479), 24);
  EXPECT_EQ(At(Screen1, 2, 478), 5);
  EXPECT_EQ(sprtpointprint.drawn_width, 2);
  EXPECT_EQ(sprtpointprint.drawn_height, 2);
  EXPECT_EQ(sprtpointprint.last_address, 478 * 640);
  EXPECT_EQ(sprtpointprint.clipped_source_skip, 2);

  BlockCount.fill(0);
  UpdateVidScreen();
  EXPECT_EQ(BlockCount[29 * 40], 2);
  BackReplace();
  EXPECT_EQ(std::memcmp(Screen1, Screen2, kPlaneSize), 0);
  EXPECT_EQ(sprtpointprint.last_address, -1);
}

TEST(Sprites, HiddenAndOffScreenSpritesDrawNothing) {
  static uint8_t image[20 * 10];
  std::memset(image, 7, sizeof image);
  struct Case { int x, y; int32_t last; int drawn_w; };
  // x = -1 is the hidden marker (the last draw is kept); -10 cuts ten columns.
  for (Case c : {Case{-1, 50, 1234, -1}, Case{-10, 50, 50 * 640, 10}, Case{-20, 50, -1, -1},
                 Case{640, 50, -1, -1}, Case{100, 480, -1, -1}, Case{100, -10, -1, -1},
                 Case{630, 0, 630, 10}}) {
    ZebTestScreen();
    Place(sprtpointprint, image, 20, 10, c.x, c.y);
    sprtpointprint.last_address = 1234;
    DrawSpriteClipped(sprtpointprint);
    EXPECT_EQ(sprtpointprint.last_address, c.last) << c.x << "," << c.y;
    if (c.drawn_w > 0) {
      EXPECT_EQ(sprtpointprint.drawn_width, c.drawn_w);
    }
    int inked = 0;
    for (int i = 0; i < kPlaneSize; ++i) inked += Screen1[i] == 7;
    EXPECT_EQ(inked, c.drawn_w > 0 ? c.drawn_w * 10 : 0) << c.x << "," << c.y;
  }
}

TEST(Sprites, DepthLayersOrderTheHeroAndTheVideoSprites) {
  static uint8_t hero[10 * 10], six[10 * 10], seven[10 * 10];
  std::memset(hero, 1, sizeof hero);
  std::memset(six, 6, sizeof six);
  std::memset(seven, 7, sizeof seven);
  auto setup = [&]() {
    ZebTestScreen();
    Place(sprtheroprint, hero, 10, 10, 100, 100);
    Place(*SMACKERSPRTLIST[5], six, 10, 10, 105, 100);
    Place(*SMACKERSPRTLIST[6], seven, 10, 10, 300, 100);
    onNb[6] = onNb[7] = 2;
  };
  setup();
  SpritePrint();
  EXPECT_EQ(At(Screen1, 107, 105), 6);   // sprite 6 lies over the hero
  EXPECT_EQ(At(Screen1, 305, 105), 7);

  setup();
  set_depth(7, 0);
  SpritePrint();
  EXPECT_EQ(At(Screen1, 107, 105), 1);   // the hero again on top
  EXPECT_EQ(At(Screen1, 305, 105), 0);   // value 7 stands in no layer
  set_depth(8, 3);
  set_depth(2, -1);
  EXPECT_EQ(LayerValue[2], 2);           // out-of-range requests are refused

  setup();
  zeb_gfx_off = 1;
  SpritePrint();
  EXPECT_EQ(At(Screen1, 102, 105), 0);
}

TEST(Sprites, EndOfATurnHoldsVideoSpriteOneForOneFrame) {
  static uint8_t one[8 * 8];
  std::memset(one, 4, sizeof one);
  ZebTestScreen();
  Place(*SMACKERSPRTLIST[0], one, 8, 8, 50, 50);
  onNb[1] = 2;
  zeb_gfx_off = 1;
  Spin = 2;
  SpritePrint();
  EXPECT_EQ(At(Screen1, 52, 52), 0);
  EXPECT_EQ(Spin, 0);
  SpritePrint();
  EXPECT_EQ(At(Screen1, 52, 52), 4);
}

TEST(Sprites, StampedImageStaysInTheBackgroundAndIsClipped) {
  ZebTestScreen();
  static uint8_t image[30 * 20];
  for (int i = 0; i < 30 * 20; ++i) image[i] = uint8_t(i % 3 ? 8 : 0);
  back_x = 620;   // partly off the right and bottom edges
  back_y = 470;
  back_width = 30;
  back_height = 20;
  print_it_on(image);
  EXPECT_EQ(At(Screen1, 621, 470), 8);
  EXPECT_EQ(At(Screen2, 621, 470), 8);
  EXPECT_EQ(At(Screen2, 620, 470), 0);   // transparent byte
  EXPECT_EQ(MaskScreen[0], 0);           // nothing spilled past the planes' rows
  EXPECT_EQ(At(Screen1, 0, 471), 0);
  UpdateVidScreen();
  EXPECT_EQ(BlockCount[29 * 40 + 39], 2);
  EXPECT_EQ(StampPending, 0);
  BackReplace();
  EXPECT_EQ(At(Screen1, 621, 470), 8);   // survives the next frame
}

TEST(Sprites, SlotRectangleWithItsExtraRowRestoresOnlyInsideTheScreen) {
  ZebTestScreen();
  std::memset(Screen2, 0x11, kPlaneSize);
  std::memset(MaskScreen, 0x77, kPlaneSize);
  SetSmallFrames(1, 0, 0, 440, 480);   // reaches row 480 with its extra row
  onNa[1] = onNb[1] = 1;
  BackReplace();
  EXPECT_EQ(At(Screen1, 439, 479), 0x11);
  EXPECT_EQ(At(Screen1, 440, 479), 0);
  EXPECT_EQ(Screen2[0], 0x11);   // the background's first row is not overwritten
  EXPECT_EQ(Screen2[439], 0x11);

  // A slot that went off is no longer refreshed; a record without an address is skipped.
  ZebTestScreen();
  std::memset(Screen2, 0x22, kPlaneSize);
  SetSmallFrames(2, 100, 100, 20, 20);
  SMACKAMIM[2].screen_address = -1;
  onNb[2] = 1;
  onNa[2] = 0;
  BackReplace();
  EXPECT_EQ(At(Screen1, 105, 105), 0);
  EXPECT_EQ(onNb[2], 0);
  SetSmallFrames(4, -30, 470, 100, 40);   // clipped on the left and at the bottom
  onNa[4] = onNb[4] = 1;
  BackReplace();
  EXPECT_EQ(At(Screen1, 0, 479), 0x22);
  EXPECT_EQ(At(Screen1, 69, 470), 0x22);
  EXPECT_EQ(At(Screen1, 70, 470), 0);
}

}  // namespace
