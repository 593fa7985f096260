/*
 * Fixed tables become location pictures, voice numbers, video descriptions and subtitle text for
 * the places numbered 22 to 27. A place's function calls Floor for the numbered floor areas and
 * then assigns the objects, and corner_location_specs gathers the finished specs. Areas go by
 * their position in the list, counted from 0, so an area inserted in the middle renumbers those
 * behind it. The functions share no changing state, build their results anew on every call and can
 * be called in any order.
 */
#include "tools/mkcd/corner_locations.h"

#include <initializer_list>
#include <string>

namespace {

// A location with its floor areas (rectangles x0, y0, x1, y1; an exit leads to `to`).
struct Area {
  // An area written with four numbers keeps -1 here and is plain floor; a fifth number makes it an
  // exit.
  int32_t x0, y0, x1, y1, to = -1;
};
// Areas are appended in the order written, which fixes their numbers. The objects are left empty
// for the caller to assign afterwards.
LocationSpec Floor(int32_t number, const char* name, std::initializer_list<Area> areas) {
  LocationSpec s;
  s.number = number;
  s.name = name;
  // The test is for a negative number, not for zero, so that location 0 could be a destination
  // too. {576, 300, 640, 480, 24} becomes a rectangle with the exit argument 1 and the label "TO
  // 24"; {200, 380, 440, 480} gets neither.
  for (const Area& a : areas)
    s.areas.push_back(a.to < 0 ? loc_rect_area(a.x0, a.y0, a.x1, a.y1)
                               : loc_rect_area(a.x0, a.y0, a.x1, a.y1, 1, "TO " + std::to_string(a.to)));
  return s;
}

// The last two arguments are given together or left out together; left out, they reach loc_object
// as -1, -1. Where given in this file, the point lies on a floor area that is not an exit, and a
// changed floor or point has to keep it so.
LocObject Obj(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx = -1,
              int32_t wy = -1) {
  return loc_object(name, x0, y0, x1, y1, wx, wy);
}
// Holds a place in an object list with a blank name and an empty rectangle, so that the objects
// after it keep their positions. Without the first one in StreetCorner, the Hotel Poster would
// move from position 5 to 4.
LocObject Unnamed() { return Obj(" ", 0, 0, 0, 0); }

// Six inner areas, three columns by two rows, fill x 64 to 576 and y 300 to 480 between two exits
// 64 wide. Neighbours share their edges, so moving one edge means moving the one beside it as
// well.
LocationSpec StreetCorner() {
  // Area 1 leads to the TV shop's front, area 7 to the crossing; the taxi rides arrive at
  // entries 0, 1 and 7, the crossing's exit at 4.
  LocationSpec s = Floor(22, "STREET CORNER",
                         {{200, 380, 440, 480}, {576, 300, 640, 480, 24}, {64, 380, 200, 480},
                          {440, 380, 576, 480}, {200, 300, 440, 380}, {64, 300, 200, 380},
                          {440, 300, 576, 380}, {0, 300, 64, 480, 16}});
  // The two Potato Bum boxes meet at y 240 and share the point 242, 336. This point, the pager's
  // and the button's all fall in area 4, x 200 to 440 and y 300 to 380.
  s.objects = {Obj("A Door", 460, 80, 540, 240),
               Obj("Lionel's Pager", 360, 150, 404, 230, 330, 336),
               Obj("Potato Bum", 276, 240, 344, 290, 242, 336),
               Obj("Potato Bum", 286, 196, 334, 240, 242, 336),
               Unnamed(),
               Obj("Hotel Poster", 40, 60, 160, 180),
               loc_animated_object("Button", 292, 290, 332, 312, 244, 340),
               Unnamed()};
  return s;
}

// The back strip, y 300 to 330, is divided at x 220 and the front at x 300, so the areas do not
// line up in columns. The point of the bullet holes, 210, 440, is in area 1.
LocationSpec SideStreet() {
  // Area 0 leads to the crossing, area 5 to the creamery; area 2 plays the joke and stays.
  LocationSpec s = Floor(23, "SIDE STREET",
                         {{0, 300, 64, 480, 16}, {64, 330, 300, 480}, {64, 300, 220, 330},
                          {300, 330, 576, 480}, {220, 300, 576, 330}, {576, 300, 640, 480, 12}});
  s.objects = {Obj("Bullet holes", 104, 150, 260, 290, 210, 440),
               Obj("The Creamery Window", 360, 140, 520, 260)};
  return s;
}

// The door is a piece 80 wide and 36 high cut out of the back of the floor, which is why areas 2
// and 3 begin at y 336 and x 380 around it.
LocationSpec TvShopFront() {
  // Area 1 is the shop's door, area 4 leads to the corner, area 5 to the crossing.
  LocationSpec s = Floor(24, "TV SHOP FRONT",
                         {{64, 300, 300, 480}, {300, 300, 380, 336, 25}, {300, 336, 576, 480},
                          {380, 300, 576, 336}, {0, 300, 64, 480, 22}, {576, 300, 640, 480, 16}});
  s.objects = {Obj("Widescreen Sign", 208, 128, 276, 184), Obj("Television Set", 390, 240, 486, 300),
               Obj("Big Television Set", 100, 180, 200, 290), Obj("Peas", 20, 200, 60, 260),
               Obj("Shady Mushroom", 488, 204, 560, 300, 520, 400)};
  return s;
}

// Here the floor comes first and the exit second. Both object points, at x 356 and x 160, stay
// right of the exit's edge at x 100.
LocationSpec TvShop() {
  LocationSpec s = Floor(25, "TV SHOP", {{100, 300, 640, 480}, {0, 300, 100, 480, 24}});
  s.objects = {Obj("Television Set", 316, 104, 432, 290, 356, 380),
               Obj("HIT System", 60, 80, 168, 200, 160, 400)};
  return s;
}

// The three objects have blank names but real boxes and points, unlike the empty ones from
// Unnamed, so they still take up room in the picture.
LocationSpec Unfinished() {
  LocationSpec s = Floor(26, "UNFINISHED PLACE", {{0, 300, 64, 480, 12}, {64, 300, 640, 480}});
  s.objects = {Obj(" ", 80, 180, 160, 280, 140, 400), Obj(" ", 380, 180, 460, 280, 306, 450),
               Obj(" ", 252, 192, 368, 290, 310, 378)};
  return s;
}

// The exit leads to 13, whose own area 2 leads back here in the downtown specs; the two numbers
// have to be changed together.
LocationSpec WoodenFence() {
  LocationSpec s = Floor(27, "WOODEN FENCE", {{64, 300, 640, 480}, {0, 300, 64, 480, 13}});
  s.objects = {Obj("Wooden Fence", 288, 144, 480, 300, 370, 440)};
  return s;
}

}  // namespace

std::vector<LocationSpec> corner_location_specs() {
  return {StreetCorner(), SideStreet(), TvShopFront(), TvShop(), Unfinished(), WoodenFence()};
}

// Grouped by location rather than sorted. The numbers are not unique to this list: 86 to 88, 156,
// 1276, 1277 and 1288 also stand in downtown_voices and 24 to 27 in gallery_voices, so joining the
// lists gives repeats.
std::vector<int> corner_voices() {
  return {86,  87,  88,  1276, 1277, 1287, 1288, 399, 400, 412, 413, 414, 415, 416, 427,   // 22
          1852, 434, 437, 438, 440, 442, 444, 430, 156, 1853,                               // 23
          446, 448, 449, 450, 451,                                                          // 24
          456, 458, 459, 460, 461, 24,  25,  26,  27,                                       // 25
          1836, 464, 465, 466, 467, 468};                                                   // 26, 27
}

std::vector<DemoVideo> corner_videos() {
  // Folder and name are kept apart and without the extension; their mixed upper and lower case
  // goes into the path unchanged.
  struct V {
    const char* folder;
    const char* name;
    uint32_t w, h, frames;
  };
  // Room videos at the sizes their slots refresh (or their buffers), stamps as one frame.
  static constexpr V kVideos[] = {
      {"DT_STCNR", "stcn1", 408, 180, 19},    {"DT_STCNR", "STCN4", 56, 116, 29},
      {"DT_STCNR", "stcn11", 68, 68, 20},     {"DT_STCNR", "stcn19", 640, 272, 36},
      {"DT_STCNR", "stcn20", 392, 180, 23},   {"DT_STCNR", "stcn2a", 80, 152, 36},
      {"DT_STCNR", "stcn2b", 44, 148, 23},    {"DT_STCNR", "stcn2c", 72, 148, 30},
      {"DT_STCNR", "stcn2d", 56, 148, 51},    {"DT_STCNR", "stcn2e", 52, 148, 30},
      {"DT_STCNR", "stcn2f", 404, 184, 149},  {"DT_STCNR", "stcn3a", 80, 152, 39},
      {"DT_STCNR", "stcn3b", 48, 144, 111},   {"DT_STCNR", "stcn3c", 404, 184, 41},
      {"DT_STCNR", "stcn22", 584, 276, 36},   {"DT_STCNR", "stcn6", 332, 176, 1},
      {"DT_STCNR", "stcn18", 392, 180, 101},  {"DT_STCNR", "potblnk", 392, 180, 1},
      {"DT_STCNR", "taxibl", 392, 180, 1},    {"DT_STCNR", "stcn7d1", 96, 76, 407},
      {"DT_STCNR", "stcn8a1", 40, 112, 21},   {"DT_STCNR", "stcn8b1", 68, 68, 31},
      {"DT_STCNR", "stcn8a2", 40, 112, 56},   {"DT_STCNR", "stcn8b2", 68, 68, 141},
      {"DT_STCNR", "stcn9a1", 40, 112, 30},   {"DT_STCNR", "stcn9b1", 68, 68, 29},
      {"DT_STCNR", "stcn9a2", 40, 112, 61},   {"DT_STCNR", "stcn9b2", 68, 68, 100},
      {"DT_STCNR", "stcn10a1", 40, 112, 38},  {"DT_STCNR", "stcn10b1", 68, 68, 29},
      {"DT_STCNR", "stcn12", 116, 112, 50},   {"DT_STCNR", "stcn13", 72, 68, 46},
      {"DT_STCNR", "stcn14a1", 40, 112, 31},  {"DT_STCNR", "stcn14b1", 68, 68, 15},
      {"DT_STCNR", "stcn14a2", 48, 108, 61},  {"DT_STCNR", "stcn15a1", 40, 112, 34},
      {"DT_STCNR", "stcn15b1", 68, 68, 20},   {"DT_STCNR", "stcn15a2", 132, 112, 51},
      {"DT_STCNR", "stcn15a3", 76, 108, 54},  {"DT_STCNR", "stcn16a1", 40, 112, 59},
      {"DT_STCNR", "stcn16a2", 40, 112, 50},  {"DT_STCNR", "pot", 96, 76, 1},
      {"DT_STCNR", "stcn21", 48, 108, 80},    {"DT_STCNR", "stcn17", 64, 112, 20},
      {"DT_TS", "ts11", 200, 248, 20},        {"DT_TS", "ts3", 164, 320, 81},
      {"DT_TS", "ts12", 368, 300, 107},       {"DT_TS", "ts13", 100, 100, 10},
      {"DT_TS", "ts4", 436, 336, 74},         {"DT_TS", "ts5", 120, 240, 34},
      {"DT_TS", "ts6", 120, 240, 40},         {"DT_TS", "ts10", 360, 340, 140},
      {"DT_TS", "ts14", 160, 300, 41},        {"DT_TS", "ts7", 120, 240, 39},
      {"DT_TS", "ts8", 128, 240, 67},         {"DT_TS", "ts9", 136, 240, 85},
      {"DT_TS", "ts2", 112, 260, 66},         {"DT_TS", "ts1", 384, 332, 162},
      {"DT_TVE", "TVE2", 132, 192, 39},       {"DT_TVE", "tvead", 96, 60, 20},
      {"DT_TVE", "meaty", 68, 56, 20},        {"DT_TVE", "TVE1", 152, 172, 151},
      {"DT_TVE", "TVE1t", 152, 172, 1},       {"DT_TVE", "TVE_DOP", 132, 192, 1},
      {"DT_TVI", "advert", 68, 56, 20},       {"DT_TVI", "crisp", 68, 64, 20},
      {"DT_TVI", "pink", 72, 60, 20},         {"DT_TVI", "jump", 64, 56, 20},
      {"DT_TVI", "grate", 40, 40, 20},        {"DT_TVI", "hit", 108, 92, 20},
      {"DT_TVI", "TVI8", 116, 248, 66},       {"DT_UFB", "unfinf", 116, 188, 62},
      {"DT_UFB", "unfins", 116, 276, 31},     {"DT_WF", "wf1", 192, 292, 33},
      {"DT_WF", "wf2", 148, 240, 29},         {"DT_WF", "wf3", 200, 300, 1},
  };
  std::vector<DemoVideo> out;
  // The path starts as a std::string because two plain character pointers cannot be added.
  // {"DT_TS", "ts3", 164, 320, 81} becomes "smack/DT_TS/ts3.smk", 164 by 320, with 81 frames.
  for (const V& v : kVideos)
    out.push_back({std::string("smack/") + v.folder + "/" + v.name + ".smk", v.w, v.h, v.frames});
  return out;
}

std::string corner_captions() {
  // Each entry with as many lines as slots it fills.
  struct C {
    const char* id;
    // Counts the first line too, so 1 means no extra lines.
    int lines;
  };
  static constexpr C kCaptions[] = {
      {"loc22row4", 1},  {"loc22row5", 1},  {"loc22row6", 1},  {"loc22row7", 2},  {"loc22row8", 1},
      {"loc22row9", 2},  {"loc22row11", 1}, {"loc22row12", 3}, {"loc22row45", 5}, {"loc22row47", 1},
      {"loc22row48", 1}, {"loc22row49", 1}, {"loc22row50", 2}, {"loc22row51", 1}, {"loc22row52", 1},
      {"loc22row53", 1}, {"loc22row54", 2}, {"loc22row56", 1}, {"loc22row57", 1}, {"loc22row64", 1},
      {"loc22row66", 1}, {"loc22row67", 1}, {"loc22row68", 1}, {"loc22row70", 1}, {"loc22row71", 1},
      {"loc22row72", 1}, {"loc22row73", 1}, {"loc22row75", 1}, {"loc22row77", 1}, {"loc23row2", 1},
      {"loc23row4", 1},  {"loc23row5", 1},  {"loc23row6", 1},  {"loc23row12", 1}, {"loc23row13", 1},
      {"loc23row14", 1}, {"loc23row22", 1}, {"loc23row26", 1}, {"loc23row28", 1}, {"loc24row2", 2},
      {"loc25row3", 1},  {"loc26row2", 1},  {"loc26row3", 1},
  };
  std::string t;
  for (const C& c : kCaptions) {
    // The id serves both as the key after "=" and as the visible placeholder text.
    t += std::string("=") + c.id + "\n[caption " + c.id + "]\n";
    for (int l = 2; l <= c.lines; ++l) t += std::string("[caption ") + c.id + ", line " + std::to_string(l) + "]\n";
  }
  return t;
}
