// The program's own random generator: every random draw of the game follows from its seed.
#pragma once
#include <cstdint>

void ZebSeedRandom(uint32_t seed);
// 0..32767.
int32_t ZebRandom();
