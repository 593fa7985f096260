// The apartment (105): its objects, the first talk with its menu, the presents with the count of
// unwanted ones, the weapon and both ways to the couch (106), and the way out to the landing.
#include <gtest/gtest.h>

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
#include "engine/text.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/tower_scene.h"

namespace {

// A present given to her: the item carried and used on object 4, the scene to its end.
void Give(TowerScene& t, int32_t item) {
  Carry(item);
  t.shown.clear();
  t.Click(4, 4, item);
}

TEST(TowerApartment, TheObjectsAnswerEachVerb) {
  TowerScene t;
  t.Enter(105, 107, 2);
  EXPECT_STREQ(ObjectLabel(4), "Tansy Bonbon");
  EXPECT_EQ(loopsoundset, 1);
  const struct {
    int32_t verb, object;
    std::vector<int32_t> voices;
  } cases[] = {{1, 1, {1642}}, {5, 1, {1643}}, {4, 1, {1644}}, {3, 1, {1645}}, {2, 1, {1646}},
               {1, 3, {1647}}, {5, 3, {1648}}, {3, 3, {1649}}, {4, 3, {1648}}, {2, 3, {1650}},
               {4, 2, {1654}}, {1, 2, {1651, 1652, 1653}}, {1, 4, {1607}}, {3, 4, {1611}},
               {2, 4, {1608, 1609, 1610}}};
  for (const auto& c : cases) {
    t.shown.clear();
    t.Click(c.verb, c.object);
    for (int32_t v : c.voices) EXPECT_TRUE(t.Said(v)) << c.verb << " on " << c.object << ": " << v;
    EXPECT_EQ(Loc, 105);
  }
  // Nothing answers the stereo but the refusal lines.
  EXPECT_EQ(RowFor(105, 1, 0, 6), nullptr);
}

TEST(TowerApartment, TheFirstTalkAsksHerQuestionAndEachAnswerEndsIt) {
  const struct {
    int32_t choice, hero, reply, step;
  } cases[] = {{1, 1614, 1615, 3}, {2, 1616, 1617, 5}, {3, 1618, 1619, 7}, {4, 1620, 1621, 9}};
  for (const auto& c : cases) {
    TowerScene t;
    t.Enter(105, 107, 2);
    t.Click(5, 4);
    EXPECT_TRUE(t.Shown("[caption ttcmasp: the hero's greeting]"));
    EXPECT_TRUE(t.Said(1613));
    EXPECT_EQ(TALK, 1);
    ASSERT_EQ(ChoiceCount, 4);
    t.Choose(c.choice);
    EXPECT_TRUE(t.Said(c.hero));
    EXPECT_TRUE(t.Said(c.reply));
    EXPECT_TRUE(t.Dispatched(105, 13, c.step + 1, 4));
    EXPECT_EQ(zeb_gfx_off, 0);
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(ScriptMode == 4, c.choice == 4) << c.choice;   // ready for a present
    // Not offered again.
    t.shown.clear();
    t.Click(5, 4);
    EXPECT_TRUE(t.Said(1625));
    EXPECT_EQ(Dialog, 0);
  }
}

TEST(TowerApartment, UnwantedPresentsAreCountedAndAfterThreeRefused) {
  TowerScene t;
  t.Enter(105, 107, 2);
  // The flowers: her hay fever, then a step the location has no row for, so nothing follows.
  Carry(4);
  StringsOff();
  CallFuncCount = 0;
  t.scene.Click(4, 4, 4);
  t.scene.Run();
  while (onNa[1] != 0) t.scene.Run(1);
  t.scene.Run();
  EXPECT_EQ(GIFTS, 1);
  EXPECT_TRUE(t.Dispatched(105, 13, 26, 4));
  EXPECT_EQ(RowFor(105, 13, 26, 4), nullptr);
  EXPECT_EQ(qelrep, 0);
  EXPECT_EQ(zeb_gfx_off, 0);
  const struct {
    int32_t item, gifts;
    std::vector<int32_t> voices;
  } cases[] = {{7, 2, {1623}}, {9, 3, {1623}}, {7, 3, {1624}}, {4, 3, {1624}}};
  for (const auto& c : cases) {
    Give(t, c.item);
    // Her answer stays on screen: the pointer dropped the item before she spoke.
    for (int32_t v : c.voices) EXPECT_TRUE(t.Said(v)) << c.item << " " << v;
    EXPECT_EQ(GIFTS, c.gifts);
  }
  t.shown.clear();
  t.Click(5, 4);
  EXPECT_TRUE(t.Said(1625));
}

TEST(TowerApartment, UseWithoutAnItemRunsTheAnyItemRowAsNoPresent) {
  TowerScene t;
  t.Enter(105, 107, 2);
  // The row for any item stands first and takes the verb without an item too.
  EXPECT_EQ(RowFor(105, 4, 0, 4)->Ewes, kAnyKey);
  t.Click(4, 4);
  EXPECT_TRUE(t.Said(1611));
  EXPECT_EQ(GIFTS, 0);
}

TEST(TowerApartment, TheWeaponBeforeThePresentIsRefused) {
  TowerScene t;
  t.Enter(105, 107, 2);
  Give(t, 12);
  EXPECT_TRUE(t.Dispatched(105, 13, 200, 4));
  EXPECT_TRUE(t.Said(1624));
  EXPECT_EQ(LEMON, 0);
  EXPECT_EQ(GIFTS, 0);
  EXPECT_EQ(Loc, 105);
}

TEST(TowerApartment, ThePresentWithTheBigWeaponCarriedEndsOnTheCouch) {
  TowerScene t;
  t.Enter(105, 107, 2);
  poke_inventory(12);
  t.checks.hero_may_stay_hidden = true;   // on the couch he is shown only by its videos
  Give(t, 30);
  for (int32_t step : {11, 12, 13, 14, 15, 16, 19, 70, 75, 80, 85, 25})
    EXPECT_TRUE(t.Dispatched(105, 13, step, 4)) << step;
  EXPECT_FALSE(t.Dispatched(105, 13, 40, 4));
  EXPECT_TRUE(t.Shown("[caption ttcmabg: the big weapon]"));
  EXPECT_EQ(LEMON, 1);
  EXPECT_EQ(GUN_BIG, 0);
  EXPECT_EQ(Loc, 106);
  EXPECT_EQ(oldroom, 105);
}

TEST(TowerApartment, WithoutTheWeaponSheSendsHimOffAndItBringsHimToTheCouchLater) {
  // Also after three unwanted presents: she takes item 30, and then item 12.
  for (int32_t gifts : {0, 3}) {
    TowerScene t;
    GIFTS = gifts;
    t.Enter(105, 107, 2);
    Give(t, 30);
    for (int32_t step : {11, 19, 40, 50, 60, 65}) EXPECT_TRUE(t.Dispatched(105, 13, step, 4)) << step;
    EXPECT_TRUE(t.Said(1633) || t.Shown("[voice 1633]"));
    EXPECT_EQ(GUN_BIG, 1);
    EXPECT_EQ(Loc, 105);
    EXPECT_EQ(zeb_gfx_off, 0);
    t.shown.clear();
    t.Click(5, 4);
    EXPECT_EQ(t.Said(1638), gifts == 0) << gifts;   // after three presents she is quiet
    t.checks.hero_may_stay_hidden = true;
    Give(t, 12);
    for (int32_t step : {75, 80, 85, 25}) EXPECT_TRUE(t.Dispatched(105, 13, step, 4)) << gifts << " " << step;
    EXPECT_FALSE(t.Said(1624));
    EXPECT_EQ(Loc, 106) << gifts;
  }
}

TEST(TowerApartment, FloorArea3LeadsBackToTheLandingThroughTheLeavingVideo) {
  TowerScene t;
  t.Enter(105, 107, 2);
  t.scene.Click(6, 3);
  t.scene.Run(3);
  EXPECT_EQ(zeb_gfx_off, 1);
  t.Play();
  EXPECT_TRUE(t.Dispatched(105, 13, 400, 400));
  EXPECT_EQ(Loc, 107);
  EXPECT_EQ(oldroom, 105);
  EXPECT_EQ(loopsoundset, 0);
}

}  // namespace
