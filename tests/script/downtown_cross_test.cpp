// The flags downtown north shares with its neighbours, through the location test seam: the taxi
// between the gallery street (3) and the nut bar's front (7) in both directions, with the pager
// of the stand arrived at knowing the hero came by taxi; the nut bar's entrance (37) and the way
// back from the bar (42); and the gun shop's state that the street corner's side streets read
// (the guard defeated, the second catch with the cake) kept across a save and a load.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/frameloop.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/text.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/downtown_scene.h"

namespace {

uint32_t g_seed = 1;

struct DowntownCross : ::testing::Test {
  Scene scene{18};
  void SetUp() override {
    WriteDowntownLocations(scene);
    TaxiSeedSource = [] { return g_seed; };
  }
  void TearDown() override { TaxiSeedSource = saved_seed; }
  uint32_t (*saved_seed)() = TaxiSeedSource;

  // Takes the taxi from the gallery street (asking for the hall) or from the nut bar's front
  // (asking for the tower block) with each seed until it arrives at `to`.
  bool RideTo(int32_t from, int32_t to) {
    for (g_seed = 1; g_seed <= 64; ++g_seed) {
      day = 3;
      NB_BAR_VISITED = 1;
      FIRST_TIME_AT_AWNB = 0;
      Enter(from, 0, from == 3 ? 2 : 9);
      RepNow(from, from == 3 ? 30 : 3, 0, from == 3 ? 2 : 5);   // the driver's menu
      RunWatched(scene);
      scene.Choose(from == 3 ? 1 : 2);
      RunWatched(scene, true);
      if (Loc == to) return true;
    }
    return false;
  }
};

TEST_F(DowntownCross, ATaxiFromTheGalleryStreetArrivesAtTheNutBarsFrontWhosePagerThenStaysSilent) {
  ASSERT_TRUE(RideTo(3, 7));
  EXPECT_EQ(oldroom, -2);
  FIRST_TAXICALL_AWNB = 0;
  const Watched w = Act(scene, 4, 5);
  EXPECT_TRUE(w.Said("87"));
  EXPECT_FALSE(w.Said("88")) << "no second taxi right after a ride";
}

TEST_F(DowntownCross, ATaxiFromTheNutBarsFrontArrivesAtTheGalleryStreetWhosePagerThenStaysSilent) {
  ASSERT_TRUE(RideTo(7, 3));
  EXPECT_EQ(oldroom, -2);
  EXPECT_EQ(TAXILOC_CHOSEN, 2);
  const Watched w = Act(scene, 4, 2);
  EXPECT_TRUE(w.Said("87"));
  EXPECT_FALSE(w.Said("88"));
}

TEST_F(DowntownCross, TheNutBarsEntranceAndTheWayBackOutOfTheBar) {
  FIRST_TIME_AT_AWNB = 0;
  Enter(7, 0, 9);
  Func = 6;
  CallFunc(7, 6, 0, 6);
  EXPECT_EQ(Loc, 37);
  EXPECT_EQ(oldroom, 7);
  // Out of the bar (42): the hero steps out only once he has been in.
  for (int32_t been_in : {0, 1}) {
    BEEN_IN = been_in;
    Enter(7, 0, 42);
    EXPECT_EQ(std::string(scene.Slot(0)) == "[caption loc7row1]", been_in == 1) << been_in;
  }
}

TEST_F(DowntownCross, TheGunShopsStateThatTheSideStreetsReadSurvivesASaveAndALoad) {
  // Caught a second time with the cake: the mushroom's condition at the TV shop.
  QELBERT_IN_GS = 1;
  CAKE_MOUSSE = 1;
  QELBERT_T_NUT = 0;
  Enter(15, 1, 14);
  RunWatched(scene);
  Act(scene, 4, 5);
  scene.Choose(2);
  RunWatched(scene);
  ASSERT_EQ(QELBERT_T_NUT, 1);
  ASSERT_EQ(GUN_SHOP2, 1);
  // Almond defeated with item 4: the passer-by's condition in the street with the bullet holes.
  poke_inventory(4);
  for (int32_t p = 0; p < kPockets; ++p)
    if (InventPockets[size_t(p)] == 4) InventPocketTaken = p;
  Act(scene, 4, 10, 4);
  ASSERT_EQ(QELBERT_T_NUT, 2);
  Act(scene, 3, 6);
  ASSERT_EQ(object_in_inventory(13), 1) << "the ammunition the passer-by asks for";
  scene.cd.dir.sub("SAVE");
  ASSERT_TRUE(SeamSave("DOWNTOWN"));

  QELBERT_T_NUT = 0;
  GUN_SHOP2 = 0;
  CAKE_MOUSSE = 0;
  QELBERT_AMMO = 0;
  ASSERT_TRUE(SeamLoad("DOWNTOWN"));
  transfer = 0;
  scene.Run();
  EXPECT_EQ(QELBERT_T_NUT, 2);
  EXPECT_EQ(GUN_SHOP2, 1);
  EXPECT_EQ(CAKE_MOUSSE, 1);
  EXPECT_EQ(QELBERT_AMMO, 1);
  EXPECT_EQ(object_in_inventory(13), 1);
  EXPECT_EQ(Loc, 15);
}

}  // namespace
