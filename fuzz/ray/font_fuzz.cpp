// The "small.dat" font reader and text drawing on arbitrary bytes.
#include "fuzz/ray/ray_fuzz.h"
#include "ray/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RayFuzzFile("small.dat", data, size);
  if (ReadFont("small.dat") == FontResult::Loaded) {
    DrawText("The quick brown fox 0123456789", -3, 190);
    DrawTextLarge("AZaz", 300, -4);
  }
  return 0;
}
