// The ray walk jumps from cell to cell; it must meet exactly the cells that stepping the ray one
// step at a time meets, at the same steps and positions, including the wrap at the world's edge
// and the corners a diagonal step passes without entering.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ray/fixed.h"
#include "ray/raycast.h"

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
