// Internal to the small font and its generator: the advance widths and the glyph art as text,
// decoded to cells at compile time.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/smallfont.h"

constexpr std::array<int32_t, kGlyphCount> kSmallWidthTable = {
    5,  3,  7,  9,  8,  13, 11, 3,  5,  5,  8,  9,  3,  5,  3,  5,   // 32..47
    8,  6,  8,  8,  8,  8,  8,  8,  8,  8,  3,  3,  9,  9,  8,  9,   // 48..63
    15, 10, 10, 10, 10, 9,  8,  11, 10, 3,  8,  10, 8,  12, 10, 11,  // 64..79
    9,  11, 11, 9,  9,  10, 10, 14, 9,  9,  9,  5,  5,  5,  9,  9,   // 80..95
    3,  8,  8,  7,  8,  8,  7,  8,  8,  3,  5,  7,  3,  11, 8,  8,   // 96..111
    8,  8,  6,  7,  6,  8,  8,  12, 7,  8,  7,  15,                  // 112..123
};

// One glyph as kSmallRows lines, each exactly as long as the glyph's advance width: '.' is no
// ink, '0'..'5' a shade slot. Columns from kSmallCols on must stay empty.
using SmallGlyphArt = std::array<std::string_view, kSmallRows>;
using SmallGlyphCellTable = std::array<std::array<uint8_t, kSmallRows * kSmallCols>, kGlyphCount>;

// A malformed line stops the compilation (a throw is not a constant expression).
consteval SmallGlyphCellTable DecodeSmallGlyphArt(const std::array<SmallGlyphArt, kGlyphCount>& art) {
  SmallGlyphCellTable cells{};
  for (int g = 0; g < kGlyphCount; ++g) {
    for (int r = 0; r < kSmallRows; ++r) {
      std::string_view line = art[g][r];
      if (line.size() != size_t(kSmallWidthTable[g])) throw "glyph line length differs from the glyph's width";
      for (size_t c = 0; c < line.size(); ++c) {
        char ch = line[c];
        if (ch == '.') continue;
        if (ch < '0' || ch > '5') throw "glyph art holds a character other than '.' and '0'..'5'";
        if (c >= size_t(kSmallCols)) throw "glyph art inks a column beyond the last";
        cells[g][r * kSmallCols + c] = uint8_t(ch - '0' + 1);
      }
    }
  }
  return cells;
}

// Defined by the generated smallfont_data.cpp.
extern const SmallGlyphCellTable kSmallGlyphCells;
