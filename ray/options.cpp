/*
 * Runs its own loop over a frozen view until Esc or F1. Each round warps the picture, draws
 * labels, frame and bars over it, shows it, and restores the saved copy before looking at a key.
 * Changes go straight into the shared settings, so there is nothing to confirm or cancel.
 */
#include "ray/options.h"

#include <algorithm>
#include <cstring>

#include "ray/draw.h"
#include "ray/input.h"
#include "ray/mainloop.h"
#include "ray/palette.h"
#include "ray/panel.h"
#include "ray/player.h"
#include "ray/screen.h"
#include "ray/sound.h"

int32_t optionsItem = 1;

namespace {

// Must reach past the notch, drawn on rows 161 to 166, or its pixels would survive the restore.
constexpr int kSavedRows = 168;
const char* const kTitle = "3D OPTIONS SCREEN";
const char* const kLabels[3] = {"Background Volume", "Sound-FX Volume", "Mouse Speed"};
constexpr int kLabelY[3] = {64, 74, 84};

int SettingValue(int item) {
  return item == 1 ? int(bgVolume) : item == 2 ? int(fxVolume) : int(mouseSpeed);
}

// Sums are formed in int, so stepping down from 0 clamps instead of wrapping in a narrower type.
// Mouse speed stops at 1, not 0.
void ChangeSetting(int delta) {
  if (optionsItem == 1) {
    bgVolume = decltype(bgVolume)(std::clamp(int(bgVolume) + delta, 0, 63));
    PlayAmbience(sampleAmbience, bgVolume, 1);
  } else if (optionsItem == 2) {
    fxVolume = decltype(fxVolume)(std::clamp(int(fxVolume) + delta, 0, 63));
  } else {
    mouseSpeed = std::clamp(int(mouseSpeed) + delta, 1, 63);
  }
}

}  // namespace

// The caller must clear newKeyFlag first, or the F1 that opened the screen would close it in the
// first round.
void OptionsScreen() {
  std::memcpy(saveBuffer, backBuffer, size_t(kScreenWidth) * kSavedRows);
  const int h = fontHeight;
  int labelX[3], labelW[3];
  for (int k = 0; k < 3; ++k) {
    labelW[k] = TextWidth(kLabels[k]);
    labelX[k] = 160 - labelW[k];
  }
  const int titleX = 160 - TextWidth(kTitle);
  for (;;) {
    WarpView();
    DrawSprite(33, 161, 8, 6, notchImage);
    DrawTextLarge(kTitle, titleX, 16);
    for (int k = 0; k < 3; ++k) DrawTextShadow(kLabels[k], labelX[k], kLabelY[k]);
    ++dashPhase;
    const int k = std::clamp(optionsItem, 1, 3) - 1;
    const int x1 = labelX[k] - 3, x2 = labelX[k] + labelW[k] + 1;
    const int y1 = kLabelY[k] - 1, y2 = kLabelY[k] + h + 1;
    DashedVLine(x1, y1, y2, 255);
    DashedHLine(x1, y1, x2, 255);
    DashedVLine(x2, y1, y2, 255);
    DashedHLine(x1, y2, x2, 255);
    for (int i = 0; i < 3; ++i) ShadeBox(166, kLabelY[i], 64, h + 1, 7);
    // The bar's width in pixels is the setting itself, so the maximum of 63 just fits the 64-pixel
    // shaded box.
    for (int i = 0; i < 3; ++i) FillBox(165, kLabelY[i] - 1, SettingValue(i + 1), h + 1, 255);
    WaitRetrace();
    BlitView(backBuffer);
    // WarpView shades backBuffer in place; without this restore each round would shade the last
    // one's result. It also leaves the buffer as found on return.
    std::memcpy(backBuffer, saveBuffer, size_t(kScreenWidth) * kSavedRows);
    if (newKeyFlag == 0) continue;
    newKeyFlag = 0;
    switch (lastScanCode) {
      case 0x48:
        optionsItem = optionsItem <= 1 ? 3 : optionsItem - 1;
        break;
      case 0x50:
        optionsItem = optionsItem >= 3 ? 1 : optionsItem + 1;
        break;
      case 0x4D:
        ChangeSetting(+1);
        break;
      case 0x4B:
        ChangeSetting(-1);
        break;
      case 0x01:
      case 0x3B:
        return;
      default:
        break;
    }
  }
}
