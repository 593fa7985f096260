#include "tools/mkcd/downtown_locations.h"

#include <initializer_list>
#include <utility>

namespace {

// The floor covers the lower half of the picture: every place a hero animation leaves the hero
// (its end position) lies on it.
constexpr int32_t kFloorTop = 240, kFloorBottom = 480;

// The floor in `count` strips side by side, area 0 on the left; exits carry the label "TO n".
LocationSpec Room(int32_t number, const char* name, int32_t count,
                  std::initializer_list<std::pair<int32_t, int32_t>> exits) {
  LocationSpec s;
  s.number = number;
  s.name = name;
  const int32_t w = (640 / count) & ~1;
  for (int32_t a = 0; a < count; ++a) {
    const int32_t x0 = a * w, x1 = a == count - 1 ? 640 : (a + 1) * w;
    int32_t type = 2;
    std::string label;
    for (const auto& [area, to] : exits)
      if (area == a) {
        type = 1;
        label = "TO " + std::to_string(to);
      }
    s.areas.push_back(loc_rect_area(x0, kFloorTop, x1, kFloorBottom, type, label));
  }
  return s;
}

LocObject Obj(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx = -1,
              int32_t wy = -1) {
  return {name, x0, y0, x1, y1, wx, wy, 0, {}};
}
// An object with a background animation of four frames on its box.
LocObject Animated(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx,
                   int32_t wy) {
  LocObject o = Obj(name, x0, y0, x1, y1, wx, wy);
  o.animation = loc_block_strip(x0 + 4, y1 - 12, 16, 8, 4, 40);
  return o;
}

LocationSpec Avenue() {
  LocationSpec s = Room(6, "DOWNTOWN AVENUE", 6, {{4, 9}, {5, 8}});
  s.objects = {Obj("A window", 60, 40, 180, 160), Obj("A gate", 440, 100, 540, 230, 480, 300),
               Obj("Peanutters", 216, 250, 330, 330, 288, 404)};
  return s;
}

LocationSpec NutBarFront() {
  // Areas 1 and 5 lead to the fence, area 6 into the bar's entrance.
  LocationSpec s = Room(7, "NUT BAR FRONT", 7, {{1, 9}, {5, 9}, {6, 37}});
  s.objects = {Obj("Door", 152, 120, 232, 250), Obj(" ", 0, 0, 0, 0), Obj(" ", 0, 0, 0, 0),
               Obj("Door", 368, 184, 440, 300, 420, 400), Obj("Lionel's Pager", 452, 200, 500, 250, 412, 366),
               Obj("Cab", 240, 250, 316, 330, 338, 338)};
  return s;
}

LocationSpec Yard() {
  LocationSpec s = Room(8, "YARD", 5, {{0, 13}, {4, 6}});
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

}  // namespace

std::vector<LocationSpec> downtown_location_specs() { return {Avenue(), NutBarFront(), Yard(), Fence()}; }

std::vector<int> downtown_voices() {
  return {86,  87,  88,  90,  99,  100, 101, 102, 107,  110,  115,  126,  129,  130, 131,
          133, 134, 135, 136, 137, 138, 139, 143, 144, 1276, 1277, 1278, 1286, 1288};
}

std::vector<DemoVideo> downtown_videos() {
  struct V {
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
  };
  std::vector<DemoVideo> out;
  for (const V& v : kVideos) out.push_back({v.name, v.w, v.h, v.frames});
  return out;
}

std::vector<std::string> downtown_captions() {
  return {"loc6row1a", "loc6row1b",  "loc6row7a",  "loc6row7b",  "loc6row7c", "loc6row11",
          "loc6row14a", "loc6row14b", "loc6row16a", "loc6row16b", "loc7row1",  "loc7row6"};
}
