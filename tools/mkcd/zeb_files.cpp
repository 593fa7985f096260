#include "tools/mkcd/zeb_files.h"

#include <algorithm>

#include "common/font.h"
#include "tools/mkcd/canvas.h"
#include "tools/mkcd/mkcd.h"

namespace {

// Pointer colours that read on every picture: 226 is near black and 255 white in the game's
// palette and in every location's (whose 208..255 are one grey ramp).
constexpr int kPointerDark = 226, kPointerLight = 255;

// Writes `label` with its top-left at (x, y) (nothing when `c` is null) in the text font at
// num / den of its size, each letter scaled on its own and set `squeeze` pixels closer to the one
// before, so that their outlines overlap; returns the width the letters take.
int Letters(Canvas* c, int x, int y, const char* label, int num, int den, int squeeze) {
  int pen = 0, right = 0;
  for (const char* s = label; *s; ++s) {
    const char letter[2] = {*s, 0};
    if (c) c->text_scaled(x + pen, y, letter, num, den);
    right = pen + GlyphAdvance(uint8_t(*s)) * num / den;
    pen = right - squeeze;
  }
  return right;
}

// A pointer picture: an arrow edged in black whose tip is the point a click acts on, and the name
// of its verb as the verb panel writes it, whole: full size where it fits the picture's width,
// else at two thirds, set closer where it must be. A verb pointer acts at its top-left corner:
// the arrow starts there and the word is centred in the rows below the arrow. The plain pointer
// acts at the mouse, (24, 17) into the picture: the arrow starts there and the word (GO, OUT)
// stands in the rows above the tip, centred on it, in the arrow's two tones. The arrow is filled
// white; where a click would find nothing (off the floor, nothing under a verb) only every other
// pixel is, so the room shows through. The arrow has only the pointer's two tones, which read the
// same in every location's palette.
Canvas Pointer(const char* label, bool over_nothing, int tip_x, int tip_y) {
  Canvas c(50, 35);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x <= y / 2 + y / 4 && x < 12; ++x) {
      const bool edge = x == 0 || x == y / 2 + y / 4 || y == 15;
      if (edge || !over_nothing || (x + y) % 2 == 0) c.put(tip_x + x, tip_y + y, edge ? kPointerDark : kPointerLight);
    }
  static constexpr int kSizes[][3] = {{1, 1, 0}, {2, 3, 0}, {2, 3, 1}, {2, 3, 2}};   // num, den, squeeze
  for (const auto& s : kSizes) {
    const int width = Letters(nullptr, 0, 0, label, s[0], s[1], s[2]);
    if (width > c.w - 2) continue;
    const int rows = kGlyphRows * s[0] / s[1];
    if (tip_y == 0) {
      Letters(&c, 2, 17 + (kGlyphRows - rows) / 2, label, s[0], s[1], s[2]);
    } else {
      Canvas word(c.w, tip_y);
      Letters(&word, std::clamp(tip_x - width / 2, 1, c.w - 1 - width), (tip_y - rows) / 2, label, s[0], s[1], s[2]);
      for (int y = 0; y < word.h; ++y)
        for (int x = 0; x < word.w; ++x)
          if (const int tone = word.get(x, y)) c.put(x, y, tone == 1 ? kPointerDark : kPointerLight);
    }
    break;
  }
  return c;
}

// A strip of `frames` pictures of w x h: a tile whose marker moves along the bottom edge.
std::vector<uint8_t> Animation(int frames, int w, int h, int ramp, const char* label) {
  std::vector<uint8_t> out;
  for (int f = 0; f < frames; ++f) {
    const bool fits = Canvas::text_width(label) <= w - 4;
    Canvas c = Tile(w, h, ramp, fits ? label : nullptr, 2);
    if (!fits) c.text_scaled(3, 4, label, 2, 3);
    int x = 3 + f * (w - 10) / std::max(1, frames - 1);
    c.fill(x, h - 8, x + 5, h - 3, zeb_ramp(kYellow, 15));
    out.insert(out.end(), c.px.begin(), c.px.end());
  }
  return out;
}

}  // namespace

std::array<uint8_t, 768> zeb_demo_palette() {
  std::array<uint8_t, 768> p{};
  auto set = [&](int i, int r, int g, int b) {
    p[size_t(3 * i)] = uint8_t(r);
    p[size_t(3 * i + 1)] = uint8_t(g);
    p[size_t(3 * i + 2)] = uint8_t(b);
  };
  for (int i = 1; i < 32; ++i) set(i, 2 * i + 1, 2 * i + 1, 2 * i + 1);
  static constexpr int kHues[10][3] = {{63, 8, 8},  {63, 36, 4}, {63, 60, 8},  {10, 56, 10},
                                       {8, 58, 60}, {12, 20, 63}, {44, 12, 60}, {63, 24, 44},
                                       {44, 28, 12}, {8, 44, 36}};
  for (int r = 0; r < 10; ++r)
    for (int s = 0; s < 16; ++s) {
      // Shade 0 is a quarter of the hue, shade 15 the hue lifted towards white.
      auto ch = [&](int v) { return s < 10 ? v * (s + 3) / 12 : v + (63 - v) * (s - 9) / 8; };
      set(zeb_ramp(r, s), std::min(63, ch(kHues[r][0])), std::min(63, ch(kHues[r][1])),
          std::min(63, ch(kHues[r][2])));
    }
  // 192..255: bright distinct colours, so every tone of every text colour set shows; 226, the
  // outline tone of all sets, is near black.
  for (int i = 192; i < 256; ++i) {
    int k = i - 192;
    set(i, 20 + (k * 37) % 44, 20 + (k * 23) % 44, 20 + (k * 53) % 44);
  }
  set(226, 4, 4, 8);
  set(255, 63, 63, 63);
  return p;
}

std::vector<ZebCdFile> zeb_resident_files() {
  std::vector<ZebCdFile> files;
  auto pal = zeb_demo_palette();
  files.push_back({"gfx/palette/zeb.pal", std::vector<uint8_t>(pal.begin(), pal.end())});

  Canvas icon = Tile(48, 48, kBrown, "INV", 14);
  files.push_back({"gfx/mouse/invent.bin", icon.px});

  // Pointer shapes, 1,750 bytes each: plain off and on the floor, then look, talk, pick up, use
  // and attack in pairs, then exit; the rest of the file is unused.
  static constexpr const char* kPointerWords[] = {"GO",   "GO",  "LOOK", "LOOK",   "TALK",   "TALK",
                                                  "TAKE", "TAKE", "USE", "USE",  "ATTACK", "ATTACK", "OUT"};
  std::vector<uint8_t> point;
  for (size_t i = 0; i < std::size(kPointerWords); ++i) {
    const bool plain = i < 2 || i == 12;   // the walk and exit pointers, drawn at the mouse
    const bool over_nothing = i == 0 || (i >= 2 && i < 12 && i % 2 == 1);
    append(point, Pointer(kPointerWords[i], over_nothing, plain ? 24 : 0, plain ? 17 : 0));
  }
  files.push_back({"gfx/mouse/point.bin", Pad(point, 24600)});

  // The verb panel: a face (eyes, mouth), two hands and the feet, each at the place where the
  // highlight of its verb is drawn, with the verb's name beside it; below them the frame of the
  // verb's animation and of its caption.
  Canvas panel(86, 215);
  panel.fill(0, 0, 86, 215, zeb_ramp(kTeal, 5));
  panel.frame(0, 0, 86, 215, zeb_ramp(kTeal, 14));
  struct Zone { int ramp; const char* label; int x, y, w, h, label_x, label_y; };
  static constexpr Zone kZones[] = {{kCyan, "LOOK", 24, 27, 38, 12, 26, 2},
                                    {kPink, "TALK", 24, 39, 38, 10, 26, 50},
                                    {kGreen, "TAKE", 14, 70, 18, 18, 4, 90},
                                    {kOrange, "USE", 51, 76, 18, 18, 50, 96},
                                    {kRed, "ATTACK", 14, 128, 58, 20, 14, 110}};
  for (const Zone& z : kZones) {
    panel.fill(z.x, z.y, z.x + z.w, z.y + z.h, zeb_ramp(z.ramp, 5));
    panel.frame(z.x, z.y, z.x + z.w, z.y + z.h, zeb_ramp(z.ramp, 1));
    panel.text_scaled(z.label_x, z.label_y, z.label, 2, 3);
  }
  panel.frame(16, 149, 70, 188, zeb_ramp(kTeal, 14));   // the animation at (17, 150)
  panel.frame(5, 189, 81, 205, zeb_ramp(kTeal, 14));    // the caption at (6, 190)
  files.push_back({"gfx/mouse/inter1.bin", panel.px});

  files.push_back({"gfx/mouse/eyes.bin", Tile(38, 12, kCyan, nullptr).px});
  files.push_back({"gfx/mouse/mouth.bin", Tile(38, 10, kPink, nullptr).px});
  files.push_back({"gfx/mouse/lhand.bin", Tile(18, 18, kGreen, nullptr).px});
  files.push_back({"gfx/mouse/rhand.bin", Tile(18, 18, kOrange, nullptr).px});
  files.push_back({"gfx/mouse/feet.bin", Tile(58, 20, kRed, nullptr).px});

  // Captions 74 x 14: look, attack, pick up, use, talk; the sixth is unused.
  std::vector<uint8_t> write;
  struct Shape { int ramp; const char* label; };
  static constexpr Shape kCaptions[] = {{kCyan, "LOOK"}, {kRed, "ATTACK"}, {kGreen, "TAKE"},
                                        {kOrange, "USE"}, {kPink, "TALK"}};
  for (const Shape& s : kCaptions) append(write, Tile(74, 14, s.ramp, s.label, -2));
  files.push_back({"gfx/mouse/write.bin", Pad(write, 6216)});

  files.push_back({"gfx/mouse/act1.bin", Animation(5, 52, 37, kCyan, "LOOK")});
  files.push_back({"gfx/mouse/act5.bin", Animation(8, 52, 37, kPink, "TALK")});
  files.push_back({"gfx/mouse/act3.bin", Animation(7, 52, 37, kGreen, "TAKE")});
  files.push_back({"gfx/mouse/act4.bin", Animation(7, 52, 37, kOrange, "USE")});
  files.push_back({"gfx/mouse/act2.bin", Animation(4, 52, 37, kRed, "ATTACK")});
  return files;
}

bool mkcd_write_zeb_files(const std::string& cd_root, std::string& error) {
  for (const ZebCdFile& f : zeb_resident_files())
    if (!mkcd_write_file(cd_root, f.name, f.bytes, error)) return false;
  return true;
}
