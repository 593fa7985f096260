// The pool hall (19) and Toni's table (20) through the location test seam: the hall's two states
// before and after the mushrooms are skewered, its lines and exits; Toni's first conversation
// through both menus to its end, the short greeting of later visits, the refusals drawn at random,
// the cold pizza given back and the hot one that earns his two gifts. Every scene under the scene
// checks.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "engine/walk.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/hall2_scene.h"   // Holds, Carry
#include "tests/script/poolhall_scene.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/poolhall_locations.h"
#include "tools/mkcd/video_files.h"

namespace {

using Lines = std::vector<std::string>;

// The scene is constructed in location 18 before SetUp runs, so the flags stored here replace
// whatever that start left. A test that wants another value has to store it before its Enter,
// because the set-up already reads and changes them there.
struct PoolHall : ::testing::Test {
  Scene scene{18};
  void SetUp() override {
    WritePoolhallLocations(scene);
    DT_GHTSA_FIRSTVISIT = 0;   // Toni's greetings only where a test asks for them
    DONE_DT_GHE = 1;           // and no song on the way out into the street
  }
};

// Counts over all pockets instead of asking whether the item is held, so an item handed over twice
// shows up as 2.
int32_t Copies(int32_t item) { return int32_t(std::count(InventPockets.begin(), InventPockets.end(), item)); }

// ---- 19: the pool hall ----

TEST_F(PoolHall, TheHallsSetUpByTheMushrooms) {
  for (int32_t skewered : {0, 1}) {
    MUSH_SKEWERED = skewered;
    Enter(19, 0, 17);
    RunWatched(scene);
    // Slot 1 holds 5 only once the mushrooms are skewered. With 65535 there, a walk to floor area
    // 5 leaves the hero in the hall, as the exits test below checks.
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{1, skewered == 1 ? 5 : 65535, 65535, 65535, 65535}));
    EXPECT_EQ(loopsoundset, 1) << "the ambient loop";
    EXPECT_STREQ(ObjectLabel(4), " Pool table");
    EXPECT_STREQ(ObjectLabel(8), "Toni");
  }
}

TEST_F(PoolHall, TheHallsLines) {
  MUSH_SKEWERED = 0;
  Enter(19, 0, 17);
  struct Case {
    int32_t verb, object;
    Lines lines;
  };
  // Objects 4, 5 and 6 give the same answer to the same verb, so each of the two answers is
  // written once.
  const Lines kTablesLook = {"329", "loc19row6", "331"}, kTablesUse = {"332", "loc19row12", "334"};
  const Case cases[] = {
      {1, 4, kTablesLook}, {1, 5, kTablesLook}, {1, 6, kTablesLook}, {4, 4, kTablesUse},  {4, 5, kTablesUse},
      {4, 6, kTablesUse},  {1, 1, {"335"}},     {1, 2, {"336"}},     {4, 2, {"337"}},     {4, 1, {"337"}},
      {3, 2, {"337"}},     {3, 1, {"337"}},     {1, 8, {"1766"}},    {1, 3, {"342"}},     {3, 3, {"343"}},
      {4, 3, {"344"}},     {1, 7, {"338"}},
  };
  // All cases run in one visit, without a new Enter. That works because none of these clicks
  // leaves the hall, and because Do clears the text first, so each list holds the lines of its own
  // click only.
  for (const Case& c : cases) EXPECT_EQ(Ids(Do(scene, c.verb, c.object)), c.lines) << c.verb << " " << c.object;
  // Once the mushrooms are skewered they have nothing more to say.
  MUSH_SKEWERED = 1;
  EXPECT_TRUE(Do(scene, 1, 7).lines.empty());
  // With MUSH_SKEWERED at 0 this same click leads on to location 20. Now it must neither speak nor
  // move the hero, which is why Loc is checked after it.
  EXPECT_TRUE(Do(scene, 2, 7).lines.empty());
  EXPECT_EQ(Loc, 19);
}

TEST_F(PoolHall, AKickSkewersTheMushroomsAndLeadsOnToTonisGreeting) {
  MUSH_SKEWERED = 0;
  DT_GHTSA_FIRSTVISIT = 1;
  Enter(19, 0, 17);
  // One run covers both locations: it goes on through the change, so the list holds the hall's
  // three entries and then 345, Toni's greeting spoken in 20. That last line needs
  // DT_GHTSA_FIRSTVISIT at 1, since the fixture's 0 keeps him silent.
  const Watched w = Do(scene, 2, 7);
  EXPECT_EQ(Ids(w), (Lines{"339", "loc19row23", "341", "345"}));
  EXPECT_EQ(MUSH_SKEWERED, 1);
  EXPECT_TRUE(Dispatched(19, 13, 10, 7)) << "after the blank line";
  EXPECT_EQ(Loc, 20);
  EXPECT_EQ(oldroom, 19);
  EXPECT_EQ(Dialog, 1);
  EXPECT_EQ(TalkNum, 0);
}

TEST_F(PoolHall, TheHallsExitsAndTheWayToTheBackRoom) {
  struct Case {
    int32_t skewered, area, location;
  };
  // Area 5 leads on only after the mushrooms are skewered; area 1 leads to the street in both
  // states.
  for (const Case& c : {Case{0, 5, 19}, Case{1, 5, 20}, Case{0, 1, 17}, Case{1, 1, 17}}) {
    MUSH_SKEWERED = c.skewered;
    Enter(19, 0, 17);
    RunWatched(scene);
    WalkTo(scene, c.area);
    EXPECT_EQ(Loc, c.location) << c.skewered << " " << c.area;
    if (c.location == 19) continue;
    EXPECT_EQ(oldroom, 19);
    if (c.location == 17) {
      EXPECT_EQ(loopsoundset, 0) << "the hall's loop stops";
      EXPECT_EQ(ZebyX, WaypointX(4));
    }
  }
}

// The room videos the demo CD holds for these locations are the ones their set-ups open; the
// mushrooms' loop plays only while they stand.
TEST_F(PoolHall, EverySetUpOpensTheRoomVideosTheDemoCdHolds) {
  std::string error;
  for (const DemoVideo& v : poolhall_videos()) {
    if (v.width == 640 || v.frames == 1) continue;   // full-screen videos and stamps
    // The files have to be written before the first Enter, because the open flags are read
    // straight after it.
    ASSERT_TRUE(mkcd_write_file(scene.cd.dir.path, v.name, demo_video_bytes(v), error)) << error;
  }
  struct Case {
    int32_t location, from, skewered;
    std::vector<int32_t> videos;
  };
  const Case cases[] = {{17, 16, 0, {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 13}},
                        {19, 17, 0, {1, 2, 3, 4, 5}},
                        {19, 17, 1, {1, 2, 3, 4, 5}},
                        {20, 19, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
  for (const Case& c : cases) {
    MUSH_SKEWERED = c.skewered;
    Enter(c.location, 0, c.from);
    for (int32_t n : c.videos) EXPECT_EQ(RoomVideoOpen[size_t(n)], 1) << c.location << ": video " << n;
    // Written as an implication: outside 19 the left side is true and nothing is asked. In 19 with
    // skewered at 1 the right-hand comparison is false, so onNa[2] has to be 0.
    EXPECT_TRUE(c.location != 19 || (onNa[2] != 0) == (c.skewered == 0)) << "the mushrooms' loop";
    RunWatched(scene);
  }
}

// ---- 20: Toni's table ----

TEST_F(PoolHall, TonisFirstConversationRunsBothMenusToTheirEnd) {
  struct Path {
    int32_t menu0, menu1;
  };
  // Indexed by the choice less one. The three answers to the first menu all end in 364, after
  // which the second menu opens.
  const Lines kMenu0[] = {{"346", "347", "348", "349", "350", "351", "364"},
                          {"352", "353", "354", "355", "357", "358", "364"},
                          {"359", "360", "361", "362", "363", "364"}};
  const Lines kMenu1[] = {{"365", "366"}, {"367", "368", "369"}, {"370"}};
  // The first three paths take each choice of both menus once. The fourth pairs choice 1 with
  // choice 2, to show that the second answer does not hang on the first.
  for (const Path& p : {Path{1, 1}, Path{2, 2}, Path{3, 3}, Path{1, 2}}) {
    DT_GHTSA_FIRSTVISIT = 1;
    // The path through choice 3 ends with ScriptMode at 4, so it is put back before each visit;
    // otherwise a later path would start with that value.
    ScriptMode = 0;
    Enter(20, 0, 19);
    // Checked before the run: the set-up itself moves the flag from 1 to 2, before the greeting
    // has been played.
    EXPECT_EQ(DT_GHTSA_FIRSTVISIT, 2);
    EXPECT_EQ(ZebyX, 373);
    EXPECT_EQ(ZebyY, 479);
    const Watched greeting = RunWatched(scene);
    ExpectVoicesOnTheCd(greeting);
    EXPECT_EQ(Ids(greeting), Lines{"345"});
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 0);
    // Slot 12 holds the third choice, labelled with the first line it will speak: 359 opens the
    // third list of kMenu0, and 370 that of kMenu1.
    EXPECT_STREQ(scene.Slot(12), "[voice 359]");
    EXPECT_EQ(Ids(Pick(scene, p.menu0)), kMenu0[p.menu0 - 1]) << p.menu0;
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 1);
    EXPECT_STREQ(scene.Slot(12), "[voice 370]");
    EXPECT_EQ(Ids(Pick(scene, p.menu1)), kMenu1[p.menu1 - 1]) << p.menu1;
    EXPECT_EQ(Dialog, 0);
    if (p.menu1 == 3) {
      EXPECT_EQ(Loc, 20) << "Toni waits for a gift";
      EXPECT_EQ(ScriptMode, 4) << "with the pointer on use";
    } else {
      EXPECT_EQ(Loc, 19);
      EXPECT_EQ(oldroom, 20);
      EXPECT_EQ(ZebyX, WaypointX(5));
    }
    EXPECT_EQ(DT_GHTSA_FIRSTVISIT, 2);
  }
}

TEST_F(PoolHall, LaterVisitsOpenWithTheShortGreetingUntilThePizza) {
  struct Case {
    int32_t visit;
    Lines lines;
    bool use;
  };
  // At 2 Toni says 383 and the pointer goes to use; at 0 he says nothing and the pointer is left
  // alone. Neither visit changes the flag.
  for (const Case& c : {Case{2, {"383"}, true}, Case{0, {}, false}}) {
    DT_GHTSA_FIRSTVISIT = c.visit;
    ScriptMode = 0;
    Enter(20, 0, 19);
    const Watched w = RunWatched(scene);
    ExpectVoicesOnTheCd(w);
    EXPECT_EQ(Ids(w), c.lines) << c.visit;
    EXPECT_EQ(ScriptMode == 4, c.use) << "the pointer on use: " << c.visit;
    EXPECT_EQ(DT_GHTSA_FIRSTVISIT, c.visit);
  }
  WalkTo(scene, 5);
  EXPECT_EQ(Loc, 19);
  EXPECT_EQ(ZebyX, WaypointX(5));
}

TEST_F(PoolHall, AnyOtherGiftGetsARandomRefusalAndStaysInItsPocket) {
  Enter(20, 0, 19);
  std::set<int32_t> drawn;
  for (int32_t round = 0; round < 12; ++round) {
    // Rounds 0, 3, 6 and 9 use the bare pointer, item 0. The others offer items 6, 7, 9, 10, 12,
    // 13, 15 and 16, so the pizza, item 42, never comes up.
    const int32_t item = round % 3 == 0 ? 0 : 5 + round;
    if (item != 0) Carry(item);
    const Watched w = Do(scene, 4, 1, item);
    ASSERT_GE(DT_GHTSA_RANDREPLY, 0);
    ASSERT_LE(DT_GHTSA_RANDREPLY, 4);
    // The draw picks the voice directly: 0 to 4 give 371 to 375, so a draw of 3 must show 374.
    EXPECT_EQ(Ids(w), Lines{std::to_string(371 + DT_GHTSA_RANDREPLY)}) << item;
    EXPECT_TRUE(item == 0 || Copies(item) == 1) << "not used up: " << item;
    drawn.insert(DT_GHTSA_RANDREPLY);
    EXPECT_EQ(Loc, 20);
  }
  EXPECT_GT(drawn.size(), 2u) << "the refusals are drawn, not fixed";
}

TEST_F(PoolHall, AColdPizzaIsEatenGivenBackAndTheHeroSentOut) {
  DT_GHTSA_FIRSTVISIT = 2;
  pizza_hot = 0;
  Enter(20, 0, 19);
  RunWatched(scene);
  Carry(42);
  const Watched w = Do(scene, 4, 1, 42);
  EXPECT_EQ(Ids(w), (Lines{"376", "377", "378", "379"}));
  // A count of exactly 1 fails both when the pizza is lost and when it is returned on top of one
  // never taken away.
  EXPECT_EQ(Copies(42), 1) << "the cold pizza comes back once";
  EXPECT_FALSE(Holds(8));
  EXPECT_EQ(Loc, 19);
  EXPECT_EQ(DT_GHTSA_FIRSTVISIT, 2);
}

TEST_F(PoolHall, AHotPizzaEarnsTonisTwoGiftsAndEndsHisStory) {
  // Stored as 2 because the fixture's 0 is also the value the hot pizza ends with; without this
  // the check of the flag below would prove nothing.
  DT_GHTSA_FIRSTVISIT = 2;
  pizza_hot = 1;
  Enter(20, 0, 19);
  RunWatched(scene);
  Carry(42);
  const Watched w = Do(scene, 4, 1, 42);
  EXPECT_EQ(Ids(w), (Lines{"376", "381", "382"}));
  EXPECT_TRUE(Dispatched(20, 15, 0, 8)) << "the first gift shown in the inventory";
  EXPECT_TRUE(Dispatched(20, 15, 0, 18)) << "the second";
  EXPECT_EQ(Copies(8), 1);
  EXPECT_EQ(Copies(18), 1);
  EXPECT_EQ(Copies(42), 0) << "eaten";
  EXPECT_EQ(DT_GHTSA_FIRSTVISIT, 0);
  EXPECT_EQ(Loc, 19);
  EXPECT_EQ(zeb_gfx_off, 0);
  // Toni greets no more.
  Enter(20, 0, 19);
  EXPECT_TRUE(RunWatched(scene).lines.empty());
}

}  // namespace
