// What the laboratory wing shares with the rest of the hall: the turbo lift from the first floor,
// the items the hall gives (the chair, the balloon, the kitchen knife) used in the laboratory and
// the cupboard, the cupboard's biscuit heard from the operating side, and the cloning scene's
// hand-over to the warehouse doorway.
#include <gtest/gtest.h>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/text.h"
#include "screens/overlays.h"
#include "script/storyflags.h"
#include "tests/script/lab_scene.h"

namespace {

TEST(LabAcrossTheHall, FromTheFirstFloorThroughTheLaboratoryToTheWarehouseDoorway) {
  LabScene h;
  h.Enter(60, 63, 12);
  h.Click(4, 1);   // the first floor's lift
  EXPECT_EQ(Loc, 101);
  ASSERT_EQ(Dialog, 1);
  h.Choose(2);     // "Lower Ground 1!", which is the laboratory
  EXPECT_EQ(Loc, 82);
  EXPECT_EQ(oldroom, 101);
  h.Click(6, 5);
  EXPECT_EQ(Loc, 84);

  // The chair (item 32) from the upper corridor reaches the manual; the cupboard shows it gone.
  Carry(32);
  h.checks.hero_may_stay_hidden = true;
  h.Click(4, 5, 32);
  h.checks.hero_may_stay_hidden = true;
  h.Click(3, 6);
  EXPECT_TRUE(Holds(37));
  EXPECT_EQ(GH_LAB_MANUAL, 0);
  h.Click(1, 3);
  EXPECT_TRUE(h.Said(1347));   // the biscuit snores
  h.Click(4, 3);
  EXPECT_EQ(Loc, 71);
  EXPECT_FALSE(Clickable(4));

  // The balloon and the kitchen knife wake the biscuit; the operating side hears it no more.
  Carry(39);
  h.Click(4, 2, 39);
  Carry(35);
  h.Click(4, 3, 35);
  EXPECT_EQ(GH_CUP_AWAKE, 1);
  h.Click(6, 1);
  EXPECT_EQ(Loc, 84);
  EXPECT_EQ(HotSpot, 9);
  h.shown.clear();
  h.Click(1, 3);
  EXPECT_TRUE(h.Said(1346));
  EXPECT_FALSE(h.Said(1347));

  // Down in the lift, through the cloning room's door, and the cloning scene to the warehouse.
  h.Click(6, 4);
  EXPECT_EQ(Loc, 82);
  h.Click(4, 4);
  ASSERT_EQ(Dialog, 1);
  h.Choose(1);   // "1st Floor!", which is the lower ground
  EXPECT_EQ(Loc, 85);
  NextOverlayResults.bod = 1;
  h.Click(4, 4);
  EXPECT_EQ(Loc, 69);
  GEN_POWER = 1;
  NextOverlayResults.code = 1;
  h.checks.hero_may_stay_hidden = true;
  h.Click(4, 2);
  EXPECT_EQ(Loc, 118);
  EXPECT_EQ(HotSpot, 1);
  EXPECT_EQ(oldroom, 69);
  EXPECT_TRUE(h.Dispatched(118, 11, 0, 0));
  EXPECT_FALSE(h.Dispatched(120, 11, 0, 0));   // before the sewer level the doorway is where he stays
}

}  // namespace
