#include "platform/display.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/config.h"
#include "platform/lowmem.h"

namespace {

constexpr uint32_t kWindowBase = 0xA0000;
constexpr uint32_t kWindowSize = 0x10000;
constexpr uint32_t kTextBase = 0xB8000;
constexpr uint64_t kRetraceNs = 600'000;   // length of the vertical retrace phase

struct ModeDesc {
  uint16_t number;
  uint16_t width, height;
  bool vesa;
};
constexpr std::array<ModeDesc, 6> kModes{{
    {0x03, 640, 400, false},
    {0x13, 320, 200, false},
    {0x101, 640, 480, true},
    {0x103, 800, 600, true},
    {0x105, 1024, 768, true},
    {0x107, 1280, 1024, true},
}};

std::vector<uint8_t> g_vram(kVramSize);
const ModeDesc* g_mode = &kModes[0];
uint32_t g_window_pos = 0;   // in granularity units

std::array<std::array<uint8_t, 3>, 256> g_dac{};
// The text mode's character generator: 16 rows of 8 pixels (bit 7 leftmost) for each code. The
// machine has no font of its own: a character shows only its background until a program loads
// its glyphs (INT 10h AX=1110h).
constexpr int kCharRows = 16, kTextCols = 80, kTextRows = 25;
std::array<uint8_t, 256 * kCharRows> g_char_font{};
int g_cursor_row = 0, g_cursor_col = 0;   // the BIOS cursor of the text page
std::vector<DisplayModeSet> g_mode_log;
int g_dac_write = 0, g_dac_write_comp = 0;
int g_dac_read = 0, g_dac_read_comp = 0;

const ModeDesc* find_mode(uint16_t number) {
  for (const ModeDesc& m : kModes)
    if (m.number == number) return &m;
  return nullptr;
}

uint32_t gran_bytes() { return display_granularity_kb() * 1024; }

// Where window A currently points in video memory.
uint32_t window_base() {
  if (!g_mode->vesa) return 0;
  uint64_t base = uint64_t(g_window_pos) * gran_bytes();
  return uint32_t(std::min<uint64_t>(base, kVramSize));
}

// The window is a 64 KB buffer in low memory mirroring video memory at window_base(): programs
// write through it; it is written back before anyone looks at video memory or moves the window.
void window_flush() {
  uint32_t base = window_base();
  uint32_t n = std::min<uint32_t>(kWindowSize, kVramSize - base);
  std::memcpy(g_vram.data() + base, lowmem(kWindowBase), n);
}

void window_load() {
  uint32_t base = window_base();
  uint32_t n = std::min<uint32_t>(kWindowSize, kVramSize - base);
  std::memcpy(lowmem(kWindowBase), g_vram.data() + base, n);
  if (n < kWindowSize) std::memset(lowmem(kWindowBase + n), 0, kWindowSize - n);
}

// The standard VGA start-up palette: 16 EGA colours, 16 greys, then hue rings.
void load_default_palette() {
  static const uint8_t ega[16][3] = {{0, 0, 0},   {0, 0, 42},  {0, 42, 0},  {0, 42, 42},
                                     {42, 0, 0},  {42, 0, 42}, {42, 21, 0}, {42, 42, 42},
                                     {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                     {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  for (int i = 0; i < 16; ++i) g_dac[i] = {ega[i][0], ega[i][1], ega[i][2]};
  for (int i = 0; i < 16; ++i) {
    uint8_t v = uint8_t(i * 63 / 15);
    g_dac[16 + i] = {v, v, v};
  }
  for (int i = 32; i < 256; ++i) {
    int k = i - 32, hue = k % 24, level = k / 24;   // 24 hues x 9 intensities + 8 spare
    int hi = std::max(0, 63 - level * 7), lo = hi / 3;
    int seg = hue / 4, f = hue % 4;
    int up = lo + (hi - lo) * f / 4, down = hi - (hi - lo) * f / 4;
    int r = 0, g = 0, b = 0;
    switch (seg) {
      case 0: r = hi; g = up; b = lo; break;
      case 1: r = down; g = hi; b = lo; break;
      case 2: r = lo; g = hi; b = up; break;
      case 3: r = lo; g = down; b = hi; break;
      case 4: r = up; g = lo; b = hi; break;
      default: r = hi; g = lo; b = down; break;
    }
    g_dac[i] = {uint8_t(r), uint8_t(g), uint8_t(b)};
  }
}

void put16(uint8_t* p, uint16_t v) { p[0] = uint8_t(v); p[1] = uint8_t(v >> 8); }
void put32(uint8_t* p, uint32_t v) { put16(p, uint16_t(v)); put16(p + 2, uint16_t(v >> 16)); }

// The BIOS "ROM" area that holds the VESA mode list and OEM string.
constexpr uint32_t kRomModeList = 0xC0100;
constexpr uint32_t kRomOem = 0xC0140;

void vbe_controller_info(RealModeRegs& r) {
  uint8_t* out = lowmem(uint16_t(r.es), uint16_t(r.edi));
  if (!out) { r.eax = 0x014F; return; }
  std::memset(out, 0, 256);
  if (platform_config().fail_vesa) {   // no VBE: the signature is missing
    r.eax = 0x014F;
    return;
  }
  std::memcpy(out, "VESA", 4);
  put16(out + 4, 0x0200);
  std::memcpy(lowmem(kRomOem), "Vorlix virtual VGA", 19);
  put32(out + 6, (kRomOem >> 4) << 16 | (kRomOem & 15));
  put32(out + 10, 0);
  put32(out + 14, (kRomModeList >> 4) << 16 | (kRomModeList & 15));
  put16(out + 18, uint16_t(kVramSize / 65536));
  uint8_t* list = lowmem(kRomModeList);
  for (const ModeDesc& m : kModes) {
    if (!m.vesa || (m.number == 0x101 && platform_config().fail_mode101)) continue;
    put16(list, m.number);
    list += 2;
  }
  put16(list, 0xFFFF);
  r.eax = 0x004F;
}

void vbe_mode_info(RealModeRegs& r) {
  const ModeDesc* m = find_mode(uint16_t(r.ecx & 0x1FF));
  uint8_t* out = lowmem(uint16_t(r.es), uint16_t(r.edi));
  if (!m || !m->vesa || !out || platform_config().fail_vesa ||
      (m->number == 0x101 && platform_config().fail_mode101)) {
    r.eax = 0x014F;
    return;
  }
  std::memset(out, 0, 256);
  put16(out + 0, 0x9B);                     // supported, colour, graphics, no VGA-compatible linear
  out[2] = 7;                               // window A: exists, readable, writable
  out[3] = 0;
  put16(out + 4, uint16_t(display_granularity_kb()));
  put16(out + 6, 64);
  put16(out + 8, 0xA000);
  put16(out + 10, 0);
  put32(out + 12, 0);
  put16(out + 16, m->width);
  put16(out + 18, m->width);
  put16(out + 20, m->height);
  out[22] = 8; out[23] = 16; out[24] = 1; out[25] = 8; out[26] = 1; out[27] = 4;
  out[28] = 0; out[29] = 0; out[30] = 1;
  r.eax = 0x004F;
}

bool set_mode(uint16_t number, bool keep_memory) {
  const ModeDesc* m = find_mode(number);
  if (!m || (m->number == 0x101 && platform_config().fail_mode101)) return false;
  window_flush();
  const size_t shown = g_mode->number == 3 ? 0 : size_t(g_mode->width) * size_t(g_mode->height);
  const bool drawn = std::any_of(g_vram.begin(), g_vram.begin() + long(shown), [](uint8_t v) { return v != 0; });
  if (g_mode_log.size() == kDisplayModeLogSize) g_mode_log.erase(g_mode_log.begin());
  g_mode_log.push_back({m->number, drawn});
  g_mode = m;
  g_window_pos = 0;
  g_cursor_row = g_cursor_col = 0;
  if (!keep_memory) {
    std::fill(g_vram.begin(), g_vram.end(), 0);
    if (!m->vesa && m->number == 3) display_text_clear();
  }
  load_default_palette();
  window_load();
  return true;
}

// INT 10h AX=1110h: CX glyphs of BH bytes each (rows past 16 dropped, missing rows blank) from
// ES:BP, for the codes from DX on.
void load_user_font(const RealModeRegs& r) {
  const int count = uint16_t(r.ecx), first = uint16_t(r.edx), bytes = uint8_t(r.ebx >> 8);
  const uint32_t table = uint32_t(r.es) * 16 + uint16_t(r.ebp);
  for (int i = 0; i < count && first + i < 256; ++i)
    for (int row = 0; row < kCharRows; ++row) {
      const uint8_t* b = row < bytes ? lowmem(table + uint32_t(i * bytes + row)) : nullptr;
      g_char_font[size_t((first + i) * kCharRows + row)] = b ? *b : 0;
    }
}

// INT 10h AH=0Eh: writes the character at the cursor (keeping the cell's colour) and moves on; CR,
// LF, backspace and bell act as the BIOS does them; a line past the last scrolls the page up.
void teletype(uint8_t c) {
  uint8_t* t = lowmem(kTextBase);
  switch (c) {
    case 7: return;
    case 8: g_cursor_col = std::max(0, g_cursor_col - 1); return;
    case 13: g_cursor_col = 0; return;
    case 10: ++g_cursor_row; break;
    default:
      t[2 * (g_cursor_row * kTextCols + g_cursor_col)] = c;
      if (++g_cursor_col < kTextCols) return;
      g_cursor_col = 0;
      ++g_cursor_row;
  }
  if (g_cursor_row < kTextRows) return;
  g_cursor_row = kTextRows - 1;
  std::memmove(t, t + 2 * kTextCols, size_t(2 * kTextCols * (kTextRows - 1)));
  for (int x = 0; x < kTextCols; ++x) t[2 * ((kTextRows - 1) * kTextCols + x)] = ' ';
}

}  // namespace

void display_reset() {
  g_mode_log.clear();
  std::fill(g_vram.begin(), g_vram.end(), 0);
  g_mode = find_mode(3);
  g_window_pos = 0;
  g_char_font.fill(0);
  g_cursor_row = g_cursor_col = 0;
  g_dac_write = g_dac_write_comp = g_dac_read = g_dac_read_comp = 0;
  load_default_palette();
  display_text_clear();
  window_load();
}

void display_int10(RealModeRegs& r) {
  uint16_t ax = uint16_t(r.eax);
  uint8_t ah = uint8_t(ax >> 8), al = uint8_t(ax);
  if (ah == 0x00) {
    set_mode(al & 0x7F, (al & 0x80) != 0);
    return;
  }
  if (ah == 0x02) {   // set the cursor: DH row, DL column
    g_cursor_row = std::min<int>(uint8_t(r.edx >> 8), kTextRows - 1);
    g_cursor_col = std::min<int>(uint8_t(r.edx), kTextCols - 1);
    return;
  }
  if (ah == 0x03) {   // read the cursor: DH row, DL column; CX its shape
    r.edx = (r.edx & 0xFFFF0000u) | uint32_t(g_cursor_row << 8) | uint32_t(g_cursor_col);
    r.ecx = (r.ecx & 0xFFFF0000u) | 0x0607u;
    return;
  }
  if (ah == 0x0E) {
    if (g_mode->number == 3) teletype(uint8_t(r.eax));
    return;
  }
  if (ax == 0x1110 || ax == 0x1100) {
    load_user_font(r);
    return;
  }
  if (ah == 0x0F) {
    uint16_t n = g_mode->vesa ? 0x13 : g_mode->number;   // VESA modes report a non-BIOS mode
    r.eax = (r.eax & 0xFFFF0000u) | (uint32_t(g_mode->width / 8) << 8) | n;
    r.ebx &= 0xFFFF00FFu;
    return;
  }
  if (ah != 0x4F) return;
  switch (al) {
    case 0x00: vbe_controller_info(r); break;
    case 0x01: vbe_mode_info(r); break;
    case 0x02: {
      uint16_t bx = uint16_t(r.ebx);
      bool ok = !platform_config().fail_vesa && set_mode(bx & 0x1FF, (bx & 0x8000) != 0);
      r.eax = ok ? 0x004F : 0x014F;
      break;
    }
    case 0x03:
      r.ebx = g_mode->number;
      r.eax = 0x004F;
      break;
    case 0x05: {
      uint8_t bh = uint8_t(r.ebx >> 8), bl = uint8_t(r.ebx);
      if (bl != 0) { r.eax = 0x014F; break; }   // only window A exists
      if (bh == 0) {
        uint32_t pos = uint16_t(r.edx);
        if (pos != g_window_pos) {
          window_flush();
          g_window_pos = pos;
          window_load();
        }
      } else {
        r.edx = g_window_pos;
      }
      r.eax = 0x004F;
      break;
    }
    default:
      r.eax = 0x014F;
  }
}

int display_mode() { return g_mode->number; }
int display_width() { return g_mode->width; }
int display_height() { return g_mode->height; }
int display_pitch() { return g_mode->number == 3 ? 160 : g_mode->width; }
bool display_is_graphics() { return g_mode->number != 3; }

const uint8_t* display_vram() {
  window_flush();
  return g_vram.data();
}

uint8_t* display_vram_mut() {
  window_flush();
  return g_vram.data();
}

void display_vram_changed() { window_load(); }

uint32_t display_window_position() { return g_window_pos; }
uint32_t display_granularity_kb() {
  uint32_t g = platform_config().gran_kb;
  return g == 0 ? 64 : g;
}

void display_dac_set(int index, uint8_t r, uint8_t g, uint8_t b) {
  g_dac[index & 255] = {uint8_t(r & 63), uint8_t(g & 63), uint8_t(b & 63)};
}

void display_dac_get(int index, uint8_t* r, uint8_t* g, uint8_t* b) {
  const auto& c = g_dac[index & 255];
  *r = c[0]; *g = c[1]; *b = c[2];
}

const std::vector<DisplayModeSet>& display_mode_log() { return g_mode_log; }

const std::array<uint8_t, kDisplayFontBytes>& display_text_font() { return g_char_font; }

void display_text_clear() {
  uint8_t* t = lowmem(kTextBase);
  for (int i = 0; i < 80 * 25; ++i) { t[2 * i] = ' '; t[2 * i + 1] = 7; }
}

void display_snapshot_rgb(uint8_t* out, int* width, int* height) {
  auto scale = [](uint8_t v) { return uint8_t((v << 2) | (v >> 4)); };
  if (g_mode->number == 3) {
    // Text mode: each 8x16 cell in its background colour, the glyph's pixels in its foreground.
    const uint8_t* t = lowmem(kTextBase);
    *width = 640; *height = 400;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 640; ++x) {
        const size_t cell = size_t(2 * ((y / 16) * 80 + x / 8));
        const uint8_t attr = t[cell + 1];
        const uint8_t bits = g_char_font[size_t(t[cell] * kCharRows + y % 16)];
        const auto& c = g_dac[(bits << (x % 8)) & 0x80 ? attr & 15 : (attr >> 4) & 7];
        uint8_t* p = out + 3 * (y * 640 + x);
        p[0] = scale(c[0]); p[1] = scale(c[1]); p[2] = scale(c[2]);
      }
    return;
  }
  window_flush();
  int w = g_mode->width, h = g_mode->height;
  *width = w; *height = h;
  // The 256 colours scaled once, then one 3-byte copy per pixel.
  std::array<std::array<uint8_t, 3>, 256> rgb;
  for (int i = 0; i < 256; ++i)
    rgb[i] = {scale(g_dac[i][0]), scale(g_dac[i][1]), scale(g_dac[i][2])};
  const uint8_t* src = g_vram.data();
  size_t n = size_t(w) * h;
  for (size_t i = 0; i < n; ++i) std::memcpy(out + 3 * i, rgb[src[i]].data(), 3);
}

static uint64_t refresh_period_ns() { return g_mode->vesa ? 1'000'000'000 / 60 : 1'000'000'000 / 70; }

uint64_t display_next_retrace_edge_ns(uint64_t t) {
  uint64_t p = refresh_period_ns(), phase = t % p, start = t - phase;
  if (phase < kRetraceNs) return start + kRetraceNs;
  return start + p;
}

uint64_t display_next_refresh_ns(uint64_t t) {
  uint64_t p = refresh_period_ns();
  return t - t % p + p;
}

bool display_in_retrace_ns(uint64_t t) { return t % refresh_period_ns() < kRetraceNs; }
uint64_t display_refresh_index_ns(uint64_t t) { return t / refresh_period_ns(); }

uint8_t display_port_in(uint16_t port) {
  switch (port) {
    case 0x3C9: {
      uint8_t v = g_dac[g_dac_read][g_dac_read_comp];
      if (++g_dac_read_comp == 3) { g_dac_read_comp = 0; g_dac_read = (g_dac_read + 1) & 255; }
      return v;
    }
    case 0x3C8: return uint8_t(g_dac_write);
    case 0x3C7: return 0;   // DAC state: last access was a write
    case 0x3DA: {
      if (!clock_in_handler()) clock_wait_step_retrace();
      return display_in_retrace_ns(clock_now_ns()) ? 0x08 : 0x00;
    }
    default: return 0xFF;
  }
}

void display_port_out(uint16_t port, uint8_t value) {
  switch (port) {
    case 0x3C7: g_dac_read = value; g_dac_read_comp = 0; break;
    case 0x3C8: g_dac_write = value; g_dac_write_comp = 0; break;
    case 0x3C9:
      // Each component lands at once, so a partly written colour is visible as such.
      g_dac[g_dac_write][g_dac_write_comp] = value & 63;
      if (++g_dac_write_comp == 3) { g_dac_write_comp = 0; g_dac_write = (g_dac_write + 1) & 255; }
      break;
    default: break;
  }
}
