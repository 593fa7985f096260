/*
 * Serves widths and cells by code minus kGlyphFirst, with range checks that keep other codes from
 * indexing the tables.
 */
#include "common/smallfont.h"

#include "common/smallfont_art.h"

const std::array<int32_t, kGlyphCount> SmallGlyphWidths = kSmallWidthTable;

const uint8_t* SmallGlyphCells(int code) {
  if (code < kGlyphFirst || code > kGlyphLast) return nullptr;
  return kSmallGlyphCells[code - kGlyphFirst].data();
}

int SmallGlyphAdvance(int code) {
  if (code < kGlyphFirst || code > kGlyphLast) return 0;
  return SmallGlyphWidths[code - kGlyphFirst];
}
