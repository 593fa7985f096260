// The night club's bar (44) through the location test seam: the set-up by Regina's, the Barman's
// and the key's state, each row's answer, Regina's and the Barman's menus chosen to their end,
// the wine that sends Regina off, the beer that sends the Barman off, the key, the throw-out and
// the exit; every scene under the scene checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/club_scene.h"

namespace {

constexpr int32_t L = 44;

struct Bar : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteClubLocations(scene); }
  // Enters the bar from the dance floor with the flags set before, and runs its set-up.
  void EnterBar() {
    Enter(L, 2, 46);
    RunWatched(scene);
  }
  // A menu choice run to its end (or to the next menu).
  Watched Pick(int32_t k) {
    StringsOff();
    scene.Choose(k);
    return RunWatched(scene);
  }
};

bool Off(int32_t object) { return CANCELOBJECTLIST[size_t(object)] == 1; }

TEST_F(Bar, TheSetUpFollowsReginasTheBarmansAndTheKeysState) {
  struct Case {
    int32_t reg_gone, barman_gone, key_taken, bisc_dead;
    bool off1, off2, off3;
  };
  const Case cases[] = {
      {0, 0, 0, 0, false, false, false},
      {1, 0, 0, 0, true, false, false},
      {1, 1, 0, 1, true, true, false},
      {0, 1, 1, 0, false, true, true},
  };
  for (const Case& c : cases) {
    REG_GONE = c.reg_gone;
    BARMAN_HERE = c.barman_gone;
    TAKEN_NC_BARKEY = c.key_taken;
    NC_DFC_BISC_DEAD = c.bisc_dead;
    EnterBar();
    EXPECT_EQ(Off(1), c.off1) << c.reg_gone;
    EXPECT_EQ(Off(2), c.off2) << c.barman_gone;
    EXPECT_EQ(Off(3), c.off3) << c.key_taken;
    EXPECT_STREQ(ObjectLabel(1), "Regina Raisin");
    EXPECT_STREQ(ObjectLabel(2), "Barman");
    EXPECT_STREQ(ObjectLabel(3), "Little Biddy Key");
    EXPECT_EQ(loopsoundset, c.bisc_dead == 0 ? 1 : 0);
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{0, 65535, 65535, 65535, 65535}));
    EXPECT_EQ(Loc, L);
  }
}

TEST_F(Bar, EachRowAnswersByState) {
  struct Case {
    int32_t verb, object, conv_rr, barman_gone;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {1, 1, 0, 0, {"525"}}, {1, 1, 1, 0, {"526"}}, {3, 1, 0, 0, {"527"}}, {3, 1, 1, 0, {"528"}},
      {4, 1, 0, 0, {"529"}}, {2, 1, 0, 0, {"530"}}, {1, 3, 0, 0, {"592"}}, {5, 3, 0, 0, {"593"}},
      {3, 3, 0, 0, {"594"}},   // the Barman's warning while he is there
      {4, 3, 0, 0, {"595"}}, {2, 3, 0, 0, {"596"}}, {1, 2, 0, 0, {"570"}},
  };
  for (const Case& c : cases) {
    CONV_RR = c.conv_rr;
    BARMAN_HERE = c.barman_gone;
    EnterBar();
    const Watched w = Act(scene, c.verb, c.object);
    EXPECT_EQ(Ids(w), c.said) << c.verb << " " << c.object;
    EXPECT_FALSE(Holds(19));
    EXPECT_EQ(CONV_RR, c.conv_rr);
  }
}

TEST_F(Bar, ReginasFirstMenuRunsToItsEndAndCountsTheConversation) {
  struct Case {
    int32_t choice;
    std::vector<std::string> said;
  };
  const std::vector<std::string> common = {"537", "538", "539", "540", "541", "542"};
  const Case cases[] = {{1, {"531", "532"}}, {2, {"533", "534"}}, {3, {"535", "536"}}};
  for (const Case& c : cases) {
    CONV_RR = 0;
    EnterBar();
    Act(scene, 5, 1);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 0);
    EXPECT_EQ(CONV_RR, 1);
    const Watched w = Pick(c.choice);
    std::vector<std::string> said = c.said;
    said.insert(said.end(), common.begin(), common.end());
    EXPECT_EQ(Ids(w), said) << c.choice;
    EXPECT_EQ(CONV_RR, 1) << "step 10 counts it again";
    EXPECT_EQ(REG_DRINK, 0);
    EXPECT_EQ(Dialog, 0);
    EXPECT_TRUE(Dispatched(L, 13, 11, 1));
  }
}

TEST_F(Bar, ReginasSecondMenuStartsHerWaitForADrinkAndHerComplaintsCycle) {
  struct Case {
    int32_t choice;
    std::vector<std::string> said;
  };
  const Case cases[] = {{1, {"543", "544", "545", "546"}}, {2, {"547", "548"}}, {3, {"549", "550"}}};
  for (const Case& c : cases) {
    CONV_RR = 1;
    REG_DRINK = 0;
    EnterBar();
    Act(scene, 5, 1);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 1);
    EXPECT_EQ(Ids(Pick(c.choice)), c.said) << c.choice;
    EXPECT_EQ(REG_DRINK, 1);
  }
  // Talking to her again: one complaint each time, 551..554, and round again.
  const char* complaints[] = {"551", "552", "553", "554", "551"};
  const int32_t after[] = {2, 3, 4, 1, 2};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Ids(Act(scene, 5, 1)), std::vector<std::string>{complaints[i]}) << i;
    EXPECT_EQ(REG_DRINK, after[i]) << i;
    EXPECT_EQ(Dialog, 0);
  }
}

TEST_F(Bar, TheWineSendsReginaOffWhicheverLastChoiceIsTaken) {
  struct Case {
    int32_t choice;
    std::vector<std::string> said;
  };
  const Case cases[] = {{1, {"557", "558", "559", "560", "569"}},
                        {2, {"561", "562", "563", "564", "569"}},
                        {3, {"565", "566", "567", "568", "569"}}};
  for (const Case& c : cases) {
    REG_DRINK = 3;
    REG_GONE = 0;
    EnterBar();
    // The Barman is talked to from Regina's place: only the wine is offered.
    Act(scene, 5, 2);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 3);
    EXPECT_EQ(ChoiceCount, 1);
    const Watched wine = Pick(1);
    EXPECT_EQ(Ids(wine), (std::vector<std::string>{"573", "556"}));
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 5);
    EXPECT_EQ(REG_DRINK, 3) << "she still waits until she has left";
    EXPECT_EQ(Ids(Pick(c.choice)), c.said) << c.choice;
    EXPECT_EQ(REG_DRINK, 5);
    EXPECT_EQ(REG_GONE, 1);
    EXPECT_EQ(REG_LEFT_NC_BAR, 1);
    EXPECT_TRUE(Off(1));
    EXPECT_EQ(smkR[13], nullptr) << "her walk-out video is closed";
  }
}

TEST_F(Bar, TheBarmansMenuAndTheBeerThatSendsHimOff) {
  struct Case {
    int32_t reg_gone, talked, menu, choice;
    std::vector<std::string> said;
    int32_t barman_gone;
  };
  const Case cases[] = {
      {0, 0, 4, 1, {"574", "575", "576"}, 0},
      {0, 1, 4, 2, {"577", "578", "579", "580", "581", "582"}, 0},
      {1, 0, 4, 3, {"583", "584"}, 0},
      {1, 1, 6, 1, {"585", "588", "589", "590", "591"}, 1},
      {1, 1, 6, 2, {"586", "588", "589", "590", "591"}, 1},
      {1, 1, 6, 3, {"587", "588", "589", "590", "591"}, 1},
  };
  for (const Case& c : cases) {
    REG_GONE = c.reg_gone;
    REG_DRINK = c.reg_gone == 1 ? 5 : 0;
    NC_BARMAN_TALKED = c.talked;
    BARMAN_HERE = 0;
    BARMAN_LEFT_NC_BAR = 0;
    EnterBar();
    Act(scene, 5, 2);
    EXPECT_EQ(ison(1), 1) << "the Barman is talked to from Regina's place";
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, c.menu);
    EXPECT_EQ(NC_BARMAN_TALKED, 1);
    EXPECT_EQ(Ids(Pick(c.choice)), c.said) << c.menu << " " << c.choice;
    EXPECT_EQ(BARMAN_HERE, c.barman_gone);
    EXPECT_EQ(BARMAN_LEFT_NC_BAR, c.barman_gone);
    EXPECT_EQ(Off(2), c.barman_gone == 1);
    EXPECT_EQ(Loc, L);
  }
}

TEST_F(Bar, TheKeyIsTakenOnceTheBarmanHasGoneAndStaysRemovedAcrossASaveAndALoad) {
  BARMAN_HERE = 1;
  EnterBar();
  ASSERT_TRUE(Clickable(3));
  Act(scene, 3, 3);
  EXPECT_TRUE(Holds(19));
  EXPECT_EQ(TAKEN_NC_BARKEY, 0) << "nothing sets the flag";
  EXPECT_FALSE(Clickable(3));
  // The next visit: the flag still says not taken, but the click region stays removed.
  EnterBar();
  EXPECT_FALSE(Clickable(3));
  scene.cd.dir.sub("SAVE");
  ASSERT_TRUE(SeamSave("CLUBBAR"));
  WorkoutCharOffsets();
  EnterBar();
  ASSERT_TRUE(Clickable(3)) << "a new game has the key on the bar";
  ASSERT_TRUE(SeamLoad("CLUBBAR"));
  transfer = 0;
  scene.Run();
  EXPECT_EQ(Loc, L);
  EXPECT_TRUE(Holds(19));
  EXPECT_FALSE(Clickable(3));
}

TEST_F(Bar, KickingTheBarmanThrowsTheHeroOutAndTheFloorLeadsToTheDanceFloor) {
  EnterBar();
  const Watched kick = Act(scene, 2, 2);
  // The skip yard's set-up takes the throw-out over: its landing scene says the first of its
  // lines and clears the flag the bar set.
  EXPECT_EQ(Ids(kick), (std::vector<std::string>{"571", "798"}));
  EXPECT_EQ(Loc, 54);
  EXPECT_EQ(PRE_SKIPPED, 0);
  EXPECT_EQ(PRE_SKIP, 1);
  EXPECT_EQ(oldroom, L);
  EXPECT_EQ(HotSpot, 1);
  EXPECT_EQ(loopsoundset, 0);

  EnterBar();
  WalkTo(scene, 0);
  EXPECT_EQ(Loc, 46);
  EXPECT_EQ(oldroom, L);
  EXPECT_EQ(HotSpot, 5);
}

}  // namespace
