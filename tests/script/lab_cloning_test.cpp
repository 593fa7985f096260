// The cloning room (69) and the store cupboard (71): the carrot clone by day, the console with and
// without power, the cloning scene to the warehouse doorway; the biscuit asleep, with the balloon,
// awake and questioned until it runs off, and the pillow under it.
#include <gtest/gtest.h>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/text.h"
#include "screens/overlays.h"
#include "screens/qelbert2.h"
#include "script/storyflags.h"
#include "tests/script/lab_scene.h"

namespace {

// CARROTTYPING is set before Enter and read straight after it, so each row tests what the set-up
// does with the flag. Row {2, 1, 0} enters with the flag up and must find it cleared, while {3, 0,
// 0} shows that day 3 keeps a raised flag but does not raise one itself.
TEST(CloningRoom, TheCloneSitsAtThePanelOnlyOnTheThirdDay) {
  const struct {
    int32_t day, carrot, carrot_after;
  } cases[] = {{1, 1, 0}, {2, 1, 0}, {3, 1, 1}, {3, 0, 0}};
  for (const auto& c : cases) {
    LabScene h;
    day = c.day;
    CARROTTYPING = c.carrot;
    h.Enter(69, 85, 0);
    EXPECT_EQ(CARROTTYPING, c.carrot_after) << c.day << " " << c.carrot;
    // Region 9 excludes regions 2 and 7: with the flag at 1 only 9 of these three answers, with 0
    // only the other two. Region 8 is left out because it takes clicks in both states.
    EXPECT_EQ(Clickable(9), c.carrot_after == 1);
    EXPECT_EQ(Clickable(2), c.carrot_after == 0);
    EXPECT_EQ(Clickable(7), c.carrot_after == 0);
  }
}

// The flag is not set here: a fresh LabScene must start with CARROTTYPING at 1, since day 3 only
// preserves it. The last three columns are the position and turn frame in which the hero must end,
// and they differ by the object clicked.
TEST(CloningRoom, AttackingTheCloneFromEitherObjectEndsInItsOwnSpot) {
  const struct {
    int32_t object, x, y, facing;
  } cases[] = {{9, 215, 418, 26}, {8, 212, 416, 0}};
  for (const auto& c : cases) {
    LabScene h;
    day = 3;
    h.Enter(69, 85, 0);
    h.Click(2, c.object);
    EXPECT_EQ(CARROTTYPING, 0);
    EXPECT_EQ(ZebyX, c.x) << c.object;
    EXPECT_EQ(ZebyY, c.y) << c.object;
    EXPECT_EQ(TurnFrame, c.facing) << c.object;
    EXPECT_TRUE(Clickable(2));
    EXPECT_FALSE(Clickable(9));
    h.Click(1, 8);   // now the panel
    EXPECT_TRUE(h.Said(1218));
  }
}

TEST(CloningRoom, ThePanelNeedsPowerAndTheRightCode) {
  LabScene h;
  NUM_OF_CDS = 4;
  h.Enter(69, 85, 0);
  h.Click(4, 2);
  EXPECT_TRUE(h.Said(1235));
  EXPECT_EQ(ZebX, WalkTo(69, 2)[0]);

  GEN_POWER = 1;
  for (int32_t object : {2, 8}) {
    // The console leaves kNoChoice behind once it has consumed the code, so 0 is put back for each
    // object. Otherwise the second pass would find kNoChoice already there and could not tell
    // whether object 8 opened the console. Code 0 is a wrong one: step (1, 200) must not follow
    // and the hero stays in 69.
    NextOverlayResults.code = 0;
    h.Click(4, object);
    EXPECT_EQ(NextOverlayResults.code, kNoChoice) << object;   // the console ran
    EXPECT_EQ(qelcango7, 1);
    EXPECT_EQ(qelcds, 4);
    EXPECT_FALSE(h.Dispatched(69, 13, 1, 200));
    EXPECT_EQ(Loc, 69);
  }
}

TEST(CloningRoom, TheRightCodeClonesTheHeroAndEndsAtTheWarehouseDoorway) {
  LabScene h;
  GEN_POWER = 1;
  h.Enter(69, 85, 0);
  NextOverlayResults.code = 1;
  h.checks.hero_may_stay_hidden = true;
  h.Click(4, 2);
  // These are (step, sequence) pairs of location 69. Each is looked up on its own, so the loop
  // proves that every one ran but not in which order. Sequence 200 must appear as well as sequence
  // 2, which carries the longer part of the chain.
  const int32_t steps[][2] = {{1, 200}, {5, 200}, {1, 2}, {3, 2}, {4, 2}, {40, 2}, {5, 2}, {6, 2}, {7, 2}};
  for (const auto& s : steps) EXPECT_TRUE(h.Dispatched(69, 13, s[0], s[1])) << s[0] << "," << s[1];
  for (int32_t v : {1226, 1229}) EXPECT_TRUE(h.Said(v)) << v;
  for (const char* c : {"[caption GH_SP1]", "[caption GH_SP2]"}) EXPECT_TRUE(h.Shown(c)) << c;
  EXPECT_EQ(Loc, 118);
  EXPECT_EQ(HotSpot, 1);
  EXPECT_EQ(oldroom, 69);
}

TEST(CloningRoom, RemarksAndTheDoor) {
  ExpectRemarks(69, 85, 0,
                {{1, 3, 0, 1203, 0}, {1, 4, 0, 1204, 0}, {1, 8, 0, 1218, 0}, {5, 8, 0, 1214, 0},
                 {3, 8, 0, 1219, 0}, {2, 8, 0, 1220, 0}, {1, 2, 0, 1218, 0}, {5, 2, 0, 1214, 0},
                 {3, 2, 0, 1219, 0}, {2, 2, 0, 1220, 0}, {1, 7, 0, 1213, 0}, {5, 7, 0, 1214, 0},
                 {3, 7, 0, 1215, 0}, {4, 7, 0, 1216, 0}, {2, 7, 0, 1217, 0}, {1, 6, 0, 1205, 0},
                 {5, 6, 0, 1206, 0}, {3, 6, 0, 1207, 0}, {2, 6, 0, 1208, 0}, {1, 1, 0, 1221, 0},
                 {5, 1, 0, 1222, 0}, {3, 1, 0, 1223, 0}, {2, 1, 0, 1228, 0}, {4, 1, 0, 1225, 1},
                 {1, 5, 0, 1231, 5}, {5, 5, 0, 1232, 5}, {3, 5, 0, 1233, 5}, {4, 5, 0, 1233, 5},
                 {2, 5, 0, 1234, 5}});
  {
    LabScene h;   // the clone's own answers on day 3
    day = 3;
    // With the clone present, objects 9 and 8 give the same four lines, 1209 to 1212. Verb 2 is
    // missing because it is the attack, which would clear CARROTTYPING and turn object 8 back into
    // the panel for the rows after it.
    for (const auto& [verb, object, voice] : {std::array<int32_t, 3>{1, 9, 1209}, {5, 9, 1210}, {3, 9, 1211},
                                              {4, 9, 1212}, {1, 8, 1209}, {5, 8, 1210}, {3, 8, 1211},
                                              {4, 8, 1212}}) {
      h.Enter(69, 85, 0);
      h.Click(verb, object);
      EXPECT_TRUE(h.Said(voice)) << verb << " on " << object;
      EXPECT_EQ(CARROTTYPING, 1);
    }
  }
  LabScene h;
  h.Enter(69, 85, 0);
  h.Click(4, 6);
  EXPECT_TRUE(h.Dispatched(69, 13, 1, 6));
  EXPECT_EQ(Loc, 85);
  EXPECT_EQ(HotSpot, 1);
  EXPECT_EQ(oldroom, 69);
}

TEST(StoreCupboard, TheSleepersMenuAndTheScreamOnceAsked) {
  const struct {
    int32_t choice;
    int32_t* flag;
    // A voice of 0 means that no line is expected. Choice 3 has two of them because its answer is
    // checked by the caption zebsh2 instead.
    int32_t voices[2];
  } cases[] = {{1, &BISCUIT_HAPPEN, {1243, 1244}}, {2, &BISCUIT_DREAM, {1245, 1246}}, {3, &BISCUIT_BASTARD, {0, 0}}};
  for (const auto& c : cases) {
    LabScene h;
    h.Enter(71, 84, 0);
    h.Click(1, 2);
    EXPECT_TRUE(h.Said(1242));
    h.Click(5, 2);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(ChoiceCount, 3);
    h.Choose(c.choice);
    EXPECT_EQ(*c.flag, 1) << c.choice;
    EXPECT_EQ(Dialog, 0);
    for (int32_t v : c.voices) {
      if (v != 0) {
        EXPECT_TRUE(h.Said(v)) << v;
      }
    }
    if (c.choice == 3) {
      EXPECT_TRUE(h.Shown("[caption zebsh2]"));
    }
    // The hero has to be drawn again after the answer, also after choice 3 with its captioned
    // scene, before the next click is tried.
    EXPECT_EQ(zeb_gfx_off, 0);
    h.Click(5, 2);   // asked before: the scream, no menu
    EXPECT_TRUE(h.Dispatched(71, 13, 17, 2));
    EXPECT_TRUE(h.Shown("[caption zebsh1]"));
    EXPECT_EQ(Dialog, 0);
  }
}

// Awake together with the balloon is not among the cases: cutting the balloon, as the next test
// does, raises GH_CUP_AWAKE and clears GH_CUP_BALLOON in the same scene.
TEST(StoreCupboard, KickingTheBiscuitOnlyWhileItSleepsWithoutTheBalloon) {
  const struct {
    int32_t awake, balloon;
    bool exchange;
  } cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}};
  for (const auto& c : cases) {
    LabScene h;
    GH_CUP_AWAKE = c.awake;
    GH_CUP_BALLOON = c.balloon;
    h.Enter(71, 84, 0);
    const int32_t x = ZebX;
    h.Click(2, 2);
    EXPECT_EQ(h.Said(1378), !c.exchange);
    for (int32_t v : {1250, 1251, 1252}) EXPECT_EQ(h.Said(v), c.exchange) << v;
    EXPECT_EQ(h.Dispatched(71, 13, 5, 2), c.exchange);
    if (!c.exchange) {
      EXPECT_EQ(ZebX, x);   // at once, without a walk
    }
  }
}

TEST(StoreCupboard, TheBalloonTheKnifeAndTheTwoTalksUntilTheBiscuitRunsOff) {
  for (int32_t last : {1, 2, 3}) {
    LabScene h;
    Carry(39);
    h.Enter(71, 84, 0);
    // Region 3 is the balloon itself: it is closed on entry, opens when item 39 is handed over and
    // closes again when item 35 is used on it.
    EXPECT_FALSE(Clickable(3));
    h.Click(4, 2, 39);
    EXPECT_EQ(GH_CUP_BALLOON, 1);
    EXPECT_FALSE(Holds(39));
    EXPECT_TRUE(Clickable(3));
    Carry(35);
    h.Click(4, 3, 35);
    EXPECT_EQ(ZebX, WalkTo(71, 2)[0]);   // from the biscuit's point, not the balloon's
    EXPECT_EQ(GH_CUP_AWAKE, 1);
    EXPECT_EQ(GH_CUP_BALLOON, 0);
    EXPECT_FALSE(Clickable(3));
    EXPECT_TRUE(h.Dispatched(71, 13, 60, 3));
    h.Click(1, 2);
    EXPECT_TRUE(h.Said(1773));

    h.Click(5, 2);
    ASSERT_EQ(Dialog, 1);
    h.Choose(last);   // any first question gets the same answers, then the second menu
    for (int32_t v : {1256, 1257, 1258}) EXPECT_TRUE(h.Said(v)) << v;
    // The second menu has to be waiting by now without another click. The assertion ends the test
    // here if it is not, so that no choice is made from a menu that never opened.
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(ChoiceCount, 3);
    h.Choose(last);
    const int32_t answer[] = {1260, 1264, 1266};
    EXPECT_TRUE(h.Said(answer[last - 1])) << last;
    EXPECT_EQ(h.Said(1263), last == 2);
    EXPECT_TRUE(h.Said(1267));
    EXPECT_EQ(GH_CUP_BISGONE, 1);
    EXPECT_FALSE(Clickable(2));
    EXPECT_TRUE(Clickable(1));
    EXPECT_EQ(Dialog, 0);
  }
}

TEST(StoreCupboard, ThePillowOnceTheBiscuitIsGone) {
  LabScene h;
  GH_CUP_BISGONE = 1;
  h.Enter(71, 84, 0);
  h.Click(1, 1);
  EXPECT_TRUE(h.Said(1269));
  h.Click(4, 1);
  EXPECT_TRUE(h.Said(1270));
  h.Click(3, 1);
  // The click is on object 1, but the walk goes to object 2's point, where the biscuit lay.
  EXPECT_EQ(ZebX, WalkTo(71, 2)[0]);
  EXPECT_TRUE(Holds(38));
  EXPECT_EQ(GH_CUP_PILLOW, 0);
  EXPECT_TRUE(h.Dispatched(71, 15, 0, 38));
  // Entering again shows that the set-up keeps the pillow's region closed, not just the scene that
  // took it.
  h.Enter(71, 84, 0);
  EXPECT_FALSE(Clickable(1));
  EXPECT_FALSE(Clickable(2));
  // Each pair is a floor area and the entry spot it leads to in 84. Verb 6 takes floor areas, not
  // objects, so area 1 still works although object 1 can no longer be clicked. The room is entered
  // anew each time because the exit has left it.
  for (const auto& [area, entry] : {std::array<int32_t, 2>{3, 7}, {1, 9}}) {
    h.Enter(71, 84, 0);
    h.Click(6, area);
    EXPECT_EQ(Loc, 84);
    EXPECT_EQ(HotSpot, entry);
    EXPECT_EQ(oldroom, 71);
  }
}

}  // namespace
