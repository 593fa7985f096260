// A small textured raycaster over a map of 64-unit tiles, of the classic grid design: per screen
// column a DDA walk from tile edge to tile edge until a solid tile, a wall slice scaled by the
// perpendicular distance, and floor and ceiling as horizontal spans at one distance per row.
// It is the yardstick that ray's renderer is measured against on the same view (320 x 167,
// 8-bit), textures, light table and camera path. Like ray's renderer it works in three stages:
// the cast queues wall slices and flat spans, then the spans and the slices are drawn.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace grid_caster {

constexpr int kViewWidth = 320;
constexpr int kViewHeight = 167;

struct Map {
  int width = 0, height = 0;
  double originX = 0, originY = 0;  // world position of the corner of tile (0, 0)
  std::vector<uint8_t> tiles;       // row-major; 0 open, else the wall texture's index
};

struct Textures {
  std::vector<std::array<uint8_t, 64 * 64>> walls;  // column-major, by tile value
  std::array<uint8_t, 128 * 128> floor{}, ceiling{};  // row-major
  const uint8_t* light = nullptr;                     // 32 levels of 256 colours, 31 brightest
};

struct Counters {
  uint64_t tileSteps = 0, spanPixels = 0, columnPixels = 0;
};

class Caster {
 public:
  Caster(Map map, Textures textures);
  // The camera at world position (x, y) looking along angle (2048 to a turn, angle 512 along +y).
  void Cast(double x, double y, int angle);
  void DrawSpans(uint8_t* view);
  void DrawColumns(uint8_t* view);
  Counters counters;

 private:
  struct Slice {
    uint16_t x, top, count;
    const uint8_t* texels;  // the texture column
    const uint8_t* colours;
    uint32_t v, vStep;  // 16.16 texel rows
  };
  struct Span {
    uint16_t y, x0, x1;  // columns x0..x1
  };
  void CloseRows(int from, int to, int x);
  void OpenRows(int from, int to, int x);

  Map map_;
  Textures tex_;
  std::array<double, kViewHeight> rowDistance_{};
  std::array<const uint8_t*, kViewHeight> rowColours_{};
  std::array<int, kViewHeight> rowStart_{};
  std::vector<Slice> slices_;
  std::vector<Span> spans_;
  double posX_ = 0, posY_ = 0, dirX_ = 1, dirY_ = 0, planeX_ = 0, planeY_ = 0;
};

}  // namespace grid_caster
