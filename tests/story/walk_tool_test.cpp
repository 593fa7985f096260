// The walk tool on small location files: the format's words and its refusals, where the compiled
// input puts each click, and the checker's verdict on traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/input_script.h"
#include "screens/bod.h"
#include "tools/mkcd/location_files.h"
#include "tools/walk/check.h"
#include "tools/walk/compile.h"
#include "tools/walk/walkfile.h"

namespace {

// Room 7: floor area 0 on the left, area 1 (an exit) on the right; a door, a lamp in the bottom
// right corner (under the inventory icon) and two boxes of one label. Room 8: one floor area.
LocationSpec Room7() {
  LocationSpec s;
  s.number = 7;
  s.areas.push_back(loc_rect_area(0, 300, 320, 480));
  s.areas.push_back(loc_rect_area(320, 300, 640, 480, 1, "TO 8"));
  s.objects.push_back(loc_object("Door", 100, 100, 200, 250, 150, 320));
  s.objects.push_back(loc_object("Lamp", 596, 440, 640, 480));
  s.objects.push_back(loc_object("Box", 300, 100, 340, 140));
  s.objects.push_back(loc_object("Box", 400, 100, 440, 140));
  s.object_records = 4;
  return s;
}
LocationSpec Room8() {
  LocationSpec s;
  s.number = 8;
  s.areas.push_back(loc_rect_area(0, 400, 100, 480));
  s.objects.push_back(loc_object("Stool", 500, 60, 560, 120));
  s.object_records = 1;
  return s;
}

bool Rooms(int32_t n, std::vector<uint8_t>& bytes, std::string& error) {
  if (n == 7) bytes = location_file_bytes(Room7());
  else if (n == 8) bytes = location_file_bytes(Room8());
  else {
    error = "no location file for location " + std::to_string(n);
    return false;
  }
  return true;
}

bool Compile(const std::string& text, std::vector<CompiledWalk>& runs, std::string& error) {
  std::vector<WalkStep> steps;
  auto states = [](const std::string& file, std::string& state, std::string& why) {
    if (file != "morning.state") return why = "no state file " + file, false;
    state = "location = 8\npockets = 0 12 5:2  # a comment\n";
    return true;
  };
  // Item 1's information video on this CD plays 20 frames a second; item 3's is not on it.
  auto videos = [](const std::string& name, int64_t& frame_us) {
    if (name != "smack\\hits\\HITS_LE1.smk") return false;
    frame_us = 50'000;
    return true;
  };
  const WalkWorld world{Rooms, states, {"OLD"}, videos};
  return ParseWalk(text, steps, error) && CompileWalk(steps, text, world, runs, error);
}
// A walk of one run.
bool Compile(const std::string& text, CompiledWalk& out, std::string& error) {
  std::vector<CompiledWalk> runs;
  if (!Compile(text, runs, error)) return false;
  EXPECT_EQ(runs.size(), 1u);
  out = runs.empty() ? CompiledWalk{} : runs[0];
  return true;
}

struct Press {
  int x, y;
  bool right;
  bool down = true;
  uint64_t ms = 0;
};

// Plays the input script on a pointer that starts at (320, 240) and stops at the screen's edges,
// as the game's does (`inset`: at the toolkit screens' bounds, 16 pixels inside); returns every
// button press and release. `outside` counts moves other than the one into the top left corner
// that would have left those bounds.
std::vector<Press> Buttons(const std::string& input, bool inset, int& outside) {
  std::vector<InputEvent> events;
  std::string error;
  EXPECT_TRUE(input_script_parse(input, events, error)) << error;
  const int x0 = inset ? 16 : 0, x1 = inset ? 624 : 639, y0 = inset ? 16 : 0, y1 = inset ? 464 : 479;
  std::vector<Press> out;
  int x = 320, y = 240;
  outside = 0;
  for (const InputEvent& e : events) {
    if (e.kind == InputEvent::Kind::MouseMove) {
      const bool corner = e.a == -1000 && e.b == -1000;
      if (!corner && (x + e.a < x0 || x + e.a > x1 || y + e.b < y0 || y + e.b > y1)) ++outside;
      x = std::clamp(x + e.a, x0, x1);
      y = std::clamp(y + e.b, y0, y1);
    } else if (e.kind == InputEvent::Kind::MouseButton) {
      out.push_back({x, y, e.a == 1, e.b == 1, e.t_ns / 1000000});
    }
  }
  return out;
}

// The presses alone, on the whole screen.
std::vector<Press> Presses(const std::string& input, int& outside) {
  std::vector<Press> out;
  for (const Press& p : Buttons(input, false, outside))
    if (p.down) out.push_back(p);
  return out;
}

bool Inside(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x < x1 && y >= y0 && y < y1; }

TEST(WalkFormat, ReadsEachWordWithItsArgumentsAndWait) {
  const std::string text =
      "# a comment line\n"
      "\n"
      "start 1 doomend\n"
      "walk 3 @2500   # to the door\n"
      "look \"The # sign\"\n"
      "useitem 31 6\n"
      "type \"12 34\"\n"
      "expect dispatch 92 * 0 6\n"
      "milestone day-1.start\n";
  std::vector<WalkStep> steps;
  std::string error;
  ASSERT_TRUE(ParseWalk(text, steps, error)) << error;
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_EQ(steps[0].action, WalkAction::Start);
  EXPECT_EQ(steps[0].args, (std::vector<std::string>{"1", "doomend"}));
  EXPECT_EQ(steps[1].line, 4);
  EXPECT_EQ(steps[1].numbers, std::vector<int32_t>{3});
  EXPECT_EQ(steps[1].wait_ms, 2500);
  EXPECT_EQ(steps[2].object.label, "The # sign");
  EXPECT_EQ(steps[2].wait_ms, -1);
  EXPECT_EQ(steps[3].numbers, std::vector<int32_t>{31});
  EXPECT_EQ(steps[3].object.number, 6);
  EXPECT_EQ(steps[4].text, "12 34");
  EXPECT_EQ(steps[5].numbers, (std::vector<int32_t>{92, -1, 0, 6}));
  EXPECT_EQ(steps[6].text, "day-1.start");
}

TEST(WalkFormat, RefusesABadLineWithItsNumber) {
  const struct {
    const char* text;
    const char* starts;
  } cases[] = {
      {"walk 1\njump 3\n", "line 2: unknown action"},
      {"\n\nclick 640 10\n", "line 3: a click outside the 640 x 480 screen"},
      {"click 10 480\n", "line 1: a click outside"},
      {"click -1 10\n", "line 1: a click outside"},
      {"look \"Door\nwalk 1\n", "line 1: a quote is not closed"},
      {"walk 1 @soon\n", "line 1: @ takes"},
      {"menu 7\n", "line 1: the choice must be"},
      {"useitem 48 3\n", "line 1: the item must be"},
      {"walk 30\n", "line 1: the area must be"},
      {"key Sysrq\n", "line 1: unknown key name"},
      {"type \"a+b\"\n", "line 1: no key types '+'"},
      {"expect nothing 3\n", "line 1: unknown action"},
      {"milestone ../up\n", "line 1: milestone takes a name"},
      {"look\n", "line 1: look takes one object"},
      // The toolkit screens keep the pointer 16 pixels inside the edges: nothing beyond is sent.
      {"walk 1\ndrag 15 130 20\n", "line 2: a drag outside the screen's pointer range"},
      {"drag 140 465 -20\n", "line 1: a drag outside the screen's pointer range"},
      {"drag 140 450 20\n", "line 1: a drag that ends outside the screen's pointer range"},
      {"drag 140 30 -15\n", "line 1: a drag that ends outside"},
      {"drag 140 130\n", "line 1: drag takes X, Y and the move DY"},
      {"drag 140 130 up\n", "line 1: a drag outside"},
      {"\nlock 4 8 1 5 2\n", "line 2: lock takes the six digits"},
      {"lock 4 8 1 5 2 10\n", "line 1: a digit of the combination must be a number 0..9"},
      {"lock 4 8 1 5 2 \"6\"\n", "line 1: a digit of the combination must be"},
      {"rclick 3\n", "line 1: rclick takes nothing"},
  };
  for (const auto& c : cases) {
    std::vector<WalkStep> steps;
    std::string error;
    EXPECT_FALSE(ParseWalk(c.text, steps, error)) << c.text;
    EXPECT_EQ(error.rfind(c.starts, 0), 0u) << c.text << " gave: " << error;
  }
}

TEST(WalkCompile, EveryClickLandsOnTheRegionItNamesAndInsideTheScreen) {
  const std::string text =
      "start 7\n"
      "look \"door\"\n"      // 2: label, case ignored
      "walk 1\n"             // 3
      "take 2\n"             // 4: the lamp, clickable by the pick-up pointer
      "useitem 28 1\n"       // 5: a new-game pocket's item on the door
      "menu 2\n"             // 6
      "expect item 5\n"      // 7: into pocket 3, the first free one
      "kick 1\n"             // 8
      "click 639 479\n";     // 9
  CompiledWalk w;
  std::string error;
  ASSERT_TRUE(Compile(text, w, error)) << error;
  int outside = 0;
  const std::vector<Press> p = Presses(w.input, outside);
  EXPECT_EQ(outside, 0);
  // look: right click (walk pointer back), then the verb pointer's top-left corner on the door.
  ASSERT_EQ(p.size(), 17u);
  EXPECT_TRUE(p[0].right);
  EXPECT_TRUE(Inside(p[1].x - 24, p[1].y - 17, 100, 100, 200, 250)) << p[1].x << "," << p[1].y;
  // walk: the plain pointer's point on area 1.
  EXPECT_TRUE(p[2].right);
  EXPECT_TRUE(Inside(p[3].x, p[3].y, 320, 300, 640, 480)) << p[3].x << "," << p[3].y;
  // take: the lamp's corner region.
  EXPECT_TRUE(Inside(p[5].x - 24, p[5].y - 17, 596, 440, 640, 480)) << p[5].x << "," << p[5].y;
  // useitem: the inventory icon (corner beyond 586, 426), pocket 0 (item 28, with an information
  // video: clicked twice more), then the item's pointer with its middle on the door.
  EXPECT_TRUE(p[7].x - 24 > 586 && p[7].y - 17 > 426) << p[7].x << "," << p[7].y;
  for (int k : {8, 9, 10}) EXPECT_TRUE(Inside(p[size_t(k)].x, p[size_t(k)].y, 80, 63, 128, 127)) << k;
  EXPECT_TRUE(Inside(p[11].x, p[11].y, 100, 100, 200, 250)) << p[11].x << "," << p[11].y;
  // menu 2: the second choice from the bottom (rows at 454 and 430, from x 14).
  EXPECT_TRUE(Inside(p[12].x - 24, p[12].y - 17, 15, 431, 60, 447)) << p[12].x << "," << p[12].y;
  // The arriving item: a click on pocket 3.
  EXPECT_TRUE(Inside(p[13].x, p[13].y, 224, 63, 272, 127)) << p[13].x << "," << p[13].y;
  EXPECT_TRUE(p[14].right);
  EXPECT_TRUE(Inside(p[15].x - 24, p[15].y - 17, 100, 100, 200, 250));
  // The raw click lands where it was written.
  EXPECT_EQ(p[16].x, 639);
  EXPECT_EQ(p[16].y, 479);
  EXPECT_EQ(w.zeb_args, std::vector<std::string>{"7"});
  ASSERT_GE(w.checks.size(), 4u);
  EXPECT_EQ(DispatchText(w.checks[0].any_of[0]), "Loc: 7, Func: 1, Ewes: 0, Object 1");
  EXPECT_EQ(DispatchText(w.checks[1].any_of[0]), "Loc: 7, Func: 6, Ewes: 0, Object 1");
  EXPECT_EQ(DispatchText(w.checks[2].any_of[0]), "Loc: 7, Func: 3, Ewes: 0, Object 2");
  EXPECT_EQ(DispatchText(w.checks[3].any_of[0]), "Loc: 7, Func: 4, Ewes: 28, Object 1");
  ASSERT_EQ(w.checks.size(), 7u);
  EXPECT_EQ(DispatchText(w.checks[4].any_of[0]), "Loc: 7, Func: 9, Ewes: *, Object *");
  EXPECT_EQ(DispatchText(w.checks[5].any_of[0]), "Loc: 7, Func: 15, Ewes: 0, Object 5");
  EXPECT_EQ(DispatchText(w.checks[6].any_of[0]), "Loc: 7, Func: 2, Ewes: 0, Object 1");
}

TEST(WalkCompile, AnInformationPictureIsLeftBeforeTheItemIsTaken) {
  // The clicks on the item's pocket and the time from the first to the one that takes it: the
  // money picture (28) is left by a click; item 1's video (180 frames at 20 a second) and item
  // 3's absent one are waited out with the fades (2 s) instead; item 17 has no picture.
  const struct {
    int item, pocket_clicks;
    uint64_t taken_after_ms;
  } cases[] = {{28, 3, 3000}, {1, 2, 300 + 2000 + 9000}, {3, 2, 300 + 2000}, {17, 1, 0}};
  for (const auto& c : cases) {
    CompiledWalk w;
    std::string error;
    ASSERT_TRUE(Compile("start 7\npockets " + std::to_string(c.item) + "\nuseitem " + std::to_string(c.item) + " 1\n", w,
                        error))
        << error;
    int outside = 0;
    std::vector<Press> pocket;
    for (const Press& p : Presses(w.input, outside))
      if (Inside(p.x, p.y, 80, 63, 128, 127)) pocket.push_back(p);
    ASSERT_EQ(int(pocket.size()), c.pocket_clicks) << c.item;
    EXPECT_EQ(pocket.back().ms - pocket.front().ms, c.taken_after_ms) << c.item;
  }
}

TEST(WalkCompile, ABareRightClickSendsOnlyTheRightButton) {
  CompiledWalk w;
  std::string error;
  ASSERT_TRUE(Compile("start 7\nrclick @500\nclick 100 400\n", w, error)) << error;
  int outside = 0;
  const std::vector<Press> p = Buttons(w.input, false, outside);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_TRUE(p[0].right && p[0].down && p[1].right && !p[1].down);
  EXPECT_EQ(p[1].ms - p[0].ms, 100u);
  EXPECT_FALSE(p[2].right);
  EXPECT_EQ(p[2].x, 100);
  EXPECT_GE(p[2].ms, p[0].ms + 500);
  EXPECT_TRUE(w.checks.empty());
}

TEST(WalkCompile, DragPressesMovesWhileHeldAndReleasesOnTheToolkitScreens) {
  const struct {
    int x, y, dy;
  } cases[] = {{140, 130, 20}, {52, 350, -16}, {92, 346, -32}, {16, 464, -448}, {624, 16, 0}};
  for (const auto& c : cases) {
    const std::string line = "drag " + std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.dy);
    CompiledWalk w;
    std::string error;
    ASSERT_TRUE(Compile("start 7\n" + line + "\n", w, error)) << error;
    int outside = 0;
    const std::vector<Press> b = Buttons(w.input, true, outside);
    EXPECT_EQ(outside, 0) << line;
    ASSERT_EQ(b.size(), 2u) << line;
    // Pressed where written, released DY lower with the button held all the way.
    EXPECT_TRUE(b[0].down && !b[0].right) << line;
    EXPECT_EQ(b[0].x, c.x) << line;
    EXPECT_EQ(b[0].y, c.y) << line;
    EXPECT_FALSE(b[1].down);
    EXPECT_EQ(b[1].x, c.x) << line;
    EXPECT_EQ(b[1].y, c.y + c.dy) << line;
    // The held pointer moves a few pixels at a time, each step some passes apart.
    std::vector<InputEvent> events;
    ASSERT_TRUE(input_script_parse(w.input, events, error)) << error;
    uint64_t last = 0;
    for (const InputEvent& e : events) {
      const uint64_t ms = e.t_ns / 1000000;
      if (e.kind != InputEvent::Kind::MouseMove || ms <= b[0].ms || ms >= b[1].ms) continue;
      EXPECT_EQ(e.a, 0);
      EXPECT_LE(std::abs(e.b), 4) << line;
      EXPECT_GE(ms - last, 20u) << line;
      last = ms;
    }
    EXPECT_GE(b[1].ms - last, 100u) << line;
  }
}

TEST(WalkCompile, LockDialsTheCombinationOnTheWheelButtonsThenPressesOk) {
  CompiledWalk w;
  std::string error;
  ASSERT_TRUE(Compile("start 7\nlock 4 8 1 5 0 6\nlook 1\n", w, error)) << error;
  // Only the lock's part of the input: up to the look's right click.
  int outside = 0;
  std::vector<Press> b = Buttons(w.input, true, outside);
  EXPECT_EQ(outside, 0);
  std::vector<Press> presses;
  for (const Press& p : b)
    if (p.down && !p.right) presses.push_back(p);
    else if (p.right) break;
  // Turn the wheels as the lock does: each press on a wheel's button a step up or down.
  auto in = [](const Press& p, const BodRect& r) {
    return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom;
  };
  int value[6] = {0, 0, 0, 0, 0, 0};
  ASSERT_FALSE(presses.empty());
  for (size_t i = 0; i + 1 < presses.size(); ++i) {
    int hit = 0;
    for (int k = 0; k < 6; ++k) {
      if (in(presses[i], BodWheelButton(k, true))) value[k] = (value[k] + 1) % 10, ++hit;
      if (in(presses[i], BodWheelButton(k, false))) value[k] = (value[k] + 9) % 10, ++hit;
    }
    EXPECT_EQ(hit, 1) << "press " << i << " at " << presses[i].x << "," << presses[i].y;
    // A press while the wheel still turns would be lost: 24 passes of about 14 ms.
    EXPECT_GE(presses[i + 1].ms - presses[i].ms, 400u) << i;
  }
  EXPECT_TRUE(in(presses.back(), BodOkButton())) << presses.back().x << "," << presses.back().y;
  EXPECT_EQ(std::vector<int>(value, value + 6), (std::vector<int>{4, 8, 1, 5, 0, 6}));
  // The short way round: 4 + 2 + 1 + 5 + 0 + 4 presses, then OK.
  EXPECT_EQ(presses.size(), 17u);
  EXPECT_TRUE(w.checks.size() == 1u);
}

TEST(WalkCompile, ExpectLocSwitchesToThatLocationsRegions) {
  CompiledWalk w;
  std::string error;
  ASSERT_TRUE(Compile("start 7\nwalk 1\nexpect loc 8\nlook \"Stool\"\nwalk 0\n", w, error)) << error;
  ASSERT_EQ(w.checks.size(), 4u);
  EXPECT_EQ(DispatchText(w.checks[1].any_of[0]), "Loc: 8, Func: 11, Ewes: 0, Object 0");
  EXPECT_EQ(DispatchText(w.checks[2].any_of[0]), "Loc: 8, Func: 1, Ewes: 0, Object 1");
  int outside = 0;
  const std::vector<Press> p = Presses(w.input, outside);
  ASSERT_EQ(p.size(), 6u);
  EXPECT_TRUE(Inside(p[3].x - 24, p[3].y - 17, 500, 60, 560, 120));
  EXPECT_TRUE(Inside(p[5].x, p[5].y, 0, 400, 100, 480));
}

TEST(WalkCompile, ANewStartAfterARunEndedBeginsAnotherRunInTheSameInstall) {
  std::vector<CompiledWalk> runs;
  std::string error;
  ASSERT_TRUE(Compile("start 7\nlook 1\nwalk 1\nexpect exit 40\nstart 8\nlook 1\nquit\nstart 7 doomend\npockets 12\n"
                      "useitem 12 1\n",
                      runs, error))
      << error;
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].expected_exit, 40);
  EXPECT_EQ(runs[0].checks.size(), 2u);
  EXPECT_EQ(runs[1].zeb_args, std::vector<std::string>{"8"});
  EXPECT_TRUE(runs[1].quits);
  ASSERT_EQ(runs[1].checks.size(), 1u);
  EXPECT_EQ(DispatchText(runs[1].checks[0].any_of[0]), "Loc: 8, Func: 1, Ewes: 0, Object 1");
  EXPECT_EQ(runs[2].zeb_args, (std::vector<std::string>{"7", "doomend"}));
  // Each run's input starts again from its own beginning.
  EXPECT_EQ(runs[1].input.rfind("2000 shot line0006\n", 0), 0u) << runs[1].input;
  EXPECT_EQ(runs[2].input.rfind("2000 shot line0010\n", 0), 0u) << runs[2].input;
}

TEST(WalkCompile, SavesAndStatesCarryTheLocationAndPocketsToTheirLoad) {
  std::vector<CompiledWalk> runs;
  std::string error;
  ASSERT_TRUE(Compile("state day2 morning.state\nstart 7\nexpect item 9\nsave mine\nquit\n"
                      "start 7\nload day2\nuseitem 5 1\nload mine\nuseitem 9 1\nload old\nexpect loc 8\n",
                      runs, error))
      << error;
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].states, (std::vector<std::pair<std::string, std::string>>{{"day2", "morning.state"}}));
  // The state's load ends in its location; its pockets hold 12 and 5 (pocket 1 and 2).
  const std::vector<WalkCheck>& c = runs[1].checks;
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(DispatchText(c[0].any_of[0]), "Loc: 8, Func: 11, Ewes: 0, Object 0");
  EXPECT_EQ(DispatchText(c[1].any_of[0]), "Loc: 8, Func: 4, Ewes: 5, Object 1");
  EXPECT_EQ(DispatchText(c[2].any_of[0]), "Loc: 7, Func: 11, Ewes: 0, Object 0");
  EXPECT_EQ(DispatchText(c[3].any_of[0]), "Loc: 7, Func: 4, Ewes: 9, Object 1");
  // A save the walk knows nothing of leaves the location to the walk's `expect loc`.
  EXPECT_EQ(DispatchText(c[4].any_of[0]), "Loc: 8, Func: 11, Ewes: 0, Object 0");
  int outside = 0;
  const std::vector<Press> p = Presses(runs[1].input, outside);
  EXPECT_EQ(outside, 0);
}

TEST(WalkCompile, RefusesWhatTheLocationDoesNotHaveWithTheLineNumber) {
  const struct {
    const char* text;
    const char* starts;
  } cases[] = {
      {"start 7\nwalk 0\nlook \"Window\"\n", "line 3: location 7 has no object labelled \"Window\""},
      {"start 7\nlook 9\n", "line 2: location 7 has no object 9"},
      {"start 7\nwalk 5\n", "line 2: location 7 has no area 5"},
      {"start 7\nlook \"Box\"\n", "line 2: objects 3 and 4 are both labelled"},
      {"start 7\nlook \"Lamp\"\n", "line 2: object 2 of location 7 has no point the verb pointer can click"},
      {"start 7\nuseitem 5 1\n", "line 2: item 5 is in no pocket"},
      {"start 7\nlose 28\nuseitem 28 1\n", "line 3: item 28 is in no pocket"},
      {"start 1 doomend\nexpect loc 7\nuseitem 28 1\n", "line 3: the pockets are not known"},
      {"start 7\nexpect loc 9\nlook 1\n", "line 3: no location file for location 9"},
      {"start 7\nquit\nlook 1\n", "line 3: after quit only a new start can follow"},
      {"start 7\nwalk 1\nstart 8\n", "line 3: start must come before the first action, or after"},
      {"start 7\nload day2\n", "line 2: no save \"DAY2\" in the save folder"},
      {"state day2 ../x.state\n", "line 1: a state file is named alone"},
      {"state day2 evening.state\n", "line 1: no state file evening.state"},
  };
  for (const auto& c : cases) {
    CompiledWalk w;
    std::string error;
    EXPECT_FALSE(Compile(c.text, w, error)) << c.text;
    EXPECT_EQ(error.rfind(c.starts, 0), 0u) << c.text << " gave: " << error;
  }
  // What the pockets hold follows the walk: an item that arrives can be used.
  CompiledWalk w;
  std::string error;
  EXPECT_TRUE(Compile("start 7\nexpect item 5\nuseitem 5 1\ngot 9\nuseitem 9 1\n", w, error)) << error;
  EXPECT_TRUE(Compile("start 1 doomend\nexpect loc 7\npockets 0 12\nuseitem 12 1\n", w, error)) << error;
}

TEST(WalkCheck, ReportsTheFirstLineWhoseDispatchIsMissingInOrder) {
  CompiledWalk w;
  std::string error;
  ASSERT_TRUE(Compile("start 7\nlook 1\nwalk 1 @9000\nexpect loc 8\nlook 1\n", w, error)) << error;
  const std::string setup = "Loc: 7, Func: 11, Ewes: 0, Object 0\r\n";
  const std::string look = "Loc: 7, Func: 1, Ewes: 0, Object 1\r\n";
  const std::string walked = "Loc: 7, Func: 6, Ewes: 0, Object 1\r\n";
  const std::string entered = "Loc: 8, Func: 11, Ewes: 0, Object 0\r\n";
  const std::string look8 = "Loc: 8, Func: 1, Ewes: 0, Object 1\r\n";

  WalkVerdict v = CheckTrace(w, setup + look + look + walked + entered + look8);
  EXPECT_TRUE(v.passed) << v.report;
  EXPECT_EQ(v.checks_passed, 4u);

  // The walk's arrival missing: its line, with the shot taken before it.
  v = CheckTrace(w, setup + look + entered + look8);
  EXPECT_FALSE(v.passed);
  EXPECT_EQ(v.failed_line, 3);
  EXPECT_EQ(v.failed_shot, "line0003");
  EXPECT_EQ(v.report.rfind("line 3: \"walk 1 @9000\": no dispatch Loc: 7, Func: 6, Ewes: 0, Object 1", 0), 0u)
      << v.report;

  // A dispatch before the one the line before matched does not count.
  v = CheckTrace(w, setup + look8 + look + walked + entered);
  EXPECT_EQ(v.failed_line, 5);
  // An expect line shows the shot of the action before it.
  v = CheckTrace(w, setup + look + walked);
  EXPECT_EQ(v.failed_line, 4);
  EXPECT_EQ(v.failed_shot, "line0003");
}

TEST(WalkCheck, TheSecondDispatchersEchoIsNotALocationOfItsOwn) {
  // An event of location 68 is traced twice, the second time as 8 (68 less 60).
  const std::string trace =
      "Loc: 68, Func: 11, Ewes: 0, Object 0\r\nLoc: 8, Func: 11, Ewes: 0, Object 0\r\n"
      "Loc: 8, Func: 11, Ewes: 0, Object 0\r\n";
  const std::vector<TraceEntry> t = ParseTrace(trace);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].key.loc, 68);
  EXPECT_EQ(t[1].key.loc, 8);
  EXPECT_EQ(t[1].line, 3);
  CompiledWalk w;
  std::string error;
  ASSERT_TRUE(Compile("start 7\nexpect loc 8\n", w, error)) << error;
  EXPECT_FALSE(CheckTrace(w, trace.substr(0, 74)).passed);
  EXPECT_TRUE(CheckTrace(w, trace).passed);
}

}  // namespace
