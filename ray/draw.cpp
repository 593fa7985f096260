#include "ray/draw.h"

#include <algorithm>

#include "ray/fixed.h"
#include "ray/level.h"
#include "ray/objects.h"
#include "ray/player.h"
#include "ray/raycast.h"
#include "ray/screen.h"

std::array<ColumnRecord, kMaxColumns> columnRecords;
int32_t columnCount = 0;
std::array<SpanRecord, kMaxSpans> spanRecords;
int32_t spanCount = 0;
std::array<int32_t, 320> columnTop, columnBottom;
std::array<int32_t, kViewRows> rowStart;
int32_t floorLevel = 128 * kFixOne;
int32_t ceilingLevel = 224 * kFixOne;
int32_t ceilingTexture = 9;
int32_t floorTexture = 11;
int32_t lightBase = 31;

namespace {

constexpr int64_t kHorizonRow = 0x548000;  // 84.5 in 16.16

struct Band {
  int32_t top, bottom;
};
Band ceilingBand{0, 0};
Band floorBand{kViewRows, kViewRows};

void CloseRow(int row, int c) {
  SetupFlatSpan(std::min(c, rowStart[row]), row, std::max(c, rowStart[row]));
  rowStart[row] = c;
}

void OpenRow(int row, int c) { rowStart[row] = c; }

void UpdateCeiling(int32_t a2, int32_t b2, int c) {
  const int32_t a = ceilingBand.top, b = ceilingBand.bottom;
  if (a == a2 && b == b2) return;
  if (a < a2)
    for (int r = a; r < std::min(a2, b); ++r) CloseRow(r, c);
  else
    for (int r = a2; r < std::min(a, b2); ++r) OpenRow(r, c);
  if (b2 < b)
    for (int r = std::max(b2, a); r < b; ++r) CloseRow(r, c);
  else
    for (int r = std::max(b, a2); r < b2; ++r) OpenRow(r, c);
  ceilingBand = {a2, b2};
}

void UpdateFloor(int32_t g1, int32_t g2, int c) {
  const int32_t f1 = floorBand.top, f2 = floorBand.bottom;
  if (f1 == g1 && f2 == g2) return;
  if (g2 < f2)
    for (int r = std::max(g2, f1); r < f2; ++r) CloseRow(r, c);
  else
    for (int r = std::max(g1, f2); r < g2; ++r) OpenRow(r, c);
  if (f1 < g1)
    for (int r = f1; r < std::min(f2, g1); ++r) CloseRow(r, c);
  else
    for (int r = g1; r < std::min(f1, g2); ++r) OpenRow(r, c);
  floorBand = {g1, g2};
}

// Screen row (16.16) of a height seen at whole distance p: 84.5 + 512 (H - height) / p, computed
// wide so that tall walls close up cannot wrap.
int64_t ProjectRow(int64_t heightFixed, int32_t p) {
  int64_t num = int64_t(eyeHeightFixed) - heightFixed;
  return (num / p) * 512 + kHorizonRow;
}

int32_t ClampRow(int64_t rowFixed) {
  int64_t row = rowFixed >> 16;
  return int32_t(std::clamp<int64_t>(row, -1000000, 1000000));
}

struct Slice {
  int32_t yt, yb;
  int64_t topY, botY;
  int32_t level;
  int c;
};

// Steps 1-6 shared by walls and billboards.
Slice Project(int32_t minDistance, int32_t top, int32_t bottom) {
  Slice s{};
  s.c = castColumn;
  const int32_t d = std::max(hitDistance, minDistance);
  int32_t p = FixMul(WrapShl(d, 1), ColumnCos[s.c]) >> 16;
  if (p < 1) p = 1;
  s.topY = ProjectRow(int64_t(64 + int64_t(top)) * kFixOne, p);
  s.botY = ProjectRow(int64_t(96 + int64_t(bottom)) * kFixOne, p);
  s.level = lightBase - std::clamp(d >> 21, 0, 31);
  if (s.level < 0) s.level = 0;
  const int32_t ct = columnTop[s.c], cb = columnBottom[s.c];
  s.yt = std::min(std::max(ClampRow(s.topY), ct), cb);
  s.yb = std::min(std::max(ClampRow(s.botY), ct), cb);
  return s;
}

void QueueSlice(const Slice& s, int slot) {
  if (!(s.yt < columnBottom[s.c] && s.yb > s.yt)) return;
  const TextureSlot& t = textureSlot[slot];
  if (t.width == 0 || t.height == 0 || columnCount >= kMaxColumns) return;
  const int64_t span = s.botY - s.topY;
  if (span <= 0) return;
  int64_t vStep = (int64_t(t.height) << 32) / span;
  vStep = std::clamp<int64_t>(vStep, -0x7FFFFFFF, 0x7FFFFFFF);
  const int64_t v = (vStep * ((int64_t(s.yt) + 1) * kFixOne - s.topY)) >> 16;
  const int32_t texColumn = (FixMul(hitU, int32_t(t.width) * kFixOne) >> 16) & t.widthMask;
  columnRecords[columnCount++] = {uint16_t(s.c),
                                  uint16_t(s.yt),
                                  uint16_t(s.yb - s.yt),
                                  uint16_t(texColumn),
                                  int32_t(uint32_t(uint64_t(v))),
                                  int32_t(vStep),
                                  textureData[slot],
                                  lightTable.data() + 256 * s.level,
                                  t.heightMask,
                                  t.log2Height};
}

}  // namespace

void ResetFrameQueues() {
  columnCount = 0;
  spanCount = 0;
  columnTop.fill(0);
  columnBottom.fill(kViewRows);
  rowStart.fill(319);
  ceilingBand = {0, 0};
  floorBand = {kViewRows, kViewRows};
}

void CloseOpenRuns() {
  for (int r = ceilingBand.top; r < ceilingBand.bottom; ++r) CloseRow(r, 0);
  for (int r = floorBand.top; r < floorBand.bottom; ++r) CloseRow(r, 0);
}

void DrawWallSlice() {
  const LevelLine& line = lineTable[hitId];
  Slice s = Project(4 * kFixOne, line.top, line.bottom);
  if ((line.flags & (kLineDoorBits | kLineMoving)) == 0) {
    UpdateCeiling(columnTop[s.c], s.yt, s.c);
    UpdateFloor(s.yb, columnBottom[s.c], s.c);
    if ((line.flags & kLineSolid) != 0) {
      columnTop[s.c] = s.yt;
      columnBottom[s.c] = s.yb;
      columnDone = 1;
    }
  }
  QueueSlice(s, line.texture);
}

void DrawSpriteSlice() {
  Slice s = Project(kFixOne, objTop[hitId], objBottom[hitId]);
  QueueSlice(s, objFrame[hitId] & 0xFF);
}

void SetupFlatSpan(int x0, int row, int x1) {
  if (spanCount >= kMaxSpans) return;
  int32_t h, level, texture;
  if (row < 84) {
    h = WrapSub(WrapAdd(eyeHeightFixed, 64 * kFixOne), ceilingLevel);
    texture = ceilingTexture;
    level = 10 + ((84 - row) >> 2);
  } else {
    h = WrapAdd(WrapSub(eyeHeightFixed, floorLevel), 32 * kFixOne);
    texture = floorTexture;
    level = 10 + ((row - 84) >> 2);
  }
  level = std::clamp(level, 0, 31);
  const int32_t dist = FixMul(RowDistance[row], h);
  const int32_t half = FixMul(RowHalfWidth[row], h);
  const int32_t cs = CosTable[playerAngle & kAngleMask];
  const int32_t sn = SinTable[playerAngle & kAngleMask];
  const int32_t cx = WrapAdd(WrapShl(playerXFixed, 1), FixMul(dist, cs));
  const int32_t cy = WrapAdd(WrapShl(playerYFixed, 1), FixMul(dist, sn));
  int32_t uA = WrapSub(cx, FixMul(WrapNeg(half), sn));
  int32_t vA = WrapAdd(cy, FixMul(WrapNeg(half), cs));
  const int32_t uB = WrapSub(cx, FixMul(half, sn));
  const int32_t vB = WrapAdd(cy, FixMul(half, cs));
  const int32_t uStep = FixMul(WrapSub(uB, uA), Reciprocal[320]);
  const int32_t vStep = FixMul(WrapSub(vB, vA), Reciprocal[320]);
  if (x0 > 0) {
    uA = WrapAdd(uA, FixMul(x0 * kFixOne, uStep));
    vA = WrapAdd(vA, FixMul(x0 * kFixOne, vStep));
  }
  spanRecords[spanCount++] = {textureData[texture & 0xFF], lightTable.data() + 256 * level,
                              uint16_t(x0), uint16_t(row), uint16_t(x1 - x0 + 1),
                              uStep, vStep, uA, vA};
}

void DrawColumns() {
  for (int32_t i = columnCount - 1; i >= 0; --i) {
    const ColumnRecord& rec = columnRecords[i];
    uint8_t* dst = backBuffer + rec.top * kScreenWidth + rec.x;
    const uint8_t* column = rec.texels + (uint32_t(rec.texColumn) << rec.shift);
    uint32_t v = uint32_t(rec.v);
    for (int n = rec.count; n > 0; --n, dst += kScreenWidth, v += uint32_t(rec.vStep)) {
      const uint8_t texel = column[(v >> 16) & rec.vMask];
      if (texel != 0) *dst = rec.colours[texel];
    }
  }
}

void DrawFlatSpans() {
  for (int32_t i = 0; i < spanCount; ++i) {
    const SpanRecord& rec = spanRecords[i];
    uint8_t* dst = backBuffer + rec.y * kScreenWidth + rec.x;
    uint32_t u = uint32_t(rec.u), v = uint32_t(rec.v);
    for (int n = rec.count; n > 0; --n, u += uint32_t(rec.uStep), v += uint32_t(rec.vStep))
      *dst++ = rec.colours[rec.texels[((v >> 17) & 63) * 256 + ((u >> 16) & 127)]];
  }
}
