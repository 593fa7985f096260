// The screen toolkit: the widget copies, the pointer and its background, the pointer clamp, and
// the hit rectangles and the drag rounding as the screens that use them show them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/pointer.h"
#include "engine/screen.h"
#include "platform/clock.h"
#include "platform/mouse.h"
#include "screens/toolkit.h"
#include "tests/screens/probe.h"

namespace {

using CopyFn = void (*)(int32_t, int32_t, uint8_t*, const uint8_t*);
struct CopyCase {
  const char* name;
  CopyFn fn;
  int32_t width, height, stride, skip;   // skip: bytes between the given source and row 0
};

// A source whose byte at (row, col) of the block names both, so a wrong stride or size shows.
std::vector<uint8_t> Source(const CopyCase& c) {
  std::vector<uint8_t> s(size_t(c.skip + c.stride * c.height + 8), 0xEE);
  for (int32_t r = 0; r < c.height; ++r)
    for (int32_t k = 0; k < c.stride; ++k) s[size_t(c.skip + r * c.stride + k)] = uint8_t(1 + (r * 7 + k) % 250);
  return s;
}

TEST(ScreenToolkit, EveryWidgetCopyWritesItsBlockFromItsStride) {
  const CopyCase cases[] = {
      {"printnum", printnum, 24, 61, 24, 0},        {"printlift", printlift, 48, 48, 48, 0},
      {"printdial", printdial, 95, 95, 286, 0},     {"printsdial", printsdial, 44, 43, 396, 0},
      {"unpressall", unpressall, 312, 71, 312, 0},  {"press", press, 32, 32, 312, 22152},
      {"drawball", drawball, 16, 16, 16, 0},        {"printmswitch", printmswitch, 170, 100, 170, 0},
      {"printswitch", printswitch, 36, 108, 108, 0}, {"printarrow", printarrow, 75, 150, 376, 0},
      {"printcan", printcan, 230, 69, 376, 0},      {"printok", printok, 146, 69, 376, 0},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(Screen1, 0, size_t(kPlaneSize));
    std::vector<uint8_t> src = Source(c);
    src[size_t(c.skip)] = 0;   // value 0 is written like any other
    Screen1[10 * 640 + 20] = 99;
    const int32_t x = 20, y = 10;
    c.fn(x, y, Screen1, src.data());
    int32_t written = 0;
    for (int32_t r = 0; r < 480; ++r)
      for (int32_t k = 0; k < 640; ++k) {
        bool inside = k >= x && k < x + c.width && r >= y && r < y + c.height;
        uint8_t want = inside ? src[size_t(c.skip + (r - y) * c.stride + (k - x))] : 0;
        if (Screen1[r * 640 + k] != want) {
          ADD_FAILURE() << "pixel " << k << "," << r;
          r = 480;
          break;
        }
        written += inside;
      }
    EXPECT_EQ(written, c.width * c.height);
  }
}

TEST(ScreenToolkit, PointerLeavesOutZeroAndItsBackgroundComesBack) {
  for (int32_t i = 0; i < kPlaneSize; ++i) Screen1[i] = uint8_t(i % 251);
  std::vector<uint8_t> before(Screen1, Screen1 + kPlaneSize);
  std::vector<uint8_t> pointer(kPointerBytes, 0), back(kPointerBytes, 0);
  for (int32_t i = 0; i < 32; ++i) pointer[size_t(i * 32 + i)] = 7;   // a diagonal
  storebackground(600, 440, Screen1, back.data());
  printpointer(600, 440, Screen1, pointer.data());
  EXPECT_EQ(Screen1[440 * 640 + 600], 7);
  EXPECT_EQ(Screen1[440 * 640 + 601], before[440 * 640 + 601]);   // seen through the pointer
  EXPECT_EQ(Screen1[471 * 640 + 631], 7);
  restorebackground(600, 440, Screen1, back.data());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), Screen1));
}

// Seen through the lift, whose floor-2 button is the rectangle (291, 193)-(339, 241): a click on
// any of its edge lines presses nothing, a click just inside each edge presses it.
TEST(ScreenToolkit, HitRectanglesAreOpenOnEverySide) {
  Probe p;
  Input edges;
  for (auto [x, y] : {std::pair{291, 217}, {339, 217}, {315, 193}, {315, 241}}) edges.click(x, y);
  p.expect({"lift", "0"}, edges.right(), "lift 0");
  for (auto [x, y] : {std::pair{292, 217}, {338, 217}, {315, 194}, {315, 240}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    p.expect({"lift", "0"}, Input().click(x, y), "lift 2");
  }
}

// Seen through the options screen's volume slider (one step a 16-pixel drag, from 10): a drag
// counts whole steps rounded toward minus infinity, in both directions.
TEST(ScreenToolkit, DragStepsRoundTowardMinusInfinity) {
  constexpr int kVolumeY = 295, kQuitY = 421;
  struct Case {
    std::vector<int> drags;
    int volume;
  } cases[] = {{{-1}, 9}, {{-16}, 9}, {{-17}, 8}, {{-40, 15, 16}, 8}};   // 10 - 3 = 7, + 0, + 1
  Probe p;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drags.front());
    Input in;
    for (int dx : c.drags) in.at(320, kVolumeY).down().at(320 + dx, kVolumeY).up();
    in.click(320, kQuitY);
    RunResult r = p.run({"options", "0"}, in);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    int result = 0, sfvol = -1;
    ASSERT_EQ(std::sscanf(r.out.c_str(), "options %d %d", &result, &sfvol), 2) << r.out;
    EXPECT_EQ(sfvol, 25 * c.volume);
  }
}

TEST(ScreenToolkit, PointerReadingIsClampedAndWrittenBack) {
  struct { int32_t x, y, cx, cy; } cases[] = {{0, 0, 16, 16}, {639, 479, 624, 464}, {320, 240, 320, 240}, {10, 470, 16, 464}};
  for (auto& c : cases) {
    mouse_x = mousey_x = c.x;
    mouse_y = mousey_y = c.y;
    ScreenReadPointer();
    EXPECT_EQ(mouse_x, c.cx);
    EXPECT_EQ(mouse_y, c.cy);
    EXPECT_EQ(mousey_x, c.cx);
    EXPECT_EQ(omouse_x, c.cx - 16);
    EXPECT_EQ(omouse_y, c.cy - 16);
    EXPECT_EQ(cmpx, c.cx);
    EXPECT_EQ(cmpy, c.cy);
  }
}

// zeb's 50 Hz timer reads the buttons too, and the driver reports a press only once: a press
// and its release that both fall between two passes of a slow screen must still reach the
// screen, once, while the engine's own reads keep seeing it once. A press from before the
// screen is not taken as one on it.
TEST(ScreenToolkit, AQuickPressTheTimerReadIsStillSeenByTheScreenOnce) {
  clock_reset();
  mouse_reset_state();
  auto timer_tick = [] {
    HandlerScope in_timer;
    mouseread();
    ReadMouse();
  };
  mousey_b = 0;
  mouse_feed_button(0, true);
  timer_tick();
  ScreenBegin();
  timer_tick();
  mouse_feed_button(0, false);
  addupdatemb();
  EXPECT_FALSE(LeftDown()) << "a press from before the screen, held into it";

  for (int ticks_between : {1, 2}) {
    SCOPED_TRACE(ticks_between);
    mouse_feed_button(0, true);
    mouse_feed_button(0, false);
    timer_tick();
    EXPECT_EQ(l_button, 1) << "the engine saw the press";
    for (int k = 1; k < ticks_between; ++k) timer_tick();
    addupdatemb();
    EXPECT_TRUE(LeftDown()) << "the screen's next pass";
    addupdatemb();
    EXPECT_FALSE(LeftDown()) << "and only that pass";
    timer_tick();
    EXPECT_EQ(mousey_b & 1, 0) << "the engine is not told again";
  }
  mouse_reset_state();
}

}  // namespace
