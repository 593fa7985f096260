// The world grid over the level's lines and the ray casts through it.
#pragma once
#include <array>
#include <climits>
#include <cstdint>

constexpr int kGridCells = 256 * 256;

struct GridCell {
  uint16_t count;                // lines listed in the cell (wide enough for every line)
  uint8_t viewMark;              // 1 where a view ray may find lines or leap (from BuildGrid)
  std::array<uint8_t, 3> sprite; // billboard slots, 0 = empty
  int32_t* lines;                // the cell's line list, from the pool
};

struct RayHit {
  int32_t distance, id, u, slope;
};

extern std::array<GridCell, kGridCells> worldGrid;
extern std::array<RayHit, 8> hitList;
extern std::array<int32_t, 8> hitOrder;
extern int32_t hitDistance, hitId, hitU;
extern int32_t castColumn;
extern int32_t columnDone;
// The world box the last view covered (set by RenderView, empty until the level's first view);
// the billboards of a pass are placed from it before the pass's own view is cast.
extern int32_t viewBoxMinX, viewBoxMinY, viewBoxMaxX, viewBoxMaxY;

// Per-frame counters for measurements.
struct CastCounters {
  uint64_t cellsVisited, linesTested, hits;
};
extern CastCounters castCounters;

// The number of the ray being cast; a new one for every CastRay call.
extern uint64_t rayStamp;

// The ray walk over the grid. A walk starts at (x, y) (16.16) and adds (stepX, stepY) per step
// for steps 0..lastStep, each coordinate wrapping within the world's low 29 bits; a cell is met
// at the step whose position first lies in it. Visit(cell, i, x, y) is called for exactly those
// steps, in order (step 0 always), with the cell's index, the step and the wrapped position
// there. Visit answers true to end the walk. WalkRay answers the step that ended it, or -1 when
// the walk ran out of steps. Each step component is at most a cell (32 units) long, as the ray
// steps are.
//
// A walker may also say where nothing lies that it would react to: Clear(cell) answers a
// radius r such that every cell within r cells of this one (the square of 2r + 1 cells on a
// side around it, inside the world) is such a cell, or 0. The walk then jumps to the first step
// outside that square without calling Visit for the cells it meets inside.
constexpr uint32_t kWorldMaskFixed = 0x1FFFFFFFu;  // the 8192-unit world in 16.16
constexpr int kCellShift = 21;                     // 32-unit cells in 16.16

namespace ray_walk {
// One coordinate of a walk. StepsToLeave: how many whole steps from a position until it lies
// past its cell and the r cells after it in the direction of travel. That is floor(m / |step|)
// + 1, m being the distance to the last unit of that stretch; the quotient is a multiplication
// by the reciprocal, corrected once. Between the cells the walk follows the steps at which the
// coordinate enters another cell (a Track): a cell is 2^21 = whole * |step| + spare, so each
// crossing comes whole or whole + 1 steps after the one before, as the remainders add up.
class Axis {
 public:
  static constexpr uint32_t kCell = 1u << kCellShift;
  struct Track {
    int next;       // the step at which the coordinate enters the next cell
    uint32_t rest;  // m - |step| * (steps to that crossing - 1), below |step|
  };
  explicit Axis(int32_t step = 0)
      : size_(step < 0 ? 0u - uint32_t(step) : uint32_t(step)),
        inverse_(size_ == 0 ? 0 : 0xFFFFFFFFu / size_),
        flip_(step > 0 ? 0xFFFFFFFFu : 0),
        whole_(size_ == 0 ? 0 : kCell / size_),
        spare_(size_ == 0 ? 0 : kCell % size_),
        delta_(step > 0 ? 1u : 255u) {}
  int StepsToLeave(uint32_t pos, int r) const {
    if (size_ == 0) return INT_MAX;
    const uint32_t m = ((pos ^ flip_) & (kCell - 1)) + (uint32_t(r) << kCellShift);
    uint32_t q = uint32_t((uint64_t(m) * inverse_) >> 32);
    if (m - q * size_ >= size_) ++q;
    return int(q) + 1;
  }
  // The crossing after step i at position pos (which lies in the world).
  Track Start(uint32_t pos, int i) const {
    if (size_ == 0) return {INT_MAX, 0};
    const uint32_t m = (pos ^ flip_) & (kCell - 1);
    uint32_t q = uint32_t((uint64_t(m) * inverse_) >> 32);
    uint32_t rest = m - q * size_;
    if (rest >= size_) ++q, rest -= size_;
    return {i + int(q) + 1, rest};
  }
  // Moves t on past its crossing; answers the cell coordinate's change (1 or 255 in 8 bits).
  uint32_t Cross(Track& t) const {
    t.rest += spare_;
    const bool over = t.rest >= size_;
    if (over) t.rest -= size_;
    t.next += int(whole_) + (over ? 1 : 0);
    return delta_;
  }

 private:
  uint32_t size_, inverse_, flip_, whole_, spare_, delta_;
};

struct NothingClear {
  int operator()(int32_t) const { return 0; }
};
struct NothingQuiet {
  bool operator()(int32_t) const { return false; }
};
}  // namespace ray_walk

// The walk with the two coordinates' Axis(stepX) and Axis(stepY) made beforehand. It goes from
// cell to cell at the steps where a coordinate enters another one, without the steps between.
// A walker may also name the cells that hold nothing for it at all (Quiet(cell) true: Visit
// would do nothing there and Clear would answer 0); those are passed without a call.
template <class Visit, class Clear = ray_walk::NothingClear, class Quiet = ray_walk::NothingQuiet>
int WalkRayAxes(uint32_t x, uint32_t y, int32_t stepX, int32_t stepY, const ray_walk::Axis& ax,
                const ray_walk::Axis& ay, int lastStep, Visit&& visit, Clear&& clear = {},
                Quiet&& quiet = {}) {
  if (lastStep < 0) return -1;
  const uint32_t x0 = x, y0 = y;
  int i = 0;
  for (;;) {  // from step i, at the start or where a leap lands
    uint32_t cx = ((x0 + uint32_t(i) * uint32_t(stepX)) & kWorldMaskFixed) >> kCellShift;
    uint32_t row = (((y0 + uint32_t(i) * uint32_t(stepY)) & kWorldMaskFixed) >> kCellShift) << 8;
    ray_walk::Axis::Track tx = ax.Start((x0 + uint32_t(i) * uint32_t(stepX)) & kWorldMaskFixed, i);
    ray_walk::Axis::Track ty = ay.Start((y0 + uint32_t(i) * uint32_t(stepY)) & kWorldMaskFixed, i);
    for (;;) {
      const int32_t cell = int32_t(row + cx);
      if (!quiet(cell)) {
        x = (x0 + uint32_t(i) * uint32_t(stepX)) & kWorldMaskFixed;
        y = (y0 + uint32_t(i) * uint32_t(stepY)) & kWorldMaskFixed;
        if (const int r = clear(cell); r > 0) {
          const int sx = ax.StepsToLeave(x, r), sy = ay.StepsToLeave(y, r);
          const int leave = sx < sy ? sx : sy;
          if (leave > lastStep - i) return -1;
          i += leave;  // the cell there lies outside the square
          break;
        }
        if (visit(cell, i, x, y)) return i;
      }
      // The coordinate whose crossing comes first moves on; both do when they cross together.
      if (tx.next < ty.next) {
        i = tx.next;
        if (i > lastStep) return -1;
        cx = (cx + ax.Cross(tx)) & 255;
      } else {
        i = ty.next;
        if (i > lastStep) return -1;
        if (tx.next == i) cx = (cx + ax.Cross(tx)) & 255;
        row = (row + (ay.Cross(ty) << 8)) & 0xFF00;
      }
    }
  }
}

template <class Visit, class Clear = ray_walk::NothingClear>
int WalkRay(uint32_t x, uint32_t y, int32_t stepX, int32_t stepY, int lastStep, Visit&& visit,
            Clear&& clear = {}) {
  return WalkRayAxes(x, y, stepX, stepY, ray_walk::Axis(stepX), ray_walk::Axis(stepY), lastStep,
                     visit, clear);
}

// Rebuilds the line lists from the level's lines, with no billboard registered and no view cast
// yet; fails through FatalExit when the pool is full.
void BuildGrid();
// Casts the whole view (columns 319 down to 0), queueing columns and spans.
void RenderView();
void CastRay(int32_t a);
void SortHits(int n);
// 1 when a line lies within 31 steps along angle a (nearest hit in hitOrder[0]).
int CastCollisionRay(int32_t a);
// The ray test against the segment A-B (16.16) from the player with rotation angle r.
bool LineTest(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t r, int32_t& distance,
              int32_t& u, int32_t& slope);
