/*
 * Gathers the arguments, whether standard input is a terminal and, where they will be shown, the
 * device names, then leaves the decision and the exit code to setsound_main.
 */
#include <unistd.h>

#include <iostream>

#include "platform/platform.h"
#include "platform/sound.h"
#include "setsound/setsound.h"

int main(int argc, char** argv) {
  platform_set_program_name("setsound");
  std::vector<std::string> args(argv + 1, argv + argc);
  SetsoundHost host;
  host.interactive = ::isatty(0) == 1;
  // The device list is read only when it is shown.
  if ((args.empty() && host.interactive) || (args.size() == 1 && (args[0] == "--list" || args[0] == "--ask")))
    host.devices = sound_device_names();
  return setsound_main(args, host, std::cin, std::cout, std::cerr);
}
