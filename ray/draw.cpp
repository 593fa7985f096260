#include "ray/draw.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A band's moves within one column are gathered and its rows are opened and closed once, when
// the cast leaves the column: a row in the band at any moment of column c has pixel c drawn,
// whether the band left it and took it back in between or not, and the runs of a row merge
// (SetupFlatSpan), so a see-through wall in front of a farther one no longer closes and opens
// every row between their edges at every column. That holds while no row is in both bands at
// once (they share the row's run start); a frame in which the bands may meet is cast again
// with every move made row by row.
struct MovingBand {
  Band band;
  Band start;          // the band when the cast entered column `column`
  int32_t lo, hi;      // every row the band held in that column
  int column;
};
MovingBand ceilingBand{{0, 0}, {0, 0}, 0, 0, -1};
MovingBand floorBand{{kViewRows, kViewRows}, {kViewRows, kViewRows}, kViewRows, kViewRows, -1};
bool movesRowByRow = false;  // this frame's moves open and close rows at once
bool bandsMayMeet = false;   // the frame is to be cast again row by row
int32_t ceilingLowest = 0, floorHighest = kViewRows;  // the rows the bands reached this frame

void CloseRow(int row, int c) {
  SetupFlatSpan(std::min(c, rowStart[row]), row, std::max(c, rowStart[row]));
  rowStart[row] = c;
}

void OpenRow(int row, int c) { rowStart[row] = c; }

// The edges of a band of open rows moving from `old` to [top, bottom) at column c: rows that
// leave the band are closed (their span queued), rows that join it are opened.
void MoveTopEdge(const Band& old, int32_t top, int32_t bottom, int c) {
  if (old.top < top)
    for (int r = old.top; r < std::min(top, old.bottom); ++r) CloseRow(r, c);
  else
    for (int r = top; r < std::min(old.top, bottom); ++r) OpenRow(r, c);
}

void MoveBottomEdge(const Band& old, int32_t top, int32_t bottom, int c) {
  if (bottom < old.bottom)
    for (int r = std::max(bottom, old.top); r < old.bottom; ++r) CloseRow(r, c);
  else
    for (int r = std::max(old.bottom, top); r < bottom; ++r) OpenRow(r, c);
}

// The ceiling band moves its top edge first, the floor band its bottom edge (the order in which
// the spans are queued).
void MoveBandEdges(Band& band, int32_t top, int32_t bottom, int c, bool bottomFirst) {
  const Band old = band;
  band = {top, bottom};
  if (bottomFirst) MoveBottomEdge(old, top, bottom, c);
  MoveTopEdge(old, top, bottom, c);
  if (!bottomFirst) MoveBottomEdge(old, top, bottom, c);
}

// Opens and closes the rows of the band's gathered column: a row that left the band closes, a
// row that joined it opens, a row held only in between has its one pixel drawn.
void SettleColumn(MovingBand& m) {
  if (m.column < 0) return;
  const int c = m.column;
  m.column = -1;
  const Band& a = m.start;
  const Band& b = m.band;
  auto settle = [&](int32_t from, int32_t to) {
    for (int r = from; r < to; ++r) {
      const bool before = r >= a.top && r < a.bottom, after = r >= b.top && r < b.bottom;
      if (before && !after) {
        CloseRow(r, c);
      } else if (!before) {
        OpenRow(r, c);
        if (!after) CloseRow(r, c);
      }
    }
  };
  // Rows in the band both before and after the column stay open.
  const int32_t keepTop = std::max(a.top, b.top), keepBottom = std::min(a.bottom, b.bottom);
  if (keepTop < keepBottom) {
    settle(m.lo, keepTop);
    settle(keepBottom, m.hi);
  } else {
    settle(m.lo, m.hi);
  }
}

void Include(MovingBand& m, const Band& b) {
  if (b.top >= b.bottom) return;
  if (m.lo >= m.hi) {
    m.lo = b.top, m.hi = b.bottom;
    return;
  }
  // Two bands apart cannot be gathered into one run of rows.
  if (b.top > m.hi || b.bottom < m.lo) bandsMayMeet = true;
  m.lo = std::min(m.lo, b.top);
  m.hi = std::max(m.hi, b.bottom);
}

// The band's first move in column c: the column before is settled.
[[gnu::noinline]] void StartColumn(MovingBand& m, int c) {
  SettleColumn(m);
  m.start = m.band;
  m.lo = m.hi = 0;
  Include(m, m.band);
  m.column = c;
}

// Row by row, every move opens and closes its rows at once.
[[gnu::noinline]] void MoveBandRowByRow(MovingBand& m, int32_t top, int32_t bottom, int c, bool bottomFirst) {
  MoveBandEdges(m.band, top, bottom, c, bottomFirst);
}

// A slice's move of a band: within the column being cast it is gathered in line, without a call
// per slice; the band's first move in a column and the row-by-row moves are calls.
[[gnu::always_inline]] inline void MoveBand(MovingBand& m, int32_t top, int32_t bottom, int c, bool bottomFirst) {
  if (m.band.top == top && m.band.bottom == bottom) return;
  if (movesRowByRow) {
    MoveBandRowByRow(m, top, bottom, c, bottomFirst);
    return;
  }
  if (m.column != c) StartColumn(m, c);
  m.band = {top, bottom};
  Include(m, m.band);
  if (bottomFirst) {
    floorHighest = std::min(floorHighest, top < bottom ? top : floorHighest);
  } else {
    ceilingLowest = std::max(ceilingLowest, top < bottom ? bottom : ceilingLowest);
  }
  if (ceilingLowest > floorHighest) bandsMayMeet = true;
}

// A move to a band that a move of this column has made before. When the moves are gathered it
// only sets the band: that earlier move (or the column's first move, which took the band it
// found) counted the band in the column's rows and the frame's lowest and highest rows, and
// looked whether the bands may meet.
[[gnu::always_inline]] inline void MoveBandAgain(MovingBand& m, int32_t top, int32_t bottom, int c, bool bottomFirst) {
  if (movesRowByRow)
    MoveBand(m, top, bottom, c, bottomFirst);
  else
    m.band = {top, bottom};
}

// Screen row (16.16) of a height seen at whole distance p: 84.5 + 512 (H - height) / p, computed
// wide so that tall walls close up cannot wrap.
int64_t ProjectRow(int64_t heightFixed, int32_t p) {
  const int64_t num = int64_t(eyeHeightFixed) - heightFixed;
  // The narrow division gives the same quotient whenever the numerator fits (p >= 1).
  const int64_t q = num >= INT32_MIN && num <= INT32_MAX ? int64_t(int32_t(num) / p) : num / p;
  return q * 512 + kHorizonRow;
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
[[gnu::always_inline]] inline Slice Project(int32_t distance, int32_t minDistance, int32_t top, int32_t bottom) {
  Slice s{};
  s.c = castColumn;
  const int32_t d = std::max(distance, minDistance);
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

// Queues the slice's column record; answers its index, or -1 when nothing was queued.
[[gnu::always_inline]] inline int32_t QueueSlice(const Slice& s, int32_t u, int slot) {
  if (!(s.yt < columnBottom[s.c] && s.yb > s.yt)) return -1;
  const TextureSlot& t = textureSlot[slot];
  if (t.width == 0 || t.height == 0 || columnCount >= kMaxColumns) return -1;
  const int64_t span = s.botY - s.topY;
  if (span <= 0) return -1;
  // height * 2^32 / span, with span 512 times the difference of the two projected quotients:
  // the same as height * 2^23 / (span / 512), which fits 32 bits (height is below 256).
  const uint64_t rows = uint64_t(span) >> 9;
  const uint32_t texRows = uint32_t(t.height) << 23;
  const int64_t vStep = rows > texRows ? 0 : int64_t(texRows / uint32_t(rows));
  const int64_t v = (vStep * ((int64_t(s.yt) + 1) * kFixOne - s.topY)) >> 16;
  int32_t texColumn = (FixMul(u, int32_t(t.width) * kFixOne) >> 16) & t.widthMask;
  // A size that is not a power of two keeps an older shift: stay inside the slot's buffer.
  if ((texColumn << t.log2Height) + t.heightMask >= kTextureBytes) texColumn = 0;
  columnRecords[columnCount++] = {uint16_t(s.c),
                                  uint16_t(s.yt),
                                  uint16_t(s.yb - s.yt),
                                  uint16_t(texColumn),
                                  int32_t(uint32_t(uint64_t(v))),
                                  int32_t(vStep),
                                  t.heightMask,
                                  t.log2Height,
                                  uint8_t(slot),
                                  uint8_t(s.level)};
  return columnCount - 1;
}

// Which texture columns have no transparent texel, worked out at most once per cast and per
// DrawColumns call (textures can change between frames): pass << 1 | opaque.
std::array<uint64_t, kTextureSlots * 256> opaqueColumn;
uint64_t drawPass = 0;

bool OpaqueColumn(const ColumnRecord& rec) {
  uint64_t& e = opaqueColumn[size_t(rec.slot) * 256 + (rec.texColumn & 255u)];
  if ((e >> 1) != drawPass) {
    const uint8_t* column = rec.Texels() + (uint32_t(rec.texColumn) << rec.shift);
    bool opaque = true;
    for (uint32_t k = 0; k <= rec.vMask && opaque; ++k) opaque = column[k] != 0;
    e = drawPass << 1 | (opaque ? 1u : 0u);
  }
  return (e & 1) != 0;
}

// A line met again by the same ray (in a later cell of its walk) gives the same slice: same
// distance, same column bounds (only a solid wall changes them, and it ends the ray). The slice
// moves the bands again but queues nothing: its record would draw only pixels that the earlier
// one, nearer in the queue, has already drawn.
struct SliceMemo {
  uint64_t stamp;
  int32_t distance, u, yt, yb;
  int16_t c, columnTop, columnBottom;
};
std::array<SliceMemo, kMaxLines> sliceMemo;

// A row's floor or ceiling set-up: the same for every run of the row in one frame, so it is
// worked out at the row's first run and kept until the queues are reset.
struct FlatRow {
  const uint8_t* texels;
  const uint8_t* colours;
  int32_t uStep, vStep, u, v;  // u and v at column 0
};
std::array<FlatRow, kViewRows> flatRow;
// The record of each row's last run this frame, or -1 (the row's set-up is not worked out yet).
std::array<int32_t, kViewRows> lastSpan;

const FlatRow& RowSetup(int row) {
  FlatRow& f = flatRow[size_t(row)];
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
  const int32_t uA = WrapSub(cx, FixMul(WrapNeg(half), sn));
  const int32_t vA = WrapAdd(cy, FixMul(WrapNeg(half), cs));
  const int32_t uB = WrapSub(cx, FixMul(half, sn));
  const int32_t vB = WrapAdd(cy, FixMul(half, cs));
  f = {textureData[texture & 0xFF], lightTable.data() + 256 * level,
       FixMul(WrapSub(uB, uA), Reciprocal[320]), FixMul(WrapSub(vB, vA), Reciprocal[320]), uA, vA};
  return f;
}

}  // namespace

void ResetFrameQueues() {
  ++drawPass;
  columnCount = 0;
  spanCount = 0;
  columnTop.fill(0);
  columnBottom.fill(kViewRows);
  rowStart.fill(319);
  lastSpan.fill(-1);
  ceilingBand = {{0, 0}, {0, 0}, 0, 0, -1};
  floorBand = {{kViewRows, kViewRows}, {kViewRows, kViewRows}, kViewRows, kViewRows, -1};
  bandsMayMeet = false;
  ceilingLowest = 0;
  floorHighest = kViewRows;
}

void CastRowByRow(bool on) { movesRowByRow = on; }

bool CloseOpenRuns() {
  SettleColumn(ceilingBand);
  SettleColumn(floorBand);
  for (int r = ceilingBand.band.top; r < ceilingBand.band.bottom; ++r) CloseRow(r, 0);
  for (int r = floorBand.band.top; r < floorBand.band.bottom; ++r) CloseRow(r, 0);
  return !bandsMayMeet || movesRowByRow;
}

namespace {

// A slice behind an opaque one draws nothing, and its band moves add to the rows a band held in
// the column only rows that the opaque slice paints over. The opaque slice (`front`) is a plain
// wall slice whose texture column has no transparent texel and whose top lies at or above the
// eye and bottom at or below it: every slice of a line of the same heights at the same distance
// or farther then lies inside its rows (both ends move towards the horizon as the distance
// grows), and no two such slices' bands share a row. Such a slice is neither projected nor
// queued; since each move sets a band whole, only the last of a run of them counts for what
// follows: it is made before the next move or at the end of the column. A band move of any
// other line in the column ends the skipping for the rest of the ray.
struct Behind {
  uint64_t stamp = 0;  // the ray `front` belongs to
  int32_t distance = 0, top = 0, bottom = 0;
  bool skipping = false;
  bool pending = false;
  int32_t pendingDistance = 0;
} behind;

bool leaveOutBehind = true;  // off: every slice is projected and queued (CastEverySlice)

// Beyond this distance the projection's doubled distance may wrap: nothing is skipped there.
constexpr int32_t kFarthestBehind = 1 << 29;

[[gnu::noinline]] void MakePendingMoves() {
  behind.pending = false;
  const int c = castColumn;
  const Slice s = Project(behind.pendingDistance, 4 * kFixOne, behind.top, behind.bottom);
  MoveBand(ceilingBand, columnTop[c], s.yt, c, false);
  MoveBand(floorBand, s.yb, columnBottom[c], c, true);
}

// Whether the ray being cast has a front slice and still leaves out the slices behind it.
[[gnu::always_inline]] inline bool LeavingOut() { return behind.stamp == rayStamp && behind.skipping; }

// Whether line l's slice at distance d lies behind the front slice: a plain line (no door, not
// moving, not solid) of the front's heights at its distance or farther.
[[gnu::always_inline]] inline bool BehindFront(const LevelLine& line, int32_t d) {
  return (line.flags & (kLineDoorBits | kLineMoving | kLineSolid)) == 0 && line.top == behind.top &&
         line.bottom == behind.bottom && d >= behind.distance && d < kFarthestBehind;
}

// True when the slice of this plain line lies behind the column's front slice and is left out.
[[gnu::always_inline]] inline bool LeftBehind(const LevelLine& line, int32_t d) {
  if (!LeavingOut()) return false;
  if (BehindFront(line, d)) {
    behind.pending = true;
    behind.pendingDistance = d;
    return true;
  }
  if (behind.pending) MakePendingMoves();
  behind.skipping = line.top == behind.top && line.bottom == behind.bottom;
  return false;
}

// After a plain slice was queued as record `index`: it becomes the ray's front slice when it is
// the first that can be.
void TakeFront(const LevelLine& line, int32_t d, int32_t index) {
  if (!leaveOutBehind || behind.stamp == rayStamp || index < 0 || d >= kFarthestBehind) return;
  const int64_t eye = eyeHeightFixed;
  if (eye - int64_t(64 + int64_t(line.top)) * kFixOne > 0 || eye - int64_t(96 + int64_t(line.bottom)) * kFixOne < 0)
    return;
  if (!OpaqueColumn(columnRecords[size_t(index)])) return;
  behind = {rayStamp, d, line.top, line.bottom, true, false, 0};
}

// The slice of line l met at distance d, texture position u, in column castColumn.
[[gnu::always_inline]] inline void WallSlice(int32_t l, int32_t d, int32_t u) {
  const LevelLine& line = lineTable[size_t(l)];
  const bool open = (line.flags & (kLineDoorBits | kLineMoving)) == 0;
  // Once both queues are full a slice can only still matter by ending the column.
  if (FrameQueuesFull() && !EndsColumn(line.flags)) return;
  if (open && LeftBehind(line, d)) return;
  SliceMemo& m = sliceMemo[size_t(l)];
  const int c = castColumn;
  const int32_t top = columnTop[c], bottom = columnBottom[c];
  if (m.stamp == rayStamp && m.c == c && m.distance == d && m.u == u &&
      m.columnTop == top && m.columnBottom == bottom) {
    if (open) {
      MoveBandAgain(ceilingBand, top, m.yt, c, false);
      MoveBandAgain(floorBand, m.yb, bottom, c, true);
    }
    return;  // it ends no column: a wall that does ends the ray too
  }
  const Slice s = Project(d, 4 * kFixOne, line.top, line.bottom);
  const bool ends = open && (line.flags & kLineSolid) != 0;
  if (open) {
    MoveBand(ceilingBand, top, s.yt, c, false);
    MoveBand(floorBand, s.yb, bottom, c, true);
    if (ends) {
      columnTop[c] = s.yt;
      columnBottom[c] = s.yb;
      columnDone = 1;
    }
  }
  const int32_t index = QueueSlice(s, u, line.texture);
  if (!ends) {
    m = {rayStamp, d, u, s.yt, s.yb, int16_t(c), int16_t(top), int16_t(bottom)};
    if (open) TakeFront(line, d, index);
  }
}

}  // namespace

void CastEverySlice(bool on) { leaveOutBehind = !on; }

void EndColumnCast() {
  if (behind.stamp == rayStamp && behind.pending) MakePendingMoves();
}

namespace {

// True when every hit of the cell is a plain line whose slice lies behind the ray's front slice:
// none is drawn, and only the farthest one's band moves are held back (the last of them in the
// order near to far, and equal distances give equal slices).
bool AllLeftBehind(const RayHit* hits, int n) {
  if (!LeavingOut() || FrameQueuesFull()) return false;
  int32_t farthest = INT32_MIN;
  for (int k = 0; k < n; ++k) {
    const RayHit& h = hits[k];
    if ((h.id & kBillboardHitId) != 0 || !BehindFront(lineTable[size_t(h.id)], h.distance)) return false;
    farthest = std::max(farthest, h.distance);
  }
  behind.pending = true;
  behind.pendingDistance = farthest;
  return true;
}

}  // namespace

bool DrawCellHits(const RayHit* hits, int n) {
  columnDone = 0;
  if (AllLeftBehind(hits, n)) return false;
  // Near to far; equal distances keep their order of discovery.
  std::array<int32_t, 8> order;
  order[0] = 0;
  for (int i = 1; i < n; ++i) {
    const int32_t key = hits[size_t(i)].distance;
    int j = i - 1;
    while (j >= 0 && hits[size_t(order[size_t(j)])].distance > key) {
      order[size_t(j + 1)] = order[size_t(j)];
      --j;
    }
    order[size_t(j + 1)] = i;
  }
  for (int k = 0; k < n; ++k) {
    const RayHit& h = hits[order[size_t(k)]];
    if ((h.id & kBillboardHitId) != 0) {
      hitDistance = h.distance;
      hitU = h.u;
      hitId = h.id & 0x7FFF;
      DrawSpriteSlice();
    } else {
      WallSlice(h.id, h.distance, h.u);
    }
    if (columnDone != 0) return true;
  }
  return false;
}

void DrawSpriteSlice() {
  if (columnCount >= kMaxColumns) return;
  Slice s = Project(hitDistance, kFixOne, objTop[hitId], objBottom[hitId]);
  QueueSlice(s, hitU, objFrame[hitId] & 0xFF);
}

// A span's texel at column x is the row's value at column 0 stepped x times (x0 * step is
// FixMul(x0 << 16, step) exactly), whatever column the span starts at: so a run that touches or
// overlaps the row's last one is drawn by widening that record, with the same pixels. The runs
// of a row come right to left as the columns are cast, so after merging a row's records are
// apart from one another: at most 160 a row, and the queue never fills.
void SetupFlatSpan(int x0, int row, int x1) {
  int32_t& last = lastSpan[size_t(row)];
  const FlatRow& f = last >= 0 ? flatRow[size_t(row)] : RowSetup(row);
  if (last >= 0) {
    SpanRecord& rec = spanRecords[size_t(last)];
    const int a = rec.x, b = rec.x + rec.count - 1;
    if (x1 + 1 >= a && x0 <= b + 1) {
      x0 = std::min(x0, a);
      x1 = std::max(x1, b);
      rec.x = uint16_t(x0);
      rec.count = uint16_t(x1 - x0 + 1);
      rec.u = WrapAdd(f.u, FixMul(x0 * kFixOne, f.uStep));
      rec.v = WrapAdd(f.v, FixMul(x0 * kFixOne, f.vStep));
      return;
    }
  }
  if (spanCount >= kMaxSpans) return;
  last = spanCount;
  spanRecords[size_t(spanCount++)] = {f.texels, f.colours, uint16_t(x0), uint16_t(row), uint16_t(x1 - x0 + 1),
                                      f.uStep, f.vStep, WrapAdd(f.u, FixMul(x0 * kFixOne, f.uStep)),
                                      WrapAdd(f.v, FixMul(x0 * kFixOne, f.vStep))};
}

namespace {

// The rows of each screen column that a record drawn earlier in this pass has painted: the
// records are drawn in queue order, nearest first within a column, and a pixel keeps the first
// texel other than 0 that reaches it. That is the picture of drawing the queue backwards (far to
// near) with texel 0 left out, without drawing the rows that nearer slices cover.
struct Coverage {
  std::array<uint64_t, 3> bits;  // row y is bit y & 63 of word y >> 6

  // The first row from y on (below end) whose bit is `set`, or end.
  template <bool Set>
  int Next(int y, int end) const {
    if (y >= end) return end;
    int k = y >> 6;
    uint64_t w = (Set ? bits[size_t(k)] : ~bits[size_t(k)]) & (~0ull << (y & 63));
    while (w == 0) {
      if (++k * 64 >= end) return end;
      w = Set ? bits[size_t(k)] : ~bits[size_t(k)];
    }
    return std::min(end, k * 64 + std::countr_zero(w));
  }
  void Fill(int y, int end) {
    for (; y < end; y = (y | 63) + 1) {
      const int to = std::min(end, (y | 63) + 1);
      const uint64_t high = to - (y & ~63) == 64 ? ~0ull : (1ull << (to & 63)) - 1;
      bits[size_t(y >> 6)] |= high & (~0ull << (y & 63));
    }
  }
};
static_assert(kViewRows <= 3 * 64);
std::array<Coverage, kScreenWidth> coverage;

// Rows y .. y + n - 1 of the record, all not yet covered; they are covered after (opaque) or
// where a texel other than 0 was written.
template <bool Opaque>
[[gnu::always_inline]] inline void DrawRows(const ColumnRecord& rec, int y, int n, Coverage& cover) {
  uint8_t* dst = backBuffer + y * kScreenWidth + rec.x;
  const uint8_t* const column = rec.Texels() + (uint32_t(rec.texColumn) << rec.shift);
  const uint8_t* const colours = rec.Colours();
  const uint32_t vMask = rec.vMask, vStep = uint32_t(rec.vStep);
  const uint32_t v = uint32_t(rec.v) + uint32_t(y - rec.top) * vStep;
  if constexpr (Opaque) {
    cover.Fill(y, y + n);
    if (vMask != 0 && (vMask & (vMask + 1)) == 0) {
      // A power-of-two height: the texel row is the top bits of v moved up, which wraps exactly
      // as the masked row does. Even and odd rows step apart, so that a pixel's texel row does
      // not wait on the row before it.
      const int bits = std::countr_zero(vMask + 1), up = 16 - bits, down = 32 - bits;
      uint32_t w = v << up;
      const uint32_t wStep = vStep << up;
      uint32_t wOdd = w + wStep;
      const uint32_t wStep2 = 2 * wStep;
      for (; n >= 8; n -= 8, dst += 8 * kScreenWidth) {
#pragma GCC unroll 4
        for (int k = 0; k < 8; k += 2) {
          dst[k * kScreenWidth] = colours[column[w >> down]];
          dst[(k + 1) * kScreenWidth] = colours[column[wOdd >> down]];
          w += wStep2;
          wOdd += wStep2;
        }
      }
      for (; n > 0; --n, dst += kScreenWidth, w += wStep) *dst = colours[column[w >> down]];
      return;
    }
    uint32_t u = v;
    for (; n > 0; --n, dst += kScreenWidth, u += vStep) *dst = colours[column[(u >> 16) & vMask]];
  } else if (vStep >= 0x8000 || vMask == 0 || (vMask & (vMask + 1)) != 0) {
    uint32_t u = v;
    for (int row = y, end = y + n; row < end;) {
      const int to = std::min(end, (row | 63) + 1);
      uint64_t painted = 0;
      for (; row < to; ++row, dst += kScreenWidth, u += vStep)
        if (const uint8_t texel = column[(u >> 16) & vMask]; texel != 0) {
          *dst = colours[texel];
          painted |= 1ull << (row & 63);
        }
      cover.bits[size_t((to - 1) >> 6)] |= painted;
    }
  } else {
    // A texel spans two rows or more: where that saves more than the division costs, the rows
    // of one texel are filled and the rows of a stretch of transparent texels passed in one
    // step. The texel row is the top bits of v, so v wraps past 2^32 as the masked row does.
    uint32_t u = v;
    for (int row = y, end = y + n; row < end;) {
      const uint32_t t = (u >> 16) & vMask;
      if (const uint8_t texel = column[t]; texel != 0) {
        const uint32_t rest = 0x10000 - (u & 0xFFFF);  // v up to the next texel
        if (rest >= 3 * vStep && vStep != 0) {
          const int k = int(std::min<uint32_t>((rest + vStep - 1) / vStep, uint32_t(end - row)));
          const uint8_t colour = colours[texel];
          for (int j = 0; j < k; ++j, dst += kScreenWidth) *dst = colour;
          cover.Fill(row, row + k);
          row += k;
          u += uint32_t(k) * vStep;
          continue;
        }
        *dst = colours[texel];
        cover.bits[size_t(row >> 6)] |= 1ull << (row & 63);
      } else {
        uint32_t g = 1;  // transparent texels from t on
        while (g <= vMask && column[(t + g) & vMask] == 0) ++g;
        if (g > vMask || vStep == 0) return;  // nothing of the column is drawn
        const uint32_t gap = (g << 16) - (u & 0xFFFF);  // v up to the next drawn texel
        if (gap >= 3 * vStep) {
          const uint32_t k = (gap + vStep - 1) / vStep;  // the first row that reaches it
          if (k >= uint32_t(end - row)) return;
          row += int(k);
          dst += k * kScreenWidth;
          u += k * vStep;
          continue;
        }
      }
      ++row;
      dst += kScreenWidth;
      u += vStep;
    }
  }
}

}  // namespace

// The queue in order, each record drawn over the rows of its screen column that no record before
// it (nearer in that column) has covered. The two pixel loops start on a cache line of their
// own, so that their speed does not shift with the code placed before them.
[[gnu::aligned(64)]] void DrawColumns() {
  ++drawPass;
  for (int32_t x = 0; x < kScreenWidth; ++x) coverage[size_t(x)].bits = {};
  for (int32_t i = 0; i < columnCount; ++i) {
    const ColumnRecord& rec = columnRecords[size_t(i)];
    if (rec.count == 0) continue;
    Coverage& cover = coverage[size_t(rec.x)];
    const int end = rec.top + rec.count;
    int y = cover.Next<false>(rec.top, end);
    if (y >= end) continue;  // nearer records have painted every row
    const bool opaque = OpaqueColumn(rec);  // no texel to leave out
    while (y < end) {
      const int to = cover.Next<true>(y, end);
      if (opaque)
        DrawRows<true>(rec, y, to - y, cover);
      else
        DrawRows<false>(rec, y, to - y, cover);
      y = cover.Next<false>(to, end);
    }
  }
}

[[gnu::aligned(64)]] void DrawFlatSpans() {
  for (int32_t i = 0; i < spanCount; ++i) {
    const SpanRecord& rec = spanRecords[size_t(i)];
    uint8_t* dst = backBuffer + rec.y * kScreenWidth + rec.x;
    const uint8_t* const texels = rec.texels;
    const uint8_t* const colours = rec.colours;
    int n = rec.count;
    // u and v moved up by 9 bits, so that their texel bits are the top ones of 32: the column is
    // u's top 7 bits, the row v's top 6 (a 32-bit sum wraps exactly as the masked one).
    uint32_t u = uint32_t(rec.u) << 9, v = uint32_t(rec.v) << 9;
    const uint32_t uStep = uint32_t(rec.uStep) << 9, vStep = uint32_t(rec.vStep) << 9;
#if defined(__SSE2__)
    if (n >= 8) {
      // Eight pixels' texel indices at a time, four to a vector, taken out two to a 64-bit
      // register; the lookups and stores stay one pixel at a time.
      __m128i u0 = _mm_setr_epi32(int32_t(u), int32_t(u + uStep), int32_t(u + 2 * uStep), int32_t(u + 3 * uStep));
      __m128i v0 = _mm_setr_epi32(int32_t(v), int32_t(v + vStep), int32_t(v + 2 * vStep), int32_t(v + 3 * vStep));
      const __m128i u4 = _mm_set1_epi32(int32_t(4 * uStep)), v4 = _mm_set1_epi32(int32_t(4 * vStep));
      const __m128i u8 = _mm_set1_epi32(int32_t(8 * uStep)), v8 = _mm_set1_epi32(int32_t(8 * vStep));
      __m128i u1 = _mm_add_epi32(u0, u4), v1 = _mm_add_epi32(v0, v4);
      const __m128i rowMask = _mm_set1_epi32(0x3F00);
      for (; n >= 8; n -= 8, dst += 8) {
        const __m128i i0 = _mm_or_si128(_mm_srli_epi32(u0, 25), _mm_and_si128(_mm_srli_epi32(v0, 18), rowMask));
        const __m128i i1 = _mm_or_si128(_mm_srli_epi32(u1, 25), _mm_and_si128(_mm_srli_epi32(v1, 18), rowMask));
        const uint64_t a = uint64_t(_mm_cvtsi128_si64(i0));
        const uint64_t b = uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(i0, i0)));
        const uint64_t c = uint64_t(_mm_cvtsi128_si64(i1));
        const uint64_t d = uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(i1, i1)));
        dst[0] = colours[texels[uint32_t(a)]];
        dst[1] = colours[texels[a >> 32]];
        dst[2] = colours[texels[uint32_t(b)]];
        dst[3] = colours[texels[b >> 32]];
        dst[4] = colours[texels[uint32_t(c)]];
        dst[5] = colours[texels[c >> 32]];
        dst[6] = colours[texels[uint32_t(d)]];
        dst[7] = colours[texels[d >> 32]];
        u0 = _mm_add_epi32(u0, u8);
        u1 = _mm_add_epi32(u1, u8);
        v0 = _mm_add_epi32(v0, v8);
        v1 = _mm_add_epi32(v1, v8);
      }
      u = uint32_t(_mm_cvtsi128_si32(u0));
      v = uint32_t(_mm_cvtsi128_si32(v0));
    }
#endif
    for (; n > 0; --n, u += uStep, v += vStep) *dst++ = colours[texels[((v >> 18) & 0x3F00) | (u >> 25)]];
  }
}
