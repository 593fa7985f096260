/*
 * Holds the palette in Pal1 and exchanges it with the video DAC, which takes a start index and
 * then advances by itself through the components. Fades subtract an amount while writing, one step
 * per vertical retrace, so Pal1 keeps its colours apart from entry 0.
 */
#include "engine/palette.h"

#include "engine/startup.h"
#include "platform/clock.h"
#include "platform/ports.h"

std::array<uint8_t, 768> Pal1{};
int32_t PalFadeOff = 0;
int32_t discotime = -1;

namespace {

constexpr uint16_t kDacRead = 0x3C7, kDacWrite = 0x3C8, kDacData = 0x3C9, kStatus = 0x3DA;
constexpr uint8_t kRetraceBit = 0x08;

// Writes all 256 entries of Pal1, each component lowered by `less` and floored at 0.
void WritePal1(int32_t less) {
  port_out8(kDacWrite, 0);
  for (uint8_t v : Pal1) port_out8(kDacData, uint8_t(v > less ? v - less : 0));
}

}  // namespace

void WaitRetrace() {
  if (clock_in_handler()) return;   // no time passes inside an interrupt handler
  // A retrace already running must end first, or the wait would return in its middle.
  while (port_in8(kStatus) & kRetraceBit) {}
  while (!(port_in8(kStatus) & kRetraceBit)) {}
}

void PaletteGet() {
  port_out8(kDacRead, 0);
  for (uint8_t& v : Pal1) v = port_in8(kDacData);
}

void PaletteFadeOff() {
  if (PalFadeOff == 1) return;
  PalFadeOff = 1;
  // DAC components reach at most 63, so all are black by s = 64.
  for (int32_t s = 0; s <= 66; s += 2) {
    WaitRetrace();
    WritePal1(s);
  }
}

void PaletteFadeOn() {
  PalFadeOff = 0;
  for (int32_t s = 64; s >= 0; s -= 2) {
    WaitRetrace();
    Pal1[0] = Pal1[1] = Pal1[2] = 0;
    WritePal1(s);
  }
}

void PaletteBlank() {
  // The wait runs before interrupts go off: the retrace bit only moves while they are on.
  WaitRetrace();
  clock_interrupts_disable();
  port_out8(kDacWrite, 0);
  for (int32_t i = 0; i < 768; ++i) port_out8(kDacData, 0);
  clock_interrupts_enable();
}

void Paletteborder() {
  clock_interrupts_disable();
  BLANKZERO();
  clock_interrupts_enable();
}

void SetZebPal() {
  // Replaces entries 192..207 in memory; the screen changes at the next write of Pal1.
  for (int32_t i = 0; i < 48; ++i) Pal1[size_t(576 + i)] = ZebPal[size_t(99 + i)];
}

void PALETTESET() { WritePal1(0); }

void BLANKZERO() {
  port_out8(kDacWrite, 0);
  port_out8(kDacData, 0);
  port_out8(kDacData, 0);
  port_out8(kDacData, 0);
}

void ZEBPALSET() {
  std::array<uint8_t, 48> dac{};
  port_out8(kDacRead, 128);
  for (uint8_t& v : dac) v = port_in8(kDacData);
  for (size_t i = 0; i < dac.size(); ++i) {
    uint8_t target = ZebPal[i];
    // Moves one unit per call, past Pal1: a component of 10 reaches 13 after three calls.
    if (dac[i] < target) ++dac[i];
    else if (dac[i] > target) --dac[i];
  }
  port_out8(kDacWrite, 128);
  for (uint8_t v : dac) port_out8(kDacData, v);
}
