#include "tools/mkcd/poolhall_locations.h"

namespace {

LocObject Obj(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx = -1,
              int32_t wy = -1) {
  return loc_object(name, x0, y0, x1, y1, wx, wy);
}

// A room whose exits are narrow strips at the left (area `left`) and right (area `right`) edges
// of the floor (-1: none), with a main floor (area 0) between them and the other areas in a row
// behind it.
LocationSpec EdgeRoom(int32_t number, const char* name, int32_t areas, int32_t left, int32_t left_to,
                      int32_t right, int32_t right_to) {
  LocationSpec s;
  s.number = number;
  s.name = name;
  s.areas.resize(size_t(areas));
  s.areas[0] = loc_rect_area(64, 330, 576, 480);
  const int32_t back = areas - 1 - (left > 0 ? 1 : 0) - (right > 0 ? 1 : 0), w = (512 / back) & ~1;
  for (int32_t a = 1, k = 0; a < areas; ++a) {
    if (a == left) s.areas[size_t(a)] = loc_rect_area(0, 330, 64, 480, 1, "TO " + std::to_string(left_to));
    else if (a == right) s.areas[size_t(a)] = loc_rect_area(576, 330, 640, 480, 1, "TO " + std::to_string(right_to));
    else {
      const int32_t x0 = 64 + k * w, x1 = k == back - 1 ? 576 : 64 + (k + 1) * w;
      s.areas[size_t(a)] = loc_rect_area(x0, 240, x1, 330);
      ++k;
    }
  }
  return s;
}

LocationSpec Crossing() {
  // Ten strips: areas 0, 3, 7 and 9 lead out; the others are entry points (1 from the pool hall's
  // street, 5 from the street corner).
  LocationSpec s = loc_strip_room(16, 10, {{0, 17}, {3, 24}, {7, 22}, {9, 23}});
  s.name = "CROSSING";
  return s;
}

LocationSpec PoolHallDoor() {
  // Area 0 at the left leads back to the crossing; the hero stands at door 1 on area 1 and at the
  // pool hall's door on area 2.
  LocationSpec s = loc_strip_room(17, 5, {{0, 16}});
  s.name = "POOL HALL DOOR";
  s.objects = {Obj("Door", 24, 100, 96, 236, 132, 370),    Obj("Window", 112, 110, 252, 200),
               Obj("Poster", 380, 90, 460, 200),            Obj("Door", 276, 100, 352, 236, 296, 386),
               Obj("Sign", 480, 100, 550, 150),               Obj("Intercom", 560, 150, 604, 236, 586, 392)};
  return s;
}

LocationSpec PoolHall() {
  // Area 1 at the left leads back to the street, area 5 at the right to Toni's table once the
  // mushrooms are skewered.
  LocationSpec s = EdgeRoom(19, "POOL HALL", 6, 1, 17, 5, 20);
  // The skewering leaves the hero at the back, on row 237: the floor starts at row 236.
  s.first_floor_row = 117;
  s.floor_rows = 122;
  for (LocFloorArea& a : s.areas)
    for (auto& p : a.polygon)
      if (p[1] == 240) p[1] = 236;
  s.objects = {Obj("Famous tower", 20, 100, 110, 236, 120, 350), Obj("Pasta jars", 130, 100, 210, 180, 170, 350),
               Obj("Grinder", 230, 150, 290, 230),              Obj(" Pool table", 300, 160, 380, 236, 210, 444),
               Obj(" Pool table", 390, 160, 460, 236, 210, 444), Obj(" Pool table", 470, 160, 540, 236, 210, 444),
               Obj("Mushroom", 430, 40, 560, 150, 480, 400),    Obj("Toni", 570, 60, 630, 150)};
  return s;
}

LocationSpec TonisTable() {
  // Area 5 at the left leads back into the pool hall.
  LocationSpec s = EdgeRoom(20, "TONI'S TABLE", 6, 5, 19, -1, 0);
  s.objects = {Obj("Toni", 250, 100, 420, 236, 372, 420), Obj("Mushroom", 60, 100, 200, 236),
               Obj("Table", 440, 170, 600, 236), Obj("Picture", 460, 60, 560, 140)};
  return s;
}

}  // namespace

std::vector<LocationSpec> poolhall_location_specs() { return {Crossing(), PoolHallDoor(), PoolHall(), TonisTable()}; }

std::vector<int> poolhall_voices() {
  std::vector<int> v = {260, 261, 262, 263, 264, 325, 326, 327, 461, 1766};
  for (int n = 266; n <= 309; ++n)
    if (n != 293) v.push_back(n);
  for (int n = 312; n <= 318; ++n)
    if (n != 315 && n != 316) v.push_back(n);
  for (int n = 329; n <= 344; ++n)
    if (n != 330 && n != 333 && n != 340) v.push_back(n);
  for (int n = 345; n <= 383; ++n)
    if (n != 356 && n != 380) v.push_back(n);
  return v;
}

std::vector<DemoVideo> poolhall_videos() {
  struct V {
    const char* name;
    uint32_t w, h, frames;
  };
  // Room videos at the sizes their slots refresh, rounded up to whole 4 x 4 blocks (endless ones
  // loop a few frames), stamps as one frame, full-screen videos.
  static constexpr V kVideos[] = {
      {"smack/DT_LSO/lso1.smk", 640, 480, 149},    {"smack/DT_LSO/lso2.smk", 640, 480, 149},
      {"smack/DT_LSO/lso3.smk", 120, 80, 1},       {"smack/DT_GHE/ghe1.smk", 44, 100, 74},
      {"smack/DT_GHE/ghe2.smk", 76, 124, 15},      {"smack/DT_GHE/ghe3.smk", 116, 128, 125},
      {"smack/DT_GHE/ghe4.smk", 84, 144, 46},      {"smack/DT_GHE/ghe5.smk", 88, 128, 57},
      {"smack/DT_GHE/ghe6.smk", 96, 132, 108},     {"smack/DT_GHE/ghe7.smk", 44, 140, 33},
      {"smack/DT_GHE/ghe8.smk", 200, 360, 32},     {"smack/DT_GHE/ghe2b.smk", 76, 124, 14},
      {"smack/DT_GHE/ghe9.smk", 196, 388, 65},     {"smack/DT_GHE/ghe11.smk", 44, 104, 18},
      {"smack/DT_GHE/ghe10.smk", 56, 128, 1},      {"smack/DT_GHE/ghe13.smk", 76, 124, 1},
      {"smack/DT_GHE/1.smk", 640, 480, 76},        {"smack/DT_GHE/2.smk", 640, 480, 31},
      {"smack/DT_GHE/3.smk", 640, 480, 89},        {"smack/DT_GHE/4.smk", 640, 480, 71},
      {"smack/DT_GHE/5.smk", 640, 480, 45},        {"smack/DT_GHE/6.smk", 640, 480, 72},
      {"smack/DT_GHE/7.smk", 640, 480, 85},        {"smack/DT_GHOV/ghov1.smk", 180, 276, 36},
      {"smack/DT_GHOV/ghov2.smk", 180, 292, 36},   {"smack/DT_GHOV/ghov3.smk", 108, 116, 24},
      {"smack/DT_GHOV/ghov4e.smk", 372, 192, 65},  {"smack/DT_GHOV/ghov5.smk", 100, 100, 1},
      {"smack/DT_GHENT/ghent1.smk", 100, 120, 12}, {"smack/DT_GHTSA/ghtsa4.smk", 168, 332, 41},
      {"smack/DT_GHTSA/ghtsa3.smk", 212, 336, 54}, {"smack/DT_GHTSA/ghtsa1.smk", 180, 332, 34},
      {"smack/DT_GHTSA/ghtsa2.smk", 164, 332, 16}, {"smack/DT_GHTSA/ghtsa13.smk", 192, 240, 24},
      {"smack/DT_GHTSA/ghtsa12.smk", 180, 228, 24}, {"smack/DT_GHTSA/ghtsa17.smk", 196, 232, 24},
      {"smack/DT_GHTSA/ghtsa5.smk", 212, 276, 10}, {"smack/DT_GHTSA/ghtsa11.smk", 212, 248, 27},
      {"smack/DT_GHTSA/ghtsa6.smk", 356, 332, 31}, {"smack/DT_GHTSA/ghtsa7.smk", 348, 336, 31},
      {"smack/DT_GHTSA/ghtsa9.smk", 56, 16, 8},    {"smack/DT_GHTSA/ghtsa8.smk", 180, 228, 1},
      {"smack/DT_GHTSA/ghtsa10.smk", 192, 224, 1}, {"smack/DT_GHTSA/ghtsa19.smk", 56, 16, 1},
  };
  std::vector<DemoVideo> out;
  for (const V& v : kVideos) out.push_back({v.name, v.w, v.h, v.frames});
  return out;
}

std::vector<std::string> poolhall_captions() {
  return {"loc17row4", "loc17row54", "loc17row88", "loc19row6", "loc19row12", "loc19row23"};
}
