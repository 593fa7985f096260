#include "tools/mkcd/options_files.h"

#include <filesystem>

#include "tools/mkcd/canvas.h"
#include "tools/mkcd/wav.h"

namespace {

constexpr int kW = 640, kH = 480;
constexpr int kBlack = 1;
int Ink(int ramp, int shade) { return zeb_ramp(ramp, shade); }

struct Files {
  std::vector<ZebCdFile> list;
  void add(const std::string& name, std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size, 0);
    list.push_back({name, std::move(bytes)});
  }
  void palette(const std::string& name) {
    auto p = zeb_demo_palette();
    list.push_back({name, std::vector<uint8_t>(p.begin(), p.end())});
  }
  void sound(const std::string& name, uint32_t pitch, uint32_t length_ms = 160) {
    WavSound s;
    s.pitch_hz = pitch;
    s.length_ms = length_ms;
    list.push_back({name, wav_make(s)});
  }
};

// The options menu: the rows' strips, their pointer ranges lie around them.
struct MenuRow {
  int strip;
  const char* label;
};
constexpr MenuRow kMenu[10] = {{113, "RESUME"},     {133, "SAVE GAME"},  {153, "LOAD GAME"},
                               {173, "RESTART"},    {212, ""},  {233, "TEXT SPEED"},
                               {274, "VOLUME"},     {320, "TEST SOUND"}, {358, "CREDITS"},
                               {410, "QUIT"}};

// A 256 x 18 strip with its label, normal (dark) or highlighted (bright).
Canvas Strip(const char* label, bool lit) {
  Canvas c(256, 18);
  c.fill(0, 0, 256, 18, lit ? Ink(kYellow, 12) : Ink(kBlue, 4));
  c.frame(0, 0, 256, 18, lit ? Ink(kOrange, 14) : Ink(kBlue, 8));
  c.text_scaled(8, 2, label, 4, 5);
  return c;
}

// A 120 x 18 subtitle switch image; it is the label of its row.
Canvas Switch(bool on, bool lit) {
  Canvas c(120, 18);
  c.fill(0, 0, 120, 18, on ? Ink(kGreen, lit ? 12 : 6) : Ink(kRed, lit ? 12 : 6));
  c.frame(0, 0, 120, 18, kBlack);
  c.text_centred(0, 120, 3, on ? "SUBTITLES ON" : "SUBTITLES OFF", 3, 4);
  return c;
}

Canvas Segment(bool lit) {
  Canvas c(16, 20);
  c.fill(0, 0, 16, 20, lit ? Ink(kYellow, 15) : Ink(kBlue, 2));
  c.frame(0, 0, 16, 20, kBlack);
  return c;
}

// The pointer: an arrow whose tip is the centre, the point the screens test.
Canvas Arrow() {
  Canvas c(32, 32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x <= y * 2 / 3; ++x)
      c.put(16 + x, 16 + y, x == 0 || x == y * 2 / 3 || y == 15 ? kBlack : Ink(kYellow, 14));
  return c;
}

void Options(Files& f) {
  Canvas pic(kW, kH);
  pic.fill(0, 0, kW, kH, Ink(kBlue, 1));
  pic.text_centred(0, kW, 40, "OPTIONS");
  Canvas sheet(kW, kH);
  for (const MenuRow& row : kMenu) {
    pic.blit(Strip(row.label, false), 192, row.strip);
    sheet.blit(Strip(row.label, false), 126, row.strip);
    sheet.blit(Strip(row.label, true), 383, row.strip);
  }
  sheet.blit(Switch(false, false), 1, 1);
  sheet.blit(Switch(true, false), 1, 20);
  sheet.blit(Switch(false, true), 1, 39);
  sheet.blit(Switch(true, true), 1, 58);
  for (int i = 0; i < 10; ++i)
    for (int y : {251, 292}) {
      sheet.blit(Segment(false), 176 + 16 * i, y);
      sheet.blit(Segment(true), 433 + 16 * i, y);
      pic.blit(Segment(false), 242 + 16 * i, y);
    }
  f.palette("file/allo.pal");
  f.add("file/allo.bin", pic.px, size_t(kW * kH));
  f.add("file/oooo.bin", sheet.px, size_t(kW * kH));
  f.add("file/pointer.bin", Arrow().px, 13824);
  f.sound("file/tst.wav", 880, 300);
}

// ---- The save and load choosers ----

// Colours of the choosers' list text: the normal set (1, 164, 162, 159, 157, 156) in greys and
// white, the highlighted set (1, 167, 189, 188, 186, 184) in yellows.
std::vector<uint8_t> ChooserPalette() {
  auto p = zeb_demo_palette();
  auto set = [&](int i, int r, int g, int b) {
    p[size_t(3 * i)] = uint8_t(r);
    p[size_t(3 * i + 1)] = uint8_t(g);
    p[size_t(3 * i + 2)] = uint8_t(b);
  };
  set(164, 56, 56, 58);
  set(162, 63, 63, 63);
  set(159, 50, 50, 54);
  set(157, 63, 63, 63);
  set(156, 42, 42, 46);
  set(167, 63, 58, 20);
  set(189, 63, 63, 32);
  set(188, 60, 52, 10);
  set(186, 63, 63, 46);
  set(184, 52, 42, 6);
  return {p.begin(), p.end()};
}

constexpr int kButtonFace = zeb_ramp(kTeal, 8);
constexpr int kListGround = zeb_ramp(kBlue, 1);

// A bevelled button: raised (light top-left edge) or pressed (dark top-left edge, the label one
// pixel down and right).
Canvas Button(int w, int h, bool pressed) {
  Canvas c(w, h);
  c.fill(0, 0, w, h, pressed ? zeb_ramp(kTeal, 6) : kButtonFace);
  const int light = zeb_ramp(kTeal, 14), dark = zeb_ramp(kTeal, 2);
  for (int i = 0; i < 3; ++i) {
    for (int x = i; x < w - i; ++x) {
      c.put(x, i, pressed ? dark : light);
      c.put(x, h - 1 - i, pressed ? light : dark);
    }
    for (int y = i; y < h - i; ++y) {
      c.put(i, y, pressed ? dark : light);
      c.put(w - 1 - i, y, pressed ? light : dark);
    }
  }
  return c;
}

Canvas LabelButton(int w, int h, const char* label, bool pressed) {
  Canvas c = Button(w, h, pressed);
  const int shift = pressed ? 1 : 0;
  c.text_centred(shift, w + shift, (h - kGlyphRows) / 2 + shift, label);
  return c;
}

// A 75 x 150 arrow button pointing up or down.
Canvas ArrowButton(bool up, bool pressed) {
  Canvas c = Button(75, 150, pressed);
  const int shift = pressed ? 1 : 0;
  for (int row = 0; row < 40; ++row) {
    const int y = up ? 45 + row : 104 - row, half = row * 2 / 3;
    for (int x = 37 - half; x <= 37 + half; ++x)
      c.put(x + shift, y + shift, row == 39 || x == 37 - half || x == 37 + half ? kBlack : Ink(kYellow, 13));
  }
  c.fill(30 + shift, up ? 85 + shift : 40 + shift, 45 + shift, up ? 110 + shift : 65 + shift, Ink(kYellow, 13));
  return c;
}

// The sheet (376 x 288): cancel and OK raised in row 0 and pressed in row 69, the arrows from
// row 138 (up raised, up pressed, down raised, down pressed).
Canvas ButtonSheet() {
  Canvas sheet(376, 288);
  for (int pressed = 0; pressed < 2; ++pressed) {
    sheet.blit(LabelButton(230, 69, "CANCEL", pressed), 0, 69 * pressed);
    sheet.blit(LabelButton(146, 69, "OK", pressed), 230, 69 * pressed);
    sheet.blit(ArrowButton(true, pressed), 75 * pressed, 138);
    sheet.blit(ArrowButton(false, pressed), 150 + 75 * pressed, 138);
  }
  return sheet;
}

// The chooser picture: title, the list area (x 200..575) and the four buttons raised in place.
Canvas ChooserPicture(const char* title, bool save) {
  Canvas pic(kW, kH);
  pic.fill(0, 0, kW, kH, Ink(kTeal, 3));
  pic.text_centred(0, kW, 24, title, 2, 1);
  pic.fill(196, 119, 580, 312, kBlack);
  pic.fill(197, 120, 579, 311, kListGround);
  if (save) pic.fill(197, 145, 579, 148, kBlack);   // the name line above the list
  pic.blit(LabelButton(230, 69, "CANCEL", false), 358, 333);
  pic.blit(LabelButton(146, 69, "OK", false), 170, 333);
  pic.blit(ArrowButton(true, false), 72, 69);
  pic.blit(ArrowButton(false, false), 72, 249);
  return pic;
}

// The chooser font: the text font's glyphs of codes 32..103 in 3 columns of 22 pixels and 24 rows
// of 19 lines; a glyph's top row lies one line above its cell (for the first row, off the image).
Canvas ChooserFont() {
  Canvas font(66, 456);
  for (int c = 32; c <= 103; ++c) {
    const uint8_t* cells = GlyphCells(c);
    const int col = (c - 32) / 24, row = (c - 32) % 24;
    for (int y = 0; y < kGlyphRows; ++y)
      for (int x = 0; x < kGlyphCols; ++x)
        if (uint8_t t = cells[y * kGlyphCols + x]) font.put(22 * col + x, 19 * row - 1 + y, t);
  }
  return font;
}

void Choosers(Files& f) {
  f.list.push_back({"file/alls.pal", ChooserPalette()});
  f.add("file/alls.bin", ChooserPicture("Save game", true).px, size_t(kW * kH));
  f.list.push_back({"file/alll.pal", ChooserPalette()});
  f.add("file/alll.bin", ChooserPicture("Load game", false).px, size_t(kW * kH));
  f.add("file/buts.bin", ButtonSheet().px, 376 * 288);
  f.add("file/f.bin", ChooserFont().px, 66 * 456);
}

// ---- The credits ----

// The credits palette: colours 0..31 of the title picture (black, then greys warming to gold), and
// 28 text hues in ramps of eight: index 32 + 8k + j is hue k at brightness j + 1 of 8, so text
// inked at the top of a ramp (39 + 8k) darkens and brightens through its ramp one step at a time.
constexpr int kCreditHues[28][3] = {
    {12, 12, 20}, {63, 63, 63}, {63, 60, 36}, {63, 52, 16}, {56, 44, 8},  {40, 52, 63}, {20, 36, 63},
    {63, 24, 24}, {24, 63, 24}, {63, 40, 63}, {40, 63, 63}, {63, 63, 24}, {48, 48, 48}, {63, 48, 32},
    {32, 48, 32}, {48, 32, 16}, {16, 48, 48}, {48, 16, 48}, {63, 32, 8},  {8, 32, 63},  {32, 63, 48},
    {63, 48, 48}, {48, 63, 32}, {36, 36, 63}, {63, 36, 48}, {24, 24, 40}, {56, 56, 40}, {40, 56, 56}};
// The text font's tones 1..6 as hues: a dark outline, white and yellow shading.
constexpr int kToneHue[6] = {0, 1, 2, 3, 1, 4};
constexpr int CreditInk(int hue) { return 39 + 8 * hue; }

std::vector<uint8_t> CreditPalette() {
  std::vector<uint8_t> p(768, 0);
  for (int i = 1; i < 32; ++i) {
    p[size_t(3 * i)] = uint8_t(2 * i + 1);
    p[size_t(3 * i + 1)] = uint8_t(2 * i + 1 - i / 4);
    p[size_t(3 * i + 2)] = uint8_t(i + i / 2);
  }
  for (int k = 0; k < 28; ++k)
    for (int j = 0; j < 8; ++j)
      for (int c = 0; c < 3; ++c) p[size_t(3 * (32 + 8 * k + j) + c)] = uint8_t(kCreditHues[k][c] * (j + 1) / 8);
  return p;
}

// The title picture over rows 0..190 in colours 0..31; the rows below are the show's own.
Canvas CreditTitle() {
  Canvas pic(kW, kH);
  for (int y = 0; y <= 190; ++y) pic.fill(0, y, kW, y + 1, 2 + y / 32);
  pic.text_centred(0, kW, 30, "VORLIX", 4, 1);
  pic.text_centred(0, kW, 120, "The people and the parts", 3, 2);
  return pic;
}

// A small glyph (20 x 17) of the text font for code c in the credits inks.
Canvas CreditGlyph(int c) {
  Canvas g(20, 17);
  if (const uint8_t* cells = GlyphCells(c))
    for (int y = 0; y < kGlyphRows; ++y)
      for (int x = 0; x < kGlyphCols; ++x)
        if (uint8_t t = cells[y * kGlyphCols + x]) g.put(x, y, CreditInk(kToneHue[t - 1]));
  return g;
}

std::vector<uint8_t> CreditFont(bool big) {
  std::vector<uint8_t> out;
  for (int c = 32; c <= (big ? 129 : 123); ++c) {
    const Canvas small = c <= 123 ? CreditGlyph(c) : Canvas(20, 17);
    if (!big) {
      append(out, small);
      continue;
    }
    Canvas g(40, 34);
    for (int y = 0; y < 34; ++y)
      for (int x = 0; x < 40; ++x) g.put(x, y, small.get(x / 2, y / 2));
    append(out, g);
  }
  return out;
}

// The credits script: every command, lines ended by CR LF.
std::vector<uint8_t> CreditScript() {
  static constexpr const char* kLines[] = {
      "1~", "2~", "VORLIX", "an adventure", "4~", "THE ADVENTURE", "5~", "zeb: locations and the hero",
      "5~", "the inventory and the story days", "5~", "options, save and load", "5~", "the puzzle screens",
      "4~", "", "4~", "THE 3D SECTION", "5~", "ray: the maze, weapons and foes", "4~", "", "100~", "6~",
      "THE INSTALLER", "install and cinerun", "7~", "4~", "THE PLATFORM", "5~",
      "display, sound, video and files", "5~", "mkcd: the demo CD", "4~", "", "3~", "8~"};
  std::string text;
  for (const char* line : kLines) text += std::string(line) + "\r\n";
  return {text.begin(), text.end()};
}

void Credits(Files& f) {
  f.list.push_back({"file/top1.pal", CreditPalette()});
  f.add("file/top1.bin", CreditTitle().px, size_t(kW * kH));
  // The show keeps its hang image (16 x 47) drawn over the top edge of the scrolling area; the
  // demo's title has nothing that would hang there, so the image is all transparent.
  f.add("file/hang.bin", {}, 16 * 47);
  f.add("file/bf.bin", CreditFont(true), 98 * 1360);
  f.add("file/sf.bin", CreditFont(false), 92 * 340);
  f.list.push_back({"file/plimo", CreditScript()});
}

}  // namespace

std::vector<ZebCdFile> options_screen_files() {
  Files f;
  Options(f);
  Choosers(f);
  Credits(f);
  return f.list;
}

bool mkcd_write_options_files(const MkcdPaths& paths, std::string& error) {
  for (const ZebCdFile& file : options_screen_files())
    if (!mkcd_write_file(paths.cd, file.name, file.bytes, error)) return false;
  if (!paths.install.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(paths.install) / "save", ec);
    if (ec) {
      error = "cannot create the save folder: " + ec.message();
      return false;
    }
  }
  return true;
}
