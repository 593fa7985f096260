/*
 * Draws the status strip into backBuffer: the panel picture goes first, because DrawPanelImage
 * overwrites all 32 rows, and digits, keys and pupils go on top pixel by pixel through Plot, which
 * clips at the screen edge. The font buffers come from the pool, so AllocPanelFonts has to run
 * before LoadPanelFonts.
 */
#include "ray/panel.h"

#include <cstdio>
#include <cstring>

#include "ray/input.h"
#include "ray/player.h"
#include "ray/pool.h"
#include "ray/rng.h"
#include "ray/screen.h"
#include "ray/startup.h"

uint8_t* panelImage = nullptr;
uint8_t* notchImage = nullptr;
uint8_t* digitImage1 = nullptr;
uint8_t* digitImage2 = nullptr;
uint8_t* keyImage = nullptr;
int32_t pupilLeftX = 35, pupilRightX = 38, pupilY = 182;
uint32_t nextFaceTick = 0;

namespace {

constexpr int kPanelTop = 167;
constexpr int kDigitTop = 173;

void Plot(int x, int y, uint8_t colour) {
  if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight)
    backBuffer[y * kScreenWidth + x] = colour;
}

}  // namespace

void AllocPanelFonts() {
  // Each buffer is its picture plus two bytes: 10 x 140 + 2 = 1402, and 12 x 33 + 2 = 398.
  digitImage1 = static_cast<uint8_t*>(PoolAlloc(1402));
  digitImage2 = static_cast<uint8_t*>(PoolAlloc(1402));
  keyImage = static_cast<uint8_t*>(PoolAlloc(398));
  if (digitImage1 == nullptr || digitImage2 == nullptr || keyImage == nullptr)
    FatalExit("Error: Could not allocate memory for Control Panel Fonts\n");
}

void LoadPanelFonts() {
  LoadPcc("numstr1.pcc", digitImage1, 10, 140);
  LoadPcc("numstr2.pcc", digitImage2, 10, 140);
  LoadPcc("keys.pcc", keyImage, 12, 33);
}

void DrawPanelImage() {
  std::memcpy(backBuffer + kPanelTop * kScreenWidth, panelImage, 320 * 32);
}

// The glyphs lie one under another, 14 rows each, so digit 3 starts at byte 420. Colour 0 is
// transparent.
void DrawPanelDigit(int digit, const uint8_t* image, int x, int y) {
  const uint8_t* src = image + 140 * digit;
  for (int r = 0; r < 14; ++r)
    for (int c = 0; c < 10; ++c)
      if (src[r * 10 + c] != 0) Plot(x + c, y + r, src[r * 10 + c]);
}

// Works from the last digit leftwards: 105 at x 142 puts 5 at 142, 0 at 132 and 1 at 122.
void DrawPanelValue(int32_t value, const uint8_t* image, int x) {
  char text[16];
  const int n = std::snprintf(text, sizeof text, "%d", int(value));
  for (int i = n - 1; i >= 0; --i, x -= 10)
    if (text[i] >= '0' && text[i] <= '9') DrawPanelDigit(text[i] - '0', image, x, kDigitTop);
}

void DrawPanelNumbers() {
  DrawPanelValue(weaponAmmo[currentWeapon & 3], digitImage1, 142);
  DrawPanelValue(playerHealth, digitImage1, 82);
  DrawPanelValue(playerArmour, digitImage2, 236);
}

void DrawPanelKeys() {
  constexpr int kKeyX[3] = {164, 177, 190};
  for (int k = 0; k < 3; ++k) {
    if ((keysOwned & (1 << k)) == 0) continue;
    // A key takes 11 rows of 12 bytes; the twelfth column is skipped, and colour 0 is drawn too.
    const uint8_t* src = keyImage + 132 * k;
    for (int r = 0; r < 11; ++r)
      for (int c = 0; c < 11; ++c) Plot(kKeyX[k] + c, 174 + r, src[r * 12 + c]);
  }
}

void AnimateFace() {
  Plot(35, 182, 16);
  Plot(38, 182, 16);
  Plot(pupilLeftX, pupilY, 29);
  Plot(pupilRightX, pupilY, 29);
  if (tickCount >= nextFaceTick) {
    // The pupils are already drawn, so the new position shows on the next call.
    nextFaceTick = tickCount + 200;
    int32_t r = NextRandom();
    pupilLeftX = (r & 2) != 0 ? 35 : 34;
    pupilY = (r & 1) != 0 ? 182 : 181;
    r = NextRandom();
    pupilRightX = (r & 2) != 0 ? 38 : 37;
  }
}

void ResetFace() {
  pupilLeftX = 35;
  pupilRightX = 38;
  pupilY = 182;
  nextFaceTick = 0;
}
