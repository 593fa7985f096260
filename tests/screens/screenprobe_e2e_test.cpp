// The puzzle screens end to end: screenprobe (zeb's start-up, then the screens named on its
// command line) on the demo CD under the headless host, driven by scripted mouse input.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/screens/probe.h"
#include "tests/support/support.h"

namespace {

TEST(Screenprobe, LiftReturnsTheFloorPressed) {
  Probe p;
  p.expect({"lift", "0"}, Input().click(315, 217), "lift 2");
  p.expect({"lift", "0"}, Input().click(315, 91).right(), "lift 0");   // floor 4 not fitted yet
  p.expect({"lift", "7"}, Input().click(315, 91), "lift 4");
  p.expect({"lift", "1"}, Input().click(315, 115).click(291, 217).click(339, 217).right(), "lift 0");
}

TEST(Screenprobe, DialsStartTheMachineAndKeepTheirStateForTheRun) {
  Probe p;
  // Switches 1, 0, 2 with the main switch on: every target reaches 7.
  Input start;
  start.drag(140, 129, 16).drag(52, 350, -1).drag(92, 346, -17);
  p.expect({"dials"}, start, "dials 1");

  // Left early, the dials go on moving toward the same targets on the next visit.
  Input early;
  early.drag(52, 350, -1).drag(92, 346, -17).drag(140, 129, 16).right();
  p.expect({"dials", "+", "dials"}, early, "dials 0\ndials 1");

  // Nothing switched: the right button leaves with 0.
  p.expect({"dials"}, Input().right(), "dials 0");
}

TEST(Screenprobe, LockOpensOnlyOnTheSixthWheelsTarget) {
  Probe p;
  Input turn;
  turn.click(514, 322).wait(800).click(377, 356);
  p.expect({"bod", "1", "1", "1", "1", "1", "9"}, turn, "bod 1");
  p.expect({"bod", "1", "1", "1", "1", "1", "8"}, turn, "bod 0");
  p.expect({"bod", "0", "1", "1", "1", "1", "0"}, Input().click(377, 356), "bod 0");
  // Nine presses of the upper button and one of the lower: 8.
  Input nine;
  for (int i = 0; i < 9; ++i) nine.click(514, 288, 600);
  nine.click(514, 322, 800).click(377, 356);
  p.expect({"bod", "1", "1", "1", "1", "1", "8"}, nine, "bod 1");
}

TEST(Screenprobe, TravelMapSellsTrips) {
  Probe p;
  // Tower block from stand 1 costs 5.
  p.expect({"qelhits", "1", "10", "2", "0", "1"}, Input().click(280, 300, 2000).click(380, 300, 2000), "qelhits 3 5");
  // Too little money: the refusal, a click back to the map, then out.
  p.expect({"qelhits", "1", "4", "2", "0", "1"},
           Input().click(280, 300, 2000).click(380, 300, 2000).click(380, 300, 2000).click(40, 300, 2000),
           "qelhits 0 4");
  // The hall's left entrance costs 3 before the first paid trip; the right entrance is 8.
  p.expect({"qelhits", "1", "3", "1", "0", "0"},
           Input().click(320, 300, 2000).click(100, 300, 2000).click(400, 300, 2000), "qelhits 4 0");
  p.expect({"qelhits", "1", "10", "1", "0", "0"},
           Input().click(320, 300, 2000).click(320, 300, 2000).click(320, 300, 2000), "qelhits 8 0");
  // A press held on the entrance sign still leads to the fare picture, where the next click buys.
  p.expect({"qelhits", "1", "3", "1", "0", "0"},
           Input().click(320, 300, 2000).at(100, 300).down().wait(1300).up().wait(2000).click(400, 300, 2000),
           "qelhits 4 0");
  // Downtown is closed on day 1 and the nut bar until it was visited, whatever the money.
  for (int x : {440, 600})
    p.expect({"qelhits", "1", "50", "1", "0", "1"},
             Input().click(x, 300, 2000).click(380, 300, 2000).click(380, 300, 2000).click(40, 300, 2000),
             "qelhits 0 50");
  // Back from a destination's picture: the map again.
  p.expect({"qelhits", "2", "10", "2", "1", "1"},
           Input().click(600, 300, 2000).click(100, 300, 2000).click(600, 300, 2000).click(380, 300, 2000),
           "qelhits 7 0");
}

TEST(Screenprobe, TravelMapShowsNegativeMoneyAsZero) {
  Probe p;
  auto money_box = [&](const char* money) {
    Input in;
    in.click(280, 300, 2000).wait(1000).shot("dest");
    p.run({"qelhits", "1", money, "2", "0", "1"}, in, in.t + 500);
    Image img;
    EXPECT_TRUE(read_png(p.dir.path + "/frames/dest.png", img));
    std::vector<uint8_t> box;
    for (int y = 30; y < 78 && img.width == 640; ++y)
      box.insert(box.end(), img.at(548, y), img.at(620, y));
    std::filesystem::remove(p.dir.path + "/frames/dest.png");
    return box;
  };
  std::vector<uint8_t> zero = money_box("0"), negative = money_box("-5"), five = money_box("5");
  ASSERT_FALSE(zero.empty());
  EXPECT_EQ(negative, zero);
  EXPECT_NE(five, zero);
}

// The hall's entrance buttons and the fare sign: the button pointed at is the one that stands out,
// by far the brighter: the left entrance's button lies within the left half of the upper line,
// the right entrance's within the right half of the lower; on the fare picture the way back lies
// in the left half, and the sign's GO is lit only while the mouse is in the right half.
TEST(Screenprobe, TheButtonUnderTheMouseIsTheLitOne) {
  Probe p;
  struct Place {
    const char* shot;
    int x, y;
    bool first_lit;   // the left entrance, or the fare picture's way back
  };
  const Place kEntrances[] = {{"left", 200, 370, true},     {"left-end", 310, 370, true},
                              {"right-start", 330, 430, false}, {"right", 500, 430, false}};
  const Place kFare[] = {{"back", 96, 400, true}, {"go", 470, 400, false}};
  Input in;
  in.click(320, 300, 2000);
  for (const Place& e : kEntrances) in.at(e.x, e.y).wait(600).shot(e.shot);
  in.click(100, 300, 2000);
  for (const Place& f : kFare) in.at(f.x, f.y).wait(600).shot(f.shot);
  in.click(96, 400, 2000).click(40, 300, 2000);
  RunResult r = p.run({"qelhits", "1", "10", "2", "0", "1"}, in, in.t + 500);
  EXPECT_EQ(r.out, "qelhits 0 10\n\n") << r.err;
  // Mean brightness (0..255) of a block of a shot.
  auto brightness = [](const Image& shot, int x0, int y0, int w, int h) {
    double sum = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        const uint8_t* px = shot.at(x, y);
        sum += 0.30 * px[0] + 0.59 * px[1] + 0.11 * px[2];
      }
    return sum / (w * h);
  };
  for (const Place& e : kEntrances) {
    SCOPED_TRACE(e.shot);
    Image img;
    ASSERT_TRUE(read_png(p.dir.path + "/frames/" + e.shot + ".png", img));
    ASSERT_EQ(img.width, 640);
    const double left = brightness(img, 121, 347, 320 - 121, 47), right = brightness(img, 320, 406, 527 - 320, 48);
    const double chosen = e.first_lit ? left : right, other = e.first_lit ? right : left;
    EXPECT_GT(chosen, 1.5 * other) << "left entrance " << left << ", right entrance " << right;
  }
  double go[2] = {};
  for (const Place& f : kFare) {
    Image img;
    ASSERT_TRUE(read_png(p.dir.path + "/frames/" + f.shot + ".png", img));
    ASSERT_EQ(img.width, 640);
    go[f.first_lit ? 0 : 1] = brightness(img, 327, 360, 295, 81);
  }
  EXPECT_GT(go[1], 1.5 * go[0]) << "the sign's GO lit " << go[1] << ", dim " << go[0];
}

TEST(Screenprobe, PhoneReachesKnownNumbers) {
  Probe p;
  auto keys = [](Input& in, const std::vector<std::pair<int, int>>& ks) {
    for (auto [x, y] : ks) in.click(x, y, 500);
  };
  const std::pair<int, int> k1{371, 89}, k2{404, 89}, k3{437, 89}, k4{373, 117}, k5{406, 117},
      k6{439, 117}, k7{375, 147}, k9{441, 147}, hook{280, 117};
  Input five;
  keys(five, {k9, k1, k6, k2, k5, k4});
  p.expect({"qelphone", "0", "0"}, five, "qelphone 5");
  Input one;
  keys(one, {k2, k4, k7});
  one.wait(16000).click(hook.first, hook.second);
  p.expect({"qelphone", "1", "1"}, one, "qelphone 1");
  Input wrong_first;
  keys(wrong_first, {k3, k2, k4, k7, hook});
  p.expect({"qelphone", "0", "1"}, wrong_first, "qelphone 0");
}

TEST(Screenprobe, ConsoleTakesTheCloningCode) {
  Probe p;
  const std::vector<std::pair<int, int>> code = {{217, 384}, {229, 345}, {83, 365}, {256, 346}, {90, 385},
                                                 {90, 385},  {298, 365}, {287, 346}, {187, 385}, {110, 346}};
  auto typed = [&](const std::vector<std::pair<int, int>>& letters) {
    Input in;
    in.click(410, 354).wait(6000);
    for (auto [x, y] : letters) in.click(x, y, 500);
    return in.click(304, 385, 12000).click(33, 425);
  };
  p.expect({"qelconsole", "1", "0"}, typed(code), "qelconsole 0");
  p.expect({"qelconsole", "1", "2"}, typed(code), "qelconsole 1");
  std::vector<std::pair<int, int>> nine(code.begin(), code.end() - 1);
  p.expect({"qelconsole", "1", "2"}, typed(nine), "qelconsole 0");   // wrong code: still open
  p.expect({"qelconsole", "0", "0"}, Input().click(410, 354).click(33, 425), "qelconsole 0");
}

TEST(Screenprobe, MissingFiles) {
  Probe p;
  std::filesystem::remove(p.cd + "/lift/all.bin");
  p.expect({"lift", "1", "+", "dials"}, Input().right(), "lift -1\ndials 0");
  std::filesystem::remove(p.cd + "/dials/balls.bin");
  p.expect({"dials"}, Input(), "dials -1");
  std::filesystem::remove(p.cd + "/bod/scn.bin");
  p.expect({"bod", "1", "1", "1", "1", "1", "1"}, Input(), "bod -1");
  struct { const char* file; std::vector<std::string> call; const char* message; } fatal[] = {
      {"hits/circles.bin", {"qelhits", "1", "1", "1", "0", "0"}, "\nCannot open circles.bin\n"},
      {"hits/nc_phc.pal", {"qelphone", "0", "0"}, "\nCannot open nc_phc.pal\n"},
      {"hits/conkeys.bin", {"qelconsole", "1", "0"}, "\nCannot open conkeys.bin\n"},
  };
  for (auto& f : fatal) {
    std::filesystem::remove(p.cd + "/" + f.file);
    RunResult r = p.run(f.call, Input());
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, std::string(f.message) + "\n") << f.file;
  }
}

}  // namespace

namespace {

// The sound log's "start" lines of files whose name holds `stem`, and whether each played out.
struct SoundLog {
  std::vector<std::string> lines;
  explicit SoundLog(const std::string& path) {
    std::string text = read_text(path), line;
    for (char c : text) {
      if (c != '\n') {
        line += c;
        continue;
      }
      lines.push_back(line);
      line.clear();
    }
  }
  int starts(const std::string& stem) const {
    int n = 0;
    for (const std::string& l : lines)
      if (l.find(" start ") != std::string::npos && l.find(stem) != std::string::npos) ++n;
    return n;
  }
  // Whether the last start of `stem` played to its end ("end" before any "stop" of its handle).
  bool played_out(const std::string& stem) const {
    size_t from = lines.size();
    std::string handle;
    for (size_t i = 0; i < lines.size(); ++i) {
      size_t at = lines[i].find(" start ");
      if (at == std::string::npos || lines[i].find(stem) == std::string::npos) continue;
      from = i;
      handle = lines[i].substr(at + 7, lines[i].find(' ', at + 7) - at - 7);
    }
    for (size_t i = from + 1; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      if (l.size() >= handle.size() + 4 && l.compare(l.size() - handle.size() - 4, std::string::npos, "end " + handle) == 0 &&
          l[l.size() - handle.size() - 5] == ' ')
        return true;
      if (l.find(" stop " + handle) != std::string::npos && l.size() == l.find(" stop " + handle) + 6 + handle.size())
        return false;
    }
    return false;
  }
};

struct SoundProbe : Probe {
  std::string log;
  SoundProbe() {
    write_text(install + "/dig.ini", "DEVICE=default\n");
    log = dir.path + "/sound.log";
  }
  SoundLog run_logged(const std::vector<std::string>& calls, const Input& input, const std::string& out) {
    std::filesystem::remove(log);
    Env env{{"VORLIX_DRIVES", drives}, {"VORLIX_STOP_MS", "60000"}, {"VORLIX_SOUND_LOG", log}};
    write_text(dir.path + "/input.txt", input.text);
    env.emplace_back("VORLIX_INPUT", dir.path + "/input.txt");
    RunResult r = run_program(built("tests/screens/screenprobe"), calls, env, install, 120);
    EXPECT_EQ(r.out, out + "\n\n") << r.err;
    return SoundLog(log);
  }
};

TEST(ScreenprobeSound, PressSoundsOnceAndSoundsStartedAtTheEndPlayOut) {
  SoundProbe p;
  // The floor press ends the lift in its own pass: the press sound only, once.
  Input hold;
  hold.at(315, 217).down().wait(1000).up();
  SoundLog lift = p.run_logged({"lift", "0"}, hold, "lift 2");
  EXPECT_EQ(lift.starts("PRESS.WAV") + lift.starts("press.wav"), 1);
  EXPECT_EQ(lift.starts("upress"), 0);

  // The opened lock's sound starts as the screen frees its samples and is heard to its end.
  Input turn;
  turn.click(514, 322).wait(800).click(377, 356);
  turn.wait(3000).right();   // the lift that follows is left with the right button
  SoundLog lock = p.run_logged({"bod", "1", "1", "1", "1", "1", "9", "+", "lift", "0"}, turn, "bod 1\nlift 0");
  EXPECT_EQ(lock.starts("move.wav"), 1);
  EXPECT_EQ(lock.starts("mover.wav"), 1);
  EXPECT_TRUE(lock.played_out("done.wav"));

  // A reached number rings two to five times.
  Input five;
  for (auto [x, y] : std::vector<std::pair<int, int>>{{441, 147}, {371, 89}, {439, 117}, {404, 89}, {406, 117}, {373, 117}})
    five.click(x, y, 500);
  SoundLog phone = p.run_logged({"qelphone", "0", "0"}, five, "qelphone 5");
  EXPECT_GE(phone.starts("phone2.wav"), 2);
  EXPECT_LE(phone.starts("phone2.wav"), 5);
  EXPECT_EQ(phone.starts("phone1.wav"), 6);

  // A paid trip's sound plays out after the map has ended.
  SoundLog map = p.run_logged({"qelhits", "1", "10", "2", "0", "1", "+", "lift", "0"},
                              Input().click(280, 300, 2000).click(380, 300, 3000).right(), "qelhits 3 5\nlift 0");
  EXPECT_EQ(map.starts("198a_11.wav"), 1);
  EXPECT_TRUE(map.played_out("til3.wav"));
}

}  // namespace
