// cinerun: plays one video of the CD full screen.
#include "cinerun/cinerun.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  platform_set_program_name("cinerun");
  cinerun_main(argc, argv);
}
