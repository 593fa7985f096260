// The gallery courtyard (0), the gallery door (1) and the gallery square (2) through the location
// test seam: each row's key with the story state its condition tests, the square's four menus
// chosen to their end, the hand-off file read back at the door, the exits and the travel stand;
// every scene under the scene checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "screens/overlays.h"
#include "script/script.h"
#include "tests/script/warehouse_scene.h"

namespace {

struct Gallery : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteAreaLocations(scene, {0, 1, 2, 25, 92}); }
  void TearDown() override { doomend = 0; }
};

bool Holds(int32_t item) { return std::find(InventPockets.begin(), InventPockets.end(), item) != InventPockets.end(); }
bool Off(int32_t object) { return CANCELOBJECTLIST[size_t(object)] == 1; }

// Whether the default reply of the verb was the one line given.
bool DefaultReply(const Watched& w, int32_t verb, int32_t carrying = 0) {
  if (w.lines.size() != 1) return false;
  const DefaultLines d = DefaultLinesFor(verb, carrying);
  for (int32_t i = 0; i < d.count; ++i)
    if (w.lines[0] == "[voice " + std::to_string(d.voices[i]) + "]") return true;
  return false;
}

// Location 0: one event with the guard present or not; the lines it gives and the flags after.
TEST_F(Gallery, CourtyardAnswersByTheGuardsState) {
  struct Case {
    int32_t day, gone, powder, talks, verb, object, item;
    std::vector<std::string> said;
    int32_t gone_after, powder_after, talks_after;
  };
  const Case cases[] = {
      {1, 0, 0, 1, 1, 2, 0, {"5"}, 0, 0, 1},                      // the sign, on any day
      {3, 1, 0, 1, 1, 2, 0, {"5"}, 1, 0, 1},
      {1, 0, 0, 1, 1, 3, 0, {"6", "7", "8"}, 0, 0, 1},            // the first scrap
      {3, 0, 0, 1, 1, 3, 0, {}, 0, 0, 1},                         // no guard: the row does nothing
      {2, 0, 0, 1, 3, 3, 0, {"9", "10"}, 0, 0, 1},
      {2, 1, 0, 1, 3, 3, 0, {}, 1, 0, 1},
      {1, 0, 0, 1, 1, 1, 0, {"12"}, 0, 0, 1},
      {1, 0, 0, 1, 5, 1, 0, {"13", "14", "15"}, 0, 0, 2},         // the first talk
      {1, 0, 0, 2, 5, 1, 0, {"16", "17"}, 0, 0, 2},               // a later talk
      {3, 0, 0, 1, 5, 1, 0, {}, 0, 0, 1},
      {1, 0, 0, 1, 2, 1, 0, {}, 0, 0, 1},                         // thrown out, without a word
      {1, 0, 0, 1, 1, 4, 0, {"1345"}, 0, 0, 1},
      {1, 0, 0, 1, 4, 1, 10, {"18"}, 0, 1, 1},                    // the powder
      {3, 0, 0, 1, 4, 1, 10, {}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    ResetStoryFlags();
    WorkoutCharOffsets();
    day = c.day;
    GUARDGONE_CG_CRTYD = c.gone;
    POWDERUSED_CG_CRTYD = c.powder;
    TALK2GUARD_CG_CRTYD = c.talks;
    if (c.item != 0) poke_inventory(c.item);
    Enter(0, 1, 2);
    const Watched w = Act(scene, c.verb, c.object, c.item);
    const std::string what = std::to_string(c.verb) + " " + std::to_string(c.object) + " day " + std::to_string(c.day);
    EXPECT_EQ(Ids(w), c.said) << what;
    EXPECT_EQ(GUARDGONE_CG_CRTYD, c.gone_after) << what;
    EXPECT_EQ(POWDERUSED_CG_CRTYD, c.powder_after) << what;
    EXPECT_EQ(TALK2GUARD_CG_CRTYD, c.talks_after) << what;
    EXPECT_EQ(Loc, 0) << what;
  }
}

TEST_F(Gallery, CourtyardRefusesTalkAndKickWhileTheGuardWrithes) {
  for (int32_t verb : {5, 2}) {
    POWDERUSED_CG_CRTYD = 1;
    Enter(0, 1, 2);
    EXPECT_TRUE(DefaultReply(Act(scene, verb, 1), verb)) << verb;
  }
}

TEST_F(Gallery, ThePowderSwapsTheScrapsAndTheSecondScrapSendsTheGuardAway) {
  poke_inventory(10);
  Enter(0, 1, 2);
  EXPECT_FALSE(Off(3));
  Act(scene, 4, 1, 10);
  EXPECT_EQ(POWDERUSED_CG_CRTYD, 1);
  EXPECT_TRUE(Off(3));
  EXPECT_FALSE(Off(4));
  Act(scene, 3, 4);
  EXPECT_TRUE(Holds(6));
  EXPECT_EQ(GUARDGONE_CG_CRTYD, 1);
  EXPECT_EQ(POWDERUSED_CG_CRTYD, 0);
  EXPECT_TRUE(Off(4));
  // The next visit: the guard and both scraps are gone.
  Enter(0, 1, 2);
  EXPECT_TRUE(Off(1));
  EXPECT_TRUE(Off(3));
  EXPECT_TRUE(Off(4));
  EXPECT_FALSE(Off(2));
}

TEST_F(Gallery, TheCourtyardsExitLeadsToTheSquareAlsoWhileTheGuardWrithes) {
  for (int32_t powder : {0, 1}) {
    POWDERUSED_CG_CRTYD = powder;
    Enter(0, 1, 2);
    WalkTo(scene, 2);
    EXPECT_EQ(Loc, 2) << powder;
    EXPECT_EQ(oldroom, 0) << powder;
    EXPECT_EQ(HotSpot, 0) << powder;
  }
}

// Location 1: the hand-off file written before the 3D section comes back at the door, with the
// three items and the two CDs the set-up adds, and the scene ends in location 92.
TEST_F(Gallery, TheDoorReadsTheHandoffFileBackAndLeadsTo92) {
  ResetStoryFlags();
  WorkoutCharOffsets();
  day = 2;
  GUARDGONE_CG_CRTYD = 1;
  CG_TALK = 1;
  NUM_OF_CDS = 7;
  poke_inventory(11);
  poke_inventory(31);
  zebmoney = 321;
  scene.cd.dir.sub("sound");
  DelayOn = 450;   // a display time the game's slider gives: the seam's own is none
  ASSERT_TRUE(doomsave());
  const std::array<int32_t, kPockets> pockets = InventPockets;

  // A fresh start with "doomend".
  ResetStoryFlags();
  WorkoutCharOffsets();
  zebmoney = 2;
  doomend = 1;
  Enter(1, 0, 0);
  EXPECT_EQ(day, 2);
  EXPECT_EQ(GUARDGONE_CG_CRTYD, 1);
  EXPECT_EQ(CG_TALK, 1);
  EXPECT_EQ(NUM_OF_CDS, 2);
  EXPECT_EQ(zebmoney, 321);
  for (int32_t p = 0; p < kPockets; ++p)
    if (pockets[size_t(p)] != 0) {
      EXPECT_EQ(InventPockets[size_t(p)], pockets[size_t(p)]) << p;
    }
  for (int32_t item : {24, 25, 9, 11, 31}) EXPECT_TRUE(Holds(item)) << item;
  EXPECT_EQ(zeb_gfx_off, 1);   // the hero shows only after the scene
  EXPECT_EQ(DelayOn, 450);
  DelayOn = kSeamDelayOn;

  const Watched w = RunWatched(scene);
  EXPECT_EQ(Ids(w), (std::vector<std::string>{"19", "20", "21", "22", "23"}));
  EXPECT_EQ(Loc, 92);
  EXPECT_EQ(oldroom, 1);
  EXPECT_EQ(HotSpot, 3);
}

// Location 2: what the set-up switches on by day.
TEST_F(Gallery, TheSquareShowsItsPeopleByDay) {
  struct Case {
    int32_t day;
    bool biscuit, guard, potato, poster;
  };
  for (const Case& c : {Case{1, false, false, false, false}, Case{2, false, false, true, true},
                        Case{3, true, true, false, false}}) {
    day = c.day;
    Enter(2, 0, 3);
    EXPECT_EQ(!Off(1), c.biscuit) << c.day;
    EXPECT_EQ(!Off(2), c.guard) << c.day;
    EXPECT_EQ(!Off(3), c.potato) << c.day;
    EXPECT_FALSE(Off(4)) << c.day;
    EXPECT_EQ(!Off(5), c.poster) << c.day;
    // The pointer shows an exit over areas 3 and 4 only: area 5 leads nowhere.
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{3, 4, 65535, 65535, 65535}));
  }
}

TEST_F(Gallery, TheSquareAnswersItsSingleRows) {
  struct Case {
    int32_t day, verb, object, item;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {1, 1, 4, 0, {"24"}}, {1, 5, 4, 0, {"25"}}, {1, 3, 4, 0, {"26"}}, {1, 2, 4, 0, {"27"}},
      {2, 1, 3, 0, {"28"}},
      {3, 5, 2, 0, {"70", "71"}},                 // the guard: captions only
      {3, 5, 1, 0, {"72", "73", "74"}},           // the Old Biscuit, talked to, kicked or used
      {3, 2, 1, 0, {"72", "73", "74"}},
      {3, 4, 1, 0, {"72", "73", "74"}},
  };
  for (const Case& c : cases) {
    day = c.day;
    Enter(2, 0, 3);
    const Watched w = Act(scene, c.verb, c.object, c.item);
    EXPECT_EQ(Ids(w), c.said) << c.verb << " " << c.object;
    EXPECT_EQ(Loc, 2);
  }
}

TEST_F(Gallery, ThePosterIsShownCloseUp) {
  day = 2;
  Enter(2, 0, 3);
  Act(scene, 1, 5);
  EXPECT_TRUE(Dispatched(2, 13, 1, 5));
  EXPECT_EQ(Loc, 2);
}

// The conversations with the Potato: each way through the menus, to its end.
TEST_F(Gallery, EveryWayThroughThePotatosMenusEndsWithNothingPending) {
  struct Case {
    int32_t talked;
    std::vector<int32_t> choices;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {0, {1, 1}, {"29", "30", "31", "32", "33"}},
      {0, {1, 2}, {"29", "30", "34", "35", "36", "37"}},
      {0, {1, 3}, {"29", "30", "38", "39"}},
      {0, {2, 1}, {"40", "41", "42", "43"}},
      {0, {2, 2}, {"40", "41", "44", "45", "46"}},
      {0, {2, 3}, {"40", "41", "47", "48", "49"}},
      {0, {3}, {"50", "51", "52", "53"}},
      {1, {1}, {"54", "55", "56", "57"}},
      {1, {2}, {"54", "58", "59", "60"}},
      {1, {3}, {"54", "61", "62", "63"}},
  };
  for (const Case& c : cases) {
    day = 2;
    CG_TALK = c.talked;
    Enter(2, 0, 3);
    std::vector<std::string> said = Ids(Act(scene, 5, 3));
    EXPECT_EQ(CG_TALK, 1);
    for (int32_t k : c.choices) {
      ASSERT_EQ(Dialog, 1) << said.size();
      StringsOff();
      scene.Choose(k);
      for (const std::string& id : Ids(RunWatched(scene))) said.push_back(id);
    }
    EXPECT_EQ(said, c.said) << c.talked << " " << c.choices[0];
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(qelrep, 0);
  }
}

TEST_F(Gallery, ThePotatoPaysTwentyForItemTwentyOneAndRefusesTheRest) {
  day = 2;
  zebmoney = 5;
  poke_inventory(21);
  Enter(2, 0, 3);
  const Watched w = Act(scene, 4, 3, 21);
  EXPECT_EQ(Ids(w), (std::vector<std::string>{"64", "65", "66", "67", "68", "69"}));
  EXPECT_EQ(zebmoney, 25);
  EXPECT_EQ(zeb_gfx_off, 0);

  poke_inventory(10);
  EXPECT_TRUE(DefaultReply(Act(scene, 4, 3, 10), 4, 1));
  EXPECT_EQ(zebmoney, 25);
}

TEST_F(Gallery, TheSquaresExits) {
  struct Case {
    int32_t day, area, location, hotspot;
  };
  const Case cases[] = {
      {1, 3, 3, 0}, {2, 3, 3, 0}, {3, 3, 3, 0},
      {1, 4, 0, 2}, {2, 4, 0, 2}, {3, 4, 2, -1},   // not back to the courtyard on day 3
      {1, 5, 2, -1}, {2, 5, 2, -1}, {3, 5, 2, -1}, // location 4 has no way out: the hero stays
  };
  for (const Case& c : cases) {
    day = c.day;
    Enter(2, 0, 3);
    WalkTo(scene, c.area);
    EXPECT_EQ(Loc, c.location) << c.day << " " << c.area;
    if (c.location != 2) {
      EXPECT_EQ(oldroom, 2) << c.day << " " << c.area;
      EXPECT_EQ(HotSpot, c.hotspot) << c.day << " " << c.area;
    }
  }
}

TEST_F(Gallery, StayingInTheSquareSetsItsSceneryGoingAgain) {
  day = 2;
  Enter(2, 0, 3);
  EXPECT_EQ(frameNb[3], 80000);
  EXPECT_EQ(frameNb[2], 80000);
  WalkTo(scene, 5);
  EXPECT_EQ(Loc, 2);
  EXPECT_EQ(frameNb[3], 80000);   // the scenery loop
  EXPECT_EQ(frameNb[2], 80000);   // the Potato idling
}

TEST_F(Gallery, TheHitSystemTravelsFromStandTwoAndTheSquareIsArrivedAtByTheMap) {
  struct Case {
    int32_t destination, location;
  };
  for (const Case& c : {Case{5, 25}, Case{0, 2}}) {
    day = 1;
    zebmoney = 10;
    USED_HITS = 0;
    Enter(2, 0, 3);
    NextOverlayResults.destination = c.destination;
    Act(scene, 4, 4);
    EXPECT_EQ(Loc, c.location) << c.destination;
    EXPECT_EQ(USED_HITS, c.destination != 0 ? 1 : 0);
    // Back in the square by the map: its arrival plays and it counts itself as the room left.
    if (c.location == 2) {
      EXPECT_EQ(oldroom, 2);
    }
  }
}

}  // namespace
