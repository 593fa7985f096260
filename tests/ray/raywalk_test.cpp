// The ray walk, which may leap over stretches where the walker reacts to nothing, must meet
// exactly the cells that stepping the ray one step at a time meets (those that matter, when it
// leaps), at the same steps and positions, including the wrap at the world's edge and the
// corners a diagonal step passes without entering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ray/draw.h"
#include "ray/fixed.h"
#include "ray/level.h"
#include "ray/objects.h"
#include "ray/player.h"
#include "ray/raycast.h"
#include "ray/screen.h"
#include "ray/weapons.h"
#include "support.h"

namespace {

struct Visit {
  int32_t cell;
  int step;
  uint32_t x, y;
  bool operator==(const Visit&) const = default;
};

// The walk as the plain loop over every step.
std::vector<Visit> Stepped(uint32_t x, uint32_t y, int32_t sx, int32_t sy, int lastStep) {
  std::vector<Visit> v;
  int32_t prev = -1;
  for (int i = 0; i <= lastStep; ++i, x += uint32_t(sx), y += uint32_t(sy)) {
    x &= 0x1FFFFFFFu;
    y &= 0x1FFFFFFFu;
    const int32_t cell = int32_t((y >> 21) * 256 + (x >> 21));
    if (cell == prev) continue;
    prev = cell;
    v.push_back({cell, i, x, y});
  }
  return v;
}

std::vector<Visit> Walked(uint32_t x, uint32_t y, int32_t sx, int32_t sy, int lastStep) {
  std::vector<Visit> v;
  const int end = WalkRay(x, y, sx, sy, lastStep, [&](int32_t cell, int i, uint32_t px, uint32_t py) {
    v.push_back({cell, i, px, py});
    return false;
  });
  EXPECT_EQ(end, -1);
  return v;
}

// Starts inside a cell, on its edges, a unit short of them, and at both edges of the world.
const uint32_t kStarts[][2] = {
    {4100u << 16 | 0x8000, 4100u << 16 | 0x8000}, {4096u << 16, 4096u << 16},
    {(4127u << 16) + 0xFFFF, 4128u << 16},        {3u << 16 | 0x1234, (8191u << 16) + 0xFFFF},
    {(8191u << 16) + 0x8000, 5u << 16},           {0x1FFFFFFFu, 0},
    {123456789u, 0xFEDCBA98u},  // high bits beyond the world are dropped
};

class RayWalk : public ::testing::Test {
 protected:
  void SetUp() override { BuildTables(); }
};

}  // namespace

TEST_F(RayWalk, MeetsTheCellsOfTheSteppedWalkInEveryDirection) {
  for (const auto& s : kStarts)
    for (int k = 0; k <= 2048; ++k)
      for (int last : {500, 30, 0}) {
        const auto want = Stepped(s[0], s[1], RayStepX[k], RayStepY[k], last);
        ASSERT_EQ(Walked(s[0], s[1], RayStepX[k], RayStepY[k], last), want)
            << "direction " << k << " from " << s[0] << "," << s[1] << " to step " << last;
      }
}

TEST_F(RayWalk, MeetsTheCellsOfTheSteppedWalkWithOtherSteps) {
  // Half steps (enemy shots), tiny and zero components, a minor step a little longer than the
  // major one, and steps of a whole cell.
  const int32_t steps[][2] = {{262144, -131072}, {1, 0},           {0, -3},
                              {0, 0},            {-524288, 524297}, {1 << 21, 7},
                              {-(1 << 21), (1 << 21) - 1}};
  for (const auto& s : kStarts)
    for (const auto& st : steps) {
      const auto want = Stepped(s[0], s[1], st[0], st[1], 500);
      ASSERT_EQ(Walked(s[0], s[1], st[0], st[1], 500), want) << st[0] << "," << st[1];
    }
}

TEST_F(RayWalk, LeapsOnlyOverCellsThatDoNotMatter) {
  // Scattered cells that matter, a few at the world's edges; every other cell answers how far
  // around it nothing matters (kept inside the world).
  std::vector<bool> busy(kGridCells);
  uint32_t seed = 7;
  for (int k = 0; k < 300; ++k) {
    seed = seed * 1664525u + 1013904223u;
    busy[seed >> 16] = true;
  }
  for (int c : {0, 255, 255 * 256, 65535, 128 * 256 + 255, 3 * 256}) busy[size_t(c)] = true;
  std::vector<int> busyCells, radius(kGridCells);
  for (int b = 0; b < kGridCells; ++b)
    if (busy[size_t(b)]) busyCells.push_back(b);
  for (int c = 0; c < kGridCells; ++c) {
    const int cx = c & 255, cy = c >> 8;
    int d = 1 << 20;
    for (int b : busyCells) d = std::min(d, std::max(std::abs((b & 255) - cx), std::abs((b >> 8) - cy)));
    radius[size_t(c)] = std::max(0, std::min({d - 1, cx, 255 - cx, cy, 255 - cy}));
  }
  auto clear = [&](int32_t cell) { return radius[size_t(cell)]; };
  for (const auto& s : kStarts)
    for (int k = 0; k <= 2048; k += 5) {
      std::vector<Visit> want;
      for (const Visit& v : Stepped(s[0], s[1], RayStepX[k], RayStepY[k], 500))
        if (busy[size_t(v.cell)]) want.push_back(v);
      std::vector<Visit> got;
      WalkRay(s[0], s[1], RayStepX[k], RayStepY[k], 500,
              [&](int32_t cell, int i, uint32_t x, uint32_t y) {
                if (busy[size_t(cell)]) got.push_back({cell, i, x, y});
                return false;
              },
              clear);
      ASSERT_EQ(got, want) << "direction " << k << " from " << s[0] << "," << s[1];
      // The same walk told which cells are quiet: only the others are visited.
      got.clear();
      WalkRayAxes(s[0], s[1], RayStepX[k], RayStepY[k], ray_walk::Axis(RayStepX[k]),
                  ray_walk::Axis(RayStepY[k]), 500,
                  [&](int32_t cell, int i, uint32_t x, uint32_t y) {
                    got.push_back({cell, i, x, y});
                    return false;
                  },
                  clear, [&](int32_t cell) { return !busy[size_t(cell)] && radius[size_t(cell)] == 0; });
      ASSERT_EQ(got, want) << "quiet cells, direction " << k << " from " << s[0] << "," << s[1];
    }
}

TEST_F(RayWalk, EndsWhereTheVisitSaysSo) {
  std::vector<int> steps;
  const int end = WalkRay(4100u << 16, 4100u << 16, RayStepX[100], RayStepY[100], 500,
                          [&](int32_t, int i, uint32_t, uint32_t) {
                            steps.push_back(i);
                            return steps.size() == 3;
                          });
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(end, steps.back());
  EXPECT_GT(end, 0);
}

namespace {

// A square room from `low` to `high` with `count` short lines scattered over the square of side
// `spread` from `from`, line k with the flags flagsOf(k).
template <class Flags>
RayLevelSpec ScatteredLines(int low, int high, int from, int spread, int count, Flags flagsOf) {
  RayLevelSpec s = BoxLevel();
  s.lines.clear();
  s.vertices.clear();
  ray_level_add_box(s, low, low, high, high, 1);
  for (int k = 0; k < count; ++k) {
    const int x = from + (k * 977) % spread, y = from + (k * 1553) % spread;
    ray_level_add_line(s, x, y, x + 30 + k % 50, y + 5 + k % 20, 1, flagsOf(k));
  }
  return s;
}

}  // namespace

// RenderView leaps over open stretches of the grid; its picture and the lines it marks seen
// must be those of casting every column cell by cell, with billboards near and far, short
// lines in the open, and the player near the world's corner.
TEST(RayViewCast, LeapingOverOpenStretchesKeepsThePicture) {
  TempDir tmp;
  SetUpRay(tmp.path);
  RayLevelSpec s = ScatteredLines(40, 8150, 200, 7700, 60, [](int k) { return k % 3 == 0 ? 0x0 : 0x4; });
  for (int i = 1; i < 40; ++i)
    s.objects.push_back({i, 4100 + (i % 8) * 60 - 240, 4100 + (i / 8) * 70 - 150, 1, 0x20, 64, 0, 0});
  s.objects.push_back({40, 90, 95, 1, 0x20, 64, 0, 0});
  ASSERT_TRUE(LoadSpec(tmp.path, s));
  const int32_t places[][2] = {{4100, 4100}, {4611, 3890}, {70, 60}, {8120, 8100}};
  for (const auto& p : places)
    for (int angle = 0; angle < 2048; angle += 53) {
      PlaceViewer(p[0], p[1], angle);
      PlaceBillboards();
      RenderView();  // leaves the view box both casts below place their billboards with
      CaptureFrame();
      PlaceBillboards();
      RenderView();
      const CapturedFrame leaping = CaptureFrame();
      // RenderView's steps with every column cast cell by cell.
      PlaceBillboards();
      const ViewBoxEntry& vb = ViewBox[size_t(playerAngle)];
      viewBoxMinX = vb.minX + playerX;
      viewBoxMinY = vb.minY + playerY;
      viewBoxMaxX = vb.maxX + playerX;
      viewBoxMaxY = vb.maxY + playerY;
      for (bool rowByRow : {false, true})
        if (CastEveryColumn(rowByRow)) break;
      const CapturedFrame stepping = CaptureFrame();
      ASSERT_EQ(leaping.pixels, stepping.pixels) << p[0] << "," << p[1] << " angle " << angle;
      ASSERT_EQ(leaping.seen, stepping.seen) << p[0] << "," << p[1] << " angle " << angle;
    }
}

// The shots' launch traces walk the same cells: the shot stops in the first stepped cell where a
// line that does not move meets it, with objLife the step there (doubled for an enemy's shot,
// plus the hit line's distance in eights, less one past 2) or 501 when nothing is met; the
// enemy's trace answers whether a cell entered lay within 16 units of the player.
TEST(RayShotTrace, StopsInTheCellOfTheSteppedWalk) {
  TempDir tmp;
  SetUpRay(tmp.path);
  RayLevelSpec s = ScatteredLines(2000, 6000, 3000, 2000, 40, [](int k) { return k % 5 == 0 ? kLineMoving : 0x4; });
  ASSERT_TRUE(LoadSpec(tmp.path, s));
  constexpr int kShot = 5;
  playerXFixed = 4000 << 16 | 0x4321;
  playerYFixed = 4000 << 16 | 0x8765;
  const uint32_t starts[][2] = {{uint32_t(playerXFixed), uint32_t(playerYFixed)},
                                {3950u << 16, 4020u << 16},
                                {1000u << 16, 1000u << 16}};  // outside the box: may meet nothing
  for (const auto& st : starts)
    for (int angle = 0; angle < 2048; angle += 7)
      for (bool enemy : {false, true}) {
        if (!enemy && st[0] != uint32_t(playerXFixed)) continue;  // the player's shot leaves the player
        objAngle[kShot] = angle;
        objXFixed[kShot] = int32_t(st[0]);
        objYFixed[kShot] = int32_t(st[1]);
        const int32_t r = WrapNeg(angle) & kAngleMask;
        int32_t wantLife = 501, wantX = int32_t(st[0]), wantY = int32_t(st[1]), want = 0;
        int32_t lastTested = -1, lastHit = -1;
        bool near = false;
        for (const Visit& v : Stepped(st[0], st[1], RayStepX[size_t(angle)], RayStepY[size_t(angle)], 500)) {
          near = near || (std::abs(int64_t(v.x) - playerXFixed) < 16 << 16 && std::abs(int64_t(v.y) - playerYFixed) < 16 << 16);
          const GridCell& cell = worldGrid[size_t(v.cell)];
          int32_t nearest = -1, nearestDistance = 0;
          for (int k = 0; k < cell.count; ++k) {
            const int32_t l = cell.lines[k];
            if (l == lastTested) continue;
            lastTested = l;
            if (l == lastHit || IntersectLine(r, l, kShot) == 0 || (lineTable[size_t(l)].flags & kLineMoving) != 0)
              continue;
            lastHit = l;
            if (nearest < 0 || hitDistance < nearestDistance) nearest = l, nearestDistance = hitDistance;
          }
          if (nearest < 0) continue;
          wantLife = enemy ? 2 * v.step : v.step;
          wantX = int32_t(v.x);
          wantY = int32_t(v.y);
          objXFixed[kShot] = wantX;
          objYFixed[kShot] = wantY;
          if (IntersectLine(r, nearest, kShot) != 0) wantLife += hitDistance >> 19;
          if (wantLife > 2) --wantLife;
          want = enemy ? (near ? 1 : 0) : 1;
          break;
        }
        objXFixed[kShot] = int32_t(st[0]);
        objYFixed[kShot] = int32_t(st[1]);
        const int got = enemy ? TraceEnemyProjectile(kShot) : TraceProjectile(kShot);
        const std::string where = std::to_string(st[0] >> 16) + " angle " + std::to_string(angle);
        ASSERT_EQ(got, want) << where;
        ASSERT_EQ(objLife[kShot], wantLife) << where;
        ASSERT_EQ(objXFixed[kShot], wantX) << where;
        ASSERT_EQ(objYFixed[kShot], wantY) << where;
      }
}
