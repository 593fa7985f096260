#include "tools/mkcd/hall_upper_locations.h"

#include <initializer_list>
#include <utility>

namespace {

// The floor covers the lower half of the picture: every place a hero animation leaves the hero
// (its end position) lies on it.
constexpr int32_t kFloorTop = 240, kFloorBottom = 480;

// The floor in `count` strips side by side, area 0 on the left; exits carry the label "TO n" and
// take the hero to their waypoint.
LocationSpec Room(int32_t number, int32_t count, std::initializer_list<std::pair<int32_t, int32_t>> exits) {
  return loc_strip_room(number, count, exits);
}

// An object with a walk-to point, one without (a box alone), and one with a background
// animation of four frames on its box.
LocObject Obj(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx = -1,
              int32_t wy = -1) {
  return loc_object(name, x0, y0, x1, y1, wx, wy);
}
LocObject Animated(const char* name, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t wx,
                   int32_t wy) {
  return loc_animated_object(name, x0, y0, x1, y1, wx, wy);
}
// An object the location never shows: no click region, no box.
LocObject Hidden(int32_t wx = -1, int32_t wy = -1) { return Obj(" ", 0, 0, 0, 0, wx, wy); }

LocationSpec FirstFloor() {
  // Area 4 leads down the staircase to 98; area 12 is where the stairs from 63 arrive.
  LocationSpec s = Room(60, 13, {{4, 98}});
  s.objects = {Obj("Turbo lift", 8, 150, 88, 320, 40, 380),
               Obj("Door", 100, 150, 180, 320, 140, 380),
               Obj("Door", 250, 150, 320, 320, 284, 380),
               Obj("Door", 560, 150, 630, 320, 600, 380),
               Animated("Keys", 430, 436, 470, 470, 450, 400),
               Obj("Dead biscuit", 330, 400, 420, 470, 376, 380),
               Obj(" ", 480, 60, 540, 120)};
  return s;
}

LocationSpec UpperCorridor() {
  // Area 9 is the stairs down to 60; entries 1, 2, 4, 7 and 9 are used by 92, 65, 79 and 60.
  LocationSpec s = Room(63, 10, {{9, 60}});
  // The doors where their stamps and videos are.
  s.objects = {Obj("Door", 96, 144, 176, 300, 136, 380),
               Obj("Door", 192, 160, 252, 300, 222, 380),
               Obj("Door", 500, 140, 588, 300, 540, 380),
               Animated("Chair", 304, 192, 392, 300, 344, 380),
               Animated("Newspaper", 24, 250, 88, 300, 56, 380),
               Obj("Painting", 270, 70, 318, 140),
               Obj("Painting", 330, 70, 378, 140),
               Obj("Painting", 390, 70, 438, 140)};
  return s;
}

LocationSpec Bedroom() {
  // No exit areas: the door is the way out. Fifteen objects in three rows of five.
  LocationSpec s = Room(65, 2, {});
  static constexpr const char* kNames[15] = {
      "Door",   "Amplifier",   "Player", "Bed",    "Wardrobe", "Advert",   "Poster", "Poster",
      "Alarm Clock", "Scarf", "Mask",   "Guitar", "Slippers", "Piggy Bank", "Pizza"};
  for (int32_t i = 0; i < 15; ++i) {
    const int32_t x0 = 20 + (i % 5) * 124, y0 = 70 + (i / 5) * 80;
    const bool animated = i >= 11;   // guitar, slippers, piggy bank, pizza
    const int32_t wx = (x0 + 56) & ~1, wy = 370 + 2 * (i / 5) * 16;
    s.objects.push_back(animated ? Animated(kNames[i], x0, y0, x0 + 112, y0 + 72, wx, wy)
                                 : Obj(kNames[i], x0, y0, x0 + 112, y0 + 72, wx, wy));
  }
  return s;
}

LocationSpec Kitchen() {
  // Area 0, on the right, leads back to 63 and is where the hero arrives.
  LocationSpec s;
  s.number = 79;
  s.areas.push_back(loc_rect_area(560, kFloorTop, 640, kFloorBottom, 1, "TO 63"));
  s.areas.push_back(loc_rect_area(0, kFloorTop, 560, kFloorBottom));
  // The cooker, the washing machine, the cupboard and the fridge where their videos play.
  s.objects = {Obj("Cooker", 204, 132, 300, 300, 252, 380),
               Obj("Washing Machine", 110, 170, 196, 300, 152, 380),
               Obj("Kitchen Cupboard", 310, 70, 410, 170, 360, 380),
               Obj("Fridge", 420, 220, 540, 300, 480, 380),
               Hidden(),
               Hidden(),
               Animated("Kitchen Knife", 20, 250, 90, 300, 56, 380),
               Obj("Cheese Grater", 320, 175, 400, 205),
               Animated("Frying Pan", 220, 96, 290, 126, 250, 400),
               Hidden()};
  return s;
}

LocationSpec Taxi() {
  // Two floor strips: a start from the command line enters at entry point 1.
  LocationSpec s = Room(75, 2, {});
  s.objects = {Obj(" ", 372, 212, 552, 364)};
  return s;
}

LocationSpec Street() {
  // Object 3 has no click region: it is only where the hero walks to get into the taxi.
  LocationSpec s = Room(77, 2, {});
  s.objects = {Obj("Pager Button", 420, 200, 460, 240, 440, 400),
               Obj("The Door", 120, 120, 240, 320, 180, 400),
               Hidden(340, 440)};
  return s;
}

}  // namespace

std::vector<LocationSpec> hall_upper_location_specs() {
  return {FirstFloor(), UpperCorridor(), Bedroom(), Taxi(), Street(), Kitchen()};
}

std::vector<int> hall_upper_voices() {
  std::vector<int> v = {86, 87, 88, 1338, 1553};
  for (int n = 1106; n <= 1199; ++n) v.push_back(n);
  for (int n = 1275; n <= 1326; ++n) v.push_back(n);
  return v;
}

std::vector<DemoVideo> hall_upper_videos() {
  std::vector<DemoVideo> v;
  auto full = [&](const char* name, uint32_t frames) { v.push_back({name, 640, 480, frames}); };
  auto room = [&](const char* name, uint32_t w, uint32_t h, uint32_t frames) { v.push_back({name, w, h, frames}); };
  // 60
  room("smack/GH_1FL/1FL-1.smk", 108, 248, 60);
  room("smack/GH_1FL/1FL-2.smk", 104, 240, 17);
  room("smack/GH_1FL/1FL-4.smk", 112, 252, 100);
  room("smack/GH_1FL/1FL-5.smk", 120, 252, 55);
  room("smack/GH_1FL/1FL-6.smk", 120, 256, 54);
  room("smack/GH_1FL/1FL-7.smk", 124, 240, 70);
  room("smack/GH_1FL/1FL-8.smk", 108, 232, 20);
  room("smack/GH_1FL/1FL-9.smk", 112, 260, 25);
  room("smack/GH_1FL/bulldor1.smk", 120, 100, 1);
  room("smack/GH_1FL/dead.smk", 160, 60, 1);
  full("smack/GH_1FL/1fl12.smk", 44);
  full("smack/GH_1FL/1fl13.smk", 130);
  for (const char* f : {"fa", "fb", "fc", "fd"}) full((std::string("smack/GH_1FL/1fl11") + f + ".smk").c_str(), 222);
  for (const char* g : {"ga", "gb", "gc", "gd"}) full((std::string("smack/GH_1FL/1fl11") + g + ".smk").c_str(), 247);
  full("smack/GH_BULL/gh_bull1.smk", 85);
  full("smack/GH_1FLJ/gh_1flj.smk", 100);
  full("smack/GH_1FLJ/gh_1flje.smk", 95);
  full("smack/GH_1FLST/flst1.smk", 58);
  full("smack/GH_1FLST/flst2.smk", 68);
  full("smack/GH_TL1FL/tl1-in.smk", 40);
  // 63 (the day 2 and 3 newspapers are the engine's own videos)
  room("smack/GH_2FL/2fl10.smk", 88, 172, 25);
  room("smack/GH_2FL/2fl11.smk", 168, 244, 19);
  room("smack/GH_2FL/2fl3.smk", 88, 208, 51);
  room("smack/GH_2FL/2fl6.smk", 92, 248, 51);
  room("smack/GH_2FL/2fl1.smk", 60, 164, 51);
  room("smack/GH_2FL/2fl4.smk", 100, 184, 50);
  room("smack/GH_2FL/2fl2.smk", 80, 216, 50);
  room("smack/GH_2FL/2fl5.smk", 100, 248, 51);
  room("smack/GH_2FL/door-l.smk", 80, 216, 1);
  room("smack/GH_2FL/door-m.smk", 60, 164, 1);
  room("smack/GH_2FL/door-r.smk", 88, 208, 1);
  // 65
  room("smack/GH_BR/CROPBRBA.smk", 188, 328, 12);
  room("smack/GH_BR/CROPGBR1.smk", 228, 348, 62);
  room("smack/GH_BR/CROPGBR2.smk", 200, 332, 69);
  room("smack/GH_BR/CROPGBR3.smk", 300, 392, 297);
  room("smack/GH_BR/CROPBRAM.smk", 200, 340, 22);
  room("smack/GH_BR/CBRSLIP.smk", 188, 300, 11);
  room("smack/GH_BR/PIKPIZA1.smk", 88, 216, 11);
  room("smack/GH_BR/CROPBRGP.smk", 84, 160, 11);
  room("smack/GH_BR/CROPWALK.smk", 156, 316, 20);
  room("smack/GH_BR/CROPBRDR.smk", 100, 228, 5);
  room("smack/GH_BR/CBRWARDR.smk", 68, 172, 65);
  room("smack/GH_BR/gh_dr1.smk", 68, 172, 1);
  room("smack/GH_BR/gh_dr2.smk", 68, 172, 1);
  // 75 and 77
  room("smack/GH_EOHB/eohb1.smk", 180, 152, 44);
  room("smack/GH_EOHB/eohb2.smk", 180, 152, 52);
  room("smack/GH_EOHB/eohb3.smk", 180, 152, 52);
  room("smack/GH_ESMD/esmd1.smk", 52, 100, 34);
  room("smack/GH_ESMD/esmd2.smk", 60, 100, 45);
  room("smack/GH_ESMD/esmd3.smk", 52, 216, 41);
  room("smack/GH_ESMD/esmd4.smk", 48, 188, 36);
  room("smack/GH_ESMD/esmd5.smk", 44, 108, 39);
  room("smack/GH_ESMD/esmd6.smk", 100, 60, 1);
  full("smack/GH_ESS/ess1.smk", 28);
  full("smack/GH_EBMD/ebmd1.smk", 61);
  full("smack/GH_EBMD/ebmd2.smk", 61);
  // 79
  room("smack/GH_K/GHK3.smk", 76, 148, 85);
  room("smack/GH_K/GHK4.smk", 92, 168, 110);
  room("smack/GH_K/GHK8.smk", 92, 116, 101);
  room("smack/GH_K/GHKNEW1.smk", 104, 120, 40);
  room("smack/GH_K/GHKOVG1.smk", 76, 116, 108);
  room("smack/GH_K/GHK14wg.smk", 80, 168, 37);
  room("smack/GH_K/GHK15wog.smk", 80, 168, 36);
  room("smack/GH_K/GHK15wg.smk", 80, 168, 38);
  room("smack/GH_K/GHK11.smk", 44, 140, 26);
  room("smack/GH_K/GHK1.smk", 80, 220, 35);
  room("smack/GH_K/GHK2.smk", 84, 228, 65);
  room("smack/GH_K/GH-K16.smk", 76, 148, 30);
  room("smack/GH_K/GHK5.smk", 136, 152, 135);
  room("smack/GH_K/GHK6.smk", 128, 152, 160);
  room("smack/GH_K/GHK13.smk", 128, 244, 25);
  room("smack/GH_K/GHK12.smk", 80, 112, 19);
  for (const char* stamp : {"doorstl", "cupbstl", "cookstl", "washstl"})
    room((std::string("smack/GH_K/") + stamp + ".smk").c_str(), 80, 100, 1);
  return v;
}

std::vector<std::string> hall_upper_captions() {
  return {"1FL-1", "1FL-2", "1FL-4", "1FL-5", "1FL-6", "1FL-7", "1FL-9", "CBRWARDR", "CROPGBR3",
          "slippers", "esmd2", "GHK1", "GHK2", "GHK3", "GHK4", "GHK5", "GHK6", "GHK8", "GHKOVG1"};
}
