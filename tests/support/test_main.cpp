// The main of every test program: GoogleTest's own, with a guard against a program ending inside
// a test. The engine and the other programs run in-process in many tests; when a scene reaches a
// program's shutdown path (the end of the game, or an error such as a location file missing from
// the test's CD), the process would end with the program's exit code, often 0, and the test would
// pass without having run to its end. The guard makes that a failure of the test that ran:
// - an exit through the shutdown path (platform_exit) throws out of the test with the code, so the
//   test fails with that message and the program's next tests still run;
// - any other exit() while the tests run ends the process with code 1 after naming the test.
// Death tests (EXPECT_EXIT, EXPECT_DEATH) are left alone: their child is meant to end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/platform.h"

namespace {

bool g_tests_running = false;
int g_exit_code = -1;   // the code of the last exit through the shutdown path, -1 none

struct ProgramEnded : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string CurrentTest() {
  const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
  return t ? std::string(t->test_suite_name()) + "." + t->name() : std::string();
}

bool Guarded() { return g_tests_running && !testing::internal::InDeathTestChild(); }

void OnProgramExit(int code) {
  g_exit_code = code;
  if (!Guarded() || CurrentTest().empty()) return;
  throw ProgramEnded(
      "the program ended through its shutdown path with exit code " + std::to_string(code) +
      " inside the test: the scene reached the end of the game or an error that ends it (for "
      "example a location file missing from the test's CD); the program's message, if any, is "
      "printed above");
}

void OnExit() {
  if (!Guarded()) return;
  std::string test = CurrentTest();
  if (test.empty()) test = "(between tests)";
  std::string how = "exit() was called while " + test + " ran";
  if (g_exit_code >= 0)
    how += " (through the shutdown path, exit code " + std::to_string(g_exit_code) + ")";
  std::fflush(stdout);
  std::printf("\n%s: a test must not end the test program\n[  FAILED  ] %s\n", how.c_str(),
              test.c_str());
  std::fflush(stdout);
  std::_Exit(1);
}

// Marks the span in which an exit is a fault: from the start to the end of the tests' run.
struct ExitGuard : testing::EmptyTestEventListener {
  void OnTestIterationStart(const testing::UnitTest&, int) override { g_tests_running = true; }
  void OnTestIterationEnd(const testing::UnitTest&, int) override { g_tests_running = false; }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ExitGuard);
  platform_set_exit_hook(OnProgramExit);
  std::atexit(OnExit);
  return RUN_ALL_TESTS();
}
