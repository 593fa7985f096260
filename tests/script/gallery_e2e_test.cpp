// The gallery on the demo CD through the real zeb: a new story's walk from the courtyard over the
// square to the street, and the return from the 3D section through the gallery door.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/zeb_cd.h"
#include "tests/engine/zeb_fixture.h"
#include "tests/support/support.h"

namespace {

bool Traced(const std::string& trace, int loc, int func, int ewes, int object) {
  return trace.find("Loc: " + std::to_string(loc) + ", Func: " + std::to_string(func) + ", Ewes: " +
                    std::to_string(ewes) + ", Object " + std::to_string(object) + "\r\n") != std::string::npos;
}

TEST(GalleryE2E, ANewStoryWalksFromTheCourtyardOverTheSquareToTheStreet) {
  ZebCd cd;
  // The pointer starts each location at (320, 240): the first click lands on the courtyard's exit
  // to the square (floor area 2), the second on the square's exit to the street (area 3).
  const std::string input = "2000 shot courtyard\n2500 move 280 200\n2700 click left\n"
                            "9000 move 288 200\n9200 click left\n" + F6Quit(16000);
  RunResult r = cd.zeb({"0"}, input, {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  Image shot;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/courtyard.png", shot));
  EXPECT_EQ(BackgroundMismatches(shot, DemoLocation(0)), 0);
  const std::string trace = read_text(cd.install + "/dlog.txt");
  EXPECT_TRUE(Traced(trace, 0, 11, 0, 0)) << trace;
  EXPECT_TRUE(Traced(trace, 0, 6, 0, 2)) << trace;
  EXPECT_TRUE(Traced(trace, 0, 13, 101, 300)) << trace;
  EXPECT_TRUE(Traced(trace, 2, 11, 0, 0)) << trace;
  EXPECT_TRUE(Traced(trace, 2, 6, 0, 3)) << trace;
  EXPECT_TRUE(Traced(trace, 2, 13, 30, 200)) << trace;
  EXPECT_TRUE(Traced(trace, 3, 11, 0, 0)) << trace;
  // In that order.
  EXPECT_LT(trace.find("Loc: 0, Func: 6"), trace.find("Loc: 2, Func: 11"));
  EXPECT_LT(trace.find("Loc: 2, Func: 6"), trace.find("Loc: 3, Func: 11"));
}

TEST(GalleryE2E, ADamagedHandoffFileEndsTheReturnWithItsMessageAndStaysAsItWas) {
  ZebCd cd;
  const std::string good = NewGameHandoff();
  const std::string damaged = good.substr(0, 1000);
  cd.WriteHandoff(damaged);
  RunResult r = cd.zeb({"1", "doomend"}, F6Quit(6000));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("File Load Error"), std::string::npos) << r.out;
  EXPECT_EQ(read_text(cd.install + "/sound/vek_dont.wav"), damaged);
}

}  // namespace
