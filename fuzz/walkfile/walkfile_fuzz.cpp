// The hero walk file reader and the frame decoder, then the scaled draw of every frame: no crash,
// no hang. A first byte of 0 takes the rest as a whole file; any other first byte takes the rest
// as patches (offset, value) over the demo hero file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/herodraw.h"
#include "engine/herofile.h"
#include "engine/depthscale.h"
#include "engine/sprites.h"
#include "tools/mkcd/location_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const std::vector<uint8_t> base = hero_walk_file_bytes();
  std::vector<uint8_t> bytes;
  if (data[0] == 0) {
    bytes.assign(data + 1, data + size);
  } else {
    bytes = base;
    for (size_t i = 1; i + 2 < size; i += 3) {
      // Most patches land in the header and the frame table, where the checks are.
      const size_t offset = size_t(data[i]) | size_t(data[i + 1]) << 8;
      const size_t at = data[0] & 1 ? offset % 440 : offset * 3 % bytes.size();
      bytes[at] = data[i + 2];
    }
  }
  std::string error;
  if (!UnpackHeroFile(bytes.data(), bytes.size(), error)) return 0;
  MakeScaleTables(HeroFrameWidth, HeroFrameHeight);
  SpriteDesc d;
  d.graphics = HeroFrameBuffer.data();
  ZVALUE = 200;
  for (int f = 0; f < kHeroFrames; ++f) {
    HeroFrameUnpack(f);
    d.x = int32_t(data[f % size]) * 3 - 60;
    d.y = int32_t(data[(f * 7) % size]) * 2;
    d.width = 1 + f * 2;
    d.height = 400 - f * 3;
    ScaleGfxDraw(d);
  }
  return 0;
}
