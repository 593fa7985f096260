#include "engine/savefile.h"

int32_t Room = 0, Hspot = 0, Dir = 0, Speedok = 0;
