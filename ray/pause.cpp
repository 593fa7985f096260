/*
 * Keeps a copy of the view in saveBuffer and redraws it warped, straight into screen memory, until
 * P is pressed again. PauseGame advances the counters in pauseState and calls PauseEffect once per
 * pass. For each row, PauseEffect works out two end points in the source picture, and DrawRow
 * samples along the line between them.
 */
#include "ray/pause.h"

#include <cstring>

#include "platform/clock.h"
#include "platform/lowmem.h"
#include "ray/draw.h"
#include "ray/fixed.h"
#include "ray/input.h"
#include "ray/screen.h"

PauseState pauseState{};

namespace {

constexpr int kRows = 168;
constexpr int32_t kScreenBytes = kScreenWidth * kScreenHeight;
constexpr int32_t kCentreX = 152, kCentreY = 84;

struct Point {
  int32_t x, y;
};

// The rotation leaves its result in the shared rotX and rotY, so it is copied out before a second
// call overwrites it.
Point Rotate(int32_t cx, int32_t cy, int32_t px, int32_t py, int32_t angle) {
  RotatePointFixed(cx, cy, px, py, angle);
  return {rotX, rotY};
}

// Sideways shift of row i in whole pixels, a sine wave along the rows. A w of 4096 gives 16 pixels
// at the peak.
int32_t RowShift(int32_t w, int32_t v, int i) {
  return FixMul(WrapMul(w >> 8, 65536), SinTable[WrapAdd(WrapMul(8, v), 32 * i) & kAngleMask]) >> 16;
}

// One row by the common rule: 304 bytes from p to q, written from offset row * 320 + x0; bytes
// outside the screen memory are not written.
void DrawRow(uint8_t* screen, const uint8_t* source, int row, int32_t x0, Point p, Point q) {
  // 205 / 65536 is about 1 / 320. Unrotated ends 8 and 327 give a step of 319 * 205 = 65395, just
  // under one pixel.
  const int32_t stepX = FixMul(WrapSub(q.x, p.x), 205), stepY = FixMul(WrapSub(q.y, p.y), 205);
  uint32_t px = uint32_t(p.x), py = uint32_t(p.y);
  const int32_t start = row * kScreenWidth + x0;
  for (int j = 0; j < 304; ++j, px += uint32_t(stepX), py += uint32_t(stepY)) {
    const int32_t at = start + j;
    if (at < 0 || at >= kScreenBytes) continue;
    // Unsigned coordinates keep both remainders inside the 320 x 168 source; an x of -1 becomes
    // 65535 and reads column 255.
    const uint32_t sx = (px >> 16) % 320u, sy = (py >> 16) % uint32_t(kRows);
    screen[at] = source[sy * kScreenWidth + sx];
  }
}

void DrawRotate(uint8_t* screen, const uint8_t* source, int32_t w, int32_t shiftBy) {
  for (int i = 0; i < kRows; ++i)
    DrawRow(screen, source, i, 7 + RowShift(w, shiftBy, i), Rotate(kCentreX, kCentreY, 8, i, w),
            Rotate(kCentreX, kCentreY, 327, i, w));
}

}  // namespace

void PauseEffect(PauseState& st) {
  uint8_t* screen = lowmem(0xA0000);
  const int32_t w = st.wobble;
  switch (st.effect) {
    case 0:
      DrawRotate(screen, saveBuffer, w, w);
      break;
    case 2:
      // The right end turns by half the angle of the left, so the rows shear as well as turn.
      for (int i = 0; i < kRows; ++i)
        DrawRow(screen, saveBuffer, i, 8, Rotate(kCentreX, kCentreY, 8, i, w),
                Rotate(kCentreX, kCentreY, 327, i, w >> 1));
      break;
    case 3:
      // Centre and point change places here: the fixed centre is turned about each row end.
      for (int i = 0; i < kRows; ++i)
        DrawRow(screen, saveBuffer, i, 8, Rotate(8, i, kCentreX, kCentreY, w),
                Rotate(327, i, kCentreX, kCentreY, w));
      break;
    case 4:
      // PauseGame counts frame up before the call, so 15 passes feed back and the 16th starts
      // afresh from the saved view.
      if ((st.frame & 16) != 0) {
        st.frame = 0;
        DrawRotate(screen, saveBuffer, w, w);
      } else {
        // The screen feeds itself: each frame warps the last one, read as it is written.
        DrawRotate(screen, screen, w, st.zoom);
      }
      break;
    case 5:
      for (int i = 0; i < kRows; ++i) {
        // The turn differs from row to row. The first results are 16.16 and serve as centres,
        // which are whole units, hence the shifts by 16.
        const Point m1 = Rotate(kCentreX, kCentreY, 8, i, 2 * (i - w));
        const Point m2 = Rotate(kCentreX, kCentreY, 327, i, i + w);
        DrawRow(screen, saveBuffer, i, 8, Rotate(m1.x >> 16, m1.y >> 16, 8, i, i + w),
                Rotate(m2.x >> 16, m2.y >> 16, 327, i, 2 * (i - w)));
      }
      break;
    default:
      break;   // effect 1 leaves the last picture
  }
}

void PauseGame() {
  std::memcpy(saveBuffer, backBuffer, size_t(kScreenWidth) * kRows);
  DrawText("PAUSE", 160, 183);
  BlitView(backBuffer);
  // Zeroed counters make the first picture effect 0 without distortion. The wait for P's release
  // afterwards keeps the opening press from ending the pause at once.
  pauseState = {};
  PauseEffect(pauseState);
  while (lastScanCode == 0x19) platform_yield();
  for (;;) {
    bool pressed = false;
    if (newKeyFlag != 0) {
      // P is waited out before returning, so the same press is not still held in the game; another
      // key skips to the next effect.
      if (lastScanCode == 0x19) {
        while (lastScanCode == 0x19) platform_yield();
        return;
      }
      newKeyFlag = 0;
      pressed = true;
    }
    PauseState& st = pauseState;
    ++st.frame;
    ++st.phase;
    PauseEffect(st);
    if ((st.phase & 512) != 0 || pressed) {
      st.effect = (st.effect + 1) % 6;
      st.frame = 0;
      st.phase = 0;
    }
    // An effect's 512 phases are a quarter of the 2048-step turn, so the wobble climbs from 0
    // towards 4096; phase 256 gives about 2896.
    st.wobble = (SinTable[st.phase & kAngleMask] * 4096) >> 16;
    st.zoom = (st.zoom + 4) & kAngleMask;
    // Paced by the retrace, so that a 512-frame effect lasts seconds, not milliseconds.
    WaitRetrace();
  }
}
