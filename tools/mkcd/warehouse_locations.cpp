/*
 * Describes the warehouse area for the demo CD: the layouts of locations 3 to 5 and 116 to 120,
 * the voice numbers and the videos that go with them. Each layout function fills a LocationSpec
 * with floor areas, waypoints and clickable objects, and warehouse_location_specs() gathers them.
 * Areas and objects are known by their position in their lists, so the order in which they are
 * added is part of the data. The voice and video lists stand apart from the layouts; demo_videos()
 * appends the video list to its own.
 */
#include "tools/mkcd/warehouse_locations.h"

namespace {

// Fills LocObject by position, so the order here must follow the struct's fields. An object given
// no walk point carries -1 in both coordinates.
LocObject Box(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t walk_x = -1,
              int32_t walk_y = -1) {
  return {name, x0, y0, x1, y1, walk_x, walk_y, 0, {}};
}

// The floor split into `strips` areas side by side between x0 and x1 (a location entered at
// many hotspots).
void Strips(LocationSpec& s, int32_t strips, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  // The width is rounded down to an even number, and the last strip runs on to x1 to take up the
  // remainder: 576 pixels in 5 strips give four of 114 and a last one of 120. The strips are
  // appended, so their numbers continue after the areas already there, and strips must be at least
  // 1.
  const int32_t w = (x1 - x0) / strips / 2 * 2;
  for (int32_t i = 0; i < strips; ++i)
    s.areas.push_back(loc_rect_area(x0 + i * w, y0, i + 1 == strips ? x1 : x0 + (i + 1) * w, y1));
}

// The exit strip and the street meet at x = 64. The exit has to be added first to be area 0.
LocationSpec GalleryStreet() {
  LocationSpec s;
  s.number = 3;
  s.name = "GALLERY STREET";
  s.areas.push_back(loc_rect_area(0, 330, 64, 480, 1, "TO 2"));   // area 0, the exit
  s.areas.push_back(loc_rect_area(64, 300, 640, 480));
  s.back_height = 70;
  s.front_height = 150;
  s.objects = {Box(" ", 440, 250, 600, 300, 300, 420), Box("Lionel's pager", 360, 250, 404, 330, 372, 380),
               Box("Perambulator", 4, 240, 122, 300, 130, 400), Box("Potato", 126, 240, 190, 326, 216, 392),
               Box("Biscuit", 194, 240, 258, 326, 264, 390)};
  // In these layouts the record count equals the number of objects listed, so adding an object
  // means raising it too; Nowhere() is the exception, with one record and no objects.
  s.object_records = 5;
  return s;
}

// Two floor areas that meet at x = 320, with no name and no objects set.
LocationSpec Nowhere() {
  LocationSpec s;
  s.number = 4;
  s.areas.push_back(loc_rect_area(100, 320, 320, 470));
  s.areas.push_back(loc_rect_area(320, 320, 540, 470));   // a start by number enters at hotspot 1
  s.object_records = 1;
  return s;
}

// Laid out like the ring's stand-in it replaces: the hero enters on the middle of the main floor.
LocationSpec Generic() {
  // Areas 0 to 2 lie side by side across the front; area 3 is a narrow passage from y = 330 up to
  // y = 280, where the wider area 4 begins.
  LocationSpec s;
  s.number = 5;
  s.areas.push_back(loc_rect_area(0, 330, 64, 480));
  s.areas.push_back(loc_rect_area(64, 330, 576, 480));
  s.areas.push_back(loc_rect_area(576, 330, 640, 480));
  s.areas.push_back(loc_rect_area(300, 280, 340, 330));
  s.areas.push_back(loc_rect_area(200, 240, 440, 280));
  // Waypoints are set by index, so these lines must follow the pushes above and change with their
  // order. 320 is the middle of the main floor, which runs from 64 to 576, and the passage and the
  // back area share it, putting the three in one vertical line.
  s.areas[1].waypoint_x = 320;
  s.areas[3].waypoint_x = 320;
  s.areas[3].waypoint_y = 304;
  s.areas[4].waypoint_x = 320;
  s.areas[4].waypoint_y = 260;
  s.back_height = 58;
  s.front_height = 152;
  s.objects = {Box("An object", 90, 180, 200, 320, 144, 350), Box("A generic thing.", 450, 160, 560, 300, 500, 350)};
  s.object_records = 2;
  return s;
}

LocationSpec SewerPipe() {
  LocationSpec s;
  s.number = 116;
  s.name = "SEWER PIPE";
  // The right half is added first and so is area 0; the left half, area 1, meets it at x = 300.
  s.areas.push_back(loc_rect_area(300, 300, 600, 470));
  s.areas.push_back(loc_rect_area(40, 300, 300, 470));   // a start by number enters at hotspot 1
  // This point lies inside area 0, towards its upper left; it would have to move if the rectangle
  // did.
  s.areas[0].waypoint_x = 414;
  s.areas[0].waypoint_y = 330;
  s.back_height = 80;
  s.front_height = 160;
  s.objects = {Box("Outlet Pipe", 14, 240, 126, 330, 100, 400),
               Box("Bones and a Skull", 130, 244, 292, 298, 170, 380),
               Box("Restraints", 360, 156, 464, 240),
               Box("Old pipe", 468, 160, 596, 240, 480, 360),
               Box("Inlet Pipe", 220, 150, 300, 240),
               Box("Inlet Pipe", 488, 244, 572, 298, 520, 392),
               Box("Old dry bones", 10, 150, 150, 236)};
  s.object_records = 7;
  return s;
}

LocationSpec WarehouseDoor() {
  LocationSpec s;
  s.number = 117;
  s.name = "WAREHOUSE DOOR";
  s.areas.push_back(loc_rect_area(160, 270, 520, 430));
  // Here the exit is area 1, a strip along the front edge, and not area 0 as in the doorway and
  // the gallery street.
  s.areas.push_back(loc_rect_area(160, 430, 520, 480, 1, "TO 120"));
  // Keeps the waypoint inside area 0, 30 pixels short of the exit strip that starts at y = 430.
  s.areas[0].waypoint_y = 400;
  s.objects = {Box("Door", 292, 72, 368, 268, 336, 290)};
  s.object_records = 1;
  return s;
}

LocationSpec Doorway() {
  LocationSpec s;
  s.number = 118;
  s.name = "WAREHOUSE DOORWAY";
  s.areas.push_back(loc_rect_area(0, 330, 64, 480, 1, "TO 120"));   // area 0, the exit
  // 576 pixels in 8 strips make 72 each: entry 1 covers 64 to 136 and entry 8 covers 568 to 640.
  // The exit must be pushed before this call, or each entry number would be one lower.
  Strips(s, 8, 64, 640, 300, 480);                                    // entries 1..8
  s.objects = {Box("Doorway", 456, 172, 544, 296, 500, 350), Box("Plank", 200, 250, 320, 296)};
  s.object_records = 2;
  return s;
}

LocationSpec InsideWarehouse() {
  LocationSpec s;
  s.number = 119;
  s.name = "INSIDE THE WAREHOUSE";
  // Neither area is labelled as an exit, unlike the other warehouse rooms, 117, 118 and 120. The
  // two meet at y = 400; the wrench's walk point (196, 404) falls just inside the front one.
  s.areas.push_back(loc_rect_area(60, 260, 600, 400));
  s.areas.push_back(loc_rect_area(60, 400, 600, 480));
  s.areas[0].waypoint_x = 384;
  s.areas[0].waypoint_y = 360;
  // The first entry has a rectangle of no size but still takes index 0, so the lamps are object 1
  // and the wrench object 4. Removing it would shift the rest.
  s.objects = {Box("", 0, 0, 0, 0), Box("Lamps", 492, 104, 548, 156), Box("HIT System", 360, 120, 450, 240),
               Box("Door", 232, 88, 292, 256, 268, 290), Box("Wrench", 64, 268, 140, 300, 196, 404),
               Box("Caffeine infuser", 500, 164, 636, 208)};
  s.object_records = 6;
  return s;
}

LocationSpec Bridge() {
  LocationSpec s;
  s.number = 120;
  s.name = "OVERHEAD BRIDGE";
  s.areas.push_back(loc_rect_area(60, 280, 600, 440));
  // The front 40 lines are the exit; the walk point of the stairs, at y = 400, stays clear of them
  // in area 0.
  s.areas.push_back(loc_rect_area(60, 440, 600, 480, 1, "TO 118"));
  s.objects = {Box("Door", 300, 60, 400, 200), Box("Bridge", 60, 200, 290, 260),
               Box("Stairs", 468, 128, 576, 276, 520, 400)};
  s.object_records = 3;
  return s;
}

}  // namespace

std::vector<LocationSpec> warehouse_location_specs() {
  return {GalleryStreet(), Nowhere(), Generic(), SewerPipe(), WarehouseDoor(), Doorway(), InsideWarehouse(), Bridge()};
}

// The result is not sorted: 75 follows 1533. Some numbers, such as 24 to 27, are in tower_voices()
// as well, so the area lists overlap when joined.
std::vector<int> warehouse_voices() {
  std::vector<int> v = {24, 25, 26, 27, 90, 1133, 1276, 1278, 1286, 1287, 1288, 1528, 1529, 1530, 1532, 1533};
  // Adds 13 numbers, 75 to 88 without 80.
  for (int n = 75; n <= 88; ++n)
    if (n != 80) v.push_back(n);
  for (int n = 1513; n <= 1526; ++n) v.push_back(n);
  for (int n = 1732; n <= 1757; ++n) v.push_back(n);
  return v;
}

std::vector<DemoVideo> warehouse_videos() {
  // A plain struct with a char pointer lets the table be constexpr; the loop at the end turns each
  // row into a DemoVideo, whose name is a std::string.
  struct V {
    const char* name;
    uint32_t w, h, frames;
  };
  // Room videos at the sizes their slots refresh, stamps as one frame, full-screen videos.
  static constexpr V kVideos[] = {
      {"smack/CG_ESTR/estr1.smk", 36, 104, 27},    {"smack/CG_ESTR/estr2.smk", 60, 108, 39},
      {"smack/CG_ESTR/estr3.smk", 92, 192, 40},    {"smack/CG_ESTR/estr4.smk", 88, 196, 40},
      {"smack/CG_ESTR/estr17.smk", 368, 208, 11},  {"smack/CG_ESTR/estr18.smk", 428, 236, 8},
      {"smack/CG_ESTR/estr19.smk", 348, 204, 1},   {"smack/CG_ESTR/estr9.smk", 64, 132, 16},
      {"smack/CG_ESTR/estr13.smk", 60, 124, 70},   {"smack/CG_ESTR/estr5.smk", 84, 108, 16},
      {"smack/CG_ESTR/estr7.smk", 192, 136, 49},   {"smack/CG_ESTR/estr12.smk", 92, 84, 16},
      {"smack/CG_ESTR/estr8.smk", 72, 108, 16},    {"smack/CG_ESTR/estr15.smk", 92, 100, 1},
      {"smack/CG_ESTR/notaxi.smk", 348, 204, 1},   {"smack/lc_i_cut/tax1.smk", 640, 480, 35},
      {"smack/lc_i_cut/tax2.smk", 640, 480, 35},   {"smack/SS_PC/PKICKD1.smk", 140, 144, 22},
      {"smack/SS_PC/PKICKD2.smk", 144, 172, 52},   {"smack/SS_PC/CHESC.smk", 132, 260, 102},
      {"smack/SS_PC/PIPINA.smk", 88, 152, 49},     {"smack/SS_PC/PIPOUB.smk", 420, 208, 46},
      {"smack/SS_PC/PIPLKA.smk", 84, 136, 31},     {"smack/SS_PC/BONER.smk", 72, 156, 16},
      {"smack/SS_PC/CHLK.smk", 104, 132, 31},      {"smack/SS_PC/PIPLKD.smk", 128, 200, 24},
      {"smack/SS_PC/PKICKD3.smk", 640, 480, 396},  {"smack/WH_DOOR/door1.smk", 76, 196, 36},
      {"smack/WH_DOOR/door2.smk", 112, 260, 46},   {"smack/WH_DOOR/door3.smk", 128, 244, 38},
      {"smack/WH_DOOR/door4.smk", 100, 200, 1},    {"smack/WH_GHE/ghe4.smk", 88, 164, 23},
      {"smack/WH_GHE/ghe5.smk", 88, 164, 21},      {"smack/WH_GHE/ghe1.smk", 640, 480, 100},
      {"smack/WH_GHE/ghe2.smk", 640, 480, 197},    {"smack/WH_GHE/ghe3.smk", 640, 480, 108},
      {"smack/WH_OHB/ohb1.smk", 640, 480, 40},     {"smack/WH_OHB/ohb2.smk", 640, 480, 73},
      {"smack/WH_OHB/ohb3.smk", 108, 344, 45},     {"smack/WH_OHB/ohb4.smk", 112, 328, 49},
      {"smack/WH_ghi/ghi1.smk", 168, 304, 24},     {"smack/WH_ghi/ghi3.smk", 268, 272, 59},
      {"smack/WH_ghi/ghi2.smk", 56, 52, 8},        {"smack/WH_ghi/ghi4.smk", 60, 168, 36},
      {"smack/WH_ghi/ghi5.smk", 156, 200, 30},     {"smack/WH_ghi/ghi7.smk", 32, 36, 8},
      {"smack/WH_ghi/ghi8.smk", 52, 44, 8},        {"smack/WH_ghi/nowrnch.smk", 76, 32, 1},
      {"smack/WH_ghi/wrnch.smk", 76, 32, 1},       {"smack/WH_ghi/ghi6.smk", 100, 180, 1},
  };
  std::vector<DemoVideo> out;
  // The path is copied with its case unchanged, and it is the name the file is written under. A
  // frame count of 1 matters later: such a video keeps its badge on its only frame and stays on
  // the first palette.
  for (const V& v : kVideos) out.push_back({v.name, v.w, v.h, v.frames});
  return out;
}
