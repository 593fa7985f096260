// The tower block's ground floor: behind the reception desk (108) and the lift lobby (113): the
// sleeping doorman and his money, the note, the telephone, the painting, the lift out of order and
// the repairman's swap, every row by day and story.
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
#include "engine/text.h"
#include "script/storyflags.h"
#include "tests/script/tower_scene.h"

namespace {

// Passes until slot `slot` shows `text` (at most `passes`); whether it did.
bool RunUntilShown(TowerScene& t, int32_t slot, const char* text, int32_t passes = 400) {
  // The slot is read before each pass, so text already on screen returns true without running one,
  // and text that first appears on the last pass is not seen.
  for (int32_t i = 0; i < passes; ++i) {
    if (std::string(t.scene.Slot(slot)) == text) return true;
    t.scene.Run(1);
  }
  return false;
}

// Day 1 is entered first to show that the labels and object 7 are there at all; the same scene
// then goes on to day 2, where the clicks must have no effect.
TEST(TowerDesk, OnlyDay1HasTheDoormanAndOnOtherDaysHisChairsDoNothing) {
  TowerScene t;
  t.EnterOn(1, 108, 114, 3);
  EXPECT_STREQ(ObjectLabel(4), "Sleeping doorman");
  EXPECT_STREQ(ObjectLabel(7), "$nackers in doorman's pocket");
  EXPECT_TRUE(Clickable(7));
  t.EnterOn(2, 108, 114, 3);
  EXPECT_STREQ(ObjectLabel(5), "Chair");
  const struct {
    int32_t verb, object, item;
  } cases[] = {{1, 4, 0}, {1, 5, 0}, {5, 4, 0}, {5, 5, 0}, {2, 4, 0}, {2, 5, 0}, {1, 7, 0}, {3, 7, 0}, {4, 7, 33}};
  // Each click is sent as an event, without the pointer, so it reaches the rows even for an object
  // the player could not point at. The message's front() is evaluated just when the check fails,
  // which means shown is not empty.
  for (const auto& c : cases) {
    if (c.item != 0) Carry(c.item);
    t.shown.clear();
    t.Click(c.verb, c.object, c.item);
    EXPECT_TRUE(t.shown.empty()) << c.verb << " on " << c.object << ": " << t.shown.front();
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(Loc, 108);
  }
  // Still the 2 of a new game: the last case uses item 33 on object 7, which on day 1 would have
  // made it 502.
  EXPECT_EQ(zebmoney, 2);
  // Its exit leads back into the lobby.
  t.Click(6, 4);
  EXPECT_EQ(Loc, 114);
  EXPECT_EQ(oldroom, 108);
}

// The cases share one scene, so their order counts: the first look at object 1 gives 1574 and
// 1575, the second 1576. Comparing the sizes as well rules out any extra line.
TEST(TowerDesk, ThePigeonHolesTheTelephoneAndTheSleepingDoormanAnswer) {
  TowerScene t;
  t.EnterOn(1, 108, 114, 3);
  const struct {
    int32_t verb, object;
    std::vector<int32_t> voices;
  } cases[] = {{1, 1, {1574, 1575}}, {1, 1, {1576}},       {1, 2, {1579, 1580}},
               {4, 2, {1581}},       {1, 5, {1558, 1559, 1560}}, {1, 4, {1561}},
               {1, 7, {1571}}};
  for (const auto& c : cases) {
    t.shown.clear();
    t.Click(c.verb, c.object);
    for (int32_t v : c.voices) EXPECT_TRUE(t.Said(v)) << c.verb << " on " << c.object << ": " << v;
    EXPECT_EQ(t.shown.size(), c.voices.size()) << c.verb << " on " << c.object;
  }
  EXPECT_EQ(PIGEON_LOOK, 1);
  EXPECT_EQ(DOORMAN_LOOK, 1);
}

// Voice 1577 is heard once on either path: from the look if there was one, otherwise from the
// taking itself. Hence the check against !looked.
TEST(TowerDesk, TheNoteIsTakenWithAWarningUnlessItWasLookedAtFirst) {
  for (bool looked : {false, true}) {
    TowerScene t;
    t.EnterOn(2, 108, 114, 3);
    if (looked) {
      t.Click(1, 6);
      EXPECT_TRUE(t.Said(1577));
      EXPECT_EQ(NOTE_LOOK, 1);
    }
    t.shown.clear();
    t.Click(3, 6);
    EXPECT_EQ(t.Said(1577), !looked);
    for (int32_t step : {10, 20, 30}) EXPECT_TRUE(t.Dispatched(108, 13, step, 6)) << looked << " " << step;
    EXPECT_TRUE(t.Said(1578));
    EXPECT_TRUE(Holds(5));
    EXPECT_EQ(NOTE_PICK, 1);
    EXPECT_FALSE(Clickable(6));
    EXPECT_EQ(zeb_gfx_off, 0);
    // The object is no longer clickable, but the event is sent all the same and must be answered
    // by 1526 instead of giving the note again. The new entry then shows that the object stays off
    // after the room is set up afresh.
    t.Click(3, 6);
    EXPECT_TRUE(t.Said(1526));
    t.EnterOn(2, 108, 114, 3);
    EXPECT_FALSE(Clickable(6));
  }
}

TEST(TowerDesk, TheThreeThingsToSayToTheSleepingDoorman) {
  const struct {
    int32_t choice;
    std::vector<std::string> lines;
  } cases[] = {{1, {"[voice 1562]", "[voice silence1]", "[voice 1563]"}},
               {2, {"[voice 1564]", "[voice 1565]"}},
               {3, {"[caption DESK4: the third question]"}}};
  for (const auto& c : cases) {
    TowerScene t;
    t.EnterOn(1, 108, 114, 3);
    // Choice 2 is reached through object 5 and the others through object 4, which shows that both
    // open the same menu. Slot 10 holds the first entry, so slot 12 is the third.
    t.Click(5, c.choice == 2 ? 5 : 4);
    ASSERT_EQ(Dialog, 1);
    EXPECT_STREQ(t.scene.Slot(12), "[caption DESK4: the third question]");
    // The answer's height can be read just while it is on screen, so this case makes its choice on
    // the scene directly and stops at the line. The limit is raised to 4000 passes because other
    // lines come before it.
    if (c.choice == 1) {
      t.scene.Choose(1);
      ASSERT_TRUE(RunUntilShown(t, 1, "[voice 1563]", 4000));
      EXPECT_EQ(TextSlots[1].y, 32);   // his answer a line lower than the slot's own
    }
    t.Choose(c.choice);
    for (const std::string& line : c.lines) EXPECT_TRUE(t.Shown(line) || c.choice == 1) << line;
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(Loc, 108);
  }
}

// The count of offences picks the lines: a kick at 0 gives 1567 and 1568, one at 1 gives 1569 and
// 1570. The theft at 2 raises the same count to 3. All of them end in 110, where step 1 has to run
// and the hero is drawn again.
TEST(TowerDesk, AKickOrAClumsyTheftGetsTheHeroThrownOut) {
  const struct {
    int32_t verb, object, kicked;
    std::vector<int32_t> voices;
  } cases[] = {{2, 4, 0, {1567, 1568}}, {2, 5, 1, {1569, 1570}}, {3, 7, 2, {}}};
  for (const auto& c : cases) {
    TowerScene t;
    // Set after the scene is made, since a new scene resets the story flags, and before the entry.
    TT_DESK_KICKED = c.kicked;
    t.EnterOn(1, 108, 114, 3);
    t.Click(c.verb, c.object);
    for (int32_t v : c.voices) EXPECT_TRUE(t.Said(v)) << v;
    EXPECT_EQ(TT_DESK_KICKED, c.kicked + 1);
    EXPECT_EQ(Loc, 110);
    EXPECT_EQ(oldroom, 108);
    EXPECT_TRUE(t.Dispatched(110, 13, 1, 4));
    EXPECT_EQ(zeb_gfx_off, 0);
  }
}

TEST(TowerDesk, Item33TakesTheDoormansMoneyOnce) {
  TowerScene t;
  t.EnterOn(1, 108, 114, 3);
  Carry(33);
  t.Click(4, 7, 33);
  // The 2 of a new game plus 500.
  EXPECT_EQ(zebmoney, 502);
  EXPECT_EQ(GOT_TT_CASH_TT_DESK, 1);
  EXPECT_TRUE(t.Said(1572));
  EXPECT_TRUE(t.Said(1573));
  EXPECT_FALSE(Clickable(7));
  EXPECT_EQ(zeb_gfx_off, 0);
  t.EnterOn(1, 108, 114, 3);
  EXPECT_FALSE(Clickable(7));
}

// The repairman needs both day 2 and TT_LL_REP_GONE at 0; day 2 with the flag at 1 must look just
// like days 1 and 3. Exactly one of objects 1 and 2 is clickable in each case, yet a look sent to
// object 1 is answered either way.
TEST(TowerLiftLobby, TheRepairmanIsThereOnDay2UntilHeHasGone) {
  const struct {
    int32_t day, gone;
    const char* label;
    bool one, two;
    int32_t look;
  } cases[] = {{1, 0, "Lift", false, true, 1665},
               {2, 0, "Lift Repairman", true, false, 1669},
               {2, 1, "Lift", false, true, 1665},
               {3, 0, "Lift", false, true, 1665}};
  for (const auto& c : cases) {
    TowerScene t;
    TT_LL_REP_GONE = c.gone;
    t.EnterOn(c.day, 113, 114);
    EXPECT_STREQ(ObjectLabel(1), c.label);
    EXPECT_EQ(Clickable(1), c.one) << c.day;
    EXPECT_EQ(Clickable(2), c.two) << c.day;
    t.Click(1, 1);
    EXPECT_TRUE(t.Said(c.look)) << c.day;
    t.Click(6, 0);
    EXPECT_EQ(Loc, 114);
    EXPECT_EQ(oldroom, 113);
  }
}

// On day 1 the first use sets LIFT_TT_LL and stops there; the second finds it set and runs the
// steps from 10 to 25. On day 3 objects 1 and 2 both lead to 112.
TEST(TowerLiftLobby, TheLiftIsOutOfOrderUntilDay3) {
  {
    TowerScene t;
    t.EnterOn(1, 113, 114);
    t.Click(4, 2);
    EXPECT_TRUE(t.Said(1666));
    EXPECT_EQ(LIFT_TT_LL, 1);
    EXPECT_FALSE(t.Dispatched(113, 13, 10, 2));
    t.Click(4, 2);
    for (int32_t v : {1666, 1667, 1668}) EXPECT_TRUE(t.Said(v)) << v;
    for (int32_t step : {10, 15, 20, 25}) EXPECT_TRUE(t.Dispatched(113, 13, step, 2)) << step;
    EXPECT_EQ(Loc, 113);
  }
  {
    TowerScene t;
    t.EnterOn(2, 113, 114);
    t.Click(4, 1);   // the repairman is in the way
    EXPECT_FALSE(t.Said(1666));
    EXPECT_FALSE(t.shown.empty());
    EXPECT_EQ(Loc, 113);
  }
  for (int32_t object : {1, 2}) {
    TowerScene t;
    t.EnterOn(3, 113, 114);
    t.Click(4, object);
    EXPECT_EQ(Loc, 112);
    EXPECT_EQ(oldroom, 113);
  }
}

TEST(TowerLiftLobby, ThePaintingTouchedByHandGetsTheHeroThrownOut) {
  for (int32_t verb : {4, 3}) {
    TowerScene t;
    t.EnterOn(2, 113, 114);
    t.Click(1, 3);
    EXPECT_TRUE(t.Said(1656));
    // The click is sent on the scene itself and run pass by pass, because the timer has to be read
    // while the line is still showing. A scene sets DelayOn to 60, so a larger timer cannot come
    // from the usual display time. Play then takes the scene to its end.
    StringsOff();
    t.scene.Click(verb, 3);
    ASSERT_TRUE(RunUntilShown(t, 0, "[voice 1657]"));
    EXPECT_GT(TextSlots[0].timer, DelayOn);   // shown for a fixed time
    t.Play();
    for (int32_t step : {1, 3, 5, 10, 15, 16}) EXPECT_TRUE(t.Dispatched(113, 13, step, 3)) << verb << " " << step;
    EXPECT_EQ(Loc, 110);
    EXPECT_EQ(oldroom, 113);
    EXPECT_EQ(TT_LL_R, 0);
  }
}

// The painting is item 21, and item 23 is kept after use. TT_LL_R goes to 1 here, while the touch
// by hand leaves it at 0. Both videos must be closed again at the end.
TEST(TowerLiftLobby, TheWireCutWithItem23GivesThePainting) {
  TowerScene t;
  t.EnterOn(3, 113, 114);
  Carry(23);
  t.Click(4, 3, 23);
  for (int32_t step : {60, 65}) EXPECT_TRUE(t.Dispatched(113, 13, step, 3)) << step;
  EXPECT_TRUE(Holds(21));
  EXPECT_TRUE(Holds(23));
  EXPECT_EQ(TT_LL_R, 1);
  EXPECT_FALSE(Clickable(3));
  EXPECT_EQ(RoomVideoOpen[1], 0);
  EXPECT_EQ(RoomVideoOpen[2], 0);
  EXPECT_EQ(Loc, 113);
}

// The three answers take different steps but all finish in step 20: the second, for example, goes
// 4, 5, 6, 20. The talk sets TALK_TT_LL, which the next test sets by hand to reach the second
// talk.
TEST(TowerLiftLobby, TheFirstTalkWithTheRepairmanOffersThreeQuestions) {
  const struct {
    int32_t choice;
    std::vector<int32_t> voices, steps;
  } cases[] = {{1, {1670, 1671}, {3, 20}}, {2, {1672, 1673, 1674, 1675}, {4, 5, 6, 20}}, {3, {1676, 1677}, {7, 20}}};
  for (const auto& c : cases) {
    TowerScene t;
    t.EnterOn(2, 113, 114);
    t.Click(5, 1);
    EXPECT_EQ(TALK_TT_LL, 1);
    ASSERT_EQ(Dialog, 1);
    EXPECT_STREQ(t.scene.Slot(10), "[voice 1670]");
    t.Choose(c.choice);
    for (int32_t v : c.voices) EXPECT_TRUE(t.Said(v)) << c.choice << " " << v;
    for (int32_t step : c.steps) EXPECT_TRUE(t.Dispatched(113, 13, step, 1)) << c.choice << " " << step;
    EXPECT_EQ(TT_LL_REP_GONE, 0);
    EXPECT_EQ(frameNb[2], kEndlessFrames);   // back at work
    EXPECT_EQ(Dialog, 0);
  }
}

// Both choices share voices 1690 to 1692 and steps 23 to 25, so item 29 is exchanged for 23
// whichever is taken.
TEST(TowerLiftLobby, TheSecondTalkSwapsTheWireCuttersForTheCrowbar) {
  const struct {
    int32_t choice;
    std::vector<int32_t> voices;
  } cases[] = {{1, {1690, 1691, 1692, 1693}}, {2, {1690, 1691, 1692, 1694, 1695, 1697}}};
  for (const auto& c : cases) {
    TowerScene t;
    TALK_TT_LL = 1;
    poke_inventory(29);
    t.EnterOn(2, 113, 114);
    t.Click(5, 1);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(ChoiceCount, 2);
    t.Choose(c.choice);
    for (int32_t v : c.voices) EXPECT_TRUE(t.Said(v)) << c.choice << " " << v;
    for (int32_t step : {23, 24, 25}) EXPECT_TRUE(t.Dispatched(113, 13, step, 1)) << c.choice << " " << step;
    EXPECT_FALSE(Holds(29));
    EXPECT_TRUE(Holds(23));
    EXPECT_EQ(TT_LL_REP_GONE, 1);
    // Until the room is entered again neither object can be clicked; the new entry sees
    // TT_LL_REP_GONE at 1 and sets up the plain lift.
    EXPECT_FALSE(Clickable(1));
    EXPECT_FALSE(Clickable(2));
    EXPECT_EQ(RoomVideoOpen[13], 0);
    // The next entry: the lift is plain again.
    t.EnterOn(2, 113, 114);
    EXPECT_STREQ(ObjectLabel(1), "Lift");
  }
}

// Coming from 112 instead of 114 is what starts step 1. Afterwards the video must be closed and
// the hero drawn again.
TEST(TowerLiftLobby, OutOfTheLiftTheWalkingVideoPlaysAndIsClosed) {
  TowerScene t;
  t.EnterOn(3, 113, 112);
  EXPECT_TRUE(t.Dispatched(113, 13, 1, 2));
  EXPECT_EQ(RoomVideoOpen[14], 0);
  EXPECT_EQ(zeb_gfx_off, 0);
}

}  // namespace
