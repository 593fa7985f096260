// The save file and the hand-off file.
#pragma once
#include <cstdint>

// The position a loaded save file holds.
extern int32_t Room, Hspot, Dir, Speedok;
