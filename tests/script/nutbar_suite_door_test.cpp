// The Nutcracker Suite's door (39) through the location test seam: the set-up by the door's state,
// the door itself, the thread after the phone call (the question, conversation 0 by every choice,
// the outburst and the password at once) and the thread without it (conversations 1 and 2 by
// every choice, the attack, the refusals in turn) and the way back to the hall; every scene under
// the scene checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/nutbar_scene.h"

namespace {

struct SuiteDoor : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteNutbarLocations(scene); }
};

using Lines = std::vector<std::string>;

// At the door from the hall, with the guard's state.
void AtTheGuard(int32_t phoned, int32_t happytalk, int32_t happytalk2 = 0, int32_t asked = 0) {
  PHONED_NCS = phoned;
  PRE_HAPPYTALK = happytalk;
  PRE_HAPPYTALK2 = happytalk2;
  NBB_NCSD_TALK = asked;
  PRE_NCSDOPEN = 0;
  EATEN_VB = 0;
  Enter(39, 2, 41);
}

TEST_F(SuiteDoor, TheSetUpShowsTheGuardUntilTheDoorIsOpenAndTheLoopUntilTheBurger) {
  struct Case {
    int32_t open, burger;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{1, 1}}) {
    PRE_NCSDOPEN = c.open;
    EATEN_VB = c.burger;
    Enter(39, 2, 41);
    EXPECT_EQ(Off(2), c.open == 1) << c.open;
    EXPECT_EQ(loopsoundset, c.burger == 1 ? 0 : 1) << c.burger;
    EXPECT_STREQ(ObjectLabel(2), "Peanutter Guard");
  }
}

TEST_F(SuiteDoor, TheDoorIsShutUntilOpenedAndThenLeadsIntoTheSuite) {
  AtTheGuard(0, 0);
  EXPECT_EQ(Ids(Act(scene, 4, 1)), Lines{"989"});
  EXPECT_EQ(Loc, 39);
  EXPECT_EQ(Ids(Act(scene, 1, 1)), Lines{"988"});
  EXPECT_EQ(Ids(Act(scene, 1, 2)), Lines{"990"});
  PRE_NCSDOPEN = 1;
  Act(scene, 4, 1);
  EXPECT_EQ(Loc, 40);
  EXPECT_EQ(oldroom, 39);
  EXPECT_EQ(HotSpot, 0);
}

TEST_F(SuiteDoor, AfterTheCallThePasswordOpensTheDoorAndTheOtherAnswersDoNot) {
  struct Case {
    int32_t choice;
    Lines lines;
    int32_t location;
  };
  const Case cases[] = {{1, {"1022", "1023"}, 40}, {2, {"1024", "1025"}, 39}, {3, {"1026", "1027"}, 39}};
  for (const Case& c : cases) {
    AtTheGuard(1, 0);
    EXPECT_EQ(Ids(Act(scene, 5, 2)), Lines{"1021"});
    EXPECT_EQ(PRE_HAPPYTALK, 1);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 0);
    scene.Choose(c.choice);
    EXPECT_EQ(Ids(RunWatched(scene)), c.lines) << c.choice;
    EXPECT_EQ(Loc, c.location) << c.choice;
    EXPECT_EQ(PRE_NCSDOPEN, c.location == 40 ? 1 : 0);
  }
}

TEST_F(SuiteDoor, TheOutburstOpensTheDoorAndAfterItThePasswordComesAtOnce) {
  AtTheGuard(1, 1 | 8);
  Act(scene, 5, 2);
  EXPECT_EQ(PRE_HAPPYTALK, 1 | 2 | 8) << "the other bits are kept";
  EXPECT_EQ(PRE_NCSDOPEN, 1);
  EXPECT_TRUE(Dispatched(39, 13, 7, 2));
  EXPECT_EQ(Loc, 40);
  // Seven lines, the six after the first one line lower than the usual rhythm.
  AtTheGuard(1, 1);
  StringsOff();
  scene.Click(5, 2);
  for (int32_t pass = 0; pass < 400 && TextSlots[6].timer == 0; ++pass) scene.Run(1);
  EXPECT_EQ(TextSlots[0].y, 0);
  for (int32_t slot = 1; slot <= 6; ++slot) EXPECT_EQ(TextSlots[size_t(slot)].y, 16 * slot + 16) << slot;
  RunWatched(scene);
  // With the outburst had, the password at once.
  AtTheGuard(1, 2);
  EXPECT_EQ(Ids(Act(scene, 5, 2)), (Lines{"1022", "1023"}));
  EXPECT_EQ(Loc, 40);
}

TEST_F(SuiteDoor, WithoutTheCallTheGuardAsksTwiceAndTheThirdAnswersEndInHisAttack) {
  struct Case {
    bool second;   // the second question (conversation 2), else the first (conversation 1)
    int32_t choice;
    Lines lines;
    bool attack;
  };
  const Case cases[] = {
      {false, 1, {"992", "993", "994", "995"}, false},
      {false, 2, {"996", "997", "998", "999", "1000"}, false},
      {false, 3, {"1001", "1002", "1003", "1004"}, true},
      {true, 1, {"1006", "1007", "1008", "1009", "1010", "1011"}, false},
      {true, 2, {"1012", "1013", "1014"}, false},
      {true, 3, {"1015", "1016"}, true},
  };
  for (const Case& c : cases) {
    if (c.second) AtTheGuard(0, 8, 0, 1);
    else AtTheGuard(0, 0);
    EXPECT_EQ(Ids(Act(scene, 5, 2)), Lines{c.second ? "1005" : "991"});
    EXPECT_EQ(PRE_HAPPYTALK, 8);
    EXPECT_EQ(NBB_NCSD_TALK, 1);
    EXPECT_EQ(PRE_HAPPYTALK2, c.second ? 1 : 0);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, c.second ? 2 : 1);
    scene.Choose(c.choice);
    EXPECT_EQ(Ids(RunWatched(scene)), c.lines) << c.second << " " << c.choice;
    EXPECT_EQ(Dispatched(39, 13, 24, 2), c.attack) << c.second << " " << c.choice;
    EXPECT_EQ(Loc, 39);
    EXPECT_EQ(PRE_NCSDOPEN, 0);
  }
}

TEST_F(SuiteDoor, AfterBothQuestionsTheRefusalsGoRound) {
  struct Case {
    int32_t asked;
    const char* line;
    int32_t next;
  };
  const Case cases[] = {{1, "1017", 2}, {2, "1018", 3}, {3, "1019", 4}, {4, "1020", 1}, {0, nullptr, 0}, {5, nullptr, 5}};
  for (const Case& c : cases) {
    AtTheGuard(0, 8, 1, c.asked);
    const Lines lines = Ids(Act(scene, 5, 2));
    if (c.line != nullptr) {
      EXPECT_EQ(lines, Lines{c.line});
    } else {
      EXPECT_TRUE(lines.empty()) << c.asked;
    }
    EXPECT_EQ(NBB_NCSD_TALK, c.next);
  }
  // Phoning afterwards starts the other thread: bit 8 is neither of its bits.
  AtTheGuard(1, 8, 1, 2);
  EXPECT_EQ(Ids(Act(scene, 5, 2)), Lines{"1021"});
}

TEST_F(SuiteDoor, FloorZeroLeadsBackToTheHall) {
  AtTheGuard(0, 0);
  WalkTo(scene, 0);
  EXPECT_EQ(Loc, 41);
  EXPECT_EQ(oldroom, 39);
  EXPECT_EQ(HotSpot, 0);
}

}  // namespace
