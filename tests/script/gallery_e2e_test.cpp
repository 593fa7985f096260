// The gallery on the demo CD through the real zeb: a new story's walk from the courtyard over the
// square to the street and its taxi, and the return from the 3D section through the gallery door.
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

TEST(GalleryE2E, ANewStoryWalksFromTheCourtyardOverTheSquareToTheStreetAndTakesTheTaxi) {
  ZebCd cd;
  // With a sound device the scene's lines end with their voices.
  RunResult s = run_program(built("setsound"), {"--device", "default"}, {}, cd.install, 20);
  ASSERT_EQ(s.exit_code, 0) << s.err;
  // The pointer starts each location at (320, 240): the first click lands on the courtyard's exit
  // to the square (floor area 2), the second on the square's exit to the street (area 3).
  std::string input = "2000 shot courtyard\n2500 move 280 200\n2700 click left\n"
                      "9000 move 288 200\n9200 click left\n";
  // In the street, the use verb on the pager (the verb pointer's hot spot lies 22, 17 up and left
  // of the mouse): the hero walks to it, the taxi draws up and the driver asks. On day 1 his
  // menu's lowest row, choice 1, asks for the hall's street.
  input += "16000 key U\n16150 move -1000 -1000\n16250 move 404 307\n16600 click left\n";
  input += "29000 move -1000 -1000\n29100 move 40 472\n29400 click left\n";
  input += F6Quit(42000);
  RunResult r = cd.zeb({"0"}, input, {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", "60000"}}, 300);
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

  // The taxi: the pager, the taxi drawing up at object 1, the driver's line, day 1's menu, the
  // choice, the draw, and a ride that arrives at another stand than the hall's street.
  size_t at = trace.find("Loc: 3, Func: 11,");
  for (const char* line : {"Loc: 3, Func: 4, Ewes: 0, Object 2", "Loc: 3, Func: 13, Ewes: 80, Object 2",
                           "Loc: 3, Func: 13, Ewes: 3, Object 2", "Loc: 3, Func: 13, Ewes: 5, Object 2",
                           "Loc: 3, Func: 13, Ewes: 50, Object 2", "Loc: 3, Func: 9, Ewes: 1, Object 1",
                           "Loc: 3, Func: 13, Ewes: 6, Object 2", "Loc: 3, Func: 13, Ewes: 12, Object 2",
                           "Loc: 3, Func: 12,"}) {
    const size_t found = trace.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << trace;
    at = found;
  }
  const bool to_tower = trace.find("Loc: 3, Func: 13, Ewes: 121, Object 2", 0) != std::string::npos;
  const bool to_club = trace.find("Loc: 3, Func: 13, Ewes: 122, Object 2", 0) != std::string::npos;
  EXPECT_TRUE(to_tower != to_club) << "day 1 rides to the tower block or the night club\n" << trace;
  EXPECT_NE(trace.find(to_tower ? "Loc: 109, Func: 11," : "Loc: 56, Func: 11,", at), std::string::npos) << trace;
  EXPECT_EQ(trace.find("Loc: 77, Func: 11,"), std::string::npos) << "the taxi went where it was asked";
}

TEST(GalleryE2E, ADamagedHandoffFileEndsTheReturnWithItsMessageAndStaysAsItWas) {
  ZebCd cd;
  const std::string good = NewGameHandoff();
  const std::string damaged = good.substr(0, 1000);
  cd.WriteHandoff(damaged);
  RunResult r = cd.zeb({"1", "doomend"}, F6Quit(6000));
  EXPECT_EQ(r.exit_code, 41) << r.err;
  EXPECT_EQ(r.out, "File Load Error\n");
  EXPECT_EQ(read_text(cd.install + "/sound/vek_dont.wav"), damaged);
}

}  // namespace
