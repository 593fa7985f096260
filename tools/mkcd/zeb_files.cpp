#include "tools/mkcd/zeb_files.h"

#include <algorithm>

#include "common/font.h"
#include "tools/mkcd/canvas.h"
#include "tools/mkcd/mkcd.h"

namespace {

// A pointer picture: an arrow from the top-left corner and a short name of its verb; on-floor
// variants carry a dot beside the arrow.
Canvas Pointer(int ramp, const char* label, bool on_floor) {
  Canvas c(50, 35);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x <= y / 2 + y / 4 && x < 12; ++x)
      c.put(x, y, x == 0 || x == y / 2 + y / 4 || y == 15 ? zeb_ramp(ramp, 1) : zeb_ramp(ramp, 12));
  if (on_floor) c.fill(14, 2, 20, 8, zeb_ramp(ramp, 14));
  c.text(2, 17, label);
  return c;
}

// A strip of `frames` pictures of w x h: a tile whose marker moves along the bottom edge.
std::vector<uint8_t> Animation(int frames, int w, int h, int ramp, const char* label) {
  std::vector<uint8_t> out;
  for (int f = 0; f < frames; ++f) {
    Canvas c = Tile(w, h, ramp, label, 2);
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
  struct Shape { int ramp; const char* label; };
  static constexpr Shape kShapes[] = {{kBlue, "GO"},    {kBlue, "GO"},    {kCyan, "EYE"},
                                      {kCyan, "EYE"},   {kPink, "SAY"},   {kPink, "SAY"},
                                      {kGreen, "GET"},  {kGreen, "GET"},  {kOrange, "USE"},
                                      {kOrange, "USE"}, {kRed, "HIT"},    {kRed, "HIT"},
                                      {kYellow, "OUT"}};
  std::vector<uint8_t> point;
  for (size_t i = 0; i < std::size(kShapes); ++i)
    append(point, Pointer(kShapes[i].ramp, kShapes[i].label, i % 2 == 1 && i < 12));
  files.push_back({"gfx/mouse/point.bin", Pad(point, 24600)});

  // The verb panel: five zones with the names of their verbs.
  Canvas panel(86, 215);
  panel.fill(0, 0, 86, 215, zeb_ramp(kTeal, 5));
  panel.frame(0, 0, 86, 215, zeb_ramp(kTeal, 14));
  static constexpr Shape kZones[] = {{kCyan, "LOOK"}, {kPink, "TALK"}, {kGreen, "TAKE"},
                                     {kOrange, "USE"}, {kRed, "KICK"}};
  for (int z = 0; z < 5; ++z) {
    int y = 4 + z * 42;
    panel.fill(4, y, 82, y + 38, zeb_ramp(kZones[z].ramp, 7));
    panel.frame(4, y, 82, y + 38, zeb_ramp(kZones[z].ramp, 1));
    panel.text(8, y + 10, kZones[z].label);
  }
  files.push_back({"gfx/mouse/inter1.bin", panel.px});

  files.push_back({"gfx/mouse/eyes.bin", Tile(38, 12, kCyan, nullptr).px});
  files.push_back({"gfx/mouse/mouth.bin", Tile(38, 10, kPink, nullptr).px});
  files.push_back({"gfx/mouse/lhand.bin", Tile(18, 18, kGreen, nullptr).px});
  files.push_back({"gfx/mouse/rhand.bin", Tile(18, 18, kOrange, nullptr).px});
  files.push_back({"gfx/mouse/feet.bin", Tile(58, 20, kRed, nullptr).px});

  // Captions 74 x 14: look, attack, pick up, use, talk; the sixth is unused.
  std::vector<uint8_t> write;
  static constexpr Shape kCaptions[] = {{kCyan, "LOOK"}, {kRed, "KICK"}, {kGreen, "TAKE"},
                                        {kOrange, "USE"}, {kPink, "TALK"}};
  for (const Shape& s : kCaptions) append(write, Tile(74, 14, s.ramp, s.label, -2));
  files.push_back({"gfx/mouse/write.bin", Pad(write, 6216)});

  files.push_back({"gfx/mouse/act1.bin", Animation(5, 52, 37, kCyan, "LOOK")});
  files.push_back({"gfx/mouse/act5.bin", Animation(8, 52, 37, kPink, "TALK")});
  files.push_back({"gfx/mouse/act3.bin", Animation(7, 52, 37, kGreen, "TAKE")});
  files.push_back({"gfx/mouse/act4.bin", Animation(7, 52, 37, kOrange, "USE")});
  files.push_back({"gfx/mouse/act2.bin", Animation(4, 52, 37, kRed, "KICK")});
  return files;
}

bool mkcd_write_zeb_files(const std::string& cd_root, std::string& error) {
  for (const ZebCdFile& f : zeb_resident_files())
    if (!mkcd_write_file(cd_root, f.name, f.bytes, error)) return false;
  return true;
}
