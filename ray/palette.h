// DAC colours, the gamma offset, the damage flash and the two plasma shades.
#pragma once
#include <array>
#include <cstdint>

using Palette = std::array<uint8_t, 768>;

extern Palette levelPalette;
extern Palette workPalette;
extern int8_t gammaOffset;
extern uint8_t flashActive;
extern uint32_t flashEnd;
extern std::array<uint8_t, 256> plasmaSine;
extern std::array<uint8_t, 256> plasmaShade;
extern std::array<uint8_t, 4> plasmaPhase;

void SetPalette(int start, int count, const uint8_t* palette);
void GetPalette(int start, int count, uint8_t* palette);
void SetGammaColour(int index, int blue, int green, int red);
void ApplyGamma();
void FlashScreen();
void EndFlash();
// The plasma tables, and its phases back to the start.
void SetupPlasma();
// Slot 11 = slot 10 shaded by the moving plasma (both 128 x 128).
void AnimateWater();
// Shades the view rows of the back buffer in place.
void WarpView();
