// The adventure's full-screen screens and what the engine needs of them.
#pragma once
#include <cstdint>

// The first dial's sub-step counter of the three-dial puzzle (48 at program start).
extern int32_t dial1f;

// The options key: runs the options screen when F6 is down and the hero is not walking.
void do_option();
// A new game chosen on the options screen.
void restart();
