#include "tools/mkcd/club_locations.h"

#include <initializer_list>
#include <utility>

namespace {

// The floor in `count` strips over the lower half of the picture, where every hero video leaves
// the hero; the strips' waypoints are the entry points the other locations use, and the exits
// carry the label "TO n".
LocationSpec Room(int32_t number, const char* name, int32_t count,
                  std::initializer_list<std::pair<int32_t, int32_t>> exits) {
  LocationSpec s = loc_strip_room(number, count, exits);
  s.name = name;
  return s;
}

LocObject Obj(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx = -1, int32_t wy = -1) {
  return loc_object(name, x0, y0, x1, y1, wx, wy);
}
LocObject None() { return loc_object(" ", 0, 0, 0, 0); }

LocationSpec Bar() {
  // Regina's place is where the hero talks to her and to the Barman.
  LocationSpec s = Room(44, "CLUB BAR", 4, {{0, 46}});
  s.objects = {Obj("Regina Raisin", 196, 70, 340, 236, 436, 358), Obj("Barman", 356, 76, 480, 230, 470, 390),
               loc_animated_object("Little Biddy Key", 500, 200, 560, 236, 438, 359)};
  return s;
}

LocationSpec SideRoom() {
  LocationSpec s = Room(45, "SIDE ROOM", 6, {{4, 46}});
  s.objects = {Obj("Carlos", 128, 72, 240, 236, 201, 397), Obj("Pimiento", 330, 90, 420, 236),
               loc_animated_object("Balloon", 248, 196, 316, 236, 201, 397)};
  return s;
}

LocationSpec DanceFloor() {
  // Ten strips: area 3 leads to the entrance hall, 5 to the bar, 6 to the back room; the
  // others are the entry points of the club's rooms.
  LocationSpec s = Room(46, "DANCE FLOOR", 10, {{3, 48}, {5, 44}, {6, 47}});
  s.objects = {Obj("Way out", 0, 100, 60, 230), Obj("Bar", 280, 72, 324, 156), Obj("Bar", 332, 72, 376, 112),
               None(), None(), Obj("Bar", 400, 100, 560, 230, 480, 300)};
  return s;
}

LocationSpec BackRoom() {
  // The biscuits are talked to from the first one's place; the plate is at the left wall.
  LocationSpec s = Room(47, "BACK ROOM", 8, {{7, 46}});
  s.objects = {Obj("Dancing Disco Biscuit", 132, 150, 200, 236, 210, 421),
               Obj("Raving Disco Biscuit", 232, 150, 300, 236),
               Obj("Bopping Disco Biscuit", 310, 150, 370, 236),
               Obj("Cool Disco Biscuit", 380, 150, 440, 236),
               Obj("Mens Toilets", 460, 60, 540, 200),
               Obj("Womens Toilets", 550, 60, 630, 200),
               Obj("Metal Plate", 20, 60, 100, 140, 297, 444),
               Obj("The DJ", 120, 20, 300, 100)};
  return s;
}

LocationSpec EntranceHall() {
  LocationSpec s = Room(48, "ENTRANCE HALL", 6, {{0, 51}, {2, 46}});
  s.objects = {Obj("Poster", 20, 60, 100, 200), Obj("Poster", 120, 60, 200, 200, 160, 400),
               Obj("Door", 230, 80, 330, 236, 380, 420), Obj("Ticket booth", 400, 100, 490, 236, 470, 420),
               Obj("Shifty Mushroom", 500, 100, 564, 236, 540, 420), Obj("Shifty Mushroom", 564, 100, 636, 236)};
  return s;
}

LocationSpec WashroomCorridor() {
  // Twelve strips: area 7 leads to the entrance hall, area 11 to the dance floor.
  LocationSpec s = Room(123, "WASHROOM CORRIDOR", 12, {{7, 48}, {11, 46}});
  s.objects = {None(), None(), None(), None(), Obj("Mens Toilets", 224, 124, 292, 236, 250, 300),
               Obj("Womens Toilets", 300, 136, 380, 236, 300, 330),
               Obj("Water Valve", 400, 160, 440, 200, 420, 420)};
  return s;
}

}  // namespace

std::vector<LocationSpec> club_location_specs() {
  return {Bar(), SideRoom(), DanceFloor(), BackRoom(), EntranceHall(), WashroomCorridor()};
}

std::vector<DemoVideo> club_videos() {
  struct V {
    const char* name;
    uint32_t w, h, frames;
  };
  // Room videos at the sizes their slots refresh (within the buffers they are opened with) and
  // as many frames as their longest call plays; stamps as one frame.
  static constexpr V kVideos[] = {
      {"NC_BAR/barzeb2", 148, 254, 24},  {"NC_BAR/barzeb5", 100, 260, 20},  {"NC_BAR/zebpos", 120, 260, 19},
      {"NC_BAR/barzeb1", 172, 264, 31},  {"NC_BAR/ncbful", 160, 240, 31},   {"NC_BAR/ncbar9", 164, 236, 31},
      {"NC_BAR/ncpl", 132, 212, 61},     {"NC_BAR/barzeb7", 132, 256, 61},  {"NC_BAR/ncbar3", 152, 228, 30},
      {"NC_BAR/ncbar1", 188, 240, 31},   {"NC_BAR/ncbar4", 188, 240, 30},   {"NC_BAR/ncbar8", 268, 240, 32},
      {"NC_BAR/ncrw", 368, 284, 61},     {"NC_BAR/manbar", 124, 200, 1},    {"NC_BAR/blankman", 124, 200, 1},
      {"NC_CSA/carpequ", 172, 304, 20},  {"NC_CSA/carpest", 176, 316, 20},  {"NC_CSA/carpeag", 140, 300, 20},
      {"NC_CSA/car1sec", 120, 200, 20},  {"NC_CSA/car2sec", 120, 200, 20},  {"NC_CSA/carpik", 132, 244, 16},
      {"NC_CSA/carwaka", 396, 400, 76},  {"NC_CSA/car1fra", 120, 200, 1},
      {"NC_DFL/dfl1", 44, 40, 24},       {"NC_DFL/dfl2", 44, 84, 24},       {"NC_DFL/dfl4", 80, 80, 1},
      {"NC_DFL/dfl3", 104, 120, 1},
      {"NC_DFR/dfr5", 128, 244, 49},     {"NC_DFR/dfr1", 172, 280, 71},     {"NC_DFR/dfr2", 164, 272, 85},
      {"NC_DFR/dfr3", 124, 268, 39},     {"NC_DFR/dfr8", 112, 272, 68},     {"NC_DFR/dfr7", 120, 272, 31},
      {"NC_DFR/dfr6", 128, 256, 49},     {"NC_DFR/nc_dfrz", 280, 224, 30},  {"NC_DFR/dfr23", 80, 80, 1},
      {"NC_DFR/dfr25", 80, 80, 1},       {"NC_DFR/dfr20", 60, 60, 1},       {"NC_DFR/dfr21", 40, 40, 1},
      {"NC_DFR/dfr28", 48, 48, 1},       {"NC_DFR/dfr10", 88, 200, 20},     {"NC_DFR/dfr9", 68, 160, 20},
      {"NC_DFR/dfr27", 452, 216, 30},    {"NC_DFR/dfr4", 148, 268, 60},     {"NC_DFR/nc_dfr3", 352, 344, 47},
      {"NC_DFR/dfr26", 228, 32, 30},
      {"NC_EC/ecp2c", 100, 248, 41},     {"NC_EC/ecm1d", 192, 228, 30},     {"NC_EC/ecp4a", 112, 248, 47},
      {"NC_EC/ecm1b", 192, 228, 30},     {"NC_EC/ecppuke1", 296, 292, 96},  {"NC_EC/ecpuke2b", 180, 228, 123},
      {"NC_EC/ecp3a", 140, 248, 62},     {"NC_EC/ecp1b", 104, 248, 18},     {"NC_EC/ecp1c", 104, 248, 28},
      {"NC_EC/ecp1a", 104, 248, 39},     {"NC_EC/ecm1c", 192, 228, 30},     {"NC_EC/ecm1a", 284, 252, 20},
      {"NC_EC/ecp2a", 100, 248, 59},     {"NC_EC/ecp2b", 100, 248, 58},     {"NC_EC/ecp2d", 100, 248, 50},
      {"NC_EC/ecm1e", 284, 252, 37},     {"NC_EC/nobounc", 120, 120, 1},    {"NC_EC/ec_st", 100, 248, 1},
      {"NC_EC/backzeb", 100, 248, 1},
  };
  std::vector<DemoVideo> out;
  for (const V& v : kVideos) out.push_back({std::string("smack/") + v.name + ".smk", v.w, v.h, v.frames});
  return out;
}

std::vector<int> club_voices() {
  std::vector<int> v = {646, 648, 650, 652, 653, 654, 655, 656, 657, 658, 659, 660, 661, 662, 663, 664,
                        665, 666, 667, 668, 669, 670, 672, 673, 675, 676, 677, 678, 680, 682, 684, 686,
                        688, 689, 690, 691, 692, 693, 694, 695, 696, 700, 702, 704, 710, 711, 712, 713, 815};
  for (int n = 525; n <= 596; ++n)
    if (n != 555) v.push_back(n);
  for (int n = 597; n <= 644; ++n)
    if (n != 634 && n != 637) v.push_back(n);
  return v;
}

std::string club_captions() {
  // One entry per caption, "[caption id]" (with a second line where the caption fills two slots).
  std::string t;
  for (const char* id : {"loc45row40", "loc45row43", "loc45row52", "loc47row3", "loc47row34", "loc47row37",
                         "loc48menu0a", "loc48menu0b", "loc48menu0c", "loc48row5", "loc48row8", "loc48row11",
                         "loc48row13", "loc48row20", "loc48row22", "loc48menu1a", "loc48menu1b", "loc48menu1c",
                         "loc48row25", "loc48row27", "loc48row28", "loc48row30", "loc48row32"})
    t += std::string("=") + id + "\n[caption " + id + "]\n";
  for (const char* id : {"loc47row4", "loc48row19"})
    t += std::string("=") + id + "\n[caption " + id + "]\n[caption " + id + ": line 2]\n";
  return t;
}
