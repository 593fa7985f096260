// The hall's front door (94), travel point (95), arch hall (97) and staircase (98) through the
// test seam: their speech rows, entries and exits, the arrival scene after the return from the 3D
// section, the archways and the matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/frameloop.h"
#include "engine/hero.h"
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
#include "tools/mkcd/hall_ground_locations.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/video_files.h"

namespace {

struct Speech {
  int32_t verb, object, voice;
  bool walks;
};

// Each click on its own, with the text cleared first; the voice shows and the hero stands at the
// object when the row walks there.
void ExpectSpeeches(GroundScene& scene, int32_t location, std::initializer_list<Speech> cases,
                    SceneChecks checks = {}) {
  for (const Speech& c : cases) {
    StringsOff();
    const int32_t x = ZebX, y = ZebY;
    scene.Click(c.verb, c.object);
    RunChecked(scene, checks);
    EXPECT_TRUE(Showing(c.voice)) << location << ": " << c.verb << " on " << c.object << ": " << SpeechSlots();
    if (c.walks) EXPECT_EQ(ison(c.object), 1) << location << ": " << c.verb << " on " << c.object;
    else EXPECT_TRUE(ZebX == x && ZebY == y) << location << ": " << c.verb << " on " << c.object;
    EXPECT_EQ(Loc, location);
  }
}

// A floor area reached with no verb: the walk-finished event.
void WalkTo(GroundScene& scene, int32_t area, SceneChecks checks = {}) {
  CallFunc(Loc, 6, 0, area);
  transfer = 0;
  RunChecked(scene, checks);
}

TEST(HallFrontDoor, SpeechRowsAndTheWaysOut) {
  GroundScene scene;
  scene.Enter(94, 97, 1);
  EXPECT_STREQ(ObjectLabel(1), "The front door");
  ExpectSpeeches(scene, 94,
                 {{1, 1, 1462, true}, {5, 1, 1294, true}, {3, 1, 1295, true}, {2, 1, 1465, true},
                  {1, 2, 1466, true}, {5, 2, 1467, true}, {3, 2, 1468, true}, {4, 2, 1469, true},
                  {2, 2, 1470, true}});
  scene.Click(4, 1);
  RunChecked(scene);
  EXPECT_TRUE(Sent(94, 13, 100, 100));
  EXPECT_EQ(Loc, 77);
  EXPECT_EQ(oldroom, 94);

  scene.Enter(94, 97, 1);
  WalkTo(scene, 1);
  EXPECT_EQ(Loc, 98);
  EXPECT_EQ(HotSpot, 0);
}

TEST(HallFrontDoor, FromTheStreetTheEntryVideoPlaysOnDaysOneAndTwoOnly) {
  for (const int32_t d : {1, 2, 3}) {
    GroundScene scene;
    day = d;
    SMACKAMIM[1].x = 0;
    scene.Enter(94, 77, 0);
    EXPECT_EQ(SMACKAMIM[1].x, d == 3 ? 0 : 316) << "day " << d;
  }
}

TEST(HallFrontDoor, TheFirstVisitAfterTheReturnPlaysTheArrivalOnceAndGoesOnTo60) {
  GroundScene scene;
  doomend = 1;
  CallFuncCount = 0;
  scene.Enter(94, 60, 0);
  for (const int32_t step : {1, 2, 4, 5, 6, 7, 8}) EXPECT_TRUE(Sent(94, 13, step, 1)) << step;
  EXPECT_EQ(Loc, 60);
  EXPECT_EQ(doomend, 3);   // the first floor moves it on once it has played its own part
  EXPECT_EQ(HotSpot, 4);

  doomend = 2;
  CallFuncCount = 0;
  scene.Enter(94, 60, 0);
  EXPECT_FALSE(Sent(94, 13, 1, 1));
  EXPECT_EQ(Loc, 94);
  EXPECT_EQ(doomend, 2);
  doomend = 0;
}

TEST(HallTravelPoint, TheMapOrTheFloorTakeTheHiddenHeroOn) {
  const SceneChecks hidden{.hero_may_stay_hidden = true};
  GroundScene scene;
  scene.Enter(95, -1, 0, hidden);
  EXPECT_EQ(zeb_gfx_off, 1);   // hidden for the whole visit
  EXPECT_EQ(oldroom, 95);
  ExpectSpeeches(scene, 95, {{1, 1, 24, false}, {5, 1, 25, false}, {3, 1, 26, false}, {2, 1, 27, false}},
                 hidden);

  // Floor area 1 clicked: the walk-out video, then the arch hall.
  CallFuncCount = 0;
  Func = 14;
  Ewes = 1;
  Object = 0;
  ScriptMode = 0;
  doscript = 1;
  RunChecked(scene);
  EXPECT_TRUE(Sent(95, 13, 150, 100));
  EXPECT_EQ(Loc, 97);
  EXPECT_EQ(oldroom, 95);

  // The travel point itself: the map, and the ride to the living room (destination 4).
  scene.Enter(95, -1, 0, hidden);
  NextOverlayResults.destination = 4;
  zebmoney = 5;
  FIRST_TIME_AT_GHLOV = 0;
  SMACKAMIM[1].x = 0;
  scene.Click(4, 1);
  RunChecked(scene);
  EXPECT_EQ(Loc, 92);
  EXPECT_EQ(HotSpot, 6);
  EXPECT_EQ(oldroom, -1);
  EXPECT_EQ(SMACKAMIM[1].x, 152);   // the living room's arrival off the map
}

TEST(HallArchHall, TheArchwaysLeadBackWithAnotherArchwayAndTheirComments) {
  GroundScene scene;
  scene.Enter(97, 95, 0);
  EXPECT_STREQ(ObjectLabel(5), "An Archway");
  EXPECT_EQ(CANCELOBJECTLIST[10], 1);
  static constexpr int32_t kPoint[8][2] = {{46, 386},  {116, 354}, {168, 330}, {206, 316},
                                           {442, 318}, {472, 332}, {522, 354}, {590, 386}};
  int32_t previous = 0;
  for (int32_t n = 0; n < 8; ++n) {
    const int32_t object = 2 + (n * 3) % 8;
    StringsOff();
    scene.Click(4, object);
    RunChecked(scene);
    EXPECT_EQ(Loc, 97);
    EXPECT_EQ(ARCH_ENT, object - 1);
    EXPECT_EQ(ARCHES_ENTERED, n + 1);
    // Out of another archway than the one he went into.
    const int32_t out = ADD_TEST_VAR;
    const auto* at_arch = std::find_if(std::begin(kPoint), std::end(kPoint),
                                       [](const int32_t* p) { return p[0] == ZebyX && p[1] == ZebyY; });
    ASSERT_NE(at_arch, std::end(kPoint)) << n;
    EXPECT_NE(at_arch - std::begin(kPoint) + 1, object - 1) << n;
    // The comment: 1484 first, then four drawn without a repeat, then 1482.
    if (n == 0) {
      EXPECT_TRUE(Showing(1484)) << SpeechSlots();
    } else if (n <= 4) {
      static constexpr int32_t kComment[3] = {1485, 1481, 1483};
      EXPECT_TRUE(Showing(kComment[out])) << SpeechSlots();
      EXPECT_NE(out, previous) << n;
      EXPECT_EQ(PREV_COMMENT, out);
      previous = out;
    } else {
      EXPECT_TRUE(Showing(1482)) << SpeechSlots();
    }
    if (n == 0) previous = 10;
  }
}

TEST(HallArchHall, TheMainEntranceAndTheFloorExits) {
  struct Exit {
    int32_t how, what, to, entry;
  };
  const Exit exits[] = {{6, 0, 98, 0}, {6, 17, 94, 1}, {4, 1, 94, 1}};
  for (const Exit& e : exits) {
    GroundScene scene;
    scene.Enter(97, 98, 0);
    if (e.how == 6) {
      WalkTo(scene, e.what);
    } else {
      scene.Click(e.how, e.what);
      RunChecked(scene);
    }
    EXPECT_EQ(Loc, e.to) << e.how << " " << e.what;
    EXPECT_EQ(HotSpot, e.entry);
    EXPECT_EQ(oldroom, 97);
  }
  GroundScene scene;
  scene.Enter(97, 98, 0);
  ExpectSpeeches(scene, 97, {{1, 1, 1486, true}});
}

TEST(HallStaircase, SpeechRowsTheMatchesAndTheWaysOut) {
  GroundScene scene;
  scene.Enter(98, 97, 0);
  EXPECT_STREQ(ObjectLabel(3), "A book of matches");
  ExpectSpeeches(scene, 98,
                 {{4, 3, 1493, true}, {1, 3, 1491, true}, {1, 3, 1492, true}, {1, 3, 1492, true},
                  {1, 1, 1488, true}, {1, 2, 1466, true}, {3, 2, 1468, true}});
  EXPECT_EQ(MATCH_LOOKED, 1);

  CallFuncCount = 0;
  scene.Click(3, 3);
  RunChecked(scene);
  EXPECT_TRUE(Sent(98, 13, 2, 3));
  EXPECT_EQ(GH_MEHST_MATCHES, 1);
  EXPECT_NE(std::find(InventPockets.begin(), InventPockets.end(), 3), InventPockets.end());
  scene.Enter(98, 97, 0);
  EXPECT_STREQ(ObjectLabel(3), " ");   // named only while the matches lie there

  WalkTo(scene, 0);
  EXPECT_EQ(Loc, 97);
  EXPECT_EQ(oldroom, 98);
}

TEST(HallStaircase, TheStaircaseAndItsCarpetTakeTheHeroUpAfterTheVideo) {
  for (const int32_t object : {1, 2}) {
    GroundScene scene;
    scene.Enter(98, 97, 0);
    scene.Click(4, object);
    RunChecked(scene);
    EXPECT_EQ(Loc, 60) << object;
    EXPECT_EQ(oldroom, 98);
    EXPECT_EQ(HotSpot, 4);
  }
}

TEST(HallStaircase, ComingDownFromTheFirstFloorPlaysItsVideoWhileTheBullIsUnhurt) {
  for (const int32_t hit : {0, 1}) {
    GroundScene scene;
    GH_BULL_HIT = hit;
    SMACKAMIM[1].x = 0;
    scene.Enter(98, 60, 0);
    EXPECT_EQ(SMACKAMIM[1].x, hit == 0 ? 192 : 0) << hit;
  }
}

}  // namespace

namespace {

// The room videos the demo CD has for these locations are the ones their set-ups open.
TEST(HallGroundVideos, EverySetUpOpensTheRoomVideosTheDemoCdHolds) {
  GroundScene scene;
  std::string error;
  for (const DemoVideo& v : hall_ground_videos()) {
    if (v.width == 640) continue;   // the full-screen ones are long; the players are tested elsewhere
    const std::vector<uint8_t> bytes = demo_video_bytes(v);
    ASSERT_FALSE(bytes.empty()) << v.name;
    ASSERT_TRUE(mkcd_write_file(scene.cd.dir.path, v.name, bytes, error)) << error;
  }
  FIRST_TIME_AT_GHLOV = 0;
  const struct {
    int32_t location, from, videos;
  } cases[] = {{92, 63, 11}, {94, 97, 6}, {95, -1, 3}, {98, 97, 3}};
  for (const auto& c : cases) {
    scene.Enter(c.location, c.from, c.location == 92 ? 2 : 0, {.hero_may_stay_hidden = c.location == 95});
    for (int32_t n = 1; n <= c.videos; ++n) EXPECT_EQ(RoomVideoOpen[size_t(n)], 1) << c.location << ": video " << n;
  }
}

}  // namespace
