// The nut bar's hall (41) and stage (42) through the location test seam: the hall's set-up by
// the burger, the suite and the way in from the stage, its lines, the customers' answers in turn,
// the ways to the counter and the exits; the stage's three performances by GIT_PLAY; the crowd
// scene that nothing starts; every scene under the scene checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/nutbar_scene.h"

namespace {

// Every test gets a fresh Scene with the locations written before it runs. The loops inside a test
// share that one Scene, so each round sets the flags it depends on and enters the location again.
struct NutBarHall : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteNutbarLocations(scene); }
};

using Lines = std::vector<std::string>;

TEST_F(NutBarHall, TheHallIsEmptyAndSilentAfterTheBurger) {
  struct Case {
    int32_t burger, regina;
  };
  // The four cases cross the two flags to show that they act separately: EATEN_VB decides the
  // loop, NBB_CROWD and objects 1, 2, 3, 4 and 8, while REG_GONE2 decides object 7 alone.
  for (const Case& c : {Case{0, 1}, Case{0, 2}, Case{1, 1}, Case{1, 2}}) {
    EATEN_VB = c.burger;
    REG_GONE2 = c.regina;
    // Both start away from 0 so that a reset can be told from a value never touched. DB_TEMP must
    // fall from 2 to 0 in every case, NBB_CROWD from 1 to 0 only after the burger.
    NBB_CROWD = 1;
    DB_TEMP = 2;
    Enter(41, 0, 37);
    EXPECT_EQ(DB_TEMP, 0);
    EXPECT_EQ(loopsoundset, c.burger == 1 ? 0 : 1);
    EXPECT_EQ(NBB_CROWD, c.burger == 1 ? 0 : 1);
    for (int32_t object : {1, 2, 3, 4, 8}) EXPECT_EQ(Off(object), c.burger == 1) << object;
    EXPECT_EQ(Off(7), c.regina == 2);
    EXPECT_FALSE(Off(5) || Off(6));
    EXPECT_EQ(ZebOff, 0);
  }
}

TEST_F(NutBarHall, InFromTheStageTheHeroShowsOnceVideoOneHasPlayed) {
  Enter(41, 0, 42);
  // Arriving from 42 leaves the hero hidden at first; the scene that follows has to run out before
  // he is drawn again.
  EXPECT_EQ(zeb_gfx_off, 1);
  RunWatched(scene);
  EXPECT_TRUE(Dispatched(41, 13, 3, 6));
  EXPECT_TRUE(Dispatched(41, 13, 20000, 6));
  EXPECT_EQ(zeb_gfx_off, 0);
}

TEST_F(NutBarHall, TheHallsLines) {
  struct Case {
    int32_t verb, object;
    Lines lines;
  };
  const Case cases[] = {{1, 6, {"1086"}}, {4, 6, {"loc41row5", "1088"}}, {1, 5, {"1090"}}, {1, 8, {"1091"}},
                        {1, 7, {"1092"}}, {1, 1, {"1093"}}, {1, 2, {"1093"}}, {1, 3, {"1093"}},
                        {2, 1, {"1100"}}, {2, 2, {"1100"}}, {2, 3, {"1100"}}, {4, 5, {"170"}}};
  // These flags keep the table's objects on screen: EATEN_VB at 1 would switch off 1, 2, 3 and 8,
  // and REG_GONE2 at 2 would switch off 7.
  EATEN_VB = 0;
  REG_GONE2 = 1;
  REG_WET = 1;   // her first conversation held
  Enter(41, 0, 37);
  for (const Case& c : cases) EXPECT_EQ(Ids(Act(scene, c.verb, c.object)), c.lines) << c.verb << " " << c.object;
}

TEST_F(NutBarHall, EachCustomerAnswersHisTwoLinesInTurn) {
  struct Case {
    int32_t object;
    const char* first;
    const char* second;
  };
  EATEN_VB = 0;
  Enter(41, 0, 37);
  // The three customers share DB_TEMP as the marker of whose turn it is: 0 gives the first line
  // and sets 1, 1 gives the second and sets 0. Each pair therefore has to end at 0, or the next
  // customer would begin with his second line.
  for (const Case& c : {Case{2, "loc41row15a", "loc41row15b"}, Case{3, "loc41row16a", "loc41row16b"},
                        Case{1, "loc41row17a", "loc41row17b"}}) {
    EXPECT_EQ(Ids(Act(scene, 5, c.object)), Lines{c.first});
    EXPECT_EQ(DB_TEMP, 1);
    EXPECT_EQ(Ids(Act(scene, 5, c.object)), Lines{c.second});
    EXPECT_EQ(DB_TEMP, 0);
  }
}

TEST_F(NutBarHall, TheBarAndReginaLeadToTheCounterWithoutCountingTheHallAsLeft) {
  for (int32_t object : {8, 7}) {
    EATEN_VB = 0;
    REG_GONE2 = 1;
    REG_WET = 1;   // her first conversation held
    Enter(41, 0, 37);
    scene.Click(5, object);
    // A single pass is enough for the change to 35, and stopping there lets oldroom and HotSpot be
    // read before the counter's own scene runs. The RunWatched below then plays that scene out
    // before the next round.
    scene.Run(1);
    EXPECT_EQ(Loc, 35) << object;
    EXPECT_EQ(oldroom, 37) << "the counter sees where the hall was entered from";
    EXPECT_EQ(HotSpot, 1);
    RunWatched(scene);
  }
}

TEST_F(NutBarHall, TheHallsExits) {
  struct Case {
    int32_t area, location, hotspot;
  };
  const Case cases[] = {{0, 39, 2}, {1, 39, 2}, {3, 35, 1}, {6, 7, 3}};
  for (const Case& c : cases) {
    for (int32_t burger : {0, 1}) {
      EATEN_VB = burger;
      REG_GONE2 = 1;
      REG_WET = 1;   // her first conversation held
      Enter(41, 0, 37);
      WalkTo(scene, c.area);
      // Area 6 goes by way of 37, so 37 is the dispatch to look for although the hero ends up in
      // 7. The other areas lead straight to the location in the table.
      EXPECT_TRUE(Dispatched(c.area == 6 ? 37 : c.location, 11, 0, 0)) << c.area;
      EXPECT_EQ(Loc, c.location) << c.area << " " << burger;
      if (c.area != 6) {
        EXPECT_EQ(HotSpot, c.hotspot);
        EXPECT_EQ(oldroom, 41);
      }
    }
  }
}

TEST_F(NutBarHall, TheCrowdSceneNeverStarts) {
  // Every state the story can reach: NBB_FART is never set, so coming from the counter after the
  // burger starts nothing.
  EATEN_VB = 1;
  NBB_FART = 0;
  Enter(41, 2, 35);
  RunWatched(scene);
  EXPECT_FALSE(Dispatched(41, 13, 2, 6));
}

TEST_F(NutBarHall, TheStagesPerformancesByGitPlay) {
  struct Case {
    int32_t git_play;
    int32_t location, been_in, next_git_play;
    bool guitar_kept;
  };
  // Counts 0 and 1 go up by one, lead to 7 and leave item 34 with the hero. Counts 2 and 3 both
  // end at 3, lead to 41 and take the item, so 3 is where the count stays.
  const Case cases[] = {{0, 7, 1, 1, true}, {1, 7, 1, 2, true}, {2, 41, 2, 3, false}, {3, 41, 2, 3, false}};
  for (const Case& c : cases) {
    // Removing before giving starts each case with item 34 held, whether the case before kept it
    // or lost it.
    remove_obj(34);
    poke_inventory(34);
    GIT_PLAY = c.git_play;
    BEEN_IN = 0;
    EATEN_VB = 0;
    Enter(42, 0, 37);
    RunWatched(scene);
    EXPECT_EQ(Loc, c.location) << c.git_play;
    EXPECT_EQ(oldroom, 42);
    EXPECT_EQ(BEEN_IN, c.been_in);
    EXPECT_EQ(GIT_PLAY, c.next_git_play);
    EXPECT_EQ(Holds(34), c.guitar_kept);
    if (c.location == 41) {
      EXPECT_TRUE(Dispatched(41, 13, 20000, 6)) << "the hall shows the hero again";
    }
  }
}

TEST_F(NutBarHall, TheStageWithAnOddCountLeavesTheHeroHiddenThere) {
  // 7 lies outside the counts 0 to 3 that have a performance, so nothing moves the hero on from
  // 42.
  GIT_PLAY = 7;
  Enter(42, 0, 37);
  RunWatched(scene, true);
  EXPECT_EQ(Loc, 42);
  EXPECT_EQ(zeb_gfx_off, 1);
  // The scene ends with the flag at 1 and it is a global, not part of the fixture, so the test
  // puts it back itself.
  zeb_gfx_off = 0;
}

}  // namespace
