// The perspective tables of a location and the walk budget, with worked values.
#include <gtest/gtest.h>

#include <vector>

#include "engine/herodraw.h"
#include "engine/sprites.h"
#include "tests/engine/walk_fixture.h"

namespace {

// Floor rows are half the height of screen rows, and the rectangle starts one row further down:
// first row 119 with 120 rows gives y from 240 to 480.
LocationSpec Floor(int first_row, int rows, int back, int front) {
  LocationSpec s;
  s.first_floor_row = first_row;
  s.floor_rows = rows;
  s.back_height = back;
  s.front_height = front;
  s.areas.push_back(loc_rect_area(0, 2 * (first_row + 1), 640, 2 * (first_row + rows + 1)));
  s.object_records = 1;
  return s;
}

// HeightBuffer counts up from the bottom of the screen, so entry 0 is the front of the floor and
// entry 279 the back of 2 * 140 = 280 lines. The depth table runs 8 entries further, to 288.
TEST(Perspective, TablesOfAWorkedFloor) {
  ASSERT_EQ(LoadLocationForTest(Floor(100, 140, 60, 200), 5), "");
  EXPECT_EQ(FloorHeight, 280);
  EXPECT_EQ(BackHeight, 60);
  EXPECT_EQ(FrontHeight, 200);
  EXPECT_EQ(HeightBuffer[279].h, 60);
  EXPECT_EQ(HeightBuffer[279].w, 36);
  EXPECT_EQ(HeightBuffer[0].h, 200);
  EXPECT_EQ(HeightBuffer[0].w, 98);
  for (int i = 1; i < 280; ++i) EXPECT_LE(HeightBuffer[size_t(i)].h, HeightBuffer[size_t(i - 1)].h);
  EXPECT_EQ(ZDepthTable[0], 0);
  EXPECT_EQ(ZDepthTable[1], 2 * 255 / 288);
  EXPECT_GE(ZDepthTable[287], 254);
  EXPECT_LE(ZDepthTable[287], 255);
  for (int j = 1; j < 288; ++j) EXPECT_GE(ZDepthTable[size_t(j)], ZDepthTable[size_t(j - 1)]);
  // The front height over the walk speed: 200 / 5.
  EXPECT_EQ(speedratio, 40);
}

TEST(Perspective, FrontAndBackAreTakenInEitherOrderAndEqualHeightsAreConstant) {
  ASSERT_EQ(LoadLocationForTest(Floor(119, 120, 80, 80)), "");
  for (int i = 0; i < 240; ++i) EXPECT_EQ(HeightBuffer[size_t(i)].h, 80);
  LocationSpec s = Floor(119, 120, 150, 50);   // written front smaller than back
  ASSERT_EQ(LoadLocationForTest(s), "");
  EXPECT_EQ(BackHeight, 50);
  EXPECT_EQ(FrontHeight, 150);
  EXPECT_NEAR(HeightBuffer[0].h, 150, 1);   // the float steps may fall just short
}

TEST(Perspective, EntriesAboveTheFloorKeepEarlierLocations) {
  ASSERT_EQ(LoadLocationForTest(Floor(100, 140, 60, 200)), "");
  const HeightPair tall = HeightBuffer[200];
  // This floor has 2 * 50 = 100 lines and rewrites only the entries below 100, so entry 200 is
  // still that of the first floor.
  ASSERT_EQ(LoadLocationForTest(Floor(189, 50, 40, 100)), "");
  EXPECT_EQ(HeightBuffer[200].h, tall.h);
  EXPECT_EQ(HeightBuffer[200].w, tall.w);
  // The hero standing there takes the earlier location's size.
  SpriteDesc hero;
  // The entry is 479 - y, which makes this entry 200.
  hero.y = 479 - 200;
  HeroScaleAt(hero);
  EXPECT_EQ(hero.height, tall.h);
}

TEST(Perspective, WalkBudgetCarriesTheFraction) {
  ASSERT_EQ(LoadLocationForTest(Floor(100, 140, 60, 200), 5), "");
  ZebHieght = 100;   // 2.5 points per step
  std::vector<int> budgets;
  for (int i = 0; i < 4; ++i) {
    ZebPixilsUpdate();
    budgets.push_back(Speedy);
  }
  // Height 100 over the ratio 40 is 2.5. The half left over is carried into the next call, so the
  // budgets alternate; dropping it would give four equal numbers.
  EXPECT_EQ(budgets, (std::vector<int>{4, 3, 4, 3}));
}

TEST(Perspective, SpeedAboveTheFrontHeightNeverDividesByZero) {
  // Front height 4 over speed 9 is 0 in whole numbers, and the walk budget divides by that ratio,
  // so it has to be held at 1 or more.
  ASSERT_EQ(LoadLocationForTest(Floor(119, 120, 2, 4), 9), "");
  EXPECT_GE(speedratio, 1);
  ZebHieght = 4;
  ZebPixilsUpdate();
  EXPECT_GE(Speedy, 1);
  EXPECT_LT(Speedy, 100);
}

TEST(Perspective, DepthLookupStaysInsideTheTable) {
  ASSERT_EQ(LoadLocationForTest(Floor(119, 120, 60, 100)), "");
  HeroDepthAt(0);   // above the floor
  EXPECT_EQ(ZVALUE, 0);
  HeroDepthAt(100000);
  // A floor of 240 lines has 248 depth entries, so a row far below it takes the last one, 247.
  EXPECT_EQ(ZVALUE, ZDepthTable[247]);
  HeroDepthAt(238 + 10);
  EXPECT_EQ(ZVALUE, ZDepthTable[10]);
}

}  // namespace
