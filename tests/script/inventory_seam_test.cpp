// Items received in a running location, the click region they came from, the save and load of
// it all, and the hand-off file read back by location 1's set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/frameloop.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/text.h"
#include "engine/screen.h"
#include "engine/startup.h"
#include "engine/walk.h"
#include "screens/overlays.h"
#include "script/script.h"
#include "tests/script/seam.h"
#include "tests/support/support.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/script_files.h"
#include "tools/mkcd/smk_encode.h"
#include "platform/video.h"

namespace {

long Cells(uint8_t id) { return std::count(ClickScreen.begin(), ClickScreen.end(), id); }
bool Holds(int32_t item) { return std::find(InventPockets.begin(), InventPockets.end(), item) != InventPockets.end(); }
bool Sent(int32_t loc, int32_t func, int32_t object) {
  for (int32_t i = 0; i < std::min(CallFuncCount, 256); ++i)
    if (CallFuncRecord[size_t(i)].Loc == loc && CallFuncRecord[size_t(i)].Func == func &&
        CallFuncRecord[size_t(i)].Object == object)
      return true;
  return false;
}
void Enter(Scene& scene, int32_t location) {
  GotoRoom(location, 0, 0, 5);
  transfer = 0;
  scene.Run();
}

TEST(InventorySeam, APickUpRemovesItsRegionForGoodAlsoAcrossASaveAndALoad) {
  Scene scene(12);
  scene.cd.dir.sub("SAVE");
  scene.Run();
  day = 1;
  ASSERT_GT(Cells(1), 0);
  NewObject = 38;
  object_took(1, 0, 0, 0);
  TheObectExistance();
  EXPECT_EQ(InventOn, 1);
  EXPECT_EQ(Cells(1), 0);
  CallFuncCount = 0;
  transfer = 0;
  scene.Run();
  EXPECT_TRUE(Holds(38));
  EXPECT_EQ(dayhits, 1);
  EXPECT_TRUE(Sent(12, 15, 38));
  // The same item again: no screen, nothing counted.
  NewObject = 38;
  TheObectExistance();
  EXPECT_EQ(InventOn, 0);
  EXPECT_EQ(NewObject, 0);

  Enter(scene, 12);
  EXPECT_EQ(Cells(1), 0);
  ASSERT_TRUE(SeamSave("SEAM"));

  WorkoutCharOffsets();
  Enter(scene, 12);
  EXPECT_GT(Cells(1), 0);
  EXPECT_FALSE(Holds(38));

  CallFuncCount = 0;
  ASSERT_TRUE(SeamLoad("SEAM"));
  transfer = 0;
  scene.Run();
  EXPECT_EQ(Loc, 12);
  EXPECT_TRUE(Holds(38));
  EXPECT_EQ(Cells(1), 0);
  // One leaving event, to the location on screen, before the file was applied.
  int32_t leaving = 0;
  for (int32_t i = 0; i < CallFuncCount; ++i) leaving += CallFuncRecord[size_t(i)].Func == 12;
  EXPECT_EQ(leaving, 1);
  EXPECT_TRUE(Sent(12, 11, 0));
}

TEST(InventorySeam, LocationOnesSetUpReadsTheHandoffFileBack) {
  Scene scene(12);
  // The state the 3D section took with it (with a display time the game's slider gives).
  WorkoutCharOffsets();
  DelayOn = 450;
  InventPockets[7] = 31;
  zebmoney = 321;
  day = 2;
  GIFTS = 5;
  TIMES_USED = 6;
  CHANGECLICKAREA[31 - 1] = {320 * 10 + 10, 12};
  const SaveImage away = CaptureSave();
  write_text(scene.cd.dir.sub("sound") + "/vek_dont.wav", EncodeSave(away, true));
  // A fresh start with "doomend".
  ResetStoryFlags();
  WorkoutCharOffsets();
  zebmoney = 2;
  doomend = 1;
  // The set-up alone: the scene at the door that follows it leads on to location 92.
  GotoRoom(1, 0, 0, 5);
  EXPECT_EQ(Loc, 1);
  EXPECT_EQ(InventPockets[7], 31);
  EXPECT_EQ(zebmoney, 321);
  EXPECT_EQ(day, 2);
  EXPECT_EQ(GIFTS, 5);
  EXPECT_EQ(TIMES_USED, 6);
  EXPECT_EQ(CHANGECLICKAREA[31 - 1].loc, 12);
  EXPECT_EQ(doomend, 1);
}

TEST(InventorySeam, ABrokeHeroEarnsMoneyAndLeavingTheMapWithoutARideReentersTheLocation) {
  Scene scene(12);
  const struct {
    int32_t money_before, destination, money_after, juggle_after;
  } trips[] = {
      {0, 0, 100, 1},    // broke: the juggling video
      {0, 9, 300, 0},    // broke again: the chainsaw; 9 is no destination, so no ride
      {50, 0, 50, 0},    // not broke: no money video
  };
  jugglecount = 0;
  for (const auto& t : trips) {
    zebmoney = t.money_before;
    NextOverlayResults.destination = t.destination;
    CallFuncCount = 0;
    transfer = 0;
    hits_module(3);
    scene.Run();
    EXPECT_EQ(zebmoney, t.money_after);
    EXPECT_EQ(jugglecount, t.juggle_after);
    EXPECT_EQ(Loc, 12);
    EXPECT_EQ(USED_HITS, 0);
    EXPECT_EQ(HotSpot, 0);
    EXPECT_EQ(Direction, 91);
    EXPECT_TRUE(Sent(12, 11, 0));
  }
}

TEST(InventorySeam, ARideGoesToTheChosenStandAndCountsTheTrip) {
  Scene scene(12);
  std::string error;
  // Stand 3 lies in location 110; the ride video is told apart by its width.
  ASSERT_TRUE(mkcd_write_file(scene.cd.dir.path, "location/dfile110.dat",
                              location_file_bytes(placeholder_location_spec(110)), error)) << error;
  SmkVideo ride;
  ride.width = 40;
  ride.height = 16;
  ride.frame_period_us = 20'000;
  for (int f = 0; f < 3; ++f) {
    SmkFrame fr;
    fr.pixels.assign(40 * 16, uint8_t(20 + f));
    ride.frames.push_back(fr);
  }
  ASSERT_TRUE(mkcd_write_file(scene.cd.dir.path, "smack/inhits/inhitsc.smk", smk_encode(ride), error)) << error;
  std::vector<VideoDraw> draws;
  video_record_draws(&draws);
  zebmoney = 50;
  USED_HITS = 0;
  NextOverlayResults.destination = 3;
  CallFuncCount = 0;
  transfer = 0;
  hits_module(1);
  scene.Run();
  video_record_draws(nullptr);
  EXPECT_EQ(Loc, 110);
  EXPECT_EQ(HotSpot, 0);
  EXPECT_EQ(Direction, 91);
  EXPECT_EQ(USED_HITS, 1);
  EXPECT_EQ(zebmoney, 50);   // the scripted map takes no fare
  EXPECT_EQ(FreezeMouse, 0);
  EXPECT_TRUE(std::any_of(draws.begin(), draws.end(), [](const VideoDraw& d) { return d.width == 40; }));
  EXPECT_TRUE(Sent(12, 12, 0));
  EXPECT_TRUE(Sent(110, 11, 0));
}

TEST(InventorySeam, AnItemThatFoundNoPocketArrivesOnceAPocketIsFree) {
  Scene scene(12);
  for (int32_t p = 0; p < kPockets; ++p) InventPockets[size_t(p)] = 1 + p;
  day = 1;
  dayhits = 0;
  NewObject = 38;
  TheObectExistance();
  CallFuncCount = 0;
  transfer = 0;
  scene.Run();
  EXPECT_EQ(WaitingItem, 38);
  EXPECT_FALSE(Holds(38));
  EXPECT_FALSE(Sent(12, 15, 38));
  remove_obj(15);
  transfer = 0;
  scene.Run();
  EXPECT_TRUE(Holds(38));
  EXPECT_EQ(WaitingItem, 0);
  EXPECT_TRUE(Sent(12, 15, 38));
  EXPECT_EQ(dayhits, 1);   // counted once, though the screen opened twice for it
}

}  // namespace
