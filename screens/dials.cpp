/*
 * Runs a switch puzzle: dragged switches choose targets, and the dials creep toward them a
 * fraction of a position per pass. Each pass of dials() reads the mouse, updates the dragged
 * control, calls MoveDials, tests the averaged reading dialt and redraws the panel. Switches and
 * dials are globals, so a later visit finds them as they were left. The loop ends when retval
 * changes, through the right button or through dialt reaching 7.
 */
#include "screens/dials.h"

#include <algorithm>
#include <array>

#include "engine/palette.h"
#include "engine/screen.h"
#include "screens/overlays.h"
#include "screens/screens.h"
#include "screens/toolkit.h"

int32_t mainswitch = 0, sw1 = 2, sw2 = 2, sw3 = 2;
int32_t dial1 = 0, dial2 = 0, dial3 = 0, dial1t = 0, dial2t = 0, dial3t = 0;
int32_t dial1d = 0, dial2d = 0, dial3d = 0;
int32_t dial2f = 0, dial3f = 0, dialt = 0, dialtf = 0, played = 0;

namespace {

// The sheets one after another in the scratch planes.
constexpr int32_t kClox = 0, kSwitch = 244530, kSmall = kSwitch + 34992, kBswitch = kSmall + 17248;
constexpr int32_t kTarget = kBswitch + 34000, kBack = kTarget + kPointerBytes, kBalls = kTarget + 13824;

uint8_t* At(int32_t offset) { return Screen2 + offset; }

// The references bind to the globals, so changing a Dial from BigDials changes the panel's lasting
// state.
struct Dial {
  int32_t &pos, &target, &dir, &sub;
  int32_t x;      // on the screen
  int32_t sheet;  // column in the dial sheet
};

// What each small switch position adds to the targets of dials 1, 2 and 3.
constexpr int32_t kAdds[3][3][3] = {
    {{1, 3, 3}, {3, 5, 6}, {-3, 2, -5}},
    {{4, 2, -1}, {1, 2, -1}, {3, -2, 3}},
    {{-4, 3, -1}, {-1, 1, -2}, {0, 0, 2}},
};
constexpr int32_t kLamp1[8] = {0, 1, 2, 1, 0, 0, 0, 0};
constexpr int32_t kLamp2[8] = {3, 3, 3, 3, 3, 4, 5, 4};

struct SwitchPlace {
  int32_t x, y, sheet;
};
constexpr SwitchPlace kSwitches[3] = {{34, 296, 0}, {74, 292, 36}, {110, 291, 72}};

enum Control { kNone = -1, kMain = 0, kSw1, kSw2, kSw3 };

// Any other value, kNone included, yields mainswitch, so callers test for kNone first.
int32_t& ControlValue(int32_t control) {
  switch (control) {
    case kSw1: return sw1;
    case kSw2: return sw2;
    case kSw3: return sw3;
    default: return mainswitch;
  }
}

std::array<Dial, 3> BigDials() {
  return {{{dial1, dial1t, dial1d, dial1f, 265, 0},
           {dial2, dial2t, dial2d, dial2f, 405, 95},
           {dial3, dial3t, dial3d, dial3f, 538, 190}}};
}

// Counts 0..7 show position 7 and 8..15 show 8, so a needle at the top trembles between the two.
void Flicker(int32_t& counter, int32_t& shown) {
  if (++counter >= 16) counter = 0;
  shown = 7 + counter / 8;
}

void DrawPanel() {
  std::array<Dial, 3> dialsets = BigDials();
  for (const Dial& d : dialsets) printdial(d.x, 109, Screen1, At(kClox + d.pos * 95 * 286 + d.sheet));
  printsdial(422, 319, Screen1, At(kSmall + 44 * dialt));
  printmswitch(55, 79, Screen1, At(kBswitch + mainswitch * 170 * 100));
  int32_t positions[3] = {sw1, sw2, sw3};
  for (int32_t k = 0; k < 3; ++k)
    printswitch(kSwitches[k].x, kSwitches[k].y, Screen1,
                At(kSwitch + positions[k] * 108 * 108 + kSwitches[k].sheet));
}

// Targets from the switches, then one step of the dials.
void MoveDials() {
  int32_t* targets[3] = {&dial1t, &dial2t, &dial3t};
  int32_t sums[3] = {0, 0, 0};
  // With the main switch off the sums stay 0 and the dials sink back.
  if (mainswitch == 1) {
    int32_t positions[3] = {sw1, sw2, sw3};
    for (int32_t s = 0; s < 3; ++s)
      for (int32_t n = 0; n < 3; ++n) sums[n] += kAdds[s][positions[s]][n];
  }
  for (int32_t n = 0; n < 3; ++n) *targets[n] = std::clamp(sums[n], 0, 7);

  std::array<Dial, 3> dialsets = BigDials();
  for (Dial& d : dialsets) {
    // Position 8 is only the flicker of 7; left as it is, it would seem above its target and start
    // to fall.
    if (d.pos == 8) d.pos = 7;
    d.dir = d.pos < d.target ? 1 : d.pos > d.target ? -1 : 0;
  }
  // The average uses the positions before this pass's step. Integer division makes 20 / 3 = 6, so
  // dialt reaches 7 only when all three dials stand at 7.
  dialt = (dial1 + dial2 + dial3) / 3;
  for (Dial& d : dialsets) {
    // From 0, `sub` needs 11 steps up for the first move (11 becomes 1) and 10 for each further
    // one. At the top the same field serves as the flicker counter.
    d.sub += d.dir;
    while (d.sub < 0) { d.sub += 10; --d.pos; }
    while (d.sub > 10) { d.sub -= 10; ++d.pos; }
    if (d.pos == d.target && d.pos >= 7) Flicker(d.sub, d.pos);
  }
  if (dialt >= 7) Flicker(dialtf, dialt);
  for (Dial& d : dialsets) d.pos = std::clamp(d.pos, 0, 8);
  dialt = std::clamp(dialt, 0, 8);
}

}  // namespace

int32_t dials() {
  if (int32_t r; TakeOverlayResult(NextOverlayResults.dials, r)) return r;
  ScreenEnter();
  if (!ScreenReadFiles({{"dials\\all.pal", Pal1.data(), 768},
                        {"dials\\all.bin", Screen1, kPlaneSize},
                        {"dials\\clox.bin", At(kClox), 244530},
                        {"dials\\switch.bin", At(kSwitch), 34992},
                        {"dials\\small.bin", At(kSmall), 17248},
                        {"dials\\bswitch.bin", At(kBswitch), 34000},
                        {"dials\\target.bin", At(kTarget), 13824},
                        {"dials\\balls.bin", At(kBalls), 1536}})) {
    ScreenRestoreTransfer();
    return -1;
  }
  DrawPanel();
  int32_t move_sound = ScreenLoadSample("dials\\move.wav");
  int32_t move2_sound = ScreenLoadSample("dials\\move2.wav");
  int32_t done_sound = ScreenLoadSample("dials\\done.wav");
  int32_t start_sound = ScreenLoadSample("wavs\\provstrt.wav");
  ScreenShow(At(kBack));
  int32_t dragged = kNone, drag_y = 0, drag_value = 0, sounded = 0, flash = 0;
  while (retval == kScreenRunning) {
    ScreenPresent();
    // The pointer comes off where it was drawn, before the mouse is read again. DrawPanel later
    // repaints the controls over anything outdated in the saved patch.
    restorebackground(omouse_x, omouse_y, Screen1, At(kBack));
    ScreenReadMouse();
    storebackground(omouse_x, omouse_y, Screen1, At(kBack));
    if (RightDown()) retval = 0;

    if (!LeftDown()) {
      dragged = kNone;
    } else if (dragged == kNone) {
      // A control stays held until the button is released, even when the pointer leaves it.
      if (InRect(cmpx, cmpy, 55, 79, 225, 179)) dragged = kMain;
      for (int32_t k = 0; k < 3 && dragged == kNone; ++k)
        if (InRect(cmpx, cmpy, kSwitches[k].x, kSwitches[k].y, kSwitches[k].x + 36, kSwitches[k].y + 108))
          dragged = kSw1 + k;
      if (dragged != kNone) {
        drag_value = sounded = ControlValue(dragged);
        drag_y = cmpy;
      }
    }
    if (dragged != kNone) {
      // The offset counts from where the drag began: starting at 1, 16 pixels down gives 2. The
      // result can be out of range until the clamps below, which must come before MoveDials uses
      // it as an index.
      ControlValue(dragged) = drag_value + floor_div(cmpy - drag_y, 16);
      sw1 = std::clamp(sw1, 0, 2);
      sw2 = std::clamp(sw2, 0, 2);
      sw3 = std::clamp(sw3, 0, 2);
      mainswitch = std::clamp(mainswitch, 0, 1);
      if (ControlValue(dragged) != sounded) {
        sounded = ControlValue(dragged);
        ScreenPlay(dragged == kMain ? move2_sound : move_sound);
      }
    }

    MoveDials();
    // Reaching the top sets played, so the next test succeeds in the same pass and ends the loop.
    // Played returns to 0 only once dialt has dropped to 0.
    if (played == 0 && dialt >= 7) {
      played = 1;
      ScreenPlay(done_sound);
    }
    if (dialt == 0) played = 0;
    if (played == 1 && dialt >= 7) {
      ScreenPlay(start_sound);
      retval = 1;
    }
    DrawPanel();

    // Each table entry lasts 4 of the 32 passes: the first lamp changes in the first half of the
    // cycle, the second in the other. With the main switch off both rest on entry 0.
    flash = mainswitch == 0 ? 0 : (flash + 1) % 32;
    drawball(484, 331, Screen1, At(kBalls + 256 * kLamp1[flash / 4]));
    drawball(524, 328, Screen1, At(kBalls + 256 * kLamp2[flash / 4]));
    printpointer(omouse_x, omouse_y, Screen1, At(kTarget));
  }
  int32_t result = dialt >= 7 ? 1 : retval;
  ScreenReleaseSamples();
  ScreenRestoreTransfer();
  return result;
}
