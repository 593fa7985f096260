// The real zeb on the demo CD from a new game in the living room, with the intro's videos and a
// virtual sound device: the travel map from the television to the hall's travel point, a second
// trip that earns money and goes nowhere, the arch hall, the front door, the street's pager and
// the taxi's ride, with the dispatches in the trace in the order the scenes make them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/support/support.h"
#include "tools/mkcd/video_files.h"

namespace {

// The pointer to screen point (x, y) from the top left corner (the verb pointer's hot spot lies
// 22, 17 up and left of the mouse; the plain pointer's 24, 17 down and right).
std::string To(uint64_t ms, int x, int y) {
  return std::to_string(ms) + " move -1000 -1000\n" + std::to_string(ms + 100) + " move " + std::to_string(x) +
         " " + std::to_string(y) + "\n";
}
std::string Use(uint64_t ms, int x, int y) {
  return std::to_string(ms) + " key U\n" + To(ms + 100, x + 22, y + 17) + std::to_string(ms + 400) + " click left\n";
}
std::string Walk(uint64_t ms, int x, int y) {
  return To(ms, x - 24, y - 17) + std::to_string(ms + 300) + " click left\n";
}
std::string Click(uint64_t ms, int x, int y) {
  return To(ms, x, y) + std::to_string(ms + 300) + " click left\n";
}

// The trace's dispatches in order: the second dispatcher's own line after each event of
// locations 60-130 (the location less 60) left out, and a walk-up's repeated dispatch kept once.
std::vector<std::string> Dispatches(const std::string& trace) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  int previous_loc = -1;
  std::string previous_rest;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t comma = line.find(',');
    if (line.rfind("Loc: ", 0) != 0 || comma == std::string::npos) continue;
    const int loc = std::stoi(line.substr(5, comma - 5));
    const std::string rest = line.substr(comma);
    const bool second_line = previous_loc >= 60 && loc == previous_loc - 60 && rest == previous_rest;
    previous_loc = second_line ? -1 : loc;
    previous_rest = rest;
    if (second_line || (!out.empty() && out.back() == line)) continue;
    out.push_back(line);
  }
  return out;
}

TEST(HallE2E, ANewGameLeavesTheLivingRoomByTheMapAndTakesTheTaxiFromTheStreet) {
  ZebCd cd;
  std::string error;
  ASSERT_TRUE(mkcd_write_videos(cd.cd, "intro", error)) << error;
  RunResult s = run_program(built("setsound"), {"--device", "default"}, {}, cd.install, 20);
  ASSERT_EQ(s.exit_code, 0) << s.err;

  std::string input = "1000 click left\n";       // the intro, skipped
  input += Use(3100, 137, 220);                   // the television
  input += Click(7100, 360, 300);                 // the map: the hall
  input += Click(9100, 480, 300);                 // its second entrance
  input += Click(11100, 480, 300);                // pay the fare of 2
  input += Use(15100, 198, 203);                  // the travel point, with no money left
  input += Click(19100, 20, 300);                 // out of the map without a trip
  input += Walk(23100, 520, 390);                 // floor area 1: on to the arch hall
  input += Walk(27100, 480, 460);                 // floor area 17: to the front door
  input += Use(31100, 118, 200);                  // the front door: out into the street
  input += Use(39100, 440, 220);                  // the pager: the taxi comes
  input += Click(46100, 40, 448);                 // a place to go; the fare of 5 is taken
  input += F6Quit(51000);
  // About a minute of game time: under the sanitizers that takes about as long on the clock, so
  // the run gets more than the usual minute before it is given up.
  write_text(cd.dir.path + "/input.txt", input);
  RunResult r = run_program(built("zeb"), {"92"},
                            {{"VORLIX_DRIVES", cd.drives}, {"VORLIX_INPUT", cd.dir.path + "/input.txt"},
                             {"VORLIX_FRAMES", cd.dir.sub("frames")}, {"VORLIX_TRACE", "1"},
                             {"VORLIX_STOP_MS", "60000"}},
                            cd.install, 300);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");

  const std::vector<std::string> got = Dispatches(read_text(cd.install + "/dlog.txt"));
  const std::vector<std::string> want = {
      "Loc: 92, Func: 11, Ewes: 0, Object 0",    "Loc: 92, Func: 4, Ewes: 0, Object 3",
      "Loc: 92, Func: 13, Ewes: 100, Object 6",  "Loc: 92, Func: 13, Ewes: 105, Object 6",
      "Loc: 95, Func: 11, Ewes: 0, Object 0",    "Loc: 95, Func: 4, Ewes: 0, Object 1",
      "Loc: 95, Func: 11, Ewes: 0, Object 0",    "Loc: 95, Func: 14, Ewes: 1, Object 0",
      "Loc: 95, Func: 13, Ewes: 2, Object 1",    "Loc: 95, Func: 13, Ewes: 150, Object 100",
      "Loc: 97, Func: 11, Ewes: 0, Object 0",    "Loc: 97, Func: 6, Ewes: 0, Object 17",
      "Loc: 94, Func: 11, Ewes: 0, Object 0",    "Loc: 94, Func: 4, Ewes: 0, Object 1",
      "Loc: 94, Func: 13, Ewes: 100, Object 100", "Loc: 77, Func: 11, Ewes: 0, Object 0",
      "Loc: 77, Func: 4, Ewes: 0, Object 1",     "Loc: 77, Func: 13, Ewes: 1, Object 1",
      "Loc: 75, Func: 11, Ewes: 0, Object 0",
  };
  size_t at = 0;
  for (const std::string& w : want) {
    while (at < got.size() && got[at] != w) ++at;
    ASSERT_LT(at, got.size()) << "missing, or out of order: " << w;
  }
  // A choice in the taxi, and the ride's arrival at another stand.
  while (at < got.size() && got[at].rfind("Loc: 75, Func: 9,", 0) != 0) ++at;
  ASSERT_LT(at, got.size()) << "no choice in the taxi";
  bool rode = false;
  for (; at < got.size() && !rode; ++at)
    for (const char* stand : {"Loc: 3,", "Loc: 7,", "Loc: 22,", "Loc: 56,", "Loc: 109,"})
      rode = rode || (got[at].rfind(stand, 0) == 0 && got[at].find("Func: 11,") != std::string::npos);
  EXPECT_TRUE(rode);
}

}  // namespace
