// Downtown's alleys through the location test seam: the crate alley's bird, crate and door (10),
// the placeholder next to it (11), the creamery's Yoghurt lady and the fence that gives way in
// five stages (12), the gallery wall's wallet (13) and the guarded entrance's door, screen and
// questions (14), with the exits of each.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/heroanim.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/downtown_scene.h"

namespace {

// Plays locations 10 to 14 by setting story flags, arriving with Enter, applying a verb to an
// object with Act and finishing scenes with RunWatched, then compares the spoken lines, the
// dispatched steps, the flags and Loc. The flags, Loc, oldroom and the inventory are globals that
// the scripts read and write too, so the order of calls matters: a flag that decides the arrival
// is set before Enter, and one that the arrival itself would change is set after it. Loops that
// walk out of a location enter it again for the next case.
struct DowntownAlleys : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteDowntownLocations(scene); }
};

// Reports floor area `area` to the location's script as function 6. The global Func is set to the
// same number as the argument, so code that reads either one sees the same function.
void WalkTo(int32_t location, int32_t area) {
  Func = 6;
  CallFunc(location, 6, 0, area);
}

// ---- 10: the crate alley ----

TEST_F(DowntownAlleys, TheBirdStrikesOnTheFirstLookAndIsGoneForGood) {
  Enter(10, 0, 14);
  EXPECT_EQ(CRMAS, 1) << "the first visit";
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{5, 6, 65535, 65535, 65535}));
  RunWatched(scene);
  // Looking (verb 1) at object 4 is the trigger: it moves CRMAS from 1 to 2 and switches the
  // object off in CANCELOBJECTLIST.
  const Watched w = Act(scene, 1, 4);
  EXPECT_TRUE(w.Said("145"));
  EXPECT_TRUE(w.Said("loc10row4a") && w.Said("loc10row4b"));
  EXPECT_EQ(CRMAS, 2);
  EXPECT_EQ(CANCELOBJECTLIST[4], 1);
  // Leaving keeps the bird gone; leaving before it struck only marks the visit.
  struct Case {
    int32_t crmas, area, location, after;
  };
  // Each row gives CRMAS before the walk, the floor area, the location reached and CRMAS
  // afterwards. Only 0 changes, to 1; the values 1 and 2 come through unaltered.
  for (const Case& c : {Case{2, 5, 14, 2}, Case{2, 6, 12, 2}, Case{1, 5, 14, 1}, Case{0, 6, 12, 1}}) {
    Enter(10, 0, 14);
    ClearContinuation();
    // Written after Enter because the arrival turns 0 into 1 by itself, which would spoil the last
    // row.
    CRMAS = c.crmas;
    WalkTo(10, c.area);
    EXPECT_EQ(Loc, c.location);
    EXPECT_EQ(oldroom, 10);
    EXPECT_EQ(CRMAS, c.after) << c.crmas << " " << c.area;
  }
  // A fresh arrival with CRMAS at 2 has to switch object 4 off again, so the flag carries the
  // bird's absence from visit to visit.
  CRMAS = 2;
  Enter(10, 0, 14);
  EXPECT_EQ(CANCELOBJECTLIST[4], 1);
}

TEST_F(DowntownAlleys, TheCrateAlleysCrateDoorAndLooks) {
  // Starts with the bird already gone, so its attack does not mix with the lines checked here.
  CRMAS = 2;
  Enter(10, 0, 14);
  for (auto [object, line] : std::vector<std::pair<int32_t, const char*>>{{1, "148"}, {2, "149"}, {3, "150"}})
    EXPECT_TRUE(Act(scene, 1, object).Said(line)) << object;
  // The same kick on object 3 is answered twice: with 151 while the door is unused, and with 152
  // once verb 4 has set USED_CRMAS to 1.
  EXPECT_TRUE(Act(scene, 2, 3).Said("151"));
  Act(scene, 4, 3);
  EXPECT_EQ(USED_CRMAS, 1);
  EXPECT_TRUE(Act(scene, 2, 3).Said("152"));
  Act(scene, 4, 1);
  EXPECT_TRUE(Dispatched(10, 13, 1, 1)) << "the crate's cut-away";
  // Zero means the hero is drawn again after the cut-away.
  EXPECT_EQ(zeb_gfx_off, 0);
}

TEST_F(DowntownAlleys, TheLocationNextToTheAlleyHasThePlaceholderRows) {
  Enter(11, 0, 0);
  EXPECT_STREQ(ObjectLabel(2), "A generic thing.");
  Act(scene, 1, 2);
  EXPECT_STREQ(scene.Slot(0), "A generic thing. Nothing more to say.");
}

// ---- 12: the creamery ----

TEST_F(DowntownAlleys, TheCreamerysFirstArrivalAndTheYoghurtLadysDanceOncePerVisit) {
  // Makes the next arrival the first one. Enter clears the flag before the arrival scene runs, so
  // that scene cannot start again on a later visit.
  FIRSTVISIT_DT_CRMRY = 1;
  Enter(12, 0, 23);
  EXPECT_EQ(FIRSTVISIT_DT_CRMRY, 0);
  RunWatched(scene);
  EXPECT_TRUE(Dispatched(12, 13, 50, 150));
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{0, 5, 65535, 65535, 65535}));
  Act(scene, 1, 5);
  EXPECT_TRUE(Dispatched(12, 13, 1, 5));
  EXPECT_EQ(DB_TEMP, 1);
  // Empties the record of dispatched calls; otherwise the first look's entry would still be found
  // and the check for a missing second dance would fail.
  CallFuncCount = 0;
  Act(scene, 1, 5);
  EXPECT_FALSE(Dispatched(12, 13, 1, 5)) << "once per visit";
  // Arriving again sets DB_TEMP back to 0, which is what limits the dance to once per visit and
  // not once per game.
  Enter(12, 3, 10);
  EXPECT_EQ(DB_TEMP, 0);
  EXPECT_FALSE(Dispatched(12, 13, 50, 150));
  for (int32_t verb : {3, 4, 5}) {
    const Watched w = Act(scene, verb, 5);
    EXPECT_TRUE(w.lines.empty()) << "only a giggle: " << verb;
  }
}

TEST_F(DowntownAlleys, TheCreamerysLinesAtTheFence) {
  Enter(12, 3, 10);
  struct Case {
    int32_t verb, object;
    const char* line;
  };
  const Case cases[] = {{1, 4, "156"}, {1, 1, "157"}, {1, 3, "163"}, {4, 3, "164"}, {1, 2, "165"}, {4, 2, "166"}};
  for (const Case& c : cases) EXPECT_TRUE(Act(scene, c.verb, c.object).Said(c.line)) << c.verb << " " << c.object;
}

TEST_F(DowntownAlleys, TheFenceGivesWayOnlyToAKickAfterItemTwentyThree) {
  Enter(12, 3, 10);
  struct Kick {
    int32_t before, after;
    std::vector<const char*> lines;
  };
  // Kicks before item 23: a line, a longer line, a line with the hero's answer, then the answer.
  const Kick kicks[] = {{0, 1, {"158"}}, {1, 2, {"159", "loc12row12"}}, {2, 3, {"161", "loc12row13"}},
                        {3, 3, {"loc12row13"}}};
  // FENCE_FLAG is carried from one kick to the next and not set by the table, so the rows must
  // stay in this order. The flag goes 0, 1, 2, 3 and then stays at 3 however often the fence is
  // kicked without the item.
  for (const Kick& k : kicks) {
    ASSERT_EQ(FENCE_FLAG, k.before);
    // Clears the captions of the previous kick, so that the lines found belong to this one.
    StringsOff();
    scene.Click(2, 1);
    const Watched w = RunWatched(scene);
    for (const char* l : k.lines) EXPECT_TRUE(w.Said(l)) << k.before << " " << l;
    EXPECT_EQ(FENCE_FLAG, k.after);
  }
  Act(scene, 4, 1);
  EXPECT_EQ(Loc, 12) << "the fence holds";
  // The last two stages need both actions in order: item 23 used on the fence raises the flag from
  // 3 to 4 with the hero still in 12, and the following kick raises it to 5 and takes him to 10.
  poke_inventory(23);
  Act(scene, 4, 1, 23);
  EXPECT_EQ(FENCE_FLAG, 4);
  EXPECT_EQ(Loc, 12);
  Act(scene, 2, 1);
  EXPECT_EQ(FENCE_FLAG, 5);
  EXPECT_EQ(Loc, 10) << "through the fence to the crate alley";
  EXPECT_EQ(oldroom, 12);
  // Once broken, the fence is a way through.
  Enter(12, 3, 10);
  Act(scene, 4, 1);
  EXPECT_EQ(Loc, 10);
  EXPECT_TRUE(Dispatched(12, 13, 6, 1));
}

TEST_F(DowntownAlleys, TheCreamerysExitsStopTheYoghurtLadyFirst) {
  struct Case {
    int32_t area, step, location;
  };
  // Each exit has its own stopping step, 8 for area 5 and 10 for area 0. Loc is compared after
  // RunWatched, since the hero leaves at the end of that scene.
  for (const Case& c : {Case{5, 8, 26}, Case{0, 10, 23}}) {
    Enter(12, 3, 10);
    ClearContinuation();
    WalkTo(12, c.area);
    RunWatched(scene);
    EXPECT_TRUE(Dispatched(12, 13, c.step, 1));
    EXPECT_EQ(Loc, c.location);
    EXPECT_EQ(oldroom, 12);
  }
}

// ---- 13: the gallery wall ----

TEST_F(DowntownAlleys, EveryActionOnTheWalletEndsInLocationSixteen) {
  for (int32_t verb : {1, 3, 4}) {
    // Puts the wallet back for each verb, because the previous round took it and ended in location
    // 16.
    GOTWALLET = 0;
    Enter(13, 4, 8);
    const Watched w = Act(scene, verb, 3);
    EXPECT_TRUE(w.Said("167") && w.Said("loc13row5")) << verb;
    EXPECT_EQ(GOTWALLET, 1);
    EXPECT_EQ(Loc, 16) << verb;
    EXPECT_EQ(oldroom, 13);
  }
}

TEST_F(DowntownAlleys, TheGalleryWallsLinesAndExits) {
  Enter(13, 4, 8);
  EXPECT_STREQ(ObjectLabel(3), "Wallet");
  EXPECT_TRUE(Act(scene, 1, 1).Said("169"));
  EXPECT_TRUE(Act(scene, 4, 1).Said("170"));
  EXPECT_TRUE(Act(scene, 1, 4).Said("171"));
  for (auto [area, location] : std::vector<std::pair<int32_t, int32_t>>{{2, 27}, {3, 14}, {5, 8}}) {
    // The previous walk left the wall, so each exit needs a new arrival.
    Enter(13, 4, 8);
    WalkTo(13, area);
    EXPECT_EQ(Loc, location) << area;
    EXPECT_EQ(oldroom, 13);
  }
}

// ---- 14: the guarded entrance ----

TEST_F(DowntownAlleys, TheEntrancePlaysTheHeroThrownOutOnceAndThenLetsHimIn) {
  // Values 1 and 2 both play the throwing out. The arrival uses the value up and opens the door
  // before the scene has run, so a later visit does not repeat it.
  for (int32_t thrown : {1, 2}) {
    THROW_OUT = thrown;
    GSE_OPEN = 0;
    Enter(14, 0, 15);
    EXPECT_EQ(THROW_OUT, 0);
    EXPECT_EQ(GSE_OPEN, 1);
    const Watched w = RunWatched(scene);
    EXPECT_TRUE(w.Said("loc14row2")) << thrown;
  }
  // The value 3 is what walking out of the gun shop leaves behind: it is kept and starts no scene.
  THROW_OUT = 3;
  Enter(14, 0, 15);
  EXPECT_EQ(THROW_OUT, 3);
  EXPECT_FALSE(Dispatched(14, 13, 1, 1));
  // The door opens at once once the hero was let in.
  Act(scene, 4, 1);
  EXPECT_EQ(Loc, 15);
  EXPECT_EQ(oldroom, 14);
}

TEST_F(DowntownAlleys, TheDoorAsksAndTheInvitationLetsTheHeroIn) {
  struct Case {
    bool invitation;
    int32_t location;
    std::vector<const char*> lines;
  };
  const Case cases[] = {{true, 15, {"175", "183"}}, {false, 14, {"175", "183", "187", "188"}}};
  for (const Case& c : cases) {
    // The door must be shut again for each row, since with GSE_OPEN at 1 using it leads straight
    // to 15 without questions.
    GSE_OPEN = 0;
    THROW_OUT = 0;
    Enter(14, 0, 10);
    if (c.invitation) poke_inventory(20);
    Watched w = Act(scene, 4, 1);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 0);
    EXPECT_STREQ(scene.Slot(10), "[caption loc14menu0a]");
    EXPECT_STREQ(scene.Slot(11), "[caption loc14menu0b]");
    EXPECT_EQ(DB_TEMP, 2);
    // Choices count from 1 and the menu's slots from 10, so choice 2 is the answer in slot 11.
    scene.Choose(2);
    const Watched rest = RunWatched(scene);
    // Joins the lines spoken before the menu with those after the answer, since the expected list
    // covers the whole conversation.
    w.lines.insert(w.lines.end(), rest.lines.begin(), rest.lines.end());
    for (const char* l : c.lines) EXPECT_TRUE(w.Said(l)) << c.invitation << " " << l;
    EXPECT_EQ(Loc, c.location);
    EXPECT_EQ(object_in_inventory(20), 0) << "shown and kept by the door";
    EXPECT_EQ(GSE_OPEN, c.invitation ? 1 : 0);
    EXPECT_EQ(AniZebOff, 0);
  }
}

TEST_F(DowntownAlleys, EveryPleaOfTheReferralMenuIsTurnedAway) {
  for (int32_t plea : {1, 2, 3}) {
    GSE_OPEN = 0;
    Enter(14, 0, 10);
    Act(scene, 4, 1);
    // The first answer of menu 0 leads on to menu 1, whose three pleas all end in the same
    // refusal.
    scene.Choose(1);
    RunWatched(scene);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 1);
    EXPECT_STREQ(scene.Slot(10), "[voice 177]");
    EXPECT_STREQ(scene.Slot(12), "[voice 179]");
    scene.Choose(plea);
    const Watched w = RunWatched(scene);
    for (const char* l : {"180", "181", "182"}) EXPECT_TRUE(w.Said(l)) << plea << " " << l;
    EXPECT_TRUE(Dispatched(14, 13, 10, 1));
    EXPECT_EQ(Loc, 14);
    EXPECT_EQ(AniZebOff, 0);
    EXPECT_EQ(Dialog, 0);
  }
}

TEST_F(DowntownAlleys, TheSecurityScreenAnswersThreeKicksAndTheEntrancesLines) {
  Enter(14, 0, 10);
  const char* answers[] = {"193", "191", "192", "192"};
  const int32_t after[] = {1, 2, 2, 2};
  for (int32_t k = 0; k < 4; ++k) {
    EXPECT_TRUE(Act(scene, 2, 4).Said(answers[k])) << k;
    EXPECT_EQ(LOOKGRATE, after[k]);
  }
  Enter(14, 0, 10);
  EXPECT_EQ(LOOKGRATE, 0);
  struct Case {
    int32_t verb, object;
    const char* line;
  };
  const Case cases[] = {{1, 3, "172"}, {1, 2, "173"}, {1, 4, "190"}, {1, 5, "198"},
                        {4, 5, "199"}, {3, 5, "200"}, {1, 1, "174"}};
  for (const Case& c : cases) EXPECT_TRUE(Act(scene, c.verb, c.object).Said(c.line)) << c.verb << " " << c.object;
  // There is no kick among the cases above, so the count of 1 comes from another action on this
  // visit; the arrival had set it to 0.
  EXPECT_EQ(LOOKGRATE, 1);
  EXPECT_EQ(DB_TEMP, 1);
  for (auto [area, location] : std::vector<std::pair<int32_t, int32_t>>{{1, 10}, {5, 13}}) {
    Enter(14, 0, 10);
    WalkTo(14, area);
    EXPECT_EQ(Loc, location) << area;
    EXPECT_EQ(oldroom, 14);
  }
}

}  // namespace
