// The credits script on arbitrary bytes, played through the show: no read outside the script or
// the images, no write outside the screen, and nothing drawn above the credits area. Every buffer
// has exactly its size, so a step past one is caught.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "screens/credits.h"

namespace {

constexpr size_t kWidth = 640, kAreaTop = 190;
constexpr int kMaxPasses = 1200;

// Images whose pixels use every value, so that the fades and the entering text wrap where they can.
std::vector<uint8_t> Pattern(size_t size, unsigned step) {
  std::vector<uint8_t> v(size);
  for (size_t i = 0; i < size; ++i) v[i] = uint8_t(i * step % 251 + (i % 5 == 0 ? 0 : 4));
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> hang = Pattern(752, 3), big = Pattern(98 * 1360, 7),
                                    small = Pattern(92 * 340, 11), pal = Pattern(768, 13);
  const std::vector<uint8_t> script(data, data + std::min(size, kCreditsScriptMax));
  std::vector<uint8_t> screen(kWidth * 480);
  for (size_t i = 0; i < screen.size(); ++i) screen[i] = uint8_t(i % 241);
  const std::vector<uint8_t> top(screen.begin(), screen.begin() + kAreaTop * kWidth);
  std::vector<uint8_t> hang_back(752);

  CreditsMedia media;
  media.hang = hang.data();
  media.bigfont = big.data();
  media.smallfont = small.data();
  media.fadepal = pal.data();
  media.script = script.data();
  media.script_size = script.size();
  CreditsShow show(media, screen.data(), hang_back.data());
  // A right click late in a long script, to end it through the fade-out as well.
  for (int pass = 0; pass < kMaxPasses && show.Pass(pass == kMaxPasses - 70); ++pass) {
  }
  if (!std::equal(top.begin(), top.end(), screen.begin())) __builtin_trap();
  return 0;
}
