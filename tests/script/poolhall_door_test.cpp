// The crossing (16) and the pool hall's street (17) through the location test seam: the crossing's
// arrival from the gallery wall and its exits; the street's song and door-1 scene on the first
// visit, the door used later, the intercom and the looks; the doorman's first meeting through his
// three menus to the refusal or the open door, the later knocks by what the hero has eaten, and
// the door once open. Every scene under the scene checks.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "engine/walk.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/invariants.h"
#include "tests/script/poolhall_scene.h"

namespace {

using Ids_ = std::vector<std::string>;

struct PoolHallDoor : ::testing::Test {
  Scene scene{18};
  void SetUp() override {
    WritePoolhallLocations(scene);
    DONE_DT_GHE = 1;   // the first arrival's scene only where a test asks for it
  }
};

bool Off(int32_t object) { return CANCELOBJECTLIST[size_t(object)] == 1; }

// ---- 16: the crossing ----

TEST_F(PoolHallDoor, TheCrossingPlacesTheHeroAfterTheArrivalFromTheGalleryWallOnly) {
  struct Case {
    int32_t from, hotspot, potato;
    bool placed;
  };
  for (const Case& c : {Case{13, 0, 0, true}, Case{13, 0, 1, true}, Case{17, 1, 0, false}, Case{22, 5, 1, false}}) {
    PRE_POTATO_GONE = c.potato;
    Enter(16, c.hotspot, c.from);
    RunWatched(scene);
    EXPECT_EQ(Loc, 16);
    if (c.placed) {
      EXPECT_EQ(ZebyX, 317) << c.from;
      EXPECT_EQ(ZebyY, 338) << c.from;
    } else {
      EXPECT_EQ(ZebyX, WaypointX(c.hotspot)) << c.from;
      EXPECT_EQ(ZebyY, WaypointY(c.hotspot)) << c.from;
    }
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{0, 3, 7, 9, 65535}));
  }
}

TEST_F(PoolHallDoor, TheCrossingsExitsLeadToTheirLocations) {
  struct Case {
    int32_t area, location, hotspot;
  };
  for (const Case& c : {Case{0, 17, 1}, Case{3, 24, 5}, Case{7, 22, 4}, Case{9, 23, 0}}) {
    STCNR_COUNT = 1;   // the corner seen before: its first arrival would move the hero
    Enter(16, 1, 17);
    WalkTo(scene, c.area);
    EXPECT_EQ(Loc, c.location) << c.area;
    EXPECT_EQ(oldroom, 16);
    EXPECT_EQ(ZebyX, WaypointX(c.hotspot)) << c.area;
  }
}

// ---- 17: the street with the two doors ----

TEST_F(PoolHallDoor, TheFirstArrivalPlaysTheSongAndTheDoorSceneOnce) {
  DONE_DT_GHE = 0;
  Enter(17, 1, 16);
  const Watched w = RunWatched(scene);
  ExpectVoicesOnTheCd(w);
  EXPECT_EQ(Ids(w), (Ids_{"260", "loc17row4"}));
  EXPECT_EQ(DONE_DT_GHE, 1);
  EXPECT_TRUE(Dispatched(17, 13, 3, 1)) << "the cut-away";
  EXPECT_TRUE(Dispatched(17, 13, 7, 1)) << "the hero comes out again";
  EXPECT_EQ(DT_GP_DOOR_USED, 1);
  EXPECT_TRUE(Off(1));
  EXPECT_EQ(zeb_gfx_off, 0);
  // The next arrival: no song, door 1 usable again.
  Enter(17, 1, 16);
  EXPECT_TRUE(RunWatched(scene).lines.empty());
  EXPECT_FALSE(Dispatched(17, 13, 1, 1));
  EXPECT_FALSE(Off(1));
}

TEST_F(PoolHallDoor, UsingDoorOneSkipsTheCaptionAndSwitchesTheDoorOff) {
  Enter(17, 1, 16);
  const Watched w = Do(scene, 4, 1);
  EXPECT_TRUE(w.lines.empty()) << "a sound without a line, then the scene";
  EXPECT_FALSE(Dispatched(17, 13, 1, 1));
  EXPECT_TRUE(Dispatched(17, 13, 2, 1));
  EXPECT_TRUE(Dispatched(17, 13, 7, 1));
  EXPECT_TRUE(Off(1));
  EXPECT_EQ(DT_GP_DOOR_USED, 1);
}

TEST_F(PoolHallDoor, TheStreetsLooksAndTheIntercom) {
  Enter(17, 1, 16);
  struct Case {
    int32_t verb, object;
    const char* line;
  };
  for (const Case& c : {Case{1, 1, "262"}, Case{1, 3, "263"}, Case{1, 4, "264"}, Case{1, 6, "325"},
                        Case{5, 6, "326"}, Case{4, 6, "327"}}) {
    const Watched w = Do(scene, c.verb, c.object);
    EXPECT_EQ(Ids(w), Ids_{c.line}) << c.verb << " " << c.object;
  }
  WalkTo(scene, 0);
  EXPECT_EQ(Loc, 16);
  EXPECT_EQ(oldroom, 17);
}

// The doorman's first meeting: the hatch opens, menu 0, then menu 1 (after choices 2 and 3 of
// menu 0) and menu 2, each answer spoken to its end; then the refusal, or the door opened with
// EATEN_VB.
TEST_F(PoolHallDoor, TheFirstMeetingRunsTheMenusToTheirEnd) {
  struct Path {
    int32_t menu0, menu1, menu2, eaten_vb;
  };
  const Ids_ kMenu0[] = {{"267", "268", "269", "270"}, {"271", "272", "273", "274", "276"}, {"275", "276"}};
  const Ids_ kMenu1[] = {{"277", "278"}, {"279", "280", "281", "282"}, {"283", "284", "285"}};
  const Ids_ kMenu2[] = {{"286", "287", "288", "289", "290"}, {"291", "292"}};
  for (const Path& p : {Path{1, 0, 1, 0}, Path{2, 1, 2, 0}, Path{3, 2, 1, 0}, Path{2, 3, 2, 0}, Path{1, 0, 2, 1}}) {
    DONE_DDOR = 0;
    EATEN_VB = p.eaten_vb;
    TRIEDENTRY_POOLHALL = 0;
    Enter(17, 1, 16);
    RunWatched(scene);
    EXPECT_EQ(Ids(Do(scene, 4, 4)), Ids_{"266"});
    EXPECT_EQ(DONE_DDOR, 1);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 0);
    EXPECT_STREQ(scene.Slot(12), "[voice 275]");
    EXPECT_EQ(Ids(Pick(scene, p.menu0)), kMenu0[p.menu0 - 1]) << p.menu0;
    if (p.menu1 != 0) {
      ASSERT_EQ(TalkNum, 1);
      EXPECT_EQ(Ids(Pick(scene, p.menu1)), kMenu1[p.menu1 - 1]) << p.menu1;
    }
    ASSERT_EQ(Dialog, 1);
    ASSERT_EQ(TalkNum, 2);
    EXPECT_STREQ(scene.Slot(12), "") << "menu 2 offers two choices";
    const Watched end = Pick(scene, p.menu2);
    Ids_ want = kMenu2[p.menu2 - 1];
    if (p.eaten_vb == 0) {
      for (const char* id : {"loc17row54", "294", "295", "296", "302"}) want.push_back(id);
      EXPECT_EQ(Loc, 17);
      EXPECT_EQ(TRIEDENTRY_POOLHALL, 1);
      EXPECT_EQ(PRE_DDOROPEN, 0);
    } else {
      for (const char* id : {"297", "298", "299", "300", "301"}) want.push_back(id);
      EXPECT_EQ(Loc, 19);
      EXPECT_EQ(oldroom, 17);
      EXPECT_EQ(PRE_DDOROPEN, 1);
    }
    EXPECT_EQ(Ids(end), want) << p.menu0 << p.menu1 << p.menu2;
    EXPECT_EQ(Dialog, 0);
  }
}

// Later knocks (use or kick): the scene by what the hero has eaten.
TEST_F(PoolHallDoor, LaterKnocksAnswerByWhatTheHeroHasEaten) {
  struct Case {
    int32_t verb, eaten_vb, beans, tried;
    Ids_ lines;
    int32_t location, tried_after;
  };
  const Ids_ kOpen = {"266", "312", "313", "314", "305", "306", "317", "318", "297", "298", "299", "300", "301"};
  const Case cases[] = {
      {4, 0, 0, 0, {"302"}, 17, 0},
      {2, 0, 0, 0, {"302"}, 17, 0},
      {4, 0, 1, 0, {"303", "304", "305", "306", "307", "loc17row88", "308", "309"}, 17, 1},
      {2, 0, 1, 1, {"302"}, 17, 1},
      {4, 1, 1, 0, kOpen, 19, 0},
      {2, 1, 0, 1, kOpen, 19, 1},
  };
  for (const Case& c : cases) {
    DONE_DDOR = 1;
    PRE_DDOROPEN = 0;
    EATEN_VB = c.eaten_vb;
    EATEN_BEANS = c.beans;
    PRE_TRIEDBEANS = c.tried;
    TRIEDENTRY_POOLHALL = 0;
    Enter(17, 1, 16);
    RunWatched(scene);
    const Watched w = Do(scene, c.verb, 4);
    EXPECT_EQ(Ids(w), c.lines) << c.verb << " " << c.eaten_vb << c.beans << c.tried;
    EXPECT_EQ(Loc, c.location);
    EXPECT_EQ(PRE_TRIEDBEANS, c.tried_after);
    EXPECT_EQ(TRIEDENTRY_POOLHALL, c.location == 17 ? 1 : 0);
    EXPECT_EQ(PRE_DDOROPEN, c.location == 19 ? 1 : 0);
    if (c.location == 17) {
      EXPECT_EQ(zeb_gfx_off, 0);
    }
  }
}

TEST_F(PoolHallDoor, OnceOpenTheDoorLeadsStraightInAndAKickGetsOneLine) {
  PRE_DDOROPEN = 1;
  DONE_DDOR = 1;
  Enter(17, 1, 16);
  EXPECT_EQ(Ids(Do(scene, 2, 4)), Ids_{"461"});
  EXPECT_EQ(Loc, 17);
  Do(scene, 4, 4);
  EXPECT_EQ(Loc, 19);
  EXPECT_EQ(oldroom, 17);
  EXPECT_FALSE(Dispatched(17, 13, 1, 4)) << "no hatch scene";
}

}  // namespace
