// The program's one random generator (a linear congruential generator, seed 1).
#pragma once
#include <cstdint>

void SeedRandom(uint32_t seed);
// 0..32767.
int32_t NextRandom();
