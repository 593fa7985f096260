/*
 * Prints single lines of text into the work buffer. Text, position and shades are set beforehand
 * in globals and stay in force until changed, so a caller sets just what differs. One routine
 * serves both fonts through the cell and advance functions passed to it.
 */
#include "install/text.h"

#include <cassert>
#include <cstring>

#include "common/font.h"
#include "common/smallfont.h"
#include "install/draw.h"

std::array<char, 100> TextBuffer{};
uint32_t TextCursor = 0;
std::array<uint8_t, 6> TextShades{};
std::array<uint8_t, 3822> TinyFont{};

namespace {

// One font for printing: cells of `cols` per row, `rows` rows; a cell holds 0 or slot + 1.
int32_t Print(const uint8_t* (*cells_of)(int), int (*advance_of)(int), int rows, int cols) {
  const std::array<uint8_t, 6> shades = TextShades;
  uint32_t advance = 0;
  for (const char* p = TextBuffer.data(); *p; ++p) {
    const int code = uint8_t(*p);
    const uint8_t* cells = cells_of(code);
    // A code without cells paints nothing but still moves on by its advance.
    if (cells) {
      const uint32_t corner = TextCursor + advance;
      assert(corner + uint32_t((rows - 1) * kPitch + cols) <= WorkBuffer.size());
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
          const uint8_t cell = cells[r * cols + c];
          // Cell 0 leaves the background showing; cell 3 paints shades[2]. Cells must stay within
          // 0 to 6.
          if (cell) WorkBuffer[corner + uint32_t(r * kPitch + c)] = shades[cell - 1];
        }
    }
    advance += uint32_t(advance_of(code));
  }
  // TextCursor itself has not moved, so a caller that wants to continue the line must add this
  // advance.
  return int32_t(advance);
}

int32_t Advance(const char* text, int (*advance_of)(int)) {
  int32_t a = 0;
  for (const char* p = text; *p; ++p) a += advance_of(uint8_t(*p));
  return a;
}

}  // namespace

// Position (246, 74) becomes 74 * 672 + 246 = 49974.
void SetTextPos(int32_t x, int32_t y) { TextCursor = uint32_t(y * kPitch + x); }

void SetTextShades(int32_t s0, int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5) {
  TextShades = {uint8_t(s0), uint8_t(s1), uint8_t(s2), uint8_t(s3), uint8_t(s4), uint8_t(s5)};
}

void SetText(const char* text) {
  const size_t n = strnlen(text, TextBuffer.size() - 1);
  std::memcpy(TextBuffer.data(), text, n);
  TextBuffer[n] = 0;
}

int32_t PrintTextLarge() { return Print(GlyphCells, GlyphAdvance, kGlyphRows, kGlyphCols); }
int32_t PrintTextSmall() { return Print(SmallGlyphCells, SmallGlyphAdvance, kSmallRows, kSmallCols); }
int32_t TextAdvanceLarge(const char* text) { return Advance(text, GlyphAdvance); }
int32_t TextAdvanceSmall(const char* text) { return Advance(text, SmallGlyphAdvance); }
