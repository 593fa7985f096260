// cinerun: plays one video of the CD full screen.
#include "cinerun/cinerun.h"

int main(int argc, char** argv) { cinerun_main(argc, argv); }
