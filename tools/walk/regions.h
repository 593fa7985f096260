// Where a location file lets the pointer click: the floor areas of its floor grid and the object
// regions of its click map, with the objects' labels, read from the file's bytes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ScreenPoint {
  int32_t x = 0, y = 0;
};

class LocationRegions {
 public:
  // Checks the file as the game does and keeps its floor grid, click map and labels.
  bool Load(int32_t number, const std::vector<uint8_t>& bytes, std::string& error);

  int32_t number() const { return number_; }
  int32_t areas() const { return areas_; }
  int32_t objects() const { return int32_t(labels_.size()); }
  const std::string& Label(int32_t object) const { return labels_[size_t(object - 1)]; }
  // The object whose label matches (case ignored): 0 when none does; with two matches returns
  // 0 and says so in `error`.
  int32_t FindLabel(const std::string& label, std::string& error) const;

  // A screen point on floor area `area` (odd coordinates, so never a waypoint the hero may stand
  // on), near the middle of the area's cells. False when the area has no cell on screen.
  bool AreaPoint(int32_t area, ScreenPoint& out) const;
  // A screen point of object `object`'s click region for which `allowed` holds, near the middle of
  // its cells. False when there is none.
  bool ObjectPoint(int32_t object, const std::function<bool(ScreenPoint)>& allowed, ScreenPoint& out) const;

 private:
  int32_t number_ = -1, areas_ = 0, first_row_ = 0, rows_ = 0;
  std::vector<uint8_t> click_;    // 320 x 240 cells, the object number (0 = none)
  std::vector<uint8_t> floor_;    // rows_ x 320 cells, the area (0xFF = none)
  std::vector<std::string> labels_;
};
