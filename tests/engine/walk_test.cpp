// The floor test, the line lists, facings and turning, and the walk over the floor: straight
// lines, routes through waypoints, the carried budget, and walks that cannot be made.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/hero.h"
#include "tests/engine/walk_fixture.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

Points Traced(int x0, int y0, int x1, int y1) {
  LineStartX = x0;
  LineStartY = y0;
  LineEndX = x1;
  LineEndY = y1;
  TraceLine();
  Points p;
  for (int i = 0; i < LinePointCount; ++i) p.emplace_back(LinePoints[size_t(i)][0], LinePoints[size_t(i)][1]);
  return p;
}

TEST(TraceLine, ListsEveryPointFromTheUpperEnd) {
  struct Case {
    const char* what;
    int x0, y0, x1, y1;
    Points expected;
  };
  const Case cases[] = {
      {"horizontal, right to left, not swapped", 10, 5, 6, 5, {{10, 5}, {9, 5}, {8, 5}, {7, 5}, {6, 5}}},
      {"vertical", 3, 2, 3, 5, {{3, 2}, {3, 3}, {3, 4}, {3, 5}}},
      {"y-major", 0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
      {"x-major", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {"upward: listed from its end", 5, 2, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {"single point", 7, 7, 7, 7, {{7, 7}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Traced(c.x0, c.y0, c.x1, c.y1), c.expected) << c.what;
}

TEST(TraceLine, EndsOffTheScreenAreClampedToTheList) {
  Traced(-5000, 300, 9000, 300);
  EXPECT_EQ(LinePointCount, 640);
  Traced(-5000, -4000, 9000, 7000);
  EXPECT_LE(LinePointCount, 640);
  EXPECT_EQ(LinePoints[0][1], 0);
}

TEST(DirectionFromDelta, FacingFollowsTheLine) {
  struct Case {
    int ex, ey, facing;
  };
  // The hero stands at (100, 100).
  const Case cases[] = {{100, 200, 0},  {100, 0, 52},  {0, 100, 26},  {200, 100, 78},
                        {0, 0, 39},     {200, 0, 65},  {0, 200, 13},  {200, 200, 91},
                        {90, 0, 52},    {10, 95, 26},  {100, 100, 0}, {190, 140, 78}};
  for (const auto& c : cases) {
    DirectionFromDelta(c.ex, c.ey, 100, 100);
    EXPECT_EQ(WantedFacing, c.facing) << c.ex << "," << c.ey;
  }
}

class WalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(LoadLocationForTest(CorridorLocation()), "");
    FreezeMouse = 1;
    walk_frame = 0;
  }
  WalkResult Tick() { return WalkTick(x, y, walk_frame); }
  int32_t x = 0, y = 0, walk_frame = 0;
};

TEST_F(WalkTest, FloorTestUsesTheGridRowsAndSwitchedOffAreas) {
  EXPECT_EQ(FloorAt(100, 320), 0);
  EXPECT_EQ(FloorAt(320, 380), 1);
  EXPECT_EQ(FloorAt(320, 320), kNoFloor);   // beside the corridor
  EXPECT_EQ(FloorAt(100, 200), kNoFloor);   // above the floor's rows
  EXPECT_EQ(FloorAt(-2, 320), kNoFloor);    // would read the previous grid row
  EXPECT_EQ(FloorAt(640, 320), kNoFloor);   // would read the next grid row
  EXPECT_EQ(FloorAt(100, 480), kNoFloor);
  FloorAreaOff[0] = 1;
  EXPECT_EQ(FloorAt(100, 320), kNoFloor);
  FloorAreaOff[0] = 0;
}

TEST_F(WalkTest, StraightLineStepsTheBudgetAndArrives) {
  x = 100, y = 320;
  Speedy = SPEEDYVAR = 5;
  BeginWalk(200, 320, 0);
  std::vector<int> xs;
  for (int i = 0; i < 100 && TravOn == 0; ++i) {
    const WalkResult r = Tick();
    if (r.outcome == WalkOutcome::Arrived) break;
    xs.push_back(x);
    EXPECT_EQ(y, 320);
  }
  // Four points further each tick (his own point counts as the first), the last step short.
  ASSERT_GE(xs.size(), 3u);
  EXPECT_EQ(xs[0], 104);
  EXPECT_EQ(xs[1], 108);
  EXPECT_EQ(xs.back(), 200);
  EXPECT_EQ(TravOn, -1);
  EXPECT_EQ(FreezeMouse, 0);
}

TEST_F(WalkTest, BudgetCarriesOverALineEndWithinOneTick) {
  // From the room's waypoint the straight line to the far room is blocked; the hero heads for
  // waypoints, and a budget larger than a line goes on along the next line in the same tick.
  x = 140, y = 380;
  SPEEDYVAR = 500;
  Speedy = 500;
  BeginWalk(560, 330, 2);
  const WalkResult r = Tick();
  EXPECT_EQ(r.outcome, WalkOutcome::Walking);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(560, 330));
}

TEST_F(WalkTest, BlockedLineGoesByTheWaypointsOfTheCorridor) {
  x = 100, y = 320;
  SPEEDYVAR = Speedy = 5;
  BeginWalk(560, 320, 2);
  Points heading;   // the end of each line followed, in order
  WalkResult r{};
  bool through_corridor = false;
  for (int i = 0; i < 400; ++i) {
    r = Tick();
    if (r.outcome != WalkOutcome::Walking) break;
    if (heading.empty() || heading.back() != std::make_pair(int(LineEndX), int(LineEndY)))
      heading.emplace_back(LineEndX, LineEndY);
    ASSERT_NE(FloorAt(x, y), kNoFloor) << x << "," << y;
    through_corridor |= FloorAt(x, y) == 1;
  }
  EXPECT_EQ(r.outcome, WalkOutcome::Arrived);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(560, 320));
  EXPECT_TRUE(through_corridor);
  // No clear line into the corridor from his spot: first his own area's waypoint (after the
  // matrix steps give up), then the corridor's as soon as it is in sight, then the far room's,
  // then the target itself.
  EXPECT_EQ(heading, (Points{{140, 380}, {320, 380}, {500, 380}, {560, 320}}));
}

TEST_F(WalkTest, TurnsFirstWhenTheFacingChangesThenAfterFourTicks) {
  x = 100, y = 320;
  TurnFrame = 0;
  ChangeAniCount = 4;
  BeginWalk(200, 320, 0);   // wants facing 78
  std::vector<int> facing;
  for (int i = 0; i < 5; ++i) {
    Tick();
    facing.push_back(TurnFrame);
  }
  EXPECT_EQ(facing, (std::vector<int>{0, 0, 0, 78, 78}));
  // A click resets the wait, so the next step turns at once.
  TurnFrame = 0;
  ChangeAniCount = 1;
  BeginWalk(100, 320, 0);   // back left: facing 26
  Tick();
  EXPECT_EQ(TurnFrame, 26);
}

TEST_F(WalkTest, TurningOnTheSpotTakesTheShorterWay) {
  struct Case {
    int from, to;
    std::vector<int> steps;
  };
  const Case cases[] = {{0, 52, {91, 78, 65, 52}}, {52, 0, {65, 78, 91, 0}}, {13, 78, {0, 91, 78}}};
  for (const auto& c : cases) {
    TurnFrame = c.from;
    Spin = 1;
    Whichspins = c.to;
    SpinDirection = SpinDelay = 0;
    std::vector<int> seen;
    for (int tick = 1; tick <= 4 * int(c.steps.size()); ++tick) {
      const WalkResult r = Tick();
      EXPECT_EQ(r.outcome, WalkOutcome::Turning);
      EXPECT_EQ(r.frame, TurnFrame + 12);
      if (tick % 4 == 0) {
        seen.push_back(TurnFrame);
      } else if (!seen.empty()) {
        EXPECT_EQ(TurnFrame, seen.back());
      }
    }
    EXPECT_EQ(seen, c.steps) << c.from << " -> " << c.to;
    for (int tick = 0; tick < 4; ++tick) Tick();
    EXPECT_EQ(Spin, 2);
  }
  // A facing that is none of the eight ends the turn instead of turning for ever.
  TurnFrame = 0;
  Spin = 1;
  Whichspins = 50;
  SpinDelay = 0;
  for (int tick = 0; tick < 4; ++tick) Tick();
  EXPECT_EQ(Spin, 2);
  Spin = 0;
}

TEST_F(WalkTest, WalksThatCannotBeMadeStopWithinOneTick) {
  struct Case {
    const char* what;
    int hx, hy, tx, ty, target_area;
    int switched_off;
  };
  const Case cases[] = {
      {"target off the floor", 100, 320, 320, 100, kNoFloor, -1},
      {"every area switched off", 100, 320, 560, 320, 2, 3},
  };
  for (const auto& c : cases) {
    x = c.hx, y = c.hy;
    FreezeMouse = 1;
    FloorAreaOff.fill(0);
    for (int a = 0; a < 3 && c.switched_off >= 0; ++a)
      if (c.switched_off == 3 || a == c.switched_off) FloorAreaOff[size_t(a)] = 1;
    BeginWalk(c.tx, c.ty, c.target_area);
    const WalkResult r = Tick();
    EXPECT_EQ(r.outcome, WalkOutcome::Stopped) << c.what;
    EXPECT_EQ(TravOn, -1) << c.what;
    EXPECT_EQ(FreezeMouse, 0) << c.what;
  }
  FloorAreaOff.fill(0);
}

TEST_F(WalkTest, AHeroBesideTheFloorStartsFromItsNearestPointAndArrives) {
  struct Case {
    const char* what;
    int hx, hy, switched_off;
    std::pair<int, int> first;    // where the walk starts
    std::pair<int, int> target;
  };
  const Case cases[] = {
      {"one row above the floor", 140, 299, -1, {140, 300}, {100, 400}},
      {"above the corridor, between the rooms", 320, 200, -1, {400, 300}, {500, 400}},
      {"below the left room", 100, 470, -1, {100, 459}, {100, 400}},
      {"on a switched-off area", 560, 320, 2, {399, 370}, {100, 400}},
  };
  for (const auto& c : cases) {
    x = c.hx, y = c.hy;
    FloorAreaOff.fill(0);
    if (c.switched_off >= 0) FloorAreaOff[size_t(c.switched_off)] = 1;
    SPEEDYVAR = Speedy = 1;
    BeginWalk(c.target.first, c.target.second, FloorAt(c.target.first, c.target.second));
    EXPECT_EQ(Tick().outcome, WalkOutcome::Walking) << c.what;
    // A budget of one point leaves him on his starting point.
    EXPECT_EQ(std::make_pair(int(x), int(y)), c.first) << c.what;
    EXPECT_EQ(std::make_pair(int(ZebX), int(ZebY)), c.first) << c.what;
    SPEEDYVAR = Speedy = 5;
    WalkResult r{};
    for (int i = 0; i < 400 && r.outcome != WalkOutcome::Arrived && r.outcome != WalkOutcome::Stopped; ++i) r = Tick();
    EXPECT_EQ(r.outcome, WalkOutcome::Arrived) << c.what;
    EXPECT_EQ(std::make_pair(int(x), int(y)), c.target) << c.what;
  }
  FloorAreaOff.fill(0);
  // A click on his own spot beside the floor arrives where he stands.
  x = 320, y = 200;
  BeginWalk(320, 200, 0);
  EXPECT_EQ(Tick().outcome, WalkOutcome::Arrived);
  EXPECT_EQ(std::make_pair(int(x), int(y)), std::make_pair(320, 200));
}

TEST(WalkUnreachable, DisconnectedRoomsEndTheWalkAtTheOwnWaypoint) {
  LocationSpec s;
  s.areas.push_back(loc_rect_area(40, 300, 240, 460));
  s.areas.push_back(loc_rect_area(400, 300, 600, 460));
  s.object_records = 1;
  ASSERT_EQ(LoadLocationForTest(s), "");
  int32_t x = 60, y = 320, frame = 0;
  BeginWalk(500, 380, 1);
  WalkResult r{};
  int ticks = 0;
  for (; ticks < 1000; ++ticks) {
    r = WalkTick(x, y, frame);
    if (r.outcome != WalkOutcome::Walking) break;
  }
  EXPECT_EQ(r.outcome, WalkOutcome::Stopped);
  EXPECT_LT(ticks, 100);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(s.areas[0].waypoint_x, s.areas[0].waypoint_y));
  EXPECT_EQ(TravOn, -1);
}

TEST(WalkUnreachable, EveryLineBlockedStopsAtOnce) {
  // The room's own waypoint lies off the floor: even the last resort is blocked.
  LocationSpec s;
  s.areas.push_back(loc_rect_area(40, 300, 240, 460));
  s.areas.push_back(loc_rect_area(400, 300, 600, 460));
  s.areas[0].waypoint_x = 320;
  s.object_records = 1;
  ASSERT_EQ(LoadLocationForTest(s), "");
  int32_t x = 60, y = 320, frame = 0;
  BeginWalk(500, 380, 1);
  EXPECT_EQ(WalkTick(x, y, frame).outcome, WalkOutcome::Stopped);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(60, 320));
}

TEST_F(WalkTest, BudgetOutsideItsRangeNeitherLeavesTheLineNorTheDelayTable) {
  x = 100, y = 320;
  for (int budget : {0, -3}) {
    SPEEDYVAR = 5;
    Speedy = budget;
    BeginWalk(200, 320, 0);
    Tick();
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(100, 320)) << budget;   // stays on his own point
  }
  // Delays: budgets of 10 and more use the last entry, negative ones the first.
  Speedy = 12;
  WalkFrameDelay = 1;
  EXPECT_EQ(NextWalkFrame(3), 4);
  Speedy = -1;
  WalkFrameDelay = 2;
  EXPECT_EQ(NextWalkFrame(11), 0);
}

TEST_F(WalkTest, HeroPlacedOffTheScreenIsBroughtBackOntoIt) {
  x = 5000, y = 320;
  SPEEDYVAR = Speedy = 5;
  BeginWalk(560, 320, 2);
  Tick();
  EXPECT_GE(x, 0);
  EXPECT_LE(x, 639);
}

}  // namespace
