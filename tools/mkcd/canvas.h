// Drawing helpers of mkcd's pictures: an 8-bit canvas with boxes, frames and labels in the
// program's text font, over the demo palette's ramps.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/font.h"
#include "tools/mkcd/zeb_files.h"

// Ramps of the demo palette, by hue.
enum Ramp { kRed, kOrange, kYellow, kGreen, kCyan, kBlue, kPurple, kPink, kBrown, kTeal };

// A w x h picture, 0 = transparent.
struct Canvas {
  int w, h;
  std::vector<uint8_t> px;
  Canvas(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height), 0) {}
  void put(int x, int y, int c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * size_t(w) + size_t(x)] = uint8_t(c);
  }
  uint8_t get(int x, int y) const {
    return (x >= 0 && y >= 0 && x < w && y < h) ? px[size_t(y) * size_t(w) + size_t(x)] : 0;
  }
  void fill(int x0, int y0, int x1, int y1, int c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) put(x, y, c);
  }
  void frame(int x0, int y0, int x1, int y1, int c) {
    for (int x = x0; x < x1; ++x) { put(x, y0, c); put(x, y1 - 1, c); }
    for (int y = y0; y < y1; ++y) { put(x0, y, c); put(x1 - 1, y, c); }
  }
  // Text in the large font, white shading on a dark outline.
  void text(int x, int y, const char* s) {
    static constexpr uint8_t kTones[6] = {1, 31, 30, 28, 26, 24};
    for (; *s; ++s) {
      DrawGlyph(px.data(), w, h, w, x, y, kTones, uint8_t(*s));
      x += GlyphAdvance(uint8_t(*s));
    }
  }
  // Text scaled by num / den (nearest pixel), e.g. 2/3 for small labels or 2/1 for big digits.
  void text_scaled(int x, int y, const char* s, int num, int den) {
    Canvas line(text_width(s) + 2, kGlyphRows);
    line.text(0, 0, s);
    for (int yy = 0; yy < line.h * num / den; ++yy)
      for (int xx = 0; xx < line.w * num / den; ++xx)
        if (uint8_t c = line.get(xx * den / num, yy * den / num)) put(x + xx, y + yy, c);
  }
  // Text centred in the box x0..x1 (at scale num / den), top at y.
  void text_centred(int x0, int x1, int y, const char* s, int num = 1, int den = 1) {
    text_scaled((x0 + x1 - text_width(s) * num / den) / 2, y, s, num, den);
  }
  static int text_width(const char* s) {
    int n = 0;
    for (; *s; ++s) n += GlyphAdvance(uint8_t(*s));
    return n;
  }
  // Copies another canvas to (x, y), leaving out its value 0.
  void blit(const Canvas& c, int x, int y) {
    for (int yy = 0; yy < c.h; ++yy)
      for (int xx = 0; xx < c.w; ++xx)
        if (uint8_t v = c.get(xx, yy)) put(x + xx, y + yy, v);
  }
  // The w x h block at (x, y), every pixel.
  Canvas cut(int x, int y, int cw, int ch) const {
    Canvas c(cw, ch);
    for (int yy = 0; yy < ch; ++yy)
      for (int xx = 0; xx < cw; ++xx) c.put(xx, yy, get(x + xx, y + yy));
    return c;
  }
};

inline void append(std::vector<uint8_t>& out, const Canvas& c) { out.insert(out.end(), c.px.begin(), c.px.end()); }

// A labelled tile: filled in the ramp's middle shade, framed in its dark shade, with a label.
inline Canvas Tile(int w, int h, int ramp, const char* label, int label_y = 0) {
  Canvas c(w, h);
  c.fill(0, 0, w, h, zeb_ramp(ramp, 9));
  c.frame(0, 0, w, h, zeb_ramp(ramp, 2));
  if (label) c.text(3, label_y, label);
  return c;
}

inline std::vector<uint8_t> Pad(std::vector<uint8_t> v, size_t size) {
  v.resize(size, 0);
  return v;
}
