/*
 * Draws text, lines and boxes into the 320 by 200 back buffer, loads images and the font, and
 * copies a finished buffer to video memory. ReadFont fills the glyph tables that the text
 * functions read, and PickTextShades takes the colour of each glyph row from the light table, so
 * both belong before the first text. Drawing clips its coordinates but expects backBuffer to point
 * at memory already. BlitView does not wait for the retrace itself.
 */
#include "ray/screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/dosfs.h"
#include "platform/lowmem.h"
#include "platform/memory.h"
#include "platform/ports.h"
#include "ray/draw.h"
#include "ray/level.h"
#include "ray/palette.h"
#include "ray/pool.h"
#include "ray/startup.h"

uint8_t* backBuffer = nullptr;
uint8_t* saveBuffer = nullptr;
uint8_t fontHeight = 0;
std::array<int32_t, 256> glyphOffset{};
std::array<uint8_t, 256> glyphWidth{};
std::array<uint8_t, 256> textShade{};
int32_t dashPhase = 0;

namespace {

// One byte per pixel, glyph after glyph. ReadFont owns the block and replaces it only by a
// complete new font; while it is null, glyphs draw nothing.
uint8_t* fontPixels = nullptr;
int32_t fontPixelSize = 0;

void Plot(int x, int y, uint8_t colour) {
  if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight)
    backBuffer[y * kScreenWidth + x] = colour;
}

bool GlyphFits(uint8_t ch, int x, int y) {
  return y + fontHeight <= kScreenHeight && x + glyphWidth[ch] <= kScreenWidth;
}

// Whole glyphs past the right or bottom edge are skipped; pixels left of or above the picture
// are clipped one by one.
void DrawGlyph(uint8_t ch, int x, int y, bool black) {
  if (!GlyphFits(ch, x, y) || fontPixels == nullptr) return;
  const uint8_t* g = fontPixels + glyphOffset[ch];
  const int w = glyphWidth[ch];
  for (int r = 0; r < fontHeight; ++r)
    for (int k = 0; k < w; ++k)
      if (g[r * w + k] != 0) Plot(x + k, y + r, black ? 0 : textShade[r]);
}

void DrawGlyphLarge(uint8_t ch, int x, int y) {
  // The test uses the glyph's single size; Plot clips whatever the doubled glyph puts past the
  // edges.
  if (!GlyphFits(ch, x, y) || fontPixels == nullptr) return;
  const uint8_t* g = fontPixels + glyphOffset[ch];
  const int w = glyphWidth[ch];
  for (int r = 0; r < fontHeight; ++r)
    for (int k = 0; k < w; ++k) {
      if (g[r * w + k] == 0) continue;
      const int X = x + 2 * k, Y = y + 2 * r;
      const uint8_t s = textShade[r];
      Plot(X, Y, s);
      Plot(X + 1, Y, s);
      Plot(X, Y + 1, s);
      Plot(X + 1, Y + 1, s);
      // The black shadow falls only on spots whose own glyph pixels come later, to the right or
      // below, so set neighbours paint over it and it remains along the edges.
      Plot(X + 2, Y + 1, 0);
      Plot(X + 1, Y + 2, 0);
      Plot(X + 2, Y + 2, 0);
    }
}

struct FontReader {
  DosFile* f;
  bool ok = true;
  void Bytes(void* dst, size_t n) {
    if (ok && dos_fread(dst, 1, n, f) != n) ok = false;
  }
  void Skip(size_t n) {
    // n may be at most 8, the size of tmp. Reading instead of seeking lets a truncated file show
    // up in ok.
    uint8_t tmp[8];
    Bytes(tmp, n);
  }
};

}  // namespace

void BlitView(const uint8_t* buffer) {
  std::memcpy(lowmem(0xA0000), buffer, kScreenWidth * kScreenHeight);
}

void WaitRetrace() {
  // The beam moves on while interrupts are off; the ticks and keys held back meanwhile are
  // delivered once they are on again.
  clock_interrupts_disable();
  // A retrace already under way is waited out first, or a call in its middle would return with
  // only part of it left.
  while ((port_in8(0x3DA) & 0x08) != 0) {
  }
  while ((port_in8(0x3DA) & 0x08) == 0) {
  }
  clock_interrupts_enable();
  clock_poll();
}

void ClearMonoScreen() {
  uint8_t* mono = lowmem(0xB0000);
  for (int i = 0; i < 2000; ++i) {
    mono[i * 2] = 0;
    mono[i * 2 + 1] = 0x20;
  }
}

int LoadPcc(const char* name, uint8_t* destination, int width, int height) {
  const int32_t pixels = width * height;
  // The extra 16 bytes are the 6 before the decoded data and the 10 after the picture; every exit
  // releases the same size.
  uint8_t* work = static_cast<uint8_t*>(PoolAlloc(pixels + 16));
  if (work == nullptr) return -1;
  auto fail = [&](DosFile* f) {
    if (f != nullptr) dos_fclose(f);
    PoolRelease(pixels + 16);
    return -1;
  };
  DosFile* f = dos_fopen(name, "rb");
  if (f == nullptr) return fail(nullptr);
  Palette pal{};
  uint8_t marker = 0;
  if (dos_fseek(f, -769, SEEK_END) != 0 || dos_fread(&marker, 1, 1, f) != 1 || marker != 12 ||
      dos_fread(pal.data(), 1, 768, f) != 768)
    return fail(f);
  for (auto& c : pal) c = uint8_t(c >> 2);
  dos_fclose(f);
  f = dos_fopen(name, "rb");
  if (f == nullptr || dos_fseek(f, 128, SEEK_SET) != 0) return fail(f);

  // Decode w*h + 10 bytes after the six-byte head of the work buffer; a stream that ends early
  // leaves the rest 0.
  uint8_t* out = work + 6;
  const int32_t want = pixels + 10;
  std::memset(out, 0, size_t(want));
  int32_t produced = 0;
  while (produced < want) {
    int b = dos_fgetc(f);
    if (b < 0) break;
    // Two set top bits mean a run: 0xC5 followed by 7 gives five bytes of 7. The count is cut to
    // the room left, so a long run stops at the buffer's end.
    if (b >= 0xC0) {
      int value = dos_fgetc(f);
      if (value < 0) break;
      int count = std::min<int32_t>(b & 0x3F, want - produced);
      std::memset(out + produced, value, size_t(count));
      produced += count;
    } else {
      out[produced++] = uint8_t(b);
    }
  }
  dos_fclose(f);
  // Rows are taken back to back, so width must equal the file's bytes per row. Picture and palette
  // change only here, after the last check that can fail.
  std::memcpy(destination, out, size_t(pixels));
  SetPalette(0, 256, pal.data());
  PoolRelease(pixels + 16);
  return 100;
}

FontResult ReadFont(const char* name) {
  DosFile* f = dos_fopen(name, "rb");
  if (f == nullptr) return FontResult::Missing;
  const long length = dos_filelength(f);
  FontReader rd{f};
  uint8_t height = 0;
  std::array<int32_t, 256> offsets{};
  std::array<uint8_t, 256> widths{};
  int32_t size = 0;
  rd.Skip(7);
  rd.Skip(3);
  rd.Bytes(&height, 1);
  rd.Skip(4);
  for (auto& o : offsets) {
    uint8_t b[4] = {};
    rd.Bytes(b, 4);
    o = int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
  }
  rd.Skip(3);
  rd.Bytes(widths.data(), 256);
  rd.Skip(4);
  uint8_t sb[4] = {};
  rd.Bytes(sb, 4);
  size = int32_t(uint32_t(sb[0]) | uint32_t(sb[1]) << 8 | uint32_t(sb[2]) << 16 |
                 uint32_t(sb[3]) << 24);
  rd.Skip(3);
  // The fields around the pixels take 1309 bytes, 1024 of them offsets and 256 widths, so size may
  // not exceed the rest of the file.
  bool valid = rd.ok && size >= 0 && size <= length - 1309;
  for (int ch = 0; valid && ch < 256; ++ch) {
    // The 64-bit sum keeps a huge offset from wrapping past the test. Glyphs without width or
    // height have no pixels, so their offsets go unchecked.
    const int64_t end = int64_t(offsets[ch]) + int64_t(height) * widths[ch];
    if (widths[ch] != 0 && height != 0 && (offsets[ch] < 0 || end > size)) valid = false;
  }
  uint8_t* pixels = nullptr;
  if (valid) {
    pixels = static_cast<uint8_t*>(platform_alloc(size_t(size) + 1));
    valid = pixels != nullptr;
    if (valid) rd.Bytes(pixels, size_t(size));
    valid = valid && rd.ok;
  }
  dos_fclose(f);
  if (!valid) {
    platform_free(pixels);
    return FontResult::Malformed;
  }
  // Nothing can fail from here on, so pixels, offsets and widths change together; after any other
  // result the previous font still works.
  platform_free(fontPixels);
  fontPixels = pixels;
  fontPixelSize = size;
  fontHeight = height;
  glyphOffset = offsets;
  glyphWidth = widths;
  return FontResult::Loaded;
}

void LoadFont(const char* name) {
  if (ReadFont(name) != FontResult::Loaded) ExitProgram(255, "error loading font!\n");
}

void DrawText(const char* text, int x, int y) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    if (*p == ' ') {
      x += 4;
      continue;
    }
    DrawGlyph(*p, x, y, false);
    x += glyphWidth[*p] + 1;
  }
}

void DrawTextLarge(const char* text, int x, int y) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    if (*p == ' ') {
      x += 8;
      continue;
    }
    DrawGlyphLarge(*p, x, y);
    x += 2 * glyphWidth[*p] + 1;
  }
}

void DrawTextShadow(const char* text, int x, int y) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
    if (*p == ' ') {
      x += 4;
      continue;
    }
    // The black copy goes first so that the shaded glyph covers it where they overlap.
    DrawGlyph(*p, x + 1, y + 1, true);
    DrawGlyph(*p, x, y, false);
    x += glyphWidth[*p] + 1;
  }
}

int TextWidth(const char* text) {
  int w = 0;
  // The advances match DrawText, so the gap after the last glyph counts too: widths 3 and 5 with a
  // space between give 4 + 4 + 6 = 14.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p)
    w += *p == ' ' ? 4 : glyphWidth[*p] + 1;
  return w;
}

void DrawLine(int x1, int y1, int x2, int y2, uint8_t colour) {
  auto plot = [&](int x, int y) {
    // Lines stop at the view's last row, whereas Plot clips to the whole screen.
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kViewRows)
      backBuffer[y * kScreenWidth + x] = colour;
  };
  const int dx = x2 - x1, dy = y2 - y1;
  const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  const int adx = std::abs(dx), ady = std::abs(dy);
  int x = x1, y = y1, err = 0;
  plot(x, y);
  if (ady < adx) {
    while (x != x2) {
      // err holds the distance from the true line in units of 1/(2 * adx) pixel, and y moves once
      // it passes half a pixel. From (0,0) to (4,2) this plots (1,0), (2,1), (3,1), (4,2) after
      // the start.
      err += 2 * ady;
      if (err > adx) {
        y += sy;
        err -= 2 * adx;
      }
      x += sx;
      plot(x, y);
    }
  } else {
    while (y != y2) {
      err += 2 * adx;
      if (err > ady) {
        x += sx;
        err -= 2 * ady;
      }
      y += sy;
      plot(x, y);
    }
  }
}

void FillBox(int x, int y, int width, int height, uint8_t colour) {
  const int x0 = std::max(x, 0), x1 = std::min(x + width, kScreenWidth);
  const int y0 = std::max(y, 0), y1 = std::min(y + height, kScreenHeight);
  for (int row = y0; row < y1; ++row)
    for (int col = x0; col < x1; ++col) backBuffer[row * kScreenWidth + col] = colour;
}

namespace {

// count pixels from first on, stride apart: 4 on, 4 off from the dash phase.
void DashedRun(uint8_t* first, int count, int stride, uint8_t colour) {
  int32_t p = dashPhase;
  for (int k = 0; k < count; ++k, first += stride) {
    // Counting comes before the test, so phase 0 leaves three pixels alone, then paints four. The
    // count begins at the clipped start of the line, and changing dashPhase between frames makes
    // the dashes move.
    ++p;
    if ((p & 4) != 0) *first = colour;
  }
}

}  // namespace

void DashedVLine(int x, int y1, int y2, uint8_t colour) {
  if (y1 > y2) std::swap(y1, y2);
  y1 = std::max(y1, 0);
  y2 = std::min(y2, kScreenHeight - 1);
  if (y2 < y1 || x < 0 || x >= kScreenWidth) return;
  DashedRun(backBuffer + y1 * kScreenWidth + x, y2 - y1 + 1, kScreenWidth, colour);
}

void DashedHLine(int x1, int y, int x2, uint8_t colour) {
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  if (x2 < x1 || y < 0 || y >= kScreenHeight) return;
  DashedRun(backBuffer + y * kScreenWidth + x1, x2 - x1 + 1, 1, colour);
}

void PickTextShades() {
  constexpr int kLevels[6] = {16, 26, 31, 26, 16, 11};
  // Glyph rows from the seventh on keep colour 0. The light table must be filled before this call.
  textShade.fill(0);
  for (int r = 0; r < 6; ++r) textShade[r] = lightTable[kLevels[r] * 256 + 255];
}
