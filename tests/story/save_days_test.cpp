// The walkthrough that saves at the start of each day, quits, and loads the save into a new run
// which plays the day from there. Every save is the game's own, taken through the options screen
// where the story reaches the day's start: day 1 right after a new game's opening, a later day at
// the end of the walk of the day before. The day's walk then runs in a new zeb from that save and
// must find every line's dispatch and reach every milestone it reaches when run on its own.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/savefile.h"
#include "tests/story/story_chain.h"
#include "tests/support/support.h"
#include "tools/walk/runner.h"
#include "tools/walk/walkfile.h"

namespace {

namespace fs = std::filesystem;

const std::string kWalks = std::string(VORLIX_SOURCE_DIR) + "/tests/story/walks/";

// A day's walk file split at its first milestone: the lines before it bring a run to the day's
// start (a new game's opening, or a start save's `start`/`load` and the `expect loc` of the
// loaded location), the lines from it on play the day.
struct DayWalk {
  std::string opening;   // the lines before the first milestone
  std::string day;       // the first milestone and everything after it
  int start_loc = -1;    // the location the opening expects last: where the day starts
};

bool SplitDay(const std::string& text, DayWalk& out, std::string& error) {
  std::vector<WalkStep> steps;
  if (!ParseWalk(text, steps, error)) return false;
  int first_milestone = 0;
  for (const WalkStep& s : steps) {
    if (s.action == WalkAction::Milestone) {
      first_milestone = s.line;
      break;
    }
    if (s.action == WalkAction::ExpectLoc) out.start_loc = s.numbers[0];
  }
  if (first_milestone == 0 || out.start_loc < 0) {
    error = "no `expect loc` followed by a milestone at the day's start";
    return false;
  }
  const std::vector<std::string> lines = WalkLines(text);
  for (size_t i = 0; i < lines.size(); ++i)
    (int(i) + 1 < first_milestone ? out.opening : out.day) += lines[i] + "\n";
  return true;
}

// Plays `text` (a save, a quit, a new start and a load in it: two runs) in an install of its own
// named after `save`; every line must find its dispatch. Returns the install directory.
std::string PlayTwoRuns(const std::string& text, const std::string& walk_path, const std::string& save) {
  const WalkPrograms programs = ProgramsOfBuild(VORLIX_BIN_DIR);
  DemoInstall demo;
  std::string error;
  EXPECT_TRUE(PrepareDemo(programs, std::string(STORY_RUNS) + "/save-" + save, STORY_CD, demo, error)) << error;
  WalkResult result;
  EXPECT_TRUE(RunWalkText(programs, demo, text, walk_path, demo.dir + "/frames", result, error)) << error;
  EXPECT_TRUE(result.passed) << result.report;
  EXPECT_EQ(result.runs.size(), 2u) << result.report;
  return demo.install;
}

// Run 1 reaches the start of the day of `day_file` and saves there as `save`, then quits: with
// `before` empty it plays the day's own opening (a new game), else the whole walk file `before`
// (the day before, from its own start save). Run 2 starts at a quiet location, loads the game's
// save and plays the day. The load itself checks the saved location's set-up, so the day goes on
// from its first milestone, and the tool keeps the pockets it followed up to the save: those the
// game really holds there, which a hand-written start state may order differently.
void PlayDayFromTheGamesSave(const std::string& before, const std::string& day_file, const std::string& save,
                             std::string* install = nullptr) {
  const std::string day_text = read_text(kWalks + day_file);
  ASSERT_FALSE(day_text.empty()) << day_file;
  DayWalk day;
  std::string error;
  ASSERT_TRUE(SplitDay(day_text, day, error)) << day_file << ": " << error;

  std::string first_run = day.opening;
  if (!before.empty()) {
    first_run = read_text(kWalks + before);
    ASSERT_FALSE(first_run.empty()) << before;
  }
  // The save must be taken where the day starts.
  ASSERT_EQ(LastExpectedLoc(first_run), day.start_loc) << (before.empty() ? day_file : before);

  const std::string text = first_run + "save " + save + "\nquit\n" + "start 5\nload " + save + "\n" + day.day;
  // The walk path names the file run 1 plays, whose start state is written as its first load.
  const std::string dir = PlayTwoRuns(text, before.empty() ? "" : kWalks + before, save);
  std::string file = save;
  for (char& c : file) c = char(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_TRUE(fs::exists(dir + "/save/" + file + ".ZEB")) << "the game's own save";
  if (install) *install = dir;
}

TEST(StorySaveDays, Day1FromASaveRightAfterTheNewGamesOpening) {
  PlayDayFromTheGamesSave("", "day1-hall.walk", "game-d1");
}

TEST(StorySaveDays, Day2FromASaveAtTheEndOfDay1) {
  PlayDayFromTheGamesSave("day1-town.walk", "day2.walk", "game-d2");
}

// Day 3 ends at the sewer pipe, where the game writes the hand-off file: it must pass the checks
// of the return from the 3D section.
TEST(StorySaveDays, Day3FromASaveAtTheEndOfDay2) {
  std::string install;
  PlayDayFromTheGamesSave("day2.walk", "day3.walk", "game-d3", &install);
  const std::string handoff = read_text(install + "/sound/vek_dont.wav");
  SaveImage image;
  std::string error;
  EXPECT_TRUE(DecodeSave(reinterpret_cast<const uint8_t*>(handoff.data()), handoff.size(), true, image, error))
      << error;
}

// The game's own save at the end of the hall's walk (its money spent, its counters as high as they
// go there) loads back: a run started elsewhere loads it, and the load's line checks that the
// saved location is entered.
TEST(StorySaveDays, TheGamesSaveAtTheEndOfTheHallsWalkLoadsBack) {
  const std::string walk = read_text(kWalks + "day1-hall.walk");
  ASSERT_FALSE(walk.empty());
  PlayTwoRuns(walk + "save game-h1\nquit\nstart 5\nload game-h1\n", "", "game-h1");
}

}  // namespace
