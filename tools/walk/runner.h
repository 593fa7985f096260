// Running a walk: the demo CD and install written by mkcd (videos included, sound on the virtual
// device), zeb under the headless host with the walk's input, its trace checked line by line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/walk/check.h"
#include "tools/walk/compile.h"

// Paths of the built programs.
struct WalkPrograms {
  std::string mkcd, zeb, ray, setsound, vorlix;
};
// The programs of a build folder (build/bin/zeb, build/tools/mkcd/mkcd, ...).
WalkPrograms ProgramsOfBuild(const std::string& build_dir);
// The build folder of the running walk program (it lies in build/tools/walk).
std::string BuildOfSelf();

struct DemoInstall {
  std::string dir;       // holds cd/, c/vorlix/ and the runs' frames
  std::string cd, install, drives;
};

// Writes the demo CD (with its videos) into `cd` unless it holds one already (its marker file
// "VORLIX.ID"), an install directory for it into `dir`/c/vorlix, and switches the install to
// the virtual sound device. An empty `cd` means `dir`/cd. Several runs can share one CD: only the
// install is written per run.
bool PrepareDemo(const WalkPrograms& programs, const std::string& dir, const std::string& cd, DemoInstall& out,
                 std::string& error);

struct ProgramRun {
  int exit_code = -1;
  bool timed_out = false;
  std::string out, err;
  std::string trace;        // dlog.txt of the run (zeb only)
  double wall_s = 0;
  uint64_t virtual_ms = 0;  // the input's length (the run stops there at the latest)
};

// Runs `program` (zeb or ray) in the install with VORLIX_HOST=headless, VORLIX_TRACE=1, the
// input script (kept as `frames`/input-`tag`.txt) and VORLIX_STOP_MS = `stop_ms`; shots go to
// `frames` (made when missing).
ProgramRun RunProgram(const std::string& program, const DemoInstall& demo, const std::vector<std::string>& args,
                      const std::string& input, uint64_t stop_ms, const std::string& frames,
                      const std::string& tag, int timeout_s = 900);

// One run of zeb of a walk and its verdict.
struct WalkRunResult {
  CompiledWalk walk;
  ProgramRun run;
  WalkVerdict verdict;
  int want_exit = 0;
  bool passed = false;
};

struct WalkResult {
  std::vector<WalkRunResult> runs;   // up to the first that failed
  bool passed = false;
  int failed_line = 0;        // the first walk line without its dispatch (0 = none)
  std::string failed_shot;    // the shot before its action
  std::string frames;         // where the shots are
  std::string report;         // the verdicts, the exit codes and the times, for a person
  uint64_t virtual_ms = 0;
  double wall_s = 0;
};

// Checks one finished run of a compiled walk: its trace and its exit code (`expect exit`, else 0
// after `quit`, else 124, the stop at the end of the input).
WalkRunResult CheckRun(const CompiledWalk& walk, const ProgramRun& run);

// Parses, compiles (with the install's CD) and runs a walk, each of its runs in turn in the same
// install, then checks them. False with `error` when the walk file is refused before anything
// ran; a failed check is a passed == false result. `frames` is emptied first.
// `walk_path` is the walk file ("" for none), beside which its state files lie: the saves of its
// `state` lines are written into the install before the first run, the hand-off file of a
// `handoff` line before its run. Without those lines, a state file named after the walk file
// ("day3.walk": "day3-start.state") is written as the save of the walk's first `load`, or as the
// hand-off file when the first run starts with "doomend".
bool RunWalkText(const WalkPrograms& programs, const DemoInstall& demo, const std::string& walk_text,
                 const std::string& walk_path, const std::string& frames, WalkResult& out, std::string& error);
