// The hall's first floor (60): the corpse and the keys in its pocket, the talks with it, the keys
// on the doors, the chalked door's two ways down, the stairs, the janitor's door and the lift; and
// what the return from the 3D section changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/startup.h"
#include "engine/walk.h"
#include "script/storyflags.h"
#include "tests/script/hall2_scene.h"

namespace {

// The walk-to points of the corpse (6) and the keys (5) in the location file.
constexpr int32_t kCorpseX = 376, kCorpseY = 380, kKeysX = 450, kKeysY = 400;

TEST(HallFirstFloor, TheFirstLookAtTheCorpseShowsTheKeysWhichAreTakenFromItsSpot) {
  HallScene h;
  h.Enter(60, 63, 12);
  EXPECT_FALSE(Clickable(5));
  h.Click(1, 6);
  EXPECT_TRUE(h.Said(1106));
  EXPECT_TRUE(h.Said(1108));
  EXPECT_TRUE(h.Shown("[caption 1FL-1]"));
  EXPECT_EQ(KEY_VISABLE, 1);
  EXPECT_TRUE(Clickable(5));

  h.Click(1, 6);
  EXPECT_TRUE(h.Said(1109));
  h.Click(1, 5);
  EXPECT_TRUE(h.Said(1125));
  h.Enter(60, 63, 12);   // still there on the next visit
  EXPECT_TRUE(Clickable(5));
  h.Click(3, 5);
  EXPECT_EQ(ZebX, kCorpseX);
  EXPECT_EQ(ZebY, kCorpseY);
  EXPECT_TRUE(Holds(31));
  EXPECT_EQ(PRE_GOT_KEY, 1);
  EXPECT_EQ(KEY_VISABLE, 0);
  EXPECT_FALSE(Clickable(5));
  h.Click(1, 6);
  EXPECT_TRUE(h.Said(1109));
  EXPECT_FALSE(h.Dispatched(60, 13, 1, 6));
}

TEST(HallFirstFloor, TalkingToTheCorpseGoesThroughThreeTalksFromTheKeysSpot) {
  HallScene h;
  h.Enter(60, 63, 12);
  h.Click(5, 6);
  EXPECT_EQ(ZebX, kKeysX);
  EXPECT_EQ(ZebY, kKeysY);
  EXPECT_EQ(PRE_BISK_TALK, 1);
  EXPECT_TRUE(h.Said(1117));
  EXPECT_TRUE(h.Dispatched(60, 13, 6, 6));
  h.Click(5, 6);
  EXPECT_EQ(PRE_BISK_TALK, 2);
  EXPECT_FALSE(h.Dispatched(60, 13, 5, 6));
  h.Click(5, 6);
  EXPECT_EQ(PRE_BISK_TALK, 3);
  h.Click(5, 6);
  EXPECT_TRUE(h.Said(1123));
  EXPECT_EQ(PRE_BISK_TALK, 3);
}

TEST(HallFirstFloor, KickingTheCorpseEndsInTheHerosRetort) {
  HallScene h;
  h.Enter(60, 63, 12);
  h.Click(2, 6);
  for (int32_t v : {1110, 1112}) EXPECT_TRUE(h.Said(v)) << v;
  EXPECT_TRUE(h.Dispatched(60, 13, 4, 6));
}

TEST(HallFirstFloor, TheKeysOnAnyDoorCycleThroughThreeAnswers) {
  HallScene h;
  Carry(31);
  h.Enter(60, 63, 12);
  const struct {
    int32_t door, voice, next;
  } cases[] = {{2, 1126, 1}, {4, 1127, 2}, {3, 1128, 0}, {4, 1126, 1}};
  for (const auto& c : cases) {
    h.Click(4, c.door, 31);
    EXPECT_TRUE(h.Said(c.voice)) << "door " << c.door;
    EXPECT_EQ(PRE_1FLUSED, c.next);
    EXPECT_EQ(Loc, 60);
  }
  EXPECT_TRUE(Holds(31));   // none of these doors uses them up
}

TEST(HallFirstFloor, TheChalkedDoorAlternatesItsTwoWaysDownToTheStaircase) {
  const struct {
    int32_t keys, matches, step;
  } cases[] = {{1, 1, 40}, {0, 1, 50}, {1, 0, 60}, {0, 0, 70}};
  for (const auto& c : cases) {
    HallScene h;
    KEY_VISABLE = c.keys;
    GH_MEHST_MATCHES = c.matches;
    h.Enter(60, 63, 12);
    h.Click(4, 4);   // PRE_GDOORT 0: the skippable video, then the room video of the way down
    EXPECT_TRUE(h.Dispatched(60, 13, 25, 100));
    EXPECT_EQ(Loc, 98);
    EXPECT_EQ(GH_BULL_HIT, 1);
    EXPECT_EQ(PRE_GDOORT, 1);
    h.Enter(60, 98, 4);
    h.Click(4, 4);   // PRE_GDOORT 1: the long room video chosen by keys and matches
    EXPECT_TRUE(h.Dispatched(60, 13, c.step, 100)) << c.keys << c.matches;
    EXPECT_TRUE(h.Dispatched(60, 13, c.step + 5, 100));
    EXPECT_EQ(Loc, 98);
    EXPECT_EQ(PRE_GDOORT, 0);
  }
}

TEST(HallFirstFloor, TheWaysOut) {
  const struct {
    int32_t verb, object, to, entry, bull_hit;
  } cases[] = {{6, 4, 98, 0, 0}, {4, 2, 63, 9, -1}, {4, 1, 101, 0, -1}};
  for (const auto& c : cases) {
    HallScene h;
    GH_BULL_HIT = 1;
    h.Enter(60, 63, 12);
    h.Click(c.verb, c.object);
    EXPECT_EQ(Loc, c.to) << c.verb << " " << c.object;
    EXPECT_EQ(HotSpot, c.entry);
    EXPECT_EQ(oldroom, 60);
    if (c.bull_hit >= 0) {
      EXPECT_EQ(GH_BULL_HIT, c.bull_hit);
    }
  }
}

TEST(HallFirstFloor, TheJanitorsDoorShowsItsTwoViewsInTurn) {
  HallScene h;
  h.Enter(60, 63, 12);
  h.Click(4, 3);
  EXPECT_EQ(PRE_JDOORT, 1);
  h.Click(4, 3);
  EXPECT_EQ(PRE_JDOORT, 0);
  EXPECT_EQ(Loc, 60);
}

TEST(HallFirstFloor, AfterTheReturnTheDoorsRefuseAndOnlyTheLiftLeads) {
  HallScene h;
  doomend = 3;
  Carry(31);
  h.Enter(60, 101);
  EXPECT_FALSE(Clickable(6));   // the corpse is gone
  const int32_t x = ZebX, y = ZebY;
  const struct {
    int32_t verb, object, item, voice;
  } cases[] = {{4, 4, 0, 1137}, {4, 3, 0, 1137}, {4, 2, 0, 1137}, {4, 2, 31, 1137}, {6, 4, 0, 1136}};
  for (const auto& c : cases) {
    h.Click(c.verb, c.object, c.item);
    EXPECT_TRUE(h.Said(c.voice)) << c.verb << " " << c.object;
    EXPECT_EQ(Loc, 60);
    EXPECT_EQ(ZebX, x);   // answered at once, without a walk
    EXPECT_EQ(ZebY, y);
  }
  EXPECT_EQ(PRE_1FLUSED, 0);
  h.Click(4, 1);
  EXPECT_EQ(Loc, 101);
  doomend = 0;
}

TEST(HallFirstFloor, TheReturnScenesByDoomend) {
  const struct {
    int32_t doomend, from, loc_after, doomend_after;
  } cases[] = {{1, 63, 94, 1}, {2, 63, 60, 3}, {2, 101, 60, 2}, {3, 63, 60, 3}};
  for (const auto& c : cases) {
    HallScene h;
    doomend = c.doomend;
    h.Enter(60, c.from);
    // At 1 the set-up hands over to the entrance hall at once, which takes the story on.
    EXPECT_EQ(h.Dispatched(94, 11, 0, 0), c.loc_after == 94) << c.doomend << " from " << c.from;
    if (c.loc_after == 60) {
      EXPECT_EQ(Loc, 60);
      EXPECT_EQ(doomend, c.doomend_after) << c.doomend << " from " << c.from;
    }
    doomend = 0;
  }
}

}  // namespace
