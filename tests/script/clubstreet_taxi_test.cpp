// The taxi and HIT stop (56), the men's toilets (57) and the placeholders 55 and 58 through the
// location test seam: the arrivals, the pager and the taxi's menus by day, the rides of stand 3
// and the stay, the HIT stand; the urinal, the cubicles and the perfume; the exits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "screens/overlays.h"
#include "screens/qelbert2.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/clubstreet_scene.h"

namespace {

// Drives locations 55 to 58 through one scripted scene: a test sets the story flags, enters a
// location, acts, chooses or walks, lets the scheduled steps play out, then checks the spoken
// lines, the dispatched steps and globals such as Loc and oldroom. Flags are assigned again before
// most entries because the loops reuse the same scene and earlier rounds leave their values
// behind. TearDown puts back the two process-wide hooks, the taxi's seed source and the prepared
// overlay results, so no test hands them on to the next.
struct ClubTaxi : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteClubStreetLocations(scene); }
  void TearDown() override {
    TaxiSeedSource = saved_seed;
    NextOverlayResults = {};
  }
  // Initialised when the fixture is constructed, before a test body can install its own source, so
  // it holds the one to restore.
  uint32_t (*saved_seed)() = TaxiSeedSource;
};

// Pages the cab at 56 (entered from the phone box) and runs on to the driver's menu.
void CallTheCab(Scene& scene) {
  // Both values matter: with the stop already visited and the hero coming from 53, no greeting is
  // scheduled, and the cab is not refused as it is after a ride.
  NC_TOS_VISITED = 1;
  Enter(56, 0, 53);
  Act(scene, 4, 1, 0, true);
}

// ---- 56: the taxi and HIT stop ----

TEST_F(ClubTaxi, TheFirstArrivalAndEveryArrivalByHitScheduleTheGreetingWhichPlaysOnce) {
  struct Case {
    int32_t visited, from;
    bool step, greeting;
  };
  // The second value is the previous location: -1 marks an arrival by HIT, -2 one by taxi. {1, -1}
  // runs the step but stays silent because the stop was visited before; {0, -2} greets only
  // because the visit is the first.
  const Case cases[] = {{0, 53, true, true}, {0, -2, true, true}, {1, -1, true, false}, {1, 53, false, false},
                        {1, -2, false, false}};
  for (const Case& c : cases) {
    NC_TOS_VISITED = c.visited;
    Enter(56, 0, c.from);
    EXPECT_STREQ(ObjectLabel(1), "Lionel's pager");
    EXPECT_EQ(CANCELOBJECTLIST[3], 1);
    // Floor area 6 is the stop's single exit, the one that leads to 53; 65535 fills the unused
    // entries.
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{6, 65535, 65535, 65535, 65535}));
    const Watched w = RunWatched(scene);
    // The scheduled step and the spoken line are checked apart, since a repeat arrival by HIT has
    // the first without the second.
    EXPECT_EQ(Dispatched(56, 13, 1, 50), c.step) << c.visited << " " << c.from;
    EXPECT_EQ(w.Said("827"), c.greeting) << c.visited << " " << c.from;
    EXPECT_EQ(NC_TOS_VISITED, 1);
    EXPECT_EQ(zeb_gfx_off, 0);
  }
}

TEST_F(ClubTaxi, ThePagerBringsTheCabWithItsMenuByDayButNotRightAfterARide) {
  struct Case {
    int32_t day, from;
    bool cab, extra_scene;
    int32_t menu;
    std::vector<std::string> choices;
  };
  const std::string stay = "[caption loc56stay]";
  const Case cases[] = {
      {1, 53, true, true, 1, {"Grumbolt Hall", "Tuber Towers", "Calorie Gallery", stay}},
      {2, 53, true, false, 2, {"Grumbolt Hall", "Downtown", "Tuber Towers", "Calorie Gallery", stay}},
      {3, 53, true, false, 2, {"Grumbolt Hall", "Downtown", "Tuber Towers", "Calorie Gallery", stay}},
      {2, -2, false, false, 0, {}},
  };
  for (const Case& c : cases) {
    day = c.day;
    NC_TOS_VISITED = 1;
    // The day 3 case leaves this at 1, and the refused call after it must be seen to leave it at
    // 0.
    NC_TOS_CAB_CALLED = 0;
    Enter(56, 0, c.from);
    const Watched w = Act(scene, 4, 1, 0, c.cab);
    EXPECT_EQ(w.Said("87"), !c.cab) << c.day << " " << c.from;
    EXPECT_EQ(w.Said("88"), c.cab);
    EXPECT_EQ(w.Said("90"), c.cab);
    EXPECT_EQ(w.Said("loc56row6"), c.extra_scene);
    EXPECT_EQ(NC_TOS_CAB_CALLED, c.cab ? 1 : 0);
    if (!c.cab) {
      EXPECT_EQ(Dialog, 0);
      continue;
    }
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, c.menu);
    // All six slots from 10 to 15 are compared, so leftovers from a longer menu are caught: day 1
    // has four choices, and slots 14 and 15 must be empty.
    for (size_t k = 0; k < 6; ++k)
      EXPECT_EQ(scene.Slot(10 + int32_t(k)), k < c.choices.size() ? c.choices[k] : std::string()) << k;
  }
}

// At namespace scope because TaxiSeedSource is a plain function pointer, and only a lambda without
// captures converts to one.
uint32_t g_seed = 1;

TEST_F(ClubTaxi, TheTaxiRidesToAnotherStandNeverTheOneAskedFor) {
  TaxiSeedSource = [] { return g_seed; };
  // Where each stand lies: 0 gallery, 1 hall, 2 tower block, 4 downtown.
  constexpr int32_t kStand[5] = {3, 77, 109, 56, 22};
  struct Case {
    int32_t day, choice, chosen;
    std::vector<const char*> lines;
  };
  // The choice is a position in the day's menu, while chosen is an index into kStand. Choice 2 is
  // Tuber Towers (stand 2, location 109) on day 1, but Downtown (stand 4, location 22) on day 2,
  // where Tuber Towers moves to choice 3.
  const Case cases[] = {{1, 1, 1, {"1287a"}}, {1, 2, 2, {"1276"}}, {1, 3, 0, {"1277"}},
                        {2, 1, 1, {"1287a"}}, {2, 2, 4, {"1286"}}, {2, 3, 2, {"1276"}},
                        {3, 4, 0, {"1277"}}};
  for (const Case& c : cases) {
    std::set<int32_t> reached;
    for (g_seed = 1; g_seed <= 8; ++g_seed) {
      day = c.day;
      NB_BAR_VISITED = 0;
      CallTheCab(scene);
      ASSERT_EQ(Dialog, 1);
      scene.Choose(c.choice);
      const Watched w = RunWatched(scene, true);
      for (const char* l : c.lines) EXPECT_TRUE(w.Said(l)) << c.day << " " << c.choice << " " << l;
      EXPECT_EQ(TAXILOC_CHOSEN, c.chosen);
      // A ride leaves -2 here, the same value that makes the pager refuse the cab in the test
      // above.
      EXPECT_EQ(oldroom, -2);
      EXPECT_NE(Loc, 56);
      EXPECT_NE(Loc, kStand[c.chosen]) << "day " << c.day << " choice " << c.choice;
      // Downtown from day 2; the nut bar's street only on day 3, where the draw takes it in
      // although the menu does not offer it.
      EXPECT_TRUE(Loc == 3 || Loc == 77 || Loc == 109 || (c.day > 1 && Loc == 22) || (c.day == 3 && Loc == 7))
          << Loc;
      reached.insert(Loc);
    }
    // A draw that ignored the seed would reach a single location in all eight rounds and fail
    // here.
    EXPECT_GE(reached.size(), 2u) << "day " << c.day << " choice " << c.choice;
  }
}

TEST_F(ClubTaxi, StayingLetsTheCabGoAndReentersTheStop) {
  struct Case {
    int32_t day, choice, called_after;
  };
  // On day 1 the stay also forgets the call.
  for (const Case& c : {Case{1, 4, 0}, Case{2, 5, 1}}) {
    day = c.day;
    CallTheCab(scene);
    ASSERT_EQ(Dialog, 1);
    // Staying is the last entry of each menu: the fourth on day 1, the fifth on day 2, when
    // Downtown is added.
    scene.Choose(c.choice);
    const Watched w = RunWatched(scene);
    EXPECT_TRUE(w.Said("loc56stay"));
    EXPECT_TRUE(Dispatched(56, 13, 25, 3));
    EXPECT_FALSE(Dispatched(56, 13, 100, 3));
    EXPECT_EQ(Loc, 56);
    // The stop is entered again from itself, so this is 56 and not the -2 of a ride.
    EXPECT_EQ(oldroom, 56);
    EXPECT_EQ(NC_TOS_CAB_CALLED, c.called_after) << c.day;
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(zeb_gfx_off, 0);
  }
}

TEST_F(ClubTaxi, TheHitStandAnswersAndRidesFromStandSix) {
  struct Case {
    int32_t verb;
    const char* line;
  };
  for (const Case& c : {Case{1, "24"}, Case{2, "27"}, Case{5, "25"}, Case{3, "26"}}) {
    NC_TOS_VISITED = 1;
    Enter(56, 0, 53);
    EXPECT_TRUE(Act(scene, c.verb, 2).Said(c.line)) << c.verb;
  }
  // Destination 2 is the gallery square; none keeps the hero at the stop, as one who came by HIT.
  struct Trip {
    int32_t destination, location;
  };
  for (const Trip& t : {Trip{2, 2}, Trip{0, 56}}) {
    NC_TOS_VISITED = 1;
    Enter(56, 0, 53);
    // Stands in for the player's pick on the HIT map, so it has to be set before the stand is
    // used.
    NextOverlayResults.destination = t.destination;
    Act(scene, 4, 2, 0, true);
    EXPECT_TRUE(Dispatched(56, 13, 2, 2));
    EXPECT_EQ(qellocation, t.destination);
    EXPECT_EQ(Loc, t.location) << t.destination;
    EXPECT_TRUE(Dispatched(t.location, 11, 0, 0));
    if (t.destination == 0) {
      // With no destination the hero lands where he was, but the previous location becomes -1,
      // which schedules the same step 1 of sequence 50 as a real arrival by HIT.
      EXPECT_EQ(oldroom, -1);
      EXPECT_TRUE(Dispatched(56, 13, 1, 50)) << "the arrival by HIT";
    }
  }
}

TEST_F(ClubTaxi, TheStopsExitWalksTowardsThePhoneBox) {
  NC_TOS_VISITED = 1;
  Enter(56, 0, 53);
  WalkTo(scene, 6);
  EXPECT_TRUE(Dispatched(56, 13, 1, 6) && Dispatched(56, 13, 2, 6));
  EXPECT_EQ(Loc, 53);
  EXPECT_EQ(oldroom, 56);
  EXPECT_EQ(zeb_gfx_off, 0);
}

// ---- 57: the men's toilets ----

TEST_F(ClubTaxi, TheToiletsLinesByVerbAndObject) {
  struct Case {
    int32_t verb, object;
    const char* line;
  };
  const Case cases[] = {{1, 1, "835"}, {2, 1, "839"}, {1, 2, "840"}, {4, 2, "841"}, {1, 9, "842"},
                        {4, 9, "843"}, {1, 3, "846"}, {1, 4, "846"}, {1, 5, "846"}, {1, 6, "849"},
                        {4, 6, "850"}, {1, 7, "851"}, {1, 7, "loc57row20"}, {4, 5, "loc57row14"}};
  for (const Case& c : cases) {
    // Object 9 can be used only while this is 1, and two of the rows act on it.
    TAKE_ESSENCE = 1;
    Enter(57, 2, 123);
    EXPECT_TRUE(Act(scene, c.verb, c.object).Said(c.line)) << c.verb << " " << c.object << " " << c.line;
  }
}

TEST_F(ClubTaxi, TheUrinalsScenePlaysOnce) {
  Enter(57, 2, 123);
  const Watched w = Act(scene, 4, 1);
  for (const char* l : {"loc57row3", "loc57row4"}) EXPECT_TRUE(w.Said(l)) << l;
  EXPECT_TRUE(std::find(w.lines.begin(), w.lines.end(), "[caption loc57row4, line 2]") != w.lines.end());
  // This flag is what turns the second use into the short answer 838 instead of the scene.
  EXPECT_EQ(BOG_USE, 1);
  EXPECT_EQ(zeb_gfx_off, 0);
  const Watched again = Act(scene, 4, 1);
  EXPECT_TRUE(again.Said("838"));
  EXPECT_FALSE(again.Said("loc57row3"));
}

TEST_F(ClubTaxi, TheLeftCubiclesSceneLeavesThePerfumeWhichIsTakenOnce) {
  // The perfume's states are 0 before the cubicle's scene, 1 while it lies there and 2 once taken;
  // object 9 is cancelled in all but state 1.
  for (int32_t essence : {0, 1, 2}) {
    TAKE_ESSENCE = essence;
    Enter(57, 2, 123);
    EXPECT_EQ(CANCELOBJECTLIST[9], essence == 1 ? 0 : 1) << essence;
  }
  TAKE_ESSENCE = 0;
  Enter(57, 2, 123);
  EXPECT_TRUE(Act(scene, 4, 4).Said("loc57row15a"));
  EXPECT_EQ(TAKE_ESSENCE, 1);
  // The object becomes usable at once, without entering the location again.
  EXPECT_EQ(CANCELOBJECTLIST[9], 0);
  EXPECT_EQ(zeb_gfx_off, 0);
  const Watched again = Act(scene, 4, 4);
  EXPECT_TRUE(again.Said("loc57row15b"));
  // A second visit to the cubicle must not move the state on; only taking object 9 does.
  EXPECT_EQ(TAKE_ESSENCE, 1);
  Act(scene, 3, 9);
  EXPECT_EQ(TAKE_ESSENCE, 2);
  EXPECT_EQ(PocketsWith(30), 1);
  // Entering again rebuilds the cancel list from the state, so the taken perfume stays gone.
  Enter(57, 2, 123);
  EXPECT_EQ(CANCELOBJECTLIST[9], 1);
}

TEST_F(ClubTaxi, TheToiletsLeadToTheWashroomCorridor) {
  Enter(57, 2, 123);
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{2, 65535, 65535, 65535, 65535}));
  WalkTo(scene, 2);
  EXPECT_EQ(Loc, 123);
  EXPECT_EQ(oldroom, 57);
}

// ---- 55 and 58: placeholders ----

TEST_F(ClubTaxi, ThePlaceholdersNameTheirObjectAndFiftyEightAnswersAKick) {
  for (int32_t location : {55, 58}) {
    Enter(location, 0, 56);
    EXPECT_STREQ(ObjectLabel(1), "An object") << location;
    EXPECT_EQ(CallFunc(location, 1, 0, 1), 2) << location;
  }
  // The loop ended in 58, so the kick lands there. Location 55 has no such line and returns 2 for
  // a kick, as both do for a look.
  EXPECT_TRUE(Act(scene, 2, 1).Said("loc58row2"));
  EXPECT_EQ(CallFunc(55, 2, 0, 1), 2);
}

}  // namespace
