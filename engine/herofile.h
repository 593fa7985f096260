// The hero walk file "gfx\zebgfx\adbig.wlk": one frame strip of 8 facings x 13 frames (facing + 0
// to 11 walking, facing + 12 standing), and the decoding of one frame at a time into the hero
// frame work buffer that the hero sprite draws from.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int32_t kHeroFrames = 104;
constexpr size_t kHeroFrameBufferSize = 106276;
constexpr size_t kHeroFileMaxSize = 629754;

// Width and height fields of the loaded file; a decoded frame is H rows of W + 1 bytes.
extern int32_t HeroFrameWidth, HeroFrameHeight;
extern std::array<uint32_t, kHeroFrames> HeroFrameOffsets;   // start of each frame's code
extern std::array<uint32_t, kHeroFrames> HeroFrameSizes;
extern std::array<uint8_t, kHeroFrameBufferSize> HeroFrameBuffer;

// Checks a freshly read hero file (the file's bytes, kept by the caller for as long as frames are
// decoded) and indexes its frames. On a malformed file returns false with a message and keeps
// nothing of it.
bool UnpackHeroFile(const uint8_t* buffer, size_t size, std::string& error);
// Decodes frame f (0..103) into HeroFrameBuffer: pixels copied, skips written as 0, bounded by
// the frame's (W + 1) x H bytes. An unknown frame or no loaded file decodes nothing.
void HeroFrameUnpack(int32_t f);
