// zeb: the adventure.
#include "engine/startup.h"

int main(int argc, char** argv) { zeb_main(argc, argv); }
