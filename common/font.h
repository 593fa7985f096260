// LargeFont: the proportional text font shared by zeb and install.
//
// 92 glyphs for the character codes 32..123, each 17 rows high and at most 20 columns wide.
// A glyph's cells hold tones 0..6: 0 is no ink, 1 the dark outline, 2..6 the shading from the
// top rows (2, 3) through the middle (4) to the bottom (6), with 5 as a highlight. The caller
// supplies the six palette indices, so one glyph set serves every colour set.
#pragma once
#include <array>
#include <cstdint>

constexpr int kGlyphFirst = 32, kGlyphLast = 123, kGlyphCount = 92, kGlyphRows = 17, kGlyphCols = 20;

// Advance width in pixels of each glyph, indexed by code - kGlyphFirst. No glyph has ink at or
// beyond its width.
extern const std::array<int32_t, kGlyphCount> GlyphWidths;

// The glyph's kGlyphRows x kGlyphCols tones, row by row; nullptr for a code without a glyph.
const uint8_t* GlyphCells(int code);

// Pixels the pen moves right after the glyph; 0 for a code without a glyph.
int GlyphAdvance(int code);

// Draws the glyph of `code` with its top-left corner at (x, y) of an 8-bit plane: every inked
// cell of tone t writes tones[t - 1]; cells without ink leave the plane untouched. Cells outside
// 0..plane_width-1 x 0..plane_height-1 are clipped, so x and y may be negative or off the plane.
// A code without a glyph draws nothing. stride is the distance in bytes between plane rows.
void DrawGlyph(uint8_t* plane, int plane_width, int plane_height, int stride, int x, int y,
               const uint8_t tones[6], int code);
