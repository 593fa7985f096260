// The walk tool on the demo CD through the real zeb: a short walk passes, and a broken copy of it
// fails at the line whose dispatch is missing, with the shot taken before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/support.h"
#include "tools/walk/runner.h"

namespace {

std::string ReplaceOnce(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

TEST(WalkE2E, AShortWalkPassesAndABrokenCopyFailsAtItsLine) {
  const std::string text = read_text(std::string(VORLIX_SOURCE_DIR) + "/tests/story/walks/example.walk");
  ASSERT_FALSE(text.empty());
  const WalkPrograms programs = ProgramsOfBuild(VORLIX_BIN_DIR);
  DemoInstall demo;
  std::string error;
  ASSERT_TRUE(PrepareDemo(programs, std::string(STORY_RUNS) + "/e2e", STORY_CD, demo, error)) << error;

  WalkResult good;
  ASSERT_TRUE(RunWalkText(programs, demo, text, "", demo.dir + "/good", good, error)) << error;
  EXPECT_TRUE(good.passed) << good.report;
  ASSERT_EQ(good.runs.size(), 1u);
  EXPECT_EQ(good.runs[0].run.exit_code, 0);
  EXPECT_TRUE(std::filesystem::exists(demo.dir + "/good/arch-hall.png"));

  // Walking onto the floor (area 0) instead of the exit (area 1): the next line, which expects
  // the arch hall, is the first without its dispatch.
  WalkResult bad;
  ASSERT_TRUE(RunWalkText(programs, demo, ReplaceOnce(text, "walk 1 @", "walk 0 @"), "", demo.dir + "/bad", bad, error))
      << error;
  EXPECT_FALSE(bad.passed);
  EXPECT_EQ(bad.failed_line, 5) << bad.report;
  EXPECT_EQ(bad.failed_shot, "line0004");
  EXPECT_TRUE(std::filesystem::exists(demo.dir + "/bad/line0004.png"));
  EXPECT_NE(bad.report.find("line 5: \"expect loc 98\""), std::string::npos) << bad.report;
}

}  // namespace
