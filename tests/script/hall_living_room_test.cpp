// The living room (location 92) through the test seam: the speech rows, the new game's opening,
// the chair and the television with and without the return from the 3D section, the locked door
// and its kicks, the bureau's parked closing, the duster, the letter and the light.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/walk.h"
#include "screens/overlays.h"
#include "script/script.h"
#include "tests/script/hall_ground_scene.h"

namespace {

bool Holds(int32_t item) {
  return std::find(InventPockets.begin(), InventPockets.end(), item) != InventPockets.end();
}

// A scene in the living room after its opening has played.
struct LivingRoom : GroundScene {
  LivingRoom() {
    FIRST_TIME_AT_GHLOV = 0;
    Enter(92, 63, 2);
    CallFuncCount = 0;
  }
  // A click, run to its end with the scene checks.
  void Do(int32_t verb, int32_t object, int32_t item = 0, SceneChecks checks = {}) {
    Click(verb, object, item);
    RunChecked(*this, checks);
  }
};

TEST(HallLivingRoom, EachSpeechRowWalksToItsObjectAndSpeaksItsVoice) {
  LivingRoom scene;
  EXPECT_STREQ(ObjectLabel(6), "Door");
  struct Case {
    int32_t verb, object, voice;
  };
  const Case cases[] = {
      {4, 1, 1443}, {5, 1, 1446}, {3, 1, 1445}, {2, 1, 1447}, {1, 1, 1444}, {1, 2, 1430},
      {1, 7, 1437}, {4, 7, 1438}, {1, 3, 1439}, {3, 3, 1441}, {5, 3, 1442}, {2, 3, 1440},
      {1, 5, 1425}, {5, 5, 1426}, {4, 5, 1427}, {3, 5, 1428}, {2, 5, 1143}, {1, 4, 1431},
      {4, 8, 1423}, {2, 8, 1424}, {2, 10, 1451}, {4, 10, 1452}, {3, 10, 1453}, {1, 6, 1146},
      {5, 6, 1379}, {3, 6, 644},
  };
  for (const Case& c : cases) {
    scene.Do(c.verb, c.object);
    EXPECT_TRUE(Showing(c.voice)) << c.verb << " on " << c.object << ": " << SpeechSlots();
    EXPECT_EQ(ison(c.object), 1) << c.verb << " on " << c.object;
    EXPECT_EQ(Loc, 92);
  }
}

TEST(HallLivingRoom, ANewGameOpensWithTheIntroOnlyOnce) {
  GroundScene scene;
  EXPECT_EQ(FIRST_TIME_AT_GHLOV, 1);
  scene.Enter(92, 68, 1);
  EXPECT_EQ(FIRST_TIME_AT_GHLOV, 0);
  EXPECT_EQ(Loc, 92);
  EXPECT_EQ(CANCELOBJECTLIST[9], 1);    // the duster stays out of reach while the bureau is shut
  EXPECT_EQ(CANCELOBJECTLIST[8], 0);    // the letter lies there
  scene.Enter(92, 63, 2);
  EXPECT_EQ(FIRST_TIME_AT_GHLOV, 0);
}

TEST(HallLivingRoom, TheChairAndTheTelevisionStartTheTravelMap) {
  for (const int32_t object : {2, 3}) {
    LivingRoom scene;
    NextOverlayResults.destination = 8;   // the hall's travel point
    zebmoney = 5;
    scene.Do(4, object, 0, {.hero_may_stay_hidden = true});   // the travel point keeps him hidden
    EXPECT_TRUE(Sent(92, 13, 100, 6)) << object;
    EXPECT_TRUE(Sent(92, 13, 105, 6)) << object;
    EXPECT_EQ(Loc, 95) << object;
    EXPECT_EQ(USED_HITS, 1);
    EXPECT_EQ(oldroom, 95);   // the travel point's set-up saw the arrival by the map
  }
}

TEST(HallLivingRoom, AfterTheReturnTheChairAndTheTelevisionDoNothing) {
  LivingRoom scene;
  doomend = 1;
  const int32_t x = ZebX, y = ZebY;
  for (const int32_t object : {2, 3}) {
    scene.Do(4, object);
    EXPECT_EQ(ZebX, x);   // no walk
    EXPECT_EQ(ZebY, y);
    EXPECT_EQ(SpeechSlots(), "");   // no line, no refusal
    EXPECT_FALSE(Sent(92, 13, 100, 6));
  }
  doomend = 0;
}

TEST(HallLivingRoom, TheDoorOpensOnlyWhenUnlockedOrAfterTheReturn) {
  struct Case {
    int32_t locked_flag, doomend, item;
    bool leaves;
  };
  const Case cases[] = {
      {0, 0, 0, false},   // locked: the locked door's video
      {0, 0, 31, false},  // the keys on the locked door: the same
      {1, 0, 0, true},    // unlocked from the corridor
      {0, 1, 0, true},    // after the return from the 3D section the door counts as unlocked
      {0, 2, 0, true},
  };
  for (const Case& c : cases) {
    LivingRoom scene;
    LR_LOCKED = c.locked_flag;
    doomend = c.doomend;
    if (c.item != 0) poke_inventory(c.item);
    scene.Do(4, 6, c.item);
    EXPECT_EQ(Loc, c.leaves ? 63 : 92) << c.locked_flag << " " << c.doomend << " " << c.item;
    if (c.leaves) {
      EXPECT_EQ(oldroom, 92);
    } else {
      EXPECT_TRUE(Showing(1415)) << SpeechSlots();
      EXPECT_TRUE(Sent(92, 13, 1, 6));   // video 12 closed again
      EXPECT_EQ(RoomVideoOpen[12], 0);
    }
    doomend = 0;
  }
}

TEST(HallLivingRoom, TheKeysOnAnOpenDoorGetALineWithoutAWalk) {
  LivingRoom scene;
  LR_LOCKED = 1;
  poke_inventory(31);
  const int32_t x = ZebX;
  scene.Do(4, 6, 31);
  EXPECT_EQ(ZebX, x);
  EXPECT_TRUE(Showing(1128)) << SpeechSlots();
  EXPECT_EQ(Loc, 92);
}

TEST(HallLivingRoom, FourKicksShowThreeVideosEachFollowedByTheDoorView) {
  LivingRoom scene;
  struct Kick {
    int32_t hits_after, slot_x;
  };
  const Kick kicks[] = {{1, 308}, {2, 324}, {2, 328}, {2, 328}};
  for (const Kick& k : kicks) {
    CallFuncCount = 0;
    scene.Do(2, 6);
    EXPECT_EQ(DOOR_HITS, k.hits_after);
    EXPECT_EQ(SMACKAMIM[1].x, k.slot_x);   // which kick video played in slot 1
    EXPECT_TRUE(Sent(92, 13, 2, 6));
  }
  // Unlocked, a kick does nothing once the hero stands at the door.
  LR_LOCKED = 1;
  CallFuncCount = 0;
  scene.Do(2, 6);
  EXPECT_FALSE(Sent(92, 13, 2, 6));
}

TEST(HallLivingRoom, AnyOtherActionStartsTheBureausParkedClosing) {
  LivingRoom scene;
  scene.Do(4, 4, 0, {.hero_may_stay_hidden = true});   // the opened bureau stands in for him
  EXPECT_EQ(SIDEOPEN, 1);
  EXPECT_EQ(CANCELOBJECTLIST[9], 0);
  EXPECT_EQ(setsmackflag, 1);
  EXPECT_TRUE(Showing(1432));
  // Looking at the fireplace: event 10 instead of the look.
  CallFuncCount = 0;
  scene.Do(1, 1);
  EXPECT_TRUE(Sent(92, 10, 0, 0));
  EXPECT_FALSE(Sent(92, 1, 0, 1));
  EXPECT_EQ(SIDEOPEN, 0);
  EXPECT_EQ(CANCELOBJECTLIST[9], 1);
  EXPECT_EQ(setsmackflag, 0);
  // Using the open bureau again walks there and does nothing more.
  SIDEOPEN = 1;
  CallFuncCount = 0;
  StringsOff();
  scene.Do(4, 4);
  EXPECT_EQ(SpeechSlots(), "");
  EXPECT_EQ(SIDEOPEN, 1);
}

TEST(HallLivingRoom, TheDusterIsTakenWithoutTheParkedClosingThenTheBureauTalks) {
  LivingRoom scene;
  scene.Do(4, 4, 0, {.hero_may_stay_hidden = true});
  CallFuncCount = 0;
  scene.Do(3, 9);
  EXPECT_FALSE(Sent(92, 10, 0, 0));
  EXPECT_TRUE(Sent(92, 13, 1, 9));   // the duster's own chain shuts the bureau
  EXPECT_EQ(GOT_DUSTER, 1);
  EXPECT_EQ(SIDEOPEN, 0);
  EXPECT_TRUE(Holds(26));
  // A second pick-up of the shut bureau's duster does nothing.
  StringsOff();
  scene.Do(3, 9);
  EXPECT_EQ(SpeechSlots(), "");

  CallFuncCount = 0;
  scene.Do(4, 4);
  EXPECT_TRUE(Sent(92, 13, 1, 4));
  EXPECT_TRUE(Sent(92, 13, 2, 4));
  EXPECT_TRUE(Showing(1436)) << SpeechSlots();
  scene.Do(1, 4);
  EXPECT_TRUE(Showing(1433)) << SpeechSlots();
}

TEST(HallLivingRoom, LookingIntoTheOpenBureauQueuesFiveSpeeches) {
  LivingRoom scene;
  SIDEOPEN = 1;
  objectoff(9, 0);
  scene.Do(1, 9);
  for (const int32_t v : {1454, 1455, 1456, 1457, 1458}) EXPECT_TRUE(Showing(v)) << v << ": " << SpeechSlots();
  SIDEOPEN = 0;
  StringsOff();
  scene.Do(1, 9);
  EXPECT_EQ(SpeechSlots(), "");
}

TEST(HallLivingRoom, TheLetterIsLookedAtThenTakenForGood) {
  LivingRoom scene;
  for (const int32_t voice : {1421, 1422, 1422}) {
    scene.Do(1, 8);
    EXPECT_TRUE(Showing(voice)) << SpeechSlots();
  }
  EXPECT_EQ(LOOK_ENV, 1);
  CallFuncCount = 0;
  scene.Do(3, 8);
  EXPECT_TRUE(Sent(92, 13, 4, 8));   // the chain ran to its end
  EXPECT_EQ(LROV_LETTER, 1);
  EXPECT_TRUE(Holds(1));
  EXPECT_EQ(RoomVideoOpen[12], 0);
  scene.Enter(92, 63, 2);
  EXPECT_EQ(CANCELOBJECTLIST[8], 1);
}

TEST(HallLivingRoom, TheLightAnswersWithThreeTalkingAnimations) {
  LivingRoom scene;
  struct Look {
    int32_t count_after, slot_y;
  };
  const Look looks[] = {{1, 108}, {2, 108}, {2, 104}};
  for (const Look& l : looks) {
    scene.Do(1, 10);
    EXPECT_EQ(LOOK_LIGHT, l.count_after);
    EXPECT_EQ(SMACKAMIM[1].y, l.slot_y);
  }
}

}  // namespace
