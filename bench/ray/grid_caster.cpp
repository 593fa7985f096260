/*
 * Turns a camera position over a tile map into queued wall slices and floor and ceiling spans,
 * then paints them into an 8-bit view. Cast comes first: it empties and refills both queues and
 * stores the camera that DrawSpans uses. The two drawing calls may follow in either order, because
 * slices and spans cover separate pixels and together fill the view. Queued slices point into the
 * caster's own textures and the caller's light table, which must outlive them.
 */
#include "bench/ray/grid_caster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace grid_caster {

namespace {

constexpr double kTile = 64.0;
constexpr double kFocal = 256.0;        // pixels per unit of height at unit distance
constexpr double kHorizon = 84.5;       // screen row (in 16.16 terms, the centre line)
constexpr double kEyeAboveFloor = 17.0;  // the walls reach from the floor to the ceiling
constexpr double kCeilingAboveEye = 47.0;
constexpr double kHalfView = 170.0 * 3.141592653589793 / 1024.0;  // half the field of view

// Flooring before the cast to unsigned gives negative values their two's complement form, so
// adding a negative step wraps to the right result: -0.5 becomes 0xFFFF8000.
uint32_t Fixed(double v) { return uint32_t(int64_t(std::floor(v * 65536.0))); }

}  // namespace

Caster::Caster(Map map, Textures textures) : map_(std::move(map)), tex_(std::move(textures)) {
  for (int y = 0; y < kViewHeight; ++y) {
    const bool floor = y >= 84;
    // Distances are taken at row centres, so the divisor is at least 0.5: row 84 lies 256 * 17 /
    // 0.5 = 8704 units away.
    const double rows = floor ? y - 83.5 : 83.5 - y;
    rowDistance_[size_t(y)] = kFocal * (floor ? kEyeAboveFloor : kCeilingAboveEye) / rows;
    const int level = std::clamp(10 + ((floor ? y - 84 : 84 - y) >> 2), 0, 31);
    rowColours_[size_t(y)] = tex_.light + 256 * level;
  }
  slices_.reserve(kViewWidth);
  spans_.reserve(4 * kViewHeight);
}

void Caster::CloseRows(int from, int to, int x) {
  for (int r = from; r < to; ++r)
    spans_.push_back({uint16_t(r), uint16_t(rowStart_[size_t(r)]), uint16_t(x - 1)});
}

// An empty range does nothing. One start per row is enough, because ceiling rows stay below 84 and
// floor rows begin at 84 or later.
void Caster::OpenRows(int from, int to, int x) {
  for (int r = from; r < to; ++r) rowStart_[size_t(r)] = x;
}

void Caster::Cast(double x, double y, int angle) {
  slices_.clear();
  spans_.clear();
  const double a = angle * 3.141592653589793 / 1024.0;
  posX_ = x;
  posY_ = y;
  dirX_ = std::cos(a);
  dirY_ = std::sin(a);
  // The camera plane points towards growing angles, which lie to the right of the screen.
  const double plane = std::tan(kHalfView);
  planeX_ = -dirY_ * plane;
  planeY_ = dirX_ * plane;
  const double tileX = (x - map_.originX) / kTile, tileY = (y - map_.originY) / kTile;
  int ceilingEnd = 0, floorStart = kViewHeight;  // the open flat rows of the previous column
  for (int col = 0; col < kViewWidth; ++col) {
    const double cameraX = 2.0 * col / kViewWidth - 1.0;
    const double rayX = dirX_ + planeX_ * cameraX, rayY = dirY_ + planeY_ * cameraX;
    int mapX = int(std::floor(tileX)), mapY = int(std::floor(tileY));
    const double deltaX = rayX == 0 ? 1e30 : std::abs(1.0 / rayX);
    const double deltaY = rayY == 0 ? 1e30 : std::abs(1.0 / rayY);
    const int stepX = rayX < 0 ? -1 : 1, stepY = rayY < 0 ? -1 : 1;
    // The ray's component along the view direction is 1, so these edge distances are already
    // perpendicular, in tiles, and need no fisheye correction.
    double sideX = rayX < 0 ? (tileX - mapX) * deltaX : (mapX + 1.0 - tileX) * deltaX;
    double sideY = rayY < 0 ? (tileY - mapY) * deltaY : (mapY + 1.0 - tileY) * deltaY;
    bool ySide = false;
    uint8_t tile = 0;
    uint64_t steps = 0;
    // The walk steps before it tests, so the camera's own tile is never checked.
    while (tile == 0) {
      if (sideX < sideY) {
        sideX += deltaX;
        mapX += stepX;
        ySide = false;
      } else {
        sideY += deltaY;
        mapY += stepY;
        ySide = true;
      }
      ++steps;
      if (mapX < 0 || mapY < 0 || mapX >= map_.width || mapY >= map_.height) {
        tile = 1;  // past the map's edge counts as a wall
        break;
      }
      tile = map_.tiles[size_t(mapY * map_.width + mapX)];
    }
    counters.tileSteps += steps;
    // The walk has already added the next edge's distance, so one delta is taken back.
    const double perpTiles = ySide ? sideY - deltaY : sideX - deltaX;
    const double perp = std::max(perpTiles * kTile, 1.0);
    double wallX = ySide ? tileX + perpTiles * rayX : tileY + perpTiles * rayY;
    wallX -= std::floor(wallX);
    int texX = std::min(int(wallX * 64.0), 63);
    // Two of the four faces are mirrored so that texture columns run left to right as seen from
    // every side.
    if ((!ySide && rayX < 0) || (ySide && rayY > 0)) texX = 63 - texX;

    const double top = kHorizon - kFocal * kCeilingAboveEye / perp;
    const double bottom = kHorizon + kFocal * kEyeAboveFloor / perp;
    const int yt = int(std::clamp(std::floor(top), 0.0, double(kViewHeight)));
    const int yb = int(std::clamp(std::floor(bottom), 0.0, double(kViewHeight)));
    if (yb > yt) {
      // The step uses the unclipped height. At distance 128 the wall runs from -9.5 to 118.5, so
      // the step is 0.5 and row 0 starts at texel row (0.5 + 9.5) * 0.5 = 5.
      const double vStep = 64.0 / (bottom - top);
      const int level = 31 - std::min(31, int(perp / 32.0));
      const auto& texture = tex_.walls[tile < tex_.walls.size() ? tile : 0];
      slices_.push_back({uint16_t(col), uint16_t(yt), uint16_t(yb - yt),
                         texture.data() + texX * 64, tex_.light + 256 * level,
                         Fixed((yt + 0.5 - top) * vStep), Fixed(vStep)});
    }
    // The flat rows above and below the slice: rows that stop being open end their span at the
    // previous column, rows that become open start one here.
    if (yt < ceilingEnd)
      CloseRows(yt, ceilingEnd, col);
    else
      OpenRows(ceilingEnd, yt, col);
    if (yb > floorStart)
      CloseRows(floorStart, yb, col);
    else
      OpenRows(yb, floorStart, col);
    ceilingEnd = yt;
    floorStart = yb;
  }
  // Rows still open after the last column get spans ending at column 319.
  CloseRows(0, ceilingEnd, kViewWidth);
  CloseRows(floorStart, kViewHeight, kViewWidth);
}

void Caster::DrawSpans(uint8_t* view) {
  const double stepScale = 2.0 / kViewWidth;
  for (const Span& s : spans_) {
    const double d = rowDistance_[s.y];
    const double leftX = posX_ + d * (dirX_ - planeX_), leftY = posY_ + d * (dirY_ - planeY_);
    const double stepX = d * planeX_ * stepScale, stepY = d * planeY_ * stepScale;
    // Texture coordinates are world units, so the 128-unit tiles stay fixed to the world; 32-bit
    // wraparound is harmless because 65536 is a multiple of 128.
    uint32_t u = Fixed(leftX + stepX * s.x0), v = Fixed(leftY + stepY * s.x0);
    const uint32_t uStep = Fixed(stepX), vStep = Fixed(stepY);
    const uint8_t* const texels = s.y < 84 ? tex_.ceiling.data() : tex_.floor.data();
    const uint8_t* const colours = rowColours_[s.y];
    uint8_t* dst = view + s.y * kViewWidth + s.x0;
    for (int n = s.x1 - s.x0 + 1; n > 0; --n, u += uStep, v += vStep)
      *dst++ = colours[texels[((v >> 9) & (127u << 7)) | ((u >> 16) & 127u)]];
    counters.spanPixels += uint64_t(s.x1 - s.x0 + 1);
  }
}

void Caster::DrawColumns(uint8_t* view) {
  for (const Slice& s : slices_) {
    uint8_t* dst = view + s.top * kViewWidth + s.x;
    const uint8_t* const texels = s.texels;
    const uint8_t* const colours = s.colours;
    uint32_t v = s.v;
    for (int n = s.count; n > 0; --n, dst += kViewWidth, v += s.vStep) *dst = colours[texels[(v >> 16) & 63]];
    counters.columnPixels += s.count;
  }
}

}  // namespace grid_caster
