// mksave INSTALL_DIR NAME STATE_FILE: writes the player save "SAVE\NAME.ZEB" of the install
// directory from a state file (see mksave_state.h and tools/walk/README.md).
// mksave --handoff INSTALL_DIR STATE_FILE: writes the install's hand-off file instead.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/walk/mksave_state.h"

int main(int argc, char** argv) {
  const bool handoff = argc == 4 && std::string(argv[1]) == "--handoff";
  if (argc != 4 || (!handoff && argv[1][0] == '-')) {
    std::fprintf(stderr, "usage: mksave INSTALL_DIR NAME STATE_FILE\n       mksave --handoff INSTALL_DIR STATE_FILE\n");
    return 2;
  }
  std::ifstream in(argv[3], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mksave: cannot read %s\n", argv[3]);
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  const bool written = handoff ? WriteStateHandoff(argv[2], text.str(), error)
                               : WriteStateSave(argv[1], argv[2], text.str(), error);
  if (!written) {
    std::fprintf(stderr, "mksave: %s: %s\n", argv[3], error.c_str());
    return 1;
  }
  return 0;
}
