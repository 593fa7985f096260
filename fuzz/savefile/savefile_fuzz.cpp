// The save and hand-off readers on arbitrary bytes: no crash, and what they accept holds only
// values in range and writes back to a file that reads to the same values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/savefile.h"

namespace {

void Check(const uint8_t* data, size_t size, bool handoff) {
  SaveImage image;
  image.values.fill(0);
  image.values[4] = 5;   // a hand-off file leaves the position as it was
  std::string error;
  if (!DecodeSave(data, size, handoff, image, error)) {
    if (error.empty()) __builtin_trap();
    return;
  }
  for (int32_t i = 5; i < 5 + 30 + 48; ++i)
    if (image.values[size_t(i)] < 0 || image.values[size_t(i)] > 47) __builtin_trap();
  const std::string again = EncodeSave(image, handoff);
  SaveImage second = image;
  if (!DecodeSave(reinterpret_cast<const uint8_t*>(again.data()), again.size(), handoff, second, error))
    __builtin_trap();
  if (second.values != image.values || second.trailer != image.trailer ||
      second.has_trailer != image.has_trailer)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Check(data, size, false);
  Check(data, size, true);
  return 0;
}
