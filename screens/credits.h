// The credits: a timed show driven by the script "file\plimo".
#pragma once
#include <cstdint>

// Runs the credits; `kind` is 0 from the credits row, 1 or 2 from the two key sequences.
void credits(int32_t kind);
