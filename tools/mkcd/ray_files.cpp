#include "tools/mkcd/ray_files.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/zerocomp_encode.h"

namespace {

void Put32(std::vector<uint8_t>& out, int32_t v) {
  const uint32_t u = uint32_t(v);
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(u >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

int AddVertex(RayLevelSpec& spec, int32_t x, int32_t y) {
  for (size_t i = 0; i < spec.vertices.size(); ++i)
    if (spec.vertices[i][0] == x && spec.vertices[i][1] == y) return int(i);
  spec.vertices.push_back({x, y});
  return int(spec.vertices.size() - 1);
}

// Ramp colour maxima (6-bit) of the demo palette.
constexpr uint8_t kRamps[8][3] = {{63, 63, 63}, {63, 12, 8},  {12, 58, 14}, {14, 24, 63},
                                  {63, 58, 12}, {10, 58, 60}, {48, 16, 60}, {63, 38, 10}};

uint8_t Ramp(int ramp, int shade) { return uint8_t(ramp * 32 + (shade < 0 ? 0 : shade > 31 ? 31 : shade)); }

// A glyph of the small font: five rows of `width` bits, the left pixel in the highest bit.
struct SmallGlyph {
  int width;
  std::array<uint8_t, 5> rows;
};

// The small font's glyphs, 5 rows high and mostly 3 wide. No two capitals differ in fewer than
// three pixels, so that one wrong or missing pixel never turns a word into another: D, N, M, T,
// W and X are wider, E has a full middle bar, U is round at the bottom and V pointed from the
// fourth row, and G, P and R are drawn apart from C, B and P.
const std::map<char, SmallGlyph>& Glyphs() {
  static const std::map<char, SmallGlyph> g = {
      {'0', {3, {7, 5, 5, 5, 7}}},      {'1', {3, {2, 6, 2, 2, 7}}},      {'2', {3, {7, 1, 7, 4, 7}}},
      {'3', {3, {7, 1, 7, 1, 7}}},      {'4', {3, {5, 5, 7, 1, 1}}},      {'5', {3, {7, 4, 7, 1, 7}}},
      {'6', {3, {7, 4, 7, 5, 7}}},      {'7', {3, {7, 1, 1, 1, 1}}},      {'8', {3, {7, 5, 7, 5, 7}}},
      {'9', {3, {7, 5, 7, 1, 7}}},      {'A', {3, {2, 5, 7, 5, 5}}},      {'B', {3, {6, 5, 6, 5, 6}}},
      {'C', {3, {3, 4, 4, 4, 3}}},      {'D', {4, {14, 9, 9, 9, 14}}},    {'E', {3, {7, 4, 7, 4, 7}}},
      {'F', {3, {7, 4, 6, 4, 4}}},      {'G', {3, {3, 4, 7, 5, 3}}},      {'H', {3, {5, 5, 7, 5, 5}}},
      {'I', {3, {7, 2, 2, 2, 7}}},      {'J', {3, {1, 1, 1, 5, 2}}},      {'K', {3, {5, 6, 4, 6, 5}}},
      {'L', {3, {4, 4, 4, 4, 7}}},      {'M', {5, {17, 27, 21, 17, 17}}}, {'N', {4, {9, 13, 11, 9, 9}}},
      {'O', {3, {2, 5, 5, 5, 2}}},      {'P', {3, {6, 5, 7, 4, 4}}},      {'Q', {3, {2, 5, 5, 6, 3}}},
      {'R', {3, {6, 5, 6, 6, 5}}},      {'S', {3, {3, 4, 2, 1, 6}}},      {'T', {5, {31, 4, 4, 4, 4}}},
      {'U', {3, {5, 5, 5, 5, 2}}},      {'V', {3, {5, 5, 5, 2, 2}}},      {'W', {5, {17, 17, 21, 27, 17}}},
      {'X', {5, {17, 10, 4, 10, 17}}},  {'Y', {3, {5, 5, 2, 2, 2}}},      {'Z', {3, {7, 1, 2, 4, 7}}},
      {'!', {3, {2, 2, 2, 0, 2}}},      {'?', {3, {7, 1, 2, 0, 2}}},      {'.', {3, {0, 0, 0, 0, 2}}},
      {',', {3, {0, 0, 0, 2, 4}}},      {'\'', {3, {2, 2, 0, 0, 0}}},     {'(', {3, {1, 2, 2, 2, 1}}},
      {')', {3, {4, 2, 2, 2, 4}}},      {'/', {3, {1, 1, 2, 4, 4}}},      {'-', {3, {0, 0, 7, 0, 0}}},
      {'+', {3, {0, 2, 7, 2, 0}}},      {':', {3, {0, 2, 0, 2, 0}}},      {'%', {3, {5, 1, 2, 4, 5}}},
      {'=', {3, {0, 7, 0, 7, 0}}},      {'"', {3, {5, 5, 0, 0, 0}}},      {'<', {3, {1, 2, 4, 2, 1}}},
      {'>', {3, {4, 2, 1, 2, 4}}},      {'_', {3, {0, 0, 0, 0, 7}}},      {'#', {3, {5, 7, 5, 7, 5}}}};
  return g;
}

// The hand picture of a weapon: two fists and the weapon, raised by `lift` rows.
std::vector<uint8_t> HandPicture(int w, int h, int weapon, int lift) {
  std::vector<uint8_t> pix(size_t(w) * size_t(h), 0);
  auto put = [&](int x, int y, uint8_t c) {
    y -= lift;
    if (x >= 0 && x < w && y >= 0 && y < h) pix[size_t(y) * size_t(w) + size_t(x)] = c;
  };
  for (int y = 16; y < h + lift; ++y)
    for (int x = 0; x < w; ++x) {
      const bool leftFist = x >= 2 && x < 24 && y >= 22;
      const bool rightFist = x >= w - 24 && x < w - 2 && y >= 22;
      if (leftFist || rightFist) {
        const bool knuckle = (y - 22) % 6 == 0 && y < 40;
        put(x, y, Ramp(7, knuckle ? 14 : 24 - (y - 22) / 4));
      }
    }
  if (weapon > 0) {
    static constexpr int kWeaponRamp[4] = {0, 0, 5, 6};
    const int ramp = kWeaponRamp[weapon];
    for (int y = 4; y < 30; ++y)
      for (int x = w / 2 - 5; x < w / 2 + 5; ++x) put(x, y, Ramp(ramp, weapon == 1 ? 20 + (x & 1) * 8 : 28 - (y - 4) / 3));
  }
  return pix;
}

}  // namespace

std::vector<uint8_t> ray_level_bytes(const RayLevelSpec& spec) {
  static constexpr uint8_t kMagic[12] = {'Q', 'Z', '*', '3', 'D', 'r', '*', 'V', 'e', 'r', '*', '0'};
  std::vector<uint8_t> out(kMagic, kMagic + 12);
  out.push_back(uint8_t('0' + spec.version));
  Put32(out, int32_t(spec.lines.size()));
  Put32(out, int32_t(spec.vertices.size()));
  for (const auto& l : spec.lines) {
    for (int32_t v : {l.a, l.b, l.flags, l.bottom, 0, l.texture, 0, l.top, 0}) Put32(out, v);
  }
  for (const auto& v : spec.vertices) {
    Put32(out, v[0]);
    Put32(out, v[1]);
  }
  for (int32_t v : {spec.startX, spec.startY, spec.startXFixed, spec.startYFixed, spec.eyeHeight,
                    spec.angle})
    Put32(out, v);
  if (spec.version <= 4) out.resize(out.size() + 262152, 0);
  Put32(out, int32_t(spec.textures.size()));
  for (const auto& t : spec.textures) {
    Put32(out, t.slot);
    out.push_back(t.width);
    out.push_back(t.height);
    out.insert(out.end(), t.texels.begin(), t.texels.end());
  }
  out.insert(out.end(), spec.palette.begin(), spec.palette.end());
  if (spec.version >= 2) out.push_back(uint8_t(spec.gamma));
  if (spec.version >= 3) {
    std::vector<uint8_t> lt = spec.lightTable;
    lt.resize(8192, 0);
    out.insert(out.end(), lt.begin(), lt.end());
  }
  if (spec.version >= 4) {
    std::array<std::array<int32_t, 256>, 6> arrays{};
    std::array<uint8_t, 256> subtype{};
    for (const auto& o : spec.objects) {
      const int s = o.slot & 255;
      arrays[0][s] = o.x;
      arrays[1][s] = o.y;
      arrays[2][s] = o.frame;
      arrays[3][s] = o.flags;
      arrays[4][s] = o.top;
      arrays[5][s] = o.bottom;
      subtype[s] = o.subtype;
    }
    for (const auto& a : arrays)
      for (int32_t v : a) Put32(out, v);
    if (spec.version >= 6) {
      out.insert(out.end(), subtype.begin(), subtype.end());
      Put32(out, spec.parameter);
    }
  }
  return out;
}

void ray_level_start(RayLevelSpec& spec, int32_t x, int32_t y, int32_t angle) {
  spec.startX = x;
  spec.startY = y;
  spec.startXFixed = x * 65536;
  spec.startYFixed = y * 65536;
  spec.angle = angle;
}

int ray_level_add_line(RayLevelSpec& spec, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                       int32_t texture, int32_t flags, int32_t top, int32_t bottom) {
  RayLevelLine l;
  l.a = AddVertex(spec, x0, y0);
  l.b = AddVertex(spec, x1, y1);
  l.flags = flags;
  l.texture = texture;
  l.top = top;
  l.bottom = bottom;
  spec.lines.push_back(l);
  return int(spec.lines.size() - 1);
}

int ray_level_add_box(RayLevelSpec& spec, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      int32_t texture, int32_t top, int32_t bottom, int32_t flags) {
  const int first = int(spec.lines.size());
  ray_level_add_line(spec, x0, y0, x1, y0, texture, flags, top, bottom);
  ray_level_add_line(spec, x1, y0, x1, y1, texture, flags, top, bottom);
  ray_level_add_line(spec, x1, y1, x0, y1, texture, flags, top, bottom);
  ray_level_add_line(spec, x0, y1, x0, y0, texture, flags, top, bottom);
  return first;
}

std::array<uint8_t, 768> ray_ramp_palette() {
  std::array<uint8_t, 768> pal{};
  for (int c = 0; c < 256; ++c)
    for (int k = 0; k < 3; ++k) pal[size_t(c) * 3 + size_t(k)] = uint8_t(kRamps[c >> 5][k] * (c & 31) / 31);
  pal[765] = pal[766] = pal[767] = 63;   // the letters' colour (see the light table)
  return pal;
}

std::vector<uint8_t> ray_ramp_light_table() {
  std::vector<uint8_t> lt(8192);
  for (int l = 0; l < 32; ++l)
    for (int c = 0; c < 256; ++c) lt[size_t(l) * 256 + size_t(c)] = uint8_t((c & 0xE0) | ((c & 31) * (l + 1) / 32));
  // The letters of the message line and the option pages take their row colours from colour
  // 255's entries at levels 11 to 31: white at every level, so that no row of a letter fades
  // into the wall or ceiling behind it as the orange ramp's top, halved at level 16, did.
  for (int l = 0; l < 32; ++l) lt[size_t(l) * 256 + 255] = 255;
  return lt;
}

std::vector<uint8_t> ray_pcc_bytes(int width, int height, const std::vector<uint8_t>& pixels,
                                   const std::array<uint8_t, 768>& palette6) {
  std::vector<uint8_t> out;
  out.push_back(0x0A);
  out.push_back(5);
  out.push_back(1);
  out.push_back(8);
  for (uint16_t v : {uint16_t(0), uint16_t(0), uint16_t(width - 1), uint16_t(height - 1),
                     uint16_t(320), uint16_t(200)})
    Put16(out, v);
  out.resize(64, 0);
  out.push_back(0);
  out.push_back(1);
  Put16(out, uint16_t(width));
  Put16(out, 1);
  out.resize(128, 0);
  for (int y = 0; y < height; ++y) {
    int x = 0;
    while (x < width) {
      const uint8_t v = pixels[size_t(y) * size_t(width) + size_t(x)];
      int run = 1;
      while (x + run < width && run < 63 && pixels[size_t(y) * size_t(width) + size_t(x + run)] == v) ++run;
      if (run == 1 && v < 0xC0) {
        out.push_back(v);
      } else {
        out.push_back(uint8_t(0xC0 | run));
        out.push_back(v);
      }
      x += run;
    }
  }
  out.push_back(12);
  for (uint8_t c : palette6) out.push_back(uint8_t(c << 2));
  return out;
}

std::vector<uint8_t> ray_small_font_bytes() {
  constexpr int kHeight = 6;
  std::array<int32_t, 256> offsets{};
  std::array<uint8_t, 256> widths{};
  std::vector<uint8_t> data;
  for (int ch = 33; ch < 127; ++ch) {
    char key = char(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    auto it = Glyphs().find(key);
    if (it == Glyphs().end()) continue;
    offsets[size_t(ch)] = int32_t(data.size());
    const SmallGlyph& glyph = it->second;
    widths[size_t(ch)] = uint8_t(glyph.width);
    for (int r = 0; r < kHeight; ++r)
      for (int k = 0; k < glyph.width; ++k)
        data.push_back(r < 5 && ((glyph.rows[size_t(r)] >> (glyph.width - 1 - k)) & 1) != 0 ? 1 : 0);
  }
  std::vector<uint8_t> out(10, 0);
  out.push_back(kHeight);
  out.resize(15, 0);
  for (int32_t o : offsets) Put32(out, o);
  out.resize(out.size() + 3, 0);
  out.insert(out.end(), widths.begin(), widths.end());
  out.resize(out.size() + 4, 0);
  Put32(out, int32_t(data.size()));
  out.resize(out.size() + 3, 0);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

namespace {

// An upright figure 32 x 64 (texel column u, row v from the top): head, body, arms and legs
// posed by `pose`, in the ramp of the enemy type.
int FigureTexel(int u, int v, int ramp, int pose, int frame) {
  const int dx = u - 16;
  if (pose == 4) {  // falling: the figure sinks and lies down over the frames
    const int drop = 12 * (frame + 1);
    const int y = v - drop;
    if (y < 0) return 0;
    if (frame >= 3) return (v > 52 && v < 62 && u > 2 && u < 30) ? Ramp(ramp, 10 + (u & 3)) : 0;
    return (dx * dx < 40 && y < 64 - drop) ? int(Ramp(ramp, 14)) : 0;
  }
  if (v < 14) return dx * dx + (v - 7) * (v - 7) < 36 ? int(Ramp(ramp, pose == 7 ? 31 : 26)) : 0;
  const bool body = v < 40 && dx > -6 && dx < 6;
  const int legShift = pose == 5 ? ((frame & 1) != 0 ? 3 : -3) : 0;
  const bool legs = v >= 40 && (dx == -4 + legShift || dx == -3 + legShift || dx == 3 - legShift ||
                                dx == 4 - legShift);
  bool arms = false;
  if (pose == 0) arms = v >= 16 && v < 36 && (dx == -8 || dx == 8);
  if (pose == 5) arms = v == 20 + (frame & 1) * 2 && dx > -14 && dx < 14;
  if (pose == 6) arms = (v == 18 && dx >= 6 && dx < 16) || (v >= 16 && v < 36 && dx == -8);
  if (pose == 7) arms = (v >= 4 && v < 20 && (dx == -10 || dx == 10));
  if (pose == 6 && (frame & 1) == 0 && v >= 15 && v < 22 && dx >= 13) return Ramp(4, 31);
  if (body || legs || arms) return Ramp(ramp, body ? 20 : 16);
  return 0;
}

// A door image: closed (step 0) is opaque steel with a band in the door's colour; each later
// step opens a wider see-through gap from the middle, and the last is all gap but its frame.
int DoorTexel(int u, int v, int ramp, int step, int steps) {
  const bool frame = u < 3 || u > 60 || v < 3;
  if (frame) return Ramp(0, 10);
  const int gap = steps <= 1 ? 32 : 30 * step / (steps - 1);
  if (u >= 32 - gap && u < 32 + gap) return 0;
  if (v > 28 && v < 36) return Ramp(ramp, 26);
  return Ramp(0, (u % 8 == 0) ? 12 : 18);
}


void AddFrames(RayLevelSpec& s, int first, int last, int w, int h, const std::function<int(int, int, int)>& f) {
  for (int slot = first; slot <= last; ++slot)
    ray_level_add_texture(s, slot, w, h, [&](int u, int v) { return f(u, v, slot - first); });
}

constexpr int kHealthFrame = 12, kArmourFrame = 13, kWeaponFrame = 14, kAmmoFrame = 18,
              kClueFrame = 19, kExitFrame = 7, kMarkFrame = 1;

}  // namespace

RayLevelSpec ray_demo_level(int set) {
  RayLevelSpec s;
  s.version = 7;
  s.palette = ray_ramp_palette();
  s.lightTable = ray_ramp_light_table();
  const bool sewer = set == 0;
  // The door types by level set (plain 0x2000 is type 0, the side room's 0x1000 type 1).
  static constexpr int32_t kDoorClosed[2][7] = {{135, 142, 0, 0, 221, 135, 142},
                                                {192, 200, 210, 0, 210, 192, 200}};
  auto door = [&](int type) { return kDoorClosed[set][type]; };
  // Along the spine y = 4000 from the start (3860.5, 4000.5) facing +x. Room A (red brick, with
  // a pillar); its west wall holds the exit door behind the start.
  ray_level_add_line(s, 3800, 3800, 4200, 3800, 1);
  ray_level_add_line(s, 3800, 4200, 3800, 4040, 1);
  ray_level_add_line(s, 3800, 4040, 3800, 3960, kExitFrame, 0x80 | 0x4);
  ray_level_add_line(s, 3800, 3960, 3800, 3800, 1);
  ray_level_add_line(s, 4200, 4200, 3800, 4200, 1);
  ray_level_add_line(s, 4200, 3800, 4200, 3960, 1);
  ray_level_add_line(s, 4200, 4040, 4200, 4200, 1);
  ray_level_add_line(s, 4200, 3960, 4200, 4040, door(0), 0x2000 | 0x4);
  ray_level_add_box(s, 4040, 3860, 4080, 3900, 5);
  // Two marks that keep the passive enemy in its cell, either side of the spine: lines of no
  // length fill the two cells (an enemy never steps into a cell that holds a line) and are
  // never met by a view ray or by the player.
  ray_level_add_line(s, 4112, 3988, 4112, 3988, kMarkFrame, 0x0);
  ray_level_add_line(s, 4112, 4012, 4112, 4012, kMarkFrame, 0x0);
  // The green corridor with the key niche in its north wall.
  ray_level_add_line(s, 4200, 3960, 4400, 3960, 3);
  ray_level_add_line(s, 4400, 3960, 4400, 3900, 3);
  ray_level_add_line(s, 4400, 3900, 4480, 3900, 3);
  ray_level_add_line(s, 4480, 3900, 4480, 3960, 3);
  ray_level_add_line(s, 4480, 3960, 4700, 3960, 3);
  ray_level_add_line(s, 4700, 4040, 4200, 4040, 3);
  // Room B (blue stone, taller) with the red door west, the green door east, the side room
  // north and a see-through grille split round the spine. A door is as tall as the taller wall
  // beside it: the view goes through a door line's rows, so a lower door would leave a gap over
  // it through which the far side's walls show above the nearer ceiling (black at a distance).
  ray_level_add_line(s, 4700, 3700, 4700, 3960, 2, 0x4, 160);
  ray_level_add_line(s, 4700, 3960, 4700, 4040, door(4), 0x100 | 0x4, 160);
  ray_level_add_line(s, 4700, 4040, 4700, 4300, 2, 0x4, 160);
  ray_level_add_line(s, 4700, 3700, 4790, 3700, 2, 0x4, 160);
  ray_level_add_line(s, 4790, 3700, 4870, 3700, door(1), 0x1000 | 0x4, 160);
  ray_level_add_line(s, 4870, 3700, 5200, 3700, 2, 0x4, 160);
  ray_level_add_line(s, 4700, 4300, 5200, 4300, 2, 0x4, 160);
  ray_level_add_line(s, 5200, 4300, 5200, 4040, 2, 0x4, 160);
  ray_level_add_line(s, 5200, 4040, 5200, 3960, door(5), 0x200 | 0x4, 160);
  ray_level_add_line(s, 5200, 3960, 5200, 3700, 2, 0x4, 160);
  ray_level_add_line(s, 4950, 3760, 4950, 3940, 4, 0x0, 96);
  ray_level_add_line(s, 4950, 4060, 4950, 4240, 4, 0x0, 96);
  ray_level_add_line(s, 4760, 3700, 4760, 3560, 2, 0x4, 160);
  ray_level_add_line(s, 4760, 3560, 4900, 3560, 2, 0x4, 160);
  ray_level_add_line(s, 4900, 3560, 4900, 3700, 2, 0x4, 160);
  // The low purple passage (its walls show the moving slots 160..164 in the sewer) and the blue
  // door into room C, in room C's west wall and as tall as it.
  const int passage = sewer ? 160 : 6;
  ray_level_add_line(s, 5200, 3900, 5400, 3900, passage, 0x4, 64);
  ray_level_add_line(s, 5400, 4100, 5200, 4100, passage, 0x4, 64);
  ray_level_add_line(s, 5400, 3900, 5400, 3960, 6);
  ray_level_add_line(s, 5400, 3960, 5400, 4040, door(6), 0x400 | 0x4);
  ray_level_add_line(s, 5400, 4040, 5400, 4100, 6);
  // Room C.
  ray_level_add_line(s, 5400, 3900, 5400, 3800, 1);
  ray_level_add_line(s, 5400, 3800, 5800, 3800, 1);
  ray_level_add_line(s, 5800, 3800, 5800, 4200, 1);
  ray_level_add_line(s, 5800, 4200, 5400, 4200, 1);
  ray_level_add_line(s, 5400, 4200, 5400, 4100, 1);
  if (!sewer) {  // marks holding the boss in its cell, as the passive enemy's
    ray_level_add_line(s, 5616, 3988, 5616, 3988, kMarkFrame, 0x0);
    ray_level_add_line(s, 5616, 4012, 5616, 4012, kMarkFrame, 0x0);
  }
  ray_level_start(s, 3860, 4000, 0);
  s.startXFixed += 0x8000;   // half a unit off the vertex lines
  s.startYFixed += 0x8000;

  ray_level_add_texture(s, 1, 64, 64, [](int u, int v) {
    const bool mortar = v % 16 == 0 || (u + ((v / 16) % 2) * 16) % 32 == 0;
    return mortar ? Ramp(0, 12) : Ramp(1, 18 + ((u * 7 + v * 3) & 3));
  });
  ray_level_add_texture(s, 2, 64, 64, [](int u, int v) {
    const bool edge = u % 32 == 0 || v % 32 == 0 || u % 32 == 31 || v % 32 == 31;
    return edge ? Ramp(3, 10) : Ramp(3, 20 + ((u ^ v) & 3));
  });
  ray_level_add_texture(s, 3, 32, 64, [](int u, int v) {
    return u % 8 == 0 ? Ramp(2, 10) : Ramp(2, 16 + (v / 8) % 2 * 6);
  });
  ray_level_add_texture(s, 4, 64, 64, [](int u, int v) -> int {
    return (u % 8 < 2 || v % 8 < 2) ? Ramp(0, 26) : 0;
  });
  ray_level_add_texture(s, 5, 16, 64, [](int u, int) { return Ramp(4, 14 + u); });
  ray_level_add_texture(s, 6, 32, 32, [](int u, int v) { return Ramp(6, ((u / 4 + v / 4) % 2) ? 26 : 16); });
  ray_level_add_texture(s, 9, 128, 128, [](int u, int v) {
    return (u % 32 < 2 || v % 32 < 2) ? Ramp(5, 8) : Ramp(5, 16);
  });
  auto floorTex = [](int u, int v) { return ((u / 16 + v / 16) % 2) ? Ramp(0, 20) : Ramp(7, 14); };
  ray_level_add_texture(s, 10, 128, 128, floorTex);
  ray_level_add_texture(s, 11, 128, 128, floorTex);
  // A barrel for the decorations.
  ray_level_add_texture(s, 20, 32, 64, [](int u, int v) -> int {
    if (u < 4 || u > 27) return 0;
    return v % 16 < 2 ? Ramp(0, 10) : Ramp(7, 12 + u / 3);
  });
  // The exit door: a green arch on black.
  ray_level_add_texture(s, kExitFrame, 64, 64, [](int u, int v) -> int {
    const int dx = u - 32, dy = v - 40;
    return (dx * dx + dy * dy < 26 * 26 && v > 8) ? (v > 50 && u > 28 && u < 36 ? Ramp(4, 28) : Ramp(0, 2))
                                                    : Ramp(2, 22);
  });

  // Pickups, each kind its own picture in the lower half of a 32 x 64 image.
  auto pickup = [&](int slot, const std::function<int(int, int)>& f) {
    ray_level_add_texture(s, slot, 32, 64, [&](int u, int v) { return v < 32 ? 0 : f(u, v - 32); });
  };
  pickup(kHealthFrame, [](int u, int v) -> int {   // a white box with a red cross
    if (u < 4 || u > 27 || v < 8) return 0;
    const bool cross = (u >= 13 && u <= 18 && v >= 12 && v <= 28) || (v >= 17 && v <= 22 && u >= 8 && u <= 23);
    return cross ? Ramp(1, 28) : Ramp(0, 28);
  });
  pickup(kArmourFrame, [](int u, int v) -> int {   // a blue shield
    const int dx = u - 16;
    if (v < 6 || dx * dx > (32 - v) * 4) return 0;
    return (dx == 0 || v == 14) ? Ramp(0, 30) : Ramp(3, 24);
  });
  for (int w = 0; w < 4; ++w)   // weapons: a bar in the weapon's colour with a grip
    pickup(kWeaponFrame + w, [w](int u, int v) -> int {
      static constexpr int kRamp[4] = {7, 0, 5, 6};
      if (v >= 18 && v < 24 && u >= 2 && u < 30) return Ramp(kRamp[w], 26);
      if (u >= 6 && u < 11 && v >= 24 && v < 31) return Ramp(0, 8);
      return 0;
    });
  pickup(kAmmoFrame, [](int u, int v) -> int {   // a brown crate with stripes
    if (u < 3 || u > 28 || v < 12) return 0;
    return (u % 8 < 2 || v % 10 < 2) ? Ramp(7, 10) : Ramp(7, 18);
  });
  pickup(kClueFrame, [](int u, int v) -> int {   // a yellow scroll with lines
    if (u < 5 || u > 26 || v < 6 || v > 30) return 0;
    return (v % 5 == 0 && u > 8 && u < 24) ? Ramp(0, 6) : Ramp(4, 28);
  });
  // CDs spin through 239..243: a silver disc seen from ever narrower sides.
  AddFrames(s, 239, 243, 32, 64, [](int u, int v, int f) -> int {
    if (v < 32) return 0;
    const int dx = u - 16, dy = v - 48;
    const int squash = 1 + f;   // 1..5
    if (dx * dx * squash * squash / 4 + dy * dy > 12 * 12) return 0;
    return dx * dx + dy * dy < 9 ? Ramp(0, 6) : Ramp(5, 26 + (u + f) % 4);
  });
  // Keys in their colour, spinning (the ring turns into a line).
  const int keyStart[2][4] = {{0, 227, 233, 230}, {0, 220, 226, 223}};
  for (int k = 1; k <= 3; ++k)
    AddFrames(s, keyStart[set][k], keyStart[set][k] + 2, 32, 64, [k](int u, int v, int f) -> int {
      if (v < 40) return 0;
      const int y = v - 40;
      const int dx = (u - 10) * (f + 1), dy = y - 8;
      const bool ring = dx * dx + dy * dy <= 36 && dx * dx + dy * dy >= 9;
      const bool shaft = y >= 7 && y <= 9 && u >= 14 && u < 28;
      const bool teeth = (u == 24 || u == 27) && y >= 10 && y <= 13;
      return (ring || shaft || teeth) ? Ramp(k, 28) : 0;
    });
  // Doors: closed frame opaque, each further frame more open.
  static constexpr int kDoorOpen[2][7] = {{139, 146, 0, 0, 224, 139, 146}, {195, 205, 213, 0, 213, 195, 205}};
  static constexpr int kDoorRamp[7] = {0, 6, 7, 0, 1, 2, 3};
  for (int type : {0, 1, 2, 4, 5, 6}) {
    const int first = kDoorClosed[set][type], last = kDoorOpen[set][type];
    if (first == 0) continue;
    // Doors sharing frames with another type (set 0's key doors 5 and 6) keep the first drawing.
    bool drawn = false;
    for (const auto& t : s.textures) drawn = drawn || t.slot == first;
    if (drawn) continue;
    AddFrames(s, first, last, 64, 64, [&](int u, int v, int f) { return DoorTexel(u, v, kDoorRamp[type], f, last - first + 1); });
  }
  // Enemies: a figure per type in its colour, a pose per animation state.
  static constexpr int kEnemyStates[5] = {0, 4, 5, 6, 7};
  static constexpr int kAnim[2][4][5][2] = {
      {{{117, 117}, {130, 133}, {126, 129}, {126, 129}, {207, 210}},
       {{63, 64}, {65, 68}, {51, 54}, {51, 54}, {199, 202}},
       {{101, 102}, {113, 116}, {93, 96}, {105, 108}, {211, 214}},
       {{75, 76}, {85, 88}, {69, 72}, {69, 72}, {203, 206}}},
      {{{48, 49}, {40, 43}, {56, 59}, {52, 55}, {174, 177}},
       {{80, 81}, {82, 85}, {64, 67}, {78, 79}, {178, 181}},
       {{92, 93}, {98, 101}, {106, 109}, {102, 105}, {182, 185}},
       {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}}};
  static constexpr int kEnemyRamp[4] = {6, 2, 5, 4};
  for (int type = 0; type < 4; ++type)
    for (int k = 0; k < 5; ++k) {
      const int first = kAnim[set][type][k][0], last = kAnim[set][type][k][1];
      if (first == 0) continue;
      bool drawn = false;   // states sharing frames (shooting and walking) are drawn once
      for (const auto& t : s.textures) drawn = drawn || t.slot == first;
      if (drawn) continue;
      AddFrames(s, first, last, 32, 64, [&](int u, int v, int f) { return FigureTexel(u, v, kEnemyRamp[type], kEnemyStates[k], f); });
    }
  // Shots (balls), their bursts (growing rings) and the splashes (red drops).
  static constexpr int kShot[2][2][2] = {{{187, 192}, {193, 196}}, {{133, 133}, {129, 132}}};
  static constexpr int kBurst[2][2][2] = {{{149, 154}, {166, 171}}, {{141, 146}, {135, 140}}};
  static constexpr int kSplash[2][2] = {{155, 159}, {124, 128}};
  for (int kind = 0; kind < 2; ++kind) {
    const int ramp = kind == 0 ? 5 : 7;
    AddFrames(s, kShot[set][kind][0], kShot[set][kind][1], 16, 16, [ramp](int u, int v, int f) -> int {
      const int dx = u - 8, dy = v - 8, r = 5 + (f & 1);
      return dx * dx + dy * dy < r * r ? Ramp(ramp, 31 - (dx * dx + dy * dy) / 2) : 0;
    });
    AddFrames(s, kBurst[set][kind][0], kBurst[set][kind][1], 32, 32, [ramp](int u, int v, int f) -> int {
      const int d = (u - 16) * (u - 16) + (v - 16) * (v - 16), r = 3 + 2 * f;
      return (d >= r * r && d < (r + 3) * (r + 3)) ? Ramp(ramp, 28 - f * 2) : 0;
    });
  }
  AddFrames(s, kSplash[set][0], kSplash[set][1], 32, 32, [](int u, int v, int f) -> int {
    const int spread = 2 + 2 * f;
    for (int d = 0; d < 5; ++d) {
      const int cx = 16 + ((d * 7) % 5 - 2) * spread, cy = 16 + ((d * 3) % 5 - 2) * spread + f;
      if ((u - cx) * (u - cx) + (v - cy) * (v - cy) < 5) return Ramp(1, 26);
    }
    return 0;
  });
  if (sewer)   // five frames of one size that take turns on the passage walls
    AddFrames(s, 160, 164, 32, 64, [](int u, int v, int f) {
      return ((v + u / 2 + f * 6) % 30) < 6 ? Ramp(6, 28) : Ramp(6, 12);
    });

  // Objects, along the spine unless placed off it.
  int slot = 1;
  auto add = [&](int32_t x, int32_t y, int frame, int32_t flags, int subtype = 0, int top = 64) {
    s.objects.push_back({slot++, x, y, frame, flags, top, 0, uint8_t(subtype)});
  };
  constexpr int32_t Y = 4000;
  const int passive = sewer ? 1 : 2, guard = sewer ? 0 : 1;
  auto enemy = [&](int32_t x, int32_t y, int type, int32_t extra = 0) {
    add(x, y, kAnim[set][type][0][0], 0x40 | extra, type);
  };
  add(3960, Y, kHealthFrame, 0x1000);
  add(4060, Y, kArmourFrame, 0x08);
  enemy(4112, Y, passive, 0x01);
  add(4176, Y, kWeaponFrame + 1, 0x800, 1);
  add(4300, Y, kWeaponFrame + 2, 0x800, 2);
  add(4440, 3916, keyStart[set][1], 0x04, 1);
  add(4540, Y, 239, 0x400);
  add(4640, Y, kAmmoFrame, 0x10);
  enemy(4696, Y, guard);
  add(4760, Y, kHealthFrame, 0x1000);
  add(4840, Y, kWeaponFrame + 3, 0x800, 3);
  if (sewer)
    add(4900, Y, 239, 0x400);
  else
    add(4900, Y, kClueFrame, 0x4000);
  add(4830, 4250, keyStart[set][2], 0x04, 2);
  add(4830, 3620, keyStart[set][3], 0x04, 3);
  if (sewer) {
    enemy(5100, 3780, 0);
    enemy(5100, 4220, 2);
    enemy(4780, 4200, 3);
  } else {
    enemy(5100, 3780, 1);
    enemy(5100, 4220, 2);
  }
  if (sewer) {
    add(5300, Y, 239, 0x400);
    for (int32_t x : {5480, 5560, 5640, 5720}) add(x, Y, 239, 0x400);
    add(5776, Y, kClueFrame, 0x4000);
  } else {
    add(5300, Y, kHealthFrame, 0x1000);
    enemy(5616, Y, 0);
  }
  add(3950, 4120, 20, 0x20);
  add(5050, 3800, 20, 0x20);
  return s;
}

bool mkcd_write_ray_files(const std::string& dir, std::string& error) {
  const auto palette = ray_ramp_palette();
  for (int set = 0; set < 2; ++set) {
    const auto level = ray_level_bytes(ray_demo_level(set));
    if (!mkcd_write_file(dir, set == 0 ? "sw_test.lvl" : "wh_test.lvl", level, error)) return false;
  }
  if (!mkcd_write_file(dir, "litemap.dat", ray_ramp_light_table(), error)) return false;
  if (!mkcd_write_file(dir, "small.dat", ray_small_font_bytes(), error)) return false;

  // Panel: a grey bar with dark boxes behind the numbers, the keys and the face.
  std::vector<uint8_t> panel(320 * 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 320; ++x) {
      uint8_t c = Ramp(0, 14 + (y == 0 ? 10 : 0));
      const bool box = y >= 4 && y < 22 &&
                       ((x >= 50 && x < 94) || (x >= 110 && x < 154) || (x >= 160 && x < 204) ||
                        (x >= 204 && x < 248) || (x >= 28 && x < 46));
      if (box) c = Ramp(0, 4);
      panel[size_t(y) * 320 + size_t(x)] = c;
    }
  std::vector<uint8_t> notch(8 * 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) notch[size_t(y) * 8 + size_t(x)] = (x >= y && x < 8 - y) ? Ramp(0, 24) : 0;
  auto digits = [&](int ramp) {
    std::vector<uint8_t> img(10 * 140, 0);
    for (int d = 0; d < 10; ++d) {
      const auto& g = Glyphs().at(char('0' + d)).rows;
      for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 10; ++c) {
          const int gr = (r - 2) / 2, gc = (c - 2) / 2;
          if (r >= 2 && r < 12 && c >= 2 && c < 8 && gc < 3 && ((g[size_t(gr)] >> (2 - gc)) & 1) != 0)
            img[size_t(d) * 140 + size_t(r) * 10 + size_t(c)] = Ramp(ramp, 31);
        }
    }
    return img;
  };
  std::vector<uint8_t> keys(12 * 33, 0);
  for (int k = 0; k < 3; ++k)
    for (int r = 0; r < 11; ++r)
      for (int c = 0; c < 11; ++c) {
        const bool ring = (c - 3) * (c - 3) + (r - 5) * (r - 5) <= 6;
        const bool shaft = r >= 4 && r <= 6 && c >= 5;
        const bool tooth = c >= 8 && r == 7;
        keys[size_t(k) * 132 + size_t(r) * 12 + size_t(c)] =
            (ring || shaft || tooth) ? Ramp(k + 1, 28) : Ramp(0, 4);
      }
  const std::pair<const char*, std::vector<uint8_t>> images[] = {
      {"zebpan.pcc", ray_pcc_bytes(320, 32, panel, palette)},
      {"nipnip.pcc", ray_pcc_bytes(8, 6, notch, palette)},
      {"numstr1.pcc", ray_pcc_bytes(10, 140, digits(4), palette)},
      {"numstr2.pcc", ray_pcc_bytes(10, 140, digits(5), palette)},
      {"keys.pcc", ray_pcc_bytes(12, 33, keys, palette)}};
  for (const auto& [name, bytes] : images)
    if (!mkcd_write_file(dir, name, bytes, error)) return false;

  static constexpr const char* kHands[2][4] = {{"SSFIST.ANM", "SSWHSK.ANM", "SSICE.ANM", "SSCOOK.ANM"},
                                               {"WHFIST.ANM", "WHWHISK.ANM", "WHGUN1.ANM", "WHCOOK.ANM"}};
  static constexpr int kFrames[2][4] = {{10, 6, 6, 6}, {10, 6, 5, 6}};
  constexpr int kW = 64, kH = 44;
  for (int set = 0; set < 2; ++set)
    for (int w = 0; w < 4; ++w) {
      std::vector<std::vector<uint8_t>> frames;
      const int n = kFrames[set][w];
      for (int f = 0; f < n; ++f) {
        const int lift = f == 0 ? 0 : (f <= n / 2 ? f : n - f) * 4;
        frames.push_back(zerocomp_code_frame(HandPicture(kW, kH, w, lift), kW, kH, 320, false));
      }
      const auto bytes = zerocomp_strip_bytes(128, 119, kW, kH, frames);
      if (!mkcd_write_file(dir, std::string("hands/") + kHands[set][w], bytes, error)) return false;
    }
  return true;
}
