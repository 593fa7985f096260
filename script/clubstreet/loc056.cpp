// Location 56: the transport stop outside the night club, with the pager of taxi stand 3 and the
// HIT stand 6. The taxi's menu depends on the day; the ride goes to another stand than the one
// asked for. Floor area 6 leads to the phone box (53).
#include <array>
#include <initializer_list>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/subtitles.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/clubstreet/clubstreet.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 56;
constexpr int32_t kStand = 3;   // this pager's taxi stand

// The location's animation calls, P1..P12 (index k is Pk).
constexpr AnimCall P[] = {
    {},
    {2, 8, 0, 80000, 0, 0, 0, 0, 544, 40, 76, 84},        // P1: the HIT stand
    {1, 1, 1, 25, 1, 510, 325, 13, 300, 12, 340, 356},    // P2: the arrival by HIT
    {1, 7, 0, 36, 1, 450, 228, 91, 356, 36, 132, 192},    // P3: the arrival from the phone box
    {3, 11, 0, 112, 0, 0, 0, 0, 0, 0, 140, 152},          // P4
    {1, 3, 0, 31, 1, 142, 159, 13, 108, 16, 56, 148},     // P5: the hero presses the pager
    {1, 4, 0, 47, 1, 142, 159, 13, 100, 20, 68, 144},     // P6
    {1, 5, 0, 47, 0, 0, 0, 0, 180, 88, 140, 224},         // P7: a destination named
    {1, 2, 0, 49, 1, 510, 325, 13, 176, 88, 148, 240},    // P8: the stay
    {1, 6, 0, 39, 1, 510, 325, 13, 104, 88, 236, 236},    // P9: the taxi drives off
    {2, 8, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                 // P10: no rectangle of its own
    {2, 8, 0, 1, 0, 0, 0, 0, 544, 40, 76, 84},            // P11: the HIT stand held
    {1, 9, 0, 35, 1, 428, 296, 39, 324, 12, 164, 212},    // P12: the walk towards the phone box
};

// The taxi's menus: the destinations offered (each a line of its own) and the line to stay.
constexpr const char* kHall = "Grumbolt Hall";
constexpr const char* kDowntown = "Downtown";
constexpr const char* kTowers = "Tuber Towers";
constexpr const char* kGallery = "Calorie Gallery";
constexpr const char* kNutBar = "NutBarons Bar";
constexpr const char* kStay = "loc56stay";

void TaxiMenu(int32_t m, std::initializer_list<const char*> destinations) {
  init_dialog(m);
  int32_t slot = 10;
  for (const char* d : destinations) list_insert(slot++, d);
  list_insert(slot, SubtitleLine(kStay, 0));
}

// A destination named from a menu of `shown` choices: the hero says it (over P7, before or after
// the line) and the taxi drives off (step 100 of sequence 3).
void Destination(int32_t shown, int32_t stand, VoiceId line, bool line_first = false) {
  close_menu(shown);
  TAXILOC_CHOSEN = stand;
  ani();
  if (line_first) {
    say(line, 0, 0);
    anim(P[7]);
  } else {
    anim(P[7]);
    say(line, 0, 0);
  }
  after_slot(L, 1, 100, 3);
}

// The hall, the tower block and downtown, the same in every menu.
void Hall(int32_t shown) { Destination(shown, 1, "1287a"); }
void Towers(int32_t shown) { Destination(shown, 2, 1276); }
void Downtown(int32_t shown) { Destination(shown, 4, 1286); }

// The stay: the taxi leaves without the hero (step 25 of sequence 3).
void Stay(int32_t shown) {
  close_menu(shown);
  ani();
  caption(kStay, 0, 0);
  anim(P[8]);
}

// A ride: the HIT stand held, then the location change (oldroom stays -2 from the draw).
void Ride(int32_t location) {
  anim_in_place(P[10]);
  GotoRoom(location, 1, 0, 8);
}

constexpr std::array<HandlerRow, 41> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(1, "Lionel's pager");
       RenameObject(2, "HIT system");
       RenameObject(3, "Taxi rank");
       objectoff(3, 1);
       open_videos({{1, "smack\\NC_TOS\\TOS1.smk", 420, 56, 180, 268},
                    {2, "smack\\NC_TOS\\TOS2.smk", 176, 88},
                    {3, "smack\\NC_TOS\\TOS3.smk", 108, 16},
                    {4, "smack\\NC_TOS\\TOS4.smk", 100, 20},
                    {5, "smack\\NC_TOS\\TOS5.smk", 180, 88},
                    {6, "smack\\NC_TOS\\TOS6.smk", 104, 88},
                    {7, "smack\\NC_TOS\\TOS7.smk", 356, 36},
                    {8, "smack\\NC_TOS\\TOS8.smk", 544, 40},
                    {9, "smack\\NC_TOS\\TOS9.smk", 348, 32},
                    {11, "smack\\NC_TOS\\TOS11.smk", 0, 0}});
       anim(P[1]);
       if (oldroom == -1) {
         anim(P[2]);
         now(L, 1, 50);
       } else if (oldroom == 53) {
         anim(P[3]);
       }
       if (NC_TOS_VISITED == 0) now(L, 1, 50);
       set_exit_points(6, 65535, 65535, 65535, 65535);
     }},
    // 2: step 1 of sequence 50: the greeting of the first arrival
    {13, 1, 50, [] {
       if (NC_TOS_VISITED != 0) return;
       AM_SOUND = loadsample(CD("wavs\\827.wav"));
       playfx(AM_SOUND, 200, 3);
       NC_TOS_VISITED = 1;
       ani();
       anim(P[4]);
       lines(827, 0, 0, 2);
     }},
    // 3: look 1
    {1, 0, 1, [] {
       if (!at(1)) return;
       face(13);
       say(86, 0, 1);
     }},
    // 4: use (no item) on 1: the pager
    {4, 0, 1, [] {
       if (!at(1)) return;
       face(13);
       anim(P[5]);
       after_slot(L, 1, 1, 1);
     }},
    // 5: step 1 of sequence 1: right after a ride no taxi comes; otherwise it comes, on day 1
    // after an extra scene
    {13, 1, 1, [] {
       if (oldroom == -2) {
         say(87, 0, 1, 1);
       } else {
         NC_TOS_CAB_CALLED = 1;
         say(88, 0, 1, 1);
         zeb_gfx_off = 1;
         after_voice(L, day == 1 ? 2 : 3, 1);
       }
     }},
    // 6: step 2 of sequence 1
    {13, 2, 1, [] {
       ani();
       caption("loc56row6", 2, 0);
       anim(P[6]);
       after_slot(L, 1, 3, 1);
     }},
    // 7: step 3 of sequence 1: the taxi draws up
    {13, 3, 1, [] {
       cutaway("smack\\GH_ESS\\ESS1.SMK", 28);
       stamp("smack\\NC_TOS\\TOS10.smk", 0, 140);
       stamp("smack\\NC_TOS\\TOS5.smk", 180, 88);
       now(L, 5, 1);
     }},
    // 8: step 5 of sequence 1: the driver asks; the menu by the day (menu 3 waits for NBB, which
    // nothing sets)
    {13, 5, 1, [] {
       say(90, 0, 2);
       if (day == 1) TaxiMenu(1, {kHall, kTowers, kGallery});
       else if (NBB == 0) TaxiMenu(2, {kHall, kDowntown, kTowers, kGallery});
       else TaxiMenu(3, {kHall, kDowntown, kTowers, kGallery, kNutBar});
     }},
    // 9-12: choices 1-4 of menu 1: the hall, the tower block, the gallery (the line before the
    // hero's animation), the stay (which also forgets the call)
    {9, 1, 1, [] { Hall(4); }},
    {9, 1, 2, [] { Towers(4); }},
    {9, 1, 3, [] { Destination(4, 0, 1277, true); }},
    {9, 1, 4, [] {
       Stay(4);
       NC_TOS_CAB_CALLED = 0;
       after_slot(L, 1, 25, 3);
     }},
    // 13-17: choices 1-5 of menu 2: the hall, downtown, the tower block, the gallery, the stay
    {9, 2, 1, [] { Hall(5); }},
    {9, 2, 2, [] { Downtown(5); }},
    {9, 2, 3, [] { Towers(5); }},
    {9, 2, 4, [] { Destination(5, 0, 1277); }},
    {9, 2, 5, [] {
       Stay(5);
       after_slot(L, 1, 25, 3);
     }},
    // 18-23: choices 1-6 of menu 3: the same, and the nut bar before the stay
    {9, 3, 1, [] { Hall(6); }},
    {9, 3, 2, [] { Downtown(6); }},
    {9, 3, 3, [] { Towers(6); }},
    {9, 3, 4, [] { Destination(6, 0, 1277); }},
    {9, 3, 5, [] { Destination(6, 5, 1287); }},
    {9, 3, 6, [] {
       Stay(6);
       after_slot(L, 1, 25, 3);
     }},
    // 24: step 25 of sequence 3: the taxi leaves and the hero stays at the stop
    {13, 25, 3, [] { exit_via(L, "smack\\GH_ESS\\ESS2.SMK", 51, 56, 1, 0, 8); }},
    // 25: step 100 of sequence 3: the taxi drives off
    {13, 100, 3, [] {
       anim(P[9]);
       after_slot(L, 1, 110, 3);
     }},
    // 26: step 110 of sequence 3: a stand other than this one and the one asked for
    {13, 110, 3, [] {
       const int32_t r = TaxiRandDest(kStand, TAXILOC_CHOSEN);
       if (r >= 0 && r <= 5 && r != kStand) now(L, 120 + r, 3);
     }},
    // 27-31: steps 120, 121, 122, 124 and 125 of sequence 3: the rides to the gallery, the hall,
    // the tower block, downtown and the nut bar
    {13, 120, 3, [] { Ride(3); }},
    {13, 121, 3, [] { Ride(77); }},
    {13, 122, 3, [] { Ride(109); }},
    {13, 124, 3, [] { Ride(22); }},
    {13, 125, 3, [] { Ride(7); }},
    // 32: look 2
    {1, 0, 2, [] {
       if (!at(2)) return;
       face(65);
       say(24, 0, 1);
     }},
    // 33: attack 2; 34: talk 2; 35: pick up 2
    {2, 0, 2, [] {
       if (!at(2)) return;
       say(27, 0, 1);
     }},
    {5, 0, 2, [] {
       if (!at(2)) return;
       say(25, 0, 1);
     }},
    {3, 0, 2, [] {
       if (!at(2)) return;
       say(26, 0, 1);
     }},
    // 36: use (no item) on 2: the HIT stand
    {4, 0, 2, [] {
       if (!at(2)) return;
       anim(P[11]);
       blank(1);
       after_slot(L, 2, 1, 2);
     }},
    // 37: walk to area 6: towards the phone box
    {6, 0, 6, [] {
       zeb_gfx_off = 1;
       anim(P[12]);
       after_slot(L, 1, 1, 6);
     }},
    // 38: step 1 of sequence 6
    {13, 1, 6, [] {
       anim(P[11]);
       after_slot(L, 2, 2, 6);
     }},
    // 39: step 2 of sequence 6: to the phone box
    {13, 2, 6, [] { exit_to(L, 53, 1, 13, 8); }},
    // 40: step 1 of sequence 2
    {13, 1, 2, [] {
       anim(P[11]);
       after_slot(L, 2, 2, 2);
     }},
    // 41: step 2 of sequence 2: the paid HIT trip from stand 6
    {13, 2, 2, [] { hits_trip(6); }},
}};

}  // namespace

const LocationRows Loc056Rows{kRows};
