// The real zeb on the demo CD: the dispatch trace with VORLIX_TRACE=1, and a placeholder location
// answering a click with its caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/zeb_cd.h"
#include "tests/support/support.h"

namespace {

TEST(ScriptE2E, TheTraceHasOneLinePerDispatchAndTwoForTheSecondHalf) {
  ZebCd cd;
  RunResult r = cd.zeb({"18"}, "2000 key L\n2100 move 180 -10\n2300 click left\n" + F6Quit(2600),
                       {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::string trace = read_text(cd.install + "/dlog.txt");
  // A new game: the leaving event goes to location 68 (second half, traced twice), then the
  // set-up of the start location, then the look at the object.
  EXPECT_EQ(trace.rfind("Loc: 68, Func: 12, Ewes: 0, Object 0\r\n"
                        "Loc: 8, Func: 12, Ewes: 0, Object 0\r\n"
                        "Loc: 18, Func: 11, Ewes: 0, Object 0\r\n", 0), 0u) << trace;
  EXPECT_NE(trace.find("Loc: 18, Func: 1, Ewes: 0, Object 2\r\n"), std::string::npos) << trace;

  // Without the switch no trace is written.
  std::filesystem::remove(cd.install + "/dlog.txt");
  r = cd.zeb({"18"}, F6Quit(2000));
  EXPECT_FALSE(std::filesystem::exists(cd.install + "/dlog.txt"));
}

TEST(ScriptE2E, APlaceholderLocationAnswersALookWithItsCaption) {
  ZebCd cd;
  // Without a sound set-up the game plays silent with subtitles on (after a notice and a key).
  std::filesystem::remove(cd.install + "/dig.ini");
  RunResult r = cd.zeb({"18"}, "500 key Space\n2000 key L\n2100 move 180 -10\n2200 shot before\n2300 click left\n"
                               "2800 shot after\n" + F6Quit(2900));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Image before, after;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/before.png", before));
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/after.png", after));
  EXPECT_GT(CaptionRowChanges(before, after), 100);
}

}  // namespace
