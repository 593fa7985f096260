// zeb: the adventure.
#include "engine/startup.h"
#include "platform/platform.h"

// Names the program, then hands the command line to zeb_main.
int main(int argc, char** argv) {
  platform_set_program_name("zeb");
  zeb_main(argc, argv);
}
