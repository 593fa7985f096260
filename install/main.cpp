/*
 * Names the program to the platform, then hands over for good.
 */
#include "install/installer.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  platform_set_program_name("install");
  install_main(argc, argv);
}
