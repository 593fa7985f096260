/*
 * Multiplies and adds on a wrapping 32-bit state and returns bits 16 to 30.
 */
#include "ray/rng.h"

namespace {
uint32_t randomState = 1;
}

void SeedRandom(uint32_t seed) { randomState = seed; }

int32_t NextRandom() {
  randomState = randomState * 1103515245u + 12345u;
  return int32_t((randomState >> 16) & 32767u);
}
