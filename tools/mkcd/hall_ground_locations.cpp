#include "tools/mkcd/hall_ground_locations.h"

#include <algorithm>

namespace {

// An object box with its walk-to point on the floor below it (-1: none).
LocObject Box(const std::string& name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx = -1,
              int32_t wy = -1) {
  LocObject o;
  o.name = name;
  o.x0 = x0, o.y0 = y0, o.x1 = x1, o.y1 = y1;
  o.walkto_x = wx & ~1;
  o.walkto_y = wy & ~1;
  if (wx < 0) o.walkto_x = o.walkto_y = -1;
  return o;
}

// The living room: seven floor bands side by side (entry points 0..6: a new game enters at 1,
// from the corridor at 2, after the 3D section at 3, off the travel map at 6); no exit area. The
// floor reaches back to row 250, behind the objects' feet, where the scenes at the light, the
// bureau and the door leave the hero; the entry points stay in the front.
LocationSpec LivingRoom() {
  LocationSpec s;
  s.number = 92;
  for (int32_t k = 0; k < 7; ++k) {
    s.areas.push_back(loc_rect_area(k * 92, 250, k == 6 ? 640 : (k + 1) * 92, 480));
    s.areas.back().waypoint_y = 390;
  }
  const char* names[10] = {"Fireplace", "Chair",  "Television", "Bureau", "Picture",
                           "Door",      "Antenna", "Letter",    "Duster", "Light"};
  for (int32_t i = 0; i < 10; ++i) {
    const int32_t x0 = 4 + 63 * i;
    s.objects.push_back(Box(names[i], x0, 120, x0 + 58, 290, x0 + 28, 340));
  }
  // The letter flutters: a small block on it.
  s.objects[7].animation = loc_block_strip(4 + 63 * 7 + 16, 200, 24, 12, 4, 50);
  s.object_records = 10;
  return s;
}

// The front door: the hall's floor and the way to the staircase (area 1).
LocationSpec FrontDoor() {
  LocationSpec s;
  s.number = 94;
  s.areas.push_back(loc_rect_area(0, 300, 540, 480));
  s.areas.push_back(loc_rect_area(540, 300, 640, 480, 1, "TO 98"));
  s.objects.push_back(Box("The front door", 60, 100, 220, 290, 140, 330));
  s.objects.push_back(Box("Red carpet", 280, 400, 460, 470, 370, 380));
  s.object_records = 2;
  return s;
}

// The travel point: the floor, and area 1 whose click takes the hero on to the arch hall.
LocationSpec TravelPoint() {
  LocationSpec s;
  s.number = 95;
  s.areas.push_back(loc_rect_area(0, 300, 400, 480));
  s.areas.push_back(loc_rect_area(400, 300, 640, 480, 1, "TO 97"));
  s.objects.push_back(Box("Hits System", 120, 90, 320, 290));
  s.object_records = 1;
  return s;
}

// The arch hall: area 0 (the way to the staircase) and area 17 (to the front door) along the
// front, the floor between them in sixteen pieces; eight archways and the main entrance.
LocationSpec ArchHall() {
  LocationSpec s;
  s.number = 97;
  s.areas.push_back(loc_rect_area(0, 440, 320, 480, 1, "TO 98"));
  for (int32_t row = 0; row < 2; ++row)
    for (int32_t col = 0; col < 8; ++col)
      s.areas.push_back(loc_rect_area(col * 80, 300 + 70 * row, col * 80 + 80, 370 + 70 * row));
  s.areas.push_back(loc_rect_area(320, 440, 640, 480, 1, "TO 94"));
  s.objects.push_back(Box("Main Entrance", 270, 60, 370, 200, 320, 320));
  static constexpr int32_t kArch[8] = {46, 116, 168, 206, 442, 472, 522, 590};
  // Neighbouring archways stand at two heights so that their boxes do not overlap.
  for (int32_t k = 0; k < 8; ++k) {
    const int32_t x0 = std::max(0, kArch[k] - 38), y0 = k % 2 == 0 ? 140 : 222;
    s.objects.push_back(Box("An Archway", x0, y0, x0 + 76, y0 + 70, kArch[k], 316));
  }
  s.objects.push_back(Box("Archway", 300, 210, 340, 290));   // object 10, switched off
  s.object_records = 10;
  return s;
}

// The staircase: area 0 back to the arch hall, the floor, the stairs, the carpet and the matches.
LocationSpec Staircase() {
  LocationSpec s;
  s.number = 98;
  s.areas.push_back(loc_rect_area(0, 420, 640, 480, 1, "TO 97"));
  s.areas.push_back(loc_rect_area(0, 300, 640, 420));
  s.objects.push_back(Box("Staircase", 180, 60, 360, 290, 270, 330));
  s.objects.push_back(Box("Red Carpet", 400, 330, 560, 400, 480, 320));
  s.objects.push_back(Box(" ", 40, 240, 100, 290, 70, 320));
  s.objects[2].animation = loc_block_strip(56, 256, 24, 12, 4, 50);
  s.object_records = 3;
  return s;
}

}  // namespace

std::vector<LocationSpec> hall_ground_location_specs() {
  return {LivingRoom(), FrontDoor(), TravelPoint(), ArchHall(), Staircase()};
}

std::vector<DemoVideo> hall_ground_videos() {
  return {
      // the living room
      {"smack/GH_LROV/LROV-DOR.smk", 72, 120, 1},   {"smack/GH_LROV/LROV-COR.smk", 64, 80, 1},
      {"smack/GH_LROV/lrov4a.smk", 76, 144, 86},    {"smack/GH_LROV/lrov4b.smk", 60, 140, 88},
      {"smack/GH_LROV/lrov4c.smk", 56, 140, 56},    {"smack/GH_LROV/lrov8a.smk", 104, 204, 60},
      {"smack/GH_LROV/lrov9.smk", 104, 204, 66},    {"smack/GH_LROV/lrov8b.smk", 104, 204, 60},
      {"smack/GH_LROV/lrov1.smk", 100, 184, 41},    {"smack/GH_LROV/lrov2.smk", 104, 188, 77},
      {"smack/GH_LROV/lrov7w.smk", 100, 184, 42},   {"smack/GH_LROV/lrov11.smk", 124, 252, 30},
      {"smack/GH_LROV/lrov12.smk", 124, 252, 31},   {"smack/GH_LROV/lrov3.smk", 188, 308, 20},
      {"smack/GH_LROV/lrov5.smk", 56, 152, 45},     {"smack/GH_LROV/lrov7.smk", 100, 184, 45},
      {"smack/GH_LRD/lrd1.smk", 640, 480, 110},
      // the front door
      {"smack/GH_MEHFD/zebin.smk", 148, 256, 23},   {"smack/GH_MEHFD/zebout.smk", 76, 196, 9},
      {"smack/GH_MEHFD/carveg.smk", 176, 284, 56},  {"smack/GH_MEHFD/carbut.smk", 188, 280, 68},
      {"smack/GH_MEHFD/cari.smk", 184, 288, 89},    {"smack/GH_MEHFD/carvic.smk", 164, 284, 45},
      {"smack/GH_MEHFD/meh_dr.smk", 80, 120, 1},    {"smack/GH_MEHOH/mehoh21.smk", 640, 480, 156},
      {"smack/GH_MEHOH/mehoh22.smk", 640, 480, 126}, {"smack/GH_MEHOH/mehoh3.smk", 640, 480, 58},
      {"smack/GH_MEHOH/mehoh1.smk", 640, 480, 100},
      // the travel point
      {"smack/GH_MEHHS/MEHHSC.smk", 352, 376, 76},  {"smack/GH_MEHHS/MEHHWANW.smk", 336, 440, 29},
      {"smack/GH_MEHHS/MEHHWAO1.smk", 336, 440, 29},
      // the staircase
      {"smack/GH_MEHST/MEHST4.smk", 216, 308, 37},  {"smack/GH_MEHST/MEHST7.smk", 124, 376, 63},
      {"smack/GH_MEHST/MEHST8.smk", 156, 396, 63},
  };
}

std::vector<int> hall_ground_voices() {
  return {24,   25,   26,   27,   644,  1128, 1143, 1146, 1294, 1295, 1379, 1389, 1415, 1421,
          1422, 1423, 1424, 1425, 1426, 1427, 1428, 1430, 1431, 1432, 1433, 1434, 1436, 1437,
          1438, 1439, 1440, 1441, 1442, 1443, 1444, 1445, 1446, 1447, 1451, 1452, 1453, 1454,
          1455, 1456, 1457, 1458, 1462, 1465, 1466, 1467, 1468, 1469, 1470, 1481, 1482, 1483,
          1484, 1485, 1486, 1488, 1491, 1492, 1493};
}

std::string hall_ground_captions() {
  return "=lrov2\n[caption lrov2: the duster]\n"
         "=lrov4a\n[caption lrov4a: the first kick]\n"
         "=lrov4b\n[caption lrov4b: the second kick, line 1]\n[caption lrov4b: line 2]\n"
         "=lrov4c\n[caption lrov4c: the third kick]\n"
         "=lrov8a\n[caption lrov8a: the light]\n"
         "=lrov8b\n[caption lrov8b: the light again]\n"
         "=lrov9\n[caption lrov9: the light once more]\n";
}
