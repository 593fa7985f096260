/*
 * Advances a 32-bit linear congruential state and returns its bits 16 to 30.
 */
#include "engine/random.h"

namespace {
uint32_t random_state = 1;
}

void ZebSeedRandom(uint32_t seed) { random_state = seed; }

int32_t ZebRandom() {
  random_state = random_state * 1103515245u + 12345u;
  return int32_t((random_state >> 16) & 0x7FFF);
}
