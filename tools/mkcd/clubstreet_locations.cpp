#include "tools/mkcd/clubstreet_locations.h"

#include <initializer_list>
#include <utility>

namespace {

LocObject Obj(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx = -1,
              int32_t wy = -1) {
  return loc_object(name, x0, y0, x1, y1, wx, wy);
}
LocObject Animated(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx = -1,
                   int32_t wy = -1) {
  return loc_animated_object(name, x0, y0, x1, y1, wx, wy);
}

LocationSpec Named(LocationSpec s, const char* name) {
  s.name = name;
  s.object_records = int32_t(s.objects.size());
  return s;
}

// Location 49: the main floor (area 0, where the hero arrives from the street), a side strip and
// the exit to the street at the front left (area 2).
LocationSpec Alley() {
  LocationSpec s;
  s.number = 49;
  s.areas = {loc_rect_area(64, 300, 640, 480), loc_rect_area(0, 300, 64, 400),
             loc_rect_area(0, 400, 64, 480, 1, "TO 51")};
  s.objects = {Obj("Poster", 60, 60, 180, 180, 140, 340), Obj("Crates", 180, 200, 290, 300, 240, 340),
               Animated("Nutcracker Hammer", 440, 200, 520, 250, 484, 440),
               Obj("Disco Biscuit", 310, 250, 396, 340, 470, 460)};
  return Named(s, "NIGHT CLUB ALLEY");
}

// Location 51: ten strips; area 0 leads to the alley, 7 to the skip yard, 8 to the phone box, and
// the hero comes out of the club onto area 9.
LocationSpec FrontStreet() {
  LocationSpec s = loc_strip_room(51, 10, {{0, 49}, {7, 54}, {8, 53}});
  s.objects = {Obj("Drain Pipe", 0, 80, 60, 300, 96, 400),     Obj("Poster", 400, 60, 480, 150),
               Obj("VegHole Cover", 40, 372, 120, 420, 160, 440), Obj("Nightclub Door", 170, 90, 290, 290, 226, 372),
               Obj("Neon Sign", 250, 20, 380, 80, 318, 372),  Obj("Grate", 70, 300, 130, 330),
               Obj("Derek", 64, 140, 164, 290),               Obj("Shirley", 300, 140, 390, 290)};
  return Named(s, "NIGHT CLUB FRONT");
}

// Location 53: the floor before the phone with the way to the taxi stand on the right (area 1,
// where the hero arrives from there) and to the street on the left (area 2).
LocationSpec PhoneBox() {
  LocationSpec s;
  s.number = 53;
  s.areas = {loc_rect_area(64, 300, 576, 480), loc_rect_area(576, 300, 640, 480, 1, "TO 56"),
             loc_rect_area(0, 300, 64, 480, 1, "TO 51")};
  s.objects = {Obj("Telephone", 330, 60, 430, 200, 400, 400), Animated("Invitation", 450, 120, 520, 170),
               Obj("Return box", 330, 220, 400, 262), Animated(" ", 404, 226, 440, 262)};
  return Named(s, "PHONE BOX");
}

// Location 54: the exit to the street on the left (area 0, where the hero arrives from the
// street) and the yard (area 1, where he lands from the club's bar).
LocationSpec SkipYard() {
  LocationSpec s;
  s.number = 54;
  s.areas = {loc_rect_area(0, 300, 64, 480, 1, "TO 51"), loc_rect_area(64, 300, 640, 480)};
  s.objects = {Obj("Poster", 40, 60, 140, 160, 140, 360), Obj("Skip", 80, 160, 300, 296, 300, 420),
               Obj("Dustbin", 412, 240, 470, 300), Obj("Dustbin", 500, 220, 560, 296, 470, 420),
               Obj("Litter", 568, 300, 632, 350, 542, 390)};
  return Named(s, "SKIP YARD");
}

// Location 56: a floor that reaches up to the pager (area 2) and the arrival from the phone box
// (area 7); area 6 leads to the phone box, a taxi or the HIT arrives on area 0, the taxi that
// leaves without the hero on area 1.
LocationSpec TaxiStand() {
  LocationSpec s;
  s.number = 56;
  s.first_floor_row = 69;   // rows 140..479
  s.floor_rows = 170;
  s.areas = {loc_rect_area(0, 330, 640, 480),   loc_rect_area(160, 240, 560, 330),
             loc_rect_area(100, 140, 200, 240), loc_rect_area(0, 240, 160, 330),
             loc_rect_area(560, 240, 640, 330), loc_rect_area(200, 190, 300, 240),
             loc_rect_area(300, 190, 400, 240, 1, "TO 53"), loc_rect_area(400, 190, 500, 240)};
  s.objects = {Obj("Lionel's pager", 40, 30, 100, 130, 142, 170), Obj("HIT system", 544, 40, 620, 124, 600, 290),
               Obj("Taxi rank", 200, 40, 300, 100)};
  return Named(s, "TAXI STAND");
}

// Location 57: the floor by the urinal and the sinks, the back by the cubicles and the exit to the
// washroom corridor on the right (area 2, where the hero arrives from there).
LocationSpec Toilets() {
  LocationSpec s;
  s.number = 57;
  s.areas = {loc_rect_area(0, 300, 600, 480), loc_rect_area(340, 240, 640, 300),
             loc_rect_area(600, 300, 640, 480, 1, "TO 123")};
  s.objects = {Obj("Urinal", 20, 100, 120, 260, 130, 420),        Obj("Yellow Liquid", 130, 280, 200, 310, 200, 420),
               Obj("Toilet Cubicles", 340, 60, 600, 110, 440, 296), Obj("Left Cubicle", 360, 116, 430, 230, 400, 330),
               Obj("Right Cubicle", 440, 116, 520, 230, 468, 270), Obj("Sinks", 210, 150, 300, 250, 260, 360),
               Obj("Hand Drier", 560, 140, 620, 220, 486, 400),   Obj(" ", 0, 0, 0, 0),
               Animated("Lemon Essence Perfume", 520, 236, 570, 266, 503, 270)};
  return Named(s, "MEN'S TOILETS");
}

}  // namespace

std::vector<LocationSpec> clubstreet_location_specs() {
  return {Alley(), FrontStreet(), PhoneBox(), SkipYard(), TaxiStand(), Toilets()};
}

std::vector<int> clubstreet_voices() {
  std::vector<int> v = {10, 24, 25, 26, 27, 86, 87, 88, 90, 714, 792, 796, 797, 827, 835, 838, 839, 840, 841,
                        842, 843, 846, 849, 850, 851, 854, 858, 860, 1276, 1277, 1286, 1287};
  for (const auto& [first, last] : std::initializer_list<std::pair<int, int>>{
           {719, 727}, {730, 758}, {762, 776}, {779, 784}, {786, 787}, {789, 789}, {798, 823}})
    for (int n = first; n <= last; ++n) v.push_back(n);
  return v;
}

std::vector<DemoVideo> clubstreet_videos() {
  // Room videos at the size of the rectangle their slot refreshes, with the frame count of their
  // longest call; loops get 12 frames, stamps one; full-screen videos last.
  return {
      {"smack/NC_LHP/lhp1.smk", 204, 264, 70},     {"smack/NC_LHP/lhp2.smk", 96, 204, 35},
      {"smack/NC_LHP/lhp3.smk", 228, 260, 60},     {"smack/NC_LHP/lhp4.smk", 96, 204, 60},
      {"smack/NC_LHP/lhp5.smk", 96, 204, 12},      {"smack/NC_LHP/lhp06.smk", 332, 280, 39},
      {"smack/NC_LHP/lhp7.smk", 88, 256, 20},      {"smack/NC_LHP/lhpstlup.smk", 88, 92, 1},
      {"smack/NC_LHP/LHPSTLDN.smk", 160, 100, 1},  {"smack/NC_LHP/standing.smk", 88, 92, 1},
      {"smack/NC_MDE/ncdrn3.smk", 308, 396, 72},   {"smack/NC_MDE/ncdrn1.smk", 316, 376, 111},
      {"smack/NC_MDE/mdepos1.smk", 140, 244, 31},  {"smack/NC_MDE/mdepos5.smk", 96, 236, 12},
      {"smack/NC_MDE/mdepos2.smk", 108, 236, 31},  {"smack/NC_MDE/mdepos3.smk", 108, 236, 62},
      {"smack/NC_MDE/ncdrn4.smk", 152, 252, 12},   {"smack/NC_MDE/mdebb7.smk", 360, 176, 19},
      {"smack/NC_MDE/mdebb6.smk", 352, 220, 12},   {"smack/NC_MDE/mdebb8.smk", 340, 192, 31},
      {"smack/NC_MDE/fliphole.smk", 204, 188, 15}, {"smack/NC_MDE/veghole.smk", 100, 48, 1},
      {"smack/NC_MDE/stillds.smk", 336, 176, 1},   {"smack/NC_MDE/doors.smk", 140, 200, 1},
      {"smack/NC_MDE/movedveg.smk", 160, 96, 1},   {"smack/NC_PHONE/PHONE1.smk", 136, 348, 24},
      {"smack/NC_PHONE/PHONE2.smk", 136, 348, 22}, {"smack/NC_PHONE/PHONE3.smk", 136, 344, 19},
      {"smack/NC_PHONE/PHONE4.smk", 96, 120, 1},   {"smack/NC_SKIP/skip1.smk", 416, 260, 45},
      {"smack/NC_SKIP/skip2.smk", 220, 256, 102},  {"smack/NC_SKIP/skip3.smk", 296, 244, 47},
      {"smack/NC_SKIP/skip4.smk", 112, 188, 25},   {"smack/NC_SKIP/skip5.smk", 80, 72, 1},
      {"smack/NC_SKIP/skip6.smk", 140, 100, 1},    {"smack/NC_SKIP/skip7.smk", 64, 60, 1},
      {"smack/NC_TOS/TOS1.smk", 180, 268, 25},     {"smack/NC_TOS/TOS2.smk", 148, 240, 49},
      {"smack/NC_TOS/TOS3.smk", 56, 148, 31},      {"smack/NC_TOS/TOS4.smk", 68, 144, 47},
      {"smack/NC_TOS/TOS5.smk", 140, 224, 47},     {"smack/NC_TOS/TOS6.smk", 236, 236, 39},
      {"smack/NC_TOS/TOS7.smk", 132, 192, 36},     {"smack/NC_TOS/TOS8.smk", 76, 84, 12},
      {"smack/NC_TOS/TOS9.smk", 164, 212, 35},     {"smack/NC_TOS/TOS11.smk", 140, 152, 112},
      {"smack/NC_TOS/TOS10.smk", 180, 120, 1},     {"smack/NC_TOV/TOV1.smk", 192, 312, 123},
      {"smack/NC_TOV/TOV5.smk", 80, 148, 119},     {"smack/NC_TOV/TOV6.smk", 84, 212, 94},
      {"smack/NC_TOV/TOV2.smk", 80, 148, 21},      {"smack/NC_TOV/TOV4.smk", 188, 244, 81},
      {"smack/NC_TOV/TOV7.smk", 144, 272, 46},     {"smack/NC_TOV/TOV8.smk", 128, 280, 49},
      {"smack/NC_VHC/vhc1.smk", 640, 480, 61},     {"smack/NC_LIT/nc_lit1.smk", 640, 480, 65},
      {"smack/GH_ESS/ess2.smk", 640, 480, 51},     {"smack/NC_TCUB/TCUB1.smk", 640, 480, 156},
  };
}

std::string clubstreet_subtitles() {
  return "=855a\n[voice 855a]\n"
         "=859a\n[voice 859a]\n"
         "=loc49row3\n[caption loc49row3]\n"
         "=loc49row4\n[caption loc49row4]\n"
         "=loc49row5\n[caption loc49row5]\n"
         "=loc49row6\n[caption loc49row6]\n"
         "=loc49row10\n[caption loc49row10]\n"
         "=loc51row4\n[caption loc51row4]\n"
         "=loc56row6\n[caption loc56row6]\n"
         "=loc56stay\n[caption loc56stay]\n"
         "=loc57row3\n[caption loc57row3]\n"
         "=loc57row4\n[caption loc57row4]\n[caption loc57row4, line 2]\n"
         "=loc57row14\n[caption loc57row14]\n"
         "=loc57row15a\n[caption loc57row15a]\n"
         "=loc57row15b\n[caption loc57row15b]\n"
         "=loc57row20\n[caption loc57row20]\n"
         "=loc58row2\n[caption loc58row2]\n";
}
