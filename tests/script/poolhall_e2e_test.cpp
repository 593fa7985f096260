// The real zeb on the demo CD through the crossing and the pool hall: with a virtual sound device,
// the mushrooms kicked in the pool hall lead on to Toni, whose first answer sends the hero back;
// the way to the back room is open then, and its exit leads out again; the street's first visit
// plays the song and the door scene to their end; the crossing and the street are walked into
// from each other. Without one, a look in the pool hall and one in the street show their lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/support/input_script.h"
#include "tests/support/support.h"

namespace {

// The pointer moved to the top left corner first, so that the place named is where it lands
// whatever the game did with the pointer meanwhile.
Input& From(Input& in, int x, int y) {
  in.line("move -1000 -1000");
  in.x = in.y = 0;
  return in.wait(100).at(x, y);
}
// A floor click with the plain pointer, whose hot spot lies 24, 17 down and right of the mouse.
Input& Walk(Input& in, int x, int y) {
  From(in, x - 24, y - 17).line("click left");
  return in.wait(400);
}
// A verb chosen by its key (the right button first puts the plain pointer back, as keys choose a
// verb only from there), then a click on (x, y) with the verb pointer.
Input& Verb(Input& in, const char* key, int x, int y) {
  in.right().key(key);
  From(in, x + 22, y + 17).line("click left");
  return in.wait(400);
}

TEST(PoolHallE2E, TheAreaIsWalkedThroughItsExitsAndItsScenesPlayToTheirEnd) {
  ZebCd cd;
  // With a sound device the lines last as long as their voices.
  RunResult s = run_program(built("setsound"), {"--device", "default"}, {}, cd.install, 20);
  ASSERT_EQ(s.exit_code, 0) << s.err;

  Input in;
  Verb(in, "A", 495, 95);                  // a kick at the mushrooms: on to Toni
  // Toni's menus: choice k's line lies 24 (k - 1) pixels above the bottom one (y 454 to 471),
  // where the verb pointer's corner (22, 17 up and left of the mouse) has to be.
  From(in.wait(5000), 62, 438 + 17).line("click left");   // menu 0, choice 2
  From(in.wait(6000), 62, 462 + 17).line("click left");   // menu 1, choice 1: out again
  Walk(in.wait(5000), 608, 420);           // floor area 5: the back room, open now
  in.wait(5000).right();                   // the pointer off "use"
  Walk(in, 32, 420);                       // Toni's floor area 5: out into the hall
  Walk(in.wait(5000), 32, 420);            // floor area 1: the street
  Walk(in.wait(95000), 60, 420);           // after the song and the door scene, area 0: the crossing
  Walk(in.wait(6000), 32, 420);            // its area 0: the street again
  const uint64_t end = in.t + 6000;
  RunResult r = cd.zeb({"19"}, in.text + F6Quit(end),
                       {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(end + 6000)}});
  EXPECT_EQ(r.exit_code, 0) << r.err;

  const std::string trace = read_text(cd.install + "/dlog.txt");
  const std::vector<std::string> want = {
      "Loc: 19, Func: 2, Ewes: 0, Object 7",    "Loc: 19, Func: 13, Ewes: 10, Object 7",
      "Loc: 20, Func: 11, Ewes: 0, Object 0",   "Loc: 20, Func: 9, Ewes: 0, Object 2",
      "Loc: 20, Func: 9, Ewes: 1, Object 1",    "Loc: 19, Func: 11, Ewes: 0, Object 0",
      "Loc: 19, Func: 6, Ewes: 0, Object 5",    "Loc: 20, Func: 11, Ewes: 0, Object 0",
      "Loc: 20, Func: 13, Ewes: 199, Object 100", "Loc: 20, Func: 6, Ewes: 0, Object 5",
      "Loc: 19, Func: 11, Ewes: 0, Object 0",   "Loc: 19, Func: 6, Ewes: 0, Object 1",
      "Loc: 17, Func: 11, Ewes: 0, Object 0",   "Loc: 17, Func: 13, Ewes: 100, Object 100",
      "Loc: 17, Func: 13, Ewes: 3, Object 1",   "Loc: 17, Func: 13, Ewes: 7, Object 1",
      "Loc: 17, Func: 6, Ewes: 0, Object 0",    "Loc: 16, Func: 11, Ewes: 0, Object 0",
      "Loc: 16, Func: 6, Ewes: 0, Object 0",    "Loc: 17, Func: 11, Ewes: 0, Object 0",
  };
  size_t at = 0;
  for (const std::string& w : want) {
    at = trace.find(w, at);
    ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << w << "\n" << trace;
  }
}

// Without a sound device the subtitles show (for their full time): a look in the pool hall, and
// one in the street once its first visit's scene has ended.
TEST(PoolHallE2E, ALookInEachPartShowsItsSubtitle) {
  ZebCd cd;
  Input in;
  in.t = 2000;
  in.shot("hall_before");
  Verb(in, "L", 250, 180);                 // the grinder
  in.wait(1500).shot("hall_after");
  in.right();
  Walk(in, 32, 420);                       // floor area 1: the street
  in.wait(150000).shot("street_before");
  Verb(in, "L", 410, 150);                 // the poster
  in.wait(1500).shot("street_after");
  const uint64_t end = in.t + 1000;
  RunResult r = cd.zeb({"19"}, in.text + F6Quit(end),
                       {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(end + 6000)}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::string trace = read_text(cd.install + "/dlog.txt");
  const size_t grinder = trace.find("Loc: 19, Func: 1, Ewes: 0, Object 3");
  EXPECT_NE(grinder, std::string::npos) << trace;
  EXPECT_NE(trace.find("Loc: 17, Func: 1, Ewes: 0, Object 3", grinder), std::string::npos) << trace;
  for (const char* place : {"hall", "street"}) {
    Image before, after;
    ASSERT_TRUE(read_png(cd.dir.path + "/frames/" + place + "_before.png", before)) << place;
    ASSERT_TRUE(read_png(cd.dir.path + "/frames/" + place + "_after.png", after)) << place;
    EXPECT_GT(CaptionRowChanges(before, after), 100) << place;
  }
}

// The demo CD holds no videos unless asked for: every room and full-screen video of the runs above
// plays as finished. A voice missing too (the kick's line) is passed over, and the scene goes on
// to Toni; a location file of the area missing ends the game with the location change's message.
TEST(PoolHallE2E, AMissingVoiceIsPassedOverAndAMissingLocationFileEndsTheGameWithItsMessage) {
  ZebCd cd;
  RunResult s = run_program(built("setsound"), {"--device", "default"}, {}, cd.install, 20);
  ASSERT_EQ(s.exit_code, 0) << s.err;
  ASSERT_EQ(std::remove((cd.cd + "/wavs/339.wav").c_str()), 0);
  Input in;
  Verb(in, "A", 495, 95);
  RunResult r = cd.zeb({"19"}, in.text, {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", "20000"}});
  const std::string trace = read_text(cd.install + "/dlog.txt");
  EXPECT_NE(trace.find("Loc: 20, Func: 11, Ewes: 0, Object 0"), std::string::npos) << r.out << r.err << trace;

  ASSERT_EQ(std::remove((cd.cd + "/location/dfile017.dat").c_str()), 0);
  Input walk;
  Walk(walk, 32, 420);   // the crossing's floor area 0: the street
  r = cd.zeb({"16"}, walk.text, {{"VORLIX_STOP_MS", "20000"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE((r.out + r.err).find("Cannot open location file D:\\location\\dfile017.dat"), std::string::npos)
      << r.out << r.err;
}

}  // namespace
