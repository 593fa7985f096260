// The floor map and the hero's walk: the floor test on 2 x 2 cells, the line lists, the route
// through the waypoints of the floor areas, the facing from a line, turning on the spot and the
// walking-frame timing. One call of WalkTick is one 50 Hz tick of movement.
#pragma once
#include <array>
#include <cstdint>

constexpr int32_t kNoFloor = 0xFF;
constexpr int32_t kMaxLinePoints = 640;

// 1 = floor area switched off (counts as no floor); cleared at every location change.
extern std::array<uint8_t, 32> FloorAreaOff;

extern int32_t WalkTargetX, WalkTargetY;
extern int32_t TargetArea, HeroArea, AreaSought;
extern int32_t RouteTries, RouteGiveUp;
extern int32_t LineStartX, LineStartY, LineEndX, LineEndY;
extern std::array<std::array<int16_t, 2>, kMaxLinePoints> LinePoints;   // (x, y)
extern int32_t LinePointCount;
extern int32_t Speedy, SPEEDYVAR;
extern int32_t WantedFacing, ChangeAniCount, WalkFrameDelay;
extern const std::array<int32_t, 10> WalkFrameDelays;
extern int32_t Whichspins, SpinDirection, SpinDelay;
extern int32_t FreezeMouse;
extern int32_t ZebX, ZebY;

// Floor area under screen point (x, y), or kNoFloor: outside the screen, outside the floor's
// rows, a 0xFF cell, an area number of 32 or more, or an area switched off.
int32_t FloorAt(int32_t x, int32_t y);
int32_t FloorAtTrace(int32_t x, int32_t y);
// Area type of the floor block (2 = walk to the clicked point); 0 for numbers outside 0..31.
int32_t FloorAreaType(int32_t area);

// The walk block: number of areas, waypoints in screen coordinates, next area of the route.
int32_t WalkAreaCount();
int32_t WaypointX(int32_t area);
int32_t WaypointY(int32_t area);
int32_t RouteNext(int32_t from, int32_t to);

// Bresenham line from (LineStartX, LineStartY) to (LineEndX, LineEndY) into LinePoints, both ends
// included; a line that is not horizontal is listed from its upper end. The ends are clamped to
// the screen, so the list never holds more than 640 points.
void TraceLine();
// WantedFacing for a line from the hero's point to its end point.
void DirectionFromDelta(int32_t end_x, int32_t end_y, int32_t hero_x, int32_t hero_y);
// Advances the walking frame (0..11) when its delay for the current budget has run out.
int32_t NextWalkFrame(int32_t walk_frame);

// Starts a walk: target and its area first, then TravOn = 0.
void BeginWalk(int32_t x, int32_t y, int32_t area);
// Resets the walk for a new location: standing, facing `facing`, budget and speed `speed`.
void ResetWalk(int32_t facing, int32_t speed);

enum class WalkOutcome {
  Standing,   // not walking: the standing frame
  Turning,    // turning on the spot
  Walking,    // moved along the floor
  Arrived,    // reached the target this tick: the caller raises the walk-finished event
  Stopped,    // no way to the target: the walk was given up
};
struct WalkResult {
  WalkOutcome outcome;
  int32_t frame;   // the hero file frame to show: facing + walking frame, or facing + 12
};

// One tick of the hero's movement over the position (hero_x, hero_y) and his walking frame
// (0..11). Sets TravOn -1 and FreezeMouse 0 on arrival and when the walk is given up.
WalkResult WalkTick(int32_t& hero_x, int32_t& hero_y, int32_t& walk_frame);
