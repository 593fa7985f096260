/*
 * Turns location descriptions into the bytes of the files the program reads: a floor grid, a drawn
 * picture with its palette, object masks, a route table and object records. demo_location_specs
 * gathers the descriptions, mkcd_write_zeb_locations passes them one by one to
 * location_file_bytes, and that derives the grid, picture and routes before laying them out at
 * fixed offsets. An area's index in its LocationSpec ties the parts together: the same number
 * stands in the floor cells and selects the area's type, waypoint and route row, so reordering
 * areas changes them together. The hero's walking strip and the inventory icons are drawn here
 * too, in palette entries that locations reserve for them.
 */
#include "tools/mkcd/location_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "common/font.h"
#include "tools/mkcd/clubstreet_locations.h"
#include "tools/mkcd/corner_locations.h"
#include "tools/mkcd/clubstreet_locations.h"
#include "tools/mkcd/club_locations.h"
#include "tools/mkcd/downtown_locations.h"
#include "tools/mkcd/nutbar_locations.h"
#include "tools/mkcd/gallery_locations.h"
#include "tools/mkcd/hall_ground_locations.h"
#include "tools/mkcd/hall_upper_locations.h"
#include "tools/mkcd/lab_locations.h"
#include "tools/mkcd/loc_lettering.h"
#include "tools/mkcd/tower_locations.h"
#include "tools/mkcd/poolhall_locations.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/warehouse_locations.h"
#include "tools/mkcd/zerocomp_encode.h"

namespace {

constexpr int kW = 640, kH = 480;
constexpr size_t kPlane = size_t(kW) * kH;

// Palette layout of every location: 1..63 sky, 64..127 floor, 128..159 object boxes, 160 grid
// lines, 176..181 text tones, 192..207 the hero, 208..255 the same in every location.
constexpr uint8_t kSky = 1, kFloor = 64, kBox = 128, kGrid = 160, kGap = 161, kOutline = 162,
                  kText = 176, kHero = 192, kShared = 208;

// Stores the low 16 bits, low byte first, so 0x8000 becomes 00 80. The two bytes must already
// exist in `out`; nothing here grows it.
void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  out[at] = uint8_t(v);
  out[at + 1] = uint8_t(v >> 8);
}
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// Even-odd test: a ray runs from the point towards larger x, and an odd number of crossed edges
// means inside. An edge counts when exactly one of its ends lies below the point's row, which
// skips horizontal edges and so keeps the division from meeting a zero. An empty polygon gives
// false.
bool Inside(const std::vector<std::array<int32_t, 2>>& poly, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const double xi = poly[i][0], yi = poly[i][1], xj = poly[j][0], yj = poly[j][1];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

struct Rgb {
  double r, g, b;
};

// Full-strength colour for an angle in degrees, which must not be negative; angles past 360 wrap.
// Hue(90) gives h = 1.5 and x = 0.5, so sector 1 returns {0.5, 1, 0}.
Rgb Hue(double h) {
  h = std::fmod(h, 360.0) / 60.0;
  const double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
  const int i = int(h);
  switch (i) {
    case 0: return {1, x, 0};
    case 1: return {x, 1, 0};
    case 2: return {0, 1, x};
    case 3: return {0, x, 1};
    case 4: return {x, 0, 1};
    default: return {1, 0, x};
  }
}

// Fills `count` palette entries from `first`, with brightness rising evenly from lo to hi and
// components in 0..63. A ramp of one entry takes lo, since the divisor is held at 1 or more. The
// grid colour works out as (0.1 * 0.8 + 0.2) * 0.5 * 63 = 8.82, stored as 9.
void SetRamp(std::array<uint8_t, 768>& pal, int first, int count, Rgb c, double lo, double hi) {
  for (int i = 0; i < count; ++i) {
    const double t = lo + (hi - lo) * i / std::max(1, count - 1);
    const double v[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) {
      // Mix towards white a little so every shade stays readable.
      const double m = (v[k] * 0.8 + 0.2) * t;
      pal[size_t(first + i) * 3 + size_t(k)] = uint8_t(std::clamp(int(m * 63.0 + 0.5), 0, 63));
    }
  }
}

// The number turns the hue by 47 degrees a step, so location 8 has its floor at 376 - 360 = 16
// degrees, its boxes a quarter turn on and its sky opposite. Entries outside the ramps, entry 0
// among them, stay black.
std::array<uint8_t, 768> LocationPalette(int number) {
  std::array<uint8_t, 768> pal{};
  const double hue = std::fmod(number * 47.0, 360.0);
  SetRamp(pal, kSky, 63, Hue(hue + 180), 0.25, 0.95);
  SetRamp(pal, kFloor, 64, Hue(hue), 0.2, 0.9);
  SetRamp(pal, kBox, 32, Hue(hue + 90), 0.35, 0.9);
  SetRamp(pal, kGrid, 1, {0.1, 0.1, 0.1}, 0.5, 0.5);
  SetRamp(pal, kGap, 1, {0, 0, 0}, 0.15, 0.15);
  SetRamp(pal, kOutline, 1, {0, 0, 0}, 0.0, 0.0);
  SetRamp(pal, kText, 6, {1, 1, 1}, 0.3, 1.0);
  SetRamp(pal, kHero, 16, {0.9, 0.7, 0.5}, 0.2, 1.0);
  // Shared colours: a grey ramp and the text and pointer tones.
  SetRamp(pal, kShared, 48, {1, 1, 1}, 0.0, 1.0);
  return pal;
}

// Text at (x, y) in the font, scaled by num / den (nearest pixel).
void DrawText(std::vector<uint8_t>& plane, int width, int height, int x, int y, const std::string& text,
              int num, int den, uint8_t tone_base) {
  // Palette entries handed to DrawGlyph. They reach up to tone_base + 5, so the base needs six
  // entries of its own. None of them may be 0, because 0 marks the untouched pixels of `small`
  // that are left out of the copy below.
  const uint8_t tones[6] = {uint8_t(kOutline), uint8_t(tone_base + 1), uint8_t(tone_base + 2),
                            uint8_t(tone_base + 3), uint8_t(tone_base + 5), uint8_t(tone_base + 4)};
  int pen = 0;
  for (char ch : text) pen += GlyphAdvance(ch);
  // Text without any advance still gets a plane one column wide.
  const int tw = std::max(pen, 1), th = kGlyphRows;
  std::vector<uint8_t> small(size_t(tw) * size_t(th), 0);
  pen = 0;
  for (char ch : text) {
    DrawGlyph(small.data(), tw, th, tw, pen, 0, tones, ch);
    pen += GlyphAdvance(ch);
  }
  // Walks the target pixels and looks back into the full-size text, so no target pixel is missed
  // at any scale. At 2/3, target row 5 reads source row 5 * 3 / 2 = 7.
  for (int sy = 0; sy < th * num / den; ++sy)
    for (int sx = 0; sx < tw * num / den; ++sx) {
      const uint8_t c = small[size_t(sy * den / num) * size_t(tw) + size_t(sx * den / num)];
      const int px = x + sx, py = y + sy;
      // Pixels outside the plane are dropped, so a text may start left of it or run past its edge.
      if (c != 0 && px >= 0 && px < width && py >= 0 && py < height)
        plane[size_t(py) * size_t(width) + size_t(px)] = c;
    }
}

int TextWidth(const std::string& text) {
  int pen = 0;
  for (char ch : text) pen += GlyphAdvance(ch);
  return pen;
}

// Cell (c, k) of the grid covers screen pixels 2c.. and 2(k + 1 + first row)..
int CellScreenY(const LocationSpec& s, int k) { return 2 * (k + 1 + s.first_floor_row); }

// Paints back to front: sky, floor, grid lines, object boxes, lettering. The order matters, since
// later layers overwrite earlier ones. `cells` must be the 320 x 240 grid of location_floor_cells
// for the same spec.
std::vector<uint8_t> Background(const LocationSpec& s, const std::vector<uint8_t>& cells) {
  std::vector<uint8_t> bg(kPlane, 0);
  const int horizon = std::clamp(CellScreenY(s, 0), 0, kH);
  for (int y = 0; y < horizon; ++y)
    std::fill_n(bg.begin() + long(y) * kW, kW, uint8_t(kSky + 62 * y / std::max(1, horizon)));
  // The floor: a tint per area, darker further back, a gap where there is no floor.
  const int vpx = kW / 2, vpy = horizon - 160;
  for (int y = horizon; y < kH; ++y) {
    // The inverse of CellScreenY. With first_floor_row 119, screen rows 240 and 241 both give k =
    // 0. Rows outside the grid count as having no floor.
    const int k = y / 2 - 1 - s.first_floor_row;
    for (int x = 0; x < kW; ++x) {
      const uint8_t cell = (k >= 0 && k < 240) ? cells[size_t(k) * 320 + size_t(x / 2)] : 0xFF;
      uint8_t c = kGap;
      if (cell != 0xFF) {
        // With the horizon at 240, row 360 of area 5 gets 8 + 40 * 120 / 240 + 1 * 5 = 33. The
        // area term repeats after four areas, so areas 0 and 4 look alike.
        const int shade = 8 + 40 * (y - horizon) / std::max(1, kH - horizon) + (cell % 4) * 5;
        c = uint8_t(kFloor + std::clamp(shade, 0, 63));
      }
      bg[size_t(y) * kW + size_t(x)] = c;
    }
    // Perspective grid: lines towards the vanishing point and rows spaced by depth.
    const double t = double(y - vpy) / double(kH - vpy);
    // `bx` is where a line would meet the bottom edge, 80 pixels apart; t draws it in towards the
    // vanishing point. With the horizon at 240, t is 0.4 there and the lines stand 32 apart. The
    // range goes far beyond the screen so that the drawn-in lines still reach both sides at the
    // horizon.
    for (int bx = -1280; bx <= 1920; bx += 80) {
      const int x = int(std::lround(vpx + (bx - vpx) * t));
      if (x >= 0 && x < kW && bg[size_t(y) * kW + size_t(x)] != kGap) bg[size_t(y) * kW + size_t(x)] = kGrid;
    }
    // A row line falls where the whole part of 4000 / distance changes. With the horizon at 240
    // and vpy at 80, the distances 160 and 161 give 25 and 24, so row 240 is a line; the next is
    // row 246, and the spacing widens towards the front. The distance is at least 160, so it
    // cannot be zero.
    if (y + 1 < kH && int(4000.0 / (y - vpy)) != int(4000.0 / (y + 1 - vpy)))
      for (int x = 0; x < kW; ++x)
        if (bg[size_t(y) * kW + size_t(x)] != kGap) bg[size_t(y) * kW + size_t(x)] = kGrid;
  }
  for (size_t i = 0; i < s.objects.size(); ++i) {
    const LocObject& o = s.objects[i];
    // Boxes of one name are one figure: all take the colour of the first.
    size_t first = 0;
    while (s.objects[first].name != o.name) ++first;
    // The search above stops at i at the latest, as an object matches its own name. The result
    // lies in 136..159, and the step of 7 gives different shades to first indices 0 to 23.
    const uint8_t fill = uint8_t(kBox + 8 + (first * 7) % 24);
    for (int y = std::max(o.y0, 0); y < std::min(o.y1, kH); ++y)
      for (int x = std::max(o.x0, 0); x < std::min(o.x1, kW); ++x) {
        // Compared with the box's own limits, not the clipped ones, so a box cut off by the screen
        // has no outline along the cut.
        const bool edge = y == o.y0 || y == o.y1 - 1 || x == o.x0 || x == o.x1 - 1;
        bg[size_t(y) * kW + size_t(x)] = edge ? kOutline : fill;
      }
  }
  // Lettering comes last because it stands on the boxes and floor areas painted before.
  for (const LocLabel& l : location_labels(s))
    for (size_t k = 0; k < l.lines.size(); ++k)
      DrawText(bg, kW, kH, l.x0, l.y0 + int(k) * loc_label_line_height(l.num, l.den), l.lines[k], l.num, l.den, kText);
  return bg;
}

}  // namespace

LocFloorArea loc_rect_area(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t type,
                           const std::string& label) {
  LocFloorArea a;
  a.polygon = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  a.type = type;
  a.waypoint_x = ((x0 + x1) / 2) & ~1;
  a.waypoint_y = ((y0 + y1) / 2) & ~1;
  a.label = label;
  return a;
}

// Returns 320 x 240 bytes, row by row, holding the index of the area at that cell or 0xFF for no
// floor. Where areas overlap, the later one wins, because the search goes on after a hit. Rows
// from floor_rows on stay 0xFF.
std::vector<uint8_t> location_floor_cells(const LocationSpec& s) {
  std::vector<uint8_t> cells(320 * 240, 0xFF);
  // Each area's bounding box first: the point test runs only for the cells inside it.
  std::vector<std::array<int32_t, 4>> box(s.areas.size(), {1, 1, 0, 0});
  // An area with fewer than three points keeps the inside-out box {1, 1, 0, 0}, which no point can
  // pass, so it covers no cell.
  for (size_t a = 0; a < s.areas.size(); ++a)
    if (s.areas[a].polygon.size() >= 3) {
      box[a] = {s.areas[a].polygon[0][0], s.areas[a].polygon[0][1], s.areas[a].polygon[0][0], s.areas[a].polygon[0][1]};
      for (const auto& p : s.areas[a].polygon)
        box[a] = {std::min(box[a][0], p[0]), std::min(box[a][1], p[1]), std::max(box[a][2], p[0]), std::max(box[a][3], p[1])};
    }
  for (int k = 0; k < s.floor_rows && k < 240; ++k) {
    const int y = CellScreenY(s, k);
    for (int c = 0; c < 320; ++c)
      for (size_t a = 0; a < s.areas.size(); ++a) {
        // Sampling half a pixel in keeps the point off whole-number borders. With two areas
        // meeting at x = 64, cell 31 samples 62.5 and cell 32 samples 64.5, so neither falls on
        // the border.
        const double px = 2 * c + 0.5, py = y + 0.5;
        if (px < box[a][0] || px > box[a][2] || py < box[a][1] || py > box[a][3]) continue;
        if (Inside(s.areas[a].polygon, px, py)) cells[size_t(k) * 320 + size_t(c)] = uint8_t(a);
      }
  }
  return cells;
}

// Returns an n x n table in which entry from * n + goal is the area to enter next. In a row of
// strips 0 to 3, the way from 0 to 3 starts with 1.
std::vector<uint8_t> location_route(const LocationSpec& s) {
  const size_t n = s.areas.size();
  // A table given by the spec is used as it is, provided it has the full n x n size; otherwise one
  // is worked out from the floor cells.
  if (s.route.size() == n * n) return s.route;
  // Areas touch when two of their cells are neighbours; the next area of a route is the
  // neighbour nearest the goal (breadth-first), the goal itself where there is no way.
  const auto cells = location_floor_cells(s);
  std::vector<std::vector<bool>> touch(n, std::vector<bool>(n, false));
  for (int k = 0; k < 240; ++k)
    for (int c = 0; c < 320; ++c) {
      const uint8_t a = cells[size_t(k) * 320 + size_t(c)];
      if (a == 0xFF) continue;
      // Looking right and down is enough, since each pair is noted in both directions. Cells that
      // meet at a corner alone do not make their areas touch.
      const uint8_t right = c + 1 < 320 ? cells[size_t(k) * 320 + size_t(c + 1)] : 0xFF;
      const uint8_t down = k + 1 < 240 ? cells[size_t(k + 1) * 320 + size_t(c)] : 0xFF;
      for (uint8_t b : {right, down})
        if (b != 0xFF && b != a) touch[a][b] = touch[b][a] = true;
    }
  std::vector<uint8_t> route(n * n);
  for (size_t goal = 0; goal < n; ++goal) {
    std::vector<int> dist(n, -1);
    std::vector<size_t> queue{goal};
    dist[goal] = 0;
    // The queue grows inside the loop, so it is walked by index; an iterator could be invalidated
    // by push_back. Distances are counted outwards from the goal.
    for (size_t q = 0; q < queue.size(); ++q)
      for (size_t b = 0; b < n; ++b)
        if (touch[queue[q]][b] && dist[b] < 0) {
          dist[b] = dist[queue[q]] + 1;
          queue.push_back(b);
        }
    for (size_t from = 0; from < n; ++from) {
      // This default also serves from == goal and areas with no way to the goal, whose distance
      // stays -1. Among equally near neighbours the lowest index is taken.
      size_t next = goal;
      if (from != goal && dist[from] > 0)
        for (size_t b = 0; b < n; ++b)
          if (touch[from][b] && dist[b] == dist[from] - 1) {
            next = b;
            break;
          }
      route[from * n + goal] = uint8_t(next);
    }
  }
  return route;
}

std::vector<uint8_t> location_picture(const LocationSpec& s) { return Background(s, location_floor_cells(s)); }

// Draws a picture on first request and keeps it. The reference stays valid as further pictures are
// added, because std::map does not move its entries and nothing is erased here. A number without a
// location gives an empty vector, so callers must check for that before reading pixels.
const std::vector<uint8_t>& demo_location_picture(int32_t number) {
  static std::map<int32_t, std::vector<uint8_t>> pictures;
  static const std::vector<uint8_t> kNone;
  auto at = pictures.find(number);
  if (at != pictures.end()) return at->second;
  static const std::vector<LocationSpec> specs = demo_location_specs();
  for (const LocationSpec& s : specs)
    if (s.number == number) return pictures[number] = location_picture(s);
  return kNone;
}

// Lays out the whole file. The buffer starts zeroed at kLocObjectBuffer bytes for the blocks at
// fixed offsets; the object section is appended afterwards, so it has to come last.
std::vector<uint8_t> location_file_bytes(const LocationSpec& s) {
  const size_t n = s.areas.size();
  // A spec may ask for more records than it has objects; the extra ones are written blank. The
  // count goes into a single byte.
  const int records = std::max<int>(int(s.objects.size()), s.object_records);
  std::vector<uint8_t> out(kLocObjectBuffer, 0);
  out[0] = uint8_t(records);
  Put32(out, 1, kLocObjectBuffer);
  Put32(out, 5, kLocBackBuffer);
  Put32(out, 9, kLocWalkBuffer);

  // Floor block.
  const auto cells = location_floor_cells(s);
  Put16(out, 17 + 1, uint32_t(s.first_floor_row));
  Put16(out, 17 + 4, uint32_t(s.floor_rows));
  // The type table has a fixed 32 entries, and the cells follow it directly: 6 + 32 = 38. Unused
  // entries are zero.
  for (size_t a = 0; a < 32; ++a) out[17 + 6 + a] = a < n ? uint8_t(s.areas[a].type) : 0;
  // Copies 76798 of the 76800 cells; the last two cells of the bottom row are not written.
  std::memcpy(out.data() + 17 + 38, cells.data(), 76798);

  // Picture block.
  const auto pal = LocationPalette(s.number);
  // The parts of this block follow one another: the picture at 772, the mask 640 * 480 = 307200
  // bytes later at 307972, the click map at 615172, and after its 320 * 240 bytes the perspective
  // words at 691972. Changing one size shifts the offsets after it.
  std::memcpy(out.data() + kLocBackBuffer, pal.data(), pal.size());
  const auto bg = location_picture(s);
  std::memcpy(out.data() + kLocBackBuffer + 772, bg.data(), kPlane);
  uint8_t* mask = out.data() + kLocBackBuffer + 307972;
  uint8_t* click = out.data() + kLocBackBuffer + 615172;
  for (size_t i = 0; i < s.objects.size(); ++i) {
    const LocObject& o = s.objects[i];
    for (int y = std::max(o.y0, 0); y < std::min(o.y1, kH); ++y)
      for (int x = std::max(o.x0, 0); x < std::min(o.x1, kW); ++x) {
        // Depth is kept per pixel, and 0 leaves the mask as it was. The click map has one byte per
        // 2 x 2 pixels holding the object number from 1, with 0 for none. Where boxes overlap, the
        // later object takes the click.
        if (o.depth != 0) mask[size_t(y) * kW + size_t(x)] = uint8_t(o.depth);
        click[size_t(y / 2) * 320 + size_t(x / 2)] = uint8_t(i + 1);
      }
  }
  // Perspective words 1, 3, 4, 5: the heights are 2 x (w1 - w4) and 2 x (w3 - w5).
  const size_t scale = kLocBackBuffer + 691972;
  // A back height of 50 is stored as 125 against 100, and 2 * (125 - 100) gives 50 again. An odd
  // height loses one pixel.
  Put16(out, scale + 2, uint32_t(100 + s.back_height / 2));
  Put16(out, scale + 6, uint32_t(100 + s.front_height / 2));
  Put16(out, scale + 8, 100);
  Put16(out, scale + 10, 100);

  // Walk block.
  const size_t walk = kLocWalkBuffer;
  // The area count comes first, then four bytes of halved waypoint per area, then the route table.
  // With five areas the table starts at 33 + 20 = 53 and takes 25 bytes.
  out[walk + 32] = uint8_t(n);
  for (size_t a = 0; a < n; ++a) {
    Put16(out, walk + 33 + 4 * a, uint32_t(s.areas[a].waypoint_x / 2));
    Put16(out, walk + 35 + 4 * a, uint32_t(s.areas[a].waypoint_y / 2));
  }
  const auto route = location_route(s);
  std::copy(route.begin(), route.end(), out.begin() + long(walk + 33 + 4 * n));

  // Object section: the record offsets, then the records.
  out.resize(kLocObjectBuffer + 4 * size_t(records), 0);
  // A record is 38 fixed bytes followed by its animation, so records differ in length and are
  // found through their offsets, which count from the start of the file. Positions are kept as
  // indices because growing `out` may move its memory.
  for (int k = 0; k < records; ++k) {
    const size_t rec = out.size();
    Put32(out, kLocObjectBuffer + 4 * size_t(k), uint32_t(rec));
    out.resize(rec + 38, 0);
    if (k < int(s.objects.size())) {
      const LocObject& o = s.objects[size_t(k)];
      // The name fills bytes 1 to 31 at most, so byte 32 stays zero and ends it; longer names are
      // cut.
      std::memcpy(out.data() + rec + 1, o.name.data(), std::min<size_t>(o.name.size(), 31));
      out[rec + 33] = o.animation.empty() ? 0 : 1;
      // 0x8000 in the x word marks an object without a walk-to point. Other coordinates are halved
      // like the waypoints.
      Put16(out, rec + 34, o.walkto_x < 0 ? 0x8000u : uint32_t(o.walkto_x / 2));
      Put16(out, rec + 36, o.walkto_y < 0 ? 0u : uint32_t(o.walkto_y / 2));
      out.insert(out.end(), o.animation.begin(), o.animation.end());
    } else {
      Put16(out, rec + 34, 0x8000u);
    }
  }
  return out;
}

namespace {

// The file's width field holds the columns less one, as in loc_block_strip.
constexpr int kHeroCols = kHeroFileWidthField + 1;

// The hero in one facing (dx, dy towards where he looks) at walking phase p (0..11, -1 standing).
std::vector<uint8_t> HeroPicture(int dx, int dy, int phase) {
  const int w = kHeroCols, h = kHeroFileHeight;
  std::vector<uint8_t> pix(size_t(w) * size_t(h), 0);
  auto put = [&](int x, int y, int c) {
    if (x >= 0 && x < w && y >= 0 && y < h) pix[size_t(y) * size_t(w) + size_t(x)] = uint8_t(c);
  };
  auto rect = [&](int x0, int y0, int x1, int y1, int c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) put(x, y, c);
  };
  const double pi = 3.14159265358979;
  // One full swing takes the 12 phases: +5 at phase 3, -5 at phase 9, and 0 when standing.
  const int swing = phase < 0 ? 0 : int(std::lround(5.0 * std::sin(2.0 * pi * phase / 12.0)));
  const int trousers = kHero + 4, shirt = kHero + 9, skin = kHero + 13, dark = kHero, light = kHero + 15;
  // Legs: across for a side view, lifted for a front or back view.
  const int lx = 13, rx = 22;
  if (dx != 0) {
    rect(lx + swing, 52, lx + swing + 5, 80, trousers);
    rect(rx - swing, 52, rx - swing + 5, 80, trousers + 2);
  } else {
    // One leg is shortened at a time. At phase 3 the first ends at row 75 while the second still
    // reaches row 80.
    rect(lx, 52, lx + 5, 80 - std::max(swing, 0), trousers);
    rect(rx, 52, rx + 5, 80 - std::max(-swing, 0), trousers + 2);
  }
  // Arms swing against the legs.
  rect(6, 26 - swing / 2, 10, 48 - swing / 2, shirt - 2);
  rect(30, 26 + swing / 2, 34, 48 + swing / 2, shirt - 2);
  rect(10, 24, 30, 53, shirt);
  // An arrow on the chest towards the facing.
  for (int i = 0; i <= 8; ++i) put(20 + i * dx, 38 + i * dy, light);
  rect(19 + 8 * dx, 37 + 8 * dy, 22 + 8 * dx, 40 + 8 * dy, light);
  // Head with the face towards the facing; seen from behind only hair.
  for (int y = 4; y < 24; ++y)
    for (int x = 10; x < 30; ++x) {
      const int ex = x - 20, ey = y - 14;
      // A disc of radius 9 whose outermost pixel is dark, forming the outline of the head.
      if (ex * ex + ey * ey <= 81) put(x, y, ex * ex + ey * ey >= 64 ? dark : skin);
    }
  if (dy < 0 && dx == 0) {
    rect(12, 6, 28, 20, dark + 2);
  } else {
    if (dy < 0) rect(12 - 3 * dx, 6, 28 - 3 * dx, 14, dark + 2);   // half turned away
    rect(16 + 4 * dx, 11, 18 + 4 * dx, 14, dark);
    if (dx == 0) rect(22, 11, 24, 14, dark);
    rect(19 + 7 * dx, 15, 21 + 7 * dx, 17, dark + 1);   // nose
  }
  return pix;
}

}  // namespace

// Writes eight facings of 13 frames, 104 in all, starting towards the viewer and going on through
// left, away and right. A facing's frames 0 to 11 are the walk and frame 12 is standing, so
// standing to the left is frame 2 * 13 + 12 = 38.
std::vector<uint8_t> hero_walk_file_bytes() {
  static constexpr int kDir[8][2] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};
  std::vector<std::vector<uint8_t>> frames;
  for (const auto& d : kDir)
    for (int f = 0; f < 13; ++f)
      frames.push_back(zerocomp_code_frame(HeroPicture(d[0], d[1], f < 12 ? f : -1), kHeroCols,
                                           kHeroFileHeight, kHeroCols, true));
  return zerocomp_strip_bytes(0, 0, kHeroFileWidthField, kHeroFileHeight, frames);
}

// Icons lie one after another without a header, so picture j starts at j * 2200. They use the
// entries from kShared up, which are the same in each location's palette, so their colours do not
// depend on where the hero is.
std::vector<uint8_t> invent_object_bin_bytes() {
  constexpr int w = 44, h = 50, count = 46;
  std::vector<uint8_t> out(size_t(w) * h * count, 0);
  for (int j = 0; j < count; ++j) {
    std::vector<uint8_t> pic(size_t(w) * h, 0);
    for (int y = 4; y < h - 4; ++y)
      for (int x = 4; x < w - 4; ++x)
        pic[size_t(y) * w + size_t(x)] =
            uint8_t(y == 4 || y == h - 5 || x == 4 || x == w - 5 ? kShared : kShared + 20 + (j % 20));
    // Labelled with the first item that shows the picture (items 15 and 25 repeat the one before).
    const std::string label = std::to_string(j <= 14 ? j : j <= 23 ? j + 1 : j + 2);
    // Picture 15 reads 16, picture 24 reads 26 and picture 45 reads 47.
    DrawText(pic, w, h, (w - TextWidth(label)) / 2, (h - 17) / 2, label, 1, 1, uint8_t(kShared + 40));
    std::copy(pic.begin(), pic.end(), out.begin() + long(j) * w * h);
  }
  return out;
}

namespace {

// A story location's own file replaces the ring's stand-in of the same number.
void PutLocations(std::vector<LocationSpec>& specs, const std::vector<LocationSpec>& own) {
  // A location with a known number is replaced in place, and a new one goes to the end. When two
  // lists share a number, the one put in later wins.
  for (const LocationSpec& o : own) {
    auto at = std::find_if(specs.begin(), specs.end(), [&](const LocationSpec& s) { return s.number == o.number; });
    if (at != specs.end()) *at = o;
    else specs.push_back(o);
  }
}

// Shared borders and corners count as touching; a gap of one pixel does not.
bool Touch(const LocObject& a, const LocObject& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// Objects that share a name but are drawn apart (two doors, two posters) take their object number
// after the name, so that a name on the picture stands for one thing; boxes of one name that
// touch are one figure and keep it.
void NameEachFigureOnce(LocationSpec& s) {
  // Comparisons use this copy of the names, since s.objects is renamed during the loop. Later
  // members of a group then find the same group and write the same names again.
  const size_t n = s.objects.size();
  std::vector<std::string> names(n);
  for (size_t i = 0; i < n; ++i) names[i] = s.objects[i].name;
  for (size_t i = 0; i < n; ++i) {
    if (names[i].find_first_not_of(' ') == std::string::npos) continue;
    // The objects of this name reachable from i through touching boxes.
    std::vector<size_t> group, figure{i};
    for (size_t j = 0; j < n; ++j)
      if (names[j] == names[i]) group.push_back(j);
    if (group.size() < 2) continue;
    // `figure` grows while it is walked, until no further box of the name touches it.
    for (size_t k = 0; k < figure.size(); ++k)
      for (size_t j : group)
        if (std::find(figure.begin(), figure.end(), j) == figure.end() && Touch(s.objects[figure[k]], s.objects[j]))
          figure.push_back(j);
    // If one figure holds the whole group, the name stays. Otherwise each member gets its number,
    // touching ones included: two "Turbo Lift" boxes standing apart as objects 3 and 4 become
    // "Turbo Lift 3" and "Turbo Lift 4".
    if (figure.size() == group.size()) continue;
    for (size_t j : group) s.objects[j].name = names[i] + " " + std::to_string(j + 1);
  }
}

}  // namespace

// Builds the six ring locations, then lets the story lists replace or extend them. Each call
// builds the list afresh.
std::vector<LocationSpec> demo_location_specs() {
  // Each location: an exit strip at either side of a main floor, and a back room reached through
  // a corridor; the exits lead round the circle 0 - 1 - 5 - 8 - 10 - 92 - 0.
  static constexpr int kRing[6] = {0, 1, 5, 8, 10, 92};
  static constexpr const char* kNames[6][3] = {
      {"gallery door", "bench", "poster"},   {"statue", "fountain", "sign"},
      {"taxi stand", "news stand", "lamp"},  {"bins", "fence", "crate"},
      {"crate stack", "back door", "pipe"},  {"desk", "lift", "plant"}};
  std::vector<LocationSpec> specs;
  for (int i = 0; i < 6; ++i) {
    LocationSpec s;
    s.number = kRing[i];
    // Adding 5 steps back by one without going negative: for i = 0 the neighbours are 92 and 1.
    const int prev = kRing[(i + 5) % 6], next = kRing[(i + 1) % 6];
    s.areas.push_back(loc_rect_area(0, 330, 64, 480, 1, "TO " + std::to_string(prev)));
    s.areas.push_back(loc_rect_area(64, 330, 576, 480));
    s.areas.push_back(loc_rect_area(576, 330, 640, 480, 1, "TO " + std::to_string(next)));
    s.areas.push_back(loc_rect_area(300, 280, 340, 330, 2));   // corridor
    s.areas.push_back(loc_rect_area(200, 240, 440, 280, 2));   // back room
    // Waypoints in line so the way through the corridor is straight.
    s.areas[3].waypoint_x = 320;
    s.areas[3].waypoint_y = 304;
    s.areas[4].waypoint_x = 320;
    s.areas[4].waypoint_y = 260;
    s.areas[1].waypoint_x = 320;
    s.back_height = 50 + 4 * i;
    s.front_height = 140 + 6 * i;
    // The three objects exercise different cases: the second has depth 200 and so enters the mask,
    // and the third has no walk-to point.
    s.objects.push_back({kNames[i][0], 90, 180, 200, 320, 144, 350, 0, {}});
    s.objects.push_back({kNames[i][1], 450, 380, 560, 470, 430, 370, 200, {}});
    s.objects.push_back({kNames[i][2], 470, 120, 560, 230, -1, -1, 0, {}});
    specs.push_back(s);
  }
  // The story's locations, one line per area.
  PutLocations(specs, warehouse_location_specs());
  PutLocations(specs, hall_upper_location_specs());
  PutLocations(specs, hall_ground_location_specs());
  PutLocations(specs, lab_location_specs());
  PutLocations(specs, downtown_location_specs());
  PutLocations(specs, gallery_location_specs());
  PutLocations(specs, club_location_specs());
  PutLocations(specs, tower_location_specs());
  PutLocations(specs, nutbar_location_specs());
  PutLocations(specs, poolhall_location_specs());
  PutLocations(specs, corner_location_specs());
  PutLocations(specs, clubstreet_location_specs());
  // Runs after the last replacement, so the numbers come from the final object lists.
  for (LocationSpec& s : specs) NameEachFigureOnce(s);
  return specs;
}

// Stops at the first file that fails and returns false; files written before it stay. Location 8
// goes to dfile008.dat.
bool mkcd_write_zeb_locations(const std::string& cd_root, std::string& error) {
  for (const auto& s : demo_location_specs()) {
    char name[40];
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(s.number));
    if (!mkcd_write_file(cd_root, name, location_file_bytes(s), error)) return false;
  }
  return mkcd_write_file(cd_root, "gfx/zebgfx/adbig.wlk", hero_walk_file_bytes(), error) &&
         mkcd_write_file(cd_root, "gfx/invent/object.bin", invent_object_bin_bytes(), error);
}

LocationSpec loc_strip_room(int32_t number, int32_t count,
                            std::initializer_list<std::pair<int32_t, int32_t>> exits, const char* name) {
  LocationSpec s;
  s.number = number;
  s.name = name;
  const int32_t w = (640 / count) & ~1;
  for (int32_t a = 0; a < count; ++a) {
    const int32_t x0 = a * w, x1 = a == count - 1 ? 640 : (a + 1) * w;
    int32_t type = 2;
    std::string label;
    for (const auto& [area, to] : exits)
      if (area == a) {
        type = 1;
        label = "TO " + std::to_string(to);
      }
    s.areas.push_back(loc_rect_area(x0, 240, x1, 480, type, label));
  }
  return s;
}

LocObject loc_object(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx,
                     int32_t wy) {
  return {name, x0, y0, x1, y1, wx, wy, 0, {}};
}

// Adds a 16 x 8 block of four frames near the box's lower left corner, in colours 40 to 43, which
// lie in the sky ramp.
LocObject loc_animated_object(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                              int32_t wx, int32_t wy) {
  LocObject o = loc_object(name, x0, y0, x1, y1, wx, wy);
  o.animation = loc_block_strip(x0 + 4, y1 - 12, 16, 8, 4, 40);
  return o;
}

// Frame f is a solid block of colour base + f, so the animation shows as a change of shade.
std::vector<uint8_t> loc_block_strip(int32_t x, int32_t y, int32_t w, int32_t h, int32_t frames,
                                     uint8_t base) {
  std::vector<std::vector<uint8_t>> coded;
  for (int32_t f = 0; f < frames; ++f) {
    std::vector<uint8_t> pixels(size_t(w) * size_t(h), uint8_t(base + f));
    coded.push_back(zerocomp_code_frame(pixels, w, h, 640, false));
  }
  return zerocomp_strip_bytes(x, y, uint32_t(w - 1), uint32_t(h - 1), coded);
}
