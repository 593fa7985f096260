#include "tools/mkcd/ray_files.h"

#include <cstring>
#include <filesystem>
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

// The 3 x 5 glyphs: five rows of three bits, left pixel in bit 2.
const std::map<char, std::array<uint8_t, 5>>& Glyphs() {
  static const std::map<char, std::array<uint8_t, 5>> g = {
      {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}},
      {'3', {7, 1, 7, 1, 7}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}},
      {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}}, {'8', {7, 5, 7, 5, 7}},
      {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
      {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}},
      {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
      {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}},
      {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
      {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}},
      {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
      {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}},
      {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
      {'!', {2, 2, 2, 0, 2}}, {'?', {7, 1, 2, 0, 2}}, {'.', {0, 0, 0, 0, 2}},
      {',', {0, 0, 0, 2, 4}}, {'\'', {2, 2, 0, 0, 0}}, {'(', {1, 2, 2, 2, 1}},
      {')', {4, 2, 2, 2, 4}}, {'/', {1, 1, 2, 4, 4}}, {'-', {0, 0, 7, 0, 0}},
      {'+', {0, 2, 7, 2, 0}}, {':', {0, 2, 0, 2, 0}}, {'%', {5, 1, 2, 4, 5}},
      {'=', {0, 7, 0, 7, 0}}, {'"', {5, 5, 0, 0, 0}}, {'<', {1, 2, 4, 2, 1}},
      {'>', {4, 2, 1, 2, 4}}, {'_', {0, 0, 0, 0, 7}}, {'#', {5, 7, 5, 7, 5}}};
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
  return pal;
}

std::vector<uint8_t> ray_ramp_light_table() {
  std::vector<uint8_t> lt(8192);
  for (int l = 0; l < 32; ++l)
    for (int c = 0; c < 256; ++c) lt[size_t(l) * 256 + size_t(c)] = uint8_t((c & 0xE0) | ((c & 31) * (l + 1) / 32));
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
  constexpr int kHeight = 6, kWidth = 3;
  std::array<int32_t, 256> offsets{};
  std::array<uint8_t, 256> widths{};
  std::vector<uint8_t> data;
  for (int ch = 33; ch < 127; ++ch) {
    char key = char(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    auto it = Glyphs().find(key);
    if (it == Glyphs().end()) continue;
    offsets[size_t(ch)] = int32_t(data.size());
    widths[size_t(ch)] = kWidth;
    for (int r = 0; r < kHeight; ++r)
      for (int k = 0; k < kWidth; ++k)
        data.push_back(r < 5 && ((it->second[size_t(r)] >> (2 - k)) & 1) != 0 ? 1 : 0);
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

RayLevelSpec ray_demo_level(int set) {
  RayLevelSpec s;
  s.version = 7;
  s.palette = ray_ramp_palette();
  s.lightTable = ray_ramp_light_table();
  // Room A (red brick, with a pillar), a green corridor, room B (blue stone, taller, with a
  // see-through grille), and a low purple alcove at the end of room B.
  ray_level_add_line(s, 3800, 3800, 4200, 3800, 1);
  ray_level_add_line(s, 3800, 4200, 3800, 3800, 1);
  ray_level_add_line(s, 4200, 4200, 3800, 4200, 1);
  ray_level_add_line(s, 4200, 3800, 4200, 3960, 1);
  ray_level_add_line(s, 4200, 4040, 4200, 4200, 1);
  ray_level_add_box(s, 4040, 3860, 4080, 3900, 5);
  ray_level_add_line(s, 4200, 3960, 4700, 3960, 3);
  ray_level_add_line(s, 4700, 4040, 4200, 4040, 3);
  ray_level_add_line(s, 4700, 3700, 4700, 3960, 2, 0x4, 160);
  ray_level_add_line(s, 4700, 4040, 4700, 4300, 2, 0x4, 160);
  ray_level_add_line(s, 5200, 3700, 4700, 3700, 2, 0x4, 160);
  ray_level_add_line(s, 4700, 4300, 5200, 4300, 2, 0x4, 160);
  ray_level_add_line(s, 5200, 4300, 5200, 4100, 2, 0x4, 160);
  ray_level_add_line(s, 5200, 3900, 5200, 3700, 2, 0x4, 160);
  ray_level_add_line(s, 5200, 3900, 5400, 3900, 6, 0x4, 64);
  ray_level_add_line(s, 5400, 4100, 5200, 4100, 6, 0x4, 64);
  ray_level_add_line(s, 5400, 3900, 5400, 4100, 6, 0x4, 64);
  ray_level_add_line(s, 4950, 3760, 4950, 4240, 4, 0x0, 96);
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
  // A barrel for the decorations and a figure for the warehouse's boss.
  ray_level_add_texture(s, 20, 32, 64, [](int u, int v) -> int {
    if (u < 4 || u > 27) return 0;
    return v % 16 < 2 ? Ramp(0, 10) : Ramp(7, 12 + u / 3);
  });
  ray_level_add_texture(s, 48, 32, 64, [](int u, int v) -> int {
    const int dx = u - 16;
    if (v < 16) return (dx * dx + (v - 8) * (v - 8) < 50) ? int(Ramp(4, 24)) : 0;
    return (dx > -8 && dx < 8) || (v > 40 && (dx == -6 || dx == 6)) ? int(Ramp(6, 20)) : 0;
  });
  s.objects.push_back({1, 3950, 4120, 20, 0x20, 64, 0, 0});
  s.objects.push_back({2, 5050, 3800, 20, 0x20, 64, 0, 0});
  if (set == 1) s.objects.push_back({3, 5100, 4000, 48, 0x40, 64, 0, 0});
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
      const auto& g = Glyphs().at(char('0' + d));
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
