// fontgen: draws the LargeFont glyphs (or with --small the SmallFont glyphs) from an outline
// font and writes them as glyph art.
//
//   fontgen FONT OUT.cpp        e.g. fontgen /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf common/font_data.cpp
//   fontgen --small FONT OUT.cpp                               ... common/smallfont_data.cpp
//
// SmallFont: each glyph's ink box is fitted to its row range (the table below) and to columns
// 0..width-2 (1..13 for the ringed C), and the coverage of every cell picks its slot: 0 where the
// stroke covers the cell, 1..5 from faint to strong on the edges. The capital A is fixed art.
//
// Each glyph is rendered large, then resampled into its box: the baseline lies under row 12,
// the x-height spans 7 rows (lower case from row 6, outline from row 5), capitals 11 rows (from
// row 2, outline from row 1), descenders reach row 15 (outline 16). Horizontally the ink gets the
// advance width less one outline column on each side: squeezed into it when wider, otherwise
// widened by up to 30% and centred at the crispest sub-pixel offset. The body gets a one-pixel
// outline (tone 1, the four-neighbourhood) and is shaded by row, dithered between neighbouring
// tones: 2/3 at the top, 4 in the middle, 5/6 at the bottom, with tone 5 where an edge steps out
// (the exposed corners of strokes). A few glyphs are fixed art that the generator copies
// unchanged. The output is committed; the build does not run this tool.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/font_art.h"
#include "common/smallfont_art.h"

namespace {

using Cells = std::array<std::array<int, kGlyphCols>, kGlyphRows>;

struct FixedGlyph {
  int code;
  std::array<const char*, kGlyphRows> art;
};

// Glyphs whose art is fixed cell for cell.
const std::array<FixedGlyph, 4> kFixed = {{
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

// Shading by row: the tone on cells where row + column is even, and where it is odd. With the
// step-out highlight of Shade this gives the fixed 'A' cell for cell.
constexpr std::array<std::array<int, 2>, kGlyphRows> kRowTones = {{
    {2, 2}, {2, 2}, {2, 3}, {2, 3}, {3, 3}, {3, 4}, {3, 4}, {4, 4}, {4, 4},
    {4, 5}, {4, 5}, {5, 5}, {5, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6},
}};

constexpr double kMaxStretch = 1.3;   // how much a narrow glyph may be widened
constexpr double kInkThreshold = 0.5; // coverage from which a cell is body

int Width(int code) { return kGlyphWidthTable[code - kGlyphFirst]; }

bool In(const Cells& body, int r, int c) {
  return r >= 0 && r < kGlyphRows && c >= 0 && c < kGlyphCols && body[r][c] != 0;
}

// Outline and shading of a body (cells != 0 are body).
Cells Shade(const Cells& body, int width) {
  Cells out{};
  for (int r = 0; r < kGlyphRows; ++r) {
    for (int c = 0; c < width; ++c) {
      if (In(body, r, c)) {
        int tone = kRowTones[r][(r + c) & 1];
        bool step_out = !In(body, r - 1, c) && (!In(body, r, c - 1) || !In(body, r, c + 1));
        if (step_out && tone < 5) tone = 5;
        out[r][c] = tone;
      } else if (In(body, r - 1, c) || In(body, r + 1, c) || In(body, r, c - 1) || In(body, r, c + 1)) {
        out[r][c] = 1;
      }
    }
  }
  return out;
}

struct Raster {
  int left = 0, top = 0, width = 0, rows = 0;  // pixels; top is above the baseline
  std::vector<uint8_t> gray;
  int At(int x, int y) const {  // x from the left edge, y down from the top edge
    if (x < 0 || y < 0 || x >= width || y >= rows) return 0;
    return gray[size_t(y) * size_t(width) + size_t(x)];
  }
};

Raster Render(FT_Face face, int code) {
  Raster r;
  if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return r;
  const FT_Bitmap& bm = face->glyph->bitmap;
  r.left = face->glyph->bitmap_left;
  r.top = face->glyph->bitmap_top;
  r.width = int(bm.width);
  r.rows = int(bm.rows);
  r.gray.resize(size_t(r.width) * size_t(r.rows));
  for (int y = 0; y < r.rows; ++y)
    for (int x = 0; x < r.width; ++x) r.gray[size_t(y) * size_t(r.width) + size_t(x)] = bm.buffer[y * bm.pitch + x];
  return r;
}

struct Metrics {
  double x_height = 0, cap_height = 0;  // render pixels above the baseline
};

// How rows map to render pixels for one glyph.
struct VerticalMap {
  Metrics m;
  double descent_per_row = 0;  // render pixels per row below the baseline
  bool linear = false;         // instead: `per_row` render pixels per row from `base` at height 0
  double base = 0, per_row = 0;
};

// Render pixels above the baseline for a height of h rows above the baseline: 7 rows for the
// x-height, 4 more for capitals, the descender band at the x-height's scale unless the glyph
// asks for less.
double MapHeight(const VerticalMap& v, double h) {
  if (v.linear) return v.base + h * v.per_row;
  if (h <= 0) return h * v.descent_per_row;
  if (h <= 7) return h * v.m.x_height / 7;
  return v.m.x_height + (h - 7) * (v.m.cap_height - v.m.x_height) / 4;
}

// Coverage 0..1 of every cell of a glyph whose ink is placed from column `start`, `ink_cols`
// wide.
std::array<std::array<double, kGlyphCols>, kGlyphRows> Coverage(const Raster& ras, const VerticalMap& m,
                                                                double start, double ink_cols) {
  std::array<std::array<double, kGlyphCols>, kGlyphRows> cov{};
  const double per_col = ras.width / ink_cols;
  for (int r = 0; r < kGlyphRows; ++r) {
    // Row 12 spans heights 0..1 above the baseline.
    const double y_hi = MapHeight(m, 13 - r), y_lo = MapHeight(m, 12 - r);
    for (int c = 0; c < kGlyphCols; ++c) {
      const double x_lo = (c - start) * per_col, x_hi = (c + 1 - start) * per_col;
      long sum = 0, n = 0;
      for (int y = int(std::floor(ras.top - y_hi)); y <= int(std::ceil(ras.top - y_lo)); ++y) {
        const double yc = ras.top - (y + 0.5);
        if (yc < y_lo || yc >= y_hi) continue;
        for (int x = int(std::floor(x_lo)); x <= int(std::ceil(x_hi)); ++x) {
          const double xc = x + 0.5;
          if (xc < x_lo || xc >= x_hi) continue;
          sum += ras.At(x, y);
          ++n;
        }
      }
      cov[r][c] = n == 0 ? 0.0 : double(sum) / (255.0 * double(n));
    }
  }
  return cov;
}

// Glyphs stretched to the full advance width (their widths ask for long strokes).
constexpr std::string_view kFillWidth = "-_";
// Glyphs fitted to the capital rows as a whole.
constexpr std::string_view kFitCapitalRows = "@";

bool IsCapitalOrDigit(int code) { return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'); }

// The body of one glyph: the placement within the free columns that gives the crispest cells.
Cells Body(FT_Face face, const Metrics& m, int code) {
  Cells body{};
  const Raster ras = Render(face, code);
  if (ras.width == 0) return body;
  VerticalMap v;
  v.m = m;
  v.descent_per_row = m.x_height / 7;
  const double depth = ras.rows - ras.top;  // render pixels of ink below the baseline
  if (IsCapitalOrDigit(code) && depth > v.descent_per_row) {
    v.descent_per_row = depth;  // a tail or hook dips one row at most
  }
  if (kFitCapitalRows.find(char(code)) != std::string_view::npos) {
    v.linear = true;
    v.per_row = ras.rows / 11.0;
    v.base = -depth;
  }
  const int width = Width(code);
  const double avail = width - 2;
  const double natural = ras.width / (m.cap_height / 11);
  const bool fill = kFillWidth.find(char(code)) != std::string_view::npos;
  const double ink = fill ? avail : std::min(avail, natural * kMaxStretch);
  const double slack = avail - ink;
  double best_score = -1;
  for (int step = 0; step <= 8; ++step) {
    const double start = 1 + slack / 2 + (step - 4) / 16.0;
    if (start < 1 || start + ink > 1 + avail) continue;
    const auto cov = Coverage(ras, v, start, ink);
    double score = 0;
    for (const auto& row : cov)
      for (double c : row) score += std::fabs(c - 0.5);
    if (score <= best_score) continue;
    best_score = score;
    for (int r = 0; r < kGlyphRows; ++r)
      for (int c = 0; c < kGlyphCols; ++c) {
        const bool inside = r >= 1 && r < kGlyphRows - 1 && c >= 1 && c < width - 1;
        body[r][c] = inside && cov[r][c] >= kInkThreshold ? 1 : 0;
      }
  }
  return body;
}

Cells FromArt(const std::array<const char*, kGlyphRows>& art) {
  Cells cells{};
  for (int r = 0; r < kGlyphRows; ++r)
    for (int c = 0; art[r][c] != '\0'; ++c) cells[r][c] = art[r][c] == '.' ? 0 : art[r][c] - '0';
  return cells;
}

std::string FontName(const char* path) {
  const std::string p = path;
  const size_t slash = p.find_last_of('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string Quote(int code) {
  if (code == ' ') return "space";
  if (code == '\\') return "'\\\\'";
  if (code == '\'') return "'\\''";
  return std::string("'") + char(code) + "'";
}


// ---- SmallFont ---------------------------------------------------------------------------------

// Rows painted by each glyph (first, last); the rest of the 16 rows stays empty.
struct RowRange {
  const char* codes;
  int first, last;
};
const RowRange kSmallRowRanges[] = {
    {"*", 0, 6}, {"^", 0, 7}, {"\"'`", 1, 4},
    {"!#%&/\\0123456789ABCDEFGHIJKLMNOPRSTUVWXYZbdfhikl", 1, 11},
    {"?Q", 1, 12}, {"${", 1, 13}, {"()[]j", 1, 14}, {"@", 1, 15}, {"+", 2, 9}, {"t", 2, 11},
    {":<>", 3, 10}, {"acemnorsuvwxz", 4, 11}, {";", 4, 13}, {"pqy", 4, 14}, {"g", 4, 15},
    {"-", 5, 6}, {"=", 5, 9}, {".", 10, 11}, {",", 10, 13}, {"_", 12, 13},
};

const std::array<const char*, kSmallRows> kSmallA = {
    "..........", "...505....", "..30003...", "..50305...", ".2002002..", ".305.503..",
    ".503.305..", "200000002.", "300000003.", "503...305.", "002...200.", "00.....00.",
    "..........", "..........", "..........", "..........",
};

constexpr double kSolid = 0.8;    // coverage from which a cell is body (slot 0)
constexpr double kFaint = 0.12;   // coverage below which a cell stays empty

using SmallCells = std::array<std::array<int, kSmallCols>, kSmallRows>;  // -1 empty, else slot

// The glyph rendered and squeezed into its box: rows first..last, columns c0..c1-1.
SmallCells SmallGlyph(FT_Face face, int code, int render_code) {
  SmallCells out;
  for (auto& row : out) row.fill(-1);
  int first = -1, last = -1;
  for (const RowRange& rr : kSmallRowRanges)
    if (std::string_view(rr.codes).find(char(code)) != std::string_view::npos) {
      first = rr.first;
      last = rr.last;
    }
  const Raster ras = Render(face, render_code);
  if (first < 0 || ras.width == 0) return out;
  const int width = kSmallWidthTable[code - kGlyphFirst];
  const int c0 = code == '{' ? 1 : 0, c1 = code == '{' ? 14 : width - 1;
  const double px_per_col = double(ras.width) / (c1 - c0);
  const double px_per_row = double(ras.rows) / (last + 1 - first);
  for (int r = first; r <= last; ++r)
    for (int c = c0; c < c1; ++c) {
      const double x_lo = (c - c0) * px_per_col, x_hi = (c + 1 - c0) * px_per_col;
      const double y_lo = (r - first) * px_per_row, y_hi = (r + 1 - first) * px_per_row;
      double sum = 0, area = 0;
      for (int y = int(std::floor(y_lo)); y < int(std::ceil(y_hi)); ++y)
        for (int x = int(std::floor(x_lo)); x < int(std::ceil(x_hi)); ++x) {
          const double wx = std::min<double>(x + 1, x_hi) - std::max<double>(x, x_lo);
          const double wy = std::min<double>(y + 1, y_hi) - std::max<double>(y, y_lo);
          if (wx <= 0 || wy <= 0) continue;
          sum += wx * wy * ras.At(x, y) / 255.0;
          area += wx * wy;
        }
      const double cov = area > 0 ? sum / area : 0;
      if (cov >= kSolid) out[r][c] = 0;
      else if (cov >= kFaint) out[r][c] = 1 + std::min(4, int((cov - kFaint) / (kSolid - kFaint) * 5));
    }
  return out;
}

int SmallMain(const char* font_path, const char* out_path) {
  FT_Library lib;
  FT_Face face;
  if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, font_path, 0, &face) != 0) {
    std::fprintf(stderr, "fontgen: cannot open font %s\n", font_path);
    return 1;
  }
  FT_Set_Pixel_Sizes(face, 0, 400);
  FILE* out = std::fopen(out_path, "w");
  if (out == nullptr) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", out_path);
    return 1;
  }
  std::fprintf(out,
               "// The SmallFont glyph art, written by tools/fontgen --small from %s: regenerate rather than\n"
               "// edit by hand. '.' is no ink, 0 the solid body, 1..5 the edge slots from faint to strong.\n"
               "#include \"common/smallfont_art.h\"\n\n"
               "namespace {\n\n"
               "constexpr std::array<SmallGlyphArt, kGlyphCount> kSmallGlyphArt = {{\n",
               FontName(font_path).c_str());
  for (int code = kGlyphFirst; code <= kGlyphLast; ++code) {
    const int width = kSmallWidthTable[code - kGlyphFirst];
    SmallCells cells;
    for (auto& row : cells) row.fill(-1);
    if (code == 'A') {
      for (int r = 0; r < kSmallRows; ++r)
        for (int c = 0; kSmallA[r][c] != '\0'; ++c) cells[r][c] = kSmallA[r][c] == '.' ? -1 : kSmallA[r][c] - '0';
    } else if (code != ' ') {
      cells = SmallGlyph(face, code, code == '{' ? 0xA9 : code);
    }
    std::fprintf(out, "    // %d %s\n    {{\n", code, Quote(code).c_str());
    for (int r = 0; r < kSmallRows; ++r) {
      std::string line;
      for (int c = 0; c < width; ++c) {
        const int t = c < kSmallCols ? cells[r][c] : -1;
        line += t < 0 ? '.' : char('0' + t);
      }
      std::fprintf(out, "        \"%s\",\n", line.c_str());
    }
    std::fprintf(out, "    }},\n");
  }
  std::fprintf(out,
               "}};\n\n"
               "}  // namespace\n\n"
               "constinit const SmallGlyphCellTable kSmallGlyphCells = DecodeSmallGlyphArt(kSmallGlyphArt);\n");
  std::fclose(out);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--small") return SmallMain(argv[2], argv[3]);
  if (argc != 3) {
    std::fprintf(stderr, "usage: fontgen [--small] FONT OUT.cpp\n");
    return 2;
  }
  FT_Library lib;
  FT_Face face;
  if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, argv[1], 0, &face) != 0) {
    std::fprintf(stderr, "fontgen: cannot open font %s\n", argv[1]);
    return 1;
  }
  FT_Set_Pixel_Sizes(face, 0, 600);
  Metrics m;
  m.x_height = Render(face, 'x').top;
  m.cap_height = Render(face, 'H').top;

  std::array<Cells, kGlyphCount> glyphs{};
  for (int code = kGlyphFirst; code <= kGlyphLast; ++code) {
    Cells cells{};
    bool fixed = false;
    for (const FixedGlyph& f : kFixed) {
      if (f.code == code) {
        cells = FromArt(f.art);
        fixed = true;
      }
    }
    if (!fixed && code != ' ') cells = Shade(Body(face, m, code), Width(code));
    glyphs[code - kGlyphFirst] = cells;
  }

  FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(out,
               "// The LargeFont glyph art, written by tools/fontgen from %s: regenerate rather than edit\n"
               "// by hand. '.' is no ink, 1 the outline, 2..6 the shading tones; each line is the glyph's width.\n"
               "#include \"common/font_art.h\"\n\n"
               "namespace {\n\n"
               "constexpr std::array<GlyphArt, kGlyphCount> kGlyphArt = {{\n",
               FontName(argv[1]).c_str());
  for (int code = kGlyphFirst; code <= kGlyphLast; ++code) {
    std::fprintf(out, "    // %d %s\n    {{\n", code, Quote(code).c_str());
    for (int r = 0; r < kGlyphRows; ++r) {
      std::string line;
      for (int c = 0; c < Width(code); ++c) {
        const int t = glyphs[code - kGlyphFirst][r][c];
        line += t == 0 ? '.' : char('0' + t);
      }
      std::fprintf(out, "        \"%s\",\n", line.c_str());
    }
    std::fprintf(out, "    }},\n");
  }
  std::fprintf(out,
               "}};\n\n"
               "}  // namespace\n\n"
               "constinit const GlyphCellTable kGlyphCells = DecodeGlyphArt(kGlyphArt);\n");
  std::fclose(out);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return 0;
}
