// The real zeb on the demo CD outside the night club: the locations are entered from their
// neighbours by walking onto the exits, a scene of each part of the area plays with its subtitles
// shown, and a location file missing from the CD ends the run with the location change's message.
#include <gtest/gtest.h>

#include <filesystem>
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

TEST(ClubStreetE2E, TheLocationsAreEnteredFromTheirNeighboursThroughTheirExits) {
  ZebCd cd;
  // From the front street to the alley and back, to the skip yard and back, to the phone box, on
  // to the taxi stop and back to the phone box and the street; each click lands on the exit area
  // that leads on.
  struct Hop {
    int x, y, to;
  };
  const std::vector<Hop> hops = {{30, 420, 49}, {30, 440, 51}, {480, 420, 54}, {30, 420, 51},
                                 {544, 420, 53}, {608, 420, 56}, {350, 215, 53}, {30, 420, 51}};
  std::string input;
  uint64_t ms = 3000;
  for (const Hop& h : hops) {
    input += ClickAt(ms, h.x, h.y);
    ms += 9000;
  }
  RunResult r = cd.zeb({"51"}, input + F6Quit(ms), {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(ms + 6000)}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::string trace = read_text(cd.install + "/dlog.txt");
  size_t at = 0;
  int from = 51;
  for (const Hop& h : hops) {
    const std::string walked = "Loc: " + std::to_string(from) + ", Func: 6, ";
    const std::string setup = "Loc: " + std::to_string(h.to) + ", Func: 11, Ewes: 0, Object 0";
    at = trace.find(walked, at);
    ASSERT_NE(at, std::string::npos) << "walked out of " << from << "\n" << trace;
    at = trace.find(setup, at);
    ASSERT_NE(at, std::string::npos) << "entered " << h.to << " from " << from << "\n" << trace;
    from = h.to;
  }
}

TEST(ClubStreetE2E, AScenePlaysWithItsSubtitlesInEachPartOfTheArea) {
  ZebCd cd;
  // The alley's biscuit, the phone box's telephone and the toilets' urinal, looked at.
  struct Case {
    const char* start;
    int x, y, object;
  };
  const Case cases[] = {{"49", 350, 290, 4}, {"53", 380, 130, 1}, {"57", 70, 180, 1}};
  for (const Case& c : cases) {
    const std::string input = "2500 shot before\n3000 key L\n" + ClickAt(3100, c.x, c.y) + "9000 shot after\n";
    RunResult r = cd.zeb({c.start}, input + F6Quit(9500), {{"VORLIX_TRACE", "1"}});
    ExpectSubtitledScene(cd, r, "Loc: " + std::string(c.start) + ", Func: 1, Ewes: 0, Object " + std::to_string(c.object), c.start);
  }
}

TEST(ClubStreetE2E, AMissingLocationFileOfTheAreaEndsTheWalkWithTheLocationChangesMessage) {
  ZebCd cd;
  std::filesystem::remove(cd.cd + "/location/dfile051.dat");
  RunResult r = cd.zeb({"54"}, ClickAt(3000, 30, 420) + F6Quit(12000), {{"VORLIX_TRACE", "1"}});
  EXPECT_NE(read_text(cd.install + "/dlog.txt").find("Loc: 54, Func: 6, "), std::string::npos);
  EXPECT_NE(r.out.find("Cannot open location file"), std::string::npos) << r.out;
}

}  // namespace
