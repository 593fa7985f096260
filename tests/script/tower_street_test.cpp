// The foot of the tower block: the street with its taxi (109), the entrance (110) and the lobby
// with its doorman (114): every row's answer by day and story, the taxi's menu, fare and ride, the
// travel stand, the flowers, the thrown-out entries and the doorman's questioning.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/text.h"
#include "engine/runtime.h"
#include "engine/walk.h"
#include "screens/overlays.h"
#include "script/storyflags.h"
#include "tests/script/tower_scene.h"

namespace {

// The engine's seed hook is a plain function pointer without arguments, so the value a test wants
// drawn has to sit in a variable that Seed() can reach.
uint32_t seed = 0;
uint32_t Seed() { return seed; }
// Puts Seed in as the engine's seed source for as long as the object lives and gives the former
// source back in the destructor, so later tests draw as before even when a failed ASSERT leaves
// the test early.
struct FixedTaxiSeed {
  FixedTaxiSeed() : kept(TaxiSeedSource) { TaxiSeedSource = Seed; }
  ~FixedTaxiSeed() { TaxiSeedSource = kept; }
  uint32_t (*kept)();
};

// The menu's rows are text slots 10 to 15, and a slot counts as shown unless its string is empty.
// Choice k of Choose() is slot 9 + k, so choice 6 needs slot 15.
std::set<int32_t> MenuSlots(TowerScene& t) {
  std::set<int32_t> shown;
  for (int32_t slot = 10; slot <= 15; ++slot)
    if (*t.scene.Slot(slot) != '\0') shown.insert(slot);
  return shown;
}

// The taxi called from the street (not right after a ride): it comes and the driver asks.
void CallTaxi(TowerScene& t) {
  // Coming from the entrance matters: with -2 as the former room the pager answers that there is
  // no cab, and no menu would open.
  t.Enter(109, 110, 9);
  t.checks.hero_may_stay_hidden = true;   // the hero sits in the taxi while the menu waits
  t.Click(4, 4);
}

TEST(TowerStreet, TheStreetsObjectsAnswerAndItsExitLeadsIntoTheEntrance) {
  TowerScene t;
  t.Enter(109, 110, 9);
  EXPECT_STREQ(ObjectLabel(4), "Lionel's Pager");
  EXPECT_FALSE(Clickable(3));
  const struct {
    int32_t verb, object, voice;
  } cases[] = {{1, 2, 1546}, {4, 2, 1547}, {1, 1, 1548}, {1, 4, 86}};
  for (const auto& c : cases) {
    t.Click(c.verb, c.object);
    EXPECT_TRUE(t.Said(c.voice)) << c.verb << " on " << c.object;
    EXPECT_EQ(Loc, 109);
  }
  t.Click(6, 9);
  EXPECT_EQ(Loc, 110);
  EXPECT_EQ(oldroom, 109);
}

TEST(TowerStreet, RightAfterARideThereIsNoTaxiUntilTheHeroHasBeenAway) {
  TowerScene t;
  // -2 is what a taxi ride leaves in oldroom, so this entry stands for stepping out of the cab.
  t.Enter(109, -2, 9);
  EXPECT_EQ(ZebyX, 497);
  t.Click(4, 4);
  EXPECT_TRUE(t.Said(87));
  EXPECT_FALSE(t.Said(88));
  EXPECT_EQ(Dialog, 0);
  // Into the entrance and back out: now the taxi comes.
  t.Click(6, 9);
  ASSERT_EQ(Loc, 110);
  t.Click(6, 7);
  ASSERT_EQ(Loc, 109);
  // Walking back in has replaced the -2 with 110, and that is what lets the same click on the
  // pager succeed now.
  EXPECT_EQ(oldroom, 110);
  t.checks.hero_may_stay_hidden = true;
  t.Click(4, 4);
  EXPECT_TRUE(t.Said(88));
  for (int32_t step : {5, 6, 10, 15}) EXPECT_TRUE(t.Dispatched(109, 13, step, 4)) << step;
  EXPECT_TRUE(t.Said(90));
  EXPECT_EQ(zeb_gfx_off, 1);
}

TEST(TowerStreet, TheDriversMenuGrowsWithTheDayAndTheNutBar) {
  // Slot 15 needs day 2 or later; slot 14 needs that and the nut bar visited. On day 2 without the
  // visit the menu has a gap at 14, which is why the whole set of slots is compared and not their
  // number.
  const struct {
    int32_t day, nut_bar;
    std::set<int32_t> slots;
  } cases[] = {{1, 0, {10, 11, 12, 13}},
               {1, 1, {10, 11, 12, 13}},
               {2, 0, {10, 11, 12, 13, 15}},
               {2, 1, {10, 11, 12, 13, 14, 15}},
               {3, 1, {10, 11, 12, 13, 14, 15}}};
  for (const auto& c : cases) {
    TowerScene t;
    // Both are set before CallTaxi, since entering the street leaves the story state alone and the
    // menu is made from it when the driver asks.
    day = c.day;
    NB_BAR_VISITED = c.nut_bar;
    CallTaxi(t);
    EXPECT_EQ(MenuSlots(t), c.slots) << "day " << c.day << " nut bar " << c.nut_bar;
    EXPECT_STREQ(t.scene.Slot(10), "Grumbolt Hall");
  }
}

TEST(TowerStreet, TheFareIsTakenAndTheRideNeverEndsWhereAskedOrHere) {
  FixedTaxiSeed fixed;
  // Stand -> the ride's location.
  const int32_t kRide[6] = {3, 77, -1, 56, 22, 7};
  // The choice is not the stand's number: choice 1 (the hall) is stand 1, but choice 2 is stand 0
  // and choice 6 is stand 4. Stand 2 is this street.
  const struct {
    int32_t day, choice, stand;
  } cases[] = {{1, 1, 1}, {1, 2, 0}, {1, 3, 3}, {2, 6, 4}, {3, 5, 5}};
  for (const auto& c : cases)
    for (uint32_t s = 0; s < 5; ++s) {
      TowerScene t;
      day = c.day;
      NB_BAR_VISITED = 1;
      // Exactly the fare, so a ride must leave 0.
      zebmoney = 5;
      seed = s * 7919 + 3;
      CallTaxi(t);
      t.Choose(c.choice);
      EXPECT_EQ(TAXILOC_CHOSEN, c.stand);
      EXPECT_EQ(zebmoney, 0);
      EXPECT_EQ(oldroom, -2);
      std::set<int32_t> allowed;
      // On day 1 the ride can end only at stands 0 to 3, later at all six. For day 1 and choice 1,
      // stands 1 (asked for) and 2 (here) drop out, which leaves locations 3 and 56.
      for (int32_t stand = 0; stand < (c.day == 1 ? 4 : 6); ++stand)
        if (stand != 2 && stand != c.stand) allowed.insert(kRide[stand]);
      EXPECT_TRUE(allowed.count(Loc)) << "day " << c.day << " choice " << c.choice << " ended in " << Loc;
    }
}

TEST(TowerStreet, WithoutTheFareOrStayingTheTaxiLeavesTheHeroInTheStreet) {
  // The first hero is one short of the fare of 5; the second has plenty but picks the row for
  // staying. Neither may lose money or reach step 50.
  const struct {
    int32_t money, choice;
    std::vector<int32_t> voices, steps;
  } cases[] = {{4, 2, {1277, 1279, 1280, 1281}, {20, 21, 22, 23}}, {50, 4, {1288}, {80}}};
  for (const auto& c : cases) {
    TowerScene t;
    zebmoney = c.money;
    CallTaxi(t);
    t.Choose(c.choice);
    for (int32_t v : c.voices) EXPECT_TRUE(t.Said(v)) << v;
    for (int32_t step : c.steps) EXPECT_TRUE(t.Dispatched(109, 13, step, 4)) << step;
    EXPECT_FALSE(t.Dispatched(109, 13, 50, 4));
    EXPECT_EQ(zebmoney, c.money);
    EXPECT_EQ(Loc, 109);
    EXPECT_EQ(zeb_gfx_off, 0);
    EXPECT_EQ(ZebX, 470);
    EXPECT_EQ(ZebY, 402);
    EXPECT_EQ(Dialog, 0);
  }
}

TEST(TowerEntrance, TheStandAndTheFlowersAnswerEachVerb) {
  TowerScene t;
  t.Enter(110, 109);
  EXPECT_STREQ(ObjectLabel(3), "HIT System");
  const struct {
    int32_t verb, object, voice;
  } cases[] = {{1, 3, 24}, {5, 3, 25}, {3, 3, 26}, {2, 3, 27}, {1, 2, 1543}, {1, 1, 1543}, {4, 2, 1544}, {4, 1, 1544}};
  for (const auto& c : cases) {
    t.Click(c.verb, c.object);
    EXPECT_TRUE(t.Said(c.voice)) << c.verb << " on " << c.object;
    EXPECT_EQ(Loc, 110);
  }
}

TEST(TowerEntrance, EitherBunchGivesTheFlowersAndBothStayGone) {
  // Each bunch gets its own scene because taking one removes both.
  for (int32_t object : {1, 2}) {
    TowerScene t;
    t.Enter(110, 109);
    t.Click(3, object);
    EXPECT_TRUE(Holds(4)) << object;
    EXPECT_FALSE(Clickable(1));
    EXPECT_FALSE(Clickable(2));
    t.Enter(110, 109);
    EXPECT_FALSE(Clickable(1));
    EXPECT_FALSE(Clickable(2));
  }
}

TEST(TowerEntrance, TheDoorTheStreetAndTheStandLeadOn) {
  {
    TowerScene t;
    t.Enter(110, 109);
    t.Click(4, 4);
    EXPECT_TRUE(t.Dispatched(110, 13, 16, 4));
    EXPECT_EQ(Loc, 114);
    EXPECT_EQ(oldroom, 110);
  }
  {
    TowerScene t;
    t.Enter(110, 114);
    t.Click(6, 7);
    EXPECT_EQ(Loc, 109);
    EXPECT_EQ(oldroom, 110);
  }
  {
    TowerScene t;
    t.Enter(110, 109);
    // The map's answer has to be ready before the click, which opens the map and travels at once.
    NextOverlayResults.destination = 2;
    t.Click(4, 3);
    EXPECT_TRUE(t.Dispatched(110, 13, 25, 3));
    EXPECT_EQ(Loc, 2);
    EXPECT_EQ(USED_HITS, 1);
  }
  {
    // Off the map: the arrival at the stand, and the entrance counts itself as left.
    TowerScene t;
    // Entering with -1 stands for arriving by the map; the entrance then writes its own number
    // into oldroom.
    t.Enter(110, -1);
    EXPECT_EQ(oldroom, 110);
    EXPECT_EQ(zeb_gfx_off, 0);
  }
}

TEST(TowerEntrance, ThrownOutTheHeroArrivesWithTheScenesOfWhereHeWasThrownFrom) {
  // The steps listed must run and the others of 1 to 4 must not. A third throw-out from 108 adds
  // step 4 only with the cash flag set; without it, step 1 runs alone. An empty line means that no
  // text is checked.
  const struct {
    int32_t from, kicked, cash, ejected;
    std::set<int32_t> steps;
    const char* line;
  } cases[] = {
      {108, 1, 0, 0, {1}, "[voice 1536]"},
      {108, 2, 1, 0, {1, 2}, "[caption ent2: thrown out again]"},
      {108, 3, 1, 0, {1, 4}, "[voice 1538]"},
      {108, 3, 0, 0, {1}, "[voice 1536]"},
      {113, 0, 0, 0, {3}, "[caption ent7: out of the lift lobby]"},
      {114, 0, 0, 1, {}, ""},
  };
  for (const auto& c : cases) {
    TowerScene t;
    TT_DESK_KICKED = c.kicked;
    GOT_TT_CASH_TT_DESK = c.cash;
    ZEB_EJECTED = c.ejected;
    t.Enter(110, c.from, 1);
    for (int32_t step : {1, 2, 3, 4})
      EXPECT_EQ(t.Dispatched(110, 13, step, 4), c.steps.count(step) == 1) << c.from << " step " << step;
    if (*c.line != '\0') {
      EXPECT_TRUE(t.Shown(c.line)) << c.from;
    }
    EXPECT_EQ(zeb_gfx_off, 0);
    EXPECT_EQ(Loc, 110);
  }
}

TEST(TowerLobby, TheDoormanSleepsOnDay1AndTheExitsLeadOut) {
  // Only area 9 depends on the day: it leads to 108 and marks the hero as ejected on day 1, and on
  // day 3 once the doorman is tickled, but on day 2 the hero stays in the lobby.
  const struct {
    int32_t day, area, to, ejected;
  } cases[] = {{1, 0, 110, 0}, {1, 9, 108, 1}, {1, 7, 113, 0}, {2, 0, 110, 0},
               {2, 9, 114, 0}, {2, 7, 113, 0}, {3, 9, 108, 1}};
  for (const auto& c : cases) {
    TowerScene t;
    PIM_TICKLED_TT_LOV = 1;   // a quiet lobby on day 3
    t.EnterOn(c.day, 114, 110);
    EXPECT_EQ(Clickable(5), c.day == 1);
    EXPECT_FALSE(Clickable(1));
    t.Click(6, c.area);
    EXPECT_EQ(Loc, c.to) << "day " << c.day << " area " << c.area;
    EXPECT_EQ(ZEB_EJECTED, c.ejected) << "day " << c.day << " area " << c.area;
  }
}

TEST(TowerLobby, LooksAnswerAndTalkingToTheDoormanOnlyClearsTheLines) {
  TowerScene t;
  t.EnterOn(1, 114, 110);
  const struct {
    int32_t object, voice;
  } cases[] = {{2, 1710}, {3, 1711}, {5, 1712}};
  for (const auto& c : cases) {
    t.Click(1, c.object);
    EXPECT_TRUE(t.Said(c.voice)) << c.object;
  }
  StringsOff();
  // These clicks go to the inner scene with a short run between them, because the first line must
  // still be on screen when the doorman is spoken to.
  t.scene.Click(1, 2);
  t.scene.Run(5);
  ASSERT_STREQ(t.scene.Slot(0), "[voice 1710]");
  t.scene.Click(5, 5);
  t.Play();
  // A cleared line holds one space, not an empty string.
  EXPECT_STREQ(t.scene.Slot(0), " ");
  EXPECT_EQ(Dialog, 0);
}

TEST(TowerLobby, OnDay3TheDoormanQuestionsTheHeroAndEveryAnswerEndsOutside) {
  for (int32_t choice : {1, 2, 3}) {
    TowerScene t;
    t.checks.hero_may_stay_hidden = false;
    t.EnterOn(3, 114, 110);
    // The questioning starts by itself on entry, with no click.
    EXPECT_TRUE(t.Dispatched(114, 13, 1, 5));
    EXPECT_TRUE(t.Shown("[caption tlvd2: the doorman's question]"));
    EXPECT_EQ(MenuSlots(t), (std::set<int32_t>{10, 11, 12}));
    t.Choose(choice);
    for (int32_t step : {6, 7, 8}) EXPECT_TRUE(t.Dispatched(114, 13, step, 100)) << choice << " " << step;
    EXPECT_EQ(Loc, 110);
    EXPECT_EQ(oldroom, 114);
    EXPECT_EQ(ZEB_EJECTED, 1);
    EXPECT_EQ(zeb_gfx_off, 0);
  }
}

TEST(TowerLobby, BackOnDay3Item26TicklesTheDoormanElseHeIsThrownOutAgain) {
  {
    TowerScene t;
    // The state in which the questioning leaves the hero.
    ZEB_EJECTED = 1;
    t.EnterOn(3, 114, 110);
    EXPECT_TRUE(t.Dispatched(114, 13, 8, 100));
    EXPECT_EQ(Loc, 110);
    EXPECT_EQ(ZEB_EJECTED, 1);
    EXPECT_EQ(PIM_TICKLED_TT_LOV, 0);
  }
  TowerScene t;
  ZEB_EJECTED = 1;
  // The item must be carried before the entry, as the lobby decides on arrival between tickling
  // and throwing out.
  poke_inventory(26);
  t.EnterOn(3, 114, 110);
  EXPECT_TRUE(t.Shown("[caption tlvd7: tickled, line 1]"));
  EXPECT_EQ(Loc, 114);
  EXPECT_EQ(ZEB_EJECTED, 0);
  EXPECT_EQ(PIM_TICKLED_TT_LOV, 1);
  // From then on the lobby is quiet on day 3.
  t.Enter(114, 113, 7);
  EXPECT_FALSE(t.Dispatched(114, 13, 1, 5));
  EXPECT_EQ(Dialog, 0);
  EXPECT_EQ(Loc, 114);
}

TEST(TowerEntrance, ALobbyWithoutItsLocationFileEndsWithTheLocationChangesMessage) {
  TowerScene t;
  t.Enter(110, 109);
  ExpectMissingLocationFileEnds(t, 114, 4, 4);
}

}  // namespace
