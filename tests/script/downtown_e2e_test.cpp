// The real zeb on the demo CD with downtown's location files: the locations are entered from
// their neighbours by walking onto the exits, and a scene of each area plays with its subtitles
// shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/support/support.h"

namespace {

TEST(DowntownE2E, TheLocationsAreEnteredFromTheirNeighboursThroughTheirExits) {
  ZebCd cd;
  // From the fence round the avenue, the yard, the gallery wall, the entrance, the crate alley
  // and the creamery to location 26; each click lands on the exit area that leads on.
  struct Hop {
    int x, to;
  };
  const std::vector<Hop> hops = {{40, 6}, {590, 8}, {60, 13}, {370, 14}, {160, 10}, {520, 12}, {590, 26}};
  std::string input;
  uint64_t ms = 3000;
  for (const Hop& h : hops) {
    input += ClickAt(ms, h.x, 420);
    ms += 9000;
  }
  RunResult r = cd.zeb({"9"}, input + F6Quit(ms), {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(ms + 6000)}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::vector<int> path;
  for (const Hop& h : hops) path.push_back(h.to);
  ExpectWalkedThrough(read_text(cd.install + "/dlog.txt"), 9, path);
  // The fence's other exit leads to the nut bar's front.
  r = cd.zeb({"9"}, ClickAt(3000, 590, 420) + F6Quit(12000), {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(read_text(cd.install + "/dlog.txt").find("Loc: 7, Func: 11, Ewes: 0, Object 0"), std::string::npos);
}

TEST(DowntownE2E, AScenePlaysWithItsSubtitlesInEachArea) {
  ZebCd cd;
  // The yard's book, the gallery wall's graffiti and the gun shop's box of ammunition, looked at.
  struct Case {
    const char* start;
    int x, y, object;
  };
  const Case cases[] = {{"8", 438, 218, 4}, {"13", 200, 100, 4}, {"15", 430, 80, 6}};
  for (const Case& c : cases) {
    const std::string input = "2500 shot before\n3000 key L\n" + ClickAt(3100, c.x, c.y) + "7000 shot after\n";
    RunResult r = cd.zeb({c.start}, input + F6Quit(7500), {{"VORLIX_TRACE", "1"}});
    ExpectSubtitledScene(cd, r, "Loc: " + std::string(c.start) + ", Func: 1, Ewes: 0, Object " + std::to_string(c.object), c.start);
  }
}

}  // namespace
