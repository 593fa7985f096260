// The level loader on arbitrary bytes: a file is taken whole or refused, never a crash.
#include "fuzz/ray/ray_fuzz.h"
#include "ray/level.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RayFuzzFile("f.lvl", data, size);
  LoadLevel("f.lvl");
  return 0;
}
