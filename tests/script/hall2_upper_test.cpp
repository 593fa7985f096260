// The hall's upper corridor (63), bedroom (65) and kitchen (79): the three doors and the keys'
// three uses, the newspaper by day, the chair, the paintings and the stairs; the guitar stages,
// the wardrobe, the piggy bank, the pizza remarks and the pick-ups; the kitchen's first visit with
// its shared video slot, the pizza heated and taken out hot, the cupboard's parked animation and
// the grater.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/walk.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/hall2_scene.h"
#include "tools/mkcd/hall_upper_locations.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/video_files.h"

namespace {

// --- 63 ---------------------------------------------------------------------------------------

struct DoorCase {
  int32_t door;
  // A reference to the story flag itself, so the table shows its value after each click, not the
  // one it had when the table was built.
  int32_t& unlocked;
  int32_t to, entry;
};

// Each door gets a scene of its own and goes through three states: locked, unlocked by the keys
// with the same click leading through, and open on later visits.
TEST(HallUpperCorridor, ALockedDoorRattlesTheKeysUnlockItAndThenItLeadsThrough) {
  const DoorCase cases[] = {{3, KIT_LOCKED, 79, 0}, {2, LR_LOCKED, 92, 2}, {1, BED_LOCKED, 65, 1}};
  for (const DoorCase& c : cases) {
    HallScene h;
    h.Enter(63, 60);
    h.Click(4, c.door);
    EXPECT_TRUE(h.Said(1147)) << c.door;
    EXPECT_EQ(Loc, 63);
    EXPECT_EQ(c.unlocked, 0);

    Carry(31);
    h.Click(4, c.door, 31);
    EXPECT_EQ(c.unlocked, 1) << c.door;
    EXPECT_EQ(Loc, c.to) << c.door;
    EXPECT_EQ(oldroom, 63);
    EXPECT_EQ(HotSpot, c.entry);

    // Unlocked: the door itself and the keys both lead through at once.
    for (int32_t item : {0, 31}) {
      // Entering again clears the recorded lines, so the check for the rattle below covers this
      // click and not the one on the locked door. The keys are still held here, as one door of
      // three does not use them up.
      h.Enter(63, 60);
      h.Click(4, c.door, item);
      EXPECT_EQ(Loc, c.to) << c.door << " with item " << item;
      EXPECT_FALSE(h.Said(1147));
    }
  }
}

// One scene for all three doors, since the keys go when the last of them is unlocked and the flags
// must add up. The hero is brought back to the corridor before each door because the one before
// led him away.
TEST(HallUpperCorridor, TheKeysServeTheThreeDoorsAndAreUsedUpByTheThird) {
  HallScene h;
  Carry(31);
  int32_t unlocked = 0;
  for (int32_t door : {3, 2, 1}) {
    EXPECT_TRUE(Holds(31)) << "before door " << door;
    h.Enter(63, 60);
    h.Click(4, door, 31);
    ++unlocked;
    EXPECT_NE(Loc, 63) << door;
  }
  EXPECT_EQ(unlocked, 3);
  EXPECT_FALSE(Holds(31));
  EXPECT_EQ(KIT_LOCKED + LR_LOCKED + BED_LOCKED, 3);
}

// Each day's paper has its own flag: GOT_PAPERS1 hides the one of day 2, GOT_PAPERS2 the one of
// day 3. The row {3, 1, 0} shows that having taken the first does not hide the second.
TEST(HallUpperCorridor, TheNewspaperOfTheDayLiesThereUntilTaken) {
  const struct {
    int32_t day, papers1, papers2;
    bool there;
  } cases[] = {{1, 0, 0, false}, {2, 0, 0, true}, {2, 1, 0, false}, {3, 1, 0, true}, {3, 1, 1, false}};
  for (const auto& c : cases) {
    HallScene h;
    day = c.day;
    GOT_PAPERS1 = c.papers1;
    GOT_PAPERS2 = c.papers2;
    h.Enter(63, 60);
    EXPECT_EQ(Clickable(5), c.there) << "day " << c.day;
  }
  for (int32_t d : {2, 3}) {
    HallScene h;
    day = d;
    h.Enter(63, 60);
    h.Click(3, 5);
    EXPECT_TRUE(h.Dispatched(63, 13, 1, 5));
    EXPECT_TRUE(h.Dispatched(63, 13, 2, 5));
    // The day picks the item: 14 on day 2 and 15 on day 3, even though the earlier paper was not
    // taken in this scene.
    EXPECT_TRUE(Holds(d == 2 ? 14 : 15)) << d;
    EXPECT_EQ(d == 2 ? GOT_PAPERS1 : GOT_PAPERS2, 1);
    EXPECT_FALSE(Clickable(5));
  }
}

TEST(HallUpperCorridor, TheChairIsTakenOnce) {
  HallScene h;
  h.Enter(63, 60);
  h.Click(3, 4);
  EXPECT_TRUE(Holds(32));
  EXPECT_EQ(GOT_CHAIR, 1);
  // A second entry shows that the set-up goes by the story flag, not just that the click removed
  // the chair from the screen.
  h.Enter(63, 60);
  EXPECT_FALSE(Clickable(4));
}

TEST(HallUpperCorridor, ThePaintingsAnswerEachVerbWhereTheHeroStands) {
  const struct {
    int32_t verb, object, voice;
  } cases[] = {{1, 6, 1140}, {1, 7, 1144}, {1, 8, 1145}, {5, 7, 1141}, {3, 6, 1142},
               {4, 8, 1142}, {2, 7, 1143}, {1, 3, 1146}, {4, 5, 1153}};
  HallScene h;
  // Day 2 puts the newspaper in the corridor, which the last row (verb 4 on object 5) needs.
  day = 2;
  h.Enter(63, 60);
  // Read after the entry, which places the hero; the clicks below must not move him from there.
  const int32_t x = ZebX, y = ZebY;
  for (const auto& c : cases) {
    h.Click(c.verb, c.object);
    EXPECT_TRUE(h.Said(c.voice)) << c.verb << " on " << c.object;
    EXPECT_EQ(ZebX, x);
    EXPECT_EQ(ZebY, y);
  }
}

TEST(HallUpperCorridor, TheStairsLeadDownToTheFirstFloor) {
  HallScene h;
  h.Enter(63, 79, 7);
  h.Click(6, 9);
  EXPECT_EQ(Loc, 60);
  // The entry point the first floor's tests use for an arrival from the corridor.
  EXPECT_EQ(HotSpot, 12);
  EXPECT_EQ(oldroom, 63);
}

// --- 65 ---------------------------------------------------------------------------------------

TEST(HallBedroom, TheGuitarPlaysTheStageReachedWhichAdvancesOnlyWhenTheHeroLeaves) {
  // TIMES_GUITAR is the stage reached and GIT_PLAY what the last play leaves for the way out.
  // Playing sets GIT_PLAY and leaves TIMES_GUITAR alone, so the same stage repeats until the hero
  // goes through the door. At stage 3 the play is that of stage 2 again, but GIT_PLAY stays 0.
  HallScene h;
  Carry(34);
  h.Enter(65, 63, 1);
  h.Click(4, 2, 34);
  EXPECT_TRUE(h.Said(1174));   // the amplifier is off
  EXPECT_EQ(GIT_PLAY, 0);

  const struct {
    int32_t stage, git_play, step;
  } cases[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}, {3, 0, 3}};
  for (const auto& c : cases) {
    // The entry comes before the flags are set, so that nothing the set-up or the leaving of the
    // room does can change the stage under test.
    h.Enter(65, 63, 1);
    AMP_TURNED_ON = 1;
    TIMES_GUITAR = c.stage;
    GIT_PLAY = 0;
    for (int32_t play = 0; play < 2; ++play) {   // a second play repeats the same stage
      h.Click(4, 2, 34);
      EXPECT_EQ(GIT_PLAY, c.git_play) << "stage " << c.stage;
      EXPECT_TRUE(h.Dispatched(65, 13, c.step, 2)) << "stage " << c.stage;
    }
    EXPECT_EQ(TIMES_GUITAR, c.stage);
  }
  // Leaving by the door keeps the stage played.
  h.Enter(65, 63, 1);
  AMP_TURNED_ON = 1;
  TIMES_GUITAR = 1;
  h.Click(4, 2, 34);
  // The play at stage 1 set GIT_PLAY to 2, and going out by the door brings TIMES_GUITAR from 1 to
  // that 2.
  h.Click(4, 1);
  EXPECT_EQ(Loc, 63);
  EXPECT_EQ(HotSpot, 4);
  EXPECT_EQ(TIMES_GUITAR, 2);
}

// The second click must not act as a switch and turn the amplifier off again.
TEST(HallBedroom, TheAmplifierIsSwitchedOnOnce) {
  HallScene h;
  h.Enter(65, 63, 1);
  h.Click(4, 2);
  EXPECT_EQ(AMP_TURNED_ON, 1);
  CallFuncCount = 0;
  h.Click(4, 2);
  EXPECT_EQ(AMP_TURNED_ON, 1);
}

TEST(HallBedroom, ThePiggyBankGivesItsMoneyOnce) {
  HallScene h;
  zebmoney = 3;
  h.Enter(65, 63, 1);
  h.Click(3, 14);
  // The bank holds 250, added to the 3 the hero had.
  EXPECT_EQ(zebmoney, 253);
  EXPECT_EQ(GH_BR_PIGGY_BANK, 1);
  EXPECT_FALSE(Clickable(14));
  EXPECT_EQ(zeb_gfx_off, 0);
  h.Enter(65, 63, 1);
  EXPECT_FALSE(Clickable(14));
  EXPECT_EQ(zebmoney, 253);
}

TEST(HallBedroom, TheWardrobeRemarksGoOnAndItOpensOnce) {
  // Used first: the remark, then the opening video.
  HallScene h;
  // Using the wardrobe unseen counts as a look as well, so both flags go to 1 and the next look
  // gives the second remark. The look counter then stops at 2.
  h.Enter(65, 63, 1);
  h.Click(4, 5);
  EXPECT_TRUE(h.Said(1154));
  EXPECT_TRUE(h.Dispatched(65, 13, 1, 5));
  EXPECT_EQ(WARDROBE_USED_GHBR, 1);
  EXPECT_EQ(WARDROBE_LOOKED_GHBR, 1);
  h.Click(1, 5);
  EXPECT_TRUE(h.Said(1157));
  EXPECT_EQ(WARDROBE_LOOKED_GHBR, 2);
  h.Click(1, 5);
  EXPECT_EQ(WARDROBE_LOOKED_GHBR, 2);

  // Looked at first: the remark; then used: the second remark, no video.
  HallScene g;
  g.Enter(65, 63, 1);
  g.Click(1, 5);
  EXPECT_TRUE(g.Said(1154));
  // The scene before left this flag at 1; the 0 here also shows that a new HallScene starts the
  // story over.
  EXPECT_EQ(WARDROBE_USED_GHBR, 0);
  EXPECT_EQ(WARDROBE_LOOKED_GHBR, 1);
  // The look has used up the first remark, so this use gives the next one and sets the flag
  // without the video's step 1.
  g.Click(4, 5);
  EXPECT_TRUE(g.Said(1156));
  EXPECT_FALSE(g.Dispatched(65, 13, 1, 5));
  EXPECT_EQ(WARDROBE_USED_GHBR, 1);
}

TEST(HallBedroom, ThePizzaRemarksRunOutAfterTwo) {
  HallScene h;
  h.Enter(65, 63, 1);
  h.Click(4, 15);
  for (int32_t v : {1179, 1180, 1181, 1182, 1183}) EXPECT_TRUE(h.Said(v)) << v;
  h.Click(4, 15);
  for (int32_t v : {1184, 1185, 1186}) EXPECT_TRUE(h.Said(v)) << v;
  EXPECT_EQ(TIMES_PIZZA, 2);
  // Click does not clear the recorded lines, so without this the remarks of the first two clicks
  // would still be in the list and hide the silence of the third.
  h.shown.clear();
  h.Click(4, 15);
  EXPECT_TRUE(h.shown.empty());
  EXPECT_EQ(TIMES_PIZZA, 2);
}

// The flag is held by reference, so each row reads the story flag after its pick-up. The second
// entry checks that the set-up keeps a taken object away.
TEST(HallBedroom, TheGuitarTheSlippersAndThePizzaAreTaken) {
  const struct {
    int32_t object, item;
    int32_t& flag;
  } cases[] = {{12, 34, GH_BR_GUITAR}, {13, 33, GH_BR_SLIPPERS}, {15, 42, GH_BR_PIZZA}};
  for (const auto& c : cases) {
    HallScene h;
    h.Enter(65, 63, 1);
    h.Click(3, c.object);
    EXPECT_TRUE(Holds(c.item)) << c.item;
    EXPECT_EQ(c.flag, 1);
    h.Enter(65, 63, 1);
    EXPECT_FALSE(Clickable(c.object)) << c.object;
  }
}

TEST(HallBedroom, TheMaskStartsAnExchangeOfThreeLines) {
  HallScene h;
  h.Enter(65, 63, 1);
  // One click is enough for all three lines, because Play keeps running passes until no script is
  // pending.
  h.Click(1, 11);
  for (int32_t v : {1163, 1164, 1165}) EXPECT_TRUE(h.Said(v)) << v;
}

// --- 79 ---------------------------------------------------------------------------------------

// The kitchen's room videos on the scene's CD, so that video 11's opens and closes are real.
void WriteKitchenVideos(HallScene& h) {
  std::string error;
  for (const DemoVideo& v : hall_upper_videos()) {
    // The list covers the upper floor's videos, of which the kitchen's are picked by their folder
    // name.
    if (v.name.find("GH_K/") == std::string::npos) continue;
    // A failed ASSERT leaves this helper but not the test that called it, which runs on with the
    // failure recorded.
    ASSERT_TRUE(mkcd_write_file(h.scene.cd.dir.path, v.name, demo_video_bytes(v), error)) << error;
  }
}

TEST(HallKitchen, TheFirstVisitPlaysItsSceneAndLeavesVideoElevenClosed) {
  HallScene h;
  // The files must be there before the entry, as the kitchen's set-up already uses video 11.
  WriteKitchenVideos(h);
  h.Enter(79, 63);
  // The set-up scene runs to its end within Enter, so the flag is already used up here. The tests
  // below set it to 0 beforehand to skip that scene.
  EXPECT_EQ(FIRSTVISIT_GH_K, 0);
  for (int32_t v : {1297, 1299, 1301}) EXPECT_TRUE(h.Said(v)) << v;
  for (int32_t step : {300, 1, 2, 3, 4}) EXPECT_TRUE(h.Dispatched(79, 13, step, 115)) << step;
  EXPECT_EQ(RoomVideoOpen[11], 0);
  EXPECT_EQ(Loc, 79);
}

TEST(HallKitchen, ALaterVisitKeepsVideoElevenOpenUntilAHandlerNeedsIt) {
  HallScene h;
  WriteKitchenVideos(h);
  FIRSTVISIT_GH_K = 0;
  h.Enter(79, 63);
  // Without the first visit's scene the set-up leaves the video open. The fridge and the knife
  // then each need slot 11 and must leave it closed, or the next one would find it taken.
  EXPECT_EQ(RoomVideoOpen[11], 1);
  h.Click(4, 4);   // the fridge opens its own video into slot 11
  EXPECT_TRUE(h.Said(1307));
  EXPECT_EQ(FRIDGE, 1);
  EXPECT_EQ(RoomVideoOpen[11], 0);
  h.Click(3, 7);   // the knife, through slot 11 again
  EXPECT_TRUE(Holds(35));
  EXPECT_EQ(RoomVideoOpen[11], 0);
}

// Follows the pizza (42) through the cooker: put in cold it leaves the pocket, the gloves (41)
// bring it back hot and are used up, and offering it again yields a remark and leaves it in the
// pocket.
TEST(HallKitchen, ThePizzaIsHeatedAndTakenOutHotWithTheGloves) {
  HallScene h;
  FIRSTVISIT_GH_K = 0;
  h.Enter(79, 63);
  Carry(42);
  h.Click(4, 1, 42);
  EXPECT_EQ(COOKER_USE, 1);
  EXPECT_EQ(PIZZA_USED, 1);
  EXPECT_FALSE(Holds(42));
  EXPECT_TRUE(h.Shown("[voice ovenping]"));
  EXPECT_EQ(zeb_gfx_off, 0);

  // Puts the gloves straight into a pocket, so the test does not depend on where they are found.
  Carry(41);
  h.Click(4, 1, 41);
  EXPECT_TRUE(h.Said(1315));
  EXPECT_EQ(pizza_hot, 1);
  EXPECT_TRUE(Holds(42));
  EXPECT_FALSE(Holds(41));

  h.Click(4, 1);
  EXPECT_TRUE(h.Said(1313));   // the cooker is hot now
  Carry(42);
  h.Click(4, 1, 42);
  EXPECT_TRUE(h.Said(1316));
  EXPECT_TRUE(Holds(42));
}

TEST(HallKitchen, TheCupboardClosesWithTheNextClickUnlessTheGraterIsTaken) {
  HallScene h;
  FIRSTVISIT_GH_K = 0;
  h.Enter(79, 63);
  EXPECT_FALSE(Clickable(8));
  // Play resets the checks after each run, so the allowance holds for one click and has to be
  // given again before the cupboard is opened a second time below.
  h.checks.hero_may_stay_hidden = true;   // the parked closing video waits for the next click
  h.Click(4, 3);
  EXPECT_EQ(CABOPEN_GH_K, 1);
  EXPECT_TRUE(Clickable(8));
  EXPECT_EQ(setsmackflag, 1);
  h.Click(1, 4);   // any other click starts the parked video: event 10 closes the cupboard
  EXPECT_TRUE(h.Dispatched(79, 10, 0, 0));
  // The click on the fridge is spent on closing the cupboard; its own event must not be dispatched
  // as well.
  EXPECT_FALSE(h.Dispatched(79, 1, 0, 4));
  EXPECT_EQ(CABOPEN_GH_K, 0);
  EXPECT_FALSE(Clickable(8));

  h.checks.hero_may_stay_hidden = true;
  h.Click(4, 3);
  EXPECT_EQ(CABOPEN_GH_K, 1);
  h.Click(3, 8);   // taking the grater drops the parked video
  // The record was cleared at the start of this click, so the event 10 of the earlier closing
  // cannot be mistaken for a new one.
  EXPECT_FALSE(h.Dispatched(79, 10, 0, 0));
  EXPECT_TRUE(h.Dispatched(79, 13, 1, 8));
  EXPECT_TRUE(Holds(36));
  EXPECT_EQ(GH_K_GRATE, 1);
  EXPECT_EQ(setsmackflag, 0);
  h.Click(4, 3);   // and the cupboard no longer opens
  EXPECT_EQ(setsmackflag, 0);
  EXPECT_FALSE(Clickable(8));
}

TEST(HallKitchen, TheKnifeAndThePanAreTakenAndTheWasherLookedInto) {
  HallScene h;
  FIRSTVISIT_GH_K = 0;
  h.Enter(79, 63);
  h.Click(3, 7);
  h.Click(3, 9);
  EXPECT_TRUE(Holds(35));
  EXPECT_TRUE(Holds(40));
  EXPECT_EQ(GH_K_KNIFE + GH_K_PAN1, 2);
  // The first look plays step 3 and sets WASHER; with the flag set, the second look gives the
  // spoken line.
  h.Click(1, 2);
  EXPECT_TRUE(h.Dispatched(79, 13, 3, 2));
  EXPECT_EQ(WASHER, 1);
  h.Click(1, 2);
  EXPECT_TRUE(h.Said(1303));
  // A new set-up must leave out both objects on the strength of their flags.
  h.Enter(79, 63);
  EXPECT_FALSE(Clickable(7));
  EXPECT_FALSE(Clickable(9));
}

TEST(HallKitchen, FloorAreaZeroLeadsBackToTheCorridor) {
  HallScene h;
  FIRSTVISIT_GH_K = 0;
  h.Enter(79, 63);
  // Verb 6 on object 0 is a walk to the floor area, not a click on a thing. It leads to entry
  // point 7, the one the corridor's stairs test uses when coming from the kitchen.
  h.Click(6, 0);
  EXPECT_EQ(Loc, 63);
  EXPECT_EQ(HotSpot, 7);
  EXPECT_EQ(oldroom, 79);
}

}  // namespace
