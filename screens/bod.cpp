/*
 * Runs the lock screen as a loop that ends once retval leaves its running value. A press on a
 * wheel button sets that wheel in motion, and every pass moves the wheels along a strip of digits
 * and redraws them. A wheel's value changes only when it comes to rest on a whole digit. All
 * pictures live at fixed offsets in Screen2 and are drawn into Screen1.
 */
#include "screens/bod.h"

#include <algorithm>
#include <cstddef>

#include "engine/palette.h"
#include "engine/screen.h"
#include "screens/overlays.h"
#include "screens/toolkit.h"

namespace {

constexpr int32_t kCell = 1152;          // one 24 x 48 digit cell
constexpr int32_t kStrip = 10 * kCell;   // 11,520: the strip, read twice one after the other
// The doubled strip ends at 23,040, before the panel; the panel's 44,304 bytes end exactly at
// 69,304, where the pointer picture begins.
constexpr int32_t kPanelOffset = 25000, kTargetOffset = 69304;
constexpr int32_t kPanelX = 220, kPanelY = 269;
// Must divide kCell evenly, or a wheel would miss the exact stop; 1152 / 48 gives 24 passes per
// digit.
constexpr int32_t kStep = 48;            // bytes (two rows) a wheel turns per pass

using Rect = BodRect;
struct Wheel {
  int32_t x, y;                 // window
  Rect up, down;                // buttons
  int32_t up_x, up_y, down_x, down_y;   // pressed images
};
constexpr Wheel kWheels[6] = {
    {225, 201, {222, 272, 250, 298}, {221, 308, 250, 333}, 221, 269, 221, 304},
    {271, 202, {263, 272, 291, 300}, {262, 306, 290, 333}, 263, 269, 264, 305},
    {342, 202, {342, 271, 369, 300}, {341, 308, 370, 334}, 341, 271, 340, 306},
    {388, 203, {385, 274, 411, 301}, {385, 308, 411, 336}, 383, 271, 382, 307},
    {456, 204, {458, 274, 486, 301}, {458, 309, 485, 335}, 456, 272, 457, 307},
    {503, 204, {501, 276, 528, 301}, {501, 310, 527, 334}, 499, 273, 499, 308},
};
constexpr Rect kOk = {339, 344, 415, 369};

bool Hit(const Rect& r) { return InRect(cmpx, cmpy, r.left, r.top, r.right, r.bottom); }
uint8_t* Panel() { return Screen2 + kPanelOffset; }
uint8_t* Pointer() { return Screen2 + kTargetOffset; }
uint8_t* Back() { return Pointer() + kPointerBytes; }

// Finds the matching spot in the panel picture, 312 bytes a row: (221, 304) is 35 rows down and 1
// across, offset 10,921.
void DrawPressed(int32_t x, int32_t y) {
  press(x, y, Screen1, Panel() + (y - kPanelY) * 312 + (x - kPanelX));
}

}  // namespace

BodRect BodWheelButton(int32_t wheel, bool up) {
  // A wheel number outside 0..5 gives the nearest end wheel.
  const Wheel& k = kWheels[size_t(std::clamp(wheel, 0, 5))];
  return up ? k.up : k.down;
}

BodRect BodOkButton() { return kOk; }

int32_t bod(int32_t ca, int32_t cb, int32_t cc, int32_t cd, int32_t ce, int32_t cf) {
  if (int32_t r; TakeOverlayResult(NextOverlayResults.bod, r)) return r;
  ScreenEnter();
  if (!ScreenReadFiles({{"bod\\nums.bin", Screen2, kStrip},
                        {"bod\\nums.bin", Screen2 + kStrip, kStrip},
                        {"bod\\buttons.bin", Panel(), 44304},
                        {"bod\\target.bin", Pointer(), 13824},
                        {"bod\\scn.pal", Pal1.data(), 768},
                        {"bod\\scn.bin", Screen1, kPlaneSize}})) {
    ScreenRestoreTransfer();
    return -1;
  }
  int32_t move_sound = ScreenLoadSample("bod\\move.wav");
  int32_t mover_sound = ScreenLoadSample("bod\\mover.wav");
  int32_t done_sound = ScreenLoadSample("bod\\done.wav");

  int32_t p[6], motion[6], value[6];
  for (int32_t w = 0; w < 6; ++w) {
    // Cell 9 of the strip, which shows digit 0. The 144 bytes taken off when drawing start the
    // window six rows above the cell.
    p[w] = 10368;
    motion[w] = 0;
    value[w] = 0;
    printnum(kWheels[w].x, kWheels[w].y, Screen1, Screen2 + p[w] - 144);
  }
  ScreenShow(Back());
  bool drawn_pressed = false;
  while (retval == kScreenRunning) {
    ScreenPassStart(Back());
    if (RightDown()) retval = 0;
    if (LeftDown()) {
      if (Hit(kOk))
        retval = (ca != 0 && cb != 0 && cc != 0 && cd != 0 && ce != 0 && value[5] == cf) ? 1 : 0;
      // A held button turns a wheel by one digit only; the next turn needs a release first.
      if (debounce == 0) {
        debounce = 1;
        for (int32_t w = 0; w < 6; ++w) {
          const Wheel& k = kWheels[w];
          bool up = Hit(k.up), down = Hit(k.down);
          if (!up && !down) continue;
          motion[w] = up ? -kStep : kStep;
          ScreenPlay(move_sound);
          if (up) DrawPressed(k.up_x, k.up_y);
          else DrawPressed(k.down_x, k.down_y);
          drawn_pressed = true;
        }
      }
    } else {
      if (drawn_pressed) {
        unpressall(kPanelX, kPanelY, Screen1, Panel());
        ScreenPlay(mover_sound);
        drawn_pressed = false;
      }
      debounce = 0;
    }
    for (int32_t w = 0; w < 6; ++w) {
      p[w] += motion[w];
      if (p[w] % kCell == 0) {
        motion[w] = 0;
        // Digits run backwards along the strip: cell 9 is 0, cell 8 is 1. Cell 10 lies in the
        // second copy and gives -1, which the remainder steps turn into 9.
        value[w] = ((9 - p[w] / kCell) % 10 + 10) % 10;
      }
      // Together the two wraps keep the offset from 1152 up to below 12,672, so the window never
      // starts before the strip and runs on into its second copy.
      if (p[w] > 10368) p[w] -= kStrip;
      if (p[w] < kCell) p[w] += kStrip;
      printnum(kWheels[w].x, kWheels[w].y, Screen1, Screen2 + p[w] - 144);
    }
    ScreenPassEnd(Back(), Pointer());
  }
  ScreenRestoreTransfer();
  if (retval == 1) ScreenPlay(done_sound);
  ScreenReleaseSamples();
  return retval;
}
