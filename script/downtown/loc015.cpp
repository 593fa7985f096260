// Location 15: the gun shop. Touching the clown suit, the weapons or the alarm button sets off the
// alarm, after which the guard Almond comes out and blocks the shop; talking to him, kicking him or
// using anything but item 4 on him ends with the hero thrown out into the entrance (14). Item 4
// defeats him and uncovers the steel toe cap (item 43), which cracks and breaks the glass case so
// that the blunderbuss (item 12) can be taken; the box of ammunition gives item 13. Floor area 1
// leads back to the entrance.
#include <array>
#include <cstdio>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/downtown/downtown.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 15;

// The location's animation calls, P1..P40.
constexpr AnimCall P[] = {
    {},
    {1, 9, 1, 15, 1, 420, 402, 0, 380, 132, 160, 268},     // P1: the box of ammunition taken
    {1, 2, 1, 29, 1, 98, 302, 0, 24, 116, 140, 196},       // P2: the clown suit touched
    {1, 9, 1, 16, 1, 200, 353, 65, 156, 124, 96, 216},     // P3: the toe cap taken
    {1, 9, 1, 22, 1, 372, 398, 78, 348, 128, 200, 268},    // P4: the case cracked
    {1, 9, 1, 28, 1, 372, 398, 78, 348, 128, 236, 308},    // P5: the case broken
    {1, 9, 1, 88, 1, 372, 398, 78, 340, 128, 104, 264},    // P6
    {1, 9, 1, 46, 1, 372, 398, 78, 340, 80, 192, 312},     // P7: a kick at the case
    {1, 9, 1, 59, 1, 370, 388, 78, 312, 132, 144, 260},    // P8
    {1, 9, 1, 22, 1, 372, 398, 0, 348, 128, 200, 268},     // P9
    {1, 9, 1, 28, 1, 372, 398, 0, 348, 128, 236, 308},     // P10
    {1, 9, 1, 46, 1, 372, 398, 0, 340, 80, 192, 312},      // P11
    {1, 9, 1, 15, 1, 372, 398, 0, 336, 132, 136, 260},     // P12: the blunderbuss taken
    {1, 9, 0, 22, 1, 349, 341, 65, 324, 128, 112, 208},    // P13: the alarm button pressed
    {1, 9, 0, 22, 1, 350, 326, 0, 324, 128, 112, 208},     // P14
    {2, 17, 0, 189, 0, 0, 0, 0, 156, 140, 160, 160},       // P15: Almond talks
    {1, 7, 1, 45, 1, 208, 338, 65, 164, 124, 96, 212},     // P16: the hero talks to Almond
    {1, 7, 1, 1, 1, 208, 338, 65, 164, 124, 96, 212},      // P17
    {2, 17, 0, 10, 0, 0, 0, 0, 156, 140, 160, 160},        // P18
    {2, 17, 0, 2, 0, 0, 0, 0, 156, 140, 160, 160},         // P19
    {1, 8, 1, 46, 1, 208, 338, 65, 152, 124, 100, 212},    // P20
    {1, 17, 0, 27, 3, 0, 0, 0, 156, 140, 160, 160},        // P21: hide 3 leaves the hero shown
    {2, 17, 0, 40, 0, 0, 0, 0, 156, 140, 160, 160},        // P22
    {2, 17, 0, 27, 0, 0, 0, 0, 156, 140, 160, 160},        // P23
    {1, 16, 0, 43, 1, 200, 353, 65, 152, 112, 176, 228},   // P24: Almond throws the hero out
    {1, 9, 1, 61, 1, 200, 353, 0, 116, 80, 160, 256},      // P25: a kick at Almond
    {1, 11, 0, 12, 1, 260, 260, 0, 220, 120, 80, 144},     // P26: the weapons touched
    {1, 9, 1, 46, 1, 200, 353, 65, 164, 88, 112, 252},     // P27: item 4 on Almond
    {2, 9, 0, 108, 0, 0, 0, 0, 156, 140, 160, 160},        // P28
    {2, 9, 0, 92, 0, 0, 0, 0, 136, 136, 192, 184},         // P29
    {1, 9, 1, 46, 1, 200, 353, 0, 148, 100, 108, 240},     // P30
    {2, 12, 0, 19, 0, 0, 0, 0, 216, 76, 112, 124},         // P31: the alarm
    {3, 13, 0, 19, 0, 0, 0, 0, 444, 88, 192, 152},         // P32
    {4, 14, 0, 19, 0, 0, 0, 0, 76, 80, 140, 124},          // P33
    {1, 6, 1, 68, 1, 247, 398, 0, 168, 128, 164, 268},     // P34: caught again
    {1, 1, 1, 28, 1, 247, 398, 0, 172, 132, 140, 268},     // P35: caught
    {2, 16, 0, 80000, 0, 0, 0, 0, 156, 140, 160, 160},     // P36: Almond's talking loop
    {1, 2, 1, 74, 1, 256, 394, 0, 168, 128, 164, 268},     // P37
    {1, 2, 1, 66, 1, 247, 398, 0, 176, 124, 152, 272},     // P38
    {1, 2, 1, 68, 1, 247, 398, 0, 168, 128, 164, 268},     // P39
    {2, 16, 0, 89, 0, 0, 0, 0, 144, 116, 296, 192},        // P40: Almond comes out
};

// Room video n of the shop's folder, into the background or (with a size) its own buffer.
void Open(int32_t n, const char* name, int32_t x, int32_t y, int32_t w = 0, int32_t h = 0) {
  char file[48];
  std::snprintf(file, sizeof file, "smack\\DT_GSI\\%s.smk", name);
  open_videos({{n, file, x, y, w, h}});
}
void Stamp(const char* name, int32_t x, int32_t y) {
  char file[48];
  std::snprintf(file, sizeof file, "smack\\DT_GSI\\%s.smk", name);
  stamp(file, x, y);
}
void StampSprite(const char* name, int32_t x, int32_t y, int32_t w, int32_t h) {
  char file[48];
  std::snprintf(file, sizeof file, "smack\\DT_GSI\\%s.smk", name);
  SetBackgroundSprite(CD(file), x, y, w, h);
}

// The warning Almond gives while he guards.
void Refuse() { say(222, 0, 0, 1); }
bool Guarding() { return QELBERT_T_NUT == 1; }

// An object taken as an item.
void Take(int32_t object, int32_t item) {
  objectoff(object, 1);
  object_took(object, item, 0, 0);
  NewObject = item;
}

// Out into the entrance.
void ToEntrance() { exit_to(L, 14, 0, 13, 5); }

// The clown suit touched: the alarm follows.
void Clown() {
  if (Guarding()) {
    Refuse();
    return;
  }
  if (!at(1)) return;
  Open(2, "GSI10", 40, 124, 96, 176);
  anim(P[2]);
  after_slot(L, 1, 911, 3);
}

// The weapons touched: the alarm follows.
void Weapons() {
  if (!at(3)) return;
  anim(P[26]);
  after_slot(L, 1, 1, 3);
}

// The alarm button pressed (P13 or P14): the alarm follows.
void AlarmButton(int32_t call) {
  if (Guarding()) {
    Refuse();
    return;
  }
  if (!at(5)) return;
  Open(9, "GSI9", 324, 128);
  anim(P[call]);
  after_slot(L, 1, 1, 5);
}

// Item 43 on the case: it cracks (P4 or P9) and then breaks (P5 or P10).
void CaseHit(int32_t crack, int32_t shatter, bool use_up_item) {
  if (QELBERT_GLASS == 0) {
    Open(9, "GSI34", 348, 128, 200, 268);
    anim(P[crack]);
    after_slot(L, 1, 2, 7);
  } else if (QELBERT_GLASS == 1) {
    if (use_up_item) use_up();
    Open(9, "GSI35", 348, 128, 236, 308);
    anim(P[shatter]);
    after_slot(L, 1, 3, 7);
  }
}

// A kick at the case (P7 or P11).
void CaseKick(int32_t call) {
  Open(9, "GSI36", 340, 80, 192, 312);
  anim(P[call]);
  after_slot(L, 1, 5, 7);
}

// The hero looks at the blunderbuss through the case.
void LookThroughTheCase(int32_t slot) {
  ani();
  caption("loc15row25", slot, 0);
  Open(9, "GSI37", 312, 132, 144, 260);
  anim(P[8]);
  after_slot(L, 1, 87, 7);
}

// Something used on Almond: item 4 defeats him, anything else gets the hero thrown out.
void UseOnAlmond() {
  if (!at(10)) return;
  if (Ewes == 4) {
    Open(9, "GSI28", 164, 88, 112, 252);
    anim(P[27]);
    after_slot(L, 1, 16, 10);
  } else {
    now(L, 13, 10);
  }
}

// A kick at Almond: out into the entrance.
void KickAlmond() {
  if (!at(10)) return;
  Open(9, "GSI15", 116, 80, 160, 256);
  anim(P[25]);
  after_slot(L, 1, 15, 10);
}

// Almond takes his place in front of the way in.
void AlmondGuards() {
  face(52);
  QELBERT_T_NUT = 1;
  floor_area_offon(2, 1);
  RenameObject(12, "Almond");
  objectoff(10, 0);
}

// An answer of menu 1 over the hero's video (video 2 from `name`), then step `next`.
void Excuse(const char* id, const char* name, int32_t x, int32_t y, int32_t w, int32_t h, int32_t call,
            int32_t next, bool hide_hero = false) {
  close_menu(3);
  ani();
  caption(id, 0, 0);
  Open(2, name, x, y, w, h);
  if (hide_hero) zeb_gfx_off = 1;
  anim(P[call]);
  after_slot(L, 1, next, 3);
}

constexpr std::array<HandlerRow, 94> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       set_depth(7, 0);
       QELBERT_TILL = 0;
       Open(1, "GSI6", 172, 132, 140, 268);
       Open(11, "GSI5", 220, 120);
       Open(6, "GSI7", 168, 128, 164, 268);
       Open(17, "GSI16", 156, 140);
       Open(7, "GSI17", 164, 124, 96, 212);
       Open(8, "GSI20", 152, 124, 100, 212);
       objectoff(4, 1);
       static constexpr const char* kNames[12] = {"Clown",       "Glass case", "Weapons", "Till",
                                                  "Alarm button", "Box of ammo", "Glass case", "Ammo frame",
                                                  "Nowt",         "Almond",     "Steel toe cap", "Weapons"};
       for (int32_t n = 1; n <= 12; ++n) RenameObject(n, kNames[n - 1]);
       if (QELBERT_T_NUT == 0) objectoff(10, 1);
       if (QELBERT_T_NUT >= 2) {
         Stamp("GSI23", 216, 76);
         Stamp("GSI24", 444, 88);
         Stamp("GSI25", 76, 80);
         Stamp("GSI30", 136, 136);
         objectoff(12, 1);
         objectoff(10, 1);
         now(L, 987, 987);
       }
       if (QELBERT_T_NUT == 1) {
         Stamp("GSI23", 216, 76);
         Stamp("GSI24", 444, 88);
         Stamp("GSI25", 76, 80);
         Stamp("GSI44", 160, 128);
         QELBERT_IN_GS = 3;
         now(L, 3, 3);
       }
       if (QELBERT_T_NUT == 2) PlayANM(11, 1, 1, 0, 43);
       else objectoff(11, 1);
       if (QELBERT_GLASS == 1) {
         StampSprite("GSI26", 400, 244, 164, 156);
       } else if (QELBERT_GLASS == 2) {
         StampSprite("GSI27", 376, 248, 204, 188);
         RenameObject(2, "Blunderbuss");
       } else if (QELBERT_GLASS == 3) {
         objectoff(2, 1);
         StampSprite("GSI29", 372, 244, 212, 192);
       }
       if (QELBERT_AMMO == 0) PlayANM(6, 1, 1, 0, 13);
       else objectoff(6, 1);
       set_exit_points(1, 65535, 65535, 65535, 65535);
     }},
    // 2: step 987 of sequence 987: Almond's floor stays closed
    {13, 987, 987, [] { floor_area_offon(2, 1); }},
    // 3: walk to area 1: out to the entrance
    {6, 0, 1, [] {
       THROW_OUT = 3;
       ToEntrance();
     }},
    // 4: look 6
    {1, 0, 6, [] { say(201, 0, 1, 1); }},
    // 5: pick up 6: the box of ammunition
    {3, 0, 6, [] {
       if (Guarding()) {
         Refuse();
         return;
       }
       if (!at(6)) return;
       QELBERT_AMMO = 1;
       Take(6, 13);
       Open(9, "GSI1", 380, 132, 160, 268);
       anim(P[1]);
       after_slot(L, 1, 1, 6);
     }},
    // 6: step 1 of sequence 6
    {13, 1, 6, [] { closesmk(9); }},
    // 7: use 1 (no item); 8: kick 1; 9: pick up 1
    {4, 0, 1, Clown},
    {2, 0, 1, Clown},
    {3, 0, 1, Clown},
    // 10: look 1; 11: talk 1; 12: look 11; 13: use 11 (no item)
    {1, 0, 1, [] { say(210, 0, 0, 1); }},
    {5, 0, 1, [] { say(211, 0, 0, 1); }},
    {1, 0, 11, [] { say(241, 0, 0, 1); }},
    {4, 0, 11, [] { say(242, 0, 0, 1); }},
    // 14: pick up 11: the steel toe cap
    {3, 0, 11, [] {
       if (!at(11)) return;
       Take(11, 43);
       Open(9, "GSI33", 156, 124, 96, 216);
       anim(P[3]);
       QELBERT_T_NUT = 3;
       after_slot(L, 1, 1, 11);
     }},
    // 15: step 1 of sequence 11
    {13, 1, 11, [] {
       closesmk(9);
       say(244, 0, 0, 1);
     }},
    // 16: use item 43 on 7 (the crack's second blow uses up one use of the item)
    {4, 43, 7, [] {
       if (!at(7)) return;
       CaseHit(4, 5, true);
     }},
    // 17: step 2 of sequence 7: the case cracked
    {13, 2, 7, [] {
       closesmk(9);
       StampSprite("GSI26", 400, 244, 164, 156);
       say(250, 0, 0, 1);
       QELBERT_GLASS = 1;
     }},
    // 18: step 3 of sequence 7: the case broken
    {13, 3, 7, [] {
       closesmk(9);
       StampSprite("GSI27", 376, 248, 204, 188);
       say(252, 0, 0, 1);
       QELBERT_GLASS = 2;
       RenameObject(2, "Blunderbuss");
       after_voice(L, 4, 7);
     }},
    // 19: step 4 of sequence 7
    {13, 4, 7, [] {
       ani();
       caption("loc15row19", 0, 0);
       Open(9, "GSI38", 340, 128, 104, 264);
       anim(P[6]);
       after_slot(L, 1, 7, 7);
     }},
    // 20: step 7 of sequence 7
    {13, 7, 7, [] { closesmk(9); }},
    // 21: kick 7
    {2, 0, 7, [] {
       if (Guarding()) {
         Refuse();
         return;
       }
       if (QELBERT_GLASS >= 2) return;
       if (!at(7)) return;
       CaseKick(7);
     }},
    // 22: step 5 of sequence 7: one answer per kick, then silence
    {13, 5, 7, [] {
       closesmk(9);
       if (QELBERT_KICK == 2) {
         say(249, 0, 1, 1);
         QELBERT_KICK = 3;
       } else if (QELBERT_KICK == 1) {
         say(248, 0, 0, 1);
         QELBERT_KICK = 2;
       } else if (QELBERT_KICK == 0) {
         say(247, 0, 0, 1);
         QELBERT_KICK = 1;
       }
     }},
    // 23: look 7
    {1, 0, 7, [] {
       if (!at(7)) return;
       face(65);
       now(L, 81, 7);
     }},
    // 24: step 81 of sequence 7
    {13, 81, 7, [] {
       if (!at(7)) return;
       face(78);
       if (QELBERT_GLASS == 0) {
         say(245, 0, 0, 1);
         after_voice(L, 86, 7);
       } else if (QELBERT_GLASS == 1) {
         say(251, 0, 0, 1);
       } else {
         say(254, 0, 0, 1);
       }
     }},
    // 25: step 86 of sequence 7
    {13, 86, 7, [] { LookThroughTheCase(1); }},
    // 26: step 87 of sequence 7
    {13, 87, 7, [] { closesmk(9); }},
    // 27: use item 43 on 2 (no use of the item is counted here)
    {4, 43, 2, [] {
       if (QELBERT_GLASS > 1) return;
       if (!at(7)) return;
       CaseHit(9, 10, false);
     }},
    // 28: kick 2
    {2, 0, 2, [] {
       if (Guarding()) {
         Refuse();
         return;
       }
       if (QELBERT_GLASS > 1) return;
       if (!at(7)) return;
       CaseKick(11);
     }},
    // 29: look 2
    {1, 0, 2, [] {
       if (!at(7)) return;
       face(65);
       if (QELBERT_GLASS >= 2) say(255, 0, 2, 1);
       else now(L, 81, 7);
     }},
    // 30: pick up 2
    {3, 0, 2, [] {
       if (!at(2)) return;
       now(L, 25, 2);
     }},
    // 31: step 25 of sequence 2
    {13, 25, 2, [] {
       if (QELBERT_GLASS < 2) return;
       say(257, 0, 0, 0);
       after_voice(L, 30, 2);
     }},
    // 32: step 30 of sequence 2: the blunderbuss taken
    {13, 30, 2, [] {
       if (QELBERT_GLASS < 2) return;
       objectoff(2, 1);
       QELBERT_GLASS = 3;
       Open(9, "GSI39", 336, 132, 136, 260);
       anim(P[12]);
       NewObject = 12;
       after_slot(L, 1, 1, 2);
     }},
    // 33: step 1 of sequence 2
    {13, 1, 2, [] { StampSprite("GSI29", 372, 244, 212, 192); }},
    // 34: step 35 of sequence 2 (nothing schedules it)
    {13, 35, 2, [] { LookThroughTheCase(1); }},
    // 35: use 2 (no item)
    {4, 0, 2, [] {
       if (QELBERT_GLASS >= 2) say(256, 0, 0, 1);
     }},
    // 36: look 5
    {1, 0, 5, [] { say(209, 0, 0, 1); }},
    // 37: use 5 (no item); 38: pick up 5
    {4, 0, 5, [] { AlarmButton(13); }},
    {3, 0, 5, [] { AlarmButton(14); }},
    // 39: step 1 of sequence 5
    {13, 1, 5, [] {
       closesmk(9);
       now(L, 1, 3);
     }},
    // 40: look 10; 41: use 10 (no item); 42: pick up 10
    {1, 0, 10, [] { say(221, 0, 0, 1); }},
    {4, 0, 10, Refuse},
    {3, 0, 10, [] { say(223, 0, 1, 1); }},
    // 43: talk 10; 44: talk 12
    {5, 0, 10, [] {
       if (!at(12)) return;
       now(L, 1, 10);
     }},
    {5, 0, 12, [] {
       if (!Guarding()) return;
       if (!at(12)) return;
       now(L, 1, 10);
     }},
    // 45: step 1 of sequence 10: Almond's threat
    {13, 1, 10, [] {
       ani();
       say(224, 0, 7, 2);
       anim(P[15]);
       after_voice(L, 2, 10);
     }},
    // 46: step 2 of sequence 10
    {13, 2, 10, [] {
       ani();
       zeb_gfx_off = 1;
       say(225, 0, 0, 0);
       anim(P[16]);
       after_voice(L, 25, 10);
     }},
    // 47: step 25 of sequence 10
    {13, 25, 10, [] {
       anim(P[17]);
       after_slot(L, 1, 3, 10);
     }},
    // 48: step 3 of sequence 10
    {13, 3, 10, [] {
       zeb_gfx_off = 0;
       ani();
       say(226, 0, 0, 2);
       anim(P[18]);
       after_voice(L, 4, 10);
     }},
    // 49: step 4 of sequence 10
    {13, 4, 10, [] {
       say(227, 0, 0, 1);
       anim(P[19]);
       after_voice(L, 5, 10);
     }},
    // 50: step 5 of sequence 10
    {13, 5, 10, [] {
       ani();
       say(228, 0, 3, 2);
       anim(P[15]);
       after_voice(L, 6, 10);
     }},
    // 51: step 6 of sequence 10: menu 2
    {13, 6, 10, [] { menu(2, {229, 231, 233}); }},
    // 52: choice 1 of menu 2
    {9, 2, 1, [] {
       close_menu(3);
       ani();
       say(229, 0, 0, 0);
       anim(P[20]);
       after_slot(L, 1, 7, 10);
     }},
    // 53: step 7 of sequence 10
    {13, 7, 10, [] {
       ani();
       say(230, 0, 0, 2);
       anim(P[21]);
       after_slot(L, 1, 13, 10);
     }},
    // 54: choice 2 of menu 2
    {9, 2, 2, [] {
       close_menu(3);
       ani();
       say(231, 0, 0, 0);
       anim(P[20]);
       after_voice(L, 9, 10);
     }},
    // 55: step 9 of sequence 10
    {13, 9, 10, [] {
       ani();
       say(232, 0, 0, 2);
       anim(P[22]);
       after_voice(L, 10, 10);
     }},
    // 56: step 10 of sequence 10: the pointer becomes "use", to pick an item for Almond
    {13, 10, 10, [] { set_use(); }},
    // 57: choice 3 of menu 2
    {9, 2, 3, [] {
       close_menu(3);
       ani();
       say(233, 0, 0, 0);
       anim(P[16]);
       after_slot(L, 1, 11, 10);
     }},
    // 58: step 11 of sequence 10
    {13, 11, 10, [] {
       ani();
       say(234, 0, 0, 2);
       anim(P[23]);
       after_voice(L, 12, 10);
     }},
    // 59: step 12 of sequence 10
    {13, 12, 10, [] {
       say(235, 0, 0, 0);
       after_voice(L, 13, 10);
     }},
    // 60: step 13 of sequence 10: Almond throws the hero out
    {13, 13, 10, [] {
       ani();
       static constexpr const char* kLines[6] = {"loc15row60a", "loc15row60b", "loc15row60c",
                                                 "loc15row60d", "loc15row60e", "loc15row60f"};
       for (int32_t slot = 0; slot <= 5; ++slot) caption(kLines[slot], slot, 2);
       Open(16, "GSI22", 152, 112);
       anim(P[24]);
       after_slot(L, 1, 14, 10);
     }},
    // 61: step 14 of sequence 10
    {13, 14, 10, [] {
       closesmk(16);
       THROW_OUT = 2;
       ToEntrance();
     }},
    // 62: kick 10
    {2, 0, 10, KickAlmond},
    // 63: step 15 of sequence 10
    {13, 15, 10, [] {
       closesmk(9);
       THROW_OUT = 2;
       ToEntrance();
     }},
    // 64: kick 12
    {2, 0, 12, [] {
       if (Guarding()) KickAlmond();
     }},
    // 65: look 12
    {1, 0, 12, [] {
       if (QELBERT_T_NUT == 1) say(221, 0, 0, 1);
       if (QELBERT_T_NUT == 0) say(203, 0, 0, 1);
     }},
    // 66: use 12 (no item)
    {4, 0, 12, [] {
       if (QELBERT_T_NUT == 1) Refuse();
       else if (QELBERT_T_NUT == 0) Weapons();
     }},
    // 67: pick up 12
    {3, 0, 12, [] {
       if (QELBERT_T_NUT == 1) say(223, 0, 1, 1);
       else if (QELBERT_T_NUT == 0) Weapons();
     }},
    // 68: use any item on 10; 69: use any item on 12
    {4, kAnyKey, 10, UseOnAlmond},
    {4, kAnyKey, 12, [] {
       if (Guarding()) UseOnAlmond();
     }},
    // 70: step 16 of sequence 10: Almond defeated
    {13, 16, 10, [] {
       closesmk(9);
       ani();
       say(238, 0, 2, 2);
       Open(9, "GSI16", 156, 140);
       anim(P[28]);
       after_voice(L, 175, 10);
     }},
    // 71: step 175 of sequence 10
    {13, 175, 10, [] {
       closesmk(9);
       Open(9, "GSI31", 136, 136);
       anim(P[29]);
       after_slot(L, 2, 17, 10);
     }},
    // 72: step 17 of sequence 10: the toe cap uncovered
    {13, 17, 10, [] {
       closesmk(9);
       Stamp("GSI21", 232, 292);
       PlayANM(11, 1, 1, 0, 43);
       RenameObject(12, "Weapons");
       objectoff(10, 1);
       objectoff(12, 1);
       objectoff(11, 0);
       QELBERT_T_NUT = 2;
       ani();
       caption("loc15row72", 0, 0);
       Open(9, "GSI32", 148, 100, 108, 240);
       anim(P[30]);
       after_slot(L, 1, 8, 7);
     }},
    // 73: step 8 of sequence 7
    {13, 8, 7, [] { closesmk(9); }},
    // 74: look 3
    {1, 0, 3, [] {
       if (QELBERT_T_NUT == 0) say(203, 0, 0, 1);
     }},
    // 75: use 3 (no item); 76: pick up 3
    {4, 0, 3, [] {
       if (QELBERT_T_NUT == 0) Weapons();
     }},
    {3, 0, 3, [] {
       if (QELBERT_T_NUT == 0) Weapons();
     }},
    // 77: step 911 of sequence 3
    {13, 911, 3, [] {
       closesmk(2);
       now(L, 1, 3);
     }},
    // 78: step 1 of sequence 3: the alarm
    {13, 1, 3, [] {
       if (QELBERT_T_NUT != 0) return;
       objectoff(3, 1);
       ani();
       say(204, 0, 0, 3);
       Open(12, "GSI2", 216, 76);
       Open(13, "GSI3", 444, 88);
       Open(14, "GSI4", 76, 80);
       anim(P[31]);
       anim(P[32]);
       anim(P[33]);
       after_slot(L, 4, 2, 3);
     }},
    // 79: step 2 of sequence 3
    {13, 2, 3, [] {
       closesmk(12);
       closesmk(13);
       closesmk(14);
       now(L, 82, 3);
     }},
    // 80: step 82 of sequence 3: caught at object 9
    {13, 82, 3, [] {
       if (!at(9)) return;
       if (QELBERT_IN_GS > 0) {
         if (CAKE_MOUSSE == 1) GUN_SHOP2 = 1;
         THROW_OUT = 2;
         ani();
         caption("loc15row80a", 0, 0);
         anim(P[34]);
         after_slot(L, 1, 213, 3);
       } else {
         THROW_OUT = 1;
         QELBERT_IN_GS = 1;
         ani();
         caption("loc15row80b", 0, 0);
         anim(P[35]);
         after_slot(L, 1, 3, 3);
       }
     }},
    // 81: step 213 of sequence 3
    {13, 213, 3, [] {
       closesmk(9);
       now(L, 3, 3);
     }},
    // 82: step 3 of sequence 3: the reproach, or Almond's greeting when he already guards
    {13, 3, 3, [] {
       if (QELBERT_IN_GS < 3) {
         say("212a", 0, 0, 1);
         after_voice(L, 4, 3);
       } else {
         AlmondGuards();
         ani();
         say(240, 0, 1, 2);
         Open(16, "GSI16", 156, 140);
         anim(P[36]);
         after_voice(L, 103, 3);
       }
     }},
    // 83: step 103 of sequence 3
    {13, 103, 3, [] {
       stop_slot(2);
       closesmk(16);
       set_use();
     }},
    // 84: step 4 of sequence 3: menu 1 at object 9
    {13, 4, 3, [] {
       if (!at(9)) return;
       if (QELBERT_IN_GS > 1) menu(1, {"loc15row85"});
       else menu(1, {0, "loc15row87", "loc15row89"});
     }},
    // 85: choice 1 of menu 1
    {9, 1, 1, [] { Excuse("loc15row85", "GSI11", 168, 128, 164, 268, 37, 5); }},
    // 86: step 5 of sequence 3
    {13, 5, 3, [] {
       closesmk(2);
       say(214, 0, 0, 1);
       after_voice(L, 6, 3);
     }},
    // 87: choice 2 of menu 1
    {9, 1, 2, [] { Excuse("loc15row87", "GSI12", 176, 124, 152, 272, 38, 7); }},
    // 88: step 7 of sequence 3
    {13, 7, 3, [] {
       closesmk(2);
       say(216, 0, 0, 1);
       after_voice(L, 6, 3);
     }},
    // 89: choice 3 of menu 1 (the hero hidden while his video plays)
    {9, 1, 3, [] { Excuse("loc15row89", "GSI13", 168, 128, 164, 268, 39, 8, true); }},
    // 90: step 8 of sequence 3
    {13, 8, 3, [] {
       zeb_gfx_off = 0;
       closesmk(2);
       say(218, 0, 1, 1);
       after_voice(L, 6, 3);
     }},
    // 91: step 6 of sequence 3: the alarm announcement, three voices one after the other
    {13, 6, 3, [] {
       const int32_t middle = QELBERT_IN_GS == 1 ? 219 : 220;
       lines(204, 0, 0, 3);
       lines(middle, 1, 1, 3);
       lines(204, 2, 2, 3);
       voice(204);
       voice(middle);
       voice(204);
       after_voice(L, 9, 3);
     }},
    // 92: step 9 of sequence 3: Almond comes out
    {13, 9, 3, [] {
       AlmondGuards();
       Open(16, "GSI14", 144, 116);
       anim(P[40]);
       after_slot(L, 2, 101, 3);
     }},
    // 93: step 101 of sequence 3
    {13, 101, 3, [] { closesmk(16); }},
    // 94: step 15 of sequence 2: a row without a body
    {13, 15, 2, nullptr},
}};

}  // namespace

const LocationRows Loc015Rows{kRows};
