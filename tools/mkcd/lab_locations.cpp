#include "tools/mkcd/lab_locations.h"

#include <initializer_list>
#include <set>
#include <utility>

#include "tools/mkcd/clues.h"

namespace {

// The objects stand in a row of boxes above the floor (rows 70..229), object 1 on the left; each
// walk-to point lies on the floor below its box, moved off an exit strip onto the nearest strip
// that is not one, so that walking up to an object never leaves the location.
LocationSpec Room(int32_t number, const char* name, int32_t strips,
                  std::initializer_list<std::pair<int32_t, int32_t>> exits,
                  std::initializer_list<const char*> objects, std::set<int32_t> animated = {}) {
  LocationSpec s = loc_strip_room(number, strips, exits);
  s.name = name;
  std::set<int32_t> exit_strips;
  for (const auto& e : exits) exit_strips.insert(e.first);
  const int32_t strip_w = (640 / strips) & ~1;
  const int32_t n = int32_t(objects.size());
  const int32_t pitch = 624 / (n > 0 ? n : 1);
  int32_t i = 0;
  for (const char* object : objects) {
    const int32_t x0 = 8 + i * pitch, x1 = x0 + pitch - 6;
    int32_t wx = (x0 + x1) / 2;
    int32_t strip = wx / strip_w < strips ? wx / strip_w : strips - 1;
    for (int32_t d = 1; exit_strips.count(strip) != 0 && d < strips; ++d) {
      if (strip - d >= 0 && exit_strips.count(strip - d) == 0) strip -= d;
      else if (strip + d < strips && exit_strips.count(strip + d) == 0) strip += d;
    }
    if (wx / strip_w != strip) wx = strip * strip_w + strip_w / 2;
    const int32_t wy = 300 + 20 * (i % 3);
    ++i;
    s.objects.push_back(animated.count(i) != 0 ? loc_animated_object(object, x0, 70, x1, 230, wx & ~1, wy)
                                               : loc_object(object, x0, 70, x1, 230, wx & ~1, wy));
  }
  return s;
}

// The power room's combination, scratched on its door (object 2) where a look at the door points.
LocationSpec PowerRoomCombination(LocationSpec s) {
  s.writing.push_back({1, combination_text(kPowerRoomLock)});
  return s;
}

}  // namespace

std::vector<LocationSpec> lab_location_specs() {
  return {
      // Entered at 0 from the lift corridor; left by the door.
      Room(69, "CLONING ROOM", 2, {},
           {"Cloning Platform", "Control Panel", "Monitor", "Flash Units", "Certificate of Hygiene", "Door",
            "Screen", "Control Panel", "Carrot"}),
      // Entered at 0 from the operating side; strips 1 and 3 lead back there.
      Room(71, "STORE CUPBOARD", 4, {{1, 84}, {3, 84}}, {"Pillow", "Cowardly Biscuit", "Balloon", "Manual"}, {4}),
      // Entered at 3 from the lift side; strip 0 leads back.
      Room(80, "LABORATORY BENCH", 4, {{0, 82}},
           {"Machines", "Microscope", "Oscilloscope", "Pickled Things in Jars", "Oven Gloves", "Itching Powder"},
           {5, 6}),
      // Entered at 0 out of the lift, at 1 from the bench side, at 5 from the operating side.
      Room(82, "LABORATORY LIFT SIDE", 6, {{5, 84}},
           {"Bench", "Pylon", "Turbo Lift", "Turbo Lift", "Tape Machine", "Tape Machine", "Torn Paper"}, {7}),
      // Entered at 4 from the lift side and at 7 and 9 out of the cupboard; strip 4 leads back.
      Room(84, "LABORATORY OPERATING SIDE", 10, {{4, 82}},
           {"Bench", "Operating Table", "Cupboard", "Pilon", "Book shelf", "Manual"}, {6}),
      // Entered at 0 out of the lift, at 1 from the cloning room, at 2 from the power room's
      // corridor; strip 0 leads into the lift, strip 2 to the corridor.
      PowerRoomCombination(Room(85, "LIFT CORRIDOR", 3, {{0, 101}, {2, 86}},
                                {"Nutshell", "Power Room Door", "Cloning Room Door", "Entry Panel", "Broken Nut"},
                                {1, 5})),
      // Entered at 1 from the lift corridor and through the power room; strip 0 leads back.
      Room(86, "POWER ROOM CORRIDOR", 2, {{0, 85}}, {"Door", "Entry Panel"}),
      // Entered at 0 through the power room and at 1 up the goods lift; no exit strip.
      Room(87, "PRODUCTION AREA", 2, {},
           {"Box", " ", "Lift buttons", "Lift gates", "Box", " ", "Trolley", "Door", "Pallets"}),
      // Entered at 1 from the production floor; strip 0 leads back.
      Room(89, "GENERATOR ROOM", 2, {{0, 90}}, {"A strange device"}),
      // Entered at 3 down the goods lift and at 4 from the generator room; strip 6 leads there.
      Room(90, "PRODUCTION FLOOR", 7, {{6, 89}}, {"Production Lift", " ", "Box", " "}),
      // Entered at 0 and 3; the lift's menu is the way out.
      Room(101, "TURBO LIFT", 4, {}, {"Turbo Lift"}),
  };
}

std::vector<int> lab_voices() {
  std::vector<int> v = {527, 1773, 1796};
  for (int n = 1203; n <= 1270; ++n) v.push_back(n);
  for (int n = 1327; n <= 1412; ++n) v.push_back(n);
  for (int n = 1499; n <= 1512; ++n) v.push_back(n);
  return v;
}

std::vector<DemoVideo> lab_videos() {
  std::vector<DemoVideo> v;
  auto full = [&](const char* name, uint32_t frames) { v.push_back({name, 640, 480, frames}); };
  auto room = [&](const char* name, uint32_t w, uint32_t h, uint32_t frames) { v.push_back({name, w, h, frames}); };
  // 69
  room("smack/GH_CLR/CLR_DORQ.smk", 96, 208, 1);
  room("smack/GH_CLR/CLR_DOOR.smk", 96, 208, 9);
  room("smack/GH_CLR/CLR_STP.smk", 84, 268, 22);
  room("smack/GH_CLR/CLRZAP.smk", 228, 320, 126);
  room("smack/GH_CLR/CLRCRKL2.smk", 420, 291, 51);
  room("smack/GH_CLR/CLRCRKY1.smk", 140, 248, 20);
  room("smack/GH_CLR/CLRSTDN.smk", 192, 292, 22);
  room("smack/GH_CLR/GH_SP1.smk", 228, 320, 90);
  room("smack/GH_CLR/GH_SP2.smk", 228, 320, 88);
  full("smack/GH_MEHOV/mehov1.smk", 125);
  full("smack/GH_MEHST/zeb-car.smk", 398);
  full("smack/GH_MEHHS/mehhcarl.smk", 51);
  // 71
  room("smack/GH_CUP/zebsh1.smk", 180, 264, 46);
  room("smack/GH_CUP/biss.smk", 128, 112, 20);
  room("smack/GH_CUP/biseyes.smk", 112, 108, 26);
  room("smack/GH_CUP/bikbal2z.smk", 124, 116, 24);
  room("smack/GH_CUP/zebbl.smk", 180, 264, 89);
  room("smack/GH_CUP/bikbal3.smk", 180, 264, 82);
  room("smack/GH_CUP/zebun.smk", 180, 264, 72);
  room("smack/GH_CUP/bisex.smk", 392, 268, 41);
  room("smack/GH_CUP/bist2.smk", 128, 116, 20);
  room("smack/GH_CUP/bist2a.smk", 112, 108, 20);
  room("smack/GH_CUP/zebpik.smk", 164, 260, 32);
  room("smack/GH_CUP/zebsh2.smk", 180, 264, 46);
  room("smack/GH_CUP/ptlkg.smk", 136, 260, 26);
  room("smack/GH_CUP/doorl.smk", 80, 120, 1);
  room("smack/GH_CUP/doorr.smk", 80, 120, 1);
  room("smack/GH_CUP/nopillow.smk", 96, 48, 1);
  // 80
  room("smack/GH_LABB/croplgl.smk", 188, 332, 26);
  room("smack/GH_LABB/croplmic.smk", 144, 348, 25);
  room("smack/GH_LABB/clabitch.smk", 184, 356, 20);
  room("smack/GH_LABB/grin.smk", 152, 332, 22);
  room("smack/GH_LABB/osc1.smk", 24, 36, 10);
  full("smack/GH_LABM/cutscope.smk", 91);
  // 82
  room("smack/GH_LABL/labl6.smk", 80, 60, 1);
  room("smack/GH_LABL/LABL4.smk", 76, 108, 36);
  room("smack/GH_LABL/LABL3.smk", 92, 188, 20);
  room("smack/GH_LABL/LABL1.smk", 152, 152, 56);
  room("smack/GH_LABL/LABL2.smk", 148, 148, 50);
  room("smack/GH_LABL/LABL5.smk", 68, 44, 10);
  // 84 (the manual's cut-away is the engine's own video)
  room("smack/GH_labr/labr-1.smk", 40, 104, 1);
  room("smack/GH_labr/labr-2.smk", 40, 104, 16);
  room("smack/GH_labr/labr-3.smk", 108, 176, 25);
  room("smack/GH_labr/labr-4.smk", 76, 192, 25);
  room("smack/GH_labr/labr-5.smk", 76, 176, 21);
  // 85
  room("smack/GH_LG1LC/GHLRDOR.smk", 96, 228, 9);
  room("smack/GH_LG1LC/GHLRNUT.smk", 184, 200, 162);
  room("smack/GH_LG1LC/door.smk", 96, 200, 1);
  full("smack/GH_LG1TL/lg1tlin.smk", 65);
  // 86
  room("smack/GH_LG1PD/LG1PD1.smk", 68, 180, 35);
  room("smack/GH_LG1PD/LG1PD2.smk", 68, 188, 31);
  room("smack/GH_LG1PD/LG1PD3.smk", 104, 212, 30);
  room("smack/GH_LG1PD/LG1PD.smk", 104, 212, 1);
  full("smack/GH_PROV/gh_prv1.smk", 350);
  full("smack/GH_PROV/gh_prv2.smk", 260);
  full("smack/GH_PROV/GH_PRV3.smk", 260);
  full("smack/GH_PROV/GH_PRV4.smk", 260);
  // 87 (the box stamps are drawn with colour 0 see-through, from the top left corner)
  room("smack/GH_LG1PL/lg1pl3b.smk", 128, 212, 25);
  room("smack/GH_LG1PL/lg1pl1.smk", 192, 192, 18);
  room("smack/GH_LG1PL/lg1pl2.smk", 192, 192, 107);
  room("smack/GH_LG1PL/lg1pl4.smk", 188, 204, 128);
  room("smack/GH_LG1PL/lg1pl5.smk", 164, 220, 35);
  room("smack/GH_LG1PL/lg1plget.smk", 188, 192, 1);
  room("smack/GH_LG1PL/lg1plgat.smk", 188, 192, 1);
  room("smack/GH_LG1PL/upbox1.smk", 128, 60, 1);
  room("smack/GH_LG1PL/upbox3.smk", 128, 60, 1);
  room("smack/GH_LG1PL/lg1pldor.smk", 96, 200, 1);
  room("smack/GH_LG1PL/single.smk", 96, 60, 1);
  // 89
  room("smack/GH_LG2M1/m1.smk", 112, 48, 10);
  room("smack/GH_LG2M1/m2.smk", 32, 24, 10);
  room("smack/GH_LG2M1/m3.smk", 112, 60, 1);
  // 90
  room("smack/GH_LG2PF/lg1pf1.smk", 176, 320, 80);
  room("smack/GH_LG2PF/lg1pf2.smk", 208, 308, 125);
  room("smack/GH_LG2PF/lg1pf4.smk", 208, 228, 37);
  room("smack/GH_LG2PF/cogs.smk", 176, 172, 10);
  room("smack/GH_LG2PF/lg1pf-0b.smk", 208, 228, 1);
  room("smack/GH_LG2PF/lg1pf-1b.smk", 208, 228, 1);
  // 101
  full("smack/GH_LG1TL/lg1tlout.smk", 65);
  full("smack/GH_TL1FL/TL1-OUT.smk", 85);
  return v;
}

std::vector<std::string> lab_captions() { return {"GH_SP1", "GH_SP2", "zebsh1", "zebsh2", "GHLRNUT"}; }
