// The world grid over the level's lines and the ray casts through it.
#pragma once
#include <array>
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
