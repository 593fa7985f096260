/*
 * Fixed tables become location pictures, voice numbers, video descriptions and caption ids for the
 * downtown places and the gun shop. Most places get their floor from Room, which numbers strips
 * from 0 and marks the exits, and then assign their objects; GunShop lays out its rectangles
 * itself because its floor is divided in depth. The position of an area in its list is the number
 * that exits and entries refer to, so the order must be kept. Nothing is shared between calls, and
 * the results are built anew each time.
 */
#include "tools/mkcd/downtown_locations.h"

#include <initializer_list>
#include <utility>

namespace {

// The floor in `count` strips over the lower half of the picture, where every hero animation
// leaves the hero; exits carry the label "TO n".
LocationSpec Room(int32_t number, const char* name, int32_t count,
                  std::initializer_list<std::pair<int32_t, int32_t>> exits) {
  // In a pair the first number is the area and the second the location it leads to: {4, 9} in
  // Avenue labels area 4 "TO 9". Several areas may lead to the same location, as 1 and 5 do in
  // NutBarFront.
  LocationSpec s = loc_strip_room(number, count, exits);
  // The strip helper is not given the name, so it is set afterwards.
  s.name = name;
  return s;
}

// Without the last two arguments, -1, -1 is handed on to loc_object, as for windows and other
// objects listed here without a point.
LocObject Obj(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx = -1,
              int32_t wy = -1) {
  return loc_object(name, x0, y0, x1, y1, wx, wy);
}
// Takes the same arguments as Obj, but the point has no default, so leaving it out does not
// compile.
LocObject Animated(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx,
                   int32_t wy) {
  return loc_animated_object(name, x0, y0, x1, y1, wx, wy);
}

// Both exits have a way back: area 0 of Fence and area 4 of Yard lead to 6. A new number here has
// to be followed there.
LocationSpec Avenue() {
  LocationSpec s = Room(6, "DOWNTOWN AVENUE", 6, {{4, 9}, {5, 8}});
  s.objects = {Obj("A window", 60, 40, 180, 160), Obj("A gate", 440, 100, 540, 230, 480, 300),
               Obj("Peanutters", 216, 250, 330, 330, 288, 404)};
  return s;
}

LocationSpec NutBarFront() {
  // Areas 1 and 5 lead to the fence, area 6 into the bar's entrance.
  LocationSpec s = Room(7, "NUT BAR FRONT", 7, {{1, 9}, {5, 9}, {6, 37}});
  // The two blank objects hold positions 1 and 2, which keeps the second Door at 3. As both doors
  // have the same name, their position and box are what tell them apart.
  s.objects = {Obj("Door", 152, 120, 232, 250), Obj(" ", 0, 0, 0, 0), Obj(" ", 0, 0, 0, 0),
               Obj("Door", 368, 184, 440, 300, 420, 400), Obj("Lionel's Pager", 452, 200, 500, 250, 412, 366),
               Obj("Cab", 240, 250, 316, 330, 338, 338)};
  return s;
}

LocationSpec Yard() {
  LocationSpec s = Room(8, "YARD", 5, {{0, 13}, {4, 6}});
  // The dustbins also share a name and differ by position and box; the Book is the one object here
  // with a point to go with it.
  s.objects = {Obj("Dustbin", 140, 170, 220, 280), Obj("Dustbin", 230, 170, 310, 280),
               Obj("Wall", 320, 20, 620, 160), Animated("Book", 408, 200, 468, 236, 460, 440)};
  return s;
}

LocationSpec Fence() {
  // Area 1 is declared an exit but leads nowhere; area 0 leads back to the avenue.
  LocationSpec s = Room(9, "FENCE", 7, {{0, 6}, {6, 7}});
  s.objects = {Obj("Hole in fence", 432, 160, 496, 300, 464, 400)};
  return s;
}

// Entry 7 needs the full eight strips, numbered 0 to 7; with a smaller count the arrival from the
// guarded entrance would have no area.
LocationSpec CrateAlley() {
  // Areas 5 and 6 lead out; the entrance's exit arrives at entry 7.
  LocationSpec s = Room(10, "CRATE ALLEY", 8, {{5, 14}, {6, 12}});
  s.objects = {Obj("Crate", 100, 200, 190, 290, 186, 402), Obj("Window", 168, 60, 260, 180),
               Obj("Door", 300, 150, 380, 280, 286, 408), Obj("Bird", 204, 12, 300, 56, 230, 432),
               Obj(" ", 0, 0, 0, 0)};
  return s;
}

// Both exits leave for places in the corner specs: 23, whose area 5 leads back, and 26, whose area
// 0 does.
LocationSpec Creamery() {
  LocationSpec s = Room(12, "CREAMERY", 6, {{0, 23}, {5, 26}});
  s.objects = {Obj("Wire fence", 312, 148, 428, 236, 358, 400), Obj("Crate", 0, 140, 100, 230),
               Obj("Window", 200, 100, 280, 180), Obj("Creamery", 440, 40, 620, 200),
               Obj("Yoghurt Potitute", 44, 120, 172, 236, 154, 402)};
  return s;
}

LocationSpec GalleryWall() {
  // Areas 2, 3 and 5 lead out; the wallet is reached from area 1.
  LocationSpec s = Room(13, "GALLERY WALL", 6, {{2, 27}, {3, 14}, {5, 8}});
  // The blank object keeps the Wallet at position 2. The Wallet's point, x 180, is well to the
  // left of its box, which starts at x 300, so it cannot be worked out from the box and must be
  // set by hand when either moves.
  s.objects = {Obj("Fence", 20, 60, 100, 220), Obj(" ", 0, 0, 0, 0),
               Animated("Wallet", 300, 200, 360, 236, 180, 420), Obj("Graffiti", 120, 20, 290, 180)};
  return s;
}

// The exits lead to 10 and 13. No strip is labelled for the gun shop, although the shop's own exit
// is labelled "TO 14".
LocationSpec GuardedEntrance() {
  LocationSpec s = Room(14, "GUARDED ENTRANCE", 6, {{1, 10}, {5, 13}});
  s.objects = {Obj("Door", 228, 100, 324, 236, 266, 412), Obj("Results Page", 440, 140, 500, 200, 484, 440),
               Obj("Note", 360, 150, 420, 200), Obj("Security Screen", 520, 130, 600, 230, 470, 430),
               Obj("Black Bag", 52, 160, 144, 236)};
  return s;
}

LocationSpec GunShop() {
  // Area 1 at the front leads out; area 2 at the back is the floor Almond blocks once he guards.
  LocationSpec s;
  s.number = 15;
  s.name = "GUN SHOP";
  // The order of these four calls gives the areas their numbers. Together they cover y 240 to 480
  // across the full width without overlap: the back row down to 330, the middle to 440 and the
  // exit below it.
  s.areas.push_back(loc_rect_area(0, 330, 640, 440));
  s.areas.push_back(loc_rect_area(0, 440, 640, 480, 1, "TO 14"));
  s.areas.push_back(loc_rect_area(280, 240, 640, 330));
  // The rest of the back row, left of x 280, is an area of its own, so that it stays apart from
  // area 2 when that one is blocked. The Clown's point, 98, 310, lies here.
  s.areas.push_back(loc_rect_area(0, 240, 280, 330));
  // Apart from the Clown's, the points given fall in area 0, so none is in the exit or in area 2.
  // The two Glass case entries, positions 1 and 6, share one point, and so do Almond and the
  // second Weapons entry. The blank object at position 8 has no box but does have a point, unlike
  // the blanks in the other rooms.
  s.objects = {Obj("Clown", 24, 116, 140, 236, 98, 310),
               Obj("Glass case", 400, 160, 556, 236, 372, 398),
               Obj("Weapons", 200, 40, 290, 150, 260, 340),
               Obj("Till", 300, 180, 360, 230),
               Obj("Alarm button", 330, 100, 370, 140, 350, 342),
               Animated("Box of ammo", 400, 60, 460, 100, 420, 402),
               Obj("Glass case", 560, 160, 636, 236, 372, 398),
               Obj("Ammo frame", 470, 60, 540, 120),
               Obj(" ", 0, 0, 0, 0, 248, 398),
               Obj("Almond", 150, 150, 196, 236, 208, 346),
               Animated("Steel toe cap", 232, 200, 272, 236, 200, 360),
               Obj("Weapons", 150, 40, 196, 146, 208, 346)};
  return s;
}

}  // namespace

// There is no location 11, so a position in this list is not simply the number less 6: Creamery,
// number 12, is at position 5. Look a location up by its number field.
std::vector<LocationSpec> downtown_location_specs() {
  return {Avenue(), NutBarFront(), Yard(), Fence(), CrateAlley(), Creamery(), GalleryWall(), GuardedEntrance(), GunShop()};
}

// Single numbers come first and the longer runs are appended below, so the result is not in
// ascending order. The runs do not overlap the single numbers or each other; a number added in one
// place should first be looked for in the others.
std::vector<int> downtown_voices() {
  std::vector<int> v = {86,  87,  88,  90,  99,  100, 101, 102, 107,  110,  115,  126,  129,  130, 131,
                        133, 134, 135, 136, 137, 138, 139, 143, 144, 1276, 1277, 1278, 1286, 1288,
                        145, 156, 157, 158, 159, 161, 187, 188, 201, 203, 204, 209, 210, 211, 214, 216,
                        238, 240, 241, 242, 244, 245};
  for (int n = 148; n <= 152; ++n) v.push_back(n);
  // Leaves out 168 and so adds 20 numbers, not 21.
  for (int n = 163; n <= 183; ++n)
    if (n != 168) v.push_back(n);
  for (int n = 190; n <= 193; ++n) v.push_back(n);
  for (int n = 198; n <= 200; ++n) v.push_back(n);
  for (int n = 218; n <= 235; ++n) v.push_back(n);
  // Leaves out 253, which gives 10 numbers from 247 to 257.
  for (int n = 247; n <= 257; ++n)
    if (n != 253) v.push_back(n);
  return v;
}

std::vector<DemoVideo> downtown_videos() {
  struct V {
    // Holds the whole path in kVideos but just the bare file name in kShop, so an entry cannot be
    // moved from one table to the other unchanged.
    const char* name;
    uint32_t w, h, frames;
  };
  // Room videos at the sizes their slots refresh, stamps as one frame, full-screen videos.
  static constexpr V kVideos[] = {
      {"smack/DT_AVAW/avaw10.smk", 44, 140, 20},   {"smack/DT_AVAW/avaw1.smk", 116, 48, 190},
      {"smack/DT_AVAW/avaw2.smk", 96, 44, 161},    {"smack/DT_AVAW/avaw5.smk", 88, 48, 46},
      {"smack/DT_AVAW/avaw6.smk", 88, 40, 74},     {"smack/DT_AVAW/avaw8.smk", 88, 44, 77},
      {"smack/DT_AVAW/avaw11.smk", 92, 48, 66},    {"smack/DT_WARN/dt_warn1.smk", 640, 480, 155},
      {"smack/DT_AVAW/avaw7.smk", 640, 480, 181},  {"smack/DT_AVAW/avaw9.smk", 640, 480, 111},
      {"smack/DT_awnb/awnb1.smk", 256, 264, 189},  {"smack/DT_awnb/awnb17.smk", 56, 92, 101},
      {"smack/DT_awnb/awnb3.smk", 60, 116, 28},    {"smack/DT_awnb/awnb4.smk", 252, 60, 41},
      {"smack/DT_awnb/awnb5.smk", 236, 64, 21},    {"smack/DT_awnb/awnb6.smk", 44, 80, 47},
      {"smack/DT_awnb/awnb7.smk", 44, 80, 41},     {"smack/DT_awnb/awnb8.smk", 44, 76, 53},
      {"smack/DT_awnb/awnb11.smk", 252, 60, 41},   {"smack/DT_awnb/awnb12.smk", 236, 64, 21},
      {"smack/DT_awnb/awnb13.smk", 44, 80, 47},    {"smack/DT_awnb/awnb14.smk", 44, 80, 41},
      {"smack/DT_awnb/awnb15.smk", 44, 76, 53},    {"smack/DT_awnb/awnb18.smk", 96, 40, 1},
      {"smack/DT_awnb/awnb10.smk", 100, 100, 1},   {"smack/DT_CAW/caw2.smk", 320, 260, 65},
      {"smack/DT_CAW/caw1.smk", 148, 224, 22},     {"smack/DT_CFAW/dt-cfaw1.smk", 64, 184, 44},
      {"smack/DT_CFAW/dt_cfaw2.smk", 640, 480, 240},
      {"smack/DT_CRMAS/crmas1.smk", 240, 400, 169}, {"smack/DT_CRMAS/crmas2.smk", 72, 112, 56},
      {"smack/DT_CRMAS/crmas3.smk", 66, 112, 67},   {"smack/DT_CRMAS/crmas4.smk", 184, 152, 113},
      {"smack/DT_CRMAS/crmas6.smk", 260, 120, 70},  {"smack/DT_CRMAS/crmas5.smk", 128, 40, 1},
      {"smack/DT_CRMAS/crmas7.smk", 260, 120, 1},   {"smack/DT_CRMAS/censore1.smk", 640, 480, 49},
      {"smack/DT_CRMRY/crmry1.smk", 128, 188, 16},  {"smack/DT_CRMRY/crmry2.smk", 280, 264, 73},
      {"smack/DT_CRMRY/crmry3.smk", 116, 236, 22},  {"smack/DT_CRMRY/crmry4.smk", 88, 232, 38},
      {"smack/DT_CRMRY/crmry5.smk", 132, 232, 54},  {"smack/DT_CRMRY/crmry6.smk", 132, 232, 23},
      {"smack/DT_CRMRY/crmry7.smk", 88, 232, 57},   {"smack/DT_CRMRY/crmry8.smk", 148, 232, 23},
      {"smack/DT_CRMRY/crmry9.smk", 100, 100, 1},   {"smack/DT_CRMEV/ZEB_DNC1.smk", 640, 480, 129},
      {"smack/dt_gaw/gawfin1e.smk", 244, 456, 105}, {"smack/DT_GSE/gse5.smk", 328, 228, 59},
      {"smack/DT_GSE/gse4.smk", 92, 152, 31},       {"smack/DT_GSE/gse1.smk", 96, 164, 32},
      {"smack/DT_GSE/gse6.smk", 92, 172, 34},       {"smack/DT_GSE/gse7.smk", 92, 116, 56},
      {"smack/DT_GSE/gse2.smk", 64, 140, 28},       {"smack/DT_GSE/gse3.smk", 64, 144, 15},
      {"smack/DT_GSE/gse8.smk", 60, 40, 1},
  };
  // The gun shop's videos, all under smack/DT_GSI.
  static constexpr V kShop[] = {
      {"GSI6", 140, 268, 28},  {"GSI5", 80, 144, 12},   {"GSI7", 164, 268, 68},  {"GSI16", 160, 160, 189},
      {"GSI17", 96, 212, 45},  {"GSI20", 100, 212, 46}, {"GSI1", 160, 268, 15},  {"GSI10", 96, 176, 29},
      {"GSI33", 96, 216, 16},  {"GSI34", 200, 268, 22}, {"GSI35", 236, 308, 28}, {"GSI38", 104, 264, 88},
      {"GSI36", 192, 312, 46}, {"GSI37", 144, 260, 59}, {"GSI39", 136, 260, 15}, {"GSI9", 112, 208, 22},
      {"GSI22", 176, 228, 43}, {"GSI15", 160, 256, 61}, {"GSI28", 112, 252, 46}, {"GSI31", 192, 184, 92},
      {"GSI32", 108, 240, 46}, {"GSI2", 112, 124, 19},  {"GSI3", 192, 152, 19},  {"GSI4", 140, 124, 19},
      {"GSI11", 164, 268, 74}, {"GSI12", 152, 272, 66}, {"GSI13", 164, 268, 68}, {"GSI14", 296, 192, 89},
      {"GSI23", 112, 124, 1},  {"GSI24", 192, 152, 1},  {"GSI25", 140, 124, 1},  {"GSI30", 192, 184, 1},
      {"GSI44", 100, 100, 1},  {"GSI21", 40, 28, 1},    {"GSI26", 164, 156, 1},  {"GSI27", 204, 188, 1},
      {"GSI29", 212, 192, 1},
  };
  std::vector<DemoVideo> out;
  for (const V& v : kVideos) out.push_back({v.name, v.w, v.h, v.frames});
  // Adds the folder and extension the shop's table omits: {"GSI6", 140, 268, 28} becomes
  // "smack/DT_GSI/GSI6.smk", 140 by 268, with 28 frames. A full path in that table would get the
  // folder twice.
  for (const V& v : kShop) out.push_back({std::string("smack/DT_GSI/") + v.name + ".smk", v.w, v.h, v.frames});
  return out;
}

// Returns bare ids, where corner_captions returns finished subtitle text, so the two results
// cannot be used in the same way. A letter at the end separates several captions of one row, as in
// loc6row7a to loc6row7c.
std::vector<std::string> downtown_captions() {
  return {"loc6row1a", "loc6row1b",  "loc6row7a",  "loc6row7b",  "loc6row7c", "loc6row11",
          "loc6row14a", "loc6row14b", "loc6row16a", "loc6row16b", "loc7row1",  "loc7row6",
          "loc10row4a", "loc10row4b", "loc12row12", "loc12row13", "loc13row5", "loc14row2",
          "loc14menu0a", "loc14menu0b", "loc15row19", "loc15row25", "loc15row60a", "loc15row60b",
          "loc15row60c", "loc15row60d", "loc15row60e", "loc15row60f", "loc15row72", "loc15row80a",
          "loc15row80b", "loc15row85", "loc15row87", "loc15row89"};
}
