/*
 * Each refresh compares the live display with a copy kept from the last successful showing and
 * converts only what differs. A text screen is redrawn whole, while a graphics mode is narrowed to
 * the span between its first and last changed rows. The copy is brought up to date only once the
 * callback reports success.
 */
#include "platform/window_picture.h"

#include <algorithm>
#include <cstddef>

#include "platform/display.h"
#include "platform/lowmem.h"

namespace {
constexpr uint32_t kTextBase = 0xB8000;
constexpr size_t kTextBytes = 80 * 25 * 2;   // characters and attributes of the text screen
constexpr size_t kLargestPicture = size_t(1280) * 1024;
}  // namespace

// The buffers are sized once and refresh indexes them without checks, so a mode larger than 1280 x
// 1024 needs a larger kLargestPicture first.
WindowPicture::WindowPicture()
    : pixels_(kLargestPicture), rgb_(kLargestPicture * 3), shown_vram_(kLargestPicture) {}

void WindowPicture::refresh(Pixel32 format, const std::function<bool(const PictureRows&)>& show) {
  const int mode = display_mode();
  const bool text = mode == 3;
  const size_t pitch = text ? 0 : size_t(display_pitch());
  int w = text ? 0 : display_width(), h = text ? 0 : display_height();
  const size_t visible = text ? kTextBytes : pitch * size_t(h);
  const uint8_t* vram = text ? lowmem(kTextBase) : display_vram();
  std::array<uint8_t, 768> dac;
  for (int i = 0; i < 256; ++i) display_dac_get(i, &dac[3 * i], &dac[3 * i + 1], &dac[3 * i + 2]);

  const std::array<uint8_t, kDisplayFontBytes>& font = display_text_font();

  // In text mode w and h are still 0 here, so the size is compared for graphics modes only.
  bool full = must_show_ || mode != shown_mode_ || dac != shown_dac_ || format != shown_format_ ||
              (!text && (w != shown_w_ || h != shown_h_)) || (text && font != shown_font_);
  int first = 0, last = h;   // the changed rows of a graphics mode's picture
  if (!full && text) {
    // A text screen is drawn whole from its characters and attributes.
    if (std::equal(vram, vram + visible, shown_vram_.begin())) return;
    full = true;
  } else if (!full) {
    auto same = [&](int y) {
      return std::equal(vram + size_t(y) * pitch, vram + size_t(y + 1) * pitch,
                        shown_vram_.begin() + std::ptrdiff_t(size_t(y) * pitch));
    };
    while (first < h && same(first)) ++first;
    // From here a changed row exists, so the scan from the bottom stops there at the latest. With
    // rows 10 and 50 changed, first is 10 and last is 51, and the rows between are converted too.
    if (first == h) return;
    while (last > first && same(last - 1)) --last;
  }

  if (text) {
    display_snapshot_rgb(rgb_.data(), &w, &h);
    first = 0;
    last = h;
    for (size_t i = 0; i < size_t(w) * h; ++i) pixels_[i] = format(rgb_[3 * i], rgb_[3 * i + 1], rgb_[3 * i + 2]);
  } else {
    // Repeating the top two of six bits in the low end spreads 0..63 over 0..255: 63 gives 255, 32
    // gives 130.
    auto wide = [](uint8_t v) { return uint32_t((v << 2) | (v >> 4)); };
    std::array<uint32_t, 256> colour;
    for (int i = 0; i < 256; ++i) colour[i] = format(wide(dac[3 * i]), wide(dac[3 * i + 1]), wide(dac[3 * i + 2]));
    for (int y = first; y < last; ++y) {
      uint32_t* row = pixels_.data() + size_t(y) * w;
      const uint8_t* line = vram + size_t(y) * pitch;
      for (int x = 0; x < w; ++x) row[x] = colour[line[x]];
    }
  }
  // The size must be set before the call, so that the callback can read width() and height() for
  // this picture.
  w_ = w;
  h_ = h;
  if (!show(PictureRows{full, first, last})) {
    // What the window shows is no longer known for sure: the next refresh shows all of it.
    must_show_ = true;
    return;
  }
  must_show_ = false;
  shown_mode_ = mode;
  shown_dac_ = dac;
  shown_font_ = font;
  shown_format_ = format;
  shown_w_ = w;
  shown_h_ = h;
  std::copy(vram, vram + visible, shown_vram_.begin());
}
