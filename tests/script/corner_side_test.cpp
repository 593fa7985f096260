// The side streets through the location test seam: the street with the bullet holes (23) and its
// passer-by with both menus, the TV shop's front (24) with the mushroom and the door scene, the
// shop (25) with its HIT stand, the unfinished place (26) and the wooden fence (27), and the exits
// of all five.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/daycycle.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "screens/overlays.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/corner_scene.h"

namespace {

// Plays the side streets, locations 23 to 27, on one scene: a test sets the story flags that
// decide who is present, enters, acts or picks from a menu, runs the scheduled steps and compares
// lines, steps and flags with a table. Exits are taken with WalkOnto, which reports a floor area
// directly instead of walking the hero there. The scene and the flags live on between rounds, so
// each case sets the flags it depends on, and some checks after a loop rely on the state its last
// case left.
struct SideStreets : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteCornerLocations(scene); }
};

// Counts pockets instead of asking whether the item is held, because one item can fill several
// pockets.
int32_t Pockets(int32_t item) {
  int32_t n = 0;
  for (int32_t p : InventPockets) n += p == item ? 1 : 0;
  return n;
}

// ---- 23: the street with the bullet holes ----

TEST_F(SideStreets, NoPasserByComesBeforeTheGuardIsDefeatedOrOnceHisSceneHasEnded) {
  struct Case {
    int32_t guard, pp;
  };
  // The first two cases keep him away through the guard's state alone, which is below 2; the last
  // two through PRE_PP alone.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 1}}) {
    QELBERT_T_NUT = c.guard;
    PRE_PP = c.pp;
    Enter(23, 3, 12);
    EXPECT_EQ(qelrep, 0) << c.guard << " " << c.pp;
    const Watched w = RunWatched(scene);
    EXPECT_FALSE(w.Said("1852"));
    EXPECT_FALSE(Dispatched(23, 13, 1, 3));
    EXPECT_EQ(loopsoundset, 0);
  }
  EXPECT_STREQ(ObjectLabel(1), "Bullet holes");
  EXPECT_STREQ(ObjectLabel(2), "The Creamery Window");
  // Area 2 is listed although it leads nowhere: walking onto it starts the joke. Areas 5 and 0 are
  // the ways to 12 and 16, so 0 is a real area here and 65535 the filler.
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{2, 5, 0, 65535, 65535}));
  EXPECT_EQ(TS_SMAK4_OPEN, 1);
}

TEST_F(SideStreets, WithItemThirteenThePasserByBuysItUnlessTheHeroSaysNo) {
  struct Case {
    int32_t choice;
    std::vector<const char*> lines;
    bool sold;
    int32_t pp, last_step;
  };
  // Choices 1 and 3 both sell, set PRE_PP and end at step 13. Choice 2 keeps the item, ends at
  // step 12 and leaves PRE_PP at 0, so he can come again.
  const Case cases[] = {{1, {"loc23row4", "434"}, true, 1, 13},
                        {2, {"loc23row5"}, false, 0, 12},
                        {3, {"loc23row6", "437", "438"}, true, 1, 13}};
  for (const Case& c : cases) {
    QELBERT_T_NUT = 2;
    // The sale in the previous case sets this to 1, which would keep him away.
    PRE_PP = 0;
    // Added twice, so that a sale removing just one pocket would leave a count of 1 and fail.
    poke_inventory(13);
    poke_inventory(13);
    Enter(23, 3, 12);
    // Entering only queues his opening line in slot 0; it plays in the run that follows.
    EXPECT_STREQ(scene.Slot(0), "[voice 1852]");
    const Watched arrival = RunWatched(scene);
    EXPECT_TRUE(arrival.Said("loc23row2"));
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 0);
    EXPECT_EQ(loopsoundset, 1) << "the ambient loop plays while he is there";
    EXPECT_EQ(TS_SMAK14_OPEN, 1);
    scene.Choose(c.choice);
    const Watched w = RunWatched(scene);
    for (const char* l : c.lines) EXPECT_TRUE(w.Said(l)) << c.choice << " " << l;
    EXPECT_TRUE(Dispatched(23, 13, c.last_step, 3)) << c.choice;
    EXPECT_EQ(Pockets(13), c.sold ? 0 : 2) << "a sale takes every pocket of item 13";
    EXPECT_EQ(PRE_PP, c.pp);
    EXPECT_EQ(loopsoundset, 0) << c.choice;
    EXPECT_EQ(zeb_gfx_off, 0);
    EXPECT_EQ(Loc, 23);
    // The refusal leaves item 13 in the pockets; it is removed so that the next case starts with
    // its own two.
    remove_obj(13);
  }
}

TEST_F(SideStreets, WithoutItemThirteenThePasserByLeavesAfterEveryAnswerForGood) {
  struct Case {
    int32_t choice;
    const char *line, *reply;
  };
  const Case cases[] = {{1, "loc23row12", "440"}, {2, "loc23row13", "442"}, {3, "loc23row14", "444"}};
  for (const Case& c : cases) {
    QELBERT_T_NUT = 2;
    PRE_PP = 0;
    Enter(23, 3, 12);
    RunWatched(scene);
    ASSERT_EQ(Dialog, 1);
    // Menu 1 is the one for a hero without item 13; with the item it is menu 0.
    EXPECT_EQ(TalkNum, 1);
    EXPECT_EQ(TS_SMAK9_OPEN, 1);
    scene.Choose(c.choice);
    const Watched w = RunWatched(scene);
    EXPECT_TRUE(w.Said(c.line) && w.Said(c.reply)) << c.choice;
    EXPECT_TRUE(Dispatched(23, 13, 13, 3));
    // Unlike the refusal with item 13 in hand, each answer here ends his visits.
    EXPECT_EQ(PRE_PP, 1);
    EXPECT_EQ(loopsoundset, 0);
    // The next visit: no passer-by; the videos flagged on the last visit are closed again harmlessly.
    Enter(23, 3, 12);
    // The guard's state is still 2, so PRE_PP alone holds him back.
    EXPECT_EQ(qelrep, 0);
  }
}

TEST_F(SideStreets, TheStreetsLooksAndTheJokeOnAreaTwo) {
  Enter(23, 3, 12);
  const Watched holes = Act(scene, 1, 1);
  EXPECT_TRUE(holes.Said("430") && holes.Said("loc23row22"));
  EXPECT_TRUE(Act(scene, 1, 2).Said("156"));
  // The joke runs twice in one visit: its videos are closed at its end and open again.
  for (int32_t i = 0; i < 2; ++i) {
    // Drops the text and any pending continuation left by the previous run, so slot 0 shows the
    // joke's own first caption.
    StringsOff();
    ClearContinuation();
    WalkOnto(23, 2);
    EXPECT_STREQ(scene.Slot(0), "[caption loc23row26]");
    const Watched w = RunWatched(scene);
    EXPECT_TRUE(w.Said("1853") && w.Said("loc23row28")) << i;
    EXPECT_TRUE(Dispatched(23, 13, 3, 2));
    EXPECT_EQ(RoomVideoOpen[14], 0);
    EXPECT_EQ(RoomVideoOpen[15], 0);
    EXPECT_EQ(Loc, 23);
  }
}

// ---- 24: the TV shop's front ----

TEST_F(SideStreets, TheMushroomStandsThereOnlyOnceTheGunShopHasBeenDealtWith) {
  struct Case {
    int32_t cake, shop;
    bool here;
  };
  // Both flags are needed; either one alone leaves object 5 cancelled. The last case has him
  // present, and the checks after the loop depend on that.
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, false}, Case{0, 1, false}, Case{1, 1, true}}) {
    CAKE_MOUSSE = c.cake;
    GUN_SHOP2 = c.shop;
    Enter(24, 3, 22);
    EXPECT_EQ(CANCELOBJECTLIST[5], c.here ? 0 : 1) << c.cake << " " << c.shop;
  }
  EXPECT_STREQ(ObjectLabel(5), "Shady Mushroom");
  EXPECT_STREQ(ObjectLabel(4), "Peas");
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{1, 4, 5, 65535, 65535}));
  // Kicked before and after he has spoken; looked at; talked to.
  DT_MUSH_TALK = 0;
  // The order counts: a kick gives 449 until he has been talked to, which sets DT_MUSH_TALK, and
  // 448 from then on.
  EXPECT_TRUE(Act(scene, 2, 5).Said("449"));
  EXPECT_TRUE(Act(scene, 1, 5).Said("446"));
  EXPECT_TRUE(Act(scene, 5, 5).Said("loc24row2"));
  EXPECT_EQ(DT_MUSH_TALK, 1);
  EXPECT_TRUE(Act(scene, 2, 5).Said("448"));
  for (int32_t object : {2, 3}) EXPECT_TRUE(Act(scene, 1, object).Said("450"));
  EXPECT_TRUE(Act(scene, 1, 1).Said("451"));
}

TEST_F(SideStreets, TheShopDoorScenePlaysOnTheFirstWalkOutOnly) {
  TVE_OPEN = 0;
  Enter(24, 3, 22);
  EXPECT_EQ(TVE_OPEN, 0) << "not from the shop";
  // Coming from 25 marks the door scene as played while entering, before any of its steps run;
  // coming from 22 leaves the flag alone.
  Enter(24, 1, 25);
  EXPECT_EQ(TVE_OPEN, 1);
  RunWatched(scene);
}

TEST_F(SideStreets, TheFrontsExitsLeadOnOnceTheScreensHaveStopped) {
  struct Case {
    int32_t area, seen, location, step, sequence;
  };
  // The last two rows differ only in whether the corner has been seen: area 5 then leads to 16,
  // otherwise the hero stays in 24 and no step is checked.
  const Case cases[] = {{1, 0, 25, 1, 111}, {4, 0, 22, 4, 444}, {5, 1, 16, 5, 555}, {5, 0, 24, 0, 0}};
  for (const Case& c : cases) {
    DT_STCNR_VIS = c.seen;
    STCNR_COUNT = 1;
    Enter(24, 3, 22);
    WalkOnto(24, c.area);
    RunWatched(scene, true);
    EXPECT_EQ(Loc, c.location) << c.area << " " << c.seen;
    if (c.location != 24) {
      EXPECT_EQ(oldroom, 24);
      EXPECT_TRUE(Dispatched(24, 13, c.step, c.sequence));
    }
  }
}

// ---- 25: the TV shop ----

TEST_F(SideStreets, TheShopsTelevisionAndHitStandAnswerEveryVerb) {
  Enter(25, 1, 24);
  EXPECT_STREQ(ObjectLabel(2), "HIT System");
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{1, 65535, 65535, 65535, 65535}));
  struct Case {
    int32_t verb, object;
    const char* line;
  };
  // The rows for object 2 give the same lines, 24 to 27, as the HIT stand at the taxi stop.
  const Case cases[] = {{2, 1, "458"}, {4, 1, "459"}, {3, 1, "460"}, {5, 1, "461"},
                        {1, 2, "24"},  {5, 2, "25"},  {3, 2, "26"},  {2, 2, "27"}};
  for (const Case& c : cases) EXPECT_TRUE(Act(scene, c.verb, c.object).Said(c.line)) << c.verb << " " << c.object;
  const Watched look = Act(scene, 1, 1);
  EXPECT_TRUE(look.Said("456") && look.Said("loc25row3"));
}

TEST_F(SideStreets, TheHitStandRidesWhereTheMapSendsTheHeroOrBackIntoTheShop) {
  struct Case {
    int32_t destination, location;
  };
  // Destination 0 means no trip: the hero is set down in the shop again and USED_HITS stays at 0.
  for (const Case& c : {Case{2, 2}, Case{0, 25}}) {
    Enter(25, 1, 24);
    zebmoney = 50;
    USED_HITS = 0;
    NextOverlayResults.destination = c.destination;
    Act(scene, 4, 2, 0, true);
    EXPECT_EQ(Loc, c.location) << c.destination;
    EXPECT_EQ(USED_HITS, c.destination != 0 ? 1 : 0);
    EXPECT_TRUE(Dispatched(c.location, 11, 0, 0));
  }
  Enter(25, 1, 24);
  WalkOnto(25, 1);
  EXPECT_EQ(Loc, 24);
  EXPECT_EQ(oldroom, 25);
}

// ---- 26: the unfinished place; 27: the wooden fence ----

TEST_F(SideStreets, TheUnfinishedPlaceWalksTheHeroToBothSpotsOnArrival) {
  Enter(26, 0, 12);
  EXPECT_STREQ(scene.Slot(0), "[voice 1836]");
  const Watched w = RunWatched(scene);
  EXPECT_TRUE(w.Said("loc26row2") && w.Said("loc26row3"));
  EXPECT_TRUE(Dispatched(26, 13, 1, 2));
  // Both spots are visited in turn, object 3 and then object 2, so only the second still holds
  // him.
  EXPECT_EQ(ison(2), 1) << "he ends at the second spot";
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{0, 65535, 65535, 65535, 65535}));
  WalkOnto(26, 0);
  EXPECT_EQ(Loc, 12);
  EXPECT_EQ(oldroom, 26);
}

TEST_F(SideStreets, TheThirdKickBreaksThroughTheFenceAndLaterKicksOnlyHurt) {
  Enter(27, 0, 13);
  EXPECT_STREQ(ObjectLabel(1), "Wooden Fence");
  struct Case {
    int32_t verb;
    const char* line;
  };
  for (const Case& c : {Case{1, "464"}, Case{4, "465"}, Case{5, "466"}, Case{3, "467"}})
    EXPECT_TRUE(Act(scene, c.verb, 1).Said(c.line)) << c.verb;
  // Counts the kicks across visits. The first two only raise it, the third brings it to 3 and
  // takes the hero through to 9.
  ATT_FENCE = 0;
  for (int32_t kick = 1; kick <= 2; ++kick) {
    const Watched w = Act(scene, 2, 1);
    EXPECT_EQ(ATT_FENCE, kick);
    EXPECT_EQ(Loc, 27);
    EXPECT_FALSE(w.Said("468"));
  }
  Act(scene, 2, 1, 0, true);
  EXPECT_EQ(ATT_FENCE, 3);
  EXPECT_TRUE(Dispatched(27, 13, 1, 1));
  EXPECT_EQ(Loc, 9);
  EXPECT_EQ(oldroom, 27);
  EXPECT_EQ(zeb_gfx_off, 0) << "the hero shows on the fence's other side";
  // Back at the fence: a fourth kick only hurts.
  Enter(27, 0, 13);
  EXPECT_TRUE(Act(scene, 2, 1).Said("468"));
  EXPECT_EQ(ATT_FENCE, 4);
  EXPECT_EQ(Loc, 27);
  WalkOnto(27, 1);
  EXPECT_EQ(Loc, 13);
  EXPECT_EQ(oldroom, 27);
}

TEST_F(SideStreets, TheStreetsExitsLeadToTheCrossingAndTheCreamery) {
  struct Case {
    int32_t area, location;
  };
  for (const Case& c : {Case{0, 16}, Case{5, 12}}) {
    Enter(23, 3, 12);
    // Entering may have scheduled steps that were never run here; they are dropped so that the
    // exit is taken by itself.
    ClearContinuation();
    WalkOnto(23, c.area);
    EXPECT_EQ(Loc, c.location) << c.area;
    EXPECT_EQ(oldroom, 23);
  }
}

}  // namespace
