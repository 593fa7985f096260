// The virtual PC's clock, keyboard, mouse and display, driven directly through their functions
// under the default headless host.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/config.h"
#include "platform/display.h"
#include "platform/host.h"
#include "platform/input_script.h"
#include "platform/keyboard.h"
#include "platform/lowmem.h"
#include "platform/mouse.h"
#include "platform/ports.h"
#include "platform/scheduler.h"

namespace {

constexpr uint64_t kMs = 1'000'000;

struct Fresh : ::testing::Test {
  void SetUp() override {
    platform_config_mut() = PlatformConfig{};
    host().wait_until(host().now_ns() + 1);   // time only moves forward; tests measure from here
    clock_reset();
    keyboard_reset_state();
    mouse_reset_state();
    lowmem_reset();
    display_reset();
    t0 = host().now_ns();
  }
  void run_until(uint64_t t_ns) {
    uint64_t now = host().now_ns();
    if (now < t0 + t_ns) clock_delay_ms(uint32_t((t0 + t_ns - now) / kMs));
  }
  void push_key(uint64_t at_ms, uint8_t code, bool ext, bool down) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::Key;
    ev.t_ns = t0 + at_ms * kMs;
    ev.a = code;
    ev.extended = ext;
    ev.b = down;
    sched_push(ev);
  }
  uint64_t t0 = 0;
};

uint32_t g_ticks;
void count_tick() { ++g_ticks; }

struct Byte { uint8_t b; uint64_t t_ms; };
std::vector<Byte> g_bytes;
uint64_t g_base;
void record_key() { g_bytes.push_back({port_in8(0x60), (host().now_ns() - g_base) / kMs}); }

using Clock = Fresh;

TEST_F(Clock, TimersKeepTheirRatesExactlyOverTheLongRun) {
  struct Case { uint32_t hz; uint64_t seconds; uint32_t ticks; };
  for (Case c : {Case{50, 1, 50}, Case{50, 60, 3000}, Case{17, 60, 1020}, Case{400, 10, 4000},
                 Case{30, 3, 90}}) {
    SetUp();
    g_ticks = 0;
    int h = clock_timer_register(count_tick);
    clock_timer_set_frequency(h, c.hz);
    clock_timer_start(h);
    run_until(c.seconds * 1000 * kMs);
    EXPECT_EQ(g_ticks, c.ticks) << c.hz << " Hz over " << c.seconds << " s";
  }
}

TEST_F(Clock, DelayLetsTimersRunAndStoppedTimersStayQuiet) {
  g_ticks = 0;
  int h = clock_timer_register(count_tick);
  clock_timer_set_frequency(h, 50);
  clock_timer_start(h);
  clock_delay_ms(200);
  EXPECT_EQ(g_ticks, 10u);
  EXPECT_EQ(host().now_ns() - t0, 200 * kMs);
  clock_timer_stop(h);
  clock_delay_ms(200);
  EXPECT_EQ(g_ticks, 10u);
}

TEST_F(Clock, AStoppedAndStartedTimerKeepsItsPhase) {
  // A program stops and starts its timer around short work in every frame: the ticks keep
  // their rate however short the frames are.
  for (uint32_t frame_ms : {1u, 5u, 20u, 40u}) {
    SetUp();
    g_ticks = 0;
    int h = clock_timer_register(count_tick);
    clock_timer_set_frequency(h, 30);
    clock_timer_start(h);
    while (host().now_ns() - t0 < 1000 * kMs) {
      clock_timer_stop(h);
      clock_timer_start(h);
      clock_delay_ms(frame_ms);
    }
    EXPECT_EQ(g_ticks, 30u) << frame_ms << " ms frames";
  }
  // Stopped over several periods: the tick that fell due runs once at the start, and the next
  // one comes in the old phase.
  SetUp();
  g_ticks = 0;
  int h = clock_timer_register(count_tick);
  clock_timer_set_frequency(h, 50);
  clock_timer_start(h);
  run_until(30 * kMs);   // one tick, at 20 ms
  clock_timer_stop(h);
  run_until(95 * kMs);
  EXPECT_EQ(g_ticks, 1u);
  clock_timer_start(h);
  clock_poll();
  EXPECT_EQ(g_ticks, 2u);
  run_until(99 * kMs);
  EXPECT_EQ(g_ticks, 2u);
  run_until(100 * kMs);
  EXPECT_EQ(g_ticks, 3u);
}

TEST_F(Clock, NothingIsDeliveredWhileInterruptsAreDisabledButTicksAreCaughtUp) {
  g_ticks = 0;
  int h = clock_timer_register(count_tick);
  clock_timer_set_frequency(h, 50);
  clock_timer_start(h);
  clock_interrupts_disable();
  clock_delay_ms(100);
  EXPECT_EQ(g_ticks, 0u);
  clock_interrupts_enable();
  clock_poll();
  EXPECT_EQ(g_ticks, 5u);
}

TEST_F(Clock, ALongStallCatchesUpOnlyTheLastStretchOfTicks) {
  g_ticks = 0;
  int h = clock_timer_register(count_tick);
  clock_timer_set_frequency(h, 50);
  clock_timer_start(h);
  host().wait_until(t0 + 10'000 * kMs);   // the program did not look for ten seconds
  clock_poll();
  EXPECT_LE(g_ticks, 14u);
  EXPECT_GE(g_ticks, 12u);
  run_until(11'000 * kMs);   // and from there on the rate is exact again
  EXPECT_GE(g_ticks, 62u);
  EXPECT_LE(g_ticks, 64u);
}

using Keyboard = Fresh;

TEST_F(Keyboard, BytesArriveOneByOneWithPrefixesAndReleasesInTime) {
  g_bytes.clear();
  g_base = t0;
  keyboard_set_handler(record_key);
  push_key(10, 0x1D, false, true);
  push_key(110, 0x1D, false, false);
  push_key(200, 0x48, true, true);
  push_key(300, 0x48, true, false);
  push_key(400, 0x10, false, true);
  push_key(410, 0x10, false, false);   // released too soon: held until 60 ms after the press
  run_until(600 * kMs);
  std::vector<uint8_t> bytes;
  for (const Byte& b : g_bytes) bytes.push_back(b.b);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x1D, 0x9D, 0xE0, 0x48, 0xE0, 0xC8, 0x10, 0x90}));
  ASSERT_EQ(g_bytes.size(), 8u);
  EXPECT_EQ(g_bytes[1].t_ms - g_bytes[0].t_ms, 100u);
  EXPECT_EQ(g_bytes[4].t_ms - g_bytes[2].t_ms, 100u);
  EXPECT_EQ(g_bytes[7].t_ms - g_bytes[6].t_ms, 60u);
}

TEST_F(Keyboard, AHeldKeyRepeatsItsMakeCode) {
  g_bytes.clear();
  g_base = t0;
  keyboard_set_handler(record_key);
  push_key(0, 0x4B, true, true);
  push_key(1000, 0x4B, true, false);
  run_until(1100 * kMs);
  int makes = 0;
  for (const Byte& b : g_bytes) makes += b.b == 0x4B;
  // 500 ms delay, then one every 92 ms until the release at 1000 ms.
  EXPECT_EQ(makes, 1 + 6);
  EXPECT_EQ(g_bytes.back().b, 0xCB);
}

TEST_F(Keyboard, OnlyTheKeyPressedLastRepeats) {
  g_bytes.clear();
  g_base = t0;
  keyboard_set_handler(record_key);
  push_key(0, 0x48, true, true);       // Up held
  push_key(600, 0x39, false, true);    // Space pressed while Up repeats
  push_key(1300, 0x39, false, false);  // Space released: nothing repeats, though Up is down
  push_key(2000, 0x48, true, false);
  push_key(2100, 0x1E, false, true);   // A held...
  push_key(2700, 0x10, false, true);   // ...Q takes the repeat over; releasing A leaves it with Q
  push_key(2750, 0x1E, false, false);
  push_key(3300, 0x10, false, false);
  run_until(3500 * kMs);
  std::vector<Byte> want = {
      {0xE0, 0}, {0x48, 0}, {0xE0, 500}, {0x48, 500}, {0xE0, 592}, {0x48, 592},
      {0x39, 600}, {0x39, 1100}, {0x39, 1192}, {0x39, 1284}, {0xB9, 1300},
      {0xE0, 2000}, {0xC8, 2000},
      {0x1E, 2100}, {0x1E, 2600}, {0x1E, 2692}, {0x10, 2700}, {0x9E, 2750}, {0x10, 3200}, {0x10, 3292},
      {0x90, 3300}};
  ASSERT_EQ(g_bytes.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(g_bytes[i].b, want[i].b) << "byte " << i;
    EXPECT_EQ(g_bytes[i].t_ms, want[i].t_ms) << "byte " << i;
  }
}

TEST_F(Keyboard, WithoutAHandlerTheBiosBuffersCharacters) {
  push_key(0, 0x2A, false, true);   // shift
  push_key(10, 0x1E, false, true);  // A
  push_key(100, 0x1E, false, false);
  push_key(110, 0x2A, false, false);
  push_key(200, 0x48, true, true);  // up arrow: 0, then its scan code
  push_key(300, 0x48, true, false);
  EXPECT_EQ(keyboard_bios_read(), 'A');
  EXPECT_EQ(keyboard_bios_read(), 0);
  EXPECT_EQ(keyboard_bios_read(), 0x48);
}

TEST_F(Keyboard, NothingReachesTheBiosWhileAHandlerIsInstalled) {
  keyboard_set_handler(record_key);
  push_key(0, 0x1E, false, true);
  push_key(100, 0x1E, false, false);
  run_until(200 * kMs);
  keyboard_set_handler(nullptr);
  InputEvent later;   // something left to happen, so the poll below has a time to wait for
  later.kind = InputEvent::Kind::MouseMove;
  later.t_ns = t0 + 10'000 * kMs;
  sched_push(later);
  EXPECT_FALSE(keyboard_bios_key_waiting());
}

using Mouse = Fresh;

MouseRegs call33(uint16_t ax, uint16_t cx = 0, uint16_t dx = 0) {
  MouseRegs r;
  r.ax = ax; r.cx = cx; r.dx = dx;
  mouse_int33(r);
  return r;
}

std::vector<MouseRegs> g_events;
void record_mouse(const MouseRegs& r) { g_events.push_back(r); }

TEST_F(Mouse, CountersClearWhenReadAndAQuickPressIsSeenOnce) {
  EXPECT_EQ(call33(0).ax, 0xFFFF);
  mouse_feed_motion(5, -3);
  mouse_feed_motion(2, 1);
  MouseRegs r = call33(0x0B);
  EXPECT_EQ(int16_t(r.cx), 7);
  EXPECT_EQ(int16_t(r.dx), -2);
  r = call33(0x0B);
  EXPECT_EQ(r.cx, 0);
  mouse_feed_button(0, true);
  mouse_feed_button(0, false);   // released before anyone looked
  EXPECT_EQ(call33(3).bx, 1);
  EXPECT_EQ(call33(3).bx, 0);
  // One latch for every reader: a quick press that a timer handler reported is not reported
  // again to the main flow, which would take it for a second click (zeb reads the buttons both
  // in its timer and in its scenes' waits).
  mouse_feed_button(0, true);
  mouse_feed_button(0, false);
  {
    HandlerScope in_handler;
    EXPECT_EQ(call33(3).bx, 1);
  }
  EXPECT_EQ(call33(3).bx, 0);
}

// Function 05h counts the presses of one button since it was last asked, whoever read the
// buttons with 03h meanwhile, with the pointer's place at the last press; a reset clears it.
TEST_F(Mouse, PressCountsAreKeptApartFromTheButtonReport) {
  call33(0);
  mouse_feed_motion(10, 5);
  mouse_feed_button(0, true);
  mouse_feed_button(0, false);
  mouse_feed_motion(4, 0);
  mouse_feed_button(0, true);   // still held
  {
    HandlerScope in_handler;
    EXPECT_EQ(call33(3).bx, 1);
  }
  MouseRegs left{5, 0};
  mouse_int33(left);
  EXPECT_EQ(left.ax, 1) << "the buttons now";
  EXPECT_EQ(left.bx, 2);
  EXPECT_EQ(left.cx, 334);
  EXPECT_EQ(left.dx, 105);
  mouse_int33(left = MouseRegs{5, 0});
  EXPECT_EQ(left.bx, 0) << "counted once";
  MouseRegs right{5, 1};
  mouse_int33(right);
  EXPECT_EQ(right.bx, 0) << "the other button has its own count";
  mouse_feed_button(0, false);
  mouse_feed_button(1, true);
  call33(0);
  mouse_int33(right = MouseRegs{5, 1});
  EXPECT_EQ(right.bx, 0) << "a reset clears the counts";
}

TEST_F(Mouse, LargeMotionSaturatesInsteadOfWrapping) {
  call33(0);
  for (int i = 0; i < 10; ++i) mouse_feed_motion(30000, 0);
  EXPECT_EQ(int16_t(call33(0x0B).cx), 32767);
}

TEST_F(Mouse, EventHandlerGetsMaskedEventsRunningCountsAndClampedCursor) {
  call33(0);
  call33(7, 0, 639);
  call33(8, 0, 479);
  g_events.clear();
  mouse_set_handler(0x1F, record_mouse);
  mouse_feed_motion(-1000, 10);
  mouse_feed_button(1, true);
  mouse_feed_button(1, false);
  ASSERT_EQ(g_events.size(), 3u);
  EXPECT_EQ(g_events[0].ax, 1);
  EXPECT_EQ(g_events[0].cx, 0);          // cursor clamped to the range
  EXPECT_EQ(g_events[0].si, uint16_t(-1000));
  EXPECT_EQ(g_events[1].ax, 0x08);
  EXPECT_EQ(g_events[1].bx, 2);
  EXPECT_EQ(g_events[2].ax, 0x10);
  call33(0);                             // a reset removes the handler
  mouse_feed_motion(1, 1);
  EXPECT_EQ(g_events.size(), 3u);
}

std::vector<std::pair<uint16_t, uint64_t>> g_timed;   // event mask, ms since t0
void record_mouse_time(const MouseRegs& r) {
  g_timed.push_back({r.ax, (host().now_ns() - g_base) / kMs});
}

TEST_F(Mouse, QuickClicksAreHeldSixtyMillisecondsAndKeepTheirOrder) {
  call33(0);
  g_timed.clear();
  g_base = t0;
  mouse_set_handler(0x1E, record_mouse_time);
  auto push_button = [&](uint64_t at_ms, int button, bool down) {
    InputEvent ev;
    ev.kind = InputEvent::Kind::MouseButton;
    ev.t_ns = t0 + at_ms * kMs;
    ev.a = button;
    ev.b = down;
    sched_push(ev);
  };
  push_button(100, 0, true);    // a tap: released 10 ms later
  push_button(110, 0, false);
  push_button(130, 0, true);    // a second tap before the first release was due
  push_button(135, 0, false);
  push_button(300, 1, true);    // a right press held long enough keeps its own times
  push_button(400, 1, false);
  run_until(600 * kMs);
  std::vector<std::pair<uint16_t, uint64_t>> want = {
      {0x02, 100}, {0x04, 160}, {0x02, 160}, {0x04, 220}, {0x08, 300}, {0x10, 400}};
  EXPECT_EQ(g_timed, want);
}

TEST_F(Mouse, MissingDriverAnswersZero) {
  platform_config_mut().fail_mouse = true;
  EXPECT_EQ(call33(0).ax, 0);
}

using Display = Fresh;

RealModeRegs int10(uint32_t ax, uint32_t bx = 0, uint32_t cx = 0, uint32_t dx = 0,
                   uint16_t es = 0) {
  RealModeRegs r{};
  r.eax = ax; r.ebx = bx; r.ecx = cx; r.edx = dx; r.es = es;
  dpmi_real_int(0x10, r);
  return r;
}

TEST_F(Display, WindowWritesLandAtPositionTimesGranularity) {
  for (uint32_t gran : {64u, 4u, 1u}) {
    SetUp();
    platform_config_mut().gran_kb = gran;
    ASSERT_EQ(uint16_t(int10(0x4F02, 0x101).eax), 0x004F);
    EXPECT_EQ(display_width(), 640);
    uint8_t* win = lowmem(0xA0000);
    int10(0x4F05, 0, 0, 3);
    win[0] = 0x11;
    win[0xFFFF] = 0x22;
    int10(0x4F05, 0, 0, 7);   // moving the window publishes what was written through it
    win[5] = 0x33;
    const uint8_t* vram = display_vram();
    EXPECT_EQ(vram[3 * gran * 1024], 0x11) << gran;
    EXPECT_EQ(vram[3 * gran * 1024 + 0xFFFF], 0x22) << gran;
    EXPECT_EQ(vram[7 * gran * 1024 + 5], 0x33) << gran;
    EXPECT_EQ(uint16_t(int10(0x4F05, 0x0100).edx), 7);
  }
}

TEST_F(Display, VesaInformationAndItsFailureSwitches) {
  uint16_t seg = 0, sel = 0;
  ASSERT_EQ(dpmi_alloc_dos(32, &seg, &sel), 0);
  EXPECT_EQ(uint16_t(int10(0x4F00, 0, 0, 0, seg).eax), 0x004F);
  EXPECT_EQ(std::memcmp(lowmem(seg, 0), "VESA", 4), 0);
  uint32_t list = 0;
  std::memcpy(&list, lowmem(seg, 14), 4);
  const uint8_t* modes = lowmem(uint16_t(list >> 16), uint16_t(list));
  EXPECT_EQ(modes[0] | modes[1] << 8, 0x101);
  platform_config_mut().gran_kb = 4;
  int10(0x4F01, 0, 0x101, 0, uint16_t(seg + 0x10));
  EXPECT_EQ(lowmem(uint16_t(seg + 0x10), 4)[0], 4);
  EXPECT_EQ(lowmem(uint16_t(seg + 0x10), 16)[0] | lowmem(uint16_t(seg + 0x10), 17)[0] << 8, 640);

  platform_config_mut().fail_mode101 = true;
  int10(0x4F00, 0, 0, 0, seg);
  EXPECT_NE(modes[0] | modes[1] << 8, 0x101);
  EXPECT_NE(uint16_t(int10(0x4F02, 0x101).eax), 0x004F);
  platform_config_mut().fail_vesa = true;
  int10(0x4F00, 0, 0, 0, seg);
  EXPECT_NE(std::memcmp(lowmem(seg, 0), "VESA", 4), 0);
}

TEST_F(Display, ModeSetClearsMemoryUnlessAskedToKeepIt) {
  int10(0x0013);
  lowmem(0xA0000)[100] = 9;
  int10(0x0093);   // bit 7: keep video memory
  EXPECT_EQ(display_vram()[100], 9);
  int10(0x0013);
  EXPECT_EQ(display_vram()[100], 0);
  EXPECT_EQ(display_mode(), 0x13);
  EXPECT_EQ(uint8_t(int10(0x0F00).eax), 0x13);
}

// A program that changes modes all its life keeps only the last mode sets, the newest last.
TEST_F(Display, TheModeLogKeepsOnlyTheLastModeSets) {
  for (int i = 0; i < 1000; ++i) int10(i % 2 ? 0x0003 : 0x0013);
  int10(0x0013);   // over text mode: nothing drawn
  lowmem(0xA0000)[100] = 9;
  int10(0x0093);   // over the drawn 13h picture
  const std::vector<DisplayModeSet>& log = display_mode_log();
  ASSERT_EQ(log.size(), kDisplayModeLogSize);
  EXPECT_EQ(log[log.size() - 3].number, 0x03);
  EXPECT_FALSE(log[log.size() - 2].replaced_drawn);
  EXPECT_EQ(log.back().number, 0x13);
  EXPECT_TRUE(log.back().replaced_drawn);
}

TEST_F(Display, DacIndicesAdvanceAfterThreeComponentsAndKeepSixBits) {
  port_out8(0x3C8, 10);
  for (uint8_t v : {1, 2, 3, 255, 5, 6}) port_out8(0x3C9, v);
  port_out8(0x3C7, 11);
  EXPECT_EQ(port_in8(0x3C9), 63);
  EXPECT_EQ(port_in8(0x3C9), 5);
  EXPECT_EQ(port_in8(0x3C9), 6);
  port_out8(0x3C7, 10);
  EXPECT_EQ(port_in8(0x3C9), 1);
  port_out8(0x3C8, 10);   // a new index restarts the components
  port_out8(0x3C9, 40);
  port_out8(0x3C8, 12);
  port_out8(0x3C9, 7);
  uint8_t r, g, b;
  display_dac_get(10, &r, &g, &b);
  EXPECT_EQ(r, 40);
  EXPECT_EQ(g, 2);
  display_dac_get(12, &r, &g, &b);
  EXPECT_EQ(r, 7);
}

TEST_F(Display, RetraceWaitsEndAtTheStartOfTheNextRefresh) {
  int10(0x0013);
  int starts = 0;
  bool prev = (port_in8(0x3DA) & 8) != 0;
  uint64_t start = host().now_ns();
  while (host().now_ns() - start < 1000 * kMs) {
    bool now = (port_in8(0x3DA) & 8) != 0;
    starts += now && !prev;
    prev = now;
  }
  EXPECT_NEAR(starts, 70, 1);   // mode 13h refreshes at 70 Hz

  clock_interrupts_disable();   // the beam moves on with interrupts off too
  while (port_in8(0x3DA) & 8) {}
  while (!(port_in8(0x3DA) & 8)) {}
  clock_interrupts_enable();
}

TEST(InputScript, ParsesEveryVerbAndRejectsBadLines) {
  std::vector<InputEvent> ev;
  std::string err;
  ASSERT_TRUE(input_script_parse("# comment\n\n100 move 3 -4\n200 click right\n300 key Up\n"
                                 "400 KEYDOWN f12\n500 keyup 0x1d\n600 shot one\n700 quit\n",
                                 ev, err)) << err;
  ASSERT_EQ(ev.size(), 9u);
  EXPECT_EQ(ev[0].kind, InputEvent::Kind::MouseMove);
  EXPECT_EQ(ev[0].b, -4);
  EXPECT_EQ(ev[2].t_ns, 300 * kMs);   // click: press at 200, release at 300
  EXPECT_EQ(ev[2].kind, InputEvent::Kind::MouseButton);
  EXPECT_EQ(ev[3].kind, InputEvent::Kind::Key);
  EXPECT_TRUE(ev[3].extended);
  EXPECT_EQ(ev[3].a, 0x48);
  EXPECT_EQ(ev[5].a, 0x58);
  EXPECT_EQ(ev[6].a, 0x1D);
  EXPECT_EQ(ev[6].b, 0);

  for (const char* bad : {"abc key a", "10", "10 jump", "10 move 1", "10 key NoSuchKey",
                          "10 click middle", "10 shot ../x", "10 quit now", "-5 key a",
                          "10 key 0x80"}) {
    ev.clear();
    EXPECT_FALSE(input_script_parse(std::string("1 key a\n") + bad + "\n", ev, err)) << bad;
    EXPECT_NE(err.find("line 2"), std::string::npos) << err;
  }
}

}  // namespace
