// The flags the street corner's area shares with its neighbours, through the location test seam:
// the gun shop's state (the guard defeated, the second catch with the cake, the ammunition) that
// the side street and the TV shop's front read; the corner seen, which opens the TV shop front's
// way to the crossing, and the bum's state that the crossing reads; and the taxi between the
// corner and the nut bar's front in both directions.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/corner_scene.h"

namespace {

uint32_t g_seed = 1;

struct CornerCross : ::testing::Test {
  Scene scene{18};
  void SetUp() override {
    WriteCornerLocations(scene);
    TaxiSeedSource = [] { return g_seed; };
  }
  void TearDown() override { TaxiSeedSource = saved_seed; }
  uint32_t (*saved_seed)() = TaxiSeedSource;
};

TEST_F(CornerCross, TheGunShopsOutcomeBringsThePasserByAndTheMushroom) {
  // In the gun shop: caught a second time with the cake, then the guard defeated with item 4 and
  // the box of ammunition (item 13) taken.
  QELBERT_IN_GS = 1;
  CAKE_MOUSSE = 1;
  Enter(15, 1, 14);
  RunWatched(scene);
  Act(scene, 4, 5);
  scene.Choose(2);
  RunWatched(scene);
  ASSERT_EQ(GUN_SHOP2, 1);
  Carry(4);
  Act(scene, 4, 10, 4);
  ASSERT_EQ(QELBERT_T_NUT, 2);
  Act(scene, 3, 6);
  ASSERT_EQ(object_in_inventory(13), 1);
  // The TV shop's front: the mushroom stands there.
  Enter(24, 3, 22);
  EXPECT_EQ(CANCELOBJECTLIST[5], 0);
  // The side street: the passer-by comes and buys the ammunition; then never again.
  Enter(23, 3, 12);
  RunWatched(scene);
  ASSERT_EQ(TalkNum, 0) << "the menu of the hero with item 13";
  scene.Choose(1);
  RunWatched(scene);
  EXPECT_EQ(object_in_inventory(13), 0);
  EXPECT_EQ(PRE_PP, 1);
  Enter(23, 3, 12);
  EXPECT_EQ(qelrep, 0);
}

TEST_F(CornerCross, TheCornerSeenOpensTheWayFromTheTvShopsFrontToTheCrossing) {
  ASSERT_EQ(DT_STCNR_VIS, 0);
  Enter(24, 3, 22);
  WalkOnto(24, 5);
  RunWatched(scene);
  EXPECT_EQ(Loc, 24) << "the corner not seen yet";
  WalkOnto(24, 4);
  RunWatched(scene, true);
  ASSERT_EQ(Loc, 22);
  EXPECT_EQ(DT_STCNR_VIS, 1);
  RunWatched(scene);   // the first arrival's exchange at the stand
  ASSERT_EQ(TalkNum, 0);
  scene.Choose(2);
  RunWatched(scene);
  ClearContinuation();
  WalkOnto(22, 1);
  ASSERT_EQ(Loc, 24);
  WalkOnto(24, 5);
  RunWatched(scene, true);
  EXPECT_EQ(Loc, 16);
  EXPECT_EQ(oldroom, 24);
}

TEST_F(CornerCross, TheBumsStateIsWhatTheCrossingReads) {
  EXPECT_EQ(PRE_POTATO_GONE, 1) << "a new game: the bum sits at the corner";
  STCNR_COUNT = 1;
  Enter(22, 0, 24);
  Carry(18);
  Act(scene, 4, 3, 18);
  scene.Choose(1);
  RunWatched(scene);
  EXPECT_EQ(PRE_POTATO_GONE, 0);
  Act(scene, 3, 7);
  EXPECT_EQ(PRE_POTATO_GONE, 2);
  ClearContinuation();
  WalkOnto(22, 7);
  EXPECT_EQ(Loc, 16);
  EXPECT_EQ(PRE_POTATO_GONE, 2);
}

TEST_F(CornerCross, TheTaxiRunsBetweenTheCornerAndTheNutBarsFrontAndThePagerThereStaysSilent) {
  // From the nut bar's front to the corner: the arrival by taxi, then the pager refuses.
  bool arrived = false;
  for (g_seed = 1; g_seed <= 64 && !arrived; ++g_seed) {
    day = 3;
    NB_BAR_VISITED = 1;
    FIRST_TIME_AT_AWNB = 0;
    STCNR_COUNT = 5;
    Enter(7, 0, 9);
    RepNow(7, 3, 0, 5);
    RunWatched(scene);
    scene.Choose(1);
    RunWatched(scene, true);
    arrived = Loc == 22;
  }
  ASSERT_TRUE(arrived);
  EXPECT_TRUE(Dispatched(22, 13, 1, 950));
  EXPECT_TRUE(Act(scene, 4, 2).Said("87"));
  // From the corner to the nut bar's front (asking for the hall).
  arrived = false;
  for (g_seed = 1; g_seed <= 64 && !arrived; ++g_seed) {
    day = 3;
    NB_BAR_VISITED = 1;
    STCNR_COUNT = 5;
    Enter(22, 0, 24);
    RepNow(22, 3, 0, 80);
    RunWatched(scene, true);
    scene.Choose(1);
    RunWatched(scene, true);
    arrived = Loc == 7;
  }
  ASSERT_TRUE(arrived);
  EXPECT_EQ(oldroom, -2);
  FIRST_TAXICALL_AWNB = 0;
  EXPECT_TRUE(Act(scene, 4, 5).Said("87"));
}

}  // namespace
