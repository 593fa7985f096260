// Location 22: the downtown street corner with the taxi stand of stand 4 and its pager (object 2),
// and the potato bum (objects 3 and 4), who talks, and who leaves a button (object 7, item 44)
// behind once item 18 has been used on him. The first arrival from the crossing (16) or the TV
// shop's front (24) opens a short exchange at the stand. Floor area 1 leads to 24, area 7 to 16.
#include <array>
#include <cstdio>
#include <initializer_list>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "script/blocks.h"
#include "script/corner/corner.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 22;
constexpr int32_t kStand = 4;   // this pager's taxi stand

// The location's animation calls, P1..P41 (index k is Pk).
constexpr AnimCall P[] = {
    {},
    {1, 1, 0, 19, 1, 280, 319, 65, 0, 212, 408, 180},      // P1: the first arrival on foot
    {1, 11, 1, 36, 1, 276, 318, 13, 0, 208, 640, 272},     // P2: the arrival by taxi
    {1, 11, 1, 23, 1, 276, 318, 13, 0, 212, 392, 180},     // P3
    {1, 3, 0, 36, 1, 330, 340, 52, 92, 212, 80, 152},      // P4: the exchange at the stand
    {2, 4, 0, 23, 0, 0, 0, 0, 96, 216, 44, 148},           // P5
    {1, 5, 0, 30, 1, 330, 340, 52, 96, 216, 72, 148},      // P6
    {2, 6, 0, 51, 0, 0, 0, 0, 100, 216, 56, 148},          // P7
    {1, 7, 0, 30, 1, 330, 340, 52, 100, 216, 52, 148},     // P8
    {1, 8, 0, 149, 1, 110, 368, 39, 0, 208, 404, 184},     // P9
    {1, 3, 0, 39, 1, 330, 340, 52, 92, 212, 80, 152},      // P10
    {2, 4, 0, 111, 0, 0, 0, 0, 96, 216, 48, 144},          // P11
    {1, 5, 0, 41, 1, 104, 365, 78, 0, 208, 404, 184},      // P12
    {1, 2, 1, 29, 1, 303, 322, 91, 280, 204, 48, 116},     // P13: the pager pressed
    {1, 3, 1, 36, 1, 303, 322, 91, 56, 204, 584, 276},     // P14: the taxi draws up
    {1, 3, 1, 101, 1, 303, 322, 91, 0, 212, 392, 180},     // P15: the hero gets in
    {1, 3, 1, 23, 1, 276, 318, 13, 0, 212, 392, 180},      // P16: the taxi leaves without him
    {2, 9, 0, 407, 0, 0, 0, 0, 268, 240, 96, 76},          // P17: the bum's first speech
    {1, 3, 0, 21, 1, 241, 322, 65, 228, 208, 40, 112},     // P18: answer 1 of menu 1
    {2, 4, 0, 31, 0, 0, 0, 0, 276, 240, 68, 68},           // P19
    {1, 5, 0, 56, 0, 0, 0, 0, 216, 208, 40, 112},          // P20
    {2, 6, 0, 141, 0, 0, 0, 0, 276, 240, 68, 68},          // P21
    {1, 3, 0, 30, 1, 241, 322, 65, 228, 208, 40, 112},     // P22: answer 2 of menu 1
    {2, 4, 0, 29, 0, 0, 0, 0, 276, 240, 68, 68},           // P23
    {1, 5, 0, 61, 0, 0, 0, 0, 228, 208, 40, 112},          // P24
    {2, 6, 0, 100, 0, 0, 0, 0, 276, 240, 68, 68},          // P25
    {1, 3, 0, 38, 1, 241, 322, 65, 228, 208, 40, 112},     // P26: answer 3 of menu 1
    {2, 10, 0, 80000, 0, 0, 0, 0, 276, 240, 68, 68},       // P27: the bum's talking loop
    {2, 10, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                 // P28: ... ended (no rectangle)
    {1, 3, 0, 50, 1, 243, 322, 65, 228, 208, 116, 112},    // P29: item 18 on the bum
    {2, 3, 0, 46, 0, 0, 0, 0, 272, 240, 72, 68},           // P30
    {1, 3, 0, 31, 1, 243, 322, 65, 228, 208, 40, 112},     // P31: answer 1 of menu 2
    {2, 4, 0, 15, 0, 0, 0, 0, 276, 240, 68, 68},           // P32
    {1, 5, 0, 61, 1, 243, 322, 65, 228, 208, 48, 108},     // P33
    {1, 3, 0, 34, 1, 243, 322, 65, 228, 208, 40, 112},     // P34: answer 2 of menu 2
    {2, 4, 0, 20, 0, 0, 0, 0, 276, 240, 68, 68},           // P35
    {1, 5, 0, 51, 1, 300, 400, 65, 228, 208, 132, 112},    // P36
    {1, 6, 0, 54, 1, 323, 312, 65, 268, 208, 76, 108},     // P37
    {1, 3, 0, 59, 1, 243, 322, 65, 228, 208, 40, 112},     // P38: answer 3 of menu 2
    {1, 4, 0, 50, 1, 243, 322, 65, 228, 208, 40, 112},     // P39
    {1, 3, 0, 80, 1, 243, 322, 65, 228, 208, 48, 108},     // P40: a look at the button
    {1, 3, 0, 20, 1, 243, 322, 65, 228, 208, 64, 112},     // P41: the button picked up
};

// Room video n of the corner's folder, into the background or (with a size) its own buffer.
void Open(int32_t n, const char* name, int32_t x, int32_t y, int32_t w = 0, int32_t h = 0) {
  char file[48];
  std::snprintf(file, sizeof file, "smack\\DT_STCNR\\%s.smk", name);
  open_videos({{n, file, x, y, w, h}});
}
void Stamp(const char* name, int32_t x, int32_t y) {
  char file[48];
  std::snprintf(file, sizeof file, "smack\\DT_STCNR\\%s.smk", name);
  stamp(file, x, y);
}
void Close(std::initializer_list<int32_t> videos) {
  for (int32_t n : videos) closesmk(n);
}

// An animation call with the hero hidden (1) or shown (0) between its start and its rectangle.
void AnimHeroSet(const AnimCall& call, int32_t hidden) {
  anim_in_place(call);
  zeb_gfx_off = hidden;
  SetSmallFrames(call.slot, call.x, call.y, call.w, call.h);
}

// The stand without the taxi: with the bum, or without him once he has gone.
void EmptyStand() { Stamp(PRE_POTATO_GONE != 0 ? "potblnk" : "taxibl", 0, 212); }

// A destination named from the taxi's menu (`shown` choices): the hero gets in; the ride follows.
void Order(int32_t shown, int32_t destination, VoiceId line) {
  close_menu(shown);
  EmptyStand();
  TAXILOC_CHOSEN = destination;
  Open(3, "stcn18", 0, 212, 392, 180);
  ani();
  say(line, 1, 1, 0);
  anim(P[15]);
  after_slot(L, 1, 1, 4000);
}

// No ride after all: the hero says so and the taxi leaves (step `next`).
void NoRide(int32_t shown, int32_t next) {
  close_menu(shown);
  Open(3, "stcn20", 0, 212, 392, 180);
  say(1288, 1, 1, 0);
  after_voice(L, 1, next);
}
void TaxiGone() {
  EmptyStand();
  zeb_gfx_off = 0;
  anim(P[16]);
}

// Talking to the bum: his first speech and menu once, then a random line.
void TalkToBum() {
  now(L, 1, DT_STCNR_TALK == 1 ? 200 : 100);
  DT_STCNR_TALK = 1;
}

// Item 18 used on the bum: one use of it, then the trick.
void Trick() {
  if (!at(3)) return;
  use_up();
  now(L, 1, 300);
}

// The bum has gone: the button lies in his place.
void BumGone() {
  objectoff(3, 1);
  objectoff(4, 1);
  objectoff(7, 0);
}

void SetUp() {
  DT_STCNR_VIS = 1;
  RenameObject(1, "A Door");
  RenameObject(2, "Lionel's Pager");
  RenameObject(6, "Hotel Poster");
  RenameObject(3, "Potato Bum");
  RenameObject(4, "Potato Bum");
  RenameObject(7, "Button");
  for (int32_t object : {1, 5, 6, 8}) objectoff(object, 1);
  Open(1, "stcn1", 0, 212);
  Open(2, "STCN4", 280, 204, 56, 116);
  Open(10, "stcn11", 276, 240);
  count_up(STCNR_COUNT);
  if (PRE_POTATO_GONE == 1) {
    objectoff(7, 1);
    Stamp("stcn11", 276, 240);
  } else if (PRE_POTATO_GONE == 0) {
    objectoff(3, 1);
    objectoff(4, 1);
    PlayANM(7, 1, 1, 0, 44);
  } else if (PRE_POTATO_GONE == 2) {
    for (int32_t object : {3, 4, 7}) objectoff(object, 1);
  }
  const bool on_foot = oldroom == 24 || oldroom == 16;
  if (STCNR_COUNT == 1 && on_foot) {
    zeb_gfx_off = 1;
    anim(P[1]);
    after_slot(L, 1, 1, 1);
  }
  if (!on_foot) {
    Open(11, "stcn19", 0, 208, 640, 272);
    zeb_gfx_off = 1;
    anim(P[2]);
    after_slot(L, 1, 1, 950);
  }
  set_exit_points(1, 7, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 86> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: step 1 of sequence 950: the taxi that brought the hero leaves
    {13, 1, 950, [] {
       closesmk(11);
       Open(11, "stcn20", 0, 212, 392, 180);
       zeb_gfx_off = 0;
       anim(P[3]);
     }},
    // 3: step 1 of sequence 1: menu 0
    {13, 1, 1, [] { menu(0, {"loc22row4", "loc22row11"}); }},
    // 4: choice 1 of menu 0
    {9, 0, 1, [] {
       Open(3, "stcn2a", 92, 212);
       Open(4, "stcn2b", 96, 216);
       Open(5, "stcn2c", 96, 216);
       Open(6, "stcn2d", 100, 216);
       Open(7, "stcn2e", 100, 216);
       Open(8, "stcn2f", 0, 208);
       close_menu(2);
       caption("loc22row4", 0, 0);
       ani();
       anim(P[4]);
       after_slot(L, 1, 2, 1);
     }},
    // 5: step 2 of sequence 1
    {13, 2, 1, [] {
       caption("loc22row5", 1, 3);
       ani();
       anim(P[5]);
       after_slot(L, 2, 3, 1);
     }},
    // 6: step 3 of sequence 1
    {13, 3, 1, [] {
       caption("loc22row6", 2, 0);
       ani();
       anim(P[6]);
       after_slot(L, 1, 4, 1);
     }},
    // 7: step 4 of sequence 1
    {13, 4, 1, [] {
       lines("loc22row7", 3, 4, 3);
       ani();
       anim(P[7]);
       after_slot(L, 2, 5, 1);
     }},
    // 8: step 5 of sequence 1
    {13, 5, 1, [] {
       caption("loc22row8", 5, 0);
       ani();
       anim(P[8]);
       after_slot(L, 1, 6, 1);
     }},
    // 9: step 6 of sequence 1
    {13, 6, 1, [] {
       zeb_gfx_off = 0;
       lines("loc22row9", 6, 7, 3);
       ani();
       anim(P[9]);
       after_slot(L, 1, 7, 1);
     }},
    // 10: step 7 of sequence 1
    {13, 7, 1, [] { Close({3, 4, 5, 6, 7, 8}); }},
    // 11: choice 2 of menu 0
    {9, 0, 2, [] {
       Open(3, "stcn3a", 96, 216);
       Open(4, "stcn3b", 96, 216);
       Open(5, "stcn3c", 0, 208);
       close_menu(2);
       caption("loc22row11", 0, 0);
       ani();
       anim(P[10]);
       after_slot(L, 1, 2, 2);
     }},
    // 12: step 2 of sequence 2
    {13, 2, 2, [] {
       zeb_gfx_off = 1;
       lines("loc22row12", 1, 3, 3);
       ani();
       anim(P[11]);
       after_slot(L, 2, 3, 2);
     }},
    // 13: step 3 of sequence 2
    {13, 3, 2, [] {
       ani();
       zeb_gfx_off = 0;
       anim(P[12]);
       after_slot(L, 1, 4, 2);
     }},
    // 14: step 4 of sequence 2
    {13, 4, 2, [] {
       Stamp("stcn11", 276, 240);
       Close({3, 4, 5});
     }},
    // 15: look 2: at object 2
    {1, 0, 2, [] {
       if (!at(2)) return;
       say(86, 0, 0, 1);
     }},
    // 16: use (no item) on 2: at object 2, the pager; on the first visit or right after a ride
    // no taxi comes
    {4, 0, 2, [] {
       if (!at(2)) return;
       face(91);
       zeb_gfx_off = 1;
       anim(P[13]);
       if (STCNR_COUNT == 1 || oldroom == -2) after_slot(L, 1, 1, 2);
       else after_slot(L, 1, 2, 60);
     }},
    // 17: step 1 of sequence 2: no taxi is available
    {13, 1, 2, [] {
       zeb_gfx_off = 0;
       say(87, 0, 1, 2);
     }},
    // 18: step 2 of sequence 60: a taxi is on its way
    {13, 2, 60, [] {
       zeb_gfx_off = 0;
       say(88, 0, 1, 2);
       after_voice(L, 1, 10);
     }},
    // 19: step 1 of sequence 10
    {13, 1, 10, [] { now(L, 2, 80); }},
    // 20: step 2 of sequence 80: the taxi draws up
    {13, 2, 80, [] {
       Open(3, "stcn22", 56, 204, 584, 276);
       zeb_gfx_off = 1;
       anim(P[14]);
       after_slot(L, 1, 3, 80);
     }},
    // 21: step 3 of sequence 80: the destinations, four more once the nut bar has been visited
    {13, 3, 80, [] {
       SetBackgroundSprite(CD("smack\\DT_STCNR\\stcn6.smk"), 56, 216, 332, 176);
       now(L, NB_BAR_VISITED == 0 ? 4 : 5, 80);
     }},
    // 22: step 4 of sequence 80: menu 4
    {13, 4, 80, [] { menu(4, {"1287a", 1276, 1277, 1288}); }},
    // 23: step 5 of sequence 80: menu 5
    {13, 5, 80, [] { menu(5, {"1287a", 1276, 1277, 1287, 1288}); }},
    // 24-26: choices 1-3 of menu 4: the hall, the tower block, the gallery
    {9, 4, 1, [] { Order(4, 1, "1287a"); }},
    {9, 4, 2, [] { Order(4, 2, 1276); }},
    {9, 4, 3, [] { Order(4, 0, 1277); }},
    // 27: choice 4 of menu 4: no ride; 28: step 1 of sequence 3636
    {9, 4, 4, [] { NoRide(4, 3636); }},
    {13, 1, 3636, TaxiGone},
    // 29-32: choices 1-4 of menu 5: the hall, the tower block, the gallery, the nut bar
    {9, 5, 1, [] { Order(5, 1, "1287a"); }},
    {9, 5, 2, [] { Order(5, 2, 1276); }},
    {9, 5, 3, [] { Order(5, 0, 1277); }},
    {9, 5, 4, [] { Order(5, 5, 1287); }},
    // 33: choice 5 of menu 5: no ride; 34: step 1 of sequence 6363
    {9, 5, 5, [] { NoRide(5, 6363); }},
    {13, 1, 6363, TaxiGone},
    // 35: step 1 of sequence 4000: the taxi goes to another stand, never the one asked for
    {13, 1, 4000, [] { taxi_ride(L, kStand, 4000); }},
    // 36-40: steps 120-124 of sequence 4000: the rides to the gallery, the hall, the tower block,
    // the night club and the nut bar (oldroom stays -2 from the draw)
    {13, 120, 4000, [] { GotoRoom(3, 0, 0, 5); }},
    {13, 121, 4000, [] { GotoRoom(77, 0, 0, 5); }},
    {13, 122, 4000, [] { GotoRoom(109, 0, 0, 5); }},
    {13, 123, 4000, [] { GotoRoom(56, 0, 0, 5); }},
    {13, 124, 4000, [] { GotoRoom(7, 0, 0, 5); }},
    // 41: look 3; 42: look 4: the bum, and more once the hero knows of pickled things
    {1, 0, 3, [] {
       say(399, 0, 1, 1);
       if (PICKLED_THINGS == 1) say(400, 2, 4, 1);
     }},
    {1, 0, 4, [] {
       say(399, 0, 1, 1);
       if (PICKLED_THINGS == 1) say(400, 2, 4, 1);
     }},
    // 43: talk 3; 44: talk 4: at object 4, face 65
    {5, 0, 3, TalkToBum},
    {5, 0, 4, [] {
       if (!at(4)) return;
       face(65);
       TalkToBum();
     }},
    // 45: step 1 of sequence 100: the bum's first speech
    {13, 1, 100, [] {
       Open(9, "stcn7d1", 268, 240);
       ani();
       lines("loc22row45", 0, 4, 4);
       anim(P[17]);
       after_slot(L, 2, 1, 3);
     }},
    // 46: step 1 of sequence 3: menu 1
    {13, 1, 3, [] { menu(1, {"loc22row47", "loc22row51", "loc22row56"}); }},
    // 47: choice 1 of menu 1
    {9, 1, 1, [] {
       Open(3, "stcn8a1", 216, 208);
       Open(4, "stcn8b1", 276, 240);
       Open(5, "stcn8a2", 216, 208);
       Open(6, "stcn8b2", 276, 240);
       close_menu(3);
       ani();
       caption("loc22row47", 0, 0);
       AnimHeroSet(P[18], 1);
       after_slot(L, 1, 2, 3);
     }},
    // 48: step 2 of sequence 3
    {13, 2, 3, [] {
       ani();
       caption("loc22row48", 1, 4);
       anim(P[19]);
       after_slot(L, 2, 3, 3);
     }},
    // 49: step 3 of sequence 3
    {13, 3, 3, [] {
       ani();
       caption("loc22row49", 2, 0);
       anim(P[20]);
       after_slot(L, 1, 4, 3);
     }},
    // 50: step 4 of sequence 3 (videos 3-6 stay open until the location is left)
    {13, 4, 3, [] {
       ani();
       zeb_gfx_off = 0;
       lines("loc22row50", 3, 4, 4);
       anim(P[21]);
     }},
    // 51: choice 2 of menu 1
    {9, 1, 2, [] {
       Open(3, "stcn9a1", 228, 208);
       Open(4, "stcn9b1", 276, 240);
       Open(5, "stcn9a2", 228, 208);
       Open(6, "stcn9b2", 276, 240);
       close_menu(3);
       ani();
       caption("loc22row51", 0, 0);
       AnimHeroSet(P[22], 1);
       after_slot(L, 1, 5, 3);
     }},
    // 52: step 5 of sequence 3
    {13, 5, 3, [] {
       ani();
       caption("loc22row52", 1, 4);
       anim(P[23]);
       after_slot(L, 2, 6, 3);
     }},
    // 53: step 6 of sequence 3
    {13, 6, 3, [] {
       ani();
       caption("loc22row53", 2, 0);
       anim(P[24]);
       after_slot(L, 1, 7, 3);
     }},
    // 54: step 7 of sequence 3
    {13, 7, 3, [] {
       ani();
       zeb_gfx_off = 0;
       lines("loc22row54", 3, 4, 4);
       anim(P[25]);
       after_slot(L, 2, 4, 200);
     }},
    // 55: step 4 of sequence 200
    {13, 4, 200, [] { Close({6, 5, 4, 3}); }},
    // 56: choice 3 of menu 1
    {9, 1, 3, [] {
       Open(3, "stcn10a1", 228, 208);
       Open(4, "stcn10b1", 276, 240);
       close_menu(3);
       ani();
       caption("loc22row56", 0, 0);
       anim(P[26]);
       after_slot(L, 1, 8, 3);
     }},
    // 57: step 8 of sequence 3
    {13, 8, 3, [] {
       ani();
       caption("loc22row57", 1, 4);
       anim(P[23]);
       after_slot(L, 2, 3, 200);
     }},
    // 58: step 1 of sequence 200: one of five lines, drawn anew each time
    {13, 1, 200, [] {
       anim(P[27]);
       RND_CHOICE = ScriptRand() % 5;
       switch (RND_CHOICE) {
         case 0: say(412, 0, 0, 4); break;
         case 1: say(413, 0, 0, 4); break;
         case 2: say(414, 0, 1, 4); break;
         case 3: say(415, 0, 0, 4); break;
         default: say(416, 0, 0, 4); break;
       }
       after_voice(L, 2, 200);
     }},
    // 59: step 2 of sequence 200: the talking loop ends on one frame
    {13, 2, 200, [] { anim_in_place(P[28]); }},
    // 60: step 3 of sequence 200
    {13, 3, 200, [] { Close({4, 3}); }},
    // 61: use item 18 on 3; 62: use item 18 on 4 (both at object 3)
    {4, 18, 3, Trick},
    {4, 18, 4, Trick},
    // 63: step 1 of sequence 300
    {13, 1, 300, [] {
       Open(3, "stcn12", 228, 208);
       anim(P[29]);
       after_slot(L, 1, 2, 300);
     }},
    // 64: step 2 of sequence 300
    {13, 2, 300, [] {
       closesmk(3);
       Open(3, "stcn13", 272, 240);
       caption("loc22row64", 0, 4);
       ani();
       anim(P[30]);
       after_slot(L, 2, 3, 300);
     }},
    // 65: step 3 of sequence 300: menu 2
    {13, 3, 300, [] {
       closesmk(3);
       menu(2, {"loc22row66", "loc22row70", "loc22row75"});
     }},
    // 66: choice 1 of menu 2
    {9, 2, 1, [] {
       close_menu(3);
       PRE_POTATO_GONE = 0;
       Open(3, "stcn14a1", 228, 208);
       Open(4, "stcn14b1", 276, 240);
       Open(5, "stcn14a2", 228, 208);
       ani();
       caption("loc22row66", 0, 0);
       anim(P[31]);
       after_slot(L, 1, 1, 400);
     }},
    // 67: step 1 of sequence 400
    {13, 1, 400, [] {
       caption("loc22row67", 1, 4);
       ani();
       anim(P[32]);
       BumGone();
       PlayANM(7, 1, 1, 0, 44);
       after_slot(L, 2, 2, 400);
     }},
    // 68: step 2 of sequence 400
    {13, 2, 400, [] {
       Stamp("pot", 268, 240);
       ani();
       caption("loc22row68", 2, 0);
       anim(P[33]);
       after_slot(L, 1, 3, 400);
     }},
    // 69: step 3 of sequence 400
    {13, 3, 400, [] { Close({3, 4, 5}); }},
    // 70: choice 2 of menu 2
    {9, 2, 2, [] {
       close_menu(3);
       PRE_POTATO_GONE = 0;
       Open(3, "stcn15a1", 228, 208);
       Open(4, "stcn15b1", 276, 240);
       Open(5, "stcn15a2", 228, 208);
       Open(6, "stcn15a3", 268, 208);
       caption("loc22row70", 0, 0);
       ani();
       AnimHeroSet(P[34], 0);
       after_slot(L, 1, 4, 400);
     }},
    // 71: step 4 of sequence 400
    {13, 4, 400, [] {
       caption("loc22row71", 1, 4);
       ani();
       anim(P[35]);
       BumGone();
       after_slot(L, 2, 5, 400);
     }},
    // 72: step 5 of sequence 400
    {13, 5, 400, [] {
       caption("loc22row72", 2, 0);
       ani();
       zeb_gfx_off = 1;
       anim(P[36]);
       PlayANM(7, 1, 1, 0, 44);
       after_slot(L, 1, 6, 400);
     }},
    // 73: step 6 of sequence 400
    {13, 6, 400, [] {
       caption("loc22row73", 3, 0);
       ani();
       zeb_gfx_off = 0;
       anim(P[37]);
       after_slot(L, 1, 7, 400);
     }},
    // 74: step 7 of sequence 400 (video 6 stays open)
    {13, 7, 400, [] { Close({5, 4, 3}); }},
    // 75: choice 3 of menu 2
    {9, 2, 3, [] {
       close_menu(3);
       PRE_POTATO_GONE = 0;
       zeb_gfx_off = 1;
       Open(3, "stcn16a1", 228, 208);
       Open(4, "stcn16a2", 228, 208);
       caption("loc22row75", 0, 0);
       ani();
       anim(P[38]);
       after_slot(L, 1, 8, 400);
     }},
    // 76: step 8 of sequence 400
    {13, 8, 400, [] {
       Stamp("pot", 268, 240);
       BumGone();
       PlayANM(7, 1, 1, 0, 44);
       now(L, 9, 400);
     }},
    // 77: step 9 of sequence 400
    {13, 9, 400, [] {
       caption("loc22row77", 1, 0);
       ani();
       zeb_gfx_off = 0;
       anim(P[39]);
       after_slot(L, 1, 10, 400);
     }},
    // 78: step 10 of sequence 400
    {13, 10, 400, [] { Close({4, 3}); }},
    // 79: look 7: the button
    {1, 0, 7, [] {
       Open(3, "stcn21", 228, 208);
       say(427, 0, 0, 0);
       after_voice(L, 1, 500);
     }},
    // 80: step 1 of sequence 500: at object 7
    {13, 1, 500, [] {
       if (!at(7)) return;
       anim(P[40]);
       after_slot(L, 1, 2, 500);
     }},
    // 81: step 2 of sequence 500
    {13, 2, 500, [] { closesmk(3); }},
    // 82: pick up 7: the video opens on every attempt, then at object 7 the button becomes item 44
    {3, 0, 7, [] {
       Open(3, "stcn17", 228, 208);
       if (!at(7)) return;
       NewObject = 44;
       anim(P[41]);
       object_took(7, 44, 0, 0);
       PRE_POTATO_GONE = 2;
       after_slot(L, 1, 3, 500);
     }},
    // 83: step 3 of sequence 500
    {13, 3, 500, [] { closesmk(3); }},
    // 84: walk to area 1: to the TV shop's front
    {6, 0, 1, [] { exit_to(L, 24, 3, 26, 5); }},
    // 85: walk to area 7: to the crossing
    {6, 0, 7, [] { exit_to(L, 16, 5, 91, 5); }},
    // 86: step 1 of sequence 600 (nothing schedules it; the row has no body)
    {13, 1, 600, nullptr},
}};

}  // namespace

const LocationRows Loc022Rows{kRows};
