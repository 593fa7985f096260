// Video memory, display modes, the VESA BIOS, the DAC and the retrace of the virtual PC.
//
// Modes: 3 (80x25 text), 13h (320x200x256, linear at A0000h), and the VESA modes 101h (640x480),
// 103h (800x600), 105h (1024x768), 107h (1280x1024), all 256 colours, banked through a 64 KB
// window A at A0000h whose position counts in granularity units (VORLIX_GRAN_KB, 64 by default).
// A write through the window lands in video memory at position x granularity + offset.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint32_t kVramSize = 2u * 1024 * 1024;

// INT 10h: AH=00h set mode (AL, bit 7 keeps memory), AH=02h/03h set/read the text cursor (DH row,
// DL column), AH=0Eh teletype output of AL in text mode, AX=1110h load CX text glyphs of BH bytes
// from ES:BP for the codes from DX on (the text mode draws no glyph until a program loads some),
// AH=0Fh get mode, AX=4F00h controller info
// (ES:DI), 4F01h mode info (CX, ES:DI), 4F02h set mode (BX, bit 15 keeps memory), 4F03h current
// mode, 4F05h window control (BH=0 set, 1 get; BL=window; DX=position). Registers are updated in
// place as the BIOS would. ES:DI buffers are read through lowmem().
struct RealModeRegs;
void display_int10(RealModeRegs& regs);

// The current mode number (3, 0x13, 0x101, ...), its size and pitch in bytes.
int display_mode();
int display_width();
int display_height();
int display_pitch();
bool display_is_graphics();

// The whole video memory, with the window's pending writes flushed into it.
const uint8_t* display_vram();
// Direct access for platform writers (video decode to screen): flush first, reload after.
uint8_t* display_vram_mut();
void display_vram_changed();

// Window A's position in granularity units; granularity in KB.
uint32_t display_window_position();
uint32_t display_granularity_kb();

// The DAC (6-bit components).
void display_dac_set(int index, uint8_t r, uint8_t g, uint8_t b);
void display_dac_get(int index, uint8_t* r, uint8_t* g, uint8_t* b);

// The visible picture: video memory of the current mode seen through the DAC, as RGB24
// (6-bit values scaled to 8-bit), width x height x 3 bytes. Text mode gives a rendered console.
void display_snapshot_rgb(uint8_t* out_rgb, int* width, int* height);

// The last kDisplayModeLogSize mode sets since the last reset, in order, with whether the picture
// each replaced showed anything (a byte of the old graphics mode's picture other than 0): what a
// program showed in a mode stays known after it has left it. Older entries are dropped, so that a
// long run does not keep every mode change it made.
struct DisplayModeSet {
  int number;
  bool replaced_drawn;
};
inline constexpr size_t kDisplayModeLogSize = 64;
const std::vector<DisplayModeSet>& display_mode_log();

// Text console: programs' text printed while a mode is up also goes to stdout.
void display_text_clear();

// Internal: called by platform_start.
void display_reset();
// Internal: the text mode's glyphs, 16 rows of 8 pixels for each of the 256 codes, as the
// programs loaded them (the window's picture redraws a text screen when they change).
constexpr size_t kDisplayFontBytes = 256 * 16;
const std::array<uint8_t, kDisplayFontBytes>& display_text_font();
// Internal: port access for 3C7h..3C9h and 3DAh.
uint8_t display_port_in(uint16_t port);
void display_port_out(uint16_t port, uint8_t value);
// Internal: the refresh clock (60 Hz in the VESA modes, 70 Hz in 13h and text), in ns: the next
// change of the retrace phase, whether t lies in the retrace, the refresh count, the next refresh.
uint64_t display_next_retrace_edge_ns(uint64_t t_ns);
bool display_in_retrace_ns(uint64_t t_ns);
uint64_t display_next_refresh_ns(uint64_t t_ns);
uint64_t display_refresh_index_ns(uint64_t t_ns);
