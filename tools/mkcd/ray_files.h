// The files the 3D program reads, written into an install directory: the two levels, the light
// map, the small font, the panel images and the hand animations. The writers below are also the
// fixture builders of the tests.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct RayLevelLine {
  int32_t a = 0, b = 0, flags = 0x4, bottom = 0, texture = 1, top = 96;
};

struct RayLevelTexture {
  int32_t slot = 0;
  uint8_t width = 0, height = 0;
  std::vector<uint8_t> texels;   // column-major: texel (u, v) at u * height + v
};

struct RayLevelObject {
  int slot = 1;
  int32_t x = 0, y = 0, frame = 0, flags = 0x20, top = 64, bottom = 0;
  uint8_t subtype = 0;
};

struct RayLevelSpec {
  int version = 7;
  std::vector<std::array<int32_t, 2>> vertices;
  std::vector<RayLevelLine> lines;
  int32_t startX = 0, startY = 0, startXFixed = 0, startYFixed = 0;
  int32_t eyeHeight = 113, angle = 0;
  std::vector<RayLevelTexture> textures;
  std::array<uint8_t, 768> palette{};
  int8_t gamma = 0;
  std::vector<uint8_t> lightTable = std::vector<uint8_t>(8192, 0);
  std::vector<RayLevelObject> objects;
  int32_t parameter = 0;
};

// The level file's bytes for a level description (any version 1..7).
std::vector<uint8_t> ray_level_bytes(const RayLevelSpec& spec);
// Sets the start to whole units (x, y) with the 16.16 copies consistent.
void ray_level_start(RayLevelSpec& spec, int32_t x, int32_t y, int32_t angle);
// Adds a closed axis-aligned box room of solid lines; returns the index of its first line.
int ray_level_add_box(RayLevelSpec& spec, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                      int32_t texture, int32_t top = 96, int32_t bottom = 0, int32_t flags = 0x4);
// Adds one line between two new vertices; returns its index.
int ray_level_add_line(RayLevelSpec& spec, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                       int32_t texture, int32_t flags = 0x4, int32_t top = 96, int32_t bottom = 0);
// Adds a texture filled by f(u, v).
template <typename F>
void ray_level_add_texture(RayLevelSpec& spec, int32_t slot, int w, int h, F f) {
  RayLevelTexture t;
  t.slot = slot;
  t.width = uint8_t(w);
  t.height = uint8_t(h);
  t.texels.resize(size_t(w) * size_t(h));
  for (int u = 0; u < w; ++u)
    for (int v = 0; v < h; ++v) t.texels[size_t(u) * size_t(h) + size_t(v)] = uint8_t(f(u, v));
  spec.textures.push_back(std::move(t));
}

// The demo palette: eight ramps of 32 shades (grey, red, green, blue, yellow, cyan, purple,
// orange), 6-bit values; colour 0 is black and colour 255 (the orange ramp's top) white, the
// letters' colour.
std::array<uint8_t, 768> ray_ramp_palette();
// The light table that darkens each ramp toward its own black; colour 255 stays white.
std::vector<uint8_t> ray_ramp_light_table();

// A ".pcc" image: 128-byte header, run-length pixels, marker 12 and an 8-bit palette.
std::vector<uint8_t> ray_pcc_bytes(int width, int height, const std::vector<uint8_t>& pixels,
                                   const std::array<uint8_t, 768>& palette6);
// The "small.dat" font: a readable font 5 pixels high (most glyphs 3 wide), height 6.
std::vector<uint8_t> ray_small_font_bytes();

// The demo levels of the two level sets.
RayLevelSpec ray_demo_level(int set);

// Writes every file the 3D program opens into the install directory.
bool mkcd_write_ray_files(const std::string& install_dir_host_path, std::string& error);
