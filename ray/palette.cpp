/*
 * Programs the VGA palette and produces the rippling light of the water and the options screen.
 * Colour changes start from levelPalette, which nothing here modifies, so gamma steps do not pile
 * up and a flash can be undone. The ripple sums four sine lookups into an index, which plasmaShade
 * turns into a lightTable row; SetupPlasma must fill both tables first. AnimateWater and WarpView
 * advance the same plasmaPhase, so each carries on from where the other stopped.
 */
#include "ray/palette.h"

#include <array>
#include <cmath>

#include "platform/clock.h"
#include "platform/ports.h"
#include "ray/draw.h"
#include "ray/input.h"
#include "ray/level.h"
#include "ray/screen.h"

Palette levelPalette{};
Palette workPalette{};
int8_t gammaOffset = 0;
uint8_t flashActive = 0;
uint32_t flashEnd = 0;
std::array<uint8_t, 256> plasmaSine{};
std::array<uint8_t, 256> plasmaShade{};
std::array<uint8_t, 4> plasmaPhase{};

namespace {

void WriteColour(int index, uint8_t r, uint8_t g, uint8_t b) {
  // The index and the three components form one sequence on the DAC; an interrupt handler touching
  // its ports in between would misplace the colour.
  clock_interrupts_disable();
  port_out8(0x3C8, uint8_t(index));
  // The DAC keeps six bits of each component.
  port_out8(0x3C9, r & 63);
  port_out8(0x3C9, g & 63);
  port_out8(0x3C9, b & 63);
  clock_interrupts_enable();
}

// The sum can reach 800 and wraps at 8 bits, which suits the 256-entry shade table: 300 becomes
// 44.
uint8_t PlasmaIndex(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  return uint8_t(plasmaSine[a] + plasmaSine[b] + plasmaSine[c] + plasmaSine[d]);
}

}  // namespace

void SetPalette(int start, int count, const uint8_t* palette) {
  if (start < 0 || start > 256 || count < 0 || start + count > 256) return;
  for (int i = start; i < start + count; ++i)
    WriteColour(i, palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2]);
}

void GetPalette(int start, int count, uint8_t* palette) {
  if (start < 0 || start > 256 || count < 0 || start + count > 256) return;
  for (int i = start; i < start + count; ++i) {
    clock_interrupts_disable();
    port_out8(0x3C7, uint8_t(i));
    palette[i * 3] = port_in8(0x3C9);
    palette[i * 3 + 1] = port_in8(0x3C9);
    palette[i * 3 + 2] = port_in8(0x3C9);
    clock_interrupts_enable();
  }
}

void SetGammaColour(int index, int blue, int green, int red) {
  auto adjust = [](int v) {
    // Components lie in 0..63, so a negative offset can only go below 0 and a positive one only
    // above 63. Without the limit, 60 + 10 = 70 would be masked to 6 by WriteColour, turning
    // bright into dark.
    v += gammaOffset;
    if (gammaOffset < 0 && v < 0) v = 0;
    if (gammaOffset >= 0 && v > 63) v = 63;
    return uint8_t(v);
  };
  WriteColour(index, adjust(red), adjust(green), adjust(blue));
}

void ApplyGamma() {
  for (int i = 0; i < 256; ++i)
    SetGammaColour(i, levelPalette[i * 3 + 2], levelPalette[i * 3 + 1], levelPalette[i * 3]);
}

void FlashScreen() {
  // Set before the check, so a hit during a flash prolongs it: calls at ticks 1000 and 1030 end it
  // at 1094, not 1064.
  flashEnd = tickCount + 64;
  if (flashActive != 0) return;
  GetPalette(0, 256, workPalette.data());
  for (int i = 0; i < 256; ++i) workPalette[i * 3] = 63;
  SetPalette(0, 256, workPalette.data());
  flashActive = 1;
}

void EndFlash() {
  if (flashActive != 0 && tickCount >= flashEnd) {
    SetPalette(0, 256, levelPalette.data());
    flashActive = 0;
  }
}

void SetupPlasma() {
  plasmaPhase = {};   // the water's ripple starts from the same place every run
  // Values run from 0 to 200: entry 0 is 100, entry 64 is 200 and entry 192 is 0.
  for (int k = 0; k < 256; ++k)
    plasmaSine[k] = uint8_t((std::sin(2.0 * 3.141592654 * k / 256.0) + 1.0) * 100.0);
  // Two triangle waves between 31 and 15, so every value is a valid light row. Entries 255 and 0
  // are both 31, which hides the wrap of the index.
  for (int k = 0; k < 256; ++k) {
    double v;
    if (k <= 62)
      v = 31 - 0.25 * k;
    else if (k <= 126)
      v = 15 + 0.25 * (k - 63);
    else if (k <= 190)
      v = 31 - 0.25 * (k - 127);
    else
      v = 15 + 0.25 * (k - 191);
    plasmaShade[k] = uint8_t(v);
  }
}

void AnimateWater() {
  // Slot 10 is only read and slot 11 is rewritten in full, so shading does not build up over the
  // frames. Both are taken as 128 x 128 texels.
  const uint8_t* src = textureData[10];
  uint8_t* dst = textureData[11];
  if (src == nullptr || dst == nullptr) return;
  // A texel's plasma index is the sum of a row's part (phases a, b) and a column's part (c, d),
  // 8 bits wide; the columns' parts are the same on every row.
  std::array<uint8_t, 128> columnPart;
  uint8_t c = plasmaPhase[2], d = plasmaPhase[3];
  for (int i = 0; i < 128; ++i, c = uint8_t(c + 3), d = uint8_t(d + 2))
    columnPart[size_t(i)] = uint8_t(plasmaSine[c] + plasmaSine[d]);
  std::array<const uint8_t*, 256> shadeRow;
  for (int k = 0; k < 256; ++k) shadeRow[size_t(k)] = lightTable.data() + plasmaShade[size_t(k)] * 256;
  uint8_t a = plasmaPhase[0], b = plasmaPhase[1];
  for (int j = 0; j < 128; ++j, a = uint8_t(a + 3), b = uint8_t(b + 1)) {
    const uint8_t rowPart = uint8_t(plasmaSine[a] + plasmaSine[b]);
    for (int i = 0; i < 128; ++i)
      dst[j * 128 + i] = shadeRow[uint8_t(rowPart + columnPart[size_t(i)])][src[j * 128 + i]];
  }
  plasmaPhase[0] = uint8_t(plasmaPhase[0] + 4);
  plasmaPhase[1] = uint8_t(plasmaPhase[1] + 2);
  plasmaPhase[2] = uint8_t(plasmaPhase[2] + 3);
  plasmaPhase[3] = uint8_t(plasmaPhase[3] + 1);
}

void WarpView() {
  uint8_t a = plasmaPhase[0], b = plasmaPhase[1];
  for (int j = 0; j < kViewRows; ++j) {
    uint8_t c = plasmaPhase[2], d = plasmaPhase[3];
    uint8_t* row = backBuffer + j * kScreenWidth;
    for (int i = 0; i < kScreenWidth; ++i) {
      // Shades the pixel in place, so the caller has to restore the view before the next call.
      row[i] = lightTable[plasmaShade[PlasmaIndex(a, b, c, d)] * 256 + row[i]];
      c = uint8_t(c + 4);
      d = uint8_t(d + 2);
    }
    a = uint8_t(a + 3);
    b = uint8_t(b + 4);
  }
  plasmaPhase[0] = uint8_t(plasmaPhase[0] + 4);
  // Two phases run backwards here, unlike in AnimateWater; the cast wraps them from 0 to the top
  // of the table.
  plasmaPhase[1] = uint8_t(plasmaPhase[1] - 2);
  plasmaPhase[2] = uint8_t(plasmaPhase[2] + 3);
  plasmaPhase[3] = uint8_t(plasmaPhase[3] - 1);
}
