// The frame loop against the 50 Hz timer: at most one composed frame per tick, and a suspended
// timer that only counts and reads the mouse.
#include <gtest/gtest.h>

#include "engine/frameloop.h"
#include "engine/pointer.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "tests/engine/zeb_fixture.h"

namespace {

struct Timers {
  Timers() { initint(); }
  ~Timers() { ShutdownSoundKit(); }
};

TEST(FrameLoop, ComposesAtMostOneFramePerTick) {
  ZebTestScreen();
  Timers timers;
  transfer = 0;
  DelayTimer = 0;
  int composed = 0;
  for (int pass = 0; pass < 400; ++pass) {
    bool composing = transfer == 0;
    FrameLoopPass();
    if (composing) {
      ++composed;
      EXPECT_EQ(transfer, 1);
    }
  }
  EXPECT_GT(DelayTimer, 20);
  EXPECT_LE(composed, DelayTimer + 1);
  EXPECT_GE(composed, DelayTimer - 1);   // and it keeps up with the timer
}

TEST(FrameLoop, SuspendedTimerOnlyCountsTicksAndReadsTheMouse) {
  ZebTestScreen();
  Timers timers;
  StringNum = 0;
  Delay = 900;
  SetText("waiting", 0);
  transfer = 2;
  DelayTimer = 0;
  MOUSETOG = 0;
  clock_delay_ms(200);
  EXPECT_EQ(DelayTimer, 10);
  EXPECT_EQ(MOUSETOG, 0);
  EXPECT_EQ(TextSlots[0].typed, 0);
  EXPECT_EQ(transfer, 2);

  transfer = 1;   // a finished frame: the next tick hands the live state over
  sprtpoint.x = 123;
  clock_delay_ms(20);
  EXPECT_EQ(transfer, 0);
  EXPECT_EQ(sprtpointprint.x, 123);
  EXPECT_EQ(MOUSETOG, 1);
}

TEST(FrameLoop, TimeDelayWaitsItsTicks) {
  Timers timers;
  uint64_t before = clock_now_us();
  TimeDelay(25);
  EXPECT_EQ(DelayTimer, 25);
  EXPECT_GE(clock_now_us() - before, 480000u);
}

}  // namespace
