// The frame-strip container (hand animations, hero frames, object animations) on arbitrary
// bytes: every frame it names is decoded into a small destination at odd positions.
#include <array>
#include <cstddef>
#include <cstdint>

#include "common/zerocomp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::array<uint8_t, 320 * 200> dest;
  ZerocompHeader h{};
  if (!ZerocompReadHeader(data, size, h)) return 0;
  for (uint32_t f = 0; f < 64; ++f) {
    size_t start = 0, length = 0;
    if (!ZerocompFrame(data, size, f, start, length)) break;
    int64_t pos = (int64_t(h.y) + 4) * 320 + int64_t(h.x);
    ZerocompDecode(data + start, length, dest.data(), dest.size(), pos, f & 1);
  }
  return 0;
}
