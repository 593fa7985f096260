// Internal to the font module and its generator: the advance widths as a compile-time table and
// the glyph art as text, decoded to cells at compile time.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "common/font.h"

// Advance widths indexed by code - kGlyphFirst.
constexpr std::array<int32_t, kGlyphCount> kGlyphWidthTable = {
    6,  5,  10, 13, 13, 13, 14, 5,   // space ! " # $ % & '
    7,  7,  11, 10, 5,  13, 4,  11,  // ( ) * + , - . /
    12, 8,  11, 11, 12, 11, 11, 11,  // 0..7
    12, 11, 5,  4,  10, 9,  10, 8,   // 8 9 : ; < = > ?
    11, 15, 13, 13, 15, 14, 13, 14,  // @ A..G
    15, 8,  11, 14, 14, 19, 14, 15,  // H..O
    13, 15, 14, 14, 15, 13, 15, 20,  // P..W
    14, 15, 14, 8,  11, 8,  9,  15,  // X Y Z [ \ ] ^ _
    5,  11, 10, 10, 11, 10, 7,  11,  // ` a..g
    11, 6,  6,  12, 7,  17, 12, 10,  // h..o
    12, 11, 9,  9,  8,  10, 11, 16,  // p..w
    11, 12, 10, 17,                  // x y z {
};

// One glyph as kGlyphRows lines of text, each exactly as long as the glyph's advance width:
// '.' is no ink, '1'..'6' a tone. Ink beyond the width cannot be written down.
using GlyphArt = std::array<std::string_view, kGlyphRows>;
using GlyphCellTable = std::array<std::array<uint8_t, kGlyphRows * kGlyphCols>, kGlyphCount>;

// A malformed line stops the compilation (a throw is not a constant expression).
consteval GlyphCellTable DecodeGlyphArt(const std::array<GlyphArt, kGlyphCount>& art) {
  GlyphCellTable cells{};
  for (int g = 0; g < kGlyphCount; ++g) {
    for (int r = 0; r < kGlyphRows; ++r) {
      std::string_view line = art[g][r];
      if (line.size() != size_t(kGlyphWidthTable[g])) throw "glyph line length differs from the glyph's width";
      for (size_t c = 0; c < line.size(); ++c) {
        char ch = line[c];
        if (ch == '.') continue;
        if (ch < '1' || ch > '6') throw "glyph art holds a character other than '.' and '1'..'6'";
        cells[g][r * kGlyphCols + c] = uint8_t(ch - '0');
      }
    }
  }
  return cells;
}

// Defined by the generated font_data.cpp.
extern const GlyphCellTable kGlyphCells;
