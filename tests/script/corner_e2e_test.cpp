// The real zeb on the demo CD with the street corner's location files: the locations are entered
// from their neighbours by clicks on their exits, and a scene of the corner and one of the TV shop
// play with their subtitles shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/support/support.h"

namespace {

struct Hop {
  int x, y, to;
  int wait = 9000;   // ms until the next click: a subtitle without sound shows for 36 s
};

// Runs zeb from `start` with one click per hop, each `wait` after the one before, and checks in
// the dispatch trace that each hop walked out of the location it was in and set up the next one.
void Walk(ZebCd& cd, int start, const std::vector<Hop>& hops) {
  std::string input;
  uint64_t ms = 4000;
  for (const Hop& h : hops) {
    input += ClickAt(ms, h.x, h.y);
    ms += uint64_t(h.wait);
  }
  RunResult r = cd.zeb({std::to_string(start)}, input + F6Quit(ms),
                       {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(ms + 6000)}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  std::vector<int> path;
  for (const Hop& h : hops) path.push_back(h.to);
  ExpectWalkedThrough(read_text(cd.install + "/dlog.txt"), start, path);
}

TEST(CornerE2E, TheLocationsAreEnteredFromTheirNeighboursThroughTheirExits) {
  ZebCd cd;
  // The corner, the TV shop's front, into the shop and out again (the door scene), back to the
  // corner and on to the crossing.
  Walk(cd, 22, {{600, 420, 24}, {340, 318, 25}, {40, 420, 24}, {30, 420, 22}, {30, 420, 16}});
  // The gallery wall to the wooden fence and back.
  Walk(cd, 13, {{260, 420, 27}, {30, 420, 13}});
  // The creamery to the side street and back, then to the unfinished place, whose arrival scene
  // walks the hero to both spots (after its line's subtitle) before the exit back is taken.
  Walk(cd, 12, {{40, 420, 23}, {610, 420, 12}, {600, 420, 26, 50000}, {30, 420, 12}});
  const std::string trace = read_text(cd.install + "/dlog.txt");
  EXPECT_LT(trace.find("Loc: 26, Func: 13, Ewes: 1, Object 3"), trace.find("Loc: 26, Func: 13, Ewes: 1, Object 2"));
  EXPECT_LT(trace.find("Loc: 26, Func: 13, Ewes: 1, Object 2"), trace.find("Loc: 26, Func: 6, Ewes: 0, Object 0"));
}

TEST(CornerE2E, AScenePlaysWithItsSubtitlesAtTheCornerAndInTheShop) {
  ZebCd cd;
  // The potato bum at the corner and the shop's television set, looked at (the television's
  // look walks the hero there and, once its line's subtitle has gone, goes on with his video and
  // a caption).
  struct Case {
    const char* start;
    int x, y, object, step;
  };
  const Case cases[] = {{"22", 310, 260, 3, 0}, {"25", 370, 200, 1, 1}};
  for (const Case& c : cases) {
    const std::string input =
        "3500 shot before\n4000 key L\n" + ClickAt(4100, c.x, c.y) + "7800 shot after\n";
    RunResult r = cd.zeb({c.start}, input + F6Quit(50000), {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", "56000"}});
    ExpectSubtitledScene(cd, r, "Loc: " + std::string(c.start) + ", Func: 1, Ewes: 0, Object " + std::to_string(c.object),
                         c.start);
    if (c.step != 0) {
      const std::string trace = read_text(cd.install + "/dlog.txt");
      EXPECT_NE(trace.find("Loc: 25, Func: 13, Ewes: 1, Object 1"), std::string::npos) << trace;
    }
  }
}

TEST(CornerE2E, AnExitIntoALocationWhoseFileIsMissingEndsWithTheLocationChangesMessage) {
  ZebCd cd;
  std::filesystem::remove(cd.cd + "/location/dfile024.dat");
  RunResult r = cd.zeb({"22"}, ClickAt(4000, 600, 420) + F6Quit(13000), {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("Cannot open location file"), std::string::npos) << r.out;
  EXPECT_NE(read_text(cd.install + "/dlog.txt").find("Loc: 22, Func: 6, Ewes: 0, Object 1"), std::string::npos);
}

}  // namespace
