// The night club's side room (45) and dance floor (46) through the location test seam: Carlos's
// three conversations with their menus to the end, his kicks, the balloon left behind and taken,
// the dance floor's figures at the bar and its exits; every scene under the scene checks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/club_scene.h"

namespace {

// Every test gets its own Scene with the club's location files already written. Tests set the
// story flags before EnterRoom, since the room's set-up reads them to decide what is shown.
struct Rooms : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteClubLocations(scene); }
  // Runs whatever the entry starts to its end and drops the lines heard, so that a later Act
  // reports only its own.
  void EnterRoom(int32_t location, int32_t from = 46) {
    Enter(location, 2, from);
    RunWatched(scene);
  }
  // Answers the open menu with choice k and returns what is said from there on. Callers check
  // Dialog first, as a choice means nothing without a menu.
  Watched Pick(int32_t k) {
    StringsOff();
    scene.Choose(k);
    return RunWatched(scene);
  }
};

bool Off(int32_t object) { return CANCELOBJECTLIST[size_t(object)] == 1; }
// Animation slot `slot` plays room video `video`.
bool Playing(int32_t slot, int32_t video) {
  // The test of smkR for null matters: an empty slot and a video that was not loaded would
  // otherwise compare as equal.
  return onNa[size_t(slot)] != 0 && smkR[size_t(video)] != nullptr && SlotHandle[size_t(slot)] == smkR[size_t(video)];
}

// Location 45.

TEST_F(Rooms, TheSideRoomsSetUpShowsTheBalloonOnlyOnceCarlosHasGone) {
  // Only the value 1 shows the balloon: object 3 is off for 0 and again for 2.
  for (int32_t gone : {0, 1, 2}) {
    CARROT_GOSE_AWAY = gone;
    EnterRoom(45);
    EXPECT_EQ(Off(3), gone != 1) << gone;
    // Carlos is on even when the flag is 1. The set-up does not hide him; the end of his third
    // conversation does, for that visit.
    EXPECT_FALSE(Off(1));
    EXPECT_FALSE(Off(2));
    EXPECT_STREQ(ObjectLabel(1), "Carlos");
    EXPECT_STREQ(ObjectLabel(3), "Balloon");
    // 65535 fills the unused entries. Area 4 is the single exit, the one walked to in the test of
    // the side room's floor.
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{4, 65535, 65535, 65535, 65535}));
    EXPECT_EQ(loopsoundset, 0);
  }
}

TEST_F(Rooms, CarlosAnswersKicksInTurnAndLooks) {
  EnterRoom(45);
  // The counter stops at 3, so the fifth kick repeats 600 and five kicks leave 3, not 5.
  const char* kicks[] = {"597", "598", "599", "600", "600"};
  // Act takes the verb before the object. The verbs are 1 look, 2 kick, 3 take, 4 use and 5 talk.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Ids(Act(scene, 2, 1)), std::vector<std::string>{kicks[i]}) << i;
  EXPECT_EQ(NC_CSA_ATTACK_CNT, 3);
  EXPECT_EQ(Ids(Act(scene, 1, 1)), std::vector<std::string>{"601"});
}

TEST_F(Rooms, CarlossFirstConversationRunsEachChoiceToItsEnd) {
  struct Case {
    std::vector<int32_t> choices;
    std::vector<std::string> said;
  };
  // Choice 2 says 607 and 608 and opens a second menu, so its three endings need two picks each.
  const Case cases[] = {
      {{1}, {"603", "604", "605", "606"}},
      {{2, 1}, {"607", "608", "609", "610"}},
      {{2, 2}, {"607", "608", "611", "612"}},
      {{2, 3}, {"607", "608", "613", "614"}},
      {{3}, {"615", "616", "617", "618"}},
  };
  for (const Case& c : cases) {
    // The counter selects the conversation and goes up as soon as one opens, so each case has to
    // put it back to 0.
    NC_CSA_TALK_CNT = 0;
    EnterRoom(45);
    const Watched opening = Act(scene, 5, 1);
    EXPECT_EQ(Ids(opening), std::vector<std::string>{"602"});
    EXPECT_EQ(NC_CSA_TALK_CNT, 1);
    std::vector<std::string> said;
    for (int32_t k : c.choices) {
      // For {2, 1} this is checked twice: after the opening line and again after choice 2.
      ASSERT_EQ(Dialog, 1);
      const Watched w = Pick(k);
      for (const std::string& id : Ids(w)) said.push_back(id);
    }
    EXPECT_EQ(said, c.said) << c.choices[0];
    EXPECT_EQ(Dialog, 0);
  }
}

TEST_F(Rooms, CarlossSecondConversationRunsEachChoiceToItsEnd) {
  struct Case {
    int32_t choice;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {1, {"620", "621", "622", "623"}},
      {2, {"624", "625", "626", "627", "628", "629", "630", "631"}},
      {3, {"632", "633", "loc45row40", "635", "636", "loc45row43"}},
  };
  for (const Case& c : cases) {
    // Starting from 1 leads straight to the second conversation without playing the first.
    NC_CSA_TALK_CNT = 1;
    EnterRoom(45);
    EXPECT_EQ(Ids(Act(scene, 5, 1)), std::vector<std::string>{"619"});
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 2);
    EXPECT_EQ(Ids(Pick(c.choice)), c.said) << c.choice;
    EXPECT_EQ(NC_CSA_TALK_CNT, 2);
  }
}

TEST_F(Rooms, AfterTheThirdConversationCarlosLeavesTheBalloonWhichIsTakenWithoutAWalk) {
  NC_CSA_TALK_CNT = 2;
  EnterRoom(45);
  // This conversation has no menu. Its end turns object 1 off and object 3 on within the same
  // visit, with no new set-up.
  EXPECT_EQ(Ids(Act(scene, 5, 1)), (std::vector<std::string>{"638", "639", "640"}));
  EXPECT_EQ(NC_CSA_TALK_CNT, 3);
  EXPECT_EQ(CARROT_GOSE_AWAY, 1);
  EXPECT_TRUE(Off(1));
  EXPECT_FALSE(Off(3));
  // A fourth talk only turns the hero.
  EXPECT_TRUE(Act(scene, 5, 1).lines.empty());
  EXPECT_EQ(NC_CSA_TALK_CNT, 3);
  const struct {
    int32_t verb;
    const char* said;
  } answers[] = {{1, "641"}, {5, "642"}, {4, "643"}, {2, "644"}};
  for (const auto& a : answers) EXPECT_EQ(Ids(Act(scene, a.verb, 3)), std::vector<std::string>{a.said}) << a.verb;
  const Watched take = Act(scene, 3, 3);
  EXPECT_EQ(Ids(take), std::vector<std::string>{"loc45row52"});
  EXPECT_TRUE(Holds(39));
  EXPECT_FALSE(Clickable(3));
  // The next visit: Carlos is clickable again, the balloon's region stays removed.
  EnterRoom(45);
  EXPECT_FALSE(Off(1));
  EXPECT_FALSE(Clickable(3));
  EXPECT_EQ(Ids(Act(scene, 1, 1)), std::vector<std::string>{"601"});
}

TEST_F(Rooms, TheSideRoomsFloorLeadsToTheDanceFloor) {
  EnterRoom(45);
  WalkTo(scene, 4);
  EXPECT_EQ(Loc, 46);
  // The way back in hands on hot spot 3, whereas the exits of the dance floor tested below hand on
  // 2.
  EXPECT_EQ(oldroom, 45);
  EXPECT_EQ(HotSpot, 3);
}

// Location 46.

TEST_F(Rooms, TheDanceFloorShowsTheFiguresStillAtTheBar) {
  struct Case {
    int32_t barman_left, reg_left, bisc_dead;
    const char* label2;
    const char* label3;
  };
  // Label 3 follows the barman's flag and label 2 Regina's. In the second case only he has gone,
  // so object 3 reads Bar while object 2 still reads Regina.
  const Case cases[] = {{0, 0, 0, "Regina", "Barman"}, {1, 0, 0, "Regina", "Bar"}, {1, 1, 1, "Bar", "Bar"}};
  // Playing needs a loaded video, so the files have to be on the CD before the room is entered.
  WriteClubVideos(scene, {"NC_DFL/"});
  for (const Case& c : cases) {
    BARMAN_LEFT_NC_BAR = c.barman_left;
    REG_LEFT_NC_BAR = c.reg_left;
    NC_DFC_BISC_DEAD = c.bisc_dead;
    EnterRoom(46, 44);
    EXPECT_STREQ(ObjectLabel(2), c.label2);
    EXPECT_STREQ(ObjectLabel(3), c.label3);
    EXPECT_STREQ(ObjectLabel(6), "Bar");
    EXPECT_TRUE(Off(4));
    EXPECT_TRUE(Off(5));
    EXPECT_EQ(Playing(2, 1), c.barman_left == 0);
    EXPECT_EQ(Playing(3, 2), c.reg_left == 0);
    EXPECT_EQ(loopsoundset, c.bisc_dead == 0 ? 1 : 0);
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{5, 3, 6, 65535, 65535}));
  }
}

TEST_F(Rooms, TheDanceFloorsBarOnlyDrawsTheHeroToIt) {
  EnterRoom(46, 44);
  for (int32_t object : {2, 3, 6}) EXPECT_EQ(Ids(Act(scene, 1, object)), std::vector<std::string>{"646"}) << object;
  // Using or talking to the bar walks to it; the step that follows has no row, on purpose, so
  // these scenes run without the row check.
  for (int32_t verb : {4, 5})
    for (int32_t object : {6, 3, 2}) {
      // Entering anew for each pair keeps the hero from standing at the bar already, which would
      // make the check of ison below pass without a walk.
      EnterRoom(46, 44);
      StringsOff();
      CallFuncCount = 0;
      scene.Click(verb, object);
      scene.Run();
      EXPECT_TRUE(Dispatched(46, 13, 5, 900)) << verb << " " << object;
      // If step 900 is ever given a row, this fails, and these scenes can then go back under the
      // row check.
      EXPECT_EQ(RowFor(46, 13, 5, 900), nullptr);
      EXPECT_EQ(ison(6), 1) << "the hero stands at the bar";
      EXPECT_STREQ(scene.Slot(0), "");
      EXPECT_EQ(Loc, 46);
    }
}

TEST_F(Rooms, TheDanceFloorsExitsLeadIntoTheClubsRooms) {
  struct Case {
    int32_t area, bisc_dead, to, hotspot;
  };
  // Area 6 has two targets: 47 while NC_DFC_BISC_DEAD is 0, and 123 once it is 1.
  const Case cases[] = {{5, 0, 44, 2}, {3, 0, 48, 2}, {6, 0, 47, 2}, {6, 1, 123, 2}};
  for (const Case& c : cases) {
    NC_DFC_BISC_DEAD = c.bisc_dead;
    EnterRoom(46, 44);
    WalkTo(scene, c.area);
    EXPECT_EQ(Loc, c.to) << c.area;
    EXPECT_EQ(oldroom, 46) << c.area;
    EXPECT_EQ(HotSpot, c.hotspot) << c.area;
    NC_DFC_BISC_DEAD = 0;
    // Put back so that one case's arrival cannot change the next case.
    ENTERED_NIGHTCLUB = 0;
  }
}

TEST_F(Rooms, ARoomWithoutItsLocationFileEndsWithTheLocationChangesMessage) {
  EnterRoom(46, 44);
  // The file is removed only after 46 has been entered, so the failure can come only from the walk
  // to 47. EXPECT_EXIT matches what the child process writes to stderr, which is why the child
  // joins stdout to it.
  std::filesystem::remove(scene.cd.dir.path + "/location/dfile047.dat");
  EXPECT_EXIT(
      {
        dup2(2, 1);   // the message goes to stdout
        WalkTo(scene, 6);
      },
      ::testing::ExitedWithCode(0), "Cannot open location file");
}

}  // namespace
