// The laboratory (80, 82, 84) and the turbo lift (101): the bench side's microscope and pick-ups,
// the lift side's tape machines, paper and ways out, the book shelf climbed on item 32, the
// cupboard's snoring, and the lift's nine rides from the three floors.
#include <gtest/gtest.h>

#include <string>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "engine/walk.h"
#include "script/storyflags.h"
#include "tests/script/lab_scene.h"
#include "tools/mkcd/video_files.h"

namespace {

// The three lines go to slots 0, 1 and 2, so that none clears the one before (a line in slot 0
// clears the others).
TEST(LabBench, LookingAtTheMicroscopeKeepsItsThreeLinesTogether) {
  LabScene h;
  h.Enter(80, 82, 3);
  h.Click(1, 2);
  const char* lines[3] = {"[voice 1329]", "[voice 1330]", "[voice 1331]"};
  for (size_t slot = 0; slot < 3; ++slot) {
    EXPECT_TRUE(h.Shown(lines[slot])) << slot;
    // Shown only tells that a line appeared at some time. Comparing the buffers after the scene
    // proves that all three are still in place: slot 1, for instance, must hold [voice 1330] and
    // not have been emptied by a later line.
    EXPECT_STREQ(TextSlots[slot].buffer.data(), lines[slot]) << slot;
  }
}

TEST(LabBench, UsingTheMicroscopeShowsTheViewThenTheVerdictAndTheGrin) {
  LabScene h;
  h.Enter(80, 82, 3);
  h.Click(4, 2);
  for (int32_t step : {3, 5}) EXPECT_TRUE(h.Dispatched(80, 13, step, 2)) << step;
  EXPECT_TRUE(h.Said(527));
  EXPECT_EQ(zeb_gfx_off, 0);
  EXPECT_EQ(Loc, 80);
}

// These flags count down: 1 means the item still lies there, 0 that it was taken. The region is
// tested twice, once after the pick-up and once after a new set-up, because both have to keep it
// closed.
TEST(LabBench, TheGlovesAndThePowderOnceTakenStayGone) {
  const struct {
    int32_t object, item;
    int32_t* flag;
  } cases[] = {{5, 41, &GH_LABB_OVGLOVE}, {6, 10, &GH_LABB_IPDR}};
  for (const auto& c : cases) {
    LabScene h;
    h.Enter(80, 82, 3);
    EXPECT_EQ(*c.flag, 1);
    EXPECT_TRUE(Clickable(c.object));
    h.Click(3, c.object);
    EXPECT_TRUE(Holds(c.item)) << c.item;
    EXPECT_EQ(*c.flag, 0);
    EXPECT_FALSE(Clickable(c.object));
    h.Enter(80, 82, 3);
    EXPECT_FALSE(Clickable(c.object)) << c.item;
  }
}

TEST(LabBench, TheJarsAndThePlainRemarks) {
  {
    LabScene h;
    h.Enter(80, 82, 3);
    h.Click(1, 4);
    EXPECT_TRUE(h.Said(1328));
    EXPECT_EQ(PICKLED_THINGS, 1);
  }
  // The last column names the object whose point the hero must stand at, here the clicked object
  // itself in every row.
  ExpectRemarks(80, 82, 3,
                {{1, 3, 0, 1333, 3}, {4, 3, 0, 1334, 3}, {1, 1, 0, 1335, 1}, {4, 1, 0, 1336, 1},
                 {1, 5, 0, 1327, 5}, {1, 6, 0, 1337, 6}});
}

TEST(LabBench, FloorAreaZeroStopsTheScopeAndLeadsBackToTheLiftSide) {
  LabScene h;
  h.Enter(80, 82, 3);
  EXPECT_EQ(frameNb[3], kEndlessFrames);   // the oscilloscope's trace
  // Floor area 0 starts sequence 900, whose steps 1 and 5 must both run before the location
  // changes to 82.
  h.Click(6, 0);
  for (int32_t step : {1, 5}) EXPECT_TRUE(h.Dispatched(80, 13, step, 900)) << step;
  EXPECT_EQ(Loc, 82);
  EXPECT_EQ(HotSpot, 1);
  EXPECT_EQ(oldroom, 80);
}

TEST(LabLiftSide, BothTapeMachinesAreSeenFromTheFirstOnesPoint) {
  // Row {1, 6, 0, 1343, 5} is the special one: object 6 is clicked, but the hero goes to the point
  // of object 5 and says the same line as there.
  ExpectRemarks(82, 80, 1,
                {{1, 5, 0, 1343, 5}, {1, 6, 0, 1343, 5}, {4, 5, 0, 1344, 5}, {4, 6, 0, 1344, 5},
                 {1, 3, 0, 1338, 3}, {1, 4, 0, 1338, 4}, {1, 1, 0, 1339, 1}, {1, 2, 0, 1340, 2},
                 {5, 2, 0, 1341, 2}, {3, 2, 0, 1342, 2}, {4, 2, 0, 1342, 2}, {2, 2, 0, 1342, 2},
                 {1, 7, 0, 1345, 7}});
}

TEST(LabLiftSide, TheTornPaperIsTakenOnce) {
  LabScene h;
  h.Enter(82, 80, 1);
  EXPECT_TRUE(Clickable(7));
  h.Click(3, 7);
  EXPECT_TRUE(Holds(7));
  // This flag runs the other way from those of the bench: it becomes 1 when the paper is taken,
  // and the set-up then closes region 7.
  EXPECT_EQ(GOTCODE1_GH_LABL, 1);
  h.Enter(82, 80, 1);
  EXPECT_FALSE(Clickable(7));
}

TEST(LabLiftSide, OnlyTheArrivalFromTheLiftPlaysTheLiftDoor) {
  for (int32_t from : {101, 80, 84}) {
    LabScene h;
    std::string error;
    ASSERT_TRUE(mkcd_write_videos(h.scene.cd.dir.path, "GH_LABL", error)) << error;
    // The set-up is called directly, with oldroom filled in by hand, so that the animation slots
    // can be read before Play runs the scene on. The videos are written to the CD first, since the
    // frame counts checked below depend on them.
    oldroom = from;
    GotoRoom(82, 0, 0, 5);
    // Slot 1 must be running with 56 frames exactly when the hero comes from 101. From 80 or 84
    // the slot may be empty or hold an animation of another length.
    EXPECT_EQ(onNa[1] != 0 && frameNb[1] == 56, from == 101) << from;
    EXPECT_EQ(frameNb[6], kEndlessFrames);   // the tape machines
    EXPECT_EQ(loopsoundset, 1);
    h.Play();
  }
}

TEST(LabLiftSide, TheWaysOutStopTheTapesFirst) {
  const struct {
    // Each way out has its own step and sequence, then a target and an entry spot. Using object 4
    // runs (1, 444) and arrives in 101 at spot 3 with oldroom 82, which is the state the lift's
    // first three rides start from.
    int32_t verb, object, step, seq, to, entry;
  } cases[] = {{6, 5, 3, 333, 84, 4}, {4, 1, 3, 1, 80, 3}, {4, 4, 1, 444, 101, 3}};
  for (const auto& c : cases) {
    LabScene h;
    h.Enter(82, 80, 1);
    h.Click(c.verb, c.object);
    EXPECT_TRUE(h.Dispatched(82, 13, c.step, c.seq)) << c.to;
    EXPECT_EQ(Loc, c.to);
    EXPECT_EQ(HotSpot, c.entry);
    EXPECT_EQ(oldroom, 82);
  }
}

TEST(LabOperatingSide, TheManualNeedsItem32AndTakingItLeavesItBehind) {
  LabScene h;
  h.Enter(84, 82, 4);
  // The position is kept to prove that the refusal comes where the hero stands, without a walk.
  const int32_t x = ZebX;
  h.Click(3, 6);   // not up on the shelf: a line, no walk
  EXPECT_TRUE(h.Said(1349));
  EXPECT_EQ(ZebX, x);
  EXPECT_FALSE(Holds(37));

  Carry(32);
  h.checks.hero_may_stay_hidden = true;   // up on the shelf, shown by the video's last frame
  h.Click(4, 5, 32);
  // CHAIR_USE tells that the hero is up, and AniZebOff that a parked animation stands in for him.
  // Only in this state does taking object 6 yield item 37, and both the item 32 he climbed on and
  // the parked animation are gone afterwards.
  EXPECT_EQ(CHAIR_USE, 1);
  EXPECT_EQ(AniZebOff, 1);
  h.checks.hero_may_stay_hidden = true;   // up on the shelf, shown by the video's last frame
  h.Click(3, 6);
  EXPECT_TRUE(Holds(37));
  EXPECT_FALSE(Holds(32));
  EXPECT_TRUE(h.Dispatched(84, 15, 0, 37));   // the climb down once the manual is in a pocket
  EXPECT_EQ(GH_LAB_MANUAL, 0);
  EXPECT_EQ(AniZebOff, 0);
  EXPECT_FALSE(Clickable(6));
  h.Enter(84, 82, 4);
  EXPECT_FALSE(Clickable(6));
}

TEST(LabOperatingSide, AnyOtherActionUpOnTheShelfTakesTheHeroDown) {
  LabScene h;
  Carry(32);
  h.Enter(84, 82, 4);
  h.checks.hero_may_stay_hidden = true;   // up on the shelf
  h.Click(4, 5, 32);
  // Up on the shelf, even a look at object 5 raises event (10, 0, 0) instead of its own remark,
  // 1348. Unlike the way down with the manual, this one leaves item 32 with the hero and the
  // manual in place.
  h.Click(1, 5);
  EXPECT_TRUE(h.Dispatched(84, 10, 0, 0));
  EXPECT_FALSE(h.Said(1348));
  EXPECT_EQ(CHAIR_USE, 0);
  EXPECT_EQ(AniZebOff, 0);
  EXPECT_EQ(GH_LAB_MANUAL, 1);
  EXPECT_TRUE(Holds(32));
  EXPECT_TRUE(Clickable(6));
}

TEST(LabOperatingSide, TheCupboardSnoresWhileTheBiscuitSleeps) {
  for (int32_t awake : {0, 1}) {
    LabScene h;
    GH_CUP_AWAKE = awake;
    h.Enter(84, 82, 4);
    h.Click(1, 3);
    EXPECT_TRUE(h.Said(1346));
    EXPECT_EQ(h.Said(1347), awake == 0) << awake;
  }
}

TEST(LabOperatingSide, RemarksAndTheWaysOut) {
  // Using object 5 without item 32 gives 1349, the same line as reaching for the manual from the
  // floor.
  ExpectRemarks(84, 82, 4,
                {{1, 6, 0, 1350, 6}, {5, 6, 0, 1351, 6}, {4, 6, 0, 1353, 6}, {2, 6, 0, 1354, 6},
                 {1, 5, 0, 1348, 5}, {4, 5, 0, 1349, 5}, {1, 4, 0, 1364, 4}, {1, 2, 0, 1362, 2},
                 {4, 2, 0, 1363, 2}, {1, 1, 0, 1333, 1}, {4, 1, 0, 1334, 1}});
  const struct {
    int32_t verb, object, to, entry;
  } cases[] = {{4, 3, 71, 0}, {6, 4, 82, 5}};
  for (const auto& c : cases) {
    LabScene h;
    h.Enter(84, 82, 4);
    h.Click(c.verb, c.object);
    EXPECT_EQ(Loc, c.to);
    EXPECT_EQ(HotSpot, c.entry);
    EXPECT_EQ(oldroom, 84);
  }
}

TEST(TurboLift, EachFloorsMenuRidesWhereItsChoiceLeads) {
  // The menu depends on the floor the hero came from, so one choice number has several targets:
  // choice 1 leads from 82 to 85, but from 85 to 60. Choice 3 returns to the starting floor in all
  // three menus. Location 60 is entered at spot 6, the other two at spot 0.
  const struct {
    int32_t from, entry, choice, voice, to, to_entry;
  } cases[] = {
      {82, 3, 1, 1499, 85, 0}, {82, 3, 2, 1500, 60, 6}, {82, 3, 3, 1501, 82, 0},
      {60, 0, 1, 1504, 85, 0}, {60, 0, 2, 1500, 82, 0}, {60, 0, 3, 1501, 60, 6},
      {85, 0, 1, 1504, 60, 6}, {85, 0, 2, 1499, 82, 0}, {85, 0, 3, 1501, 85, 0},
  };
  for (const auto& c : cases) {
    LabScene h;
    h.Enter(101, c.from, c.entry);
    EXPECT_TRUE(h.Said(1508));
    ASSERT_EQ(Dialog, 1) << c.from;
    EXPECT_EQ(ChoiceCount, 3);
    h.Choose(c.choice);
    EXPECT_TRUE(h.Said(c.voice)) << c.from << " " << c.choice;
    EXPECT_TRUE(h.Said(1512));
    EXPECT_EQ(Loc, c.to) << c.from << " " << c.choice;
    EXPECT_EQ(HotSpot, c.to_entry);
    EXPECT_EQ(oldroom, 101);
  }
}

TEST(TurboLift, FromAnywhereElseTheLiftOnlyGreets) {
  LabScene h;
  // With -1 as the previous location no floor matches, so the greeting is heard but no menu opens
  // and the hero stays in 101.
  h.Enter(101, -1, 0);
  EXPECT_TRUE(h.Said(1508));
  EXPECT_EQ(Dialog, 0);
  EXPECT_EQ(Loc, 101);
  EXPECT_EQ(zeb_gfx_off, 1);   // the hero is not drawn in the lift
}

}  // namespace
