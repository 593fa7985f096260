// The test programs' guard against a program ending inside a test (tests/support/test_main.cpp):
// a scene that reaches the shutdown path fails its test and the next test still runs; any other
// exit() fails the test program; a death test that expects the exit still passes. The failing
// cases run in a child process of their own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/startup.h"
#include "platform/platform.h"
#include "tests/script/example_location.h"
#include "tests/script/seam.h"
#include "tests/support/support.h"

namespace {

// The failing cases: registered only in a child run of this program (SEAM_GUARD_CASES set), so
// that neither the program's own run nor CTest lists them.
void AMoveToALocationWithoutAFile() {
  // The file of location 77 is not on the scene's CD: the location change ends the program with
  // its message and exit code 0.
  Scene scene(59, ExampleLocationRows);
  GotoRoom(77, 0, 0, 5);
  ADD_FAILURE() << "the scene went on after the location change";
}

void TheSceneAfterwards() {
  Scene scene(59, ExampleLocationRows);
  scene.Click(1, 1);
  scene.Run();
  EXPECT_EQ(Loc, 59);
}

void TheGameEnds() {
  Scene scene(59, ExampleLocationRows);
  endgame(50);
}

void ExitCalled() { std::exit(0); }

struct GuardCase : testing::Test {
  explicit GuardCase(void (*body)()) : body(body) {}
  void TestBody() override { body(); }
  void (*body)();
};

bool RegisterGuardCases() {
  const std::pair<const char*, void (*)()> cases[] = {
      {"AMoveToALocationWithoutAFile", AMoveToALocationWithoutAFile},
      {"TheSceneAfterwards", TheSceneAfterwards},
      {"TheGameEnds", TheGameEnds},
      {"ExitCalled", ExitCalled},
  };
  for (const auto& [name, body] : cases)
    testing::RegisterTest("GuardCases", name, nullptr, nullptr, __FILE__, __LINE__,
                          [body = body]() -> testing::Test* { return new GuardCase(body); });
  return true;
}

[[maybe_unused]] const bool kGuardCases = std::getenv("SEAM_GUARD_CASES") != nullptr && RegisterGuardCases();

// This test program, run with only the guard cases that `filter` names.
RunResult RunCases(const std::string& filter) {
  std::vector<char> self(4096);
  const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
  EXPECT_GT(n, 0);
  return run_program(std::string(self.data(), size_t(n > 0 ? n : 0)), {"--gtest_filter=" + filter},
                     {{"SEAM_GUARD_CASES", "1"}}, "", 120);
}

TEST(TestGuard, AProgramEndingInsideATestFailsThatTestWithTheReasonAndTheNextTestRuns) {
  struct Case {
    const char* filter;
    const char* failed;   // the test named as failed
    const char* reason;
    const char* ok;       // a test that still passed after it ("" none)
  };
  const Case cases[] = {
      {"GuardCases.AMoveToALocationWithoutAFile:GuardCases.TheSceneAfterwards",
       "GuardCases.AMoveToALocationWithoutAFile", "shutdown path with exit code 0",
       "GuardCases.TheSceneAfterwards"},
      {"GuardCases.TheGameEnds", "GuardCases.TheGameEnds",
       "shutdown path with exit code 50", ""},
      {"GuardCases.ExitCalled", "GuardCases.ExitCalled",
       "exit() was called while GuardCases.ExitCalled ran", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    const RunResult r = RunCases(c.filter);
    EXPECT_EQ(r.exit_code, 1) << r.out << r.err;
    EXPECT_NE(r.out.find(std::string("[  FAILED  ] ") + c.failed), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(c.reason), std::string::npos) << r.out;
    if (*c.ok) {
      EXPECT_NE(r.out.find(std::string("[       OK ] ") + c.ok), std::string::npos) << r.out;
    }
  }
}

TEST(TestGuard, ADeathTestStillSeesTheProgramEndWithItsCode) {
  EXPECT_EXIT(platform_exit(40), testing::ExitedWithCode(40), "");
  EXPECT_EXIT(std::exit(3), testing::ExitedWithCode(3), "");
}

}  // namespace
