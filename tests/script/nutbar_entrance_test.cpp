// The nut bar's entrance (37) through the location test seam: the set-up by how the hero came,
// Derek's greeting and conversation 0 by every choice, conversation 1 to the stage with the guitar
// or out to downtown without it, the greetings after the stage visits by GIT_PLAY, the bouncers
// leaving and the door into the hall, the arches, the HIT stand and the exits; every scene under
// the scene checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/text.h"
#include "screens/overlays.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/nutbar_scene.h"

namespace {

struct Entrance : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteNutbarLocations(scene); }
};

using Lines = std::vector<std::string>;

// Passes enough for the longest chains of the bouncers' talk.
constexpr int32_t kLongScene = 20000;

// A click run to the end of its chain, however long.
Watched ActLong(Scene& scene, int32_t verb, int32_t object) {
  StringsOff();
  scene.Click(verb, object);
  return RunWatched(scene, false, kLongScene);
}

bool Contains(const Lines& lines, const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); }

// Enters the entrance from downtown with the bouncers at the door, then gives them their state
// (set after entering, so that leaving the entrance for the test's next case does not change it).
void AtTheDoor(int32_t been_in, int32_t talk_derek, int32_t git_play = 0) {
  BOUNCERS = 1;
  Enter(37, 0, 7);
  BEEN_IN = been_in;
  TALK_DEREK = talk_derek;
  GIT_PLAY = git_play;
}

TEST_F(Entrance, TheSetUpByHowTheHeroCame) {
  struct Case {
    int32_t from, bouncers;
    bool on_to_downtown;
  };
  const Case cases[] = {{7, 1, false}, {7, 0, false}, {-1, 1, false}, {41, 1, true}, {41, 0, true}};
  for (const Case& c : cases) {
    BOUNCERS = c.bouncers;
    NB_BAR_VISITED = 0;
    Enter(37, c.from == 41 ? 5 : 0, c.from);
    EXPECT_EQ(NB_BAR_VISITED, 1);
    EXPECT_EQ(frameNb[1], c.from == -1 ? 56 : c.from == 41 ? (c.bouncers == 1 ? 37 : 26) : frameNb[1]);
    if (c.from != 41) {
      for (int32_t object : {4, 5, 6, 7}) EXPECT_EQ(Off(object), c.bouncers == 0) << c.from;
    }
    RunWatched(scene);
    EXPECT_EQ(Loc, c.on_to_downtown ? 7 : 37) << c.from;
    if (c.on_to_downtown) {
      EXPECT_EQ(oldroom, 37);
      EXPECT_EQ(HotSpot, 3);
    }
  }
}

TEST_F(Entrance, DereksGreetingAndEveryAnswerOfConversationZeroEndsQuietly) {
  struct Case {
    int32_t choice;
    Lines lines;
  };
  const Case cases[] = {{1, {"930", "737", "735", "933", "934"}},
                        {2, {"935", "936"}},
                        {3, {"744", "745", "746", "940", "941"}}};
  for (const Case& c : cases) {
    AtTheDoor(0, 0);
    const Lines greeting = Ids(Act(scene, 5, 6));
    EXPECT_EQ(greeting, (Lines{"734", "735", "929"}));
    EXPECT_EQ(TALK_DEREK, 1);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 0);
    scene.Choose(c.choice);
    const Lines lines = Ids(RunWatched(scene));
    for (const std::string& l : c.lines) EXPECT_TRUE(Contains(lines, l)) << c.choice << " " << l;
    EXPECT_TRUE(Dispatched(37, 13, 100, 6)) << c.choice;
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(Loc, 37);
  }
}

TEST_F(Entrance, ConversationOneEndsOnTheStageWithTheGuitarAndInDowntownWithout) {
  struct Case {
    int32_t choice;
    bool guitar;
  };
  for (const Case& c : {Case{1, true}, Case{2, true}, Case{3, true}, Case{1, false}, Case{2, false}, Case{3, false}}) {
    remove_obj(34);
    if (c.guitar) poke_inventory(34);
    AtTheDoor(0, 1);
    EXPECT_TRUE(Ids(Act(scene, 5, 4)).empty());
    EXPECT_EQ(TALK_DEREK, 2);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 1);
    scene.Choose(c.choice);
    const Lines lines = Ids(RunWatched(scene, false, kLongScene));
    for (const char* l : {"954", "955", "957", "958", "959", "960", "961", "784", "964", "965", "966", "967", "968"})
      EXPECT_TRUE(Contains(lines, l)) << c.choice << " " << l;
    EXPECT_EQ(Contains(lines, "971"), c.guitar);
    EXPECT_EQ(Contains(lines, "969"), !c.guitar);
    EXPECT_EQ(TALK_DEREK, 3);
    // With the guitar the stage's first performance, then back in downtown.
    EXPECT_EQ(Dispatched(42, 11, 0, 0), c.guitar) << c.choice;
    EXPECT_EQ(BEEN_IN, c.guitar ? 1 : 0);
    EXPECT_EQ(GIT_PLAY, c.guitar ? 1 : 0);
    EXPECT_EQ(Loc, 7) << c.choice << " " << c.guitar;
    EXPECT_EQ(oldroom, c.guitar ? 42 : 37);
  }
}

TEST_F(Entrance, AfterTheFirstTalkEveryApproachAsksForTheGuitar) {
  struct Case {
    int32_t verb, object;
  };
  for (const Case& c : {Case{5, 7}, Case{4, 3}, Case{2, 5}}) {
    remove_obj(34);
    AtTheDoor(0, 3);
    const Lines lines = Ids(ActLong(scene, c.verb, c.object));
    EXPECT_EQ(lines.front(), "973") << c.verb;
    EXPECT_TRUE(Contains(lines, "969")) << c.verb;
    EXPECT_EQ(Loc, 7) << c.verb;
  }
}

TEST_F(Entrance, TheGreetingsAfterTheStageVisitsGoByGitPlay) {
  struct Case {
    int32_t git_play;
    Lines lines;
    int32_t location;
  };
  // The first two lead back onto the stage, whose next performance follows.
  const Case cases[] = {{1, {"976", "977", "978"}, 7},
                        {2, {"979", "980", "981"}, 41},
                        {3, {"982", "983", "984", "985", "986", "735"}, 37}};
  for (const Case& c : cases) {
    remove_obj(34);
    poke_inventory(34);
    AtTheDoor(1, 3, c.git_play);
    const Lines lines = Ids(ActLong(scene, 5, 6));
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + std::min(lines.size(), c.lines.size())), c.lines) << c.git_play;
    EXPECT_EQ(Loc, c.location) << c.git_play;
    if (c.location != 37) {
      EXPECT_TRUE(Dispatched(42, 11, 0, 0)) << "back onto the stage";
      EXPECT_EQ(GIT_PLAY, c.git_play + 1);
    } else {
      EXPECT_EQ(BOUNCERS, 0);
      for (int32_t object : {4, 5, 6, 7}) EXPECT_TRUE(Off(object)) << object;
    }
  }
}

TEST_F(Entrance, OnceAcceptedTheBouncersLeaveAndTheDoorLeadsIntoTheHall) {
  AtTheDoor(2, 3, 3);
  EXPECT_EQ(Ids(ActLong(scene, 5, 5)).back(), "735");
  EXPECT_EQ(BOUNCERS, 0);
  Enter(37, 0, 7);
  for (int32_t object : {4, 5, 6, 7}) EXPECT_TRUE(Off(object)) << object;
  Act(scene, 4, 3);
  EXPECT_EQ(Loc, 41);
  EXPECT_EQ(oldroom, 37);
  EXPECT_EQ(HotSpot, 0);
}

TEST_F(Entrance, TheDoorAndTheAttacksRefuseUntilTheirTime) {
  struct Case {
    int32_t been_in, talk_derek, verb, object;
    const char* line;
  };
  const Case cases[] = {{0, 0, 4, 3, "10"}, {0, 2, 4, 3, "10"}, {1, 1, 4, 3, "10"},
                        {0, 0, 2, 6, "1790"}, {2, 3, 2, 4, "1790"}, {0, 2, 5, 6, nullptr}};
  for (const Case& c : cases) {
    AtTheDoor(c.been_in, c.talk_derek);
    const Lines lines = Ids(Act(scene, c.verb, c.object));
    if (c.line != nullptr) {
      EXPECT_EQ(lines, Lines{c.line}) << c.been_in << " " << c.talk_derek << " " << c.verb;
    } else {
      EXPECT_TRUE(lines.empty()) << "menu 1 left open: talking only clears the lines";
    }
    EXPECT_EQ(Loc, 37);
  }
}

TEST_F(Entrance, LeavingWithConversationOneUnansweredCountsItAsHeld) {
  for (int32_t talk_derek : {1, 2, 3}) {
    AtTheDoor(0, talk_derek);
    WalkTo(scene, 0);
    EXPECT_EQ(Loc, 7);
    EXPECT_EQ(oldroom, 37);
    EXPECT_EQ(HotSpot, 3);
    EXPECT_EQ(TALK_DEREK, talk_derek == 2 ? 3 : talk_derek);
  }
}

// A game saved at the door with conversation 1 offered and not answered, loaded in downtown: the
// load's location change says goodbye to the saved location, whose leaving row counts the
// conversation as held, so the next talk with Derek goes on with the bouncers' answer at once.
TEST_F(Entrance, AGameSavedWithConversationOneUnansweredLoadsWithItHeld) {
  AtTheDoor(0, 2);
  scene.cd.dir.sub("SAVE");
  ASSERT_TRUE(SeamSave("DEREK"));
  Enter(7, 0, 37);
  scene.Run();
  ASSERT_EQ(Loc, 7);
  TALK_DEREK = 0;
  ASSERT_TRUE(SeamLoad("DEREK"));
  transfer = 0;
  CallFuncCount = 0;
  scene.Run();
  EXPECT_EQ(Loc, 37);
  EXPECT_TRUE(Dispatched(37, 12, 0, 0)) << "the saved location's leaving event";
  EXPECT_FALSE(Dispatched(7, 12, 0, 0)) << "the location on screen gets none";
  EXPECT_EQ(TALK_DEREK, 3);
  CallFuncCount = 0;
  ActLong(scene, 5, 6);
  EXPECT_TRUE(Dispatched(37, 13, 46, 6));
}

TEST_F(Entrance, TheArchesTwiceThenTheDefaultReply) {
  ARCH_SEEN = 0;
  AtTheDoor(0, 0);
  EXPECT_EQ(Ids(Act(scene, 1, 2)), (Lines{"917", "918"}));
  EXPECT_EQ(Ids(Act(scene, 1, 2)), (Lines{"919", "920"}));
  EXPECT_EQ(ARCH_SEEN, 2);
  // The third time the default reply's line is cleared at once by the blank line.
  EXPECT_TRUE(Ids(Act(scene, 1, 2)).empty());
  EXPECT_EQ(ARCH_SEEN, 2);
  ASSERT_GT(CallFuncCount, 0);
  EXPECT_EQ(CallFuncRecord[size_t(CallFuncCount - 1)].Func, 1) << "no step follows the look";
}

TEST_F(Entrance, TheHitStandAnswersAndTravelsFromStandSeven) {
  struct Case {
    int32_t verb;
    const char* line;
  };
  AtTheDoor(0, 0);
  for (const Case& c : {Case{1, "24"}, Case{5, "25"}, Case{3, "26"}, Case{2, "27"}})
    EXPECT_EQ(Ids(Act(scene, c.verb, 1)), Lines{c.line}) << c.verb;
  zebmoney = 10;
  NextOverlayResults.destination = 5;
  Act(scene, 4, 1);
  EXPECT_EQ(Loc, 25);
  EXPECT_EQ(oldroom, -1);
}

}  // namespace
