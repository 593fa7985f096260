/*
 * Plays the credits as numbered script commands, each given a count of passes. credits() loads
 * pictures, fonts and script into Screen1 and Screen2, then alternates a present with
 * CreditsShow::Pass until that returns false. When the countdown runs out, a pass reads a command
 * and StartCommand prepares it; CommandPass then works from the count left. Text goes into the
 * screen buffer while fades change only the DAC, so faded pixels remain until overwritten.
 */
#include "screens/credits.h"

#include <algorithm>
#include <cstring>

#include "engine/frameloop.h"
#include "engine/palette.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "platform/dosfs.h"
#include "platform/ports.h"
#include "screens/toolkit.h"

namespace {

constexpr int32_t kAreaTop = 190, kLastRow = 479;          // the credits area, rows 190..479
constexpr int32_t kHangX = 120, kHangY = 190, kHangW = 16, kHangH = 47;
constexpr int32_t kHangBytes = kHangW * kHangH;              // 752
constexpr int32_t kBigW = 40, kBigH = 34, kBigGlyph = kBigW * kBigH;        // 1,360
constexpr int32_t kSmallW = 20, kSmallH = 17, kSmallGlyph = kSmallW * kSmallH;   // 340
constexpr int32_t kBigGlyphs = 98, kSmallGlyphs = 92;        // codes 32..129 and 32..123
constexpr int32_t kFirstCode = 32, kLastBig = 129, kLastSmall = 123;
constexpr int32_t kCaptionTop = 300, kCaptionSecond = 334, kCaptionClearEnd = 373;
// Rows move up two per pass, so each spends 14 / 2 = 7 passes in an edge band, changing by one
// colour step per pass. This must match kEnterDarker, or entering text would not settle at its own
// colour.
constexpr int32_t kEdgeRows = 14;
constexpr int32_t kEnterDarker = 7;   // new text enters this far below its colour
constexpr int32_t kCaptionChars = 79, kLineChars = 51;
// Long digit runs in the script hold here instead of overflowing; every such number ends the show.
constexpr int64_t kCommandLimit = 1000000;

// The files in Screen2, one after another.
constexpr int32_t kHangAt = 0, kHangBackAt = 757, kBigAt = kHangBackAt + kHangBytes;
// The small font starts at 1,509 + 98 * 1,360 = 134,789, the palette at 166,069 and the script at
// 166,837.
constexpr int32_t kSmallAt = kBigAt + kBigGlyphs * kBigGlyph, kFadePalAt = kSmallAt + kSmallGlyphs * kSmallGlyph;
constexpr int32_t kScriptAt = kFadePalAt + 768;
static_assert(kScriptAt + int32_t(kCreditsScriptMax) <= kPlaneSize, "the script fits behind the fonts");

constexpr uint16_t kDacWrite = 0x3C8, kDacData = 0x3C9;

// The DAC index is sent once and steps on by itself after three components. DAC components reach
// 63 at most, so an amount of 64 gives black.
void WriteFade(const uint8_t* pal, int32_t first, int32_t last, int32_t amount) {
  port_out8(kDacWrite, uint8_t(first));
  for (int32_t i = 3 * first; i < 3 * (last + 1); ++i)
    port_out8(kDacData, uint8_t(std::max(int32_t(pal[i]) - amount, 0)));
}

// Copies `width` pixels of a glyph row to row `y` of the screen at x, clipped to x 0..639.
// `enter` writes a non-zero pixel p as p - 7 (new text at the bottom); else pixels go as they are.
void GlyphRow(uint8_t* screen, int32_t x, int32_t y, const uint8_t* src, int32_t width, bool enter) {
  // At x = -5 drawing starts with source pixel 5; at x = 630 a 40-pixel row stops after 10. Only x
  // is clipped, so y must be a valid row.
  const int32_t from = std::max(0, -x), to = std::min(width, kScreenWidth - x);
  uint8_t* row = screen + y * kScreenWidth + x;
  for (int32_t i = from; i < to; ++i) {
    // A null source gives zeros, and zeros are written too, so a cell wipes whatever it overlaps.
    const uint8_t p = src ? src[i] : 0;
    row[i] = enter && p != 0 ? uint8_t(p - kEnterDarker) : p;
  }
}

// The rows of the credits area.
void scrollup2(uint8_t* area) {
  // Rows 192..479 move to 190..477; the ranges overlap, hence memmove.
  std::memmove(area + kAreaTop * kScreenWidth, area + (kAreaTop + 2) * kScreenWidth,
               size_t(kLastRow - 1 - kAreaTop) * kScreenWidth);
  std::memset(area + (kLastRow - 1) * kScreenWidth, 0, 2 * kScreenWidth);
}

// Colours below 32 are left alone. A text pixel of colour 60 enters as 53, is raised in the pass
// that draws it and in six more, and so leaves the bottom band as 60.
void fadeedges(uint8_t* area) {
  for (int32_t y = kAreaTop; y < kAreaTop + kEdgeRows; ++y)
    for (uint8_t *p = area + y * kScreenWidth, *e = p + kScreenWidth; p < e; ++p)
      if (*p >= 32) --*p;
  for (int32_t y = kLastRow + 1 - kEdgeRows; y <= kLastRow; ++y)
    for (uint8_t *p = area + y * kScreenWidth, *e = p + kScreenWidth; p < e; ++p)
      if (*p >= 32) ++*p;
}

void clearthebastard(uint8_t* area) {
  std::memset(area + kAreaTop * kScreenWidth, 0, size_t(kLastRow + 1 - kAreaTop) * kScreenWidth);
}

}  // namespace

void pre_setvorlixfade(const uint8_t* pal, int32_t amount) { WriteFade(pal, 0, 31, amount); }
void pre_settextfade(const uint8_t* pal, int32_t amount) { WriteFade(pal, 32, 255, amount); }

// The media and the screen must be loaded before this runs: it measures the small font and saves
// the patch that the first Pass puts back.
CreditsShow::CreditsShow(const CreditsMedia& media, uint8_t* screen, uint8_t* hang_back)
    : media_(media), screen_(screen), hang_back_(hang_back) {
  // calclengths: each small glyph's highest inked column; a space is 6 wide, the codes without a
  // small glyph 20.
  for (int32_t g = 0; g < kSmallGlyphs; ++g) {
    int32_t width = 0;
    for (int32_t i = 0; i < kSmallGlyph; ++i)
      if (media_.smallfont[g * kSmallGlyph + i] != 0) width = std::max(width, i % kSmallW);
    pre_credlen_[size_t(g)] = width;
  }
  pre_credlen_[0] = 6;
  for (int32_t g = kSmallGlyphs; g < kBigGlyphs; ++g) pre_credlen_[size_t(g)] = 20;
  // storehangb
  for (int32_t y = 0; y < kHangH; ++y)
    std::memcpy(hang_back_ + y * kHangW, screen_ + (kHangY + y) * kScreenWidth + kHangX, kHangW);
}

// Numbers are digits closed by "~" and a line end: "100~" builds 1, 10, 100. A number cut off by
// the end of the data counts as 0.
int32_t CreditsShow::getlistact() {
  int64_t value = 0;
  for (;;) {
    if (pre_listpointer_ >= media_.script_size) return 0;   // the end of the data ends the show
    const uint8_t c = media_.script[pre_listpointer_++];
    if (c == '~') break;
    value = std::clamp<int64_t>(value * 10 + c - 48, -kCommandLimit, kCommandLimit);
  }
  pre_listpointer_ = std::min(pre_listpointer_ + 2, media_.script_size);   // the line end
  return int32_t(value);
}

// At the end of the data this gives an empty string and 0. Characters cut off by `capacity` add no
// width, so centring matches what is drawn.
int32_t CreditsShow::getline(char* place, size_t capacity) {
  size_t n = 0;
  int32_t width = 0;
  while (pre_listpointer_ < media_.script_size && media_.script[pre_listpointer_] != '\r') {
    uint8_t c = media_.script[pre_listpointer_++];
    if (n + 1 >= capacity) continue;   // the rest of a long line is passed over
    // Stored codes are thus within 32..129, which the drawing methods rely on when they index
    // fonts and advances.
    if (c < kFirstCode || c > kLastBig) c = ' ';
    place[n++] = char(c);
    width += pre_credlen_[size_t(c - kFirstCode)];
  }
  place[n] = 0;
  pre_listpointer_ = std::min(pre_listpointer_ + 2, media_.script_size);   // CR and LF
  return width;
}

// A text in the big font with its whole cells, centred on the row band from y.
void CreditsShow::DrawBigLine(const char* text, int32_t width, int32_t y) {
  // Advances come from the small font and are doubled here: a width of 100 takes 200 pixels and
  // starts at x = 220. An overlong line starts at a negative x and is clipped by GlyphRow.
  int32_t x = (kScreenWidth - 2 * width) / 2;
  for (const char* s = text; *s; ++s) {
    const int32_t g = uint8_t(*s) - kFirstCode;
    for (int32_t row = 0; row < kBigH; ++row)
      GlyphRow(screen_, x, y + row, media_.bigfont + g * kBigGlyph + row * kBigW, kBigW, false);
    x += 2 * pre_credlen_[size_t(g)];
  }
}

void CreditsShow::print2lines() {
  char top[kCaptionChars + 1], bottom[kCaptionChars + 1];
  // The initialisers run in order, so the first script line becomes the upper caption.
  const int32_t top_width = getline(top, sizeof top), bottom_width = getline(bottom, sizeof bottom);
  std::memset(screen_ + kCaptionTop * kScreenWidth, 0, size_t(kCaptionClearEnd + 1 - kCaptionTop) * kScreenWidth);
  DrawBigLine(top, top_width, kCaptionTop);
  DrawBigLine(bottom, bottom_width, kCaptionSecond);
}

// btextatbot and stextatbot: glyph rows `glyph_row` and the next of the scrolling line into the
// two bottom rows; rows below a glyph's height are blank.
void CreditsShow::TextAtBottom(bool big, int32_t glyph_row) {
  const int32_t cell_w = big ? kBigW : kSmallW, cell_h = big ? kBigH : kSmallH;
  int32_t x = (kScreenWidth - line_len_) / 2;
  for (const char* s = line_; *s; ++s) {
    int32_t g = uint8_t(*s) - kFirstCode;
    // The advance is taken before codes 124..129 turn into a space, so they keep their width of
    // 20.
    const int32_t advance = big ? 2 * pre_credlen_[size_t(g)] : pre_credlen_[size_t(g)];
    if (!big && g >= kSmallGlyphs) g = 0;   // no small glyph: a space
    const uint8_t* glyph = (big ? media_.bigfont + g * kBigGlyph : media_.smallfont + g * kSmallGlyph);
    for (int32_t k = 0; k < 2; ++k) {
      const int32_t r = glyph_row + k;
      const uint8_t* src = r >= 0 && r < cell_h ? glyph + r * cell_w : nullptr;
      GlyphRow(screen_, x, kLastRow - 1 + k, src, cell_w, true);
    }
    x += advance;
  }
}

// The same pass goes on to CommandPass with the count set here, and later passes run down to 0, so
// 64 gives 65 passes unless the show ends first.
void CreditsShow::StartCommand() {
  switch (doing_) {
    case 1:
    case 3:
    case 7:
    case 8: nexttime_ = 64; break;
    case 2:
      print2lines();
      nexttime_ = 192;
      break;
    case 4:
    case 5:
      line_len_ = getline(line_, sizeof line_);
      if (doing_ == 4) line_len_ *= 2;
      // A caption may have left the text colours dark. lasttf_ follows, so that a later fade-out
      // starts from full brightness.
      pre_settextfade(media_.fadepal, 0);
      lasttf_ = 0;
      // 17 down to 0 makes 18 passes of two rows, enough for a 34-row glyph; 8 down to 0 makes 18
      // rows for a 17-row one.
      nexttime_ = doing_ == 4 ? 17 : 8;
      break;
    case 6:
      print2lines();
      nexttime_ = 128;
      break;
    case 100:
      // Faded captions are still in the buffer and would reappear once the text colours return.
      clearthebastard(screen_);
      nexttime_ = 1;
      break;
    default: alldone_ = true; break;   // 0 and every unknown number
  }
}

void CreditsShow::CommandPass() {
  const int32_t n = nexttime_;
  const uint8_t* pal = media_.fadepal;
  auto text = [&](int32_t amount) {
    pre_settextfade(pal, amount);
    lasttf_ = amount;
  };
  switch (doing_) {
    case 1:
      pre_setvorlixfade(pal, n);
      lastaf_ = n;
      break;
    case 2:
      // Counts 192 to 129 fade in from 64 to 1, 128 to 64 hold, and 63 to 0 fade out from 1 to 64.
      if (n > 128) text(n - 128);
      else if (n < 64) text(64 - n);
      break;
    case 3:
      pre_setvorlixfade(pal, 64 - n);
      lastaf_ = 64 - n;
      break;
    case 4:
    case 5:
      scrollup2(screen_);
      TextAtBottom(doing_ == 4, doing_ == 4 ? 34 - 2 * n : 16 - 2 * n);
      fadeedges(screen_);
      break;
    case 6:
      if (n > 64) text(n - 64);
      break;
    case 7: text(64 - n); break;
    case 8:
      // max() keeps the fade-out from first brightening what is already dark: with lastaf_ at 30
      // the picture holds until 64 - n passes 30.
      pre_setvorlixfade(pal, std::max(64 - n, lastaf_));
      pre_settextfade(pal, std::max(64 - n, lasttf_));
      if (n == 1) alldone_ = true;
      break;
    default: break;
  }
}

// The hang image must be off before scrolling and edge fading touch its area, and the patch under
// it is saved again only after the command has changed the screen.
bool CreditsShow::Pass(bool right_button) {
  // restorehangb
  for (int32_t y = 0; y < kHangH; ++y)
    std::memcpy(screen_ + (kHangY + y) * kScreenWidth + kHangX, hang_back_ + y * kHangW, kHangW);
  // Testing doing_ keeps a held button from restarting the count.
  if (right_button && doing_ != 8) {
    doing_ = 8;
    nexttime_ = 64;
  }
  // nexttime_ starts at 0, so the first pass already reads a command.
  if (--nexttime_ < 0) {
    doing_ = getlistact();
    StartCommand();
  }
  CommandPass();
  // storehangb, printhang
  for (int32_t y = 0; y < kHangH; ++y) {
    uint8_t* row = screen_ + (kHangY + y) * kScreenWidth + kHangX;
    std::memcpy(hang_back_ + y * kHangW, row, kHangW);
    for (int32_t x = 0; x < kHangW; ++x)
      if (const uint8_t p = media_.hang[y * kHangW + x]) row[x] = p;
  }
  return !alldone_;
}

namespace {

void ReadOrEnd(const char* name, uint8_t* buffer, int32_t size, const char* message) {
  if (!ScreenReadFile(name, buffer, size)) end(message);
}

}  // namespace

int32_t credits(int32_t) {
  PaletteFadeOff();
  ScreenBegin();
  uint8_t* const scratch = Screen2;
  ReadOrEnd("file\\top1.pal", Pal1.data(), 768, "Can't find credit pal");
  ReadOrEnd("file\\top1.pal", scratch + kFadePalAt, 768, "Can't find credit pal");
  ReadOrEnd("file\\top1.bin", Screen1, kPlaneSize, "Can't find credit pix");
  std::memset(Screen1 + (kAreaTop + 1) * kScreenWidth, 0, size_t(kLastRow - kAreaTop) * kScreenWidth);
  ReadOrEnd("file\\hang.bin", scratch + kHangAt, kHangBytes, "Can't find credit hang");
  ReadOrEnd("file\\bf.bin", scratch + kBigAt, kBigGlyphs * kBigGlyph, "Can't find credit bf");
  // Colour 39 enters as 39 - 7 = 32, the lowest that fadeedges raises; 32 would enter as 25, among
  // the picture's colours, and stay there.
  std::replace(scratch + kBigAt, scratch + kBigAt + kBigGlyphs * kBigGlyph, uint8_t(32), uint8_t(39));
  ReadOrEnd("file\\sf.bin", scratch + kSmallAt, kSmallGlyphs * kSmallGlyph, "Can't find credit sf");
  DosFile* f = dos_fopen(CD("file\\plimo"), "rb");
  if (!f) end("Can't find credit plimo");
  const long length = dos_filelength(f);
  const size_t size = std::min<size_t>(length > 0 ? size_t(length) : 0, kCreditsScriptMax);
  const size_t got = dos_fread(scratch + kScriptAt, 1, size, f);
  dos_fclose(f);

  CreditsMedia media;
  media.hang = scratch + kHangAt;
  media.bigfont = scratch + kBigAt;
  media.smallfont = scratch + kSmallAt;
  media.fadepal = scratch + kFadePalAt;
  media.script = scratch + kScriptAt;
  // The count actually read bounds the script, so a short read leaves no stale bytes to parse.
  media.script_size = got;
  buf2vesascn();   // while the display is still black
  CreditsShow show(media, Screen1, scratch + kHangBackAt);

  AM_SOUND = loadsample(CD("wavs\\zebwalkl.wav"));
  loopsoundset = 1;
  playas(AM_SOUND, 200, 0);
  do {
    addupdatemb();
    WaitRetrace();
    // Each present shows what the previous pass drew.
    pre_buf2vesascn();
  } while (show.Pass(RightDown()));
  stopas(0);
  killsample(AM_SOUND);
  loopsoundset = 0;
  return 0;
}
