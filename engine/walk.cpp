#include "engine/walk.h"

#include <algorithm>
#include <cstdlib>

#include "engine/hero.h"
#include "engine/depthscale.h"
#include "engine/screen.h"

std::array<uint8_t, 32> FloorAreaOff{};

int32_t WalkTargetX = 0, WalkTargetY = 0;
int32_t TargetArea = 0, HeroArea = 0, AreaSought = 0;
int32_t RouteTries = 0, RouteGiveUp = 0;
int32_t LineStartX = 0, LineStartY = 0, LineEndX = 0, LineEndY = 0;
std::array<std::array<int16_t, 2>, kMaxLinePoints> LinePoints{};
int32_t LinePointCount = 0;
int32_t Speedy = 5, SPEEDYVAR = 5;
int32_t WantedFacing = 0, ChangeAniCount = 4, WalkFrameDelay = 0;
const std::array<int32_t, 10> WalkFrameDelays = {2, 2, 2, 2, 2, 1, 1, 1, 1, 1};
int32_t Whichspins = 0, SpinDirection = 0, SpinDelay = 0;
int32_t FreezeMouse = 0;
int32_t ZebX = 0, ZebY = 0;

namespace {

constexpr int32_t kGridCells = 76798;   // the grid part of the floor block
// Lines examined in one tick: the budget carries over line ends, and each line either moves the
// hero or ends the tick, so this is only a backstop against data that defeats both.
constexpr int32_t kMaxLinesPerTick = 64;

int32_t U16(const uint8_t* p) { return int32_t(p[0]) | int32_t(p[1]) << 8; }

int32_t ClampX(int32_t x) { return std::clamp(x, 0, 639); }
int32_t ClampY(int32_t y) { return std::clamp(y, 0, 479); }

bool LineIsFloor() {
  for (int32_t i = 0; i < LinePointCount; ++i)
    if (FloorAtTrace(LinePoints[size_t(i)][0], LinePoints[size_t(i)][1]) == kNoFloor) return false;
  return true;
}

void Trace(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  LineStartX = x0;
  LineStartY = y0;
  LineEndX = x1;
  LineEndY = y1;
  TraceLine();
}

bool IsFacing(int32_t f) { return f >= 0 && f <= 91 && f % 13 == 0; }

// One tick of turning on the spot.
void TurnStep() {
  SpinDelay = (SpinDelay + 1) % 4;
  if (SpinDelay != 0) return;
  // A facing that is none of the eight could never be reached: the turn ends where it stands.
  if (TurnFrame == Whichspins || !IsFacing(Whichspins) || !IsFacing(TurnFrame)) {
    Spin = 2;
    SpinDirection = 0;
    return;
  }
  if (SpinDirection == 0) {
    const int32_t d = Whichspins - TurnFrame;
    if (d >= 0) SpinDirection = d <= 39 ? 2 : 1;
    else SpinDirection = -d <= 39 ? 1 : 2;
  }
  TurnFrame += SpinDirection == 1 ? -13 : 13;
  if (TurnFrame < 0) TurnFrame = 91;
  if (TurnFrame > 91) TurnFrame = 0;
}

// Chooses the line the hero follows this step: the straight line to the target when it crosses
// only floor, else the line to a waypoint chosen through the route matrix. False when no line
// can be found (the hero is off the floor, or every candidate is blocked).
bool ChooseLine(int32_t hx, int32_t hy) {
  RouteGiveUp = 0;
  AreaSought = TargetArea;
  Trace(hx, hy, WalkTargetX, WalkTargetY);
  HeroArea = FloorAt(hx, hy);
  if (LineIsFloor()) return true;

  const int32_t n = WalkAreaCount();
  if (HeroArea == kNoFloor || HeroArea >= n) return false;
  RouteTries = n;
  // n matrix steps, then the hero's own waypoint once: anything more repeats itself.
  for (int32_t attempt = 0; attempt < n + 2; ++attempt) {
    if (AreaSought < 0 || AreaSought >= n) return false;
    Trace(hx, hy, WaypointX(AreaSought), WaypointY(AreaSought));
    if (LineIsFloor()) return true;
    if (RouteGiveUp != 0) {
      if (AreaSought == HeroArea) return false;
      AreaSought = HeroArea;
    } else {
      AreaSought = RouteNext(HeroArea, AreaSought);
      if (--RouteTries <= 0) RouteGiveUp = 1;
    }
  }
  return false;
}

// Whether the hero can start a line from (x, y): a floor cell of an area the walk block knows.
bool OnWalkFloor(int32_t x, int32_t y) {
  const int32_t area = FloorAt(x, y);
  return area != kNoFloor && area < WalkAreaCount();
}

// Moves (x, y) to the nearest point of the floor (the first such cell in row order on a tie), so
// that a hero a script left beside the floor still walks. False when the location has no floor.
bool MoveOntoFloor(int32_t& x, int32_t& y) {
  int64_t best = -1;
  int32_t bx = x, by = y;
  for (int32_t row = 0; row < FloorRows() && row * 320 < kGridCells; ++row) {
    const int32_t top = 2 * (row + 1 + FirstFloorRow());
    if (top < 0 || top > 479) continue;
    const int32_t py = std::clamp(y, top, std::min(top + 1, 479));
    const int64_t dy = py - y;
    if (best >= 0 && dy * dy >= best) continue;
    for (int32_t col = 0; col < 320; ++col) {
      const int32_t px = std::clamp(x, 2 * col, 2 * col + 1);
      if (!OnWalkFloor(px, py)) continue;
      const int64_t dx = px - x, d = dx * dx + dy * dy;
      if (best < 0 || d < best) {
        best = d;
        bx = px;
        by = py;
      }
    }
  }
  x = bx;
  y = by;
  return best >= 0;
}

void StopWalk() {
  TravOn = -1;
  FreezeMouse = 0;
  Speedy = SPEEDYVAR;
}

}  // namespace

int32_t FloorAt(int32_t x, int32_t y) {
  if (x < 0 || x > 639 || y < 0 || y > 479) return kNoFloor;
  const int32_t row = y / 2 - 1 - FirstFloorRow();
  if (row < 0 || row >= FloorRows()) return kNoFloor;
  const int32_t at = row * 320 + x / 2;
  if (at >= kGridCells) return kNoFloor;
  const int32_t cell = FloorGrid[at];
  if (cell >= int32_t(FloorAreaOff.size()) || FloorAreaOff[size_t(cell)] != 0) return kNoFloor;
  return cell;
}

int32_t FloorAtTrace(int32_t x, int32_t y) { return FloorAt(x, y); }

int32_t FloorAreaType(int32_t area) {
  return area >= 0 && area < 32 ? LocSubfile[6 + size_t(area)] : 0;
}

int32_t WalkAreaCount() { return std::clamp(int32_t(WalkFile[32]), 0, 30); }
int32_t WaypointX(int32_t area) {
  return area >= 0 && area < WalkAreaCount() ? 2 * U16(WalkFile.data() + 33 + 4 * area) : 0;
}
int32_t WaypointY(int32_t area) {
  return area >= 0 && area < WalkAreaCount() ? 2 * U16(WalkFile.data() + 35 + 4 * area) : 0;
}
int32_t RouteNext(int32_t from, int32_t to) {
  const int32_t n = WalkAreaCount();
  if (from < 0 || from >= n || to < 0 || to >= n) return kNoFloor;
  const int32_t next = WalkFile[33 + 4 * size_t(n) + size_t(from * n + to)];
  return next < n ? next : kNoFloor;
}

void TraceLine() {
  int32_t x0 = ClampX(LineStartX), y0 = ClampY(LineStartY);
  int32_t x1 = ClampX(LineEndX), y1 = ClampY(LineEndY);
  auto put = [](int32_t i, int32_t x, int32_t y) {
    LinePoints[size_t(i)] = {int16_t(x), int16_t(y)};
  };
  if (y0 == y1) {
    const int32_t sx = x1 >= x0 ? 1 : -1;
    LinePointCount = std::abs(x1 - x0) + 1;
    for (int32_t i = 0, x = x0; i < LinePointCount; ++i, x += sx) put(i, x, y0);
    return;
  }
  if (y1 < y0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const int32_t dy = y1 - y0, dx = std::abs(x1 - x0), sx = x1 >= x0 ? 1 : -1;
  int32_t x = x0, y = y0;
  if (dy > dx || dx == 0) {
    LinePointCount = dy + 1;
    int32_t d = 2 * dx - dy;
    for (int32_t i = 0; i < LinePointCount; ++i) {
      put(i, x, y);
      if (d >= 0) {
        x += sx;
        d -= 2 * (dy - dx);
      } else {
        d += 2 * dx;
      }
      ++y;
    }
  } else {
    LinePointCount = dx + 1;
    int32_t d = 2 * dy - dx;
    for (int32_t i = 0; i < LinePointCount; ++i) {
      put(i, x, y);
      x += sx;
      if (d >= 0) {
        ++y;
        d -= 2 * (dx - dy);
      } else {
        d += 2 * dy;
      }
    }
  }
}

void DirectionFromDelta(int32_t end_x, int32_t end_y, int32_t hero_x, int32_t hero_y) {
  const int32_t dx = std::abs(end_x - hero_x), dy = std::abs(end_y - hero_y);
  const bool above = end_y < hero_y, left = end_x < hero_x;
  const bool steep = dx <= dy;
  const bool diagonal = steep ? dx > dy / 2 : dy > dx / 2;
  int32_t facing;
  if (above && left) facing = diagonal ? 39 : (steep ? 52 : 26);
  else if (above) facing = diagonal ? 65 : (steep ? 52 : 78);
  else if (left) facing = diagonal ? 13 : (steep ? 0 : 26);
  else facing = diagonal ? 91 : (steep ? 0 : 78);
  WantedFacing = facing;
}

int32_t NextWalkFrame(int32_t walk_frame) {
  ++WalkFrameDelay;
  if (WalkFrameDelay > WalkFrameDelays[size_t(std::clamp(Speedy, 0, 9))]) {
    WalkFrameDelay = 0;
    walk_frame = walk_frame >= 11 || walk_frame < 0 ? 0 : walk_frame + 1;
  }
  return walk_frame;
}

void BeginWalk(int32_t x, int32_t y, int32_t area) {
  WalkTargetX = x;
  WalkTargetY = y;
  TargetArea = area;
  TravOn = 0;
}

void ResetWalk(int32_t facing, int32_t speed) {
  Speedy = SPEEDYVAR = speed;
  TurnFrame = facing;
  TargetArea = AreaSought = HeroArea = 0;
  ZebX = ZebY = 0;
  TravOn = -1;
  Spin = 0;
  FloorAreaOff.fill(0);
}

WalkResult WalkTick(int32_t& hero_x, int32_t& hero_y, int32_t& walk_frame) {
  if (Spin != 0) {
    TurnStep();
    return {WalkOutcome::Turning, TurnFrame + 12};
  }
  if (TravOn == -1) return {WalkOutcome::Standing, TurnFrame + 12};

  // A script may place the hero or his target anywhere; the walk happens on the screen.
  hero_x = ClampX(hero_x);
  hero_y = ClampY(hero_y);
  WalkTargetX = ClampX(WalkTargetX);
  WalkTargetY = ClampY(WalkTargetY);

  // A hero standing beside the floor (where a script left him, or on an area switched off) starts
  // from the nearest point of the floor: every line from his own spot would cross a gap.
  const bool at_target = hero_x == WalkTargetX && hero_y == WalkTargetY;
  if (!at_target && !OnWalkFloor(hero_x, hero_y)) {
    if (!MoveOntoFloor(hero_x, hero_y)) {
      StopWalk();
      return {WalkOutcome::Stopped, TurnFrame + 12};
    }
    ZebX = hero_x;
    ZebY = hero_y;
  }

  int32_t frame = TurnFrame + 12;
  for (int32_t lines = 0; lines < kMaxLinesPerTick; ++lines) {
    if (hero_x == WalkTargetX && hero_y == WalkTargetY) {
      StopWalk();
      return {WalkOutcome::Arrived, TurnFrame + 12};
    }
    if (!ChooseLine(hero_x, hero_y)) {
      StopWalk();
      return {WalkOutcome::Stopped, TurnFrame + 12};
    }
    // The hero already stands at the end of the chosen line and still is not on the target:
    // following it would keep him there for ever.
    if (LinePointCount < 2) {
      StopWalk();
      return {WalkOutcome::Stopped, TurnFrame + 12};
    }

    DirectionFromDelta(LineEndX, LineEndY, hero_x, hero_y);
    if (TurnFrame != WantedFacing) {
      if (--ChangeAniCount <= 0) {
        TurnFrame = WantedFacing;
        ChangeAniCount = 4;
      }
    } else {
      ChangeAniCount = 4;
    }
    walk_frame = NextWalkFrame(walk_frame);
    frame = TurnFrame + walk_frame;

    const int32_t count = LinePointCount;
    const bool end_reached = Speedy > count;
    int32_t k;
    if (end_reached) {
      Speedy -= count;
      k = count;
    } else {
      k = std::max(Speedy, 1);
    }
    const bool from_start = LinePoints[0][0] == hero_x && LinePoints[0][1] == hero_y;
    const auto& p = LinePoints[size_t(from_start ? k - 1 : count - k)];
    hero_x = ZebX = p[0];
    hero_y = ZebY = p[1];
    if (!end_reached || (hero_x == WalkTargetX && hero_y == WalkTargetY)) break;
  }
  Speedy = SPEEDYVAR;
  return {WalkOutcome::Walking, frame};
}
