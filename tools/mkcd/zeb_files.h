// The files the adventure reads at start-up, written onto the synthetic CD: the hero palette and
// the pointer and verb-panel images. The builders are also the fixtures of the tests.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ZebCdFile {
  std::string name;              // host path under the CD root, lower case ("gfx/mouse/point.bin")
  std::vector<uint8_t> bytes;    // exactly the size the program reads
};

// The demo palette ("gfx\palette\zeb.pal"): colour 0 black, a grey ramp in 1..31, ten colour ramps
// of 16 shades in 32..191 (the hero colours 33..48 are the first ramp), and bright colours in
// 192..255 for the text colour sets. 6-bit values.
std::array<uint8_t, 768> zeb_demo_palette();
// First index of ramp `ramp` (0..9): shade s (0 dark .. 15 light) is at this + s.
constexpr int zeb_ramp(int ramp, int shade) { return 32 + ramp * 16 + shade; }

// The 15 resident files in the order the program loads them.
std::vector<ZebCdFile> zeb_resident_files();

// Writes them under `cd_root` (a host folder).
bool mkcd_write_zeb_files(const std::string& cd_root, std::string& error);
