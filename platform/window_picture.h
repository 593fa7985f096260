// The window host's picture of the virtual display: the current mode's pixels in 32 bits,
// converted and handed to the window only where they differ from what the window last showed.
// Only platform/ includes this.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display.h"

// A 32-bit pixel of the window's format from 8-bit channels.
struct Pixel32 {
  int r = 16, g = 8, b = 0;
  uint32_t operator()(uint32_t red, uint32_t green, uint32_t blue) const {
    return red << r | green << g | blue << b;
  }
  bool operator==(const Pixel32&) const = default;
};

// Rows first..last (last excluded) of the picture to show; `full`: all of them, and whatever
// lies around the picture in the window.
struct PictureRows {
  bool full = false;
  int first = 0, last = 0;
};

class WindowPicture {
 public:
  WindowPicture();
  // Converts the rows of the display (mode, video memory or text screen and font, DAC) that
  // differ from what was last shown, in `format`, and hands them to `show`, which returns whether
  // the window now shows them. Only then do they count as shown, so rows a failed showing left
  // out are handed over again at the next call. A display as last shown is neither converted nor
  // handed over.
  void refresh(Pixel32 format, const std::function<bool(const PictureRows&)>& show);
  // The next refresh hands over the whole picture (the window was exposed or resized).
  void show_all() { must_show_ = true; }

  const uint32_t* pixels() const { return pixels_.data(); }
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  std::vector<uint32_t> pixels_;     // the picture, width x height
  std::vector<uint8_t> rgb_;         // a text screen as the display draws it
  int w_ = 0, h_ = 0;
  // What the window shows: the display it was converted from.
  std::vector<uint8_t> shown_vram_;
  std::array<uint8_t, 768> shown_dac_{};
  std::array<uint8_t, kDisplayFontBytes> shown_font_{};   // the glyphs a text screen was drawn with
  int shown_mode_ = -1, shown_w_ = 0, shown_h_ = 0;
  Pixel32 shown_format_;
  bool must_show_ = true;
};
