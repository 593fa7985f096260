// Downtown north through the location test seam: the avenue's Peanutters (6) with their first
// gathering, the taunting scene and its menu, the fight and item 38; the nut bar's front (7) with
// the cab's first talk and the taxi of stand 5; the yard (8) with the landing and the book; the
// fence (9) and its hole; and the exits of all four.
#include <gtest/gtest.h>

#include <array>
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
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/downtown_scene.h"

namespace {

// Plays locations 6 to 9, where two flags steer most scenes. PRE_NUTTERS is 0 before the
// Peanutters gather, 1 once they are met, 2 after the taunting and 3 when they are driven off;
// FIRST_TIME_AT_AWNB decides whether the cab driver talks on arrival at 7. Tests set these
// globals, arrive with Enter, and either act on objects or jump to a later step with RepNow, then
// finish the scene with RunWatched and answer menus with Choose. Some scenes cross locations: the
// fight in 6 ends with the landing in 8, and a taxi ride ends at another stand.
struct DowntownNorth : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteDowntownLocations(scene); }
  void TearDown() override { TaxiSeedSource = saved_seed; }
  // Initialised when the fixture is built, before a test can replace the seed source. TearDown
  // puts it back; otherwise the fixed seeds of the taxi test would stay in force for later tests.
  uint32_t (*saved_seed)() = TaxiSeedSource;
};

// Walks onto floor area `area` of the location as the walker would report it.
void WalkTo(int32_t location, int32_t area) {
  Func = 6;
  CallFunc(location, 6, 0, area);
}

// Puts `item` into a pocket and takes it out as the carried item, as the inventory screen does.
void Carry(int32_t item) {
  // Adds the item without asking whether the hero has one already. The loop keeps the last pocket
  // that holds it.
  poke_inventory(item);
  for (int32_t p = 0; p < kPockets; ++p)
    if (InventPockets[size_t(p)] == item) InventPocketTaken = p;
}

// ---- 6: the avenue ----

TEST_F(DowntownNorth, TheFirstVisitHidesTheAvenueUntilThePeanuttersHaveGathered) {
  Enter(6, 0, 9);
  // The arrival counts the Peanutters as met at once, while objects 1 to 3 stay off until the
  // gathering scene has run.
  EXPECT_EQ(PRE_NUTTERS, 1);
  for (int32_t object : {1, 2, 3}) EXPECT_EQ(CANCELOBJECTLIST[size_t(object)], 1) << object;
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{4, 5, 65535, 65535, 65535}));
  RunWatched(scene);
  EXPECT_TRUE(Dispatched(6, 13, 20, 3));
  for (int32_t object : {1, 2, 3}) EXPECT_EQ(CANCELOBJECTLIST[size_t(object)], 0) << object;
  EXPECT_STREQ(ObjectLabel(3), "Peanutters");
  // Met before: the jeering captions; driven off: the Peanutters stay switched off.
  PRE_NUTTERS = 1;
  Enter(6, 0, 9);
  EXPECT_STREQ(scene.Slot(0), "[caption loc6row1a]");
  EXPECT_EQ(CANCELOBJECTLIST[3], 0);
  // The value 3 lasts, so every later arrival switches object 3 off.
  PRE_NUTTERS = 3;
  Enter(6, 0, 9);
  EXPECT_EQ(CANCELOBJECTLIST[3], 1);
}

TEST_F(DowntownNorth, EveryVerbOnThePeanuttersSpeaksAndOnlyAfterMeetingThemStartsTheTaunting) {
  struct Case {
    int32_t verb;
    const char* line;
  };
  // The line depends only on the verb, and verbs 2 and 3 share 99. The state decides what follows:
  // from 1 the taunting starts and sets 2, while from 2 the line stands alone.
  const Case cases[] = {{2, "99"}, {3, "99"}, {4, "100"}, {5, "101"}, {1, "102"}};
  for (const Case& c : cases)
    for (int32_t state : {1, 2}) {
      PRE_NUTTERS = state;
      Enter(6, 0, 9);
      const Watched w = Act(scene, c.verb, 3);
      EXPECT_TRUE(w.Said(c.line)) << c.verb << " " << state;
      EXPECT_EQ(Dispatched(6, 13, 1, 3), state == 1) << c.verb << " " << state;
      if (state == 1) {
        EXPECT_EQ(PRE_NUTTERS, 2);
        EXPECT_TRUE(w.Said("loc6row7a") && w.Said("loc6row7c"));
        ASSERT_EQ(Dialog, 1);
        EXPECT_EQ(TalkNum, 0);
        // Slots 10 to 12 hold the three answers as voices 107, 110 and 115.
        for (int32_t k = 0; k < 3; ++k)
          EXPECT_EQ(std::string(scene.Slot(10 + k)), std::string("[voice ") + (k == 0 ? "107" : k == 1 ? "110" : "115") + "]");
      }
    }
}

TEST_F(DowntownNorth, EveryAnswerToThePeanuttersEndsInTheFightAndTheLandingInTheYard) {
  struct Case {
    int32_t choice;
    std::vector<const char*> lines;
  };
  // Each answer has its own lines first, but all of them meet in loc6row16a and then in the
  // fight's step 2.
  const Case cases[] = {{1, {"107", "loc6row11", "loc6row16a"}},
                        {2, {"110", "loc6row16a"}},
                        {3, {"115", "loc6row14a", "loc6row14b", "loc6row16a"}}};
  for (const Case& c : cases) {
    PRE_NUTTERS = 2;
    Enter(6, 0, 9);
    RepNow(6, 3, 0, 3);   // straight to the menu
    RunWatched(scene);
    ASSERT_EQ(Dialog, 1);
    scene.Choose(c.choice);
    const Watched w = RunWatched(scene);
    for (const char* l : c.lines) EXPECT_TRUE(w.Said(l)) << c.choice << " " << l;
    EXPECT_TRUE(Dispatched(6, 13, 2, 3)) << c.choice;
    EXPECT_EQ(Loc, 8) << c.choice;
    EXPECT_EQ(oldroom, 6);
    // Function 11 is the arrival: the yard was really entered and not just written into Loc.
    EXPECT_TRUE(Dispatched(8, 11, 0, 0));
    EXPECT_EQ(AVAR_FIGHT, 0) << "the yard played the landing and cleared it";
    EXPECT_EQ(Dialog, 0);
  }
}

TEST_F(DowntownNorth, ItemThirtyEightDrivesThePeanuttersOffAndAnyOtherItemStartsTheFight) {
  struct Case {
    int32_t item, location, nutters;
    bool kept;
  };
  // Item 38 is used up and leaves the hero in 6 with state 3. Item 11 stays in the pocket and the
  // fight takes him to 8, with the state still 1 because the taunting was skipped.
  const Case cases[] = {{38, 6, 3, false}, {11, 8, 1, true}};
  for (const Case& c : cases) {
    PRE_NUTTERS = 1;
    Enter(6, 0, 9);
    // Finishes the arrival scene first, so that the item is used in a quiet avenue.
    RunWatched(scene);
    Carry(c.item);
    Act(scene, 4, 3, c.item);
    EXPECT_EQ(Loc, c.location) << c.item;
    EXPECT_EQ(PRE_NUTTERS, c.nutters) << c.item;
    EXPECT_EQ(PRE_PIL_USE, c.item == 38 ? 1 : 0);
    EXPECT_EQ(object_in_inventory(c.item) == 1, c.kept) << c.item;
    if (c.item == 38) {
      EXPECT_EQ(CANCELOBJECTLIST[3], 1) << "back in the avenue without them";
    }
  }
}

TEST_F(DowntownNorth, TheAvenuesExitsLeadOutOnlyWhereThePeanuttersLetTheHero) {
  struct Case {
    int32_t nutters, area, location;
  };
  // Area 4 leads to 9 only in states 0 and 3; in 1 and 2 the Peanutters keep the hero in 6. Area 5
  // leads to the yard both with them there and without them.
  const Case cases[] = {{0, 4, 9}, {3, 4, 9}, {1, 4, 6}, {2, 4, 6}, {1, 5, 8}, {3, 5, 8}};
  for (const Case& c : cases) {
    Enter(6, 0, 9);
    ClearContinuation();
    // Set after Enter, because arriving with 0 would already have turned it into 1 and the first
    // row would test the wrong state.
    PRE_NUTTERS = c.nutters;
    WalkTo(6, c.area);
    EXPECT_EQ(Loc, c.location) << c.nutters << " " << c.area;
    if (c.location != 6) {
      EXPECT_EQ(oldroom, 6);
    }
  }
}

// ---- 7: the nut bar's front ----

TEST_F(DowntownNorth, TheCabDriverTalksOnTheFirstVisitAndEveryAnswerRunsToItsEnd) {
  struct Case {
    int32_t choice;
    std::vector<const char*> lines;
  };
  // The three answers part after the menu and join again at 138 and 139, the driver's last lines.
  const Case cases[] = {{1, {"130", "131", "loc7row6", "133", "138", "139"}},
                        {2, {"134", "135", "138", "139"}},
                        {3, {"136", "137", "138", "139"}}};
  for (const Case& c : cases) {
    // Every row needs a first visit of its own, since the arrival clears the flag before the
    // driver speaks.
    FIRST_TIME_AT_AWNB = 1;
    Enter(7, 0, 9);
    EXPECT_EQ(FIRST_TIME_AT_AWNB, 0);
    const Watched first = RunWatched(scene);
    EXPECT_TRUE(first.Said("129"));
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 0);
    scene.Choose(c.choice);
    const Watched w = RunWatched(scene);
    for (const char* l : c.lines) EXPECT_TRUE(w.Said(l)) << c.choice << " " << l;
    EXPECT_TRUE(Dispatched(7, 13, 21, 100)) << c.choice;
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(Loc, 7);
  }
  // Later visits: no driver.
  Enter(7, 0, 9);
  RunWatched(scene);
  EXPECT_FALSE(Dispatched(7, 13, 3, 100));
}

TEST_F(DowntownNorth, ThePagersFirstCallAndACallRightAfterARideBringNoTaxi) {
  struct Case {
    int32_t first_call, from;
    bool taxi;
  };
  // An arrival from -2 is what a taxi ride leaves in oldroom. The cab comes only when the first
  // call is used up and the hero did not just ride: 1 with 9 fails on the first condition, 0 with
  // -2 on the second, and 0 with 9 passes both.
  const Case cases[] = {{1, 9, false}, {0, -2, false}, {0, 9, true}};
  for (const Case& c : cases) {
    FIRST_TIME_AT_AWNB = 0;
    FIRST_TAXICALL_AWNB = c.first_call;
    Enter(7, 0, c.from);
    const Watched w = Act(scene, 4, 5);
    EXPECT_EQ(w.Said("87"), !c.taxi) << c.first_call << " " << c.from;
    EXPECT_EQ(w.Said("88"), c.taxi);
    EXPECT_EQ(w.Said("90"), c.taxi);
    // Each call, answered or not, leaves the first-call flag cleared.
    EXPECT_EQ(FIRST_TAXICALL_AWNB, 0);
    if (c.taxi) {
      ASSERT_EQ(Dialog, 1);
      EXPECT_EQ(TalkNum, 1);
      const char* choices[] = {"1287a", "1276", "1277", "1278", "1286", "1288"};
      for (int32_t k = 0; k < 6; ++k)
        EXPECT_EQ(std::string(scene.Slot(10 + k)), std::string("[voice ") + choices[k] + "]");
    } else {
      EXPECT_EQ(Dialog, 0);
    }
  }
}

// A global, because TaxiSeedSource is a plain function pointer and the lambda given to it cannot
// capture a local variable.
uint32_t g_seed = 1;

TEST_F(DowntownNorth, TheTaxiGoesToAnotherStandEveryTimeAndNeverWhereItWasAsked) {
  TaxiSeedSource = [] { return g_seed; };
  // Where each stand lies: 0 gallery, 1 hall, 2 tower block, 3 night club, 4 downtown.
  constexpr int32_t kStand[5] = {3, 77, 109, 56, 22};
  struct Case {
    int32_t day, nut_bar, choice, chosen;
  };
  // The number chosen in the menu is not the stand's number. Choice 3 on day 1 asks for stand 0,
  // so the ride must not end in kStand[0], which is location 3; choice 4 on day 2 with the nut bar
  // visited asks for stand 3, so it must not end in 56.
  const Case cases[] = {{1, 0, 1, 1}, {1, 0, 3, 0}, {2, 0, 2, 2}, {2, 1, 4, 3}, {3, 0, 5, 4}, {3, 1, 1, 1}};
  std::set<int32_t> all;
  for (const Case& c : cases) {
    std::set<int32_t> reached;
    // Fixed seeds make the draws repeatable, and each row is tried with eight of them.
    for (g_seed = 1; g_seed <= 8; ++g_seed) {
      day = c.day;
      NB_BAR_VISITED = c.nut_bar;
      FIRST_TIME_AT_AWNB = 0;
      Enter(7, 0, 9);
      RepNow(7, 3, 0, 5);   // straight to the driver's menu
      RunWatched(scene);
      ASSERT_EQ(TalkNum, 1);
      scene.Choose(c.choice);
      RunWatched(scene, true);
      EXPECT_EQ(TAXILOC_CHOSEN, c.chosen);
      EXPECT_EQ(oldroom, -2);
      EXPECT_NE(Loc, 7) << "a draw always rides: day " << c.day << " choice " << c.choice;
      EXPECT_NE(Loc, kStand[c.chosen]) << "day " << c.day << " choice " << c.choice;
      reached.insert(Loc);
      all.insert(Loc);
    }
    for (int32_t at : reached)
      if (c.day == 1) {
        EXPECT_TRUE(at == 3 || at == 77 || at == 109 || at == 56) << at;
      }
    // A draw that ignored the seed would reach a single place and fail here.
    EXPECT_GE(reached.size(), 2u) << "day " << c.day << " choice " << c.choice;
  }
  EXPECT_TRUE(all.count(3)) << "the gallery's stand (draw 0) is a destination";
}

TEST_F(DowntownNorth, DecliningTheRideSendsTheCabAway) {
  FIRST_TIME_AT_AWNB = 0;
  TAXILOC_CHOSEN = 0;
  Enter(7, 0, 9);
  RepNow(7, 3, 0, 5);
  RunWatched(scene);
  // The sixth entry of the menu is the refusal, spoken as 1288. The cab leaves by the same step 21
  // that ends the driver's first talk.
  scene.Choose(6);
  const Watched w = RunWatched(scene);
  EXPECT_TRUE(w.Said("1288"));
  EXPECT_TRUE(Dispatched(7, 13, 21, 100));
  EXPECT_FALSE(Dispatched(7, 13, 12, 5));
  EXPECT_EQ(Loc, 7);
  EXPECT_EQ(Dialog, 0);
}

TEST_F(DowntownNorth, TheFrontsDoorsPagerAndExits) {
  FIRST_TIME_AT_AWNB = 0;
  Enter(7, 0, 9);
  EXPECT_EQ(CANCELOBJECTLIST[6], 1);
  EXPECT_STREQ(ObjectLabel(5), "Lionel's Pager");
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{1, 5, 6, 65535, 65535}));
  EXPECT_TRUE(Act(scene, 1, 4).Said("126"));
  EXPECT_TRUE(Act(scene, 1, 5).Said("86"));
  // Using object 4 gets the hero nowhere; the way into the bar is floor area 6.
  Act(scene, 4, 4);
  EXPECT_EQ(Loc, 7);
  struct Case {
    int32_t area, location;
  };
  // Areas 1 and 5 both lead back to the fence, and area 6 leads to the bar's entrance.
  for (const Case& c : {Case{6, 37}, Case{1, 9}, Case{5, 9}}) {
    // A first visit cut short by walking away, before the driver's talk has run, still counts as
    // the first.
    FIRST_TIME_AT_AWNB = 1;
    Enter(7, 0, 9);
    ClearContinuation();
    WalkTo(7, c.area);
    EXPECT_EQ(Loc, c.location) << c.area;
    EXPECT_EQ(oldroom, 7);
    EXPECT_EQ(FIRST_TIME_AT_AWNB, 0);
  }
}

// ---- 8: the yard; 9: the fence ----

TEST_F(DowntownNorth, TheYardsBookIsPickedUpOnce) {
  Enter(8, 2, 6);
  EXPECT_STREQ(ObjectLabel(4), "Book");
  EXPECT_TRUE(Act(scene, 1, 4).Said("143"));
  EXPECT_TRUE(Act(scene, 4, 4).Said("144"));
  // Taking the book sets its flag and puts item 11 into the inventory without leaving the yard.
  Act(scene, 3, 4);
  EXPECT_EQ(DT_CAW_BOOK, 1);
  EXPECT_EQ(object_in_inventory(11), 1);
  EXPECT_EQ(Loc, 8);
}

TEST_F(DowntownNorth, TheFenceHoleLeadsToTheNutBarWithTheHeroShownAgain) {
  Enter(9, 0, 6);
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{1, 6, 65535, 65535, 65535}));
  // The hole leads to 7, where a first visit would start the driver's talk, so the flag is cleared
  // before the hole is used.
  FIRST_TIME_AT_AWNB = 0;
  Act(scene, 4, 1);
  EXPECT_TRUE(Dispatched(9, 13, 1, 1));
  EXPECT_EQ(Loc, 7);
  EXPECT_EQ(oldroom, 9);
  EXPECT_EQ(zeb_gfx_off, 0);
}

TEST_F(DowntownNorth, TheYardsAndTheFencesExits) {
  struct Case {
    int32_t from, area, location;
  };
  const Case cases[] = {{8, 0, 13}, {8, 4, 6}, {9, 0, 6}, {9, 6, 7}};
  for (const Case& c : cases) {
    FIRST_TIME_AT_AWNB = 0;
    // Some of these exits lead to 6 and 7. The two flags keep the first-visit scenes there from
    // starting, so only the change of location is tested.
    PRE_NUTTERS = 3;
    Enter(c.from, 0, 0);
    WalkTo(c.from, c.area);
    EXPECT_EQ(Loc, c.location) << c.from << " " << c.area;
    EXPECT_EQ(oldroom, c.from);
  }
}

}  // namespace
