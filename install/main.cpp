#include "install/installer.h"

int main(int argc, char** argv) { install_main(argc, argv); }
