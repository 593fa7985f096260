/*
 * Locates and decodes the frames of a strip held in memory. ZerocompFrame checks the header
 * through ZerocompReadHeader, and the start and length it returns describe the coded bytes
 * ZerocompDecode takes.
 */
#include "common/zerocomp.h"

namespace {

uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

bool ZerocompReadHeader(const uint8_t* data, size_t size, ZerocompHeader& header) {
  if (data == nullptr || size < 24) return false;
  header.frameCount = ReadU32(data);
  header.x = int32_t(ReadU32(data + 4));
  header.y = int32_t(ReadU32(data + 8));
  header.width = ReadU32(data + 12);
  header.height = ReadU32(data + 16);
  // Computed in 64 bits, since a count of 0x40000000 times 4 would wrap to 0 in 32.
  return uint64_t(24) + uint64_t(header.frameCount) * 4 <= size;
}

bool ZerocompFrame(const uint8_t* data, size_t size, uint32_t f, size_t& start, size_t& length) {
  ZerocompHeader h{};
  if (!ZerocompReadHeader(data, size, h) || f >= h.frameCount) return false;
  uint64_t offset = 24 + uint64_t(h.frameCount) * 4;
  // Sizes start at byte 20, frame data at 24 + 4 * frameCount. For sizes 10, 20 and 30, frame 2
  // starts at 36 + 10 + 20 = 66.
  for (uint32_t i = 0; i < f; ++i) offset += ReadU32(data + 20 + 4 * size_t(i));
  const uint64_t len = ReadU32(data + 20 + 4 * size_t(f));
  // Testing offset first keeps size - offset from wrapping.
  if (offset > size || len > size - offset) return false;
  start = size_t(offset);
  length = size_t(len);
  return true;
}

void ZerocompDecode(const uint8_t* code, size_t code_length, uint8_t* dest, size_t dest_size,
                    int64_t pos, bool zero_skips) {
  const int64_t limit = int64_t(dest_size);
  size_t i = 0;
  while (i < code_length) {
    const uint8_t b = code[i++];
    if (b != 0) {
      if (pos >= 0 && pos < limit) dest[pos] = b;
      // Advances even for an unwritten pixel, so later ones keep their places.
      ++pos;
      continue;
    }
    if (i >= code_length) return;
    const uint8_t n = code[i++];
    if (n == 0) return;
    if (!zero_skips) {
      pos += n;
      continue;
    }
    for (int k = 0; k < n; ++k, ++pos)
      if (pos >= 0 && pos < limit) dest[pos] = 0;
  }
}
