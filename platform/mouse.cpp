#include "platform/mouse.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/config.h"

namespace {

bool g_reset_done = false;
uint16_t g_buttons = 0;        // bit 0 left, bit 1 right
uint16_t g_unseen = 0;         // presses no read has reported yet
// Function 05h's press counts and where the pointer was at the last press, per button; they
// are kept apart from function 03h's report, so a program that asks for them sees every press
// even when another reader (a timer handler) took it with 03h.
uint16_t g_press_count[2] = {0, 0};
int32_t g_press_x[2] = {0, 0}, g_press_y[2] = {0, 0};
int32_t g_count_x = 0, g_count_y = 0;        // mickeys since the last 0Bh
uint16_t g_raw_x = 0, g_raw_y = 0;           // running counts for the event handler
int32_t g_x = 0, g_y = 0;
int32_t g_min_x = 0, g_max_x = 639, g_min_y = 0, g_max_y = 199;
uint16_t g_mask = 0;
MouseHandler g_handler = nullptr;

int16_t clamp16(int32_t v) { return int16_t(std::clamp<int32_t>(v, -32768, 32767)); }

void call_handler(uint16_t events) {
  if (!g_handler || !(events & g_mask)) return;
  MouseRegs r;
  r.ax = uint16_t(events & g_mask);
  r.bx = g_buttons;
  r.cx = uint16_t(g_x);
  r.dx = uint16_t(g_y);
  r.si = g_raw_x;
  r.di = g_raw_y;
  HandlerScope scope;
  g_handler(r);
}

void reset_driver() {
  g_count_x = g_count_y = 0;
  g_press_count[0] = g_press_count[1] = 0;
  g_min_x = 0; g_max_x = 639; g_min_y = 0; g_max_y = 199;
  g_x = 320; g_y = 100;
  g_mask = 0;
  g_handler = nullptr;
}

}  // namespace

void mouse_reset_state() {
  g_reset_done = false;
  g_buttons = g_unseen = 0;
  g_raw_x = g_raw_y = 0;
  reset_driver();
}

void mouse_int33(MouseRegs& r) {
  if (platform_config().fail_mouse) {   // no driver: the vector points at an IRET
    if (r.ax == 0) r.ax = 0;
    return;
  }
  if (!clock_in_handler()) clock_poll();
  switch (r.ax) {
    case 0x00: case 0x21:
      reset_driver();
      g_reset_done = true;
      r.ax = 0xFFFF;
      r.bx = 2;
      break;
    case 0x01: case 0x02:
      break;
    case 0x03:
      r.bx = uint16_t(g_buttons | g_unseen);
      g_unseen = 0;
      r.cx = uint16_t(g_x);
      r.dx = uint16_t(g_y);
      break;
    case 0x04:
      g_x = std::clamp<int32_t>(int16_t(r.cx), g_min_x, g_max_x);
      g_y = std::clamp<int32_t>(int16_t(r.dx), g_min_y, g_max_y);
      break;
    case 0x05: {
      const uint16_t button = r.bx;
      r.ax = g_buttons;
      if (button > 1) {
        r.bx = r.cx = r.dx = 0;
        break;
      }
      r.bx = g_press_count[button];
      r.cx = uint16_t(g_press_x[button]);
      r.dx = uint16_t(g_press_y[button]);
      g_press_count[button] = 0;
      break;
    }
    case 0x07:
      g_min_x = std::min(int16_t(r.cx), int16_t(r.dx));
      g_max_x = std::max(int16_t(r.cx), int16_t(r.dx));
      g_x = std::clamp(g_x, g_min_x, g_max_x);
      break;
    case 0x08:
      g_min_y = std::min(int16_t(r.cx), int16_t(r.dx));
      g_max_y = std::max(int16_t(r.cx), int16_t(r.dx));
      g_y = std::clamp(g_y, g_min_y, g_max_y);
      break;
    case 0x0B:
      r.cx = uint16_t(clamp16(g_count_x));
      r.dx = uint16_t(clamp16(g_count_y));
      g_count_x = g_count_y = 0;
      break;
    case 0x0C:
      g_mask = r.cx;
      break;
    case 0x1A:   // sensitivity: stored by real drivers; mickeys stay 1:1 here
      break;
    default:
      break;
  }
}

void mouse_set_handler(uint16_t mask, MouseHandler handler) {
  g_mask = mask;
  g_handler = handler;
}

void mouse_feed_motion(int32_t dx, int32_t dy) {
  if (dx == 0 && dy == 0) return;
  g_count_x = std::clamp<int32_t>(g_count_x + dx, -1'000'000, 1'000'000);
  g_count_y = std::clamp<int32_t>(g_count_y + dy, -1'000'000, 1'000'000);
  g_raw_x = uint16_t(g_raw_x + uint16_t(dx));
  g_raw_y = uint16_t(g_raw_y + uint16_t(dy));
  g_x = std::clamp(g_x + dx, g_min_x, g_max_x);
  g_y = std::clamp(g_y + dy, g_min_y, g_max_y);
  call_handler(0x01);
}

void mouse_feed_button(int button, bool down) {
  if (button < 0 || button > 1) return;
  uint16_t bit = uint16_t(1u << button);
  if (bool(g_buttons & bit) == down) return;
  if (down) {
    g_buttons |= bit;
    g_unseen |= bit;
    if (g_press_count[button] < 0xFFFF) ++g_press_count[button];
    g_press_x[button] = g_x;
    g_press_y[button] = g_y;
  } else {
    g_buttons &= uint16_t(~bit);
  }
  uint16_t event = button == 0 ? (down ? 0x02 : 0x04) : (down ? 0x08 : 0x10);
  call_handler(event);
}
