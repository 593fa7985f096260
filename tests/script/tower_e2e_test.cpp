// The real zeb on the demo CD through the tower block: the locations at its foot entered from
// their neighbours by walking onto their exits and through the front door; the lift's screen
// taken to the corridor and back; and a scene of each of its areas played with its subtitles
// shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/support/support.h"

namespace {

// The pointer to (x, y) from the top left corner, then a click there. The plain pointer's hot
// spot lies 24, 17 down and right of it, the verb pointer's 22, 17 up and left.
std::string ClickAt(uint64_t ms, int x, int y) {
  return std::to_string(ms) + " move -1000 -1000\n" + std::to_string(ms + 100) + " move " + std::to_string(x) +
         " " + std::to_string(y) + "\n" + std::to_string(ms + 300) + " click left\n";
}
// A walk to floor point (x, y), and a verb (its hot key) used on screen point (x, y).
std::string WalkTo(uint64_t ms, int x, int y) { return ClickAt(ms, x - 24, y - 17); }
std::string Verb(uint64_t ms, const char* key, int x, int y) {
  return std::to_string(ms) + " key " + key + "\n" + ClickAt(ms + 100, x + 22, y + 17);
}

Env Traced(uint64_t stop_ms) { return {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(stop_ms)}}; }

// Each set-up of `rooms` in the trace, in that order.
void ExpectEntered(const std::string& trace, const std::vector<int>& rooms) {
  size_t at = 0;
  for (int room : rooms) {
    at = trace.find("Loc: " + std::to_string(room) + ", Func: 11, Ewes: 0, Object 0", at);
    ASSERT_NE(at, std::string::npos) << "did not enter " << room << "\n" << trace;
    ++at;
  }
}

TEST(TowerE2E, TheLocationsAtTheFootOfTheBlockAreEnteredFromTheirNeighbours) {
  ZebCd cd;
  // A new game on day 1 in the street: into the entrance, through the front door into the lobby,
  // to the lift lobby and back, behind the desk and back, out to the entrance and the street.
  std::string input;
  uint64_t ms = 3000;
  input += WalkTo(ms, 610, 440), ms += 9000;            // 109, area 9: the entrance
  input += Verb(ms, "U", 260, 150), ms += 12000;        // 110, the door: the lobby
  input += WalkTo(ms, 480, 440), ms += 9000;            // 114, area 7: the lift lobby
  input += WalkTo(ms, 80, 440), ms += 9000;             // 113, area 0: the lobby
  input += WalkTo(ms, 610, 440), ms += 9000;            // 114, area 9: behind the desk
  input += WalkTo(ms, 580, 440), ms += 9000;            // 108, area 4: the lobby
  input += WalkTo(ms, 30, 440), ms += 9000;             // 114, area 0: the entrance
  input += WalkTo(ms, 610, 440), ms += 9000;            // 110, area 7: the street
  write_text(cd.dir.path + "/input.txt", input + F6Quit(ms));
  Env env = Traced(ms + 6000);
  env.emplace_back("VORLIX_DRIVES", cd.drives);
  env.emplace_back("VORLIX_INPUT", cd.dir.path + "/input.txt");
  env.emplace_back("VORLIX_FRAMES", cd.dir.sub("frames"));
  // Well over a minute of game time: under the sanitizers it takes as long on the clock.
  RunResult r = run_program(built("zeb"), {"109"}, env, cd.install, 400);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  const std::string trace = read_text(cd.install + "/dlog.txt");
  ExpectEntered(trace, {109, 110, 114, 113, 114, 108, 114, 110, 109});
  EXPECT_NE(trace.find("Loc: 110, Func: 4, Ewes: 0, Object 4"), std::string::npos) << trace;
  EXPECT_NE(trace.find("Loc: 114, Func: 13, Ewes: 2, Object 999"), std::string::npos) << trace;
}

TEST(TowerE2E, TheLiftsScreenTakesTheHeroToTheCorridorAndTheLandingLeadsToTheApartment) {
  ZebCd cd;
  // With sound, the ride's steps follow its voices.
  RunResult s = run_program(built("setsound"), {"--device", "default"}, {}, cd.install, 20);
  ASSERT_EQ(s.exit_code, 0) << s.err;
  std::string input;
  input += Verb(3000, "U", 355, 215);   // the panel: the lift screen comes up
  input += ClickAt(8000, 315, 217);     // floor 2
  input += WalkTo(16000, 600, 440);     // 111, area 5: back into the lift
  input += Verb(22000, "U", 355, 215);  // the panel again
  input += ClickAt(27000, 315, 279);    // floor 1: the lift lobby
  RunResult r = cd.zeb({"112"}, input + F6Quit(38000), Traced(44000));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::string trace = read_text(cd.install + "/dlog.txt");
  EXPECT_NE(trace.find("Loc: 112, Func: 13, Ewes: 4, Object 1"), std::string::npos) << trace;
  ExpectEntered(trace, {112, 111, 112, 113});

  // The landing's exit to the apartment, the apartment's back through its leaving video, and the
  // landing's lift door.
  r = cd.zeb({"107"}, WalkTo(3000, 600, 440) + WalkTo(12000, 560, 440) + Verb(20000, "U", 204, 280) + F6Quit(28000),
             Traced(34000));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  trace = read_text(cd.install + "/dlog.txt");
  ExpectEntered(trace, {107, 105, 107, 112});
  EXPECT_NE(trace.find("Loc: 105, Func: 13, Ewes: 400, Object 400"), std::string::npos) << trace;
}

TEST(TowerE2E, AScenePlaysWithItsSubtitlesInEachArea) {
  ZebCd cd;
  // The street's pager, the desk's pigeon holes, the lift's panel and the resident, looked at.
  struct Case {
    const char* start;
    int x, y, object;
  };
  const Case cases[] = {{"109", 550, 260, 4}, {"108", 100, 90, 1}, {"112", 355, 215, 1}, {"105", 465, 300, 4}};
  for (const Case& c : cases) {
    const std::string input = "2500 shot before\n" + Verb(3000, "L", c.x, c.y) + "8000 shot after\n";
    RunResult r = cd.zeb({c.start}, input + F6Quit(8500), Traced(14000));
    ExpectSubtitledScene(cd, r, "Loc: " + std::string(c.start) + ", Func: 1, Ewes: 0, Object " + std::to_string(c.object), c.start);
  }
}

}  // namespace
