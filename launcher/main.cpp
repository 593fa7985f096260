/*
 * Passes the command line to vorlix_main, whose result becomes the process's exit status.
 */
#include "launcher/launcher.h"

int main(int argc, char** argv) { return vorlix_main(argc, argv); }
