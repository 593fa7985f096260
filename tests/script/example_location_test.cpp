// The building blocks on the example location, through the location test seam: speech and the
// step after it, the at-object guard, a menu, items, a refusal, a chain at once, the exit; and the
// placeholder locations' answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/calllib.h"
#include "engine/frameloop.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/sound.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/walk.h"
#include "script/script.h"
#include "tests/script/example_location.h"
#include "tests/script/seam.h"

namespace {

bool Dispatched(int32_t loc, int32_t func, int32_t ewes, int32_t object) {
  for (int32_t i = 0; i < CallFuncCount && i < int32_t(CallFuncRecord.size()); ++i) {
    const ScriptEvent& e = CallFuncRecord[size_t(i)];
    if (e.Loc == loc && e.Func == func && e.Ewes == ewes && e.Object == object) return true;
  }
  return false;
}

TEST(ExampleLocation, SpeechThenTheStepAfterItOnceTheLinesRanOut) {
  Scene scene(59, ExampleLocationRows);
  EXPECT_STREQ(ObjectLabel(1), "Speaker");
  scene.Click(1, 1);
  scene.Run(2);
  EXPECT_STREQ(scene.Slot(0), "[example line 1 of 2]");
  EXPECT_STREQ(scene.Slot(1), "[example line 2 of 2]");
  // Silent play: the reply waits while the speech can still be read.
  EXPECT_EQ(qelrep, kAfterVoice);
  EXPECT_FALSE(Dispatched(59, 13, 1, 1));
  scene.Run();
  EXPECT_TRUE(Dispatched(59, 13, 1, 1));
  EXPECT_EQ(qelrep, 0);
}

TEST(ExampleLocation, WithSoundTheStepWaitsForTheVoice) {
  Scene scene(59, ExampleLocationRows, true);
  scene.Click(1, 1);
  scene.Run(2);
  EXPECT_EQ(qelrep, kAfterVoice);
  EXPECT_EQ(soundfinished(1), 0);   // the voice plays; the reply waits for it
  EXPECT_FALSE(Dispatched(59, 13, 1, 1));
  scene.Run();
  EXPECT_TRUE(Dispatched(59, 13, 1, 1));
  // The line was spoken on voice 1 (kit handle 5) and had ended when the reply came.
  const std::string log = scene.SoundLog();
  EXPECT_NE(log.find(" start 5 D:\\wavs\\1900.wav "), std::string::npos) << log;
  EXPECT_NE(log.find(" end 5"), std::string::npos) << log;
}

TEST(ExampleLocation, AVoiceThatCannotBePlayedWaitsForItsSubtitle) {
  Scene scene(59, ExampleLocationRows, true);
  std::filesystem::remove(scene.cd.dir.path + "/wavs/1900.wav");
  scene.Click(1, 1);
  scene.Run(20);
  EXPECT_STREQ(scene.Slot(0), "[example line 1 of 2]");
  EXPECT_FALSE(Dispatched(59, 13, 1, 1));   // not flashed away with the speech still showing
  scene.Run();
  EXPECT_TRUE(Dispatched(59, 13, 1, 1));
}

TEST(ExampleLocation, TheGuardWalksFirstAndTheMenuWaitsForAChoice) {
  Scene scene(59, ExampleLocationRows);
  scene.Click(5, 1);
  scene.Run();
  EXPECT_EQ(ZebX, 144);   // the speaker's walk-to point
  EXPECT_EQ(ZebY, 350);
  EXPECT_EQ(Dialog, 1);
  EXPECT_STREQ(scene.Slot(10), "[example choice: ask]");
  EXPECT_STREQ(scene.Slot(11), "[example choice: leave]");

  scene.Choose(1);   // ask: the line, then the menu again
  scene.Run();
  EXPECT_TRUE(Dispatched(59, 9, 0, 1));
  EXPECT_TRUE(Dispatched(59, 13, 1, 2));
  EXPECT_EQ(Dialog, 1);
  EXPECT_STREQ(scene.Slot(10), "[example choice: ask]");

  scene.Choose(2);   // leave: the menu closes
  scene.Run();
  EXPECT_EQ(Dialog, 0);
  EXPECT_STREQ(scene.Slot(10), "");
}

TEST(ExampleLocation, ItemsAreGivenFoundUsedUpAndTakenBack) {
  Scene scene(59, ExampleLocationRows);
  scene.Click(3, 2);
  scene.Run();
  EXPECT_EQ(object_in_inventory(40), 1);
  EXPECT_EQ(InventPockets[3], 40);   // the first empty pocket
  scene.Click(3, 2);
  scene.Run();
  EXPECT_EQ(InventPockets[4], 0);    // found: not given twice

  poke_inventory(31);
  InventPocketTaken = 4;
  scene.Click(4, 2, 31);
  scene.Run();
  EXPECT_EQ(object_in_inventory(40), 0);
  EXPECT_EQ(InventLife[31 - 1], 1);   // item 31 has uses to spare: it stays
  EXPECT_EQ(InventPockets[4], 31);
}

TEST(ExampleLocation, AChainOfStepsAtOnceRunsInOnePass) {
  Scene scene(59, ExampleLocationRows);
  scene.Click(2, 2);
  while (transfer != 0) scene.Run(1);
  const int32_t before = CallFuncCount;
  FrameLoopPass();
  EXPECT_EQ(CallFuncCount - before, 4);
  EXPECT_TRUE(Dispatched(59, 13, 3, 3));
  EXPECT_STREQ(scene.Slot(0), "[example reply]");
}

TEST(ExampleLocation, TheExitLeadsToTheNextLocationAndDropsAPendingStep) {
  Scene scene(59, ExampleLocationRows);
  RepAfterAnim(59, 1, 3, 1);   // a step waiting for a slot that never plays
  Func = 6;
  Object = 1;
  CallFunc(59, 6, 0, 1);
  EXPECT_EQ(Loc, 18);
  EXPECT_EQ(oldroom, 59);
  EXPECT_EQ(qelrep, 0);
  EXPECT_EQ(qelrepgo, 0);
  EXPECT_STREQ(ObjectLabel(1), "An object");   // the placeholder's set-up ran
}

TEST(ExampleLocation, AnimationCallThenTheStepAfterItsSlotAndAnExitThroughAVideo) {
  Scene scene(59, ExampleLocationRows);
  scene.Click(4, 1);
  scene.Run();
  EXPECT_TRUE(Dispatched(59, 13, 1, 4));   // the slot ended (its video is not on this CD)
  EXPECT_STREQ(scene.Slot(0), "[example reply]");

  scene.Click(5, 2);
  scene.Run();
  EXPECT_EQ(Loc, 18);
  EXPECT_EQ(oldroom, 59);
}

TEST(ExampleLocation, AnUnreachableObjectEndsTheWalkAndDropsTheRepeat) {
  Scene scene(59, ExampleLocationRows);
  floor_area_offon(0, 1);   // no floor anywhere: the walk cannot start
  scene.Click(3, 2);
  EXPECT_LT(scene.Run(), 3000);
  EXPECT_EQ(qelrep, 0);
  EXPECT_EQ(object_in_inventory(40), 0);
}

TEST(PlaceholderLocation, CaptionsForLookAndKickAndRefusalsForTheRest) {
  Scene scene(18);
  EXPECT_STREQ(ObjectLabel(1), "An object");
  EXPECT_STREQ(ObjectLabel(2), "A generic thing.");
  struct Case {
    int32_t verb, object;
    const char* caption;
  };
  const Case cases[] = {{1, 2, "A generic thing. Nothing more to say."},
                        {1, 1, "Just an object.@ Nothing special."},
                        {2, 2, "Kicking it does nothing."},
                        {2, 1, "Ouch.@ It doesn't care."}};
  for (const Case& c : cases) {
    scene.Click(c.verb, c.object);
    scene.Run(3);
    EXPECT_EQ(std::string(scene.Slot(0)).substr(0, 10), std::string(c.caption).substr(0, 10)) << c.verb;
  }

  // Talking finds no row: a default line of the talk verb, and the next one is another line.
  scene.Click(5, 1);
  scene.Run(3);
  const std::string first = scene.Slot(0);
  const int32_t first_index = randsave;
  EXPECT_EQ(first.rfind("[voice ", 0), 0u) << first;
  const DefaultLines talk = DefaultLinesFor(5, 0);
  EXPECT_EQ(first, "[voice " + std::to_string(talk.voices[first_index]) + "]");
  scene.Click(5, 2);
  scene.Run(3);
  EXPECT_NE(randsave, first_index);

  // No verb, or no object: nothing is said.
  StringsOff();
  scene.Click(5, 0);
  scene.Run(3);
  EXPECT_STREQ(scene.Slot(0), "");
}

}  // namespace
