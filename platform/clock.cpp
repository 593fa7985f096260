#include "platform/clock.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string>

#include "platform/config.h"
#include "platform/display.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/scheduler.h"
#include "platform/sound.h"
#include "platform/video.h"

namespace {

constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();
constexpr uint64_t kMs = 1'000'000;
constexpr uint64_t kHoldMinNs = 60 * kMs;      // shortest key or button press delivered
constexpr uint64_t kRepeatDelayNs = 500 * kMs;
constexpr uint64_t kRepeatPeriodNs = 92 * kMs;   // about 10.9 repeats a second
constexpr uint64_t kCatchUpCapNs = 250 * kMs;    // older missed ticks are dropped

struct Timer {
  TimerCallback cb = nullptr;
  bool used = false, running = false;
  bool phased = false;   // start_ns and ticks hold a phase that a restart after a stop keeps
  uint64_t hz = 0;
  uint64_t start_ns = 0, ticks = 0;
};
std::array<Timer, 16> g_timers{};

uint64_t due_of(const Timer& t) {
  if (!t.running) return kNever;
  return t.hz ? t.start_ns + uint64_t((unsigned __int128)t.ticks * 1'000'000'000u / t.hz) : kNever;
}

uint64_t period_of(const Timer& t) { return t.hz ? 1'000'000'000 / t.hz : 0; }

// Input waiting for its time, ordered by time then by arrival.
std::multimap<uint64_t, InputEvent> g_queue;
// Per key index (256 + button for the mouse buttons): when the last press and the last release
// queued are delivered.
std::array<uint64_t, 258> g_last_press{};
std::array<uint64_t, 258> g_last_release{};
// Like a PC keyboard, only the key pressed last repeats: its index, and a serial that tells its
// queued repeats from those of earlier presses (-1: nothing repeats).
int g_repeat_idx = -1;
uint32_t g_repeat_serial = 0;
uint64_t g_last_input_ns = 0;
uint64_t g_stop_ns = kNever;

int g_handler_depth = 0;
int g_cli = 0;
uint64_t g_last_refresh = kNever;

void stop_run() {
  const PlatformConfig& cfg = platform_config();
  if (!cfg.frames.empty()) host_write_shot(cfg.frames + "/last.png");
  platform_exit(124);
}

void deliver_input(const InputEvent& ev) {
  switch (ev.kind) {
    case InputEvent::Kind::MouseMove:
      mouse_feed_motion(ev.a, ev.b);
      break;
    case InputEvent::Kind::MouseButton:
      mouse_feed_button(ev.a, ev.b != 0);
      break;
    case InputEvent::Kind::Key: {
      int idx = (ev.a & 0x7F) + (ev.extended ? 128 : 0);
      keyboard_feed(uint8_t(ev.a), ev.extended, ev.b != 0);
      if (ev.b) {   // a new press takes the repeat over from the key that had it
        g_repeat_idx = idx;
        InputEvent rep = ev;
        rep.kind = InputEvent::Kind::KeyRepeat;
        rep.serial = ++g_repeat_serial;
        rep.t_ns = ev.t_ns + kRepeatDelayNs;
        g_queue.emplace(rep.t_ns, rep);
      } else if (idx == g_repeat_idx) {   // releasing the repeating key stops all repeating
        g_repeat_idx = -1;
        ++g_repeat_serial;
      }
      break;
    }
    case InputEvent::Kind::KeyRepeat: {
      int idx = (ev.a & 0x7F) + (ev.extended ? 128 : 0);
      if (ev.serial != g_repeat_serial || idx != g_repeat_idx ||
          !keyboard_is_down(uint8_t(ev.a), ev.extended))
        break;
      keyboard_feed(uint8_t(ev.a), ev.extended, true);
      InputEvent rep = ev;
      rep.t_ns = ev.t_ns + kRepeatPeriodNs;
      g_queue.emplace(rep.t_ns, rep);
      break;
    }
    case InputEvent::Kind::Shot: {
      const PlatformConfig& cfg = platform_config();
      if (cfg.frames.empty()) {
        platform_log("shot \"%s\" skipped: VORLIX_FRAMES is not set", ev.name.c_str());
      } else if (!host_write_shot(cfg.frames + "/" + ev.name + ".png")) {
        platform_log("could not write shot \"%s\"", ev.name.c_str());
      }
      break;
    }
    case InputEvent::Kind::Quit:
      platform_exit(124);
  }
}

// Delivers, in time order, everything due at `now`. Returns how many deliveries were made.
int deliver_due(uint64_t now) {
  int delivered = 0;
  sound_poll();   // samples that ended by now are logged before anything due is run
  for (Timer& t : g_timers) {   // after a long stall only the last stretch of ticks is caught up
    uint64_t p = period_of(t);
    uint64_t due = due_of(t);
    if (!t.running || !p || due == kNever || now <= due || now - due <= kCatchUpCapNs) continue;
    uint64_t skip = (now - due - kCatchUpCapNs) / p;
    t.ticks += skip;
  }
  for (;;) {
    uint64_t tdue = kNever;
    Timer* next = nullptr;
    for (Timer& t : g_timers) {
      uint64_t d = due_of(t);
      if (d < tdue) { tdue = d; next = &t; }
    }
    uint64_t idue = g_queue.empty() ? kNever : g_queue.begin()->first;
    uint64_t first = std::min({tdue, idue, g_stop_ns});
    if (first > now) break;
    if (first == g_stop_ns && g_stop_ns <= std::min(tdue, idue)) stop_run();
    if (idue <= tdue) {   // input that arrived before (or with) a tick is seen by that tick
      InputEvent ev = g_queue.begin()->second;
      g_queue.erase(g_queue.begin());
      deliver_input(ev);
    } else {
      next->ticks++;
      HandlerScope scope;
      next->cb();
    }
    ++delivered;
  }
  if (!host().headless()) {
    uint64_t idx = display_refresh_index_ns(now);
    if (idx != g_last_refresh) {
      g_last_refresh = idx;
      host().refresh();
    }
  }
  return delivered;
}

void pump_host() {
  static std::vector<InputEvent> arrived;
  arrived.clear();
  host().pump(arrived);
  for (InputEvent& ev : arrived) sched_push(std::move(ev));
}

// The next time something is due, no later than `bound`.
uint64_t next_due(bool retrace, uint64_t bound = kNever) {
  uint64_t t = std::min(g_stop_ns, bound);
  for (const Timer& tm : g_timers) t = std::min(t, due_of(tm));
  if (!g_queue.empty()) t = std::min(t, g_queue.begin()->first);
  uint64_t now = host().now_ns();
  // A sample that ends is news for a program waiting on its status; one that has already
  // ended (its status not yet read) is not a future event.
  if (uint64_t end = sound_next_end_ns(); end > now) t = std::min(t, end);
  t = std::min(t, video_next_due_ns());   // a player waiting for its next frame
  if (retrace) t = std::min(t, display_next_retrace_edge_ns(now));
  else if (!host().headless()) t = std::min(t, display_next_refresh_ns(now));   // to show it
  if (host().headless() && t == kNever) {
    // Nothing can ever happen again: end instead of waiting for ever.
    platform_log("headless run ended: the program waits and nothing is left to happen");
    stop_run();
  }
  return t;
}

bool can_deliver() { return g_handler_depth == 0 && g_cli == 0; }

// One wait step: deliver what is due, else wait for the next due event and deliver it.
void wait_step(bool retrace) {
  pump_host();
  uint64_t now = host().now_ns();
  if (deliver_due(now) > 0 && !retrace) return;
  host().wait_until(next_due(retrace));
  pump_host();
  deliver_due(host().now_ns());
}

}  // namespace

HandlerScope::HandlerScope() { ++g_handler_depth; }
HandlerScope::~HandlerScope() { --g_handler_depth; }

bool clock_in_handler() { return g_handler_depth > 0; }

void clock_reset() {
  g_timers = {};
  g_queue.clear();
  g_last_press = {};
  g_last_release = {};
  g_repeat_idx = -1;
  g_repeat_serial = 0;
  g_last_input_ns = 0;
  g_stop_ns = kNever;
  g_handler_depth = 0;
  g_cli = 0;
  g_last_refresh = kNever;
}

int clock_timer_register(TimerCallback cb) {
  for (size_t i = 0; i < g_timers.size(); ++i) {
    if (g_timers[i].used) continue;
    g_timers[i] = Timer{};
    g_timers[i].used = true;
    g_timers[i].cb = cb;
    return int(i);
  }
  return -1;
}

static Timer* timer_at(int h) {
  if (h < 0 || size_t(h) >= g_timers.size() || !g_timers[h].used) return nullptr;
  return &g_timers[h];
}

static void restart(Timer& t) {
  t.start_ns = host().now_ns();
  t.ticks = 1;   // the first tick is one period after the start
  t.phased = true;
}

// Like a timer chip that keeps counting while its handler is off: the ticks keep the phase they
// had, and of the ticks that fell due while the timer was stopped the last one is still pending
// (it runs at the next interrupt point, once); the earlier ones are lost.
static void resume(Timer& t) {
  uint64_t now = host().now_ns();
  if (due_of(t) > now) return;
  uint64_t elapsed = now - t.start_ns;
  uint64_t k = uint64_t((unsigned __int128)elapsed * t.hz / 1'000'000'000u);
  while (t.start_ns + uint64_t((unsigned __int128)(k + 1) * 1'000'000'000u / t.hz) <= now) ++k;
  t.ticks = std::max(t.ticks, k);
}

void clock_timer_set_frequency(int handle, uint32_t hz) {
  if (Timer* t = timer_at(handle)) {
    t->hz = hz;
    t->phased = false;
    if (t->running) restart(*t);
  }
}

void clock_timer_start(int handle) {
  if (Timer* t = timer_at(handle)) {
    if (t->running) return;
    t->running = t->hz && t->cb;
    if (!t->running) return;
    if (t->phased) resume(*t);
    else restart(*t);
  }
}

void clock_timer_stop(int handle) {
  if (Timer* t = timer_at(handle)) t->running = false;
}

void clock_timer_release(int handle) {
  if (Timer* t = timer_at(handle)) *t = Timer{};
}

void clock_timer_release_all() { g_timers = {}; }

uint64_t clock_now_ns() { return host().now_ns(); }
uint64_t clock_now_us() { return host().now_ns() / 1000; }

void clock_poll() {
  if (!can_deliver()) return;
  pump_host();
  deliver_due(host().now_ns());
}

void platform_yield() {
  if (!can_deliver()) return;
  wait_step(false);
}

void clock_wait_step_retrace() {
  if (g_handler_depth > 0) return;
  if (g_cli > 0) {   // interrupts off: the beam still moves, nothing is delivered
    host().wait_until(display_next_retrace_edge_ns(host().now_ns()));
    return;
  }
  wait_step(true);
}

void clock_delay_ms(uint32_t ms) {
  if (g_handler_depth > 0) return;
  uint64_t target = host().now_ns() + uint64_t(ms) * kMs;
  for (;;) {
    if (can_deliver()) {
      pump_host();
      deliver_due(host().now_ns());
    }
    uint64_t now = host().now_ns();
    if (now >= target) return;
    uint64_t until = can_deliver() ? next_due(false, target) : target;
    host().wait_until(until);
  }
}

void clock_interrupts_disable() { ++g_cli; }
void clock_interrupts_enable() {
  if (g_cli > 0) --g_cli;
}

void sched_push(InputEvent ev) {
  int idx = -1;
  if (ev.kind == InputEvent::Kind::Key) idx = (ev.a & 0x7F) + (ev.extended ? 128 : 0);
  else if (ev.kind == InputEvent::Kind::MouseButton && (ev.a == 0 || ev.a == 1)) idx = 256 + ev.a;
  if (idx >= 0) {
    // A release that comes too soon is held back; a new press of the same key or button then
    // waits for that release, so quick taps keep their order and none is lost.
    if (ev.b) {
      ev.t_ns = std::max(ev.t_ns, g_last_release[idx]);
      g_last_press[idx] = ev.t_ns;
    } else {
      ev.t_ns = std::max(ev.t_ns, g_last_press[idx] + kHoldMinNs);
      g_last_release[idx] = ev.t_ns;
    }
  }
  g_last_input_ns = std::max(g_last_input_ns, ev.t_ns);
  uint64_t t = ev.t_ns;
  g_queue.emplace(t, std::move(ev));
}

uint64_t sched_last_input_ns() { return g_last_input_ns; }

void sched_set_stop_ns(uint64_t t_ns) { g_stop_ns = t_ns ? t_ns : kNever; }
