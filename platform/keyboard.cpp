/*
 * Keeps the keyboard state and passes each key change down one of two paths. With a handler
 * installed, the change becomes scan-code bytes, each put in the latch before the handler is
 * called. Without one, presses are translated to characters and queued for the BIOS-style read
 * functions. The table of held keys is updated on both paths, and all state lives in globals that
 * keyboard_reset_state clears, handler included.
 */
#include "platform/keyboard.h"

#include <array>
#include <deque>

#include "platform/clock.h"

namespace {

KeyboardHandler g_handler = nullptr;
uint8_t g_latch = 0;
std::array<bool, 256> g_down{};        // by code + 128 for extended keys
bool g_shift_l = false, g_shift_r = false, g_caps = false, g_ctrl = false;

// The BIOS buffer: (character, scan code) pairs, 15 at most.
struct BiosKey { uint8_t ch, scan; };
std::deque<BiosKey> g_bios;
int g_pending_scan = -1;               // second byte of an extended key read with DOS 08h

// US layout, set-1 make codes 00h..39h.
constexpr char kPlain[] =
    "\0\x1b" "1234567890-=\b\t" "qwertyuiop[]\r\0" "asdfghjkl;'`\0\\" "zxcvbnm,./\0*\0 ";
constexpr char kShifted[] =
    "\0\x1b" "!@#$%^&*()_+\b\t" "QWERTYUIOP{}\r\0" "ASDFGHJKL:\"~\0|" "ZXCVBNM<>?\0*\0 ";

// Modifiers only change flags and queue nothing. Other keys queue a character with their scan
// code; character 0 means the key has none, as with F1 or the arrows.
void bios_press(uint8_t code, bool extended) {
  if (code == 0x2A) { g_shift_l = true; return; }
  if (code == 0x36) { g_shift_r = true; return; }
  if (code == 0x1D) { g_ctrl = true; return; }
  if (code == 0x3A) { g_caps = !g_caps; return; }
  if (code == 0x38) return;
  uint8_t ch = 0;
  if (extended) {
    ch = code == 0x1C ? '\r' : 0;   // keypad Enter
  } else if (code < sizeof(kPlain) - 1) {
    bool shift = g_shift_l || g_shift_r;
    char c = shift ? kShifted[code] : kPlain[code];
    // Caps Lock affects letters only and cancels Shift: with both, code 0x1E gives 'A' from the
    // shifted table, then 'a'.
    if (g_caps && c >= 'a' && c <= 'z') c = char(c - 32);
    else if (g_caps && c >= 'A' && c <= 'Z' && shift) c = char(c + 32);
    // Ctrl keeps the low five bits of a letter, so Ctrl+C gives 3 in either case.
    if (g_ctrl && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c = char((c & 0x1F));
    ch = uint8_t(c);
  }
  // When the buffer is full the new key is dropped and the older ones stay.
  if (g_bios.size() < 15) g_bios.push_back({ch, code});
}

void bios_release(uint8_t code) {
  if (code == 0x2A) g_shift_l = false;
  if (code == 0x36) g_shift_r = false;
  if (code == 0x1D) g_ctrl = false;
}

void deliver_byte(uint8_t b) {
  g_latch = b;
  if (g_handler) {
    HandlerScope scope;
    g_handler();
  }
}

}  // namespace

KeyboardHandler keyboard_get_handler() { return g_handler; }
void keyboard_set_handler(KeyboardHandler handler) { g_handler = handler; }

uint8_t keyboard_port60() { return g_latch; }

void keyboard_feed(uint8_t code, bool extended, bool pressed) {
  // Clearing bit 7 keeps the table index at 255 or below and frees the bit to mark a release.
  code &= 0x7F;
  g_down[code + (extended ? 128 : 0)] = pressed;
  if (g_handler) {
    // An extended key calls the handler twice: Up sends E0 48 when pressed and E0 C8 when
    // released.
    if (extended) deliver_byte(0xE0);
    deliver_byte(pressed ? code : uint8_t(code | 0x80));
  } else {
    g_latch = pressed ? code : uint8_t(code | 0x80);
    if (pressed) bios_press(code, extended);
    else bios_release(code);
  }
}

bool keyboard_is_down(uint8_t code, bool extended) { return g_down[(code & 0x7F) + (extended ? 128 : 0)]; }

void keyboard_reset_state() {
  g_handler = nullptr;
  g_latch = 0;
  g_down = {};
  g_shift_l = g_shift_r = g_caps = g_ctrl = false;
  g_bios.clear();
  g_pending_scan = -1;
}

bool keyboard_bios_key_waiting() {
  if (g_pending_scan >= 0 || !g_bios.empty()) return true;
  // Keys may arrive during the yield, so the buffer is checked again before reporting none.
  platform_yield();
  return g_pending_scan >= 0 || !g_bios.empty();
}

// Blocks until a key is queued. A key without a character takes two calls: Up returns 0, then
// 0x48.
int keyboard_bios_read() {
  if (g_pending_scan >= 0) {
    int s = g_pending_scan;
    g_pending_scan = -1;
    return s;
  }
  while (g_bios.empty()) platform_yield();
  BiosKey k = g_bios.front();
  g_bios.pop_front();
  if (k.ch == 0) g_pending_scan = k.scan;
  return k.ch;
}
