// The real zeb on the demo CD through the laboratory wing and the lower ground: the locations
// entered from their neighbours by clicks (exits, doors, the turbo lift's menus and the number
// locks), and a scene of each area played with its subtitles shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/support/input_script.h"
#include "tests/support/support.h"

namespace {

// Screen points of the demo CD's lab locations: object k of n stands in a box of the row at the
// top, its centre at x = 8 + (k - 1) * (624 / n) + (624 / n - 6) / 2, y = 150; the floor strips
// are side by side below row 240.
int ObjectX(int k, int n) { return 8 + (k - 1) * (624 / n) + (624 / n - 6) / 2; }

// The player's actions, with the pointers' hot spots allowed for (the verb pointer's lies 22, 17
// up and left of the mouse, the plain pointer's 24, 17 down and right).
// Each click in a location goes from the top left corner, where the pointer is held, so that it
// lands where it is meant whatever the walks before did to the pointer.
struct Player {
  Input in;
  void ClickFromCorner(int x, int y) {
    in.line("move -1000 -1000");
    in.x = in.y = 0;
    in.t += 100;
    in.click(x, y);
  }
  void Use(int x, int y, uint64_t then) {
    in.key("U");
    ClickFromCorner(x + 22, y + 17);
    in.wait(then);
  }
  void Look(int x, int y, uint64_t then) {
    in.key("L");
    ClickFromCorner(x + 22, y + 17);
    in.wait(then);
  }
  void Walk(int x, int y, uint64_t then) {
    ClickFromCorner(x - 24, y - 17);
    in.wait(then);
  }
  // Menu choice k (1..3) of a dialogue menu: the rows stand at 454, 430, 406 from the left edge,
  // the talk pointer 24, 17 up and left of the mouse.
  void Choose(int k, uint64_t then) {
    ClickFromCorner(40, 477 - 24 * (k - 1));
    in.wait(then);
  }
  // The number lock with wheel 6 turned up `turns` times, then OK (only wheel 6 is compared).
  void Lock(int turns, uint64_t then) {
    for (int i = 0; i < turns; ++i) in.click(514, 288, 600);
    in.wait(800);
    in.click(377, 356);
    in.wait(then);
  }
};

// The set-ups (Func 11) of the trace in order.
std::vector<int> Entered(const std::string& trace) {
  std::vector<int> out;
  size_t at = 0;
  while ((at = trace.find(", Func: 11, Ewes: 0, Object 0", at)) != std::string::npos) {
    const size_t line = trace.rfind("Loc: ", at);
    const int loc = std::stoi(trace.substr(line + 5, at - line - 5));
    ++at;
    // The second dispatcher's own line repeats the event with the location less 60.
    if (!out.empty() && out.back() >= 60 && loc == out.back() - 60) continue;
    out.push_back(loc);
  }
  return out;
}

TEST(LabE2E, TheLaboratoryTheLiftAndTheLowerGroundByTheirWaysIn) {
  ZebCd cd;
  // With sound the lift's lines end with their voices.
  RunResult s = run_program(built("setsound"), {"--device", "default"}, {}, cd.install, 20);
  ASSERT_EQ(s.exit_code, 0) << s.err;
  Player p;
  p.in.wait(1000);
  p.Use(ObjectX(1, 7), 150, 9000);   // 82: the bench, over to the bench side
  p.Walk(80, 420, 9000);             // 80: floor area 0, back
  p.Walk(585, 420, 9000);            // 82: floor area 5, to the operating side
  p.Use(ObjectX(3, 6), 150, 9000);   // 84: into the store cupboard
  p.Walk(240, 420, 9000);            // 71: floor area 1, out again
  p.Walk(288, 420, 9000);            // 84: floor area 4, back to the lift side
  p.Use(ObjectX(4, 7), 150, 9000);   // 82: into the turbo lift, which greets and asks
  p.Choose(1, 12000);                // 101: "1st Floor!", which is the lower ground
  p.Walk(530, 420, 9000);            // 85: floor area 2, to the power room's corridor
  p.Walk(160, 420, 9000);            // 86: floor area 0, back
  p.Use(ObjectX(4, 5), 150, 4000);   // 85: the cloning room's panel: the lock
  p.Lock(6, 9000);                   // the door opens into the cloning room
  p.Use(ObjectX(6, 9), 150, 9000);   // 69: the door, out to the corridor
  p.Walk(100, 420, 12000);           // 85: floor area 0, into the lift
  p.Choose(2, 12000);                // 101: "1st Floor", which is the laboratory
  const std::string input = p.in.text + F6Quit(p.in.t);
  RunResult r = cd.zeb({"82"}, input, {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(p.in.t + 6000)}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  const std::string trace = read_text(cd.install + "/dlog.txt");
  const std::vector<int> want = {82, 80, 82, 84, 71, 84, 82, 101, 85, 86, 85, 69, 85, 101, 82};
  EXPECT_EQ(Entered(trace), want) << trace;
}

TEST(LabE2E, ThePowerRoomTheProductionAreaAndTheFloorBelow) {
  ZebCd cd;
  Player p;
  p.in.wait(1000);
  p.Use(ObjectX(2, 2), 150, 5000);   // 86: the power room's panel: the lock
  p.Lock(1, 26000);                  // through the power room (no power yet)
  p.Use(ObjectX(8, 9), 150, 26000);  // 87: the door, back through the power room
  const std::string input = p.in.text + F6Quit(p.in.t);
  RunResult r = cd.zeb({"86"}, input, {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(p.in.t + 6000)}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::string trace = read_text(cd.install + "/dlog.txt");
  EXPECT_EQ(Entered(trace), (std::vector<int>{86, 87, 86})) << trace;

  Player q;
  q.in.wait(1000);
  q.Walk(590, 420, 9000);   // 90: floor area 6, to the generator room
  q.Walk(160, 420, 9000);   // 89: floor area 0, back
  r = cd.zeb({"90"}, q.in.text + F6Quit(q.in.t), {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(q.in.t + 6000)}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  trace = read_text(cd.install + "/dlog.txt");
  EXPECT_EQ(Entered(trace), (std::vector<int>{90, 89, 90})) << trace;
}

TEST(LabE2E, AScenePlaysWithItsSubtitlesInEachPart) {
  ZebCd cd;
  // The microscope at the bench, the biscuit in the cupboard and the door of the power room's
  // corridor, looked at (without sound: the subtitles show).
  struct Case {
    const char* start;
    int object, objects;
  };
  const Case cases[] = {{"80", 2, 6}, {"71", 2, 4}, {"86", 1, 2}};
  for (const Case& c : cases) {
    Player p;
    p.in.wait(1000);
    p.in.shot("before");
    p.Look(ObjectX(c.object, c.objects), 150, 5000);
    p.in.shot("after");
    RunResult r = cd.zeb({c.start}, p.in.text + F6Quit(p.in.t), {{"VORLIX_TRACE", "1"}});
    ExpectSubtitledScene(cd, r, "Loc: " + std::string(c.start) + ", Func: 1, Ewes: 0, Object " + std::to_string(c.object), c.start);
  }
}

}  // namespace
