#include "ray/raycast.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/lowmem.h"
#include "platform/memory.h"
#include "ray/draw.h"
#include "ray/fixed.h"
#include "ray/level.h"
#include "ray/objects.h"
#include "ray/player.h"
#include "ray/pool.h"
#include "ray/startup.h"

std::array<GridCell, kGridCells> worldGrid;
std::array<RayHit, 8> hitList;
std::array<int32_t, 8> hitOrder;
int32_t hitDistance = 0, hitId = 0, hitU = 0;
int32_t castColumn = 0;
int32_t columnDone = 0;
int32_t viewBoxMinX = 0, viewBoxMinY = 0, viewBoxMaxX = 0, viewBoxMaxY = 0;
CastCounters castCounters;
uint64_t rayStamp = 1;  // memos start out stamped 0: never the current ray

namespace {

constexpr int32_t kNoHit = 2147483647;

int32_t* gridScratch = nullptr;

// How far around each cell no cell lists lines: the Chebyshev distance in cells to the nearest
// cell with lines, less one, kept inside the world (no wrap) and below 256 (from BuildGrid).
std::array<uint8_t, kGridCells> lineFreeRadius;
// The view rays read a cell's mark and first billboard slot in one load.
static_assert(offsetof(GridCell, sprite) == offsetof(GridCell, viewMark) + 1);

// The least radius a view ray leaps over: a shorter hop costs more than the cells it passes.
constexpr int32_t kMinLeap = 3;

// The cells in which this pass's billboards are registered lie in this rectangle (cells);
// empty when x1 < x0. Set while RenderView casts.
struct CellBox {
  int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
} billboardBox;

void FindBillboardBox() {
  billboardBox = {};
  for (int i = 1; i < placedCount; ++i) {
    const auto& c = billboardCells[placedList[size_t(i)]];
    if (billboardBox.x1 < billboardBox.x0) {
      billboardBox = {c[0], c[1], c[2], c[3]};
      continue;
    }
    billboardBox = {std::min<int32_t>(billboardBox.x0, c[0]), std::min<int32_t>(billboardBox.y0, c[1]),
                    std::max<int32_t>(billboardBox.x1, c[2]), std::max<int32_t>(billboardBox.y1, c[3])};
  }
}

// Two passes of the chessboard distance transform over the grid.
void FindLineFreeRadii() {
  std::vector<int32_t> d(kGridCells);
  for (int32_t i = 0; i < kGridCells; ++i) d[size_t(i)] = worldGrid[size_t(i)].count > 0 ? 0 : 1 << 20;
  auto relax = [&](int32_t x, int32_t y, int32_t nx, int32_t ny) {
    if (nx < 0 || ny < 0 || nx > 255 || ny > 255) return;
    int32_t& v = d[size_t(y * 256 + x)];
    v = std::min(v, d[size_t(ny * 256 + nx)] + 1);
  };
  for (int32_t y = 0; y < 256; ++y)
    for (int32_t x = 0; x < 256; ++x) {
      relax(x, y, x - 1, y - 1);
      relax(x, y, x, y - 1);
      relax(x, y, x + 1, y - 1);
      relax(x, y, x - 1, y);
    }
  for (int32_t y = 255; y >= 0; --y)
    for (int32_t x = 255; x >= 0; --x) {
      relax(x, y, x + 1, y + 1);
      relax(x, y, x, y + 1);
      relax(x, y, x - 1, y + 1);
      relax(x, y, x + 1, y);
    }
  for (int32_t y = 0; y < 256; ++y)
    for (int32_t x = 0; x < 256; ++x) {
      const int32_t edge = std::min({x, 255 - x, y, 255 - y});
      lineFreeRadius[size_t(y * 256 + x)] = uint8_t(std::clamp(std::min(d[size_t(y * 256 + x)] - 1, edge), 0, 255));
    }
  for (int32_t i = 0; i < kGridCells; ++i)
    worldGrid[size_t(i)].viewMark = uint8_t(worldGrid[size_t(i)].count > 0 || lineFreeRadius[size_t(i)] >= kMinLeap);
}

// The walk's constants of the ray steps along every angle (from BuildGrid).
std::array<std::array<ray_walk::Axis, 2>, 2049> stepAxes;

// Casts one view column's ray; the public CastRay looks at every cell (Leaps false).
template <bool Leaps>
void CastViewRay(int32_t a);

// The line test; the slope (a third division) only when asked for.
[[gnu::always_inline]] inline bool TestLine(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t r, int32_t& distance,
              int32_t& u, int32_t* slope) {
  const int32_t px = playerXFixed, py = playerYFixed;
  const int32_t cs = CosTable[r & kAngleMask], sn = SinTable[r & kAngleMask];
  const int32_t eax = WrapSub(ax, px), eay = WrapSub(ay, py);
  const int32_t ebx = WrapSub(bx, px), eby = WrapSub(by, py);
  ++castCounters.linesTested;
  // The rotated y first: most lines are rejected on it alone.
  const int32_t aY = WrapAdd(WrapAdd(py, FixMul(eax, sn)), FixMul(eay, cs));
  const int32_t bY = WrapAdd(WrapAdd(py, FixMul(ebx, sn)), FixMul(eby, cs));
  if ((aY < py && bY < py) || (aY > py && bY > py)) return false;
  const int32_t aX = WrapSub(WrapAdd(px, FixMul(eax, cs)), FixMul(eay, sn));
  const int32_t bX = WrapSub(WrapAdd(px, FixMul(ebx, cs)), FixMul(eby, sn));
  if (aX < px && bX < px) return false;
  // Both ends on the ray's own line: no crossing to measure.
  if (aY == bY) return false;
  const int32_t dyAB = WrapSub(bY, aY);
  const int32_t t = FixDiv(WrapSub(py, aY), dyAB);  // where the ray crosses, 0 at A to 1.0 at B
  if ((aX < px) != (bX < px)) {
    int32_t x = WrapAdd(aX, FixMul(t, WrapSub(bX, aX)));
    if (x <= px) return false;
  }
  // From the nearer end (either where both lie as far): aX == bX gives a slope of 0.
  const bool aNearer = aX < bX;
  const int32_t nearX = aNearer ? aX : bX, run = aNearer ? WrapSub(bX, aX) : WrapSub(aX, bX);
  const int32_t along = aNearer ? WrapSub(py, aY) : WrapSub(bY, py);
  distance = WrapAdd(WrapSub(nearX, px), FixMul(FixDiv(run, dyAB), along));
  u = t;
  if (slope != nullptr) *slope = aX == bX ? 0 : FixDiv(WrapSub(bX, aX), dyAB);
  return true;
}

// A ray meets a line again in every cell the line passes through, and the line test depends
// only on the line and the ray: each ray keeps its first answer per line.
struct LineMemo {
  uint64_t stamp;
  int32_t distance, u;
  bool hit;
};
std::array<LineMemo, kMaxLines> lineMemo;

[[gnu::noinline]] void FillLineMemo(LineMemo& m, int32_t l, int32_t r) {
  const LevelLine& line = lineTable[size_t(l)];
  const Vertex& va = vertexFixed[size_t(line.a)];
  const Vertex& vb = vertexFixed[size_t(line.b)];
  m.stamp = rayStamp;
  m.hit = TestLine(va.x, va.y, vb.x, vb.y, r, m.distance, m.u, nullptr);
}

const LineMemo& RayLineTest(int32_t l, int32_t r) {
  LineMemo& m = lineMemo[size_t(l)];
  if (m.stamp != rayStamp) FillLineMemo(m, l, r);
  return m;
}

void MarkCell(int32_t x, int32_t y, int32_t line, bool fill) {
  GridCell& cell = worldGrid[(y >> 5) * 256 + (x >> 5)];
  int32_t& last = gridScratch[(y >> 5) * 256 + (x >> 5)];
  if (cell.count > 0 && last == line) return;
  if (fill) cell.lines[cell.count] = line;
  cell.count = uint16_t(cell.count + 1);
  last = line;
}

// Lists the line once in every cell its one-unit Bresenham path enters.
void RasterLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t line, bool fill) {
  int32_t dx = x2 - x1, dy = y2 - y1;
  int32_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  int32_t adx = std::abs(dx), ady = std::abs(dy);
  int32_t err = 0, x = x1, y = y1;
  MarkCell(x, y, line, fill);
  // Steps along the major axis; the minor one follows the error term.
  const bool xMajor = ady < adx;
  int32_t& major = xMajor ? x : y;
  int32_t& minor = xMajor ? y : x;
  const int32_t end = xMajor ? x2 : y2, majorStep = xMajor ? sx : sy, minorStep = xMajor ? sy : sx;
  const int32_t majorLength = xMajor ? adx : ady, minorLength = xMajor ? ady : adx;
  while (major != end) {
    major += majorStep;
    err += 2 * minorLength;
    if (err > majorLength) {
      minor += minorStep;
      err -= 2 * majorLength;
    }
    MarkCell(x, y, line, fill);
  }
}

int32_t ClampWorld(int32_t v) { return v < 0 ? 0 : (v > kWorldSize - 1 ? kWorldSize - 1 : v); }

void RasterAllLines(bool fill) {
  for (auto& c : worldGrid) c.count = 0;
  for (int i = 0; i < kGridCells; ++i) gridScratch[i] = -1;
  for (int32_t l = 0; l < lineCount; ++l) {
    const Vertex& a = vertexTable[lineTable[l].a];
    const Vertex& b = vertexTable[lineTable[l].b];
    RasterLine(ClampWorld(a.x), ClampWorld(a.y), ClampWorld(b.x), ClampWorld(b.y), l, fill);
  }
}

// Adds the billboard hits of the current cell; n is the running hit count.
void CellSprites(const GridCell& cell, int32_t r, int32_t& lastSprite, RayHit* hits, int& n) {
  for (int k = 0; k < 3; ++k) {
    int s = cell.sprite[k];
    if (s == 0) {
      if (k == 0) return;
      continue;
    }
    if (s == lastSprite) continue;
    lastSprite = s;
    if (HitBillboard(r, s) != 0 && n < 8) hits[n++] = {hitDistance, s + kBillboardHitId, hitU, 0};
  }
}

}  // namespace


bool LineTest(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t r, int32_t& distance,
              int32_t& u, int32_t& slope) {
  return TestLine(ax, ay, bx, by, r, distance, u, &slope);
}

void SortHits(int n) {
  // Entries n..7 hold the largest distance when a cell is tested, so the general case sorts
  // all eight and the unused ones land last. Equal distances keep their order of discovery.
  int count = n > 4 ? 8 : n;
  for (int i = 0; i < count; ++i) hitOrder[i] = i;
  for (int i = 1; i < count; ++i) {
    int32_t idx = hitOrder[i];
    int j = i - 1;
    while (j >= 0 && hitList[hitOrder[j]].distance > hitList[idx].distance) {
      hitOrder[j + 1] = hitOrder[j];
      --j;
    }
    hitOrder[j + 1] = idx;
  }
}

void BuildGrid() {
  for (int i = 0; i < kMaxVertices; ++i)
    vertexFixed[i] = {WrapShl(vertexTable[i].x, 16), WrapShl(vertexTable[i].y, 16)};
  gridScratch = static_cast<int32_t*>(platform_alloc(kGridCells * sizeof(int32_t)));
  if (gridScratch == nullptr) {
    char msg[96];
    std::snprintf(msg, sizeof msg, "could not allocate temp buffer\nLargestBlockAvail=%d\n",
                  int(dpmi_free_memory() > 0x7FFFFFFFu ? 0x7FFFFFFFu : dpmi_free_memory()));
    ExitProgram(186, msg);
  }
  poolUsed = poolMark;
  RasterAllLines(false);
  bool full = false;
  for (auto& c : worldGrid) {
    c.lines = nullptr;
    if (c.count > 0 && !full) {
      c.lines = static_cast<int32_t*>(PoolAlloc(int32_t(c.count) * 4));
      full = c.lines == nullptr;
    }
    c.sprite = {0, 0, 0};
  }
  if (full) {
    platform_free(gridScratch);
    gridScratch = nullptr;
    for (auto& c : worldGrid) c.count = 0;
    FatalExit("Error: Could not allocate memory for the level grid");
  }
  RasterAllLines(true);
  FindLineFreeRadii();
  viewBoxMinX = viewBoxMinY = viewBoxMaxX = viewBoxMaxY = 0;
  for (size_t k = 0; k < stepAxes.size(); ++k)
    stepAxes[k] = {ray_walk::Axis(RayStepX[k]), ray_walk::Axis(RayStepY[k])};
  platform_free(gridScratch);
  gridScratch = nullptr;
}

void RenderView() {
  const ViewBoxEntry& vb = ViewBox[playerAngle & kAngleMask];
  viewBoxMinX = vb.minX + playerX;
  viewBoxMinY = vb.minY + playerY;
  viewBoxMaxX = vb.maxX + playerX;
  viewBoxMaxY = vb.maxY + playerY;
  // Stretches without lines or billboards are crossed without looking at their cells.
  FindBillboardBox();
  for (bool rowByRow : {false, true}) {
    ResetFrameQueues();
    CastRowByRow(rowByRow);
    for (castColumn = 319; castColumn >= 0; --castColumn)
      CastViewRay<true>(WrapSub(ColumnAngle[size_t(castColumn)], playerAngle));
    castColumn = 0;
    const bool done = CloseOpenRuns();
    CastRowByRow(false);
    if (done) break;
  }
}

namespace {

// What one ray carries from cell to cell.
struct RayState {
  int32_t r;
  int32_t lastSprite = -1, lastTested = -1, lastHit = -1;
};

// The cell's billboards and lines met by the ray, drawn near to far; true when a wall ends the
// column.
[[gnu::noinline]] bool CastCell(const GridCell& cell, RayState& ray) {
  std::array<RayHit, 8> hits;
  int n = 0;
  bool ends = false;  // a hit of this cell is a wall that ends the column
  if (cell.sprite[0] != 0) CellSprites(cell, ray.r, ray.lastSprite, hits.data(), n);
  // Once the frame's queues are full, a hit on a line already seen that does not end the
  // column changes nothing: it queues nothing, and when the cell's lines cannot reach the
  // limit of hits, it does not keep another line from being tested either. (The last line
  // hit, which such a line may no longer become, only ever spares testing that same line
  // again: a wall that ends the column ends the ray.)
  const bool onlyEnds = FrameQueuesFull() && n + cell.count <= 7;
  for (int k = 0; k < cell.count && n < 7; ++k) {
    const int32_t l = cell.lines[k];
    if (l == ray.lastTested) continue;
    ray.lastTested = l;
    if (l == ray.lastHit) continue;
    if (onlyEnds && (lineTable[size_t(l)].flags & kLineSeen) != 0 && !EndsColumn(lineTable[size_t(l)].flags))
      continue;
    const LineMemo& test = RayLineTest(l, ray.r);
    if (!test.hit) continue;
    LevelLine& line = lineTable[size_t(l)];
    line.flags |= kLineSeen;
    ends = ends || EndsColumn(line.flags);
    hits[size_t(n++)] = {test.distance, l, test.u, 0};
    ray.lastHit = l;
  }
  if (n == 0) return false;
  castCounters.hits += uint64_t(n);
  // With the frame's queues full the slices draw nothing; only a wall that ends the column
  // still matters.
  if (!ends && FrameQueuesFull()) return false;
  return DrawCellHits(hits.data(), n);
}

// How far around the cell a view ray may leap: the square must lie off the billboards' box
// (looked at first: a cell among the billboards needs no look at the radii) and hold no lines;
// a short hop costs more than looking at the cells.
int LeapRadius(int32_t cell) {
  int32_t away = 256;
  if (const CellBox& b = billboardBox; b.x0 <= b.x1) {
    const int32_t cx = cell & 255, cy = cell >> 8;
    away = std::max(std::max(b.x0 - cx, cx - b.x1), std::max(b.y0 - cy, cy - b.y1));
    if (away <= kMinLeap) return 0;
  }
  const int32_t r = lineFreeRadius[size_t(cell)];
  return r < kMinLeap ? 0 : int(std::min(r, away - 1));
}

template <bool Leaps>
void CastViewRay(int32_t a) {
  const int32_t dir = WrapNeg(a) & kAngleMask;
  RayState ray{a & kAngleMask};
  uint64_t visits = 0;
  ++rayStamp;
  WalkRayAxes(
      uint32_t(playerXFixed), uint32_t(playerYFixed), RayStepX[size_t(dir)], RayStepY[size_t(dir)],
      stepAxes[size_t(dir)][0], stepAxes[size_t(dir)][1], 500,
      [&](int32_t cellIndex, int, uint32_t, uint32_t) {
        ++visits;
        const GridCell& cell = worldGrid[size_t(cellIndex)];
        if (cell.count == 0 && cell.sprite[0] == 0) return false;  // nothing to meet here
        return CastCell(cell, ray);
      },
      [&](int32_t cell) { return Leaps ? LeapRadius(cell) : 0; },
      [&](int32_t cell) {
        const GridCell& c = worldGrid[size_t(cell)];
        if constexpr (Leaps) {
          // The mark and the first billboard slot side by side: both zero in one load.
          uint16_t markAndSprite;
          std::memcpy(&markAndSprite, reinterpret_cast<const unsigned char*>(&c) + offsetof(GridCell, viewMark), 2);
          return markAndSprite == 0;
        } else {
          return (c.count | c.sprite[0]) == 0;
        }
      });
  EndColumnCast();
  castCounters.cellsVisited += visits;
}

}  // namespace

void CastRay(int32_t a) { CastViewRay<false>(a); }

int CastCollisionRay(int32_t a) {
  const int32_t dir = a & kAngleMask;
  const int32_t r = WrapNeg(a) & kAngleMask;
  int32_t lastTested = -1, lastHit = -1;
  const int end = WalkRay(uint32_t(playerXFixed), uint32_t(playerYFixed), RayStepX[size_t(dir)],
                          RayStepY[size_t(dir)], 30, [&](int32_t cellIndex, int, uint32_t, uint32_t) {
    const GridCell& cell = worldGrid[size_t(cellIndex)];
    if (cell.count == 0) return false;
    for (auto& h : hitList) h.distance = kNoHit;
    int n = 0;
    for (int k = 0; k < cell.count && n < 8; ++k) {
      const int32_t l = cell.lines[k];
      if (l == lastTested) continue;
      lastTested = l;
      if (l == lastHit) continue;
      const LevelLine& line = lineTable[size_t(l)];
      const Vertex& va = vertexFixed[size_t(line.a)];
      const Vertex& vb = vertexFixed[size_t(line.b)];
      int32_t distance = 0, u = 0, slope = 0;
      if (!LineTest(va.x, va.y, vb.x, vb.y, r, distance, u, slope)) continue;
      hitList[size_t(n++)] = {distance, l, u, slope};
      lastHit = l;
    }
    if (n == 0) return false;
    SortHits(n);
    hitDistance = hitList[size_t(hitOrder[0])].distance;
    return true;
  });
  return end >= 0 ? 1 : 0;
}
