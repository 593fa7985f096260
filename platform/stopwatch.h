// Real elapsed time, for tools that report how long a run took next to its virtual time. Never
// used for what a program does.
#pragma once
#include <cstdint>

// Microseconds on a monotonic clock from an arbitrary start.
uint64_t stopwatch_now_us();
