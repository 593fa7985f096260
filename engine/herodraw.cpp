/*
 * Scales the hero through index lists prepared once per frame size, so drawing needs no division
 * per pixel. MakeScaleTables builds the lists, HeroScaleAt picks a size for the hero's screen row,
 * and ScaleGfxDraw looks up the two lists for that size and copies the pixels. Until the lists
 * exist ScaleW is 0 and nothing is drawn.
 */
#include "engine/herodraw.h"

#include <algorithm>

#include "engine/depthscale.h"
#include "engine/screen.h"
#include "engine/sprites.h"

std::array<int32_t, 314> ScaleXTable{};
std::array<int32_t, 1038> ScaleYTable{};
std::array<int32_t, 17733> ScaleXLists{};
std::array<int32_t, 79776> ScaleYLists{};
std::array<uint8_t, 400> ScaleMarks{};
int32_t ScaleW = 0, ScaleH = 0;
int32_t ZebHieght = 0;
int32_t HeroDrawX = 0, HeroDrawY = 0;

namespace {

// Builds the lists over candidates 0 .. b - 1, each emitted as candidate x unit, into `lists`
// with their starts in `table`: the shrink lists of 1 .. b - 1 entries, then the grow lists of
// b + 1 .. 2b - 1 entries. A list that does not fit is left out (its table entry stays -1).
template <size_t L, size_t T>
void BuildLists(int32_t b, int32_t unit, std::array<int32_t, L>& lists, std::array<int32_t, T>& table) {
  table.fill(-1);
  size_t used = 0, entry = 0;
  auto emit_list = [&](int32_t n, bool grow) {
    // With b = 4 the shrink lists have 1, 2 and 3 entries (table entries 0 to 2) and the grow
    // lists 5, 6 and 7 (entries 3 to 5). No list has length b; a size of b or more uses a list one
    // longer than itself and leaves its last entry unread.
    const size_t length = size_t(grow ? b + n : b - n);
    if (entry >= T) return;
    if (used + length > L) { ++entry; return; }
    MarkScaleSteps(b, n);
    table[entry++] = int32_t(used);
    for (int32_t c = 0; c < b; ++c) {
      const bool marked = ScaleMarks[size_t(c)] != 0;
      if (grow) {
        // Growing repeats a marked candidate and shrinking leaves it out, so one set of marks
        // serves both directions.
        lists[used++] = c * unit;
        if (marked) lists[used++] = c * unit;
      } else if (!marked) {
        lists[used++] = c * unit;
      }
    }
  };
  for (int32_t n = b - 1; n >= 1; --n) emit_list(n, false);
  for (int32_t c = 1; c <= b - 1; ++c) emit_list(c, true);
}

}  // namespace

void MarkScaleSteps(int32_t b, int32_t n) {
  ScaleMarks.fill(0);
  if (b < 2 || b > int32_t(ScaleMarks.size()) || n < 1 || n > b - 1) return;
  // The marks are spread evenly by carrying the remainder, without a division per step. For b = 10
  // and n = 3, q is 3 and r is 1: positions 2 and 5 are marked, then the carry moves 8 to 9. The
  // shrink list is then 0, 1, 3, 4, 6, 7, 8.
  const int32_t q = b / n, r = b % n;
  int32_t pos = q - 1, acc = r;
  for (int32_t k = 0; k < n; ++k) {
    ScaleMarks[size_t(pos)] = 1;
    pos += q;
    acc += r;
    if (acc >= n) {
      ++pos;
      acc -= n;
    }
  }
}

void MakeScaleTables(int32_t w, int32_t h) {
  ScaleXTable.fill(-1);
  ScaleYTable.fill(-1);
  ScaleW = ScaleH = 0;
  if (w < 1 || w > kMaxHeroW || h < 2 || h > kMaxHeroH) return;
  // A source row is w + 1 bytes, so there are w + 1 columns to choose from, and the row entries
  // are multiplied by w + 1 to serve directly as byte offsets.
  BuildLists(w + 1, 1, ScaleXLists, ScaleXTable);
  BuildLists(h, w + 1, ScaleYLists, ScaleYTable);
  ScaleW = w;
  ScaleH = h;
}

// The inner max keeps the upper bound at 1 or more while no lists are built, as std::clamp needs
// ordered bounds.
int32_t ClampScaledWidth(int32_t w) { return std::clamp(w, 1, std::max(1, 2 * ScaleW)); }
int32_t ClampScaledHeight(int32_t h) { return std::clamp(h, 1, std::max(1, 2 * (ScaleH - 1))); }

void HeroScaleAt(SpriteDesc& d) {
  // The table runs from the bottom row upwards: y = 400 reads entry 79.
  const int32_t i = std::clamp(479 - std::clamp(d.y, 0, 479), 0, 479);
  const HeightPair& e = HeightBuffer[size_t(i)];
  if (e.w == 0) return;
  d.width = e.w;
  d.height = e.h;
  ZebHieght = e.h;
}

void ScaleGfxDraw(SpriteDesc& d) {
  // Set first, so each early return below reports that nothing was drawn.
  d.last_address = -1;
  if (ScaleW == 0 || d.graphics == nullptr) return;
  const int32_t w = ClampScaledWidth(d.width);
  const int32_t h = ClampScaledHeight(d.height);
  const int32_t xs = ScaleXTable[size_t(w - 1)], ys = ScaleYTable[size_t(h - 1)];
  if (xs < 0 || ys < 0) return;
  const int32_t* xl = ScaleXLists.data() + xs;
  const int32_t* yl = ScaleYLists.data() + ys;

  // The sums are 64-bit so that far-off positions cannot overflow. With w = 40, h = 100, x = 10
  // and y = 300, left is -10 and top 208: ten columns are skipped and 30 are drawn from column 0.
  const int64_t left = int64_t(d.x) - w / 2;
  const int64_t top = int64_t(d.y) - h + 8;
  const int64_t skip_cols = left < 0 ? -left : 0;
  const int64_t skip_rows = top < 0 ? -top : 0;
  if (skip_cols >= w || skip_rows >= h || left >= kScreenWidth || top >= kScreenHeight) return;
  const int32_t x0 = int32_t(std::max<int64_t>(left, 0));
  const int32_t y0 = int32_t(std::max<int64_t>(top, 0));
  const int32_t dw = std::min(int32_t(w - skip_cols), kScreenWidth - x0);
  const int32_t dh = std::min(int32_t(h - skip_rows), kScreenHeight - y0);

  d.drawn_x = HeroDrawX = x0;
  d.drawn_y = HeroDrawY = y0;
  d.drawn_width = dw;
  d.drawn_height = dh;
  d.last_address = y0 * kScreenWidth + x0;
  d.last_skip = kScreenWidth - dw;

  // Only the low byte of ZVALUE is compared, since the mask holds one byte per pixel.
  const uint32_t depth = uint32_t(ZVALUE) & 0xFF;
  const int32_t* cols = xl + skip_cols;
  for (int32_t r = 0; r < dh; ++r) {
    const uint8_t* src = d.graphics + yl[skip_rows + r];
    const size_t at = size_t(d.last_address) + size_t(r) * kScreenWidth;
    uint8_t* dst = Screen1 + at;
    const uint8_t* mask = MaskScreen + at;
    for (int32_t c = 0; c < dw; ++c) {
      const uint8_t s = src[cols[c]];
      if (s != 0 && depth >= mask[c]) dst[c] = s;
    }
  }
}
