#include "tools/mkcd/tower_locations.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace {

// The floor covers the lower half of the picture in strips, area 0 on the left (loc_strip_room):
// every place a hero animation leaves the hero lies on it, and each strip's waypoint is an entry
// point.
LocationSpec Room(int32_t number, const char* name, int32_t count,
                  std::initializer_list<std::pair<int32_t, int32_t>> exits) {
  LocationSpec s = loc_strip_room(number, count, exits);
  s.name = name;
  return s;
}

// An object the location never shows: no click region, no box.
LocObject Hidden() { return loc_object(" ", 0, 0, 0, 0); }

LocationSpec Apartment() {
  // Area 3, on the right, leads back to the landing (107); the landing's exit arrives at entry 2.
  LocationSpec s = Room(105, "APARTMENT", 4, {{3, 107}});
  s.objects = {loc_object("Sunbed Toaster", 20, 150, 140, 300, 80, 400),
               loc_object("Couch", 150, 200, 290, 300, 220, 400),
               loc_object("Big Window", 300, 40, 420, 180, 360, 400),
               loc_object("Tansy Bonbon", 430, 250, 500, 370, 414, 376),
               Hidden(),
               loc_object("Stereo", 20, 40, 120, 140)};
  return s;
}

LocationSpec Couch() {
  LocationSpec s = Room(106, "ON THE COUCH", 2, {});
  s.objects = {loc_object("Toaster Sunbed", 20, 120, 90, 300), loc_object("Couch", 250, 300, 540, 380)};
  return s;
}

LocationSpec Landing() {
  // Area 4 leads to the apartment (105); the lift arrives at entry 0, the apartment at entry 1.
  LocationSpec s = Room(107, "TOP-FLOOR LANDING", 5, {{4, 105}});
  s.objects = {loc_object("Lift", 168, 192, 240, 360, 200, 420),
               Hidden(),
               loc_object("Plant", 300, 150, 360, 300),
               loc_object("Flowerpot", 370, 200, 420, 300),
               loc_object("Plant", 430, 150, 490, 300)};
  return s;
}

LocationSpec Desk() {
  // Area 4 leads back to the lobby (114), which arrives at entry 3.
  LocationSpec s = Room(108, "BEHIND THE DESK", 5, {{4, 114}});
  s.objects = {loc_object("Pigeon Holes", 20, 40, 180, 140),
               loc_object("Telephone", 430, 190, 490, 240, 440, 400),
               loc_object("Chair", 20, 300, 100, 380),
               loc_object("Sleeping doorman", 228, 60, 320, 240, 300, 400),
               loc_object("Sleeping doorman", 320, 60, 412, 240, 360, 400),
               loc_animated_object("Note", 100, 250, 160, 296, 248, 328),
               loc_object("$nackers in doorman's pocket", 330, 244, 380, 290, 290, 420)};
  return s;
}

LocationSpec Street() {
  // Area 9, on the right, leads into the entrance (110), which arrives at entry 9; the taxi
  // rides arrive at entries 0 and 9.
  LocationSpec s = Room(109, "TOWER BLOCK STREET", 10, {{9, 110}});
  s.objects = {loc_object("Building", 100, 0, 500, 200),
               loc_object("Doors", 440, 210, 520, 300),
               Hidden(),
               loc_object("Lionel's Pager", 530, 220, 570, 300, 550, 384)};
  return s;
}

LocationSpec Entrance() {
  // Area 7, on the right, leads back to the street (109). Entry 0 is where the street, the lobby
  // and the travel map arrive, entry 1 where the thrown-out scenes end.
  LocationSpec s = Room(110, "TOWER BLOCK ENTRANCE", 8, {{7, 109}});
  s.objects = {loc_object("Flowers", 330, 300, 380, 350, 406, 408),
               loc_object("Flowers", 390, 300, 440, 350, 406, 408),
               loc_object("HIT System", 500, 84, 560, 236, 520, 400),
               loc_object("Door", 204, 52, 320, 236, 350, 330)};
  return s;
}

LocationSpec Corridor() {
  // Area 5, on the right, leads back into the lift (112); the lift arrives at entry 5.
  LocationSpec s = Room(111, "FLOORS 2 AND 3", 6, {{5, 112}});
  s.objects = {loc_object("A door", 180, 200, 228, 332, 224, 340),
               loc_object("A door", 408, 200, 464, 300, 416, 340),
               loc_object("Panel", 300, 150, 340, 200)};
  return s;
}

LocationSpec Lift() {
  // No exit areas: the panel is the way out. Every way in arrives at entry 2.
  LocationSpec s = Room(112, "IN THE LIFT", 3, {});
  s.objects = {loc_object("Lift Panel", 330, 180, 380, 250, 306, 430)};
  return s;
}

LocationSpec LiftLobby() {
  // Area 0, on the left, leads back to the lobby (114); the lobby and the lift arrive at entry 0.
  LocationSpec s = Room(113, "GROUND-FLOOR LIFT LOBBY", 3, {{0, 114}});
  s.objects = {loc_object("Lift", 260, 164, 330, 236, 330, 400),
               loc_object("Lift", 330, 164, 400, 236, 336, 400),
               loc_object("Vega Lisa", 516, 100, 596, 220, 548, 440)};
  return s;
}

LocationSpec Lobby() {
  // Area 0 leads out to the entrance (110), area 7 to the lift lobby (113) and area 9 behind the
  // desk (108); they arrive at entries 0, 7 and 3.
  LocationSpec s = Room(114, "TOWER BLOCK LOBBY", 10, {{0, 110}, {7, 113}, {9, 108}});
  s.objects = {loc_object("Pigeon holes", 20, 40, 160, 140),
               loc_object("Desk", 180, 160, 420, 236),
               loc_object("Entrance", 0, 60, 60, 236),
               loc_object(" ", 440, 120, 500, 200),
               loc_object("Pimiento doorman", 64, 250, 176, 300, 300, 400)};
  return s;
}

}  // namespace

std::vector<LocationSpec> tower_location_specs() {
  return {Apartment(), Couch(), Landing(), Desk(), Street(), Entrance(), Corridor(), Lift(), LiftLobby(), Lobby()};
}

std::vector<int> tower_voices() {
  std::vector<int> v = {24, 25, 26, 27, 86, 87, 88, 90, 747, 1246, 1277, 1278, 1279, 1280, 1281, 1286,
                        1287, 1288, 1526, 1536, 1538, 1543, 1544, 1546, 1547, 1548, 1710, 1711, 1712,
                        1728, 1729, 1731, 1764};
  for (int n = 1558; n <= 1654; ++n)
    if (n < 1603 || n > 1606) v.push_back(n);
  for (int n = 1656; n <= 1697; ++n) v.push_back(n);
  return v;
}

std::vector<DemoVideo> tower_videos() {
  std::vector<DemoVideo> v;
  auto room = [&](const char* name, uint32_t w, uint32_t h, uint32_t frames) { v.push_back({name, w, h, frames}); };
  // 105
  room("smack/TT_CMA/ttcmabg.smk", 88, 160, 62);
  room("smack/TT_CMA/ttcmad1.smk", 48, 88, 20);
  room("smack/TT_CMA/ttcmafl.smk", 92, 120, 74);
  room("smack/TT_CMA/ttcmalm.smk", 92, 120, 57);
  room("smack/TT_CMA/ttcmasp.smk", 92, 120, 39);
  room("smack/TT_CMA/ttcmawp.smk", 96, 140, 100);
  room("smack/TT_CMA/ttcmakt1.smk", 52, 92, 4);
  room("smack/TT_CMA/ttcmapt3.smk", 52, 120, 12);
  room("smack/TT_CMA/ttcmakt2.smk", 56, 92, 21);
  room("smack/TT_CMA/ttcmapt2.smk", 52, 120, 12);
  room("smack/TT_CMA/ttcmaspu.smk", 116, 176, 20);
  room("smack/TT_CMA/ttcmapbl.smk", 52, 120, 1);
  // 106
  room("smack/TT_CMC/tcmc1.smk", 140, 396, 12);
  room("smack/TT_CMC/tcmc2.smk", 284, 276, 12);
  room("smack/TT_CMC/tcmc8a.smk", 276, 280, 25);
  room("smack/TT_CMC/tcmc8z.smk", 440, 480, 20);
  room("smack/TT_CMC/tcmc3.smk", 140, 396, 4);
  room("smack/TT_CMC/tcmc4.smk", 284, 276, 4);
  room("smack/TT_CMC/tcmc6.smk", 140, 396, 4);
  room("smack/TT_CMC/tcmc7.smk", 284, 276, 4);
  // 107
  room("smack/TT_CML/cml1.smk", 72, 200, 13);
  room("smack/TT_CML/cml2.smk", 72, 200, 13);
  // 108 (the note's full-screen reading is one of the engine's own videos)
  room("smack/TT_DESK/DESK7.smk", 76, 184, 9);
  room("smack/TT_DESK/DESK5.smk", 184, 236, 20);
  room("smack/TT_DESK/DESK13.smk", 112, 240, 29);
  room("smack/TT_DESK/DESK12.smk", 212, 296, 43);
  room("smack/TT_DESK/DESK9.smk", 192, 236, 38);
  room("smack/TT_DESK/DESK11.smk", 120, 228, 33);
  room("smack/TT_DESK/DESK10.smk", 248, 348, 125);
  room("smack/TT_DESK/DESK4.smk", 124, 312, 50);
  room("smack/TT_DESK/DESK3.smk", 124, 312, 29);
  room("smack/TT_DESK/DESK2.smk", 124, 312, 29);
  // 109
  room("smack/TT_E/tte2.smk", 36, 68, 40);
  room("smack/TT_E/tte3.smk", 232, 116, 134);
  room("smack/TT_E/tte4.smk", 32, 48, 4);
  room("smack/TT_E/tte5.smk", 640, 144, 121);
  room("smack/TT_E/tte6.smk", 640, 144, 65);
  room("smack/TT_E/birds.smk", 164, 76, 73);
  // 110
  room("smack/TT_ENT/ent1.smk", 368, 336, 50);
  room("smack/TT_ENT/ent2.smk", 132, 232, 58);
  room("smack/TT_ENT/ent3.smk", 140, 156, 35);
  room("smack/TT_ENT/ent4.smk", 40, 48, 10);
  room("smack/TT_ENT/ent5.smk", 116, 276, 15);
  room("smack/TT_ENT/ent6.smk", 192, 268, 22);
  room("smack/TT_ENT/ent7.smk", 132, 232, 51);
  room("smack/TT_ENT/ent8.smk", 192, 200, 1);
  // 111
  room("smack/TT_FF/TT-FF3.smk", 56, 136, 32);
  room("smack/TT_FF/TT-FF4.smk", 48, 132, 32);
  room("smack/TT_FF/TT-FF5.smk", 32, 132, 30);
  room("smack/TT_FF/TT-FF6.smk", 40, 132, 30);
  room("smack/TT_FF/TT-FF7.smk", 24, 132, 10);
  room("smack/TT_FF/TT-FF8.smk", 28, 132, 28);
  room("smack/TT_FF/TT-FF10.smk", 52, 132, 10);
  // 112
  room("smack/TT_LI/li3.smk", 104, 292, 56);
  room("smack/TT_LI/li4.smk", 96, 292, 79);
  room("smack/TT_LI/li1.smk", 276, 452, 14);
  room("smack/TT_LI/li2.smk", 276, 452, 14);
  room("smack/TT_LI/li5.smk", 276, 452, 4);
  room("smack/TT_LI/li6.smk", 276, 452, 4);
  room("smack/TT_LI/LI7.smk", 32, 32, 1);
  // 113
  room("smack/TT_LL/liftdrc.smk", 132, 188, 20);
  room("smack/TT_LL/walking.smk", 140, 216, 39);
  room("smack/TT_LL/blankll.smk", 160, 200, 1);
  room("smack/TT_LL/vegastil.smk", 80, 120, 1);
  room("smack/TT_LL/lunge.smk", 344, 280, 4);
  room("smack/TT_LL/vega.smk", 136, 352, 105);
  room("smack/TT_LL/pimenter.smk", 236, 248, 21);
  room("smack/TT_LL/pim1s.smk", 128, 224, 12);
  room("smack/TT_LL/grass.smk", 100, 100, 4);
  room("smack/TT_LL/overther.smk", 100, 100, 4);
  room("smack/TT_LL/cutwire.smk", 140, 304, 28);
  room("smack/TT_LL/getvega.smk", 108, 236, 21);
  room("smack/TT_LL/hitdoor.smk", 92, 172, 32);
  room("smack/TT_LL/pd4stc.smk", 84, 192, 55);
  room("smack/TT_LL/pd2stc.smk", 96, 184, 28);
  room("smack/TT_LL/pd1stc.smk", 72, 184, 14);
  room("smack/TT_LL/tot4sc.smk", 108, 136, 55);
  room("smack/TT_LL/tot1sc.smk", 108, 136, 14);
  room("smack/TT_LL/swap.smk", 112, 180, 18);
  room("smack/TT_LL/twirl.smk", 144, 152, 28);
  room("smack/TT_LL/ftot2sf.smk", 100, 140, 12);
  room("smack/TT_LL/ftot4sf.smk", 104, 136, 12);
  room("smack/TT_LL/enter.smk", 140, 236, 69);
  // 114
  room("smack/TT_LOV/tlvd1.smk", 112, 148, 20);
  room("smack/TT_LOV/tlvd6c.smk", 156, 140, 74);
  room("smack/TT_LOV/tlvd7.smk", 188, 160, 95);
  room("smack/TT_LOV/tlvd3.smk", 208, 168, 226);
  room("smack/TT_LOV/tlvd2.smk", 112, 148, 23);
  room("smack/TT_LOV/tlvd3b.smk", 208, 168, 82);
  room("smack/TT_LOV/tlvd5.smk", 236, 164, 120);
  room("smack/TT_LOV/tlvd2a.smk", 112, 148, 4);
  return v;
}

std::string tower_captions() {
  return "=pervy5\n[voice pervy5]\n"
         "=ttcmasp\n[caption ttcmasp: the hero's greeting]\n"
         "=ttcmabg\n[caption ttcmabg: the big weapon]\n"
         "=ent2\n[caption ent2: thrown out again]\n"
         "=ent7\n[caption ent7: out of the lift lobby]\n"
         "=tlvd2\n[caption tlvd2: the doorman's question]\n"
         "=tlvd5-1\n[caption tlvd5: answer 1]\n=tlvd5-2\n[caption tlvd5: the doorman]\n"
         "=tlvd5-3\n[caption tlvd5: the hero again]\n"
         "=tlvd3b-1\n[caption tlvd3b: answer 2]\n=tlvd3b-2\n[caption tlvd3b: the doorman]\n"
         "=tlvd3-1\n[caption tlvd3: answer 3]\n[caption tlvd3: answer 3, line 2]\n"
         "=tlvd3-2\n[caption tlvd3: the doorman]\n[caption tlvd3: the doorman, line 2]\n"
         "=tlvd3-3\n[caption tlvd3: the hero again]\n=tlvd3-4\n[caption tlvd3: the doorman again]\n"
         "=tlvd7\n[caption tlvd7: tickled, line 1]\n[caption tlvd7: line 2]\n[caption tlvd7: line 3]\n"
         "[caption tlvd7: line 4]\n[caption tlvd7: line 5]\n"
         "=DESK4\n[caption DESK4: the third question]\n"
         "=vega\n[caption vega: the guard]\n"
         "=li3\n[caption li3: the first ride]\n"
         "=li4\n[caption li4: the panel]\n"
         "=tcmc8a\n[caption tcmc8a: her cry]\n";
}
