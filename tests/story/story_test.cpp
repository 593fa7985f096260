// The whole story on the demo CD, played as the launcher plays it: zeb from a new game through
// the days to the sewer hand-over, the sewer level, zeb again from the hand-off file to the
// warehouse hand-over, the warehouse level. Each program runs under the headless host with its
// own input: the day walks joined into one walk for the first zeb, the return walk for the
// second, one recorded script per 3D level. The story is played twice at once, in two installs
// of the same CD; both plays must pass every walk line and end each program with the code on
// which the launcher goes on, and give the same dispatch traces and the same shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/inventory.h"
#include "engine/savefile.h"
#include "launcher/launcher.h"
#include "platform/stopwatch.h"
#include "script/storyflags.h"
#include "tests/story/save_decode.h"
#include "tests/story/story_chain.h"
#include "tests/support/support.h"
#include "tools/walk/launch.h"
#include "tools/walk/mksave_state.h"
#include "tools/walk/options_input.h"
#include "tools/walk/runner.h"
#include "tools/walk/walkfile.h"

namespace fs = std::filesystem;

namespace {

const std::string kWalks = std::string(VORLIX_SOURCE_DIR) + "/tests/story/walks";

// The day walks the first zeb plays, in order.
const std::vector<std::string> kDayWalks = {"day1-hall.walk", "day1-town.walk", "day2.walk", "day3.walk"};

// The exit codes on which the launcher goes on.
constexpr int kToTheSewers = 40, kToTheWarehouse = 50, kLevelWon = 114;

// A 3D level's recorded input and the shots it takes.
struct Level {
  const char* script;
  std::vector<std::string> shots;
};
const std::map<std::string, Level> kLevels = {
    {"93", {"ray93.input", {"keys", "lastcd"}}},
    {"226", {"ray226.input", {"keys", "boss"}}},
};
constexpr uint64_t kLevelStopMs = 90000;

std::string StepText(const LaunchStep& step) {
  std::string s = step.program;
  for (const std::string& a : step.args) s += " " + a;
  return s;
}

// The time of an input script's last event.
uint64_t ScriptLength(const std::string& script) {
  uint64_t last = 0;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    unsigned long long ms = 0;
    if (std::sscanf(line.c_str(), "%llu", &ms) == 1) last = std::max<uint64_t>(last, ms);
  }
  return last;
}

// A file of the install by its DOS path (the host's names may differ in case).
std::string InstallFile(const std::string& install, const std::string& dos_path) {
  fs::path at(install);
  std::istringstream parts(dos_path);
  for (std::string part; std::getline(parts, part, '\\');) {
    fs::path found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(at, ec)) {
      std::string a = e.path().filename().string(), b = part;
      std::transform(a.begin(), a.end(), a.begin(), ::tolower);
      std::transform(b.begin(), b.end(), b.begin(), ::tolower);
      if (a == b) found = e.path();
    }
    if (found.empty()) return "";
    at = found;
  }
  return at.string();
}

// One program of the story as it ran.
struct Leg {
  LaunchStep step;
  ProgramRun run;
  WalkRunResult walk;            // zeb: its walk's verdict
  bool is_walk = false;
  std::string frames;            // its shots
  std::vector<std::string> shots;   // the milestone shots it must have taken
  uint64_t virtual_ms = 0;
  std::string report;            // what went wrong, for a person
};

struct StoryPlay {
  std::string error;             // the play could not be set up
  DemoInstall demo;
  std::vector<Leg> legs;
  std::string handoff;           // the hand-off file the return reads
  std::string handoff_after;     // the same file once the story is over
  Leg saved;                     // a return from it to the living room, saving there
  std::string saved_after_return;   // that save
  ChainedWalk days, back;        // the walks of the two zeb legs
  double wall_s = 0;
  uint64_t virtual_ms = 0;
};

// A walk's state files lie beside the walk files.
bool ReadState(const std::string& file, std::string& text, std::string& why) {
  text = read_text(kWalks + "/" + file);
  if (text.empty()) why = "cannot read the state file " + file;
  return !text.empty();
}

// Compiles a walk text against the CD into its one run of zeb.
bool CompileOneRun(const DemoInstall& demo, const ChainedWalk& walk, const std::string& tag, CompiledWalk& out,
                   std::string& error) {
  std::vector<WalkStep> steps;
  std::vector<CompiledWalk> runs;
  const WalkWorld world{CdLocations(demo.cd), ReadState, SavesInInstall(demo.install), CdVideos(demo.cd)};
  if (!ParseWalk(walk.text, steps, error) || !CompileWalk(steps, walk.text, world, runs, error)) {
    error = tag + ": " + error;
    return false;
  }
  if (runs.size() != 1) {
    error = tag + ": the walk holds " + std::to_string(runs.size()) + " runs of zeb";
    return false;
  }
  out = runs[0];
  return true;
}

// The verdict of a walk's run, its failed line named by the walk file it comes from.
void CheckWalkLeg(const CompiledWalk& run, const ChainedWalk& walk, Leg& leg) {
  leg.is_walk = true;
  leg.walk = CheckRun(run, leg.run);
  leg.shots = run.milestones;
  leg.virtual_ms = run.end_ms;
  if (!leg.walk.verdict.passed) {
    leg.report = leg.walk.verdict.report;
    if (leg.walk.verdict.failed_line > 0)
      leg.report = walk.Where(leg.walk.verdict.failed_line) + ": " + leg.report;
  }
}

// Compiles a walk text and runs its one zeb run in the install.
bool PlayWalk(const WalkPrograms& programs, const DemoInstall& demo, const ChainedWalk& walk, const std::string& tag,
              Leg& leg, std::string& error) {
  CompiledWalk run;
  if (!CompileOneRun(demo, walk, tag, run, error)) return false;
  if (!run.handoff.empty()) {
    std::string text;
    if (!ReadState(run.handoff, text, error) || !WriteStateHandoff(demo.install, text, error)) return false;
  }
  leg.step = {"zeb", run.zeb_args};
  leg.frames = demo.dir + "/frames-" + tag;
  leg.run = RunProgram(programs.zeb, demo, run.zeb_args, run.input, run.end_ms + 1000, leg.frames, tag);
  CheckWalkLeg(run, walk, leg);
  return true;
}

void PlayLevel(const WalkPrograms& programs, const DemoInstall& demo, const std::string& number, Leg& leg) {
  const Level& level = kLevels.at(number);
  const std::string script = read_text(kWalks + "/" + level.script);
  leg.step = {"ray", {number}};
  leg.frames = demo.dir + "/frames-ray" + number;
  leg.run = RunProgram(programs.ray, demo, {number}, script, kLevelStopMs, leg.frames, "ray" + number);
  leg.shots = level.shots;
  leg.virtual_ms = ScriptLength(script);
}

// The return walk: the launcher's start, the pockets the hand-off file holds, then return.walk
// without its own opening.
bool ReturnWalk(const LaunchStep& step, const SaveImage& handoff, ChainedWalk& out, std::string& error) {
  out = ChainedWalk{};
  out.text = "start";
  for (const std::string& a : step.args) out.text += " " + a;
  out.text += "\npockets";
  for (int32_t i = 0; i < kPockets; ++i) out.text += " " + std::to_string(handoff.values[size_t(kHandoffFirst + i)]);
  out.text += "\n";
  out.origin = {"the launcher", "the hand-off file"};
  return AppendWalk(out, "return.walk", read_text(kWalks + "/return.walk"), error);
}

// A run from the hand-off file that comes back to the living room and saves there, so that the
// save shows what the return restored.
const char kSaveAfterTheReturn[] =
    "expect loc 1\n"
    "wait 30000                # the gallery door's scene\n"
    "expect loc 92\n"
    "save BACK\n"
    "quit\n";

// Plays the story in `dir`: the programs in the launcher's order, each as far as it gets; with
// `silent`, on an install set up for no sound.
StoryPlay PlayStory(const std::string& dir, bool silent = false) {
  StoryPlay play;
  const WalkPrograms programs = ProgramsOfBuild(VORLIX_BIN_DIR);
  if (!PrepareDemo(programs, dir, STORY_CD, play.demo, play.error)) return play;
  if (silent) {
    const std::string dig = InstallFile(play.demo.install, "dig.ini");
    write_text(dig.empty() ? play.demo.install + "/dig.ini" : dig, "DEVICE=none\r\n");
  }
  if (!ChainWalkFiles(kWalks, kDayWalks, play.days, play.error)) return play;
  std::error_code ec;
  fs::remove(InstallFile(play.demo.install, kHandoffFile), ec);

  // zeb from a new game through the days.
  Leg days;
  if (!PlayWalk(programs, play.demo, play.days, "days", days, play.error)) return play;
  play.legs.push_back(days);
  play.handoff = read_text(InstallFile(play.demo.install, kHandoffFile));
  if (play.handoff.empty()) {
    play.error = "zeb wrote no hand-off file";
    return play;
  }

  Leg sewers;
  PlayLevel(programs, play.demo, "93", sewers);
  play.legs.push_back(sewers);

  LaunchStep back;
  int code = 0;
  if (!NextStep(sewers.step, kLevelWon, back, code)) {
    play.error = "the launcher does not go on after the sewer level";
    return play;
  }
  if (!ReturnWalk(back, DecodeSaveBytes(play.handoff, true), play.back, play.error)) return play;
  Leg ret;
  if (!PlayWalk(programs, play.demo, play.back, "return", ret, play.error)) return play;
  play.legs.push_back(ret);

  Leg warehouse;
  PlayLevel(programs, play.demo, "226", warehouse);
  play.legs.push_back(warehouse);
  for (const Leg& l : play.legs) {
    play.wall_s += l.run.wall_s;
    play.virtual_ms += l.virtual_ms;
  }

  // The story is over; the hand-off file is still the one the return read.
  play.handoff_after = read_text(InstallFile(play.demo.install, kHandoffFile));
  ChainedWalk saving;
  saving.text = "start";
  for (const std::string& a : back.args) saving.text += " " + a;
  saving.text += "\n";
  saving.origin.push_back("the launcher");
  if (!AppendWalk(saving, "the save after the return", kSaveAfterTheReturn, play.error) ||
      !PlayWalk(programs, play.demo, saving, "saved", play.saved, play.error))
    return play;
  play.saved_after_return = read_text(InstallFile(play.demo.install, "save\\BACK.ZEB"));
  return play;
}

// A trace with each run of the same dispatch on consecutive lines kept once.
std::string Collapsed(const std::string& trace) {
  std::string out, last;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (line == last) continue;
    out += line + "\n";
    last = line;
  }
  return out;
}

// The exit code each program must end with: the one on which the launcher goes on (a walk says it
// with its `expect exit`).
int WantedExit(const Leg& leg) {
  if (leg.is_walk) return leg.walk.want_exit;
  return kLevelWon;
}

// Where a save holds its values (savefile.h: the position, the pockets and three more item
// tables, ten engine integers, the story flags' records).
constexpr int32_t kPocketsAt = 5, kEngineAt = kPocketsAt + kPockets + 3 * kItemEntries;
constexpr int32_t kOldRoomAt = kEngineAt + 3, kSfvolAt = kEngineAt + 6, kDelayskipAt = kEngineAt + 8;
constexpr int32_t kFlagsAt = kEngineAt + 10;

int32_t FlagAt(const int32_t* flag) {
  return kFlagsAt + int32_t(std::find(kSaveOrder.begin(), kSaveOrder.end(), flag) - kSaveOrder.begin());
}

// A save taken in the living room after the return holds what the hand-off file holds, except
// what the gallery door's scene changes on the way (the items it gives go into the first free
// pockets, the location left, the count of CDs) and the two settings the options screen evens
// out as it opens.
void ExpectRestored(const SaveImage& handoff, const SaveImage& saved) {
  SaveImage want = handoff;
  for (int32_t item : {24, 25, 9}) {
    auto* pockets = want.values.data() + kPocketsAt;
    auto* free = std::find(pockets, pockets + kPockets, 0);
    ASSERT_NE(free, pockets + kPockets) << "no free pocket for " << item;
    *free = item;
  }
  want.values[kOldRoomAt] = 1;
  want.values[size_t(FlagAt(&NUM_OF_CDS))] = 2;
  int differ = 0;
  for (int32_t i = kHandoffFirst; i < kHandoffFirst + kHandoffValues; ++i) {
    if (i == kSfvolAt || i == kDelayskipAt) continue;
    EXPECT_EQ(saved.values[size_t(i)], want.values[size_t(i)]) << "save value " << i;
    differ += saved.values[size_t(i)] != want.values[size_t(i)];
    if (differ > 8) break;
  }
  EXPECT_TRUE(saved.has_trailer && handoff.has_trailer);
  EXPECT_TRUE(saved.trailer == handoff.trailer) << "the trailers differ";
}

void ExpectLegPassed(const Leg& leg) {
  SCOPED_TRACE(StepText(leg.step));
  EXPECT_FALSE(leg.run.timed_out);
  EXPECT_EQ(leg.run.exit_code, WantedExit(leg)) << leg.run.err;
  if (leg.is_walk) {
    EXPECT_TRUE(leg.walk.verdict.passed) << leg.report << "shots in " << leg.frames;
  }
  for (const std::string& shot : leg.shots)
    EXPECT_TRUE(fs::exists(leg.frames + "/" + shot + ".png")) << shot;
}

// The story is played a third time at once without sound: it passes as well, with the same
// dispatches in the same order, since a line that is not heard takes its voice's time.
TEST(StoryChain, TheStoryPlaysInTheLaunchersOrderTheSameWayTwice) {
  StoryPlay plays[2], silent;
  const uint64_t start = stopwatch_now_us();
  std::thread second([&plays] { plays[1] = PlayStory(std::string(STORY_RUNS) + "/chain-b"); });
  std::thread third([&silent] { silent = PlayStory(std::string(STORY_RUNS) + "/chain-silent", true); });
  plays[0] = PlayStory(std::string(STORY_RUNS) + "/chain-a");
  second.join();
  third.join();
  const double all_wall = double(stopwatch_now_us() - start) / 1e6;

  for (const StoryPlay* play : {&plays[0], &plays[1], &silent}) {
    for (const Leg& leg : play->legs) ExpectLegPassed(leg);
    ASSERT_TRUE(play->error.empty()) << play->error;
  }
  const StoryPlay& a = plays[0];
  const StoryPlay& b = plays[1];

  // The programs in the launcher's order: each ends with the code on which the launcher starts
  // the next, and the story ends after the last.
  ASSERT_EQ(a.legs.size(), 4u);
  EXPECT_EQ(a.legs[0].step, FirstStep());
  EXPECT_EQ(a.legs[0].run.exit_code, kToTheSewers);
  EXPECT_EQ(a.legs[2].run.exit_code, kToTheWarehouse);
  for (size_t i = 0; i < a.legs.size(); ++i) {
    LaunchStep next;
    int code = -1;
    const bool goes_on = NextStep(a.legs[i].step, a.legs[i].run.exit_code, next, code);
    const bool last = i + 1 == a.legs.size();
    EXPECT_EQ(goes_on, !last) << StepText(a.legs[i].step);
    if (goes_on && !last) {
      EXPECT_EQ(StepText(next), StepText(a.legs[i + 1].step));
    }
    if (last) {
      EXPECT_EQ(code, 0);
    }
  }

  // The hand-off file: zeb writes it at the sewer's hand-over, the story leaves it as it is, and
  // zeb started from it restores what it holds.
  for (const StoryPlay* play : {&plays[0], &plays[1], &silent}) {
    EXPECT_TRUE(play->handoff_after == play->handoff) << "the hand-off file changed after the sewer";
    ExpectLegPassed(play->saved);
    ExpectRestored(DecodeSaveBytes(play->handoff, true), DecodeSaveBytes(play->saved_after_return));
  }
  EXPECT_TRUE(a.handoff == b.handoff) << "the two plays wrote different hand-off files";

  // Both plays alike: the same programs, the same traces, the same shots.
  ASSERT_EQ(a.legs.size(), b.legs.size());
  for (size_t i = 0; i < a.legs.size(); ++i) {
    const Leg& la = a.legs[i];
    const Leg& lb = b.legs[i];
    SCOPED_TRACE(StepText(la.step));
    EXPECT_EQ(la.run.exit_code, lb.run.exit_code);
    if (la.is_walk) {
      EXPECT_FALSE(la.run.trace.empty());
      EXPECT_TRUE(la.run.trace == lb.run.trace) << "the dispatch traces differ";
    }
    for (const std::string& shot : la.shots) {
      const std::string pa = read_text(la.frames + "/" + shot + ".png");
      EXPECT_FALSE(pa.empty()) << shot;
      EXPECT_TRUE(pa == read_text(lb.frames + "/" + shot + ".png")) << "the shots " << shot << " differ";
    }
  }

  // Without sound: the same programs and the same dispatches in the same order. Silent play
  // shows the subtitles, and a step after a subtitle then runs a pass later than with them off,
  // so a dispatch repeated on every pass (the carried verb while a menu waits) may come a time
  // more or less.
  ASSERT_EQ(silent.legs.size(), a.legs.size());
  for (size_t i = 0; i < a.legs.size(); ++i) {
    SCOPED_TRACE(StepText(a.legs[i].step) + " without sound");
    EXPECT_EQ(silent.legs[i].run.exit_code, a.legs[i].run.exit_code);
    if (a.legs[i].is_walk) {
      EXPECT_TRUE(Collapsed(silent.legs[i].run.trace) == Collapsed(a.legs[i].run.trace))
          << "the dispatch traces differ";
    }
  }

  const StoryPlay* printed[] = {&a, &silent};
  for (const StoryPlay* play : printed) {
    std::printf("the story %s: virtual time %.1f s, wall time %.1f s (%.0fx)\n",
                play == &a ? "with sound" : "without sound", double(play->virtual_ms) / 1000.0, play->wall_s,
                play->wall_s > 0 ? double(play->virtual_ms) / 1000.0 / play->wall_s : 0.0);
    for (const Leg& leg : play->legs)
      std::printf("  %-16s exit %3d  virtual %7.1f s  wall %5.1f s\n", StepText(leg.step).c_str(),
                  leg.run.exit_code, double(leg.virtual_ms) / 1000.0, leg.run.wall_s);
  }
  std::printf("the three plays at once: %.1f s\n", all_wall);
}

// What a stand-in for one program, put beside a copy of the launcher, does for one start: the
// real program with this input, or (none given) nothing, ending with 0.
struct StandInRun {
  std::string args;      // the start's arguments, as "1 doomend"
  std::string input;     // the input script's file
  uint64_t stop_ms = 0;
  std::string frames;
  std::string tag;       // the run's trace is kept as trace-TAG.txt
};

// Writes `bin`/`program`: a shell script that the launcher starts in place of the program. It logs
// each start and its exit code to `bin`/starts.txt and runs the real program with the input of
// that start, so that each program the launcher starts gets its own input script.
void WriteStandIn(const std::string& bin, const std::string& program, const std::string& real,
                  const std::vector<StandInRun>& runs) {
  std::string s = "#!/bin/sh\nlog='" + bin + "/starts.txt'\necho \"" + program + " $*\" >> \"$log\"\ncase \"$*\" in\n";
  for (const StandInRun& r : runs)
    s += "  '" + r.args + "') VORLIX_INPUT='" + r.input + "' VORLIX_STOP_MS=" + std::to_string(r.stop_ms) +
         " VORLIX_FRAMES='" + r.frames + "' '" + real + "' \"$@\"\n    code=$?\n    cp dlog.txt '" + bin +
         "/trace-" + r.tag + ".txt' 2>/dev/null\n    ;;\n";
  s += "  *) echo \"not played\" >> \"$log\"\n    exit 0 ;;\nesac\necho \"exit $code\" >> \"$log\"\nexit $code\n";
  write_text(bin + "/" + program, s);
  fs::permissions(bin + "/" + program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

TEST(StoryChain, TheLauncherStartsTheSewerLevelWhenZebHandsOver) {
  const WalkPrograms programs = ProgramsOfBuild(VORLIX_BIN_DIR);
  DemoInstall demo;
  std::string error;
  ASSERT_TRUE(PrepareDemo(programs, std::string(STORY_RUNS) + "/vorlix", STORY_CD, demo, error)) << error;
  ChainedWalk days;
  ASSERT_TRUE(ChainWalkFiles(kWalks, kDayWalks, days, error)) << error;
  CompiledWalk walk;
  ASSERT_TRUE(CompileOneRun(demo, days, "days", walk, error)) << error;

  // A copy of the launcher finds the stand-ins beside it before the real programs.
  const std::string bin = demo.dir + "/bin";
  fs::remove_all(bin);
  fs::create_directories(bin + "/frames-zeb");
  fs::create_directories(bin + "/frames-ray");
  fs::copy_file(programs.vorlix, bin + "/vorlix", fs::copy_options::overwrite_existing);
  write_text(bin + "/zeb-92.txt", walk.input);
  write_text(bin + "/ray-93.txt", read_text(kWalks + "/" + kLevels.at("93").script));
  WriteStandIn(bin, "zeb", programs.zeb, {{"92", bin + "/zeb-92.txt", walk.end_ms + 1000, bin + "/frames-zeb", "zeb"}});
  WriteStandIn(bin, "ray", programs.ray, {{"93", bin + "/ray-93.txt", kLevelStopMs, bin + "/frames-ray", "ray"}});

  const Launched l = Launch(bin + "/vorlix", {}, {{"VORLIX_HOST", "headless"}, {"VORLIX_TRACE", "1"},
                                                {"VORLIX_DRIVES", demo.drives}},
                            demo.install, 900);
  EXPECT_FALSE(l.timed_out);
  // zeb hands over to the sewer level, which is won; the launcher then starts the return, which
  // the stand-in does not play.
  EXPECT_EQ(read_text(bin + "/starts.txt"), "zeb 92\nexit 40\nray 93\nexit 114\nzeb 1 doomend\nnot played\n")
      << l.err;
  EXPECT_EQ(l.exit_code, 0) << l.err;

  ProgramRun run;
  run.exit_code = kToTheSewers;
  run.trace = read_text(bin + "/trace-zeb.txt");
  Leg leg;
  leg.run = run;
  CheckWalkLeg(walk, days, leg);
  EXPECT_TRUE(leg.walk.verdict.passed) << leg.report;
  EXPECT_FALSE(read_text(InstallFile(demo.install, kHandoffFile)).empty());
  EXPECT_TRUE(fs::exists(bin + "/frames-ray/lastcd.png"));
  std::printf("the launcher's run (wall time %.1f s):\n%s", l.wall_s, read_text(bin + "/starts.txt").c_str());
}

}  // namespace
