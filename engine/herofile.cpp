/*
 * Checks the hero walk file, indexes its frames and decodes one at a time into HeroFrameBuffer.
 * UnpackHeroFile must succeed first: it stores where each frame's code lies in the caller's
 * buffer, and HeroFrameUnpack reads from there without checking the file again. The size limits
 * match the room in the scale lists of the drawing code.
 */
#include "engine/herofile.h"

#include "common/zerocomp.h"
#include "engine/herodraw.h"

int32_t HeroFrameWidth = 0, HeroFrameHeight = 0;
std::array<uint32_t, kHeroFrames> HeroFrameOffsets{};
std::array<uint32_t, kHeroFrames> HeroFrameSizes{};
std::array<uint8_t, kHeroFrameBufferSize> HeroFrameBuffer{};

namespace {

const uint8_t* HeroData = nullptr;

// Put together byte by byte, low byte first, so the address need not be aligned.
uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool Fail(std::string& error, const std::string& why) {
  error = "adbig.wlk: " + why;
  return false;
}

}  // namespace

bool UnpackHeroFile(const uint8_t* buffer, size_t size, std::string& error) {
  if (size > kHeroFileMaxSize)
    return Fail(error, "file of " + std::to_string(size) + " bytes is larger than the hero buffer");
  ZerocompHeader h{};
  if (!ZerocompReadHeader(buffer, size, h)) return Fail(error, "file too short for its frame table");
  if (h.frameCount < uint32_t(kHeroFrames))
    return Fail(error, std::to_string(h.frameCount) + " frames, 104 needed");
  if (h.width < 1 || h.width > uint32_t(kMaxHeroW) || h.height < 2 || h.height > uint32_t(kMaxHeroH))
    return Fail(error, "frame size " + std::to_string(h.width) + " x " + std::to_string(h.height) +
                           " outside 1..93 x 2..200");
  // Computed in 64 bits so that the product cannot wrap.
  if ((uint64_t(h.width) + 1) * h.height > kHeroFrameBufferSize)
    return Fail(error, "frame larger than the frame buffer");
  // The frame table was checked against the size by ZerocompReadHeader; the frames follow it.
  uint64_t at = 24 + uint64_t(h.frameCount) * 4;
  // The index is built in local arrays and copied only when all frames fit, so a malformed file
  // leaves the previous one in use.
  std::array<uint32_t, kHeroFrames> offsets{}, sizes{};
  for (int32_t f = 0; f < kHeroFrames; ++f) {
    // Frame f's length is at byte 20 + 4f: 20 for frame 0, 432 for frame 103. In a file of 104
    // frames the first code starts at 24 + 416 = 440, and each frame begins where the one before
    // it ends.
    const uint32_t length = ReadU32(buffer + 20 + 4 * size_t(f));
    // The first test keeps size - at from wrapping below zero in the second.
    if (at > size || length > size - at)
      return Fail(error, "frame " + std::to_string(f) + " runs past the end of the file");
    offsets[size_t(f)] = uint32_t(at);
    sizes[size_t(f)] = length;
    at += length;
  }
  HeroData = buffer;
  HeroFrameWidth = int32_t(h.width);
  HeroFrameHeight = int32_t(h.height);
  HeroFrameOffsets = offsets;
  HeroFrameSizes = sizes;
  return true;
}

void HeroFrameUnpack(int32_t f) {
  if (HeroData == nullptr || f < 0 || f >= kHeroFrames) return;
  const size_t limit = size_t(HeroFrameWidth + 1) * size_t(HeroFrameHeight);
  ZerocompDecode(HeroData + HeroFrameOffsets[size_t(f)], HeroFrameSizes[size_t(f)],
                 HeroFrameBuffer.data(), limit, 0, true);
}
