/*
 * Copies the floor grid and click map out of a location file's bytes and finds screen points on
 * them. Load must succeed before the queries have anything to search. Both point searches gather
 * the screen positions of the matching cells and let Central choose one of them, because a
 * computed middle could fall outside a bent or split region. A cell covers two screen pixels each
 * way, so column c becomes x = 2c + 1.
 */
#include "tools/walk/regions.h"

#include <cctype>
#include <cstring>

#include "engine/locfile.h"

namespace {

constexpr int32_t kCols = 320, kRows = 240;

std::string Lower(std::string s) {
  // The cast keeps negative char values away from tolower, which does not accept them.
  for (char& c : s) c = char(std::tolower(uint8_t(c)));
  return s;
}

// The allowed point nearest the mean of `points` (the first of equals, in the order given).
bool Central(const std::vector<ScreenPoint>& points, const std::function<bool(ScreenPoint)>& allowed,
             ScreenPoint& out) {
  if (points.empty()) return false;
  int64_t sx = 0, sy = 0;
  for (const ScreenPoint& p : points) {
    sx += p.x;
    sy += p.y;
  }
  // For x values 1, 3 and 101 on one row the mean is 35, and the point at 3 is chosen as the
  // nearest.
  const int64_t mx = sx / int64_t(points.size()), my = sy / int64_t(points.size());
  int64_t best = -1;
  for (const ScreenPoint& p : points) {
    if (allowed && !allowed(p)) continue;
    const int64_t d = (p.x - mx) * (p.x - mx) + (p.y - my) * (p.y - my);
    if (best < 0 || d < best) {
      best = d;
      out = p;
    }
  }
  return best >= 0;
}

}  // namespace

bool LocationRegions::Load(int32_t number, const std::vector<uint8_t>& bytes, std::string& error) {
  LocationFile file;
  // Returns before any member changes, so a refused file leaves the previous location in place.
  if (!ParseLocationFile(bytes.data(), bytes.size(), file, error)) return false;
  number_ = number;
  areas_ = file.areas;
  first_row_ = file.first_floor_row;
  rows_ = file.floor_rows;
  const uint8_t* click = bytes.data() + file.back_buffer + kClickAt;
  click_.assign(click, click + kCols * kRows);
  const uint8_t* grid = bytes.data() + kFloorBlockAt + 38;
  floor_.assign(grid, grid + size_t(rows_) * kCols);
  labels_.clear();
  for (int32_t k = 0; k < file.objects; ++k) labels_.emplace_back(file.object[size_t(k)].name.data());
  return true;
}

// Leaves `error` alone when nothing matches, so a caller that must tell the two zeros apart has to
// clear it first.
int32_t LocationRegions::FindLabel(const std::string& label, std::string& error) const {
  int32_t found = 0;
  for (int32_t k = 1; k <= objects(); ++k) {
    if (Lower(Label(k)) != Lower(label)) continue;
    if (found != 0) {
      error = "objects " + std::to_string(found) + " and " + std::to_string(k) + " are both labelled \"" +
              label + "\": name it by number";
      return 0;
    }
    found = k;
  }
  return found;
}

bool LocationRegions::AreaPoint(int32_t area, ScreenPoint& out) const {
  std::vector<ScreenPoint> cells;
  for (int32_t row = 0; row < rows_; ++row) {
    // With first_row_ 100, row 0 gives y = 203, and 203 / 2 - 1 - 100 is 0 again.
    const int32_t y = 2 * (row + 1 + first_row_) + 1;   // the game reads row y / 2 - 1 - first row
    if (y > 479) break;
    for (int32_t col = 0; col < kCols; ++col)
      if (floor_[size_t(row) * kCols + size_t(col)] == area) cells.push_back({2 * col + 1, y});
  }
  return Central(cells, nullptr, out);
}

bool LocationRegions::ObjectPoint(int32_t object, const std::function<bool(ScreenPoint)>& allowed,
                                  ScreenPoint& out) const {
  // Object 0 would otherwise match the cells that belong to no object.
  if (object < 1 || object > objects()) return false;
  std::vector<ScreenPoint> cells;
  for (int32_t cy = 0; cy < kRows; ++cy)
    for (int32_t cx = 0; cx < kCols; ++cx)
      if (click_[size_t(cy) * kCols + size_t(cx)] == object) cells.push_back({2 * cx + 1, 2 * cy + 1});
  return Central(cells, allowed, out);
}
