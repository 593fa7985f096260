// The real zeb on the demo CD inside the night club: the rooms are entered from their neighbours
// by clicks on their exits, a scene of each part of the club plays with its subtitles shown, and
// a scene whose video and scream are missing from the CD still plays to its end. (The demo CD
// written without --videos holds none of the rooms' videos.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/support/input_script.h"
#include "tests/support/support.h"

namespace {

struct Hop {
  int x, to;
};

// Runs zeb from `start` clicking each hop's exit strip in turn, and checks in the trace that each
// exit was walked onto and the next location set up, in order.
void Walk(ZebCd& cd, int start, const std::vector<Hop>& hops) {
  std::string input;
  uint64_t ms = 3000;
  for (const Hop& h : hops) {
    input += ClickAt(ms, h.x, 430);
    ms += 9000;
  }
  RunResult r = cd.zeb({std::to_string(start)}, input + F6Quit(ms),
                       {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(ms + 6000)}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::vector<int> path;
  for (const Hop& h : hops) path.push_back(h.to);
  ExpectWalkedThrough(read_text(cd.install + "/dlog.txt"), start, path);
}

TEST(ClubE2E, TheRoomsAreEnteredFromTheirNeighboursThroughTheirExits) {
  ZebCd cd;
  // From the side room to the dance floor, the bar and back, the back room and back, and on
  // into the entrance hall.
  Walk(cd, 45, {{470, 46}, {350, 44}, {80, 46}, {410, 47}, {600, 46}, {220, 48}});
  // The corridor's two floor exits.
  Walk(cd, 123, {{390, 48}});
  Walk(cd, 123, {{600, 46}});
}

TEST(ClubE2E, AScenePlaysWithItsSubtitlesInEachPartOfTheClub) {
  ZebCd cd;
  // Regina at the bar (looked at from her place), Carlos, the DJ, and the women's toilets of the
  // corridor (used: a video, the scream, then the remark).
  struct Case {
    const char* start;
    const char* verb;
    int x, y;
    const char* event;
    uint64_t wait;
  };
  const Case cases[] = {{"44", "L", 260, 150, "Func: 1, Ewes: 0, Object 1", 5000},
                        {"45", "L", 180, 150, "Func: 1, Ewes: 0, Object 1", 3000},
                        {"47", "L", 200, 60, "Func: 1, Ewes: 0, Object 8", 3000},
                        {"123", "U", 340, 180, "Func: 4, Ewes: 0, Object 6", 9000}};
  for (const Case& c : cases) {
    Input in;
    in.shot("before");
    in.key(c.verb).click(c.x, c.y).wait(c.wait);
    in.shot("after");
    RunResult r = cd.zeb({c.start}, in.text + F6Quit(in.t + 500), {{"VORLIX_TRACE", "1"}});
    ExpectSubtitledScene(cd, r, "Loc: " + std::string(c.start) + ", " + c.event, c.start);
  }
}

TEST(ClubE2E, AVideoAndAScreamMissingFromTheCdPlayAsFinished) {
  ZebCd cd;
  ASSERT_FALSE(std::filesystem::exists(cd.cd + "/smack/NC_DFR/dfr10.smk"));
  ASSERT_TRUE(std::filesystem::remove(cd.cd + "/wavs/fscreams.wav"));
  Input in;
  in.shot("before");
  in.key("U").click(340, 180).wait(9000);
  in.shot("after");
  RunResult r = cd.zeb({"123"}, in.text + F6Quit(in.t + 500), {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::string trace = read_text(cd.install + "/dlog.txt");
  EXPECT_NE(trace.find("Loc: 123, Func: 13, Ewes: 10, Object 6"), std::string::npos) << trace;
  Image before, after;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/before.png", before));
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/after.png", after));
  EXPECT_GT(CaptionRowChanges(before, after), 100) << "the remark after the scream is shown";
}

}  // namespace
