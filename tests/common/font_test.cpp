/*
 * Checks the bitmap font from the outside, comparing its tables and drawn pixels with hand-written
 * glyph pictures, a width table and style rules. The drawing tests go through GuardedPlane, which
 * starts filled with a byte that is none of the tones, so a pixel left alone can be told from one
 * that was written. The clipping test has no pictures of its own: it draws the same glyph on a
 * larger plane and takes that as the reference, so it relies on the unclipped drawing that the
 * picture test checks.
 */
#include "common/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Tone t of a cell is drawn as kTones[t - 1], so tone 1 gives 11 and tone 6 gives 16. The values
// differ from each other and from kFill, so a wrong tone and a missing pixel both show up.
constexpr uint8_t kTones[6] = {11, 12, 13, 14, 15, 16};
constexpr uint8_t kFill = 0xEE;

// An 8-bit plane of width x height inside a guard border, row stride width + 2 * guard.
struct GuardedPlane {
  int width, height, guard;
  std::vector<uint8_t> bytes;
  GuardedPlane(int w, int h, int g) : width(w), height(h), guard(g), bytes(size_t((w + 2 * g) * (h + 2 * g)), kFill) {}
  int stride() const { return width + 2 * guard; }
  // Points at pixel (0, 0), which lies guard rows down and guard bytes in. With width 24 and guard
  // 24 the stride is 72 and the offset is 24 * 72 + 24 = 1752.
  uint8_t* plane() { return bytes.data() + guard * stride() + guard; }
  // Coordinates count from the plane's corner and may be negative down to -guard, which is how the
  // border is read back.
  uint8_t at(int x, int y) const { return bytes[size_t((y + guard) * stride() + x + guard)]; }
  void draw(int x, int y, int code) { DrawGlyph(plane(), width, height, stride(), x, y, kTones, code); }
};

int InkAt(const uint8_t* cells, int row, int col) { return cells[row * kGlyphCols + col]; }

// A row of art may be shorter than kGlyphCols; the cells past its end count as empty.
struct GivenGlyph {
  int code;
  std::array<const char*, kGlyphRows> art;
};

// '.' no ink, digits the tone.
const std::array<GivenGlyph, 4> kGiven = {{
    {'!', {".....", ".111.", "15251", "12351", "1331.", "1341.", "1431.", "1441.", "1541.",
           ".151.", ".11..", "1551.", "1651.", ".11..", ".....", ".....", "....."}},
    {'A', {"...............", "......111......", ".....15351.....", ".....132351....",
           "....1533331....", "....13434351...", "...154113431...", "...144114441...",
           "..15441144451..", "..14545454541..", "..15411115451..", ".1551...155551.",
           "165651..1656561", ".1111....11111.", "...............", "...............",
           "..............."}},
    {'a', {"...........", "...........", "...........", "...........", "...........",
           "...11111...", "..1534351..", ".15511441..", "..11114451.", ".154545451.",
           ".145114541.", "15551115551", ".1565656561", "..11111111.", "...........",
           "...........", "..........."}},
    {'{', {"...11111111111...", "..1522222222251..", ".153111111111351.", "1531.........1351",
           "131..1111111..131", "131.134343431.131", "141.14111111..141", "141.141.......141",
           "141.141.......141", "141.141.......141", "151.15111111..151", "151.155555551.151",
           "161..1111111..161", "1561.........1651", ".166111111111661.", "..1666666666661..",
           "...11111111111..."}},
}};

TEST(FontGlyphs, GivenGlyphsDrawCellForCellAndLeaveTheRestUntouched) {
  for (const GivenGlyph& g : kGiven) {
    SCOPED_TRACE(std::string(1, char(g.code)));
    // Two spare pixels lie on each side of the glyph cell, so ink that strays just outside the
    // cell still lands in the buffer and is seen.
    GuardedPlane p(kGlyphCols + 4, kGlyphRows + 4, 0);
    p.draw(2, 2, g.code);
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const int row = y - 2, col = x - 2;
        char cell = '.';
        if (row >= 0 && row < kGlyphRows && col >= 0) {
          const std::string_view line = g.art[size_t(row)];
          if (col < int(line.size())) cell = line[size_t(col)];
        }
        const uint8_t want = cell == '.' ? kFill : kTones[cell - '1'];
        ASSERT_EQ(p.at(x, y), want) << "row " << row << " col " << col;
      }
    }
  }
}

TEST(FontGlyphs, WidthsTable) {
  constexpr std::array<int32_t, kGlyphCount> kWidths = {
      6,  5,  10, 13, 13, 13, 14, 5,  7,  7,  11, 10, 5,  13, 4,  11, 12, 8,  11, 11, 12, 11, 11,
      11, 12, 11, 5,  4,  10, 9,  10, 8,  11, 15, 13, 13, 15, 14, 13, 14, 15, 8,  11, 14, 14, 19,
      14, 15, 13, 15, 14, 14, 15, 13, 15, 20, 14, 15, 14, 8,  11, 8,  9,  15, 5,  11, 10, 10, 11,
      10, 7,  11, 11, 6,  6,  12, 7,  17, 12, 10, 12, 11, 9,  9,  8,  10, 11, 16, 11, 12, 10, 17};
  EXPECT_EQ(GlyphWidths, kWidths);
  for (int code = kGlyphFirst; code <= kGlyphLast; ++code) EXPECT_EQ(GlyphAdvance(code), kWidths[size_t(code - kGlyphFirst)]);
  // The advances are 15 + 6 + 5, the sum that a text of these three characters would take.
  EXPECT_EQ(GlyphAdvance('H') + GlyphAdvance('i') + GlyphAdvance('!'), 26);
}

// Every glyph: tones 0..6 only, no ink at or beyond the width, ink enclosed by the outline (an
// inside tone never touches a cell without ink), and the rows its kind of character uses.
TEST(FontGlyphs, EveryGlyphKeepsTheStyle) {
  for (int code = kGlyphFirst; code <= kGlyphLast; ++code) {
    SCOPED_TRACE(code);
    const uint8_t* cells = GlyphCells(code);
    ASSERT_NE(cells, nullptr);
    const int width = GlyphAdvance(code);
    // The start values lie past either end of the rows, so the first ink cell sets both, and a
    // glyph without ink leaves bottom at -1.
    int top = kGlyphRows, bottom = -1;
    for (int row = 0; row < kGlyphRows; ++row) {
      for (int col = 0; col < kGlyphCols; ++col) {
        const int t = InkAt(cells, row, col);
        ASSERT_LE(t, 6) << row << "," << col;
        if (t == 0) continue;
        ASSERT_LT(col, width) << "ink at row " << row;
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        // Tone 1 is the outline and may border on empty cells. Tones 2 to 6 go on to the neighbour
        // check.
        if (t == 1) continue;
        const std::array<std::array<int, 2>, 4> next = {{{row - 1, col}, {row + 1, col}, {row, col - 1}, {row, col + 1}}};
        for (auto [r, c] : next) {
          // A neighbour off the cell or past the advance width counts as empty, so an inside tone
          // on the very edge fails. This is tested before InkAt is called, which would otherwise
          // read outside the glyph's cells.
          const bool outside = r < 0 || r >= kGlyphRows || c < 0 || c >= width;
          EXPECT_TRUE(!outside && InkAt(cells, r, c) != 0) << "open outline at " << row << "," << col;
        }
      }
    }
    if (code == ' ') {
      EXPECT_EQ(bottom, -1);
      continue;
    }
    ASSERT_GE(bottom, 0) << "no ink";
    const std::string c(1, char(code));
    // Characters in none of the three lists, such as 'b', 'i' or the punctuation marks, only have
    // to contain some ink.
    if (std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").find(c) != std::string::npos) {
      EXPECT_LE(top, 1);
      EXPECT_GE(bottom, 13);
      EXPECT_LE(bottom, 14);
    } else if (std::string("acemnorsuvwxz").find(c) != std::string::npos) {
      EXPECT_EQ(top, 5);
      EXPECT_EQ(bottom, 13);
    } else if (std::string("gpqy").find(c) != std::string::npos) {
      EXPECT_EQ(top, 5);
      EXPECT_EQ(bottom, 16);
    }
  }
}

TEST(FontDraw, CodesWithoutGlyphDrawNothing) {
  // The glyphs cover codes 32 to 123, so 31 and 124 are the nearest codes without one. INT_MIN and
  // INT_MAX would overflow or wrap in careless index arithmetic.
  for (int code : {INT_MIN, -1, 0, 1, 31, 124, 127, 255, 256, INT_MAX}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(GlyphCells(code), nullptr);
    EXPECT_EQ(GlyphAdvance(code), 0);
    GuardedPlane p(40, 30, 0);
    p.draw(5, 5, code);
    EXPECT_EQ(p.bytes, std::vector<uint8_t>(p.bytes.size(), kFill));
  }
  // The space does have cells and an advance of 6, but no ink, so it too must leave the plane as
  // it was.
  GuardedPlane p(40, 30, 0);
  p.draw(5, 5, ' ');
  EXPECT_EQ(p.bytes, std::vector<uint8_t>(p.bytes.size(), kFill));
}

// A glyph drawn partly or wholly off a small plane writes exactly the part of the unclipped
// drawing that lies on the plane and nothing in the guard border around it.
TEST(FontDraw, ClipsToThePlaneAtEveryEdge) {
  constexpr int kW = 24, kH = 20, kGuard = 24;
  struct Case {
    int x, y;
  };
  // '{' is 17 cells wide and 17 high with ink in its last row and column. At x = -16 its last
  // column still falls on column 0, while at x = -17 nothing is left; the same holds for y.
  const Case cases[] = {
      {-8, 2},  {-16, 2}, {-17, 2}, {15, 2},  {23, 2},   {24, 2},          // left and right
      {3, -9},  {3, -16}, {3, -17}, {3, 10},  {3, 19},   {3, 20},          // top and bottom
      {-6, -6}, {14, -6}, {-6, 12}, {14, 12}, {-20, -20}, {100, 100},      // corners, far away
      {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, 2}, {3, INT_MAX},  // extremes
  };
  for (int code : {'{', 'W', 'g'}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << char(code) << " at " << c.x << "," << c.y);
      GuardedPlane clipped(kW, kH, kGuard);
      clipped.draw(c.x, c.y, code);
      // The unclipped reference: the same drawing on a plane as large as plane and guard.
      GuardedPlane whole(kW + 2 * kGuard, kH + 2 * kGuard, 0);
      // Glyphs that start 24 or more outside on the left or top, or past the right or bottom edge,
      // leave the reference blank. The check also keeps c.x + kGuard from overflowing at INT_MAX.
      const bool near = c.x > -kGuard && c.x < kW && c.y > -kGuard && c.y < kH;
      if (near) whole.draw(c.x + kGuard, c.y + kGuard, code);
      for (int y = -kGuard; y < kH + kGuard; ++y) {
        for (int x = -kGuard; x < kW + kGuard; ++x) {
          const bool on_plane = x >= 0 && x < kW && y >= 0 && y < kH;
          // Plane pixel (0, 0) is pixel (24, 24) of the reference, so a glyph drawn at (-8, 2) is
          // drawn there at (16, 26). Border pixels must still hold the fill.
          const uint8_t want = on_plane ? whole.at(x + kGuard, y + kGuard) : kFill;
          ASSERT_EQ(clipped.at(x, y), want) << "at " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
