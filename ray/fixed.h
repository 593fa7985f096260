// 16.16 fixed point, the 2048-step angle scale and the renderer's precomputed tables.
#pragma once
#include <array>
#include <cstdint>

constexpr int32_t kFixOne = 65536;
constexpr int32_t kAngleMask = 2047;

// 32-bit arithmetic that wraps like the machine's registers (never signed-overflow UB).
constexpr int32_t WrapAdd(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
constexpr int32_t WrapSub(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }
constexpr int32_t WrapMul(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }
constexpr int32_t WrapShl(int32_t a, int n) { return int32_t(uint32_t(a) << n); }
constexpr int32_t WrapNeg(int32_t a) { return int32_t(0u - uint32_t(a)); }

// (a * b) >> 16 on the 64-bit product, low 32 bits kept.
constexpr int32_t FixMul(int32_t a, int32_t b) {
  return int32_t(uint32_t(uint64_t((int64_t(a) * int64_t(b)) >> 16)));
}

// (a << 16) / b truncated toward zero; a quotient beyond 32 bits saturates to +-0x7FFFFFFF and
// a zero divisor gives the saturated value of a's sign (callers test for zero first).
constexpr int32_t FixDiv(int32_t a, int32_t b) {
  if (b == 0) return a < 0 ? -0x7FFFFFFF : 0x7FFFFFFF;
  int64_t q = (int64_t(a) * 65536) / int64_t(b);
  if (q > 0x7FFFFFFF) return 0x7FFFFFFF;
  if (q < -0x7FFFFFFF) return -0x7FFFFFFF;
  return int32_t(q);
}

struct ViewBoxEntry {
  int32_t minX, minY, maxX, maxY;
};

extern std::array<int32_t, 2048> CosTable;
extern std::array<int32_t, 2048> SinTable;
extern std::array<int32_t, 321> ColumnAngle;
extern std::array<int32_t, 321> ColumnCos;
extern std::array<int32_t, 168> RowDistance;
extern std::array<int32_t, 168> RowHalfWidth;
extern std::array<int32_t, 1024> Reciprocal;
extern std::array<ViewBoxEntry, 2049> ViewBox;
extern std::array<int32_t, 2049> RayStepX;
extern std::array<int32_t, 2049> RayStepY;

// Results of the two rotations.
extern int32_t rotX, rotY;

// Fills every table above; once at start-up.
void BuildTables();

// Turns (px, py) about (cx, cy) by angle steps; whole units in, whole units out (rotX, rotY).
void RotatePoint(int32_t cx, int32_t cy, int32_t px, int32_t py, int32_t angle);
// The same with the 16.16 result (rotX, rotY).
void RotatePointFixed(int32_t cx, int32_t cy, int32_t px, int32_t py, int32_t angle);
