// The flags the nut bar shares with its neighbours, through the real rows on both sides: the beans
// and the veggie burger at the counter and the pool hall's doorman (17), who turns the hero away
// after the beans and lets him in after the burger; the burger empties the hall and silences the
// suite's door; the guitar played
// at home (65) chooses the stage's performance, which lets the hero into the hall; the phone
// call's flag opens the suite, which the hall's picture then shows as entered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/nutbar_scene.h"
#include "tests/script/poolhall_scene.h"

namespace {

struct NutBarNeighbours : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteNutbarLocations(scene); }
};

TEST_F(NutBarNeighbours, TheBeansAndTheBurgerDecideThePoolHallsDoor) {
  REG_GONE2 = 2;
  REG_WET = 2;
  EATEN_BEANS = 0;
  EATEN_VB = 0;
  TRIEDENTRY_POOLHALL = 0;
  DONE_DDOR = 1;   // the doorman met before
  PRE_DDOROPEN = 0;
  // The beans at the counter.
  Enter(35, 1, 41);
  Do(scene, 5, 3);
  ASSERT_EQ(Dialog, 1);
  Pick(scene, 2);
  ASSERT_EQ(EATEN_BEANS, 1);
  // The doorman refuses the beans at length and the try is marked.
  Enter(17, 1, 16);
  RunWatched(scene);
  Do(scene, 4, 4);
  EXPECT_EQ(Loc, 17);
  EXPECT_EQ(TRIEDENTRY_POOLHALL, 1);
  // Back at the counter the barmaid goes straight to the burger; then the door opens.
  Enter(35, 1, 41);
  const std::vector<std::string> lines = Ids(Do(scene, 5, 3));
  EXPECT_EQ(lines.front(), "911");
  ASSERT_EQ(EATEN_VB, 1);
  Enter(17, 1, 16);
  RunWatched(scene);
  Do(scene, 4, 4);
  EXPECT_EQ(Loc, 19);
  EXPECT_EQ(PRE_DDOROPEN, 1);
}

TEST_F(NutBarNeighbours, TheBurgerEmptiesTheHallAndSilencesTheSuitesDoor) {
  REG_GONE2 = 2;
  EATEN_BEANS = 1;
  EATEN_VB = 0;
  TRIEDENTRY_POOLHALL = 1;   // the pool hall's doorman has turned the hero away
  Enter(35, 1, 41);
  Act(scene, 5, 3);
  EXPECT_EQ(EATEN_VB, 1);
  WalkTo(scene, 1);
  ASSERT_EQ(Loc, 41);
  for (int32_t object : {1, 2, 3, 4, 8}) EXPECT_TRUE(Off(object)) << object;
  EXPECT_EQ(loopsoundset, 0);
  WalkTo(scene, 0);
  ASSERT_EQ(Loc, 39);
  EXPECT_EQ(loopsoundset, 0);
}

TEST_F(NutBarNeighbours, TheGuitarPlayedAtHomeChoosesTheStagesPerformance) {
  struct Case {
    int32_t times_guitar, location, been_in;
  };
  for (const Case& c : {Case{0, 7, 1}, Case{2, 41, 2}}) {
    remove_obj(34);
    Carry(34);
    BEEN_IN = 0;
    GIT_PLAY = 0;
    Enter(65, 1, 63);
    AMP_TURNED_ON = 1;
    TIMES_GUITAR = c.times_guitar;
    Act(scene, 4, 2, 34);
    EXPECT_EQ(GIT_PLAY, c.times_guitar + 1);
    // The bouncers take him onto the stage: its performance follows what he practised.
    Enter(42, 0, 37);
    RunWatched(scene);
    EXPECT_EQ(Loc, c.location) << c.times_guitar;
    EXPECT_EQ(BEEN_IN, c.been_in);
  }
  // Accepted: the door of the entrance leads into the hall.
  Enter(37, 0, 7);
  Act(scene, 4, 3);
  EXPECT_EQ(Loc, 41);
}

TEST_F(NutBarNeighbours, ThePhoneCallOpensTheSuiteAndTheHallKnowsItWasEntered) {
  PHONED_NCS = 1;   // as the phone box's fifth number leaves it
  PRE_HAPPYTALK = 0;
  PRE_NCSDOPEN = 0;
  ENTERED_NBB_NCSI = 0;
  Enter(39, 2, 41);
  Act(scene, 5, 2);
  ASSERT_EQ(Dialog, 1);
  scene.Choose(1);
  RunWatched(scene);
  ASSERT_EQ(Loc, 40);
  EXPECT_EQ(ENTERED_NBB_NCSI, 1);
  WalkTo(scene, 0);
  ASSERT_EQ(Loc, 39);
  EXPECT_TRUE(Off(2)) << "the guard has gone";
}

}  // namespace
