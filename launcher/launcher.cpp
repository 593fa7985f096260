#include "launcher/launcher.h"

#include <unistd.h>

#include <cstdio>

#include "common/handoff.h"
#include "platform/config.h"
#include "platform/dosfs.h"
#include "platform/process.h"

namespace {

// zeb's hand-overs to the 3D sections and the 3D sections' results.
constexpr int kZebToSewers = 40, kZebToWarehouse = 50;
constexpr int kRayWon = 114, kRayRestart = 111, kRayExitDoor = 3;
constexpr int kNotStarted = 127, kBadSetUp = 2;

void (*g_before_step)(const LaunchStep&) = nullptr;

LaunchStep Zeb(std::vector<std::string> args) { return {"zeb", std::move(args)}; }
LaunchStep Ray(const char* level) { return {"ray", {level}}; }

}  // namespace

std::string EndMessage(const LaunchStep& last, int code) {
  if (last.program != "zeb" || code != kExitHandoffUnreadable) return "";
  std::string file;
  if (!dosfs_resolve(kHandoffFile, file)) file = kHandoffFile;
  return "vorlix: the story could not go on after the 3D section: " + file +
         (dos_exists(kHandoffFile) ? " is damaged" : " is missing") +
         ". Start vorlix again and load a saved game from the options screen (F6).\n";
}

void launcher_set_before_step(void (*hook)(const LaunchStep& step)) { g_before_step = hook; }

LaunchStep FirstStep() { return Zeb({"92"}); }

bool NextStep(const LaunchStep& current, int code, LaunchStep& next, int& exit_code) {
  exit_code = code;
  if (current.program == "zeb") {
    if (code == kZebToSewers) next = Ray("93");
    else if (code == kZebToWarehouse) next = Ray("226");
    else return false;
    return true;
  }
  const bool sewers = current.args == std::vector<std::string>{"93"};
  if (code == kRayRestart || code == kRayExitDoor) {
    next = current;
    return true;
  }
  if (code == kRayWon) {
    if (!sewers) {   // the last section won: the story is over
      exit_code = 0;
      return false;
    }
    next = Zeb({"1", "doomend"});
    return true;
  }
  return false;
}

int vorlix_main(int argc, char** argv) {
  if (argc > 1) {
    std::fputs("usage: vorlix (no arguments: start it in the install directory)\n", stderr);
    return kBadSetUp;
  }
  PlatformConfig cfg;
  std::string error;
  if (!platform_config_load(cfg, error)) {
    std::fprintf(stderr, "vorlix: %s\n", error.c_str());
    return kBadSetUp;
  }
  char cwd[4096];
  if (!::getcwd(cwd, sizeof cwd)) {
    std::fputs("vorlix: cannot read the current directory\n", stderr);
    return kBadSetUp;
  }
  if (!platform_init_drives(cfg, cwd, error)) {
    std::fprintf(stderr, "vorlix: %s\n", error.c_str());
    return kBadSetUp;
  }
  if (!dos_exists("ip.dat")) {
    std::fputs("vorlix: start me in the install directory\n", stderr);
    return kBadSetUp;
  }
  // Stopping vorlix stops the running program with it: the signal is passed on, and vorlix ends
  // with the program's status (128 + the signal when the signal ended it). A stop starts nothing
  // more: one that comes between two programs, or that a program answers with a hand-over, ends
  // vorlix with 128 + the signal.
  process_forward_signals();
  LaunchStep step = FirstStep();
  for (;;) {
    if (g_before_step) g_before_step(step);
    const int code = process_run(step.program, step.args, nullptr);
    const int sig = process_signal_received();
    if (code < 0) {
      if (sig) return 128 + sig;
      std::fprintf(stderr, "vorlix: cannot start %s\n", step.program.c_str());
      return kNotStarted;
    }
    LaunchStep next;
    int exit_code = 0;
    const bool more = NextStep(step, code, next, exit_code);
    if (more && !sig) {
      step = next;
      continue;
    }
    if (more) return 128 + sig;
    std::fputs(EndMessage(step, code).c_str(), stderr);
    return exit_code;
  }
}
