// vorlix: runs zeb and ray in turn by their exit codes, so that the story plays from one command.
#pragma once
#include <string>
#include <vector>

struct LaunchStep {
  std::string program;
  std::vector<std::string> args;
  bool operator==(const LaunchStep&) const = default;
};

// The first program of the story: zeb with the opening location.
LaunchStep FirstStep();
// What follows `current` after it ended with `code`: true with `next`, or false when the story
// ends, with `exit_code` for vorlix.
bool NextStep(const LaunchStep& current, int code, LaunchStep& next, int& exit_code);
// What vorlix says on stderr when the story ends with `last` ending with `code`: how to go on
// after an end that is no quit (the hand-off file unreadable after the 3D section); "" otherwise.
std::string EndMessage(const LaunchStep& last, int code);
// The program: checks its set-up, then runs the steps; returns vorlix's exit code.
int vorlix_main(int argc, char** argv);
// For tests: `hook` is called before each program is started, with its step (nullptr: none), so
// that a test can act between two programs.
void launcher_set_before_step(void (*hook)(const LaunchStep& step));
