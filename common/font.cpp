// Drawing of LargeFont glyphs into 8-bit planes, clipped to the plane.
#include "common/font.h"

#include <algorithm>
#include <cstddef>

#include "common/font_art.h"

const std::array<int32_t, kGlyphCount> GlyphWidths = kGlyphWidthTable;

static bool HasGlyph(int code) { return code >= kGlyphFirst && code <= kGlyphLast; }

const uint8_t* GlyphCells(int code) {
  if (!HasGlyph(code)) return nullptr;
  return kGlyphCells[code - kGlyphFirst].data();
}

int GlyphAdvance(int code) {
  if (!HasGlyph(code)) return 0;
  return GlyphWidths[code - kGlyphFirst];
}

void DrawGlyph(uint8_t* plane, int plane_width, int plane_height, int stride, int x, int y,
               const uint8_t tones[6], int code) {
  const uint8_t* cells = GlyphCells(code);
  // A null result also covers codes outside 32..123, so past this check the index into GlyphWidths
  // is in range.
  if (cells == nullptr || plane == nullptr || tones == nullptr) return;
  // The visible cell range, in 64 bits so that positions near the int limits cannot overflow.
  const int64_t x0 = x, y0 = y;
  // With x = -3, a width of 10 and a plane 320 wide, columns 3..9 are drawn at pixels 0..6. A
  // glyph wholly off the plane leaves begin at or beyond end, so the loops do nothing.
  const int64_t col_begin = std::max<int64_t>(0, -x0);
  const int64_t col_end = std::min<int64_t>(GlyphWidths[code - kGlyphFirst], int64_t(plane_width) - x0);
  const int64_t row_begin = std::max<int64_t>(0, -y0);
  const int64_t row_end = std::min<int64_t>(kGlyphRows, int64_t(plane_height) - y0);
  for (int64_t row = row_begin; row < row_end; ++row) {
    const uint8_t* src = cells + row * kGlyphCols;
    // This can be negative when x is; adding col, which starts at col_begin, brings the index back
    // to the row's first pixel.
    const int64_t line = (y0 + row) * stride + x0;
    for (int64_t col = col_begin; col < col_end; ++col) {
      const uint8_t tone = src[col];
      if (tone != 0) plane[ptrdiff_t(line + col)] = tones[tone - 1];
    }
  }
}
