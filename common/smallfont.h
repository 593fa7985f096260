// SmallFont: the installer's small proportional font.
//
// 92 glyphs for the character codes 32..123, each 16 rows high and at most 14 columns wide, with
// the base line at row 11 and one empty column after each glyph. A cell holds 0 (no ink) or
// slot + 1: slot 0 is the solid body of a stroke, slots 1..5 the edge pixels a stroke covers only
// in part, from faint (1) to strong (5). The caller supplies the six palette indices.
#pragma once
#include <array>
#include <cstdint>

#include "common/font.h"

constexpr int kSmallRows = 16, kSmallCols = 14;

// Advance width in pixels of each glyph, indexed by code - kGlyphFirst.
extern const std::array<int32_t, kGlyphCount> SmallGlyphWidths;

// The glyph's kSmallRows x kSmallCols cells, row by row; nullptr for a code without a glyph.
const uint8_t* SmallGlyphCells(int code);

// Pixels the pen moves right after the glyph; 0 for a code without a glyph.
int SmallGlyphAdvance(int code);
