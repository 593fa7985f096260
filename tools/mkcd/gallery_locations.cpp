#include "tools/mkcd/gallery_locations.h"

namespace {

// Location 0, the courtyard: the guard by the gallery wall with the No Entry sign, two scraps of
// paper, the start of a new game at hotspot 1 and the exit to the square on floor area 2, where
// the hero also arrives from the square (hotspot 2).
LocationSpec Courtyard() {
  LocationSpec s;
  s.number = 0;
  s.areas.push_back(loc_rect_area(0, 260, 640, 400));                    // 0: the courtyard
  s.areas.push_back(loc_rect_area(0, 400, 560, 480));                    // 1: the front (new game)
  s.areas.push_back(loc_rect_area(560, 400, 640, 480, 1, "TO 2"));       // 2: to the square
  s.back_height = 70;
  s.front_height = 160;
  s.objects.push_back({"Centurion Guard", 296, 96, 368, 256, 300, 300, 0, {}});
  s.objects.push_back({"No Entry sign", 390, 120, 470, 220, 344, 290, 0, {}});
  s.objects.push_back({"Scrap of paper", 200, 300, 260, 330, 230, 350, 0, {}});
  s.objects.push_back({"Scrap of paper", 470, 280, 530, 310, 476, 330, 0, {}});
  s.object_records = 4;
  return s;
}

// Location 1, the gallery door: the door, and a floor with no exit (the scene there leaves by
// itself) in two halves; the return from the 3D section enters at hotspot 0, a start from the
// command line at hotspot 1.
LocationSpec GalleryDoor() {
  LocationSpec s;
  s.number = 1;
  s.areas.push_back(loc_rect_area(0, 300, 320, 480));
  s.areas.push_back(loc_rect_area(320, 300, 640, 480));
  s.areas[0].waypoint_x = 130;
  s.areas[0].waypoint_y = 420;
  s.back_height = 80;
  s.front_height = 170;
  s.objects.push_back({"The Door", 336, 180, 480, 420, 300, 440, 0, {}});
  s.object_records = 1;
  return s;
}

// Location 2, the square: the HIT system, the Potato with his poster (day 2), the Old Biscuit and
// a guard at the queue (day 3); floor area 3 leads to the street, 4 to the courtyard; area 5 leads
// nowhere (the hero walks there and stays). Every arrival uses hotspot 0.
LocationSpec Square() {
  LocationSpec s;
  s.number = 2;
  s.areas.push_back(loc_rect_area(64, 300, 576, 480));                   // 0: the square
  s.areas.push_back(loc_rect_area(0, 300, 64, 400));                     // 1: left
  s.areas.push_back(loc_rect_area(576, 300, 640, 400));                  // 2: right
  s.areas.push_back(loc_rect_area(576, 400, 640, 480, 1, "TO 3"));       // 3: to the street
  s.areas.push_back(loc_rect_area(0, 400, 64, 480, 1, "TO 0"));          // 4: to the courtyard
  s.areas.push_back(loc_rect_area(260, 266, 380, 300, 1));                // 5: no way out
  s.areas[0].waypoint_x = 320;
  s.areas[0].waypoint_y = 420;
  s.back_height = 60;
  s.front_height = 150;
  s.objects.push_back({"Old Biscuit", 392, 232, 456, 380, 430, 420, 0, {}});
  s.objects.push_back({"Centurion Guard", 464, 220, 536, 380, 510, 440, 0, {}});
  s.objects.push_back({"Potato", 544, 184, 632, 300, 546, 420, 0, {}});
  s.objects.push_back({"HIT system", 40, 180, 120, 290, 116, 440, 0, {}});
  s.objects.push_back({"Poster", 400, 100, 520, 170, 470, 400, 0, {}});
  s.object_records = 5;
  return s;
}

}  // namespace

std::vector<LocationSpec> gallery_location_specs() { return {Courtyard(), GalleryDoor(), Square()}; }

std::vector<DemoVideo> gallery_videos() {
  // Room videos at the size of the rectangle their slot refreshes (at least 72 wide), with the
  // frame count of their longest call; loops get 12 frames, stamps one.
  return {
      {"smack/CG_CRTYD/crtyd1.smk", 72, 176, 12},   {"smack/CG_CRTYD/crtyd2.smk", 488, 276, 127},
      {"smack/CG_CRTYD/crtyd3.smk", 328, 220, 17},  {"smack/CG_CRTYD/crtyd4.smk", 72, 176, 43},
      {"smack/CG_CRTYD/crtyd5.smk", 72, 176, 12},   {"smack/CG_CRTYD/crtyd6.smk", 136, 264, 84},
      {"smack/CG_CRTYD/crtyd7.smk", 416, 288, 21},  {"smack/CG_CRTYD/crtyd8.smk", 124, 176, 12},
      {"smack/CG_CRTYD/crtyd9.smk", 124, 176, 186}, {"smack/CG_CRTYD/crtyd10.smk", 80, 40, 12},
      {"smack/CG_CRTYD/crtyd11.smk", 80, 40, 1},    {"smack/CG_CRTYD/crtyd12.smk", 72, 176, 1},
      {"smack/CG_CRTYD/crtyd13.smk", 72, 176, 1},   {"smack/CG_CRTYD/crtyd14.smk", 200, 96, 1},
      {"smack/CG_ENT/cgent1.smk", 144, 232, 12},    {"smack/CG_ENT/cgent2.smk", 120, 276, 34},
      {"smack/CG_ENT/cgent3.smk", 144, 200, 12},    {"smack/CG_ENT/cgent4.smk", 132, 276, 66},
      {"smack/CG_ENT/cgent5.smk", 144, 200, 12},    {"smack/CG_ENT/cgentpst.smk", 120, 100, 1},
      {"smack/ze_volts/zebvolfz.smk", 640, 480, 173},
      {"smack/CG_ES/es1.smk", 144, 284, 43},        {"smack/CG_ES/es2.smk", 116, 236, 38},
      {"smack/CG_ES/es3.smk", 124, 216, 38},        {"smack/CG_ES/es4.smk", 72, 48, 12},
      {"smack/CG_ES/es5.smk", 148, 184, 47},        {"smack/CG_ES/es6.smk", 100, 132, 43},
      {"smack/CG_ES/es7.smk", 388, 360, 71},        {"smack/CG_ES/es8.smk", 72, 180, 51},
      {"smack/CG_ES/es9.smk", 72, 220, 26},         {"smack/CG_ES/es10.smk", 80, 80, 1},
      {"smack/CG_ES/es11.smk", 100, 60, 1},         {"smack/CG_ES/poster.smk", 80, 60, 1},
      {"smack/CG_ES/1szebq.smk", 88, 192, 90},      {"smack/CG_ES/vegap2s.smk", 88, 176, 12},
      {"smack/CG_ES/handove.smk", 140, 180, 30},    {"smack/CG_ES/revswiv.smk", 100, 208, 29},
      {"smack/CG_ES/posting.smk", 92, 208, 12},     {"smack/CG_ES/pot2tal.smk", 112, 136, 15},
      {"smack/CG_ES/headbut.smk", 200, 188, 16},    {"smack/CG_ES/swivel.smk", 100, 208, 29},
      {"smack/CG_ES/2svpot.smk", 120, 140, 12},     {"smack/CG_CPOS/CG_CPOS1.smk", 640, 480, 230},
  };
}

std::vector<int> gallery_voices() {
  std::vector<int> v = {5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 21, 23, 72, 74, 1345};
  for (int n = 24; n <= 69; ++n) v.push_back(n);
  return v;
}
