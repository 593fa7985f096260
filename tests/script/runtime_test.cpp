// The runtime and the call library on a location: subtitle slots, menus, objects, floor areas,
// the carried item's uses, the default lines, the parked hero animation, the continuation kinds
// and the walk-and-repeat idiom.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "engine/anims.h"
#include "engine/calllib.h"
#include "engine/frameloop.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/walk.h"
#include "engine/hero.h"
#include "script/blocks.h"
#include "script/script.h"
#include "tests/script/example_location.h"
#include "tests/script/seam.h"

namespace {

// The loop ends at the smaller of CallFuncCount and the record's size, so a count larger than the
// table never reads past its end.
int32_t Count(int32_t loc, int32_t func, int32_t ewes, int32_t object) {
  int32_t n = 0;
  for (int32_t i = 0; i < CallFuncCount && i < int32_t(CallFuncRecord.size()); ++i) {
    const ScriptEvent& e = CallFuncRecord[size_t(i)];
    if (e.Loc == loc && e.Func == func && e.Ewes == ewes && e.Object == object) ++n;
  }
  return n;
}

TEST(CallLibrary, SubtitlesOffStillClearTheSpeechSlots) {
  Scene scene(59, ExampleLocationRows);
  TextDisplayer(0, 16, 100, 1, "second", 1);
  TextDisplayer(0, 32, 100, 2, "third", 1);
  EXPECT_STREQ(scene.Slot(2), "third");
  // With subtitles off, a line for slot 0 is not merely skipped: it still has to empty slots 1 and
  // 2, or "second" and "third" would stay on screen.
  text_on = 0;
  Object = 5;
  TextWithAni = 1;   // a line with a talking animation keeps the event words
  TextDisplayer(0, 0, 100, 0, "first", 1);
  EXPECT_EQ(Object, 5);
  EXPECT_STREQ(scene.Slot(1), "");
  EXPECT_STREQ(scene.Slot(2), "");
  TextWithAni = 0;
  // The same call without a talking animation resets the event words, so Object falls from 5 to 0.
  TextDisplayer(0, 0, 100, 0, "first", 1);
  EXPECT_EQ(Object, 0);
}

TEST(CallLibrary, RemovingOneChoiceLeavesTheOthers) {
  Scene scene(59, ExampleLocationRows);
  init_dialog(3);
  list_insert(10, "one");
  list_insert(11, "two");
  list_insert(12, "three");
  // Choices are removed by slot number and the rest do not move up: slot 10 is left empty, 11 and
  // 12 keep their text, and the menu stays open.
  remove_selection(10);
  EXPECT_STREQ(scene.Slot(10), "");
  EXPECT_STREQ(scene.Slot(11), "two");
  EXPECT_STREQ(scene.Slot(12), "three");
  EXPECT_EQ(Dialog, 1);
  EXPECT_EQ(TalkNum, 3);
  finish_dialog();
  EXPECT_EQ(Dialog, 0);
}

TEST(CallLibrary, ObjectNamesAndSwitchesStayInsideTheirTables) {
  Scene scene(59, ExampleLocationRows);
  RenameObject(1, "A name much longer than the thirty-one characters a name holds");
  EXPECT_EQ(std::strlen(ObjectLabel(1)), 31u);
  EXPECT_STREQ(ObjectLabel(2), "Box");   // the next record is untouched
  RenameObject(0, "none");
  RenameObject(3, "none");   // the location has two objects
  EXPECT_STREQ(ObjectLabel(2), "Box");

  // Whole tables are copied, so a stray write at any index shows in the comparison. The refused
  // numbers start just past the end, at 30 and 32; the last valid ones, 29 and 31, are tried
  // afterwards.
  const auto objects = CANCELOBJECTLIST;
  const auto floors = FloorAreaOff;
  for (int32_t n : {-1, 30, 48, 1000}) objectoff(n, 1);
  for (int32_t n : {-1, 32, 255, 1000}) floor_area_offon(n, 1);
  EXPECT_EQ(CANCELOBJECTLIST, objects);
  EXPECT_EQ(FloorAreaOff, floors);
  objectoff(29, 1);
  floor_area_offon(31, 1);
  EXPECT_EQ(CANCELOBJECTLIST[29], 1);
  EXPECT_EQ(FloorAreaOff[31], 1);
}

TEST(CallLibrary, AnItemWithUsesToSpareIsKeptUntilTheLastUse) {
  WorkoutCharOffsets();
  insert_object(31);
  EXPECT_EQ(InventPockets[3], 31);
  InventPocketTaken = 3;
  // Item 31 lasts three uses: pocket 3 still holds it after the first and second and is empty
  // after the third. ObjectOn is set again each round because CheckObject puts it back to 0.
  for (int32_t use = 1; use <= 3; ++use) {
    TheObject = 31;
    ObjectOn = 1;
    CheckObject();
    EXPECT_EQ(ObjectOn, 0);
    EXPECT_EQ(InventPockets[3], use < 3 ? 31 : 0) << "use " << use;
  }
  // Nothing carried: nothing to count, no pocket emptied.
  const auto pockets = InventPockets;
  const auto life = InventLife;
  TheObject = 0;
  CheckObject();
  EXPECT_EQ(InventPockets, pockets);
  EXPECT_EQ(InventLife, life);
  // All pockets full: an item finds no place; found anywhere, also after a gap.
  for (int32_t i = 0; i < kPockets; ++i) InventPockets[size_t(i)] = i < 20 ? 0 : 1;
  // Twenty empty pockets lie before this one, so a search that stopped at the first gap would miss
  // the item.
  InventPockets[25] = 44;
  EXPECT_EQ(object_in_inventory(44), 1);
  remove_obj(44);
  EXPECT_EQ(object_in_inventory(44), 0);
  // Empty pockets hold 0, yet asking for item 0 must answer no.
  EXPECT_EQ(object_in_inventory(0), 0);
}

TEST(CallLibrary, BackgroundAnimationsWaitForTheTurnAndForTheirItem) {
  Scene scene(59, ExampleLocationRows);
  AnimRecord* box = AnimRecordForObject(2);
  ASSERT_NE(box, nullptr);
  box->state = -1;

  // InventTracker is indexed by the item less one, so item 40 is found at index 39.
  InventTracker[40 - 1] = 40;   // the owning item was taken: no start
  PlayANM(2, 3, 1, 2, 40);
  EXPECT_EQ(box->state, -1);
  ChangeANMType(2, 1, 3);        // ownership plays no part here
  EXPECT_EQ(box->state, 0);
  EXPECT_EQ(box->current_frame, 3);
  ChangeANMType(2, 4, 1);
  EXPECT_EQ(box->state, -1);

  InventTracker[40 - 1] = 0;
  // While the hero turns, PlayANM only stores its call and sets ObjectDelay. Object_off_delay
  // starts it with the original values once Spin is 0: delay 3, state 1, frame 2.
  SpinZeb(52);                   // turning: the call is parked
  PlayANM(2, 3, 1, 2, 40);
  EXPECT_EQ(box->state, -1);
  EXPECT_EQ(ObjectDelay, 1);
  Object_off_delay();            // still turning
  EXPECT_EQ(box->state, -1);
  Spin = 0;
  Object_off_delay();
  EXPECT_EQ(ObjectDelay, 0);
  EXPECT_EQ(box->state, 1);
  EXPECT_EQ(box->frame_delay, 3);
  EXPECT_EQ(box->current_frame, 2);

  box->state = -1;
  PlayANM(2, 1, 0, 0, 0);        // no owning item: it runs
  EXPECT_EQ(box->state, 0);
  PlayANM(40, 1, 0, 0, 0);       // an object without an animation: nothing
}

TEST(Runtime, DefaultLinesNeverRepeatAndNeedAVerbAnObjectAndNoPriorAnswer) {
  Scene scene(59, ExampleLocationRows);
  int32_t last = -1;
  for (int32_t i = 0; i < 40; ++i) {
    ScriptMode = Func = 1 + i % 5;
    Object = 2;
    nofuncs = 0;
    randomresponse();
    EXPECT_NE(randsave, last);
    last = randsave;
    // rfind with position 0 tests only the start of the text, so this asks for any voice line,
    // whichever was drawn.
    EXPECT_EQ(std::string(scene.Slot(0)).rfind("[voice ", 0), 0u);
  }
  struct Case {
    int32_t mode, func, object, nofuncs;
  };
  // Each case breaks one condition: the event is not the chosen verb, there is no object, the
  // click was already answered, or the mode lies outside 1 to 5.
  const Case quiet[] = {{5, 9, 2, 0}, {5, 5, 0, 0}, {5, 5, 2, 1}, {6, 6, 2, 0}};
  for (const Case& c : quiet) {
    StringsOff();
    ScriptMode = c.mode;
    Func = c.func;
    Object = c.object;
    nofuncs = c.nofuncs;
    randomresponse();
    EXPECT_STREQ(scene.Slot(0), "") << c.mode << "," << c.func << "," << c.object;
  }
}

TEST(Runtime, AParkedHeroAnimationTakesTheClickUnlessItIsAPickUp) {
  Scene scene(59, ExampleLocationRows);
  setsmackflag = 1;
  scene.Click(1, 1);
  scene.Run(5);
  EXPECT_EQ(Count(59, 10, 0, 0), 1);
  EXPECT_EQ(Count(59, 1, 0, 1), 0);
  EXPECT_EQ(setsmackflag, 0);

  setsmackflag = 1;
  scene.Click(3, 2);
  scene.Run();
  // The record is not cleared between the two clicks, so a count still at 1 means the pick-up
  // caused no further call of function 10.
  EXPECT_EQ(Count(59, 10, 0, 0), 1);
  EXPECT_GE(Count(59, 3, 0, 2), 1);
  EXPECT_EQ(object_in_inventory(40), 1);
}

TEST(Runtime, ContinuationKindsFollowTheSubtitleSwitch) {
  Scene scene(59, ExampleLocationRows);
  text_on = 1;
  RepAfterText(59, 1, 1, 4);
  EXPECT_EQ(qelrep, kAfterText);
  EXPECT_EQ(qelrepgo, 1);
  EXPECT_EQ(clickidold, 80000);
  text_on = 0;
  RepAfterText(59, 1, 1, 4);
  // With subtitles off there is no text to wait for, so the same request becomes an immediate one.
  EXPECT_EQ(qelrep, kNow);
  // Of the arguments 59, 2, 3 and 4, the third is the slot to wait for and goes to qelrepn; the
  // others fill qela, qelc and qeld, while qelb becomes 13, the function under which the step is
  // dispatched.
  RepAfterAnim(59, 2, 3, 4);   // replaces the request
  EXPECT_EQ(qelrep, kAfterSlot);
  EXPECT_EQ(qelrepn, 3);
  EXPECT_EQ(qela, 59);
  EXPECT_EQ(qelb, 13);
  EXPECT_EQ(qelc, 2);
  EXPECT_EQ(qeld, 4);
}

int set_up_steps = 0;
void StepAfterSetUp() { ++set_up_steps; }

TEST(Runtime, AStepScheduledAtOnceBySetUpRunsAfterTheLocationChange) {
  static const HandlerRow rows[] = {
      {11, 0, 0, [] { now(59, 1, 9); }},
      {13, 1, 9, StepAfterSetUp},
  };
  // Reset before the scene is built, because the constructor already runs the set-up row. The step
  // it asks for is still pending afterwards and runs once, in Run.
  set_up_steps = 0;
  Scene scene(59, rows);
  EXPECT_EQ(qelrepgo, 1);
  scene.Run();
  EXPECT_EQ(set_up_steps, 1);
}

int guarded_effects = 0;

TEST(Runtime, TheGuardInsideAStepRepeatsTheStepUntilTheHeroArrives) {
  static const HandlerRow rows[] = {
      {11, 0, 0, nullptr},
      {5, 0, 2, [] { now(59, 1, 7); }},
      {13, 1, 7, [] {
         // An early return leaves the request standing, so the step is called again until the hero
         // reaches point 2. Effects belong after this guard; placed before it, they would happen
         // on every repeat.
         if (!at(2)) return;
         ++guarded_effects;
       }},
  };
  guarded_effects = 0;
  Scene scene(59, rows);
  scene.Click(5, 2);
  scene.Run();
  EXPECT_EQ(guarded_effects, 1);
  EXPECT_GT(Count(59, 13, 1, 7), 2);   // one call per step of the walk, then the effect
  EXPECT_EQ(ZebX, 460);
  EXPECT_EQ(ZebY, 350);
  EXPECT_EQ(qelrep, 0);
}

}  // namespace

namespace {

TEST(StoryReset, ANewGameStoresTheDefaultsAndLeavesThroughLocation68) {
  Scene scene(18);
  // Every flag gets a value other than the defaults checked below, 0, 1 and 666, so a flag that
  // Init failed to store would show.
  for (const StoryFlag& f : kStoryFlags) *f.value = 7;
  jumperroom = 18;
  // Building the scene has already recorded calls; with the count at 0, entries 0 and 1 belong to
  // Init.
  CallFuncCount = 0;
  Init();
  ASSERT_GE(CallFuncCount, 2);
  EXPECT_EQ(CallFuncRecord[0].Loc, 68);
  EXPECT_EQ(CallFuncRecord[0].Func, 12);
  EXPECT_EQ(CallFuncRecord[1].Loc, 18);
  EXPECT_EQ(CallFuncRecord[1].Func, 11);
  EXPECT_EQ(Loc, 18);
  EXPECT_EQ(day, 1);
  EXPECT_EQ(QELBERT_TEST_VAR, 666);
  EXPECT_EQ(NUM_OF_CDS, 0);
  EXPECT_EQ(THROW_OUT, 0);
  EXPECT_STREQ(ObjectLabel(1), "An object");
}

}  // namespace
