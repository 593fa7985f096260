// The palette in memory, the DAC, fades to and from black on the vertical retrace, and the hero
// colours.
#pragma once
#include <array>
#include <cstdint>

extern std::array<uint8_t, 768> Pal1;
extern int32_t PalFadeOff;   // 1 after a fade-out until the next fade-in
extern int32_t discotime;    // the colour cycling's switch: -1 = off

void PaletteGet();
void PaletteFadeOff();
void PaletteFadeOn();
void PaletteBlank();
void Paletteborder();
void SetZebPal();
void PALETTESET();
void BLANKZERO();
void ZEBPALSET();
// Waits for the start of the next vertical retrace.
void WaitRetrace();
