// vpcprobe: a tiny program on the virtual PC that uses it the way the games do, for the layer's
// tests and outside checks.
//
//   vpcprobe 13h|101h [events]
//
// Sets the mode, sets a palette, draws a fixed pattern (in 101h through the bank window, across
// every bank boundary), installs a keyboard handler that prints each byte it receives as
// "key XX", a 50 Hz timer, and a mouse reader that prints each change as "mouse DX DY BUTTONS".
// Prints "second S ticks T" at every whole second of the clock. With `events`, a mouse event
// handler also prints each button event as "button AX at MS" (AX as the driver passes it, MS the
// clock's milliseconds when it was delivered). Runs until the input script quits
// or Esc is held for a second. Exits 1 when there is no mouse driver.
#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/lowmem.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/ports.h"

namespace {

volatile uint32_t g_ticks = 0;
uint8_t g_last_byte = 0;
bool g_esc_down = false;
bool g_extended = false;
uint32_t g_esc_since = 0;

void on_tick() { g_ticks = g_ticks + 1; }

void on_mouse(const MouseRegs& r) {
  std::printf("button %02X at %llu\n", unsigned(r.ax), (unsigned long long)(clock_now_us() / 1000));
}

void on_key() {
  uint8_t b = port_in8(0x60);
  std::printf("key %02X\n", b);
  if (!g_extended && (b & 0x7F) == 0x01) {
    bool down = b == 0x01;
    if (down && !g_esc_down) g_esc_since = g_ticks;   // repeats keep the first press time
    g_esc_down = down;
  }
  g_extended = b == 0xE0;
  g_last_byte = b;
  port_out8(0x20, 0x20);
}

// The pattern and palette a check can recompute: colour (7x + 13y) & 255; DAC entry i is
// (i & 63, (i >> 6) * 16, 63 - (i & 63)).
uint8_t pattern(int x, int y) { return uint8_t((x * 7 + y * 13) & 255); }

void set_palette() {
  port_out8(0x3C8, 0);
  for (int i = 0; i < 256; ++i) {
    port_out8(0x3C9, uint8_t(i & 63));
    port_out8(0x3C9, uint8_t((i >> 6) * 16));
    port_out8(0x3C9, uint8_t(63 - (i & 63)));
  }
}

void int10(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0, uint16_t es = 0,
           uint16_t di = 0, RealModeRegs* out = nullptr) {
  RealModeRegs r{};
  r.eax = ax; r.ebx = bx; r.ecx = cx; r.edx = dx; r.es = es; r.edi = di;
  dpmi_real_int(0x10, r);
  if (out) *out = r;
}

int setup_101h() {
  uint16_t seg = 0, sel = 0;
  if (dpmi_alloc_dos(32, &seg, &sel) != 0) {
    std::printf("no DOS memory\n");
    return -1;
  }
  RealModeRegs r{};
  int10(0x4F00, 0, 0, 0, seg, 0, &r);
  if (std::memcmp(lowmem(seg, 0), "VESA", 4) != 0) {
    std::printf("No VESA detected!\n");
    return -1;
  }
  int10(0x4F01, 0, 0x101, 0, uint16_t(seg + 0x10), 0, &r);
  if (uint16_t(r.eax) != 0x004F) {
    std::printf("mode 101h not available\n");
    return -1;
  }
  uint16_t gran = 0;
  std::memcpy(&gran, lowmem(uint16_t(seg + 0x10), 4), 2);
  int step = 64;
  if (gran == 64 || gran == 32 || gran == 16 || gran == 8 || gran == 4 || gran == 2) step = 64 / gran;
  int10(0x0003);
  int10(0x4F02, 0x101, 0, 0, 0, 0, &r);
  if (uint16_t(r.eax) != 0x004F) {
    std::printf("cannot set mode 101h\n");
    return -1;
  }
  return step;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);   // a check may read the lines while it runs
  platform_set_program_name("vpcprobe");
  platform_start(argc, argv);
  bool vesa = argc > 1 && (std::strcmp(argv[1], "101h") == 0 || std::strcmp(argv[1], "101H") == 0);
  bool events = argc > 2 && std::strcmp(argv[2], "events") == 0;
  if (argc < 2 || (!vesa && std::strcmp(argv[1], "13h") != 0 && std::strcmp(argv[1], "13H") != 0) ||
      argc > 3 || (argc == 3 && !events)) {
    std::printf("usage: vpcprobe 13h|101h [events]\n");
    platform_exit(2);
  }
  MouseRegs m;
  m.ax = 0;
  mouse_int33(m);
  if (m.ax == 0) {
    std::printf("Mouse driver not installed\n");
    platform_exit(1);
  }

  if (vesa) {
    int step = setup_101h();
    if (step < 0) platform_exit(1);
    uint8_t* window = lowmem(0xA0000);
    int bank = -1;
    for (uint32_t o = 0; o < 640u * 480u; ++o) {
      int b = int(o >> 16);
      if (b != bank) {
        bank = b;
        int10(0x4F05, 0, 0, uint16_t(b * step));
      }
      window[o & 0xFFFF] = pattern(int(o % 640), int(o / 640));
    }
    int10(0x4F05, 0, 0, 0);
  } else {
    int10(0x0013);
    uint8_t* screen = lowmem(0xA0000);
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) screen[y * 320 + x] = pattern(x, y);
  }
  set_palette();

  if (events) mouse_set_handler(0x1E, on_mouse);
  KeyboardHandler old = keyboard_get_handler();
  keyboard_set_handler(on_key);
  int timer = clock_timer_register(on_tick);
  clock_timer_set_frequency(timer, 50);
  clock_timer_start(timer);

  uint16_t last_buttons = 0;
  uint64_t next_second = 1;
  for (;;) {
    platform_yield();
    m = MouseRegs{};
    m.ax = 0x0B;
    mouse_int33(m);
    int16_t dx = int16_t(m.cx), dy = int16_t(m.dx);
    m = MouseRegs{};
    m.ax = 0x03;
    mouse_int33(m);
    if (dx || dy || m.bx != last_buttons) {
      std::printf("mouse %d %d %u\n", dx, dy, unsigned(m.bx));
      last_buttons = m.bx;
    }
    while (clock_now_us() >= next_second * 1'000'000) {
      std::printf("second %llu ticks %u\n", (unsigned long long)next_second, unsigned(g_ticks));
      ++next_second;
    }
    if (g_esc_down && g_ticks - g_esc_since >= 50) break;
  }
  clock_timer_release_all();
  keyboard_set_handler(old);
  int10(0x0003);
  platform_exit(0);
}
