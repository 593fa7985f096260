// The gallery street (3) through the location test seam: its set-up by day, the three day-3
// scenes, the taxi pager with the driver's menu by day and the nut bar, the ride that never goes
// where it was asked, the refusal and the exit; location 4's lone caption.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "engine/walk.h"
#include "script/script.h"
#include "tests/script/warehouse_scene.h"

namespace {

constexpr int32_t L = 3;

// Each test gets a new fixture, whose scene opens in location 18. The area's files are written
// before the test body runs, so a test can then enter the street or follow its exits.
struct Street : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteAreaLocations(scene); }
  void TearDown() override { TaxiSeedSource = saved_seed; }
  // Enters the street on `d` with the nut bar visited or not, from location 2.
  void EnterOn(int32_t d, int32_t nut_bar = 0, int32_t from = 2) {
    // Both story values are set before Enter because the set-up runs inside it, and which objects
    // are on depends on the day.
    day = d;
    NB_BAR_VISITED = nut_bar;
    Enter(L, 0, from);
  }
  // Read while the fixture is constructed, before a test body can replace the seed source, so
  // TearDown puts back the function that was in place before the test.
  uint32_t (*saved_seed)() = TaxiSeedSource;
};

TEST_F(Street, SetUpNamesTheObjectsAndBringsThePotatoAndFriendsOnlyOnDayThree) {
  for (int32_t d : {1, 2, 3}) {
    EnterOn(d);
    EXPECT_STREQ(ObjectLabel(2), "Lionel's pager");
    EXPECT_STREQ(ObjectLabel(4), "Potato");
    EXPECT_EQ(CANCELOBJECTLIST[1], 1);
    EXPECT_EQ(CANCELOBJECTLIST[2], 0);
    // A 1 in the list means the object is off, so objects 3 to 5 must read 0 on day 3 and 1 on the
    // other days.
    for (int32_t object : {3, 4, 5}) EXPECT_EQ(CANCELOBJECTLIST[size_t(object)], d == 3 ? 0 : 1) << d;
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{0, 65535, 65535, 65535, 65535}));
  }
}

TEST_F(Street, ThePotatoConversationRunsToItsEndForEachVerb) {
  for (int32_t verb : {2, 4, 5}) {
    EnterOn(3);
    scene.Click(verb, 4);
    const Watched w = RunWatched(scene);
    for (const char* v : {"75", "76", "77", "78", "79", "loc3row10"}) EXPECT_TRUE(w.Said(v)) << verb << " " << v;
    for (int32_t step = 1; step <= 7; ++step) EXPECT_TRUE(Dispatched(L, 13, step, 4)) << step;
    EXPECT_EQ(qelrep, 0);
  }
}

TEST_F(Street, ThePerambulatorAndTheBiscuitSpeakAndCloseTheirVideo) {
  struct Case {
    int32_t verb, object;
    std::vector<const char*> voices;
    int32_t last_step, sequence;
  };
  const Case cases[] = {{1, 3, {"81"}, 11, 3}, {2, 3, {"81"}, 11, 3}, {5, 5, {"82", "83", "84", "85"}, 20, 5},
                        {4, 5, {"82", "83", "84", "85"}, 20, 5}};
  for (const Case& c : cases) {
    EnterOn(3);
    scene.Click(c.verb, c.object);
    const Watched w = RunWatched(scene);
    for (const char* v : c.voices) EXPECT_TRUE(w.Said(v)) << c.object << " " << v;
    EXPECT_TRUE(Dispatched(L, 13, c.last_step, c.sequence)) << c.object;
    EXPECT_EQ(RoomVideoOpen[12], 0) << c.object;
  }
}

TEST_F(Street, ThePagerAfterATaxiRideOnlyComplains) {
  // -2 is the previous room that a taxi ride leaves in oldroom, so the street is entered here as
  // if the hero had just been driven there.
  EnterOn(2, 0, -2);
  scene.Click(4, 2);
  const Watched w = RunWatched(scene);
  EXPECT_TRUE(w.Said("87"));
  EXPECT_FALSE(w.Said("88"));
  EXPECT_EQ(Dialog, 0);
  EXPECT_FALSE(Dispatched(L, 13, 5, 2));
}

TEST_F(Street, TheDriversMenuFollowsTheDayAndTheNutBar) {
  struct Case {
    int32_t day, nut_bar, menu;
    std::vector<const char*> choices;
  };
  const Case cases[] = {{1, 0, 1, {"1287a", "1276", "1278", "1288"}},
                        {2, 0, 2, {"1287a", "1276", "1278", "1286", "1288"}},
                        {2, 1, 3, {"1287a", "1276", "1287", "1278", "1286", "1288"}},
                        {3, 0, 2, {"1287a", "1276", "1278", "1286", "1288"}},
                        {3, 1, 3, {"1287a", "1276", "1287", "1278", "1286", "1288"}}};
  for (const Case& c : cases) {
    EnterOn(c.day, c.nut_bar);
    scene.Click(4, 2);
    const Watched w = RunWatched(scene);
    EXPECT_TRUE(w.Said("88")) << c.day;
    EXPECT_TRUE(w.Said("90")) << c.day;
    EXPECT_EQ(w.Said("loc3row31"), c.day == 3) << "the hero answers the driver first on day 3";
    ASSERT_EQ(Dialog, 1) << c.day;
    EXPECT_EQ(TalkNum, c.menu);
    // Choices fill the text slots from 10 upwards. Menu 3 has six, in slots 10 to 15, and slot 16
    // must then be empty, which catches a surplus row.
    for (size_t i = 0; i < c.choices.size(); ++i)
      EXPECT_EQ(std::string(scene.Slot(int32_t(10 + i))), std::string("[voice ") + c.choices[i] + "]");
    EXPECT_STREQ(scene.Slot(int32_t(10 + c.choices.size())), "");
  }
}

// At namespace scope the seed needs no capture, so the lambda that returns it converts to the
// plain function pointer TaxiSeedSource holds.
uint32_t g_seed = 1;

TEST_F(Street, TheTaxiNeverGoesWhereItWasAsked) {
  TaxiSeedSource = [] { return g_seed; };
  // Where draw r leads: 1 the hall's street, 2 the tower block, 3 the night club, 4 downtown,
  // 5 the nut bar.
  constexpr int32_t kRide[6] = {-1, 77, 109, 56, 22, 7};
  struct Case {
    int32_t day, nut_bar, menu, choice, chosen;
  };
  // The choice is the row in the menu, while chosen is the destination number. They part once the
  // nut bar is listed: destination 4 is row 4 of menu 2 but row 5 of menu 3, because destination 5
  // takes row 3.
  const Case cases[] = {{1, 0, 1, 1, 1}, {1, 0, 1, 2, 2}, {1, 0, 1, 3, 3}, {2, 0, 2, 4, 4},
                        {2, 1, 3, 3, 5}, {3, 0, 2, 1, 1}, {3, 1, 3, 5, 4}};
  for (const Case& c : cases) {
    std::set<int32_t> reached;
    for (g_seed = 1; g_seed <= 8; ++g_seed) {
      EnterOn(c.day, c.nut_bar);
      RepNow(L, c.menu == 1 ? 50 : c.menu == 2 ? 20 : 30, 0, 2);   // straight to the driver's menu
      RunWatched(scene);
      ASSERT_EQ(TalkNum, c.menu);
      scene.Choose(c.choice);
      RunWatched(scene);
      EXPECT_EQ(TAXILOC_CHOSEN, c.chosen);
      EXPECT_EQ(oldroom, -2);
      EXPECT_NE(Loc, L) << "day " << c.day << " choice " << c.choice;
      // On day 1, choice 1 asks for destination 1, location 77. The ride must end elsewhere, and
      // with the day's limit below that leaves 109 or 56.
      EXPECT_NE(Loc, kRide[c.chosen]) << "day " << c.day << " choice " << c.choice;
      reached.insert(Loc);
    }
    // Day 1 draws among the first three destinations only.
    for (int32_t at : reached)
      if (c.day == 1) {
        EXPECT_TRUE(at == 77 || at == 109 || at == 56) << at;
      }
    // The set drops repeats, so eight seeds must reach at least two different places. A draw that
    // ignored its seed would fail here.
    EXPECT_GE(reached.size(), 2u) << "day " << c.day << " choice " << c.choice;
  }
}

TEST_F(Street, RefusingTheRideSendsTheTaxiAwayAndTheHeroStays) {
  for (int32_t menu : {1, 2, 3}) {
    EnterOn(menu == 1 ? 1 : 2, menu == 3 ? 1 : 0);
    // Cleared first so that the zero checked at the end belongs to this refusal and isn't left
    // from an earlier ride.
    TAXILOC_CHOSEN = 0;
    RepNow(L, menu == 1 ? 50 : menu == 2 ? 20 : 30, 0, 2);
    RunWatched(scene);
    // Refusing is the last row of each menu. Menus 1, 2 and 3 have four, five and six rows, so the
    // row is the menu number plus 3.
    scene.Choose(menu + 3);
    const Watched w = RunWatched(scene);
    EXPECT_TRUE(w.Said("1288")) << menu;
    EXPECT_TRUE(Dispatched(L, 13, 10, 2)) << menu;
    EXPECT_EQ(Loc, L);
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(TAXILOC_CHOSEN, 0);
  }
}

TEST_F(Street, TheFloorExitLeadsBackToTheSquare) {
  EnterOn(1);
  Func = 6;
  CallFunc(L, 6, 0, 0);
  EXPECT_EQ(Loc, 2);
  EXPECT_EQ(oldroom, L);
}

TEST_F(Street, LocationFourShowsItsCaptionAndCannotBeLeftByWalking) {
  Enter(4);
  EXPECT_STREQ(scene.Slot(0), "[caption loc4row1]");
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{65535, 65535, 65535, 65535, 65535}));
  // Walking out needs an event 6 row for the floor area, so none may exist for areas 0 to 31.
  for (int32_t area = 0; area < 32; ++area) EXPECT_FALSE(HasRow(4, 6, 0, area));
}

}  // namespace
