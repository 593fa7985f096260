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
  // with the program's status (128 + the signal when the signal ended it).
  process_forward_signals();
  LaunchStep step = FirstStep();
  for (;;) {
    if (int sig = process_signal_received()) return 128 + sig;
    const int code = process_run(step.program, step.args, nullptr);
    if (code < 0) {
      if (int sig = process_signal_received()) return 128 + sig;
      std::fprintf(stderr, "vorlix: cannot start %s\n", step.program.c_str());
      return kNotStarted;
    }
    if (process_signal_received()) return code;
    int exit_code = 0;
    if (!NextStep(step, code, step, exit_code)) {
      std::fputs(EndMessage(step, code).c_str(), stderr);
      return exit_code;
    }
  }
}
