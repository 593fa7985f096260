// The street in front of the hall (77) and its taxi (75): the door, the pager, the driver's menu
// by day and story, the fare and the ride to another stand, and getting out without a ride.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "script/storyflags.h"
#include "tests/script/hall2_scene.h"

namespace {

// Handed out by Seed() while a FixedTaxiSeed lives. It is a file-level variable because
// TaxiSeedSource is a plain function pointer, which cannot carry a captured value.
uint32_t seed = 0;
uint32_t Seed() { return seed; }

// Saves the current seed source before the constructor body replaces it and puts it back on
// destruction, so a test that returns early does not leave Seed installed for the tests after it.
struct FixedTaxiSeed {
  FixedTaxiSeed() : kept(TaxiSeedSource) { TaxiSeedSource = Seed; }
  ~FixedTaxiSeed() { TaxiSeedSource = kept; }
  uint32_t (*kept)();
};

// Into the taxi from the street, with the story set by the test beforehand.
void IntoTaxi(HallScene& h) { h.Enter(75, 77); }

// The four verbs of the table must leave the hero in the street; verb 4 alone leads inside. Lines
// add up in `shown` from click to click, so each row needs a voice number of its own to prove
// anything.
TEST(HallStreet, TheDoorAnswersEachVerbAndLeadsIntoTheEntranceHall) {
  HallScene h;
  h.Enter(77, 94);
  EXPECT_STREQ(ObjectLabel(1), "Pager Button");
  EXPECT_STREQ(ObjectLabel(2), "The Door");
  const struct {
    int32_t verb, voice;
  } cases[] = {{1, 1293}, {5, 1294}, {3, 1295}, {2, 1296}};
  for (const auto& c : cases) {
    h.Click(c.verb, 2);
    EXPECT_TRUE(h.Said(c.voice)) << "verb " << c.verb;
    EXPECT_EQ(Loc, 77);
  }
  h.Click(1, 1);
  EXPECT_TRUE(h.Said(86));
  h.Click(4, 2);
  EXPECT_EQ(Loc, 94);
  EXPECT_EQ(oldroom, 77);
}

TEST(HallStreet, ThePagerCallsATaxiAndTheHeroGetsIn) {
  HallScene h;
  h.Enter(77, 94);
  h.Click(4, 1);
  EXPECT_TRUE(h.Said(88));
  EXPECT_TRUE(h.Shown("[caption esmd2]"));
  // The dispatch record is cleared at the start of a click, not at a change of location, so the
  // street's steps can still be found once the taxi is on screen. Their order is not checked.
  for (int32_t step : {1, 4, 5, 2, 3}) EXPECT_TRUE(h.Dispatched(77, 13, step, 1)) << step;
  EXPECT_EQ(USED_CAB, 1);
  EXPECT_EQ(DONE_NOWHERE, 1);
  // In the taxi: the driver asks, and on day 1 offers the three places.
  EXPECT_EQ(Loc, 75);
  EXPECT_EQ(oldroom, 77);
  EXPECT_EQ(zeb_gfx_off, 1);
  EXPECT_TRUE(h.Said(1275));
  EXPECT_EQ(Dialog, 1);
  EXPECT_STREQ(h.scene.Slot(10), "Tuber Towers");
}

TEST(HallStreet, RightAfterARideThePagerSaysThereIsNoTaxi) {
  HallScene h;
  // -2 is the oldroom a finished ride leaves behind, so this entry stands for an arrival by taxi.
  h.Enter(77, -2);
  EXPECT_EQ(zeb_gfx_off, 0);
  h.Click(4, 1);
  EXPECT_TRUE(h.Said(87));
  EXPECT_FALSE(h.Said(88));
  EXPECT_FALSE(h.Dispatched(77, 13, 4, 1));
  EXPECT_EQ(Loc, 77);
  EXPECT_EQ(USED_CAB, 0);
}

// In these rows slots 10 to 12 are there throughout, 13 needs USED_HITS at 2, 14 needs
// NB_BAR_VISITED and a day after the first, and 15 needs day 2 or later. The second row has the
// bar visited on day 1 and so lacks 14.
TEST(HallTaxi, TheMenuOffersWhatTheDayAndTheStoryAllow) {
  const struct {
    int32_t day, used_hits, nut_bar;
    std::set<int32_t> slots;
  } cases[] = {
      {1, 0, 0, {10, 11, 12}},
      {1, 2, 1, {10, 11, 12, 13}},
      {2, 1, 0, {10, 11, 12, 15}},
      {2, 0, 1, {10, 11, 12, 14, 15}},
      {3, 2, 1, {10, 11, 12, 13, 14, 15}},
  };
  for (const auto& c : cases) {
    HallScene h;
    // The story has to be set before the entry, because the menu is already up when IntoTaxi
    // returns.
    day = c.day;
    USED_HITS = c.used_hits;
    NB_BAR_VISITED = c.nut_bar;
    IntoTaxi(h);
    std::set<int32_t> shown;
    for (int32_t slot = 10; slot <= 15; ++slot)
      if (*h.scene.Slot(slot) != '\0') shown.insert(slot);
    EXPECT_EQ(shown, c.slots) << "day " << c.day;
  }
}

TEST(HallTaxi, AnyOtherEntryShowsNoMenu) {
  HallScene h;
  h.Enter(75, 3);
  EXPECT_EQ(Dialog, 0);
  EXPECT_EQ(zeb_gfx_off, 1);
}

TEST(HallTaxi, TheFareIsTakenAndTheRideEndsAtAnotherStand) {
  FixedTaxiSeed fixed;
  // Stand index -> location of the ride.
  const std::map<int32_t, int32_t> kRide = {{0, 3}, {2, 109}, {3, 56}, {4, 22}, {5, 7}};
  const struct {
    int32_t day, choice, stand;
  } cases[] = {{1, 1, 2}, {1, 2, 0}, {1, 3, 3}, {2, 6, 4}, {3, 5, 5}, {3, 1, 2}};
  for (const auto& c : cases)
    for (uint32_t s = 0; s < 6; ++s) {
      // A new scene for each seed, so that the fare and the stand of one ride do not reach the
      // next.
      HallScene h;
      day = c.day;
      NB_BAR_VISITED = 1;
      zebmoney = 12;
      seed = s * 7919 + 1;
      IntoTaxi(h);
      h.Choose(c.choice);
      EXPECT_EQ(TAXILOC_CHOSEN, c.stand);
      EXPECT_EQ(zebmoney, 7);
      EXPECT_EQ(oldroom, -2);
      std::set<int32_t> allowed;
      // On day 1 with stand 2 chosen, stands 0 and 3 remain, so the ride must end in 3 or 56. From
      // day 2 on the limit rises to 6, which lets in stands 4 and 5.
      for (const auto& [stand, room] : kRide)
        if (stand != c.stand && stand < (c.day == 1 ? 4 : 6)) allowed.insert(room);
      EXPECT_TRUE(allowed.count(Loc)) << "day " << c.day << " choice " << c.choice << " ended in " << Loc;
      EXPECT_EQ(Dialog, 0);
    }
}

TEST(HallTaxi, WithoutTheFareTheDriverPutsTheHeroOutAndNothingIsTaken) {
  HallScene h;
  // One less than the fare of 5 that the ride test sees taken (12 to 7).
  zebmoney = 4;
  IntoTaxi(h);
  h.Choose(2);
  // Menu entries sit from slot 10 up, beyond the nine slots Play records, so finding this text
  // means it also appeared as a spoken line.
  EXPECT_TRUE(h.Shown("Calorie Gallery"));
  for (int32_t v : {1279, 1280, 1281}) EXPECT_TRUE(h.Said(v)) << v;
  for (int32_t step : {1, 2, 3, 4}) EXPECT_TRUE(h.Dispatched(75, 13, step, 1)) << step;
  EXPECT_EQ(zebmoney, 4);
  // Back in the street, stepping out; the street's set-up used the flag up.
  EXPECT_EQ(Loc, 77);
  EXPECT_EQ(oldroom, 75);
  EXPECT_EQ(CAP_NOMONEY, 0);
  EXPECT_EQ(zeb_gfx_off, 0);
}

TEST(HallTaxi, DecliningGetsTheHeroOutWithoutARide) {
  HallScene h;
  // Brings up slot 13, the menu's fourth entry, which Choose(4) picks. The 50 in money covers the
  // fare, so an unchanged sum is due to declining.
  USED_HITS = 2;
  zebmoney = 50;
  IntoTaxi(h);
  h.Choose(4);
  EXPECT_TRUE(h.Dispatched(75, 13, 5, 1));
  EXPECT_FALSE(h.Dispatched(75, 13, 100, 1));
  EXPECT_EQ(Loc, 77);
  EXPECT_EQ(zebmoney, 50);
  EXPECT_EQ(CAP_NOMONEY, 0);
}

TEST(HallStreet, ATaxiWithoutItsLocationFileEndsWithTheLocationChangesMessage) {
  HallScene h;
  h.Enter(77, 94);
  ExpectMissingLocationFileEnds(h, 75, 4, 1);
}

}  // namespace
