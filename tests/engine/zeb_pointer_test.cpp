// The pointer over a location written for the test: its picture over floor, exit and objects,
// the label, a verb click, the hot keys, the verb panel, and the click map's unknown values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "engine/walk.h"
#include "platform/mouse.h"
#include "script/script.h"
#include "tests/engine/zeb_location_fixture.h"

namespace {

int32_t Picture() { return int32_t(sprtpoint.graphics - PointBuffer.data()); }

// One pass of the pointer logic with the mouse at (x, y).
void PassAt(int32_t x, int32_t y) {
  mouse_x = x;
  mouse_y = y;
  DoMouse();
}

struct PointerTest : ::testing::Test {
  LocationCd cd;
  void SetUp() override {
    GotoRoom(12, 0, 0, 5);
    CallFuncCount = 0;
  }
};

TEST_F(PointerTest, PictureFollowsWhatLiesUnderThePointer) {
  set_exit_points(1, 65535, 65535, 65535, 65535);
  struct Case {
    const char* what;
    int32_t x, y;
    int32_t picture;
  };
  const Case cases[] = {{"floor", 100, 460, kPointerPicture},
                        {"no floor", 320, 100, 0},
                        {"exit area", 500, 460, kExitPicture}};
  for (const Case& c : cases) {
    PassAt(c.x, c.y);
    EXPECT_EQ(Picture(), c.picture) << c.what;
    EXPECT_EQ(MX, c.x - 24) << c.what;
    EXPECT_EQ(MY, c.y - 17) << c.what;
  }
  // A verb pointer: its own picture over an object, the "nothing" one beside it.
  set_lookat();
  PassAt(450 + 24, 250 + 17);   // the verb pointer's hot point is its top-left
  EXPECT_EQ(Picture(), 3500);
  PassAt(320 + 24, 100 + 17);
  EXPECT_EQ(Picture(), 3500 + kPointerPicture);
}

TEST_F(PointerTest, VerbClickOnAnObjectLabelsItAndDispatchesTheVerb) {
  set_use();
  PassAt(450 + 24, 250 + 17);
  EXPECT_EQ(ClickID, 1);
  EXPECT_STREQ(LabelText, "crate");
  EXPECT_EQ(LabelX, 450 - 6);
  EXPECT_EQ(LabelY, 250 + 36);
  EXPECT_EQ(MouseMessage, -1);
  l_button = 1;
  DoMouse();
  EXPECT_EQ(Func, 4);
  EXPECT_EQ(Object, 1);
  EXPECT_EQ(SaveID, 1);
  EXPECT_EQ(voiceoff, 2);
  EXPECT_EQ(WalkTargetX, 470);   // the crate's walk-to point, not walked to yet
  EXPECT_EQ(WalkTargetY, 440);
  EXPECT_EQ(IsOnX, 470);
  EXPECT_EQ(TravOn, -1);
  DoScript();
  ASSERT_EQ(CallFuncCount, 1);
  EXPECT_EQ(CallFuncRecord[0].Loc, 12);
  EXPECT_EQ(CallFuncRecord[0].Func, 4);
  EXPECT_EQ(CallFuncRecord[0].Object, 1);
}

TEST_F(PointerTest, ClickMapValuesWithoutARecordReadAsUnknownAndSwitchedOffObjectsAsNothing) {
  set_lookat();
  const int32_t cell = (250 / 2) * 320 + 450 / 2;
  struct Case {
    uint8_t value;
    int32_t click_id;
    const char* label;
  };
  const Case cases[] = {{2, 2, "pillar"}, {3, 254, "??????????????"}, {29, 254, "??????????????"},
                        {200, 254, "??????????????"}, {254, 254, "??????????????"}, {255, 254, "??????????????"}};
  for (const Case& c : cases) {
    ClickScreen[size_t(cell)] = c.value;
    PassAt(450 + 24, 250 + 17);
    EXPECT_EQ(ClickID, c.click_id) << int(c.value);
    EXPECT_STREQ(LabelText, c.label) << int(c.value);
  }
  ClickScreen[size_t(cell)] = 1;
  CANCELOBJECTLIST[1] = 1;
  PassAt(450 + 24, 250 + 17);
  EXPECT_EQ(ClickID, 0);
  EXPECT_EQ(MouseMessage, 0);
}

TEST_F(PointerTest, AVerbChosenAnyWayIsTheEventOfTheNextClickEvenOnNothing) {
  // The last walk left Func 6; a verb from the panel must not dispatch "walk finished".
  set_pickup();
  Func = 6;
  PassAt(320 + 24, 100 + 17);
  l_button = 1;
  DoMouse();
  EXPECT_EQ(Func, 3);
  EXPECT_EQ(doscript, 1);
}

TEST_F(PointerTest, HotKeysChooseAVerbOnlyWhileThePlainPointerIsUp) {
  struct Case {
    uint8_t key, keys;
    int32_t code, cursor, icon_x;
  };
  const Case cases[] = {{0x26, 0, 1, 3500, 586},  {0x3B, 0, 1, 3500, 586},  {0x1E, 0, 2, 17500, -1},
                        {0x3F, 0, 2, 17500, -1},  {0x19, 0, 3, 10500, -1},  {0x3D, 0, 3, 10500, -1},
                        {0x16, 0, 4, 14000, 586}, {0x3E, 0, 4, 14000, 586}, {0x14, 0, 5, 7000, -1},
                        {0, 0x3C, 5, 7000, -1}};
  for (const Case& c : cases) {
    CursorType = 0;
    Func = ScriptMode = 0;
    sprtinvent.x = -1;
    currentkey = c.key;
    currentkeys = c.keys;
    hotkeys_mouse_pointer();
    EXPECT_EQ(Func, c.code) << std::hex << int(c.key);
    EXPECT_EQ(ScriptMode, c.code) << std::hex << int(c.key);
    EXPECT_EQ(CursorType, c.cursor) << std::hex << int(c.key);
    EXPECT_EQ(sprtinvent.x, c.icon_x) << std::hex << int(c.key);
  }
  // With a verb up, another hot key does nothing.
  currentkeys = 0;
  currentkey = 0x26;
  hotkeys_mouse_pointer();
  EXPECT_EQ(ScriptMode, 5);
}

TEST_F(PointerTest, HoldingTheRightButtonOpensThePanelAtItsClampedPlaces) {
  struct Case {
    int32_t sprite_y, panel_y, highlight;
  };
  const Case cases[] = {{50, 0, 0}, {200, 110, 3}, {400, 265, 4}};
  for (const Case& c : cases) {
    PanelState = -1;
    PanOn = 0;
    set_use();   // a short right click drops the verb while the panel is not open yet
    r_button = 1;
    for (int pass = 0; pass < 10; ++pass) PassAt(300 + 24, c.sprite_y + 17);
    EXPECT_EQ(PanOn, 0) << c.sprite_y;
    EXPECT_EQ(CursorType, 0) << c.sprite_y;
    EXPECT_EQ(ScriptMode, 0) << c.sprite_y;
    PassAt(300 + 24, c.sprite_y + 17);
    EXPECT_EQ(PanOn, 1) << c.sprite_y;
    EXPECT_EQ(sprtpanel.x, 300 - 18) << c.sprite_y;
    EXPECT_EQ(sprtpanel.y, c.panel_y) << c.sprite_y;
    EXPECT_EQ(ModePos, c.highlight) << c.sprite_y;
    EXPECT_EQ(sprtpoint.x, -1) << c.sprite_y;
  }
}

TEST_F(PointerTest, PanelHighlightMovesOneVerbPerThreeSamplesAndALeftClickChooses) {
  r_button = 1;
  for (int pass = 0; pass < 11; ++pass) PassAt(300 + 24, 50 + 17);
  ASSERT_EQ(PanOn, 1);
  ASSERT_EQ(ModePos, 0);
  r_button = 2;
  // Steady downward motion: a sample every fourth pass; after the right click the first move
  // needs two samples, every later one three.
  std::vector<int> moved_at;
  int32_t y = 67, last = ModePos;
  for (int pass = 1; pass <= 60 && ModePos < 4; ++pass) {
    y += 4;
    PassAt(300, y);
    if (ModePos != last) {
      moved_at.push_back(pass);
      last = ModePos;
    }
  }
  ASSERT_EQ(moved_at.size(), 4u);
  EXPECT_EQ(moved_at[1] - moved_at[0], 12);
  EXPECT_EQ(moved_at[2] - moved_at[1], 12);
  EXPECT_EQ(moved_at[3] - moved_at[2], 12);
  EXPECT_EQ(ScriptMode, 2);   // attack at the bottom
  // Back up one: use.
  for (int pass = 0; pass < 12 && ModePos == 4; ++pass) PassAt(300, y -= 4);
  ASSERT_EQ(ModePos, 3);
  l_button = 1;
  DoMouse();
  EXPECT_EQ(PanelState, -3);
  EXPECT_EQ(PanOn, 0);
  EXPECT_EQ(CursorType, 14000);
  EXPECT_EQ(ScriptMode, 4);
  EXPECT_EQ(sprtpanel.x, -1);   // the panel is hidden
  EXPECT_EQ(mouse_x - 24, sprtpoint.x);
  EXPECT_EQ(sprtpoint.x, 300 - 18 + 51);   // on the use picture
  EXPECT_EQ(sprtpoint.y, 0 + 76);
  DoMouse();
  EXPECT_EQ(PanelState, -3);   // the left button is still down
  l_button = 2;
  DoMouse();
  EXPECT_EQ(PanelState, -1);
}

TEST_F(PointerTest, APendingContinuationFreezesClicksButNotThePointer) {
  qelrep = 1;
  l_button = 1;
  PassAt(100, 460);
  EXPECT_EQ(TravOn, -1);
  EXPECT_EQ(l_button, 1);
  EXPECT_EQ(MX, 100 - 24);
  EXPECT_EQ(Picture(), kPointerPicture);
  qelrep = 0;
  DoMouse();   // the press still held when the freeze ends is taken then
  EXPECT_EQ(TravOn, 0);
}

TEST_F(PointerTest, LargeMotionCountsClampAtTheEdgeInsteadOfWrapping) {
  mouseset();
  mousey_x = 600;
  mousey_y = 20;
  mouse_feed_motion(32500, -32500);
  mouseread();
  EXPECT_EQ(mousey_x, 639);
  EXPECT_EQ(mousey_y, 0);
  // With the panel open the motion is divided by four, rounding towards minus infinity.
  PanOn = 1;
  mousey_x = mousey_y = 100;
  mouse_feed_motion(3, -1);
  mouseread();
  EXPECT_EQ(mousey_x, 100);
  EXPECT_EQ(mousey_y, 99);
  PanOn = 0;
}

}  // namespace
