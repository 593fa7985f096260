/*
 * Runs as one blocking sequence paced by retrace waits and the tick counter, and does not return
 * to its caller. The final fade counts levelPalette itself down, so the level's colours are lost
 * by then.
 */
#include "ray/death.h"

#include <cstddef>

#include "platform/clock.h"
#include "platform/platform.h"
#include "ray/input.h"
#include "ray/mainloop.h"
#include "ray/palette.h"
#include "ray/screen.h"
#include "ray/sound.h"
#include "ray/startup.h"

// A channel moves by one per step and then holds, so any gap up to 63 closes: one 10 away arrives
// at step 10.
void SettlePalette() {
  for (int step = 0; step < 63; ++step) {
    for (std::size_t i = 0; i < workPalette.size(); ++i) {
      if (workPalette[i] < levelPalette[i])
        ++workPalette[i];
      else if (workPalette[i] > levelPalette[i])
        --workPalette[i];
    }
    SetPalette(0, 256, workPalette.data());
    WaitRetrace();
    WaitRetrace();
  }
}

void PlayerDied() {
  FreeSoundSet(levelSet);
  sampleFailure = LoadSample("sound\\failure.wav");
  PlayEffect(sampleFailure, fxVolume, 63);
  SettlePalette();

  const char* text = "You have failed!, You will now restart...";
  const int w = TextWidth(text);
  const int x = 160 - w / 2;
  // A text 200 wide gives x = 60 and a box from 55 to 265, five pixels of margin on each side.
  const int bx = x - 5, br = bx + w + 10, bb = 71 + fontHeight + 10;
  FillBox(bx, 71, w + 10, fontHeight + 10, 0);
  DrawText(text, x, 76);
  BlitView(backBuffer);

  newKeyFlag = 0;
  const uint32_t start = tickCount;
  int level = 31;
  do {
    if (level > 0) {
      // The four areas meet around the message box without overlapping, so no pixel is shaded
      // twice in a pass and the box stays bright.
      ShadeBox(0, 0, bx, 199, level);
      ShadeBox(bx, 0, 320 - bx, 71, level);
      ShadeBox(br, 71, 320 - br, 128, level);
      ShadeBox(bx, bb, br - bx, 199 - bb, level);
      --level;
    }
    for (int k = 0; k < 5; ++k) WaitRetrace();
    BlitView(backBuffer);
  } while (tickCount - start <= 250);

  clock_delay_ms(1000);
  FreeSample(sampleFailure);
  for (int step = 0; step < 64; ++step) {
    for (int k = 0; k < 3; ++k) WaitRetrace();
    for (auto& c : levelPalette)
      if (c > 0) --c;
    SetPalette(0, 256, levelPalette.data());
  }
  ShutdownSystem();
  platform_exit(111);
}
