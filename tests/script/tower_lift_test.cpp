// The tower block's lift and upper floors: the lift (112) with its screen and the missing button,
// the corridor of floors 2 and 3 (111), the top-floor landing (107) and the couch scene (106)
// that hands the hero over to the sewer-pipe chamber (116); and the taxi between the hall's stand
// and this one.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "screens/overlays.h"
#include "script/storyflags.h"
#include "tests/script/tower_scene.h"

namespace {

std::set<int32_t> MenuSlots(TowerScene& t) {
  std::set<int32_t> shown;
  for (int32_t slot = 10; slot <= 15; ++slot)
    if (*t.scene.Slot(slot) != '\0') shown.insert(slot);
  return shown;
}

TEST(TowerLift, ThePanelIsLookedAtOnceWithTheMissingButton) {
  TowerScene t;
  t.Enter(112, 113, 2);
  EXPECT_STREQ(ObjectLabel(1), "Lift Panel");
  t.Click(1, 1);
  EXPECT_TRUE(t.Said(1729));
  EXPECT_TRUE(t.Shown("[caption li4: the panel]"));
  EXPECT_EQ(TT_LI_LOOK, 1);
  t.shown.clear();
  t.Click(1, 1);
  EXPECT_TRUE(t.Said(1731));
  EXPECT_FALSE(t.Said(1729));
}

TEST(TowerLift, TheFloorChosenDecidesWhereTheLiftArrives) {
  const struct {
    int32_t floor, used, to, entry;
  } cases[] = {{4, 0, 107, 0}, {3, 1, 111, 5}, {2, 1, 111, 5}, {1, 1, 113, 0}, {-1, 1, 113, 0}, {0, 0, 112, 2}};
  for (const auto& c : cases) {
    TowerScene t;
    TT_LI_USE = c.used;
    TT_LI_BUTTON = 1;
    t.Enter(112, 113, 2);
    NextOverlayResults.floor = c.floor;
    t.Click(4, 1);
    EXPECT_EQ(FLOOR, c.floor);
    EXPECT_EQ(Loc, c.to) << "floor " << c.floor;
    EXPECT_EQ(t.Dispatched(112, 13, 2, 1), c.floor != 0) << "floor " << c.floor;
    // The first ride has the exchange; later rides the lift's sound.
    EXPECT_EQ(t.Dispatched(112, 13, 5, 1), c.floor != 0 && c.used == 0) << "floor " << c.floor;
    EXPECT_EQ(t.Said(1728), c.floor != 0 && c.used == 0) << "floor " << c.floor;
    EXPECT_EQ(TT_LI_USE, c.floor != 0 ? 1 : c.used);
    if (c.to != 112) {
      EXPECT_EQ(oldroom, 112);
    }
  }
}

TEST(TowerLift, Item44FitsTheButtonAndRidesWithoutTheExchange) {
  TowerScene t;
  t.Enter(112, 113, 2);
  Carry(44);
  NextOverlayResults.floor = 4;
  t.Click(4, 1, 44);
  EXPECT_EQ(TT_LI_BUTTON, 1);
  EXPECT_FALSE(Holds(44));
  EXPECT_FALSE(t.Dispatched(112, 13, 5, 1));
  EXPECT_TRUE(t.Dispatched(112, 13, 4, 1));
  EXPECT_EQ(Loc, 107);
  EXPECT_EQ(oldroom, 112);
  // Left on the screen with the right button: the hero stays in the lift.
  TowerScene u;
  u.Enter(112, 113, 2);
  Carry(44);
  NextOverlayResults.floor = 0;
  u.Click(4, 1, 44);
  EXPECT_EQ(TT_LI_BUTTON, 1);
  EXPECT_EQ(Loc, 112);
  EXPECT_FALSE(u.Dispatched(112, 13, 2, 1));
}

TEST(TowerLift, AnyOtherItemOnThePanelGetsTheRefusal) {
  TowerScene t;
  t.Enter(112, 113, 2);
  Carry(7);
  NextOverlayResults.floor = 4;
  t.Click(4, 1, 7);
  EXPECT_FALSE(t.shown.empty());
  EXPECT_EQ(FLOOR, 0);
  EXPECT_EQ(Loc, 112);
  NextOverlayResults.floor = kNoChoice;
}

TEST(TowerCorridor, EachDoorIsAnsweredFromBehindItAndTheExitLeadsBackIntoTheLift) {
  const struct {
    int32_t door;
    std::vector<std::string> voices;
    std::vector<int32_t> steps;
  } cases[] = {{1, {"1764", "1833a", "1764a", "1833b"}, {5, 10, 15, 20, 25}},
               {2, {"pervy3", "747", "pervy5", "1246"}, {5, 10, 15, 20, 25, 30}}};
  for (const auto& c : cases) {
    TowerScene t;
    t.Enter(111, 112, 5);
    t.Click(4, c.door);
    for (const std::string& v : c.voices) EXPECT_TRUE(t.Shown("[voice " + v + "]")) << c.door << " " << v;
    for (int32_t step : c.steps) EXPECT_TRUE(t.Dispatched(111, 13, step, c.door)) << c.door << " " << step;
    EXPECT_EQ(zeb_gfx_off, 0);
    t.Click(6, 5);
    EXPECT_EQ(Loc, 112);
    EXPECT_EQ(oldroom, 111);
  }
  TowerScene t;
  t.Enter(111, 112, 5);
  EXPECT_FALSE(Clickable(3));
  t.Click(1, 1);   // only "use" has a row at the doors
  EXPECT_FALSE(t.shown.empty());
  EXPECT_FALSE(t.Said(1764));
}

TEST(TowerLanding, TheLiftAndTheApartmentLeadOn) {
  TowerScene t;
  t.Enter(107, 112);
  EXPECT_STREQ(ObjectLabel(1), "Lift");
  for (int32_t object : {2, 3, 4, 5}) EXPECT_FALSE(Clickable(object)) << object;
  t.Click(1, 1);
  EXPECT_TRUE(t.Said(1582));
  t.Click(4, 1);
  EXPECT_TRUE(t.Dispatched(107, 13, 1, 1));
  EXPECT_EQ(Loc, 112);
  EXPECT_EQ(oldroom, 107);
  t.Enter(107, 105, 1);
  t.Click(6, 4);
  EXPECT_EQ(Loc, 105);
  EXPECT_EQ(oldroom, 107);
}

// Into the couch scene from the apartment; the hero is shown only by the scene's videos.
void OntoTheCouch(TowerScene& t) {
  t.checks.hero_may_stay_hidden = true;
  t.Enter(106, 105, 1);
}
void Ask(TowerScene& t, int32_t k) {
  t.checks.hero_may_stay_hidden = true;
  t.Choose(k);
}

TEST(TowerCouch, QuestionsTwoAndThreeComeBackToTheMenuAndQuestionOneEndsInTheSewer) {
  TowerScene t;
  OntoTheCouch(t);
  EXPECT_EQ(zeb_gfx_off, 1);
  EXPECT_EQ(loopsoundset, 1);
  EXPECT_EQ(MenuSlots(t), (std::set<int32_t>{10, 11, 12}));
  EXPECT_STREQ(t.scene.Slot(12), "[voice 1583]");
  Ask(t, 3);
  for (int32_t v : {1583, 1584, 1585, 1586, 1587, 1588}) EXPECT_TRUE(t.Said(v)) << v;
  EXPECT_EQ(PRE_TALKY3, 1);
  EXPECT_EQ(MenuSlots(t), (std::set<int32_t>{10, 11}));
  Ask(t, 2);
  for (int32_t v : {1589, 1590, 1591, 1592}) EXPECT_TRUE(t.Said(v)) << v;
  EXPECT_EQ(MenuSlots(t), (std::set<int32_t>{10}));
  Ask(t, 1);
  for (int32_t v : {1593, 1594, 1595, 1596, 1597, 1598, 1600, 1601, 1602}) EXPECT_TRUE(t.Said(v)) << v;
  EXPECT_TRUE(t.Shown("[caption tcmc8a: her cry]"));
  for (int32_t step = 10; step <= 20; ++step) EXPECT_TRUE(t.Dispatched(106, 13, step, 2)) << step;
  EXPECT_EQ(Loc, 116);
  EXPECT_EQ(oldroom, 106);
  EXPECT_EQ(loopsoundset, 0);
}

TEST(TowerCouch, EveryVisitOffersAllThreeQuestionsAgain) {
  TowerScene t;
  OntoTheCouch(t);
  Ask(t, 2);
  EXPECT_EQ(MenuSlots(t), (std::set<int32_t>{10, 12}));
  OntoTheCouch(t);
  EXPECT_EQ(PRE_TALKY2, 0);
  EXPECT_EQ(MenuSlots(t), (std::set<int32_t>{10, 11, 12}));
}

// What the tower block shares with its neighbours: the sewer-pipe chamber that the couch scene
// leads to (the gallery's hand-over) and the taxi between the hall's stand and this one.
TEST(TowerCrossArea, TheCouchHandsTheHeroChainedToTheSewerPipe) {
  TowerScene t;
  OntoTheCouch(t);
  t.checks.hero_may_stay_hidden = true;   // chained to the wall, drawn by the chamber's stamp
  t.Choose(1);
  ASSERT_EQ(Loc, 116);
  EXPECT_EQ(ZEB_FREE, 0);
  EXPECT_EQ(zeb_gfx_off, 1);
  EXPECT_EQ(doomend, 0);
  // Free at once with item 11, as the chamber's own scene has it.
  EXPECT_NE(RowFor(116, 4, 11, 3), nullptr);
}

uint32_t seed = 0;
uint32_t Seed() { return seed; }

TEST(TowerCrossArea, TheHallsTaxiArrivesHereAndThisOneAtTheHall) {
  uint32_t (*keep)() = TaxiSeedSource;
  TaxiSeedSource = Seed;
  bool to_tower = false, to_hall = false;
  for (uint32_t s = 0; s < 12 && !(to_tower && to_hall); ++s) {
    seed = s * 2654435761u;
    if (!to_tower) {
      // From the hall's taxi (stand 1), asking for the gallery.
      TowerScene t;
      zebmoney = 9;
      t.checks.hero_may_stay_hidden = true;
      t.Enter(75, 77);
      t.Choose(2);
      if (Loc == 109) {
        to_tower = true;
        EXPECT_EQ(oldroom, -2);
        t.Click(4, 4);   // just off a taxi: no cab
        EXPECT_TRUE(t.Said(87));
        EXPECT_FALSE(t.Said(88));
      }
    }
    if (!to_hall) {
      // From this stand, asking for the gallery.
      TowerScene t;
      zebmoney = 9;
      t.Enter(109, 110, 9);
      t.checks.hero_may_stay_hidden = true;
      t.Click(4, 4);
      t.Choose(2);
      if (Loc == 77) {
        to_hall = true;
        EXPECT_EQ(oldroom, -2);
        EXPECT_EQ(zebmoney, 4);
        t.Click(4, 1);   // the hall's pager knows the hero came by taxi
        EXPECT_TRUE(t.Said(87));
      }
    }
  }
  TaxiSeedSource = keep;
  EXPECT_TRUE(to_tower);
  EXPECT_TRUE(to_hall);
}

}  // namespace
