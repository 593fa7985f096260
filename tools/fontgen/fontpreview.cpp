// fontpreview: writes a PNG of every LargeFont glyph, drawn through DrawGlyph in several colour
// sets over a patterned background, so that a person can check the glyphs read as text. With
// --small it shows SmallFont instead, its slots as grey levels (the body black, the edges from
// light to dark) over light backgrounds.
//
//   fontpreview [--small] OUT.png
#include <png.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/font.h"
#include "common/smallfont.h"

namespace {

constexpr int kWidth = 640, kScale = 2;
constexpr int kLineHeight = 19;

struct Rgb {
  uint8_t r, g, b;
};

// Palette: 0..15 background, 16 + 8 * set + tone - 1 the colour sets' tones.
constexpr int kBackground = 0;
constexpr int kSets = 6;

// Six colour sets: a dark outline, then a ramp from light (tones 2, 3) to deep (tone 6).
constexpr std::array<std::array<Rgb, 6>, kSets> kColourSets = {{
    {{{16, 8, 0}, {255, 250, 200}, {255, 230, 130}, {240, 190, 60}, {255, 220, 110}, {190, 120, 20}}},
    {{{0, 0, 0}, {255, 255, 255}, {225, 225, 225}, {190, 190, 190}, {235, 235, 235}, {140, 140, 140}}},
    {{{0, 10, 30}, {210, 240, 255}, {160, 210, 255}, {90, 160, 240}, {170, 210, 255}, {40, 90, 190}}},
    {{{30, 0, 0}, {255, 210, 200}, {255, 160, 140}, {230, 90, 70}, {255, 170, 150}, {170, 30, 20}}},
    {{{0, 25, 0}, {220, 255, 210}, {170, 240, 150}, {90, 200, 70}, {180, 245, 160}, {30, 130, 20}}},
    {{{20, 0, 30}, {245, 220, 255}, {220, 170, 255}, {170, 100, 230}, {225, 180, 255}, {100, 40, 160}}},
}};

bool small = false;

// A SmallFont glyph: every inked cell of value v writes tones[v - 1].
void DrawSmallGlyph(std::vector<uint8_t>& plane, int height, int x, int y, const uint8_t tones[6], int code) {
  const uint8_t* cells = SmallGlyphCells(code);
  if (cells == nullptr) return;
  for (int r = 0; r < kSmallRows && y + r < height; ++r)
    for (int c = 0; c < kSmallCols && x + c < kWidth; ++c)
      if (cells[r * kSmallCols + c] != 0) plane[size_t(y + r) * kWidth + size_t(x + c)] = tones[cells[r * kSmallCols + c] - 1];
}

int PenText(std::vector<uint8_t>& plane, int height, int x, int y, const uint8_t tones[6], std::string_view text) {
  if (small) {
    for (char ch : text) {
      DrawSmallGlyph(plane, height, x, y, tones, uint8_t(ch));
      x += SmallGlyphAdvance(uint8_t(ch));
    }
    return x;
  }
  for (char ch : text) {
    DrawGlyph(plane.data(), kWidth, height, kWidth, x, y, tones, uint8_t(ch));
    x += GlyphAdvance(uint8_t(ch));
  }
  return x;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--small") {
    small = true;
    ++argv;
  } else if (argc != 2) {
    std::fprintf(stderr, "usage: fontpreview [--small] OUT.png\n");
    return 2;
  }
  std::string all;
  for (int code = kGlyphFirst; code <= kGlyphLast; ++code) all += char(code);
  const std::array<std::string_view, 6> lines = {
      std::string_view(all).substr(0, 46),
      std::string_view(all).substr(46),
      "The quick brown fox jumps over the lazy dog.",
      "PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS!",
      "Hello, world? \"Yes\" (it's 10:45) - [a/b] 3+4=7",
      "mini, jilt, wavy; Qq Gg Jj Xx Zz & 50% #9 $8 @ {",
  };
  const int sets = small ? 1 : kSets;
  const int height = sets * (int(lines.size()) * kLineHeight + 6) + 4;
  std::vector<uint8_t> plane(size_t(kWidth) * size_t(height));
  // A checked background shows that cells without ink are left untouched.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < kWidth; ++x) plane[size_t(y) * kWidth + size_t(x)] = uint8_t(kBackground + (((x / 8) + (y / 8)) & 1));

  int y = 4;
  for (int set = 0; set < sets; ++set) {
    uint8_t tones[6];
    for (int t = 0; t < 6; ++t) tones[t] = uint8_t(16 + 8 * set + t);
    for (std::string_view line : lines) {
      PenText(plane, height, 4, y, tones, line);
      y += kLineHeight;
    }
    y += 6;
  }

  std::array<Rgb, 256> pal{};
  pal[kBackground] = {40, 60, 70};
  pal[kBackground + 1] = {60, 80, 90};
  for (int set = 0; set < kSets; ++set)
    for (int t = 0; t < 6; ++t) pal[size_t(16 + 8 * set + t)] = kColourSets[size_t(set)][size_t(t)];
  if (small) {
    pal[kBackground] = {235, 235, 225};
    pal[kBackground + 1] = {215, 215, 205};
    for (int set = 0; set < kSets; ++set) {
      pal[size_t(16 + 8 * set)] = {0, 0, 0};
      for (int t = 1; t < 6; ++t) pal[size_t(16 + 8 * set + t)] = {uint8_t(200 - 30 * t), uint8_t(200 - 30 * t), uint8_t(200 - 30 * t)};
    }
  }

  FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr) {
    std::fprintf(stderr, "fontpreview: cannot write %s\n", argv[1]);
    return 1;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    std::fclose(f);
    return 1;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, kWidth * kScale, height * kScale, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(size_t(kWidth) * kScale * 3);
  for (int py = 0; py < height * kScale; ++py) {
    for (int px = 0; px < kWidth * kScale; ++px) {
      const Rgb c = pal[plane[size_t(py / kScale) * kWidth + size_t(px / kScale)]];
      std::memcpy(&row[size_t(px) * 3], &c, 3);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return 0;
}
