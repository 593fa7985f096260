/*
 * Codes pictures as bytes in which a nonzero value is a pixel, zero plus a count skips that many
 * positions, and two zeros end the frame. Skips are held back until a pixel follows, so one run
 * can span several rows. The strip writer then puts the header and frame sizes, low byte first,
 * ahead of the frames.
 */
#include "tools/mkcd/zerocomp_encode.h"

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// A run of 600 becomes 0 255, 0 255, 0 90. An empty run must write nothing, since a zero count
// would end the frame.
void Skips(std::vector<uint8_t>& code, int64_t& skip) {
  while (skip > 0) {
    const int n = int(skip > 255 ? 255 : skip);
    code.push_back(0);
    code.push_back(uint8_t(n));
    skip -= n;
  }
}

}  // namespace

std::vector<uint8_t> zerocomp_code_frame(const std::vector<uint8_t>& pixels, int w, int h, int pitch,
                                         bool full_area) {
  std::vector<uint8_t> code;
  int64_t skip = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t p = pixels[size_t(y) * size_t(w) + size_t(x)];
      if (p == 0) {
        ++skip;
        continue;
      }
      Skips(code, skip);
      code.push_back(p);
    }
    if (y + 1 < h) skip += pitch - w;
  }
  if (full_area) Skips(code, skip);
  code.push_back(0);
  code.push_back(0);
  return code;
}

std::vector<uint8_t> zerocomp_strip_bytes(int32_t x, int32_t y, uint32_t width_field,
                                          uint32_t height_field,
                                          const std::vector<std::vector<uint8_t>>& frames) {
  std::vector<uint8_t> out;
  Put32(out, uint32_t(frames.size()));
  Put32(out, uint32_t(x));
  Put32(out, uint32_t(y));
  Put32(out, width_field);
  Put32(out, height_field);
  for (const auto& f : frames) Put32(out, uint32_t(f.size()));
  Put32(out, 0);
  for (const auto& f : frames) out.insert(out.end(), f.begin(), f.end());
  return out;
}
