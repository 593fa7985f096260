// The real zeb on the demo CD with the nut bar's location files: the hall, the suite's door and the
// entrance are entered from their neighbours by walking onto the exits (the counter's greeting
// starts on the first visit), and a scene of each part of the bar plays with its subtitles shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/support/support.h"

namespace {

// Input that puts the pointer at (x, y) from the top left corner at `ms` and clicks there.
std::string ClickAt(uint64_t ms, int x, int y) {
  return std::to_string(ms) + " move -1000 -1000\n" + std::to_string(ms + 100) + " move " + std::to_string(x) +
         " " + std::to_string(y) + "\n" + std::to_string(ms + 300) + " click left\n";
}

// The trace holds the events in order, from `at` on.
void ExpectInOrder(const std::string& trace, const std::vector<std::string>& events) {
  size_t at = 0;
  for (const std::string& e : events) {
    at = trace.find(e, at);
    ASSERT_NE(at, std::string::npos) << e << "\n" << trace;
  }
}

TEST(NutBarE2E, TheLocationsAreEnteredFromTheirNeighboursThroughTheirExits) {
  ZebCd cd;
  // From the hall to the suite's door and back, then out to the street, whose leaving scene ends
  // in downtown.
  std::string input = ClickAt(3000, 45, 420) + ClickAt(12000, 50, 420) + ClickAt(21000, 590, 420);
  RunResult r = cd.zeb({"41"}, input + F6Quit(36000), {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", "42000"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ExpectInOrder(read_text(cd.install + "/dlog.txt"),
                {"Loc: 41, Func: 6, Ewes: 0, Object 0", "Loc: 39, Func: 11, Ewes: 0, Object 0",
                 "Loc: 39, Func: 6, Ewes: 0, Object 0", "Loc: 41, Func: 11, Ewes: 0, Object 0",
                 "Loc: 41, Func: 6, Ewes: 0, Object 6", "Loc: 37, Func: 11, Ewes: 0, Object 0",
                 "Loc: 37, Func: 13, Ewes: 1, Object 1000", "Loc: 7, Func: 11, Ewes: 0, Object 0"});
  // The counter: on the first visit Regina greets the hero at once.
  r = cd.zeb({"41"}, ClickAt(3000, 315, 420) + F6Quit(14000), {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ExpectInOrder(read_text(cd.install + "/dlog.txt"),
                {"Loc: 41, Func: 6, Ewes: 0, Object 3", "Loc: 35, Func: 11, Ewes: 0, Object 0",
                 "Loc: 35, Func: 13, Ewes: 50, Object 11"});
}

TEST(NutBarE2E, AScenePlaysWithItsSubtitlesInEachPartOfTheBar) {
  ZebCd cd;
  // The counter's greeting (no click), the HIT stand, the suite's door, the suite's mask and the
  // hall's bar, looked at.
  struct Case {
    const char* start;
    int x, y, func, object;
  };
  const Case cases[] = {{"35", -1, -1, 13, 50}, {"37", 60, 270, 1, 1}, {"39", 290, 150, 1, 1},
                        {"40", 490, 80, 1, 6}, {"41", 385, 175, 1, 8}};
  for (const Case& c : cases) {
    // The greeting starts as the counter fades in: the shot before it is taken earlier.
    std::string input = c.x >= 0 ? "2500 shot before\n" : "500 shot before\n";
    if (c.x >= 0) input += "3000 key L\n" + ClickAt(3100, c.x, c.y);
    input += "7000 shot after\n";
    RunResult r = cd.zeb({c.start}, input + F6Quit(7500), {{"VORLIX_TRACE", "1"}});
    ExpectSubtitledScene(cd, r, "Loc: " + std::string(c.start) + ", Func: " + std::to_string(c.func) + ", Ewes: " +
                              (c.func == 13 ? "50" : "0") + ", Object " + std::to_string(c.func == 13 ? 11 : c.object), c.start);
  }
}

}  // namespace
