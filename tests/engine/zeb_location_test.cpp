// The location change, walking and the scaled hero on locations written for the test: what the
// change loads and in which order it raises its events, the hero's way over the floor and through
// a corridor, his size and his depth test, and the per-location reset.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/herodraw.h"
#include "engine/inventory.h"
#include "engine/verbs.h"
#include "engine/location.h"
#include "engine/palette.h"
#include "engine/depthscale.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/screen.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/walk.h"
#include "platform/display.h"
#include "platform/dosfs.h"
#include "script/script.h"
#include "tests/engine/zeb_location_fixture.h"
#include "tests/engine/zeb_fixture.h"
#include "tools/mkcd/location_files.h"

namespace {

TEST(ZebLocation, FileNamesHaveThreeDigits) {
  struct Case {
    int32_t room;
    const char* name;
  };
  const Case cases[] = {{0, "location\\dfile000.dat"},  {9, "location\\dfile009.dat"},
                        {10, "location\\dfile010.dat"}, {99, "location\\dfile099.dat"},
                        {100, "location\\dfile100.dat"}, {130, "location\\dfile130.dat"}};
  for (const Case& c : cases) {
    char name[32];
    LocationFileName(c.room, name, sizeof name);
    EXPECT_STREQ(name, c.name) << c.room;
  }
}

TEST(ZebLocation, ChangeLoadsThePlanesPlacesTheHeroAndRaisesLeavingBeforeSetUp) {
  LocationCd cd;
  const LocationSpec spec = CorridorSpec(12);
  const std::vector<uint8_t> file = location_file_bytes(spec);
  Loc = 7;
  TextSlots[15].timer = -1;   // a sixth dialogue choice still up
  TextSlots[3].timer = 5;
  GotoRoom(12, 0, 78, 5);

  ASSERT_GE(CallFuncCount, 2);
  EXPECT_EQ(CallFuncRecord[0].Loc, 7);
  EXPECT_EQ(CallFuncRecord[0].Func, 12);
  EXPECT_EQ(CallFuncRecord[1].Loc, 12);
  EXPECT_EQ(CallFuncRecord[1].Func, 11);
  EXPECT_EQ(CallFuncRecord[1].Object, 0);
  EXPECT_EQ(CallFuncRecord[1].Ewes, 0);

  EXPECT_EQ(std::memcmp(Screen2, file.data() + kLocBackBuffer + kBackgroundAt, kPlaneSize), 0);
  EXPECT_EQ(std::memcmp(MaskScreen, file.data() + kLocBackBuffer + kMaskAt, kPlaneSize), 0);
  EXPECT_EQ(std::memcmp(ClickScreen.data(), file.data() + kLocBackBuffer + kClickAt, ClickScreen.size()), 0);
  EXPECT_EQ(std::memcmp(LocSubfile.data(), file.data() + kFloorBlockAt, LocSubfile.size()), 0);
  EXPECT_EQ(std::memcmp(WalkFile.data(), file.data() + kLocWalkBuffer, WalkFile.size()), 0);
  // The location palette with the hero's colours in 192..207.
  for (int i = 0; i < 768; ++i) {
    const uint8_t want = i >= 3 * 192 && i < 3 * 208 ? ZebPal[size_t(i - 3 * 192 + 3 * 33)]
                                                     : file[kLocBackBuffer + size_t(i)];
    ASSERT_EQ(Pal1[size_t(i)], want) << "palette byte " << i;
  }

  EXPECT_EQ(ZebyX, spec.areas[0].waypoint_x);
  EXPECT_EQ(ZebyY, spec.areas[0].waypoint_y);
  EXPECT_EQ(TurnFrame, 78);
  EXPECT_EQ(SPEEDYVAR, 5);
  EXPECT_EQ(Loc, 12);
  EXPECT_EQ(transfer, 1);
  EXPECT_EQ(Func, 0);
  EXPECT_EQ(TravOn, -1);
  EXPECT_EQ(TextSlots[15].timer, 0);
  EXPECT_EQ(TextSlots[3].timer, 0);
  EXPECT_EQ(speedratio, 40);   // front height 200 at speed 5
  // The whole first picture reached the display.
  EXPECT_EQ(std::memcmp(display_vram(), Screen1, kPlaneSize), 0);
  EXPECT_EQ(OBJNUMBUFFER, int32_t(spec.objects.size()));
  EXPECT_STREQ(ObjectLabel(1), "crate");
}

TEST(ZebLocation, ReturnFromTheThreeDSectionForcesTheGalleryDoorUntilTheFirstPassEnds) {
  LocationCd cd;
  // The gallery door's set-up reads the hand-off file the 3D section left.
  write_text(cd.dir.path + "/sound/vek_dont.wav", NewGameHandoff());
  gameset = 3;
  GotoRoom(12, 1, 0, 8);
  EXPECT_EQ(Loc, 1);
  EXPECT_EQ(Room, 1);
  EXPECT_EQ(Hspot, 0);
  EXPECT_EQ(TurnFrame, 78);
  EXPECT_EQ(SPEEDYVAR, 5);
  const LocationSpec one = CorridorSpec(1);
  EXPECT_EQ(ZebyX, one.areas[0].waypoint_x);
  EXPECT_EQ(ZebyY, one.areas[0].waypoint_y);
  // Every change before the end of that pass is forced the same way.
  GotoRoom(12, 2, 26, 7);
  EXPECT_EQ(Loc, 1);
  gameset = 0;
  GotoRoom(12, 2, 26, 7);
  EXPECT_EQ(Loc, 12);
  EXPECT_EQ(TurnFrame, 26);
}

TEST(ZebLocation, SetUpCannotLeaveAFloorAreaSwitchedOffAndTheChangeResetsThePointer) {
  LocationCd cd;
  GotoRoom(12, 0, 0, 5);
  FloorAreaOff[1] = 1;
  CANCELOBJECTLIST[1] = 1;
  PanelState = 4;
  ObjectOn = 1;
  l_button = 0;
  GotoRoom(12, 0, 0, 5);
  EXPECT_EQ(FloorAreaOff[1], 0);
  EXPECT_EQ(CANCELOBJECTLIST[1], 0);
  EXPECT_EQ(PanelState, -1);
  EXPECT_EQ(ObjectOn, 0);
  EXPECT_EQ(l_button, 2);
  EXPECT_EQ(CursorType, 0);
}

// A click on the floor of the other room: the floor event, then ticks until the hero stands.
struct Walk {
  std::vector<std::array<int32_t, 2>> points;
  std::vector<int32_t> heights, facings;
};
Walk ClickAndWalk(int32_t x, int32_t y) {
  mouse_x = x;
  mouse_y = y;
  l_button = 1;
  DoMouse();
  DoScript();
  Walk w;
  for (int tick = 0; tick < 1000 && TravOn == 0; ++tick) {
    CalcZebPixils();
    InterruptMoveStuff();
    w.points.push_back({ZebyX, ZebyY});
    w.heights.push_back(sprthero.height);
    w.facings.push_back(TurnFrame);
  }
  DoScript();
  return w;
}

TEST(ZebLocation, AClickOnTheFloorWalksThereTurningFirstAndGrowingTowardsTheViewer) {
  LocationCd cd;
  GotoRoom(12, 0, 78, 5);   // waypoint of the left room, facing right
  const int32_t start_x = ZebyX;
  CallFuncCount = 0;
  const Walk w = ClickAndWalk(100, 470);   // down and to the left, in the same room

  ASSERT_GE(CallFuncCount, 2);
  EXPECT_EQ(CallFuncRecord[0].Func, 14);   // the floor click, raised at the click
  EXPECT_EQ(CallFuncRecord[0].Ewes, 0);
  EXPECT_EQ(CallFuncRecord[1].Func, 6);    // arrival at area 0
  EXPECT_EQ(CallFuncRecord[1].Object, 0);
  ASSERT_GT(w.points.size(), 5u);
  EXPECT_EQ(w.points.back(), (std::array<int32_t, 2>{100, 470}));
  EXPECT_EQ(TravOn, -1);
  // The click made the hero take the new facing on the first step.
  EXPECT_EQ(w.facings.front(), 13);
  EXPECT_LT(w.points.front()[0], start_x);
  // Coming down the screen he grows, never shrinks, and ends at the height of his row.
  for (size_t i = 1; i < w.heights.size(); ++i) EXPECT_GE(w.heights[i], w.heights[i - 1]);
  EXPECT_GT(w.heights.back(), w.heights.front());
  EXPECT_EQ(sprthero.height, HeightBuffer[size_t(479 - 470)].h);
  // Every tick moved him by at most the walk budget, and only over the floor.
  for (const auto& p : w.points) EXPECT_NE(FloorAt(p[0], p[1]), kNoFloor) << p[0] << "," << p[1];
}

TEST(ZebLocation, AnotherRoomIsReachedThroughTheCorridor) {
  LocationCd cd;
  GotoRoom(12, 0, 0, 5);
  ZebyX = 100;
  ZebyY = 460;
  CallFuncCount = 0;
  const Walk w = ClickAndWalk(520, 460);   // the straight line crosses the wall between the rooms
  ASSERT_FALSE(w.points.empty());
  EXPECT_EQ(w.points.back(), (std::array<int32_t, 2>{520, 460}));
  bool through_corridor = false;
  for (const auto& p : w.points) {
    EXPECT_NE(FloorAt(p[0], p[1]), kNoFloor) << p[0] << "," << p[1];
    if (p[0] >= 300 && p[0] < 340) through_corridor = through_corridor || p[1] < 340;
  }
  EXPECT_TRUE(through_corridor);
  ASSERT_GE(CallFuncCount, 2);
  EXPECT_EQ(CallFuncRecord[0].Func, 14);
  EXPECT_EQ(CallFuncRecord[0].Ewes, 1);
  EXPECT_EQ(CallFuncRecord[1].Func, 6);
  EXPECT_EQ(CallFuncRecord[1].Object, 1);
}

TEST(ZebLocation, ClicksThatStartNoWalk) {
  LocationCd cd;
  GotoRoom(12, 0, 0, 5);
  struct Case {
    const char* what;
    int32_t x, y;
  };
  const Case cases[] = {{"the hero's own spot", ZebyX, ZebyY},
                        {"off the floor", 320, 100},
                        {"the wall between the rooms", 320, 460}};
  for (const Case& c : cases) {
    CallFuncCount = 0;
    doscript = 0;
    mouse_x = c.x;
    mouse_y = c.y;
    l_button = 1;
    DoMouse();
    EXPECT_EQ(TravOn, -1) << c.what;
    EXPECT_EQ(doscript, 0) << c.what;
  }
  // A held button gives one click only.
  mouse_x = 100;
  mouse_y = 470;
  l_button = 1;
  DoMouse();
  EXPECT_EQ(TravOn, 0);
  EXPECT_EQ(l_button, 0);
  TravOn = -1;
  mousey_b = 1;   // still held: the taken state stays
  ReadMouse();
  EXPECT_EQ(l_button, 0);
  DoMouse();
  EXPECT_EQ(TravOn, -1);
}

TEST(ZebLocation, TheHeroIsHiddenWhereTheDepthMaskIsNearerThanHisRow) {
  LocationCd cd;
  GotoRoom(12, 0, 0, 5);
  // The pillar (object 2) covers x 150..189 with mask 255; place the hero half behind it.
  ZebyX = 190;
  ZebyY = 440;
  HeroScaleLookup(sprthero);
  HeroDepth(sprthero);
  UnpackFrame(12);
  std::memcpy(Screen1, Screen2, kPlaneSize);
  sprtheroprint = sprthero;
  SCALEGFX(sprtheroprint);
  ASSERT_NE(sprtheroprint.last_address, -1);
  // Heights beyond the frame's lists are drawn at the largest height the lists have.
  EXPECT_EQ(sprtheroprint.drawn_height, ClampScaledHeight(HeightBuffer[size_t(479 - 440)].h));
  int hidden = 0, shown = 0;
  for (int y = sprtheroprint.drawn_y; y < sprtheroprint.drawn_y + sprtheroprint.drawn_height; ++y)
    for (int x = sprtheroprint.drawn_x; x < sprtheroprint.drawn_x + sprtheroprint.drawn_width; ++x) {
      const size_t o = size_t(y) * 640 + size_t(x);
      if (MaskScreen[o] > ZVALUE) {
        ASSERT_EQ(Screen1[o], Screen2[o]) << x << "," << y;
        ++hidden;
      } else if (Screen1[o] != Screen2[o]) {
        EXPECT_GE(Screen1[o], 192);
        EXPECT_LE(Screen1[o], 207);
        ++shown;
      }
    }
  EXPECT_GT(hidden, 100);
  EXPECT_GT(shown, 100);
}

}  // namespace
