// The world grid over the level's lines and the ray casts through it.
#pragma once
#include <array>
#include <climits>
#include <cstdint>

constexpr int kGridCells = 256 * 256;

struct GridCell {
  uint16_t count;                // lines listed in the cell (wide enough for every line)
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
// there; the steps in between stay inside the cell just visited and are jumped over. Visit
// answers true to end the walk. WalkRay answers the step that ended it, or -1 when the walk ran
// out of steps. Each step component is at most a cell (32 units) long, as the ray steps are.
//
// A walker may also say where nothing lies that it would react to: Clear(cell) answers a
// radius r such that every cell within r cells of this one (the square of 2r + 1 cells on a
// side around it, inside the world) is such a cell, or 0. The walk then leaves that square at
// the first step outside it without calling Visit for the cells it meets inside.
constexpr uint32_t kWorldMaskFixed = 0x1FFFFFFFu;  // the 8192-unit world in 16.16
constexpr int kCellShift = 21;                     // 32-unit cells in 16.16

namespace ray_walk {
// One coordinate of a walk. A coordinate moving by d = |step| per step crosses into the next
// cell at the first step k with k * d >= m + 1, m being the distance from its position to its
// cell's last unit in the direction of travel; r = k * d - (m + 1) in 0..d-1 carries the
// remainder. Each later cell lies 2^21 further: with 2^21 = q * d + rest, the next crossing
// comes q or q + 1 steps later, as the remainder says. Quotients by d are multiplications by
// a reciprocal, corrected once.
class Axis {
 public:
  explicit Axis(int32_t step = 0)
      : size_(step < 0 ? 0u - uint32_t(step) : uint32_t(step)),
        inverse_(size_ == 0 ? 0 : 0xFFFFFFFFu / size_),
        flip_(step > 0 ? 0xFFFFFFFFu : 0),
        cellStep(step < 0 ? -1 : 1) {
    quotient_ = Quotient(1u << kCellShift);
    rest_ = (1u << kCellShift) - quotient_ * size_;
  }
  bool Moves() const { return size_ != 0; }
  // Steps from pos until it lies outside its cell and the r cells after it.
  int StepsToLeave(uint32_t pos, int r) const {
    const uint32_t m = ((pos ^ flip_) & ((1u << kCellShift) - 1)) + (uint32_t(r) << kCellShift);
    return Moves() ? int(Quotient(m)) + 1 : INT_MAX;
  }
  // Starts counting at step i, position pos.
  void Start(uint32_t pos, int i) {
    if (!Moves()) {
      next = INT_MAX;
      return;
    }
    const uint32_t m = (pos ^ flip_) & ((1u << kCellShift) - 1);
    const uint32_t k = Quotient(m) + 1;
    next = i + int(k);
    remainder_ = k * size_ - (m + 1);
  }
  // At step i: when this coordinate crosses there, moves on to the next cell and the crossing
  // after it. Written without branches: which coordinate crosses next follows no pattern a
  // branch predictor could learn.
  void Step(int i, int32_t& cell) {
    const uint32_t crosses = 0u - uint32_t(next == i);  // all ones when crossing at i
    const uint32_t late = rest_ > remainder_ ? 1u : 0u;
    cell = int32_t((uint32_t(cell) + (uint32_t(cellStep) & crosses)) & 255u);
    next += int((quotient_ + late) & crosses);
    remainder_ += ((size_ & (0u - late)) - rest_) & crosses;
  }
  int next = INT_MAX;  // the step of the next crossing

 private:
  uint32_t Quotient(uint32_t m) const {
    uint32_t q = uint32_t((uint64_t(m) * inverse_) >> 32);
    if (m - q * size_ >= size_) ++q;
    return q;
  }
  uint32_t size_, inverse_, flip_;
  uint32_t quotient_ = 0, rest_ = 0, remainder_ = 0;

 public:
  int32_t cellStep;
};

struct NothingClear {
  int operator()(int32_t) const { return 0; }
};
}  // namespace ray_walk

// The walk with the two coordinates' Axis(stepX) and Axis(stepY) made beforehand.
template <class Visit, class Clear = ray_walk::NothingClear>
int WalkRayAxes(uint32_t x, uint32_t y, int32_t stepX, int32_t stepY, ray_walk::Axis ax,
                ray_walk::Axis ay, int lastStep, Visit&& visit, Clear&& clear = {}) {
  // The position at step i, from the start (worked out only where it is used).
  const uint32_t x0 = x & kWorldMaskFixed, y0 = y & kWorldMaskFixed;
  auto px = [&](int i) { return (x0 + uint32_t(i) * uint32_t(stepX)) & kWorldMaskFixed; };
  auto py = [&](int i) { return (y0 + uint32_t(i) * uint32_t(stepY)) & kWorldMaskFixed; };
  ax.Start(x0, 0);
  ay.Start(y0, 0);
  int32_t cellX = int32_t(x0 >> kCellShift), cellY = int32_t(y0 >> kCellShift);
  for (int i = 0;;) {
    const int32_t cell = cellY * 256 + cellX;
    if (const int r = clear(cell); r > 0) {
      const int sx = ax.StepsToLeave(px(i), r), sy = ay.StepsToLeave(py(i), r);
      const int leave = sx < sy ? sx : sy;
      if (leave > lastStep - i) return -1;
      i += leave;
      ax.Start(px(i), i);
      ay.Start(py(i), i);
      cellX = int32_t(px(i) >> kCellShift);
      cellY = int32_t(py(i) >> kCellShift);
      continue;
    }
    if (visit(cell, i, px(i), py(i))) return i;
    const int next = ax.next < ay.next ? ax.next : ay.next;
    if (next > lastStep) return -1;
    i = next;
    ax.Step(i, cellX);
    ay.Step(i, cellY);
  }
}

template <class Visit, class Clear = ray_walk::NothingClear>
int WalkRay(uint32_t x, uint32_t y, int32_t stepX, int32_t stepY, int lastStep, Visit&& visit,
            Clear&& clear = {}) {
  return WalkRayAxes(x, y, stepX, stepY, ray_walk::Axis(stepX), ray_walk::Axis(stepY), lastStep,
                     visit, clear);
}

// Rebuilds the line lists from the level's lines; fails through FatalExit when the pool is full.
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
