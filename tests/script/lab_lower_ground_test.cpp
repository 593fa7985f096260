// The lower ground (85, 86, 87, 89, 90): the nutshell, the two number-lock doors and their count of
// wrong combinations, the goods lift's round trip with the box, the dial machine's power, and the
// ways between the floors.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/text.h"
#include "screens/overlays.h"
#include "script/storyflags.h"
#include "tests/script/lab_scene.h"
#include "tools/mkcd/video_files.h"

namespace {

TEST(LiftCorridor, AnyVerbSmashesTheNutshellAndItsLineStays) {
  for (int32_t verb : {1, 2, 3, 4, 5}) {
    LabScene h;
    h.Enter(85, 86, 2);
    h.Click(verb, 1);
    EXPECT_EQ(NUT_SMASHED, 1) << verb;
    EXPECT_FALSE(Clickable(1));
    EXPECT_TRUE(h.Shown("[caption GHLRNUT]")) << verb;
    EXPECT_EQ(h.on_screen[0], "[caption GHLRNUT]") << verb;   // it does not time out
  }
}

TEST(LiftCorridor, TheRightCombinationOpensTheCloningRoom) {
  LabScene h;
  h.Enter(85, 86, 2);
  NextOverlayResults.bod = 1;
  h.Click(4, 4);
  EXPECT_EQ(NextOverlayResults.bod, kNoChoice);   // the lock ran
  EXPECT_TRUE(h.Dispatched(85, 13, 1, 4));
  EXPECT_EQ(Loc, 69);
  EXPECT_EQ(HotSpot, 0);
  EXPECT_EQ(oldroom, 85);
  EXPECT_EQ(PAN_RES, 0);
}

// Wrong or abandoned combinations at both doors share one count: five replies, then the last one
// for every further failure; the hero shows again after every reply at the power room's panel.
TEST(CombinationDoors, WrongCombinationsAtEitherDoorCountTogether) {
  const struct {
    int32_t location, result, voice, pan_res;
  } cases[] = {{85, 0, 1367, 1}, {86, -1, 1368, 2}, {86, 0, 1369, 3}, {85, -1, 1370, 4},
               {86, 0, 1371, 5}, {85, 0, 1372, 5},  {86, 0, 1372, 5}};
  LabScene h;
  for (const auto& c : cases) {
    h.Enter(c.location, c.location == 85 ? 86 : 85, c.location == 85 ? 2 : 1);
    NextOverlayResults.bod = c.result;
    if (c.location == 85) h.Click(4, 4);
    else h.Click(4, 2);
    EXPECT_TRUE(h.Said(c.voice)) << c.location << " " << c.voice;
    EXPECT_EQ(PAN_RES, c.pan_res);
    EXPECT_EQ(Loc, c.location);
    EXPECT_EQ(zeb_gfx_off, 0);
  }
}

TEST(PowerRoomCorridor, TheRightCombinationLeadsThroughThePowerRoom) {
  for (int32_t power : {0, 1}) {
    LabScene h;
    GEN_POWER = power;
    h.Enter(86, 85, 1);
    NextOverlayResults.bod = 1;
    h.Click(4, 2);
    for (int32_t step : {1, 2, 3}) EXPECT_TRUE(h.Dispatched(86, 13, step, 2)) << step;
    EXPECT_FALSE(h.Dispatched(86, 13, 1, 220));
    EXPECT_EQ(Loc, 87);
    EXPECT_EQ(HotSpot, 0);
    EXPECT_EQ(oldroom, 86);
  }
}

TEST(LowerGround, RemarksAtTheDoorsAndTheWaysOut) {
  ExpectRemarks(85, 86, 2,
                {{1, 4, 0, 1366, 4}, {2, 4, 0, 1373, 4}, {3, 4, 0, 1374, 4}, {5, 4, 0, 1375, 4},
                 {1, 2, 0, 1376, 2}, {4, 2, 0, 1382, 2}, {4, 2, 31, 1380, 2}, {1, 3, 0, 1381, 3},
                 {4, 3, 0, 1382, 3}, {4, 3, 31, 1380, 3}, {5, 3, 0, 1379, 3}});
  ExpectRemarks(86, 85, 1, {{1, 1, 0, 1381, 1}, {4, 1, 0, 1382, 1}, {2, 1, 0, 1383, 1}, {1, 2, 0, 1366, 2}});
  const struct {
    int32_t from, verb, object, to, entry;
  } cases[] = {{85, 6, 0, 101, 0}, {85, 6, 2, 86, 1}, {86, 6, 0, 85, 2}, {89, 6, 0, 90, 4},
               {90, 6, 6, 89, 1},  {87, 4, 8, 86, 1}};
  for (const auto& c : cases) {
    LabScene h;
    h.Enter(c.from, 0, 1);
    h.Click(c.verb, c.object);
    EXPECT_EQ(Loc, c.to) << c.from;
    EXPECT_EQ(HotSpot, c.entry) << c.from;
    EXPECT_EQ(oldroom, c.from);
  }
}

TEST(ProductionArea, TheBoxRidesDownInTheGoodsLiftAndComesBackUp) {
  LabScene h;
  h.Enter(87, 86, 0);
  h.Click(1, 4);
  EXPECT_TRUE(h.Said(1385));   // the gates are shut
  h.Click(4, 4);
  EXPECT_EQ(GATES_CLOSED, 0);
  h.Click(4, 4);
  EXPECT_TRUE(h.Said(1399));   // no box in it

  h.Click(3, 1);
  EXPECT_TRUE(Holds(45));
  EXPECT_EQ(BOX_MOVED, 1);
  EXPECT_TRUE(h.Dispatched(87, 15, 0, 45));
  EXPECT_FALSE(Clickable(1));
  h.Click(4, 4, 45);
  EXPECT_FALSE(Holds(45));
  EXPECT_EQ(BOX_MOVED, 2);
  EXPECT_TRUE(Clickable(5));
  h.Click(3, 5);   // the box in the lift: the lines cleared, nothing else
  EXPECT_EQ(BOX_MOVED, 2);

  h.Click(4, 4);   // the ride down, once the lift's video has ended
  EXPECT_TRUE(h.Said(1400));
  EXPECT_TRUE(h.Dispatched(87, 13, 9, 4));
  EXPECT_EQ(Loc, 90);
  EXPECT_EQ(HotSpot, 3);
  EXPECT_EQ(BOX_IN, 1);
  h.Click(4, 1);
  EXPECT_TRUE(h.Said(1407));   // the boxes keep it down
  h.Click(1, 3);
  EXPECT_TRUE(h.Said(1410));
  h.Click(3, 3);
  EXPECT_EQ(BOX_IN, 0);
  EXPECT_EQ(std::count(InventPockets.begin(), InventPockets.end(), 45), 1);
  EXPECT_FALSE(Clickable(3));
  h.Click(1, 3);
  EXPECT_TRUE(h.Said(1411));

  h.Click(4, 1);   // empty: up again
  EXPECT_TRUE(h.Said(1400));
  for (int32_t step : {1, 2}) EXPECT_TRUE(h.Dispatched(90, 13, step, 1)) << step;
  EXPECT_EQ(Loc, 87);
  EXPECT_EQ(HotSpot, 1);
  EXPECT_EQ(GATES_CLOSED, 0);
  EXPECT_EQ(BOX_MOVED, 1);
  EXPECT_TRUE(Holds(45));
}

TEST(ProductionArea, WhatTheGoodsLiftIgnores) {
  LabScene h;
  Carry(45);
  BOX_MOVED = 1;
  h.Enter(87, 86, 0);
  h.Click(4, 4, 45);   // the box on the shut gates: nothing
  EXPECT_EQ(BOX_MOVED, 1);
  EXPECT_TRUE(Holds(45));
  GATES_CLOSED = 0;
  h.Click(5, 4);   // talking to the open lift: nothing, and no refusal
  EXPECT_TRUE(h.shown.empty());
  ExpectRemarks(87, 86, 0,
                {{1, 4, 0, 1385, 4}, {5, 4, 0, 1386, 4}, {2, 4, 0, 1395, 4}, {4, 3, 0, 1395, 3},
                 {1, 1, 0, 1396, 1}, {2, 1, 0, 1398, 1}, {1, 9, 0, 1401, 9}, {3, 9, 0, 1402, 9},
                 {1, 8, 0, 1403, 8}, {1, 7, 0, 1404, 7}, {4, 7, 0, 1405, 7}});
}

// The dial machine's result is stored as it comes. Only 1 starts the machine at once; -1 (a file of
// the dial screen missing) starts nothing, but every later visit reads it as power on.
TEST(GeneratorRoom, TheDialsResultIsThePower) {
  const struct {
    int32_t result;
    bool runs_now, runs_later;
  } cases[] = {{1, true, true}, {0, false, false}, {-1, false, true}};
  for (const auto& c : cases) {
    LabScene h;
    std::string error;
    ASSERT_TRUE(mkcd_write_videos(h.scene.cd.dir.path, "GH_LG2", error)) << error;
    h.Enter(89, 90, 1);
    NextOverlayResults.dials = c.result;
    h.Click(4, 1);
    EXPECT_EQ(GEN_POWER, c.result);
    EXPECT_EQ(frameNb[3] == kEndlessFrames && onNa[3] != 0, c.runs_now) << c.result;
    h.Enter(89, 90, 1);
    EXPECT_EQ(frameNb[3] == kEndlessFrames && onNa[3] != 0, c.runs_later) << c.result;
    h.Enter(90, 89, 4);
    EXPECT_EQ(RoomVideoOpen[4] != 0, c.runs_later) << c.result;   // the cogs turn
  }
}

TEST(GeneratorRoom, OnceThePowerRunsTheDeviceOnlyAnswers) {
  LabScene h;
  GEN_POWER = 1;
  h.Enter(89, 90, 1);
  NextOverlayResults.dials = 0;
  h.Click(4, 1);
  EXPECT_TRUE(h.Said(1796));
  EXPECT_EQ(NextOverlayResults.dials, 0);   // the dial screen did not run
  NextOverlayResults.dials = kNoChoice;
  EXPECT_EQ(GEN_POWER, 1);
  h.Click(1, 1);
  EXPECT_TRUE(h.Said(1412));
  h.Click(6, 0);   // leaving stops the machine's videos first
  EXPECT_TRUE(h.Dispatched(89, 13, 1, 300));
  EXPECT_EQ(Loc, 90);
}

}  // namespace
