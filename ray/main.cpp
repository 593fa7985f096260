/*
 * Names the program, starts the platform layer, then enters RayMain.
 */
#include "platform/platform.h"
#include "ray/startup.h"

int main(int argc, char** argv) {
  platform_set_program_name("ray");
  platform_start(argc, argv);
  RayMain(argc, argv);
}
