// The gun shop (15) through the location test seam: its set-up by the shop's state, the alarm
// with the catch and its menu, Almond's greeting, threat and menu, the throw-outs, item 4 and the
// steel toe cap, the glass case cracked, broken and kicked, the blunderbuss and the ammunition.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "engine/walk.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/downtown_scene.h"

namespace {

// Plays the gun shop as a small state machine kept in three global flags. QELBERT_T_NUT goes from
// 0 to 1 when the alarm brings Almond out, to 2 when item 4 defeats him and to 3 when the toe cap
// is taken; QELBERT_GLASS goes from 0 for the whole case over cracked and broken to 3 when the
// blunderbuss is gone; QELBERT_AMMO records the ammunition. The arrival derives switched-off
// objects, labels and the closed floor area from them, so EnterShop writes them before it enters.
// Being thrown out ends in location 14, whose arrival then plays its own scene.
constexpr int32_t L = 15;

struct GunShop : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteDowntownLocations(scene); }
  // Enters the shop from the entrance with the shop's state set first, and runs the set-up's
  // scene (Almond's greeting while he guards).
  Watched EnterShop(int32_t t_nut, int32_t glass = 0, int32_t ammo = 0) {
    // Only these three flags are set here. Others, such as QELBERT_IN_GS or CAKE_MOUSSE, keep
    // their values, so a test that depends on them sets them before the call.
    QELBERT_T_NUT = t_nut;
    QELBERT_GLASS = glass;
    QELBERT_AMMO = ammo;
    Enter(L, 1, 14);
    return RunWatched(scene);
  }
};

// Takes `item` out of its pocket as the carried item, as the inventory screen does (putting it
// into a pocket first when the hero has none).
void Carry(int32_t item) {
  // Adds the item only when it is missing, which avoids a second copy. If several pockets held it,
  // the last one would count as the pocket it was taken from.
  if (object_in_inventory(item) == 0) poke_inventory(item);
  for (int32_t p = 0; p < kPockets; ++p)
    if (InventPockets[size_t(p)] == item) InventPocketTaken = p;
}

TEST_F(GunShop, TheSetUpFollowsTheShopsState) {
  struct Case {
    int32_t t_nut, glass, ammo;
    std::array<int32_t, 13> off;   // objects 1-12 switched off
    const char* label2;
    const char* label12;
  };
  // Index 0 of `off` is a filler, so that the index equals the object number. In the third row
  // objects 4, 6, 10 and 12 are off: the ammunition (6) is taken, Almond is gone, and object 11,
  // the toe cap, lies open.
  const Case cases[] = {
      {0, 0, 0, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0}, "Glass case", "Weapons"},
      {1, 1, 0, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0}, "Glass case", "Almond"},
      {2, 2, 1, {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1}, "Blunderbuss", "Weapons"},
      {3, 3, 1, {0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 1, 1}, "Glass case", "Weapons"},
  };
  for (const Case& c : cases) {
    EnterShop(c.t_nut, c.glass, c.ammo);
    for (int32_t object = 1; object <= 12; ++object)
      EXPECT_EQ(CANCELOBJECTLIST[size_t(object)], c.off[size_t(object)]) << c.t_nut << " object " << object;
    EXPECT_STREQ(ObjectLabel(2), c.label2);
    EXPECT_STREQ(ObjectLabel(12), c.label12);
    // Floor area 2 can be walked on only before the alarm; from state 1 on it stays closed.
    EXPECT_EQ(FloorAreaOff[2], c.t_nut >= 1 ? 1 : 0) << c.t_nut;
    EXPECT_EQ(QELBERT_TILL, 0);
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{1, 65535, 65535, 65535, 65535}));
  }
}

TEST_F(GunShop, ReenteringWhileAlmondGuardsRunsHisGreetingAndLeavesThePointerOnUse) {
  const Watched w = EnterShop(1);
  EXPECT_TRUE(w.Said("240"));
  EXPECT_FALSE(w.Said("212a"));
  EXPECT_EQ(QELBERT_IN_GS, 3);
  EXPECT_TRUE(Dispatched(L, 13, 103, 3));
  EXPECT_EQ(ScriptMode, 4);
  EXPECT_EQ(CANCELOBJECTLIST[10], 0);
}

TEST_F(GunShop, TheAlarmCatchesTheHeroAndBringsAlmondOut) {
  struct Case {
    int32_t verb, object, choice, in_gs, cake;
    std::vector<const char*> lines;
    int32_t throw_out, gun_shop2;
  };
  // The second answer leads to 216 and the third to 218. THROW_OUT depends on QELBERT_IN_GS before
  // the alarm: 0 gives 1, and 1 gives 2. GUN_SHOP2 is set only in the third row, where the hero is
  // caught again and has CAKE_MOUSSE as well.
  const Case cases[] = {
      {4, 1, 2, 0, 0, {"204", "loc15row80b", "212a", "loc15row87", "216", "219"}, 1, 0},   // the clown
      {4, 3, 3, 0, 0, {"204", "loc15row80b", "212a", "loc15row89", "218", "219"}, 1, 0},   // the weapons
      {3, 5, 2, 1, 1, {"204", "loc15row80a", "212a", "loc15row87", "216", "219"}, 2, 1},   // caught again
      {4, 5, 3, 1, 0, {"204", "loc15row80a", "212a", "loc15row89", "218", "219"}, 2, 0},
  };
  for (const Case& c : cases) {
    QELBERT_IN_GS = c.in_gs;
    CAKE_MOUSSE = c.cake;
    GUN_SHOP2 = 0;
    EnterShop(0);
    Watched w = Act(scene, c.verb, c.object);
    ASSERT_EQ(Dialog, 1) << c.object;
    EXPECT_EQ(TalkNum, 1);
    EXPECT_STREQ(scene.Slot(10), "") << "the first answer is never offered";
    EXPECT_STREQ(scene.Slot(11), "[caption loc15row87]");
    EXPECT_STREQ(scene.Slot(12), "[caption loc15row89]");
    scene.Choose(c.choice);
    const Watched rest = RunWatched(scene);
    w.lines.insert(w.lines.end(), rest.lines.begin(), rest.lines.end());
    for (const char* l : c.lines) EXPECT_TRUE(w.Said(l)) << c.object << " " << l;
    EXPECT_TRUE(Dispatched(L, 13, 101, 3)) << "Almond came out";
    EXPECT_EQ(QELBERT_T_NUT, 1);
    EXPECT_EQ(QELBERT_IN_GS, 1);
    EXPECT_EQ(THROW_OUT, c.throw_out);
    EXPECT_EQ(GUN_SHOP2, c.gun_shop2);
    // The alarm changes the floor, label and objects during the visit to what an arrival in state
    // 1 would set up, so the shop looks the same whether the hero stays or comes back.
    EXPECT_EQ(FloorAreaOff[2], 1);
    EXPECT_STREQ(ObjectLabel(12), "Almond");
    EXPECT_EQ(CANCELOBJECTLIST[10], 0);
    EXPECT_EQ(Loc, L);
  }
}

TEST_F(GunShop, WhileAlmondGuardsTheShopAnswersWithHisWarning) {
  struct Case {
    int32_t verb, object;
  };
  const Case cases[] = {{4, 1}, {2, 1}, {3, 1}, {2, 7}, {2, 2}, {4, 5}, {3, 5}, {3, 6}, {4, 10}, {4, 12}};
  for (const Case& c : cases) {
    // Enters afresh for each pair, so that one warning cannot influence the next. State and
    // ammunition must not move, even for taking object 6, which succeeds once Almond is defeated.
    EnterShop(1);
    const Watched w = Act(scene, c.verb, c.object);
    EXPECT_TRUE(w.Said("222")) << c.verb << " " << c.object;
    EXPECT_EQ(QELBERT_T_NUT, 1);
    EXPECT_EQ(QELBERT_AMMO, 0);
  }
}

TEST_F(GunShop, AlmondsMenuEndsInTheThrowOutOrThePointerOnUse) {
  struct Case {
    int32_t choice;
    std::vector<const char*> lines;
    int32_t location;
  };
  const Case cases[] = {{1, {"229", "230", "loc15row60a"}, 14},
                        {2, {"231", "232"}, 15},
                        {3, {"233", "234", "235", "loc15row60f"}, 14}};
  for (const Case& c : cases) {
    EnterShop(1);
    Watched w = Act(scene, 5, 10);
    for (const char* l : {"224", "225", "226", "227", "228"}) EXPECT_TRUE(w.Said(l)) << l;
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 2);
    scene.Choose(c.choice);
    const Watched rest = RunWatched(scene);
    // Looks only at the lines after the answer, so the talk before the menu cannot satisfy the
    // check.
    for (const char* l : c.lines) EXPECT_TRUE(rest.Said(l)) << c.choice << " " << l;
    EXPECT_EQ(Loc, c.location) << c.choice;
    if (c.location == 14) {
      EXPECT_EQ(oldroom, L);
      EXPECT_TRUE(Dispatched(14, 13, 1, 1)) << "the entrance plays the hero thrown out";
    } else {
      EXPECT_EQ(ScriptMode, 4);
    }
  }
}

TEST_F(GunShop, ItemFourDefeatsAlmondAndEverythingElseGetsTheHeroThrownOut) {
  struct Case {
    int32_t verb, object, item, location, t_nut;
  };
  // While Almond guards, objects 10 and 12 both stand for him, so each attempt is made on both.
  // Only item 4 moves the state to 2; item 11, item 12 and a kick leave it at 1, and he still
  // guards at the next visit.
  const Case cases[] = {{4, 10, 4, 15, 2}, {4, 12, 4, 15, 2}, {4, 10, 11, 14, 1}, {4, 12, 12, 14, 1},
                        {2, 10, 0, 14, 1}, {2, 12, 0, 14, 1}};
  for (const Case& c : cases) {
    EnterShop(1);
    if (c.item != 0) Carry(c.item);
    Act(scene, c.verb, c.object, c.item);
    EXPECT_EQ(Loc, c.location) << c.object << " " << c.item;
    EXPECT_EQ(QELBERT_T_NUT, c.t_nut);
    if (c.location == L) {
      EXPECT_EQ(CANCELOBJECTLIST[11], 0) << "the toe cap uncovered";
      EXPECT_EQ(CANCELOBJECTLIST[10], 1);
      EXPECT_EQ(CANCELOBJECTLIST[12], 1);
      EXPECT_STREQ(ObjectLabel(12), "Weapons");
    } else {
      // The entrance opens its door when it plays the throwing out, so the hero can come straight
      // back.
      EXPECT_EQ(GSE_OPEN, 1);
    }
  }
}

TEST_F(GunShop, TheToeCapBreaksTheCaseAndTheBlunderbussAndAmmunitionAreTaken) {
  EnterShop(2);
  // The toe cap can be picked up here because state 2 has uncovered object 11.
  Act(scene, 3, 11);
  EXPECT_EQ(object_in_inventory(43), 1);
  EXPECT_EQ(QELBERT_T_NUT, 3);
  // On object 2 no use of the toe cap is counted; on object 7 the breaking blow counts one.
  Carry(43);
  // Items count from 1 and InventLife from 0, so the uses left of item 43 are at index 42.
  const int32_t life = InventLife[42];
  EXPECT_TRUE(Act(scene, 4, 2, 43).Said("250"));
  EXPECT_EQ(QELBERT_GLASS, 1);
  EXPECT_EQ(InventLife[42], life);
  const Watched broken = Act(scene, 4, 7, 43);
  EXPECT_TRUE(broken.Said("252") && broken.Said("loc15row19"));
  EXPECT_EQ(QELBERT_GLASS, 2);
  // The blow may have been the last use, in which case the item has left the inventory; otherwise
  // exactly one use is gone.
  EXPECT_TRUE(InventLife[42] == life - 1 || object_in_inventory(43) == 0) << "one use counted";
  EXPECT_STREQ(ObjectLabel(2), "Blunderbuss");
  const Watched take = Act(scene, 3, 2);
  EXPECT_TRUE(take.Said("257"));
  EXPECT_EQ(QELBERT_GLASS, 3);
  EXPECT_EQ(object_in_inventory(12), 1);
  EXPECT_EQ(CANCELOBJECTLIST[2], 1);
  Act(scene, 3, 6);
  EXPECT_EQ(QELBERT_AMMO, 1);
  EXPECT_EQ(object_in_inventory(13), 1);
  EXPECT_EQ(Loc, L);
}

TEST_F(GunShop, TheCaseAnswersThreeKicksAndThenSaysNothing) {
  EnterShop(0);
  const char* answers[] = {"247", "248", "249"};
  // QELBERT_KICK counts 1, 2, 3 and then stays at 3. The fourth kick still dispatches its step but
  // has no line left.
  for (int32_t k = 0; k < 4; ++k) {
    const Watched w = Act(scene, 2, 7);
    EXPECT_TRUE(Dispatched(L, 13, 5, 7));
    if (k < 3) {
      EXPECT_TRUE(w.Said(answers[k])) << k;
    } else {
      EXPECT_TRUE(w.lines.empty()) << "the fourth kick";
    }
    EXPECT_EQ(QELBERT_KICK, k < 3 ? k + 1 : 3);
  }
  // Looking at the case by its state.
  struct Case {
    int32_t glass;
    const char* line;
  };
  for (const Case& c : {Case{0, "245"}, Case{1, "251"}, Case{2, "254"}}) {
    EnterShop(0, c.glass);
    EXPECT_TRUE(Act(scene, 1, 7).Said(c.line)) << c.glass;
  }
  // With the case broken, object 2 is the blunderbuss and no longer the glass, so looking at it
  // and using it have lines of their own.
  EnterShop(0, 2);
  EXPECT_TRUE(Act(scene, 1, 2).Said("255"));
  EXPECT_TRUE(Act(scene, 4, 2).Said("256"));
}

TEST_F(GunShop, TheShopsLinesAndItsExit) {
  EnterShop(0);
  struct Case {
    int32_t verb, object;
    const char* line;
  };
  // These run in a single visit, so the list leaves out the actions that raise the alarm, such as
  // using object 1 or taking object 5. Objects 10 and 11 are switched off in state 0, yet Act
  // still gets their lines.
  const Case cases[] = {{1, 6, "201"}, {1, 1, "210"}, {5, 1, "211"}, {1, 11, "241"}, {4, 11, "242"},
                        {1, 5, "209"}, {1, 10, "221"}, {3, 10, "223"}, {1, 3, "203"}, {1, 12, "203"}};
  for (const Case& c : cases) EXPECT_TRUE(Act(scene, c.verb, c.object).Said(c.line)) << c.verb << " " << c.object;
  Func = 6;
  CallFunc(L, 6, 0, 1);
  EXPECT_EQ(Loc, 14);
  EXPECT_EQ(oldroom, L);
  // Leaves 3 for the entrance, which then keeps the value and plays no throwing out.
  EXPECT_EQ(THROW_OUT, 3);
}

}  // namespace
