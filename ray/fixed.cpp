/*
 * Fills the renderer's tables once and turns points with them. Both rotations leave their result
 * in rotX and rotY, so a caller must copy it before the next call. BuildTables relies on its own
 * order: the view boxes and ray steps are made by rotating, which needs the sines and cosines
 * first.
 */
#include "ray/fixed.h"

#include <algorithm>
#include <cmath>

std::array<int32_t, 2048> CosTable;
std::array<int32_t, 2048> SinTable;
std::array<int32_t, 321> ColumnAngle;
std::array<int32_t, 321> ColumnCos;
std::array<int32_t, 168> RowDistance;
std::array<int32_t, 168> RowHalfWidth;
std::array<int32_t, 1024> Reciprocal;
std::array<ViewBoxEntry, 2049> ViewBox;
std::array<int32_t, 2049> RayStepX;
std::array<int32_t, 2049> RayStepY;
int32_t rotX = 0, rotY = 0;

namespace {

// trunc(x + 0.5): the tables' rounding (truncation toward zero, also for negative values).
int32_t RoundHalfUp(double x) { return int32_t(x + 0.5); }

// Column 0 gives -170. Truncation toward zero makes columns 159 (-0.57) and 160 (0.5) share offset
// 0.
int32_t ColumnOffset(int n) { return int32_t(n * 1.065625 - 170.0); }

void RotateSums(int32_t cx, int32_t cy, int32_t px, int32_t py, int32_t angle) {
  int32_t dx = WrapShl(WrapSub(px, cx), 16);
  int32_t dy = WrapShl(WrapSub(py, cy), 16);
  // The mask wraps any angle into the table, also negative ones: -170 reads entry 1878.
  int32_t cs = CosTable[angle & kAngleMask];
  int32_t sn = SinTable[angle & kAngleMask];
  rotX = WrapSub(WrapAdd(WrapShl(cx, 16), FixMul(dx, cs)), FixMul(dy, sn));
  rotY = WrapAdd(WrapAdd(WrapShl(cy, 16), FixMul(dx, sn)), FixMul(dy, cs));
}

}  // namespace

void RotatePointFixed(int32_t cx, int32_t cy, int32_t px, int32_t py, int32_t angle) {
  RotateSums(cx, cy, px, py, angle);
}

void RotatePoint(int32_t cx, int32_t cy, int32_t px, int32_t py, int32_t angle) {
  RotateSums(cx, cy, px, py, angle);
  rotX >>= 16;
  rotY >>= 16;
}

void BuildTables() {
  for (int j = 0; j < 2048; ++j) {
    CosTable[j] = RoundHalfUp(65536.0 * std::cos(j * 6.283 / 2048.0));
    SinTable[j] = RoundHalfUp(65536.0 * std::sin(j * 6.283 / 2048.0));
  }
  for (int n = 0; n <= 320; ++n) {
    int32_t off = ColumnOffset(n);
    ColumnAngle[n] = -off;
    ColumnCos[n] = RoundHalfUp(65536.0 * std::cos(off * 6.283185307 / 2048.0));
  }
  for (int j = 0; j < 168; ++j) {
    // The half in 83.5 keeps the divisor from being zero; rows 0 to 83 get negative values.
    RowDistance[j] = 2 * RoundHalfUp(65536.0 * 269.0 / (j - 83.5));
    RowHalfWidth[j] = RoundHalfUp(65536.0 * 295.0 / (j - 83.5));
  }
  Reciprocal[0] = 0;
  for (int j = 1; j < 1024; ++j) Reciprocal[j] = RoundHalfUp(65536.0 / j);
  for (int k = 0; k <= 2048; ++k) {
    RotatePoint(0, 0, 512, 0, k + 170);
    int32_t px = rotX, py = rotY;
    RotatePoint(0, 0, 512, 0, k - 170);
    int32_t qx = rotX, qy = rotY;
    // The box spans the two view edges, 512 units long, and the viewer at 0, 0.
    ViewBox[k] = {std::min({px, qx, 0}), std::min({py, qy, 0}), std::max({px, qx, 0}),
                  std::max({py, qy, 0})};
  }
  for (int k = 0; k <= 2048; ++k) {
    RotatePointFixed(0, 0, 512, 0, k);
    int32_t dx = rotX, dy = rotY;
    // The axis with the larger share moves 8 units (524288) a step and the other in proportion, at
    // most about as far. Dividing by the larger share also keeps the divisor away from zero.
    bool majorX = k <= 256 || (k >= 769 && k <= 1280) || k >= 1793;
    if (majorX) {
      RayStepX[k] = (k >= 769 && k <= 1280) ? -524288 : 524288;
      RayStepY[k] = WrapShl(FixDiv(dy, dx < 0 ? -dx : dx), 3);
    } else {
      RayStepY[k] = (k <= 768) ? 524288 : -524288;
      RayStepX[k] = WrapShl(FixDiv(dx, dy < 0 ? -dy : dy), 3);
    }
  }
}
