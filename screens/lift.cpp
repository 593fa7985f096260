/*
 * Shows the lift's four floor buttons and returns the floor chosen, 0 for the right button or -1
 * when a file is missing. A left click inside a button draws it pressed, plays a sound and sets a
 * short countdown that puts the floor into retval, ending the loop. A zero gotbut locks the top
 * button: it gets its own image and ignores clicks.
 */
#include "screens/lift.h"

#include "engine/palette.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "screens/overlays.h"
#include "screens/toolkit.h"

namespace {

constexpr int32_t kButtonBytes = 48 * 48;
constexpr int32_t kButtonX = 291;

struct FloorButton {
  int32_t floor, y, raised, pressed;
};
// Top to bottom; the top button shows image 0 while it cannot be used.
constexpr FloorButton kButtons[4] = {{4, 67, 1, 2}, {3, 136, 3, 4}, {2, 193, 5, 6}, {1, 255, 7, 8}};

uint8_t* Buttons() { return Screen2; }
// Nine images of 2,304 bytes come first, so the pointer starts at 20,736.
uint8_t* Pointer() { return Screen2 + 9 * kButtonBytes; }
uint8_t* Back() { return Pointer() + kPointerBytes; }

void DrawRaised(int32_t gotbut) {
  for (const FloorButton& b : kButtons) {
    int32_t image = (b.floor == 4 && gotbut == 0) ? 0 : b.raised;
    printlift(kButtonX, b.y, Screen1, Buttons() + image * kButtonBytes);
  }
}

}  // namespace

int32_t lift(int32_t gotbut) {
  if (int32_t r; TakeOverlayResult(NextOverlayResults.floor, r)) return r;
  gotbut = gotbut != 0 ? 1 : 0;
  ScreenEnter();
  if (!ScreenReadFiles({{"lift\\all.pal", Pal1.data(), 768},
                        {"lift\\all.bin", Screen1, kPlaneSize},
                        {"lift\\buts.bin", Buttons(), 9 * kButtonBytes},
                        {"lift\\pointer.bin", Pointer(), 13824}})) {
    ScreenRestoreTransfer();
    return -1;
  }
  int32_t press_sound = ScreenLoadSample("lift\\press.wav");
  int32_t release_sound = ScreenLoadSample("lift\\upress.wav");
  DrawRaised(gotbut);
  ScreenShow(Back());
  bool pressed = false;
  int32_t leaveforfloor = -1, timetoexit = -1;
  while (retval == kScreenRunning) {
    ScreenPassStart(Back());
    if (RightDown()) retval = 0;
    // debounce lets one press count once, however long the button is held.
    if (LeftDown() && debounce == 0) {
      debounce = 1;
      for (const FloorButton& b : kButtons) {
        if (b.floor == 4 && gotbut == 0) continue;
        // The button areas do not overlap, so a click hits one at most.
        if (!InRect(cmpx, cmpy, kButtonX, b.y, kButtonX + 48, b.y + 48)) continue;
        printlift(kButtonX, b.y, Screen1, Buttons() + b.pressed * kButtonBytes);
        ScreenPlay(press_sound);
        pressed = true;
        if (leaveforfloor == -1) {
          leaveforfloor = b.floor;
          timetoexit = 1;
        }
      }
    } else if (!LeftDown() && debounce == 1) {
      debounce = 0;
      if (pressed) {
        pressed = false;
        ScreenPlay(release_sound);
        DrawRaised(gotbut);
      }
    }
    // A count of 1 set above runs out in this same pass; -1 means no exit is pending. A floor
    // chosen here replaces a 0 from the right button.
    if (timetoexit > 0 && --timetoexit == 0) retval = leaveforfloor;
    ScreenPassEnd(Back(), Pointer());
  }
  stopas(0);
  ScreenReleaseSamples();
  ScreenRestoreTransfer();
  return retval;
}
