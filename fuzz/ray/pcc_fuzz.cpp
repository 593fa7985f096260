// The ".pcc" image reader on arbitrary bytes, at the sizes the program asks for.
#include <array>

#include "fuzz/ray/ray_fuzz.h"
#include "ray/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::array<uint8_t, 320 * 200> image;
  RayFuzzFile("f.pcc", data, size);
  LoadPcc("f.pcc", image.data(), 320, 32);
  LoadPcc("f.pcc", image.data(), 320, 200);
  return 0;
}
