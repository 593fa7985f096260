// Location 47: the club room behind the dance floor. Four Disco Biscuits dance there (objects
// 1-4) by the men's and women's toilets (5, 6), the DJ (8) and a metal plate on the wall (7) that
// hides a water valve: the little key (item 19) opens the plate and the wrench (item 22) turns
// the valve, which ends in the washroom corridor (123). Floor area 7 leads back to the dance floor
// (46). Once the biscuits are dead, the set-up sends the hero on to the corridor at once.
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/club/club.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 47;

// The location's animation calls: P[k] is Pk. P6 has no rectangle (anim_in_place).
constexpr AnimCall P[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                  // (P[0] unused)
    {2, 8, 0, 80000, 0, 0, 0, 0, 20, 112, 280, 224},       // P1: the dancing
    {1, 6, 1, 31, 1, 297, 444, 78, 244, 164, 120, 272},    // P2: the hero looks at the plate
    {1, 5, 1, 68, 1, 297, 444, 78, 256, 164, 112, 272},    // P3: ... and again
    {1, 2, 1, 71, 1, 297, 444, 78, 232, 160, 172, 280},    // P4: the plate opened with the key
    {1, 3, 1, 85, 1, 297, 444, 78, 240, 168, 164, 272},    // P5: the valve turned
    {2, 8, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                  // P6: the dancing stopped
    {1, 4, 1, 39, 1, 297, 444, 78, 260, 168, 124, 268},    // P7: a kick at the plate
    {1, 1, 1, 49, 1, 210, 421, 39, 132, 164, 128, 244},    // P8: the hero talks to a biscuit
    {1, 7, 1, 49, 1, 210, 421, 39, 124, 152, 128, 256},    // P9: the hero threatens a biscuit
};

void SetUp() {
  if (NC_DFC_BISC_DEAD != 0) {
    oldroom = L;
    // The corridor is entered and set up inside this call; the exit list below then becomes
    // the corridor's (its walk rows still lead where they lead).
    GotoRoom(123, 1, 0, 8);
    set_exit_points(7, 65535, 65535, 65535, 65535);
    return;
  }
  ambient("wavs\\club70sl.wav", 150);
  RenameObject(1, "Dancing Disco Biscuit");
  RenameObject(2, "Raving Disco Biscuit");
  RenameObject(3, "Bopping Disco Biscuit");
  RenameObject(4, "Cool Disco Biscuit");
  RenameObject(5, "Mens Toilets");
  RenameObject(6, "Womens Toilets");
  RenameObject(8, "The DJ");
  stamp("smack\\NC_DFR\\dfr23.smk", 268, 128);
  stamp("smack\\NC_DFR\\dfr25.smk", 296, 140);
  if (NC_DFC_PLATE_OPEN != 0) {
    stamp("smack\\NC_DFR\\dfr20.smk", 336, 160);
    RenameObject(7, "Water Valve");
  } else {
    stamp("smack\\NC_DFR\\dfr21.smk", 356, 168);
    RenameObject(7, "Metal Plate");
  }
  open_videos({{1, "smack\\NC_DFR\\dfr5.smk", 132, 164, 128, 244},
               {2, "smack\\NC_DFR\\dfr1.smk", 232, 160, 172, 280},
               {3, "smack\\NC_DFR\\dfr2.smk", 240, 168, 164, 272},
               {4, "smack\\NC_DFR\\dfr3.smk", 260, 168, 124, 268},
               {5, "smack\\NC_DFR\\dfr8.smk", 256, 164, 112, 272},
               {6, "smack\\NC_DFR\\dfr7.smk", 244, 164, 120, 272},
               {7, "smack\\NC_DFR\\dfr6.smk", 124, 152, 128, 256},
               {8, "smack\\NC_DFR\\nc_dfrz.smk", 20, 112}});
  anim(P[1]);
  set_exit_points(7, 65535, 65535, 65535, 65535);
}

// The toilet doors: two answers, then a third for good.
void ToiletDoor() {
  face(52);
  if (NC_DFC_DOOR1_USED >= 2) {
    say(669, 0, 0, 1);
    return;
  }
  say(NC_DFC_DOOR1_USED == 0 ? 667 : 668, 0, 1, 1);
  count_up(NC_DFC_DOOR1_USED);
}

// Looking at, talking to and kicking a biscuit: the answer is a step of sequence 1.
template <int32_t step>
void AtBiscuit() {
  face(52);
  now(L, step, 1);
}

// An item used on a biscuit, from the first one's place: a threat the first time.
void UseOnBiscuit() {
  if (!at(1)) return;
  if (Ewes == 0) return;
  face(52);
  if (NC_DFC_BISCUIT_ATTACKED == 0) {
    say(673, 0, 0, 1);
    NC_DFC_BISCUIT_ATTACKED = 1;
    after_voice(L, 21, 1);
  } else {
    say(676, 0, 0, 1);
  }
}

constexpr std::array<HandlerRow, 42> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: look 7: three looks at the closed plate; the open one until the valve is turned
    {1, 0, 7, [] {
       if (NC_DFC_PLATE_OPEN != 0) {
         if (NC_DFC_VALVE_TURNED == 0) say(658, 0, 0, 1);
         return;
       }
       if (!at(7)) return;
       if (NC_DFC_TIMES_LOOKED == 0) {
         say(648, 0, 2, 1);
         after_voice(L, 5, 7);
       } else if (NC_DFC_TIMES_LOOKED == 1) {
         say(650, 0, 0, 1);
         after_voice(L, 10, 7);
       } else {
         say(653, 0, 1, 1);
       }
       count_up(NC_DFC_TIMES_LOOKED);
     }},
    // 3: step 5 of sequence 7
    {13, 5, 7, [] {
       ani();
       caption("loc47row3", 3, 0);
       anim(P[2]);
     }},
    // 4: step 10 of sequence 7
    {13, 10, 7, [] {
       ani();
       lines("loc47row4", 1, 2, 0);
       anim(P[3]);
       after_slot(L, 1, 15, 7);
     }},
    // 5: step 15 of sequence 7
    {13, 15, 7, [] { say(652, 3, 4, 1); }},
    // 6: use 7 (no item)
    {4, 0, 7, [] {
       if (!at(7)) return;
       if (NC_DFC_PLATE_OPEN == 0) {
         say(654, 0, 0, 1);
       } else if (!has(22)) {
         say(659, 0, 0, 1);
         NC_DFC_VALVE_USED = 1;
       } else {
         say(815, 0, 0, 1);
       }
     }},
    // 7: use any item on 7: the key opens the plate, the wrench turns the valve
    {4, kAnyKey, 7, [] {
       if (NC_DFC_PLATE_OPEN == 0) {
         if (Ewes != 19) {
           say(655, 0, 0, 1);
           return;
         }
         if (!at(7)) return;
         zeb_gfx_off = 1;
         use_up();
         anim(P[4]);
         RenameObject(7, "Water Valve");
         NC_DFC_PLATE_OPEN = 1;
         after_slot(L, 1, 20, 7);
       } else {
         if (Ewes != 22) {
           say(660, 0, 0, 1);
           return;
         }
         if (!at(7)) return;
         set_cross();
         use_up();
         anim(P[5]);
         after_slot(L, 1, 21, 7);
       }
     }},
    // 8: step 20 of sequence 7: the plate open
    {13, 20, 7, [] {
       zeb_gfx_off = 0;
       say(657, 0, 0, 1);
       stamp("smack\\NC_DFR\\dfr28.smk", 348, 164);
       stamp("smack\\NC_DFR\\dfr20.smk", 336, 160);
     }},
    // 9: step 21 of sequence 7: the valve turned, the dancing stops
    {13, 21, 7, [] {
       NC_DFC_VALVE_TURNED = 1;
       anim_in_place(P[6]);
       after_slot(L, 2, 210, 7);
     }},
    // 10: step 210 of sequence 7: on into the corridor
    {13, 210, 7, [] {
       stop_ambient();
       exit_to(L, 123, 3, 78, 8);
     }},
    // 11: kick 7
    {2, 0, 7, [] {
       if (!at(7)) return;
       if (NC_DFC_PLATE_OPEN == 0) {
         anim(P[7]);
         after_slot(L, 1, 25, 7);
       } else if (has(22)) {
         say(815, 0, 0, 1);
       } else {
         say(NC_DFC_VALVE_USED == 0 ? 659 : 661, 0, 0, 1);
         NC_DFC_VALVE_USED = 1;
       }
     }},
    // 12: step 25 of sequence 7
    {13, 25, 7, [] { say(656, 0, 0, 1); }},
    // 13: look 5; 14: look 6
    {1, 0, 5, [] {
       face(52);
       say(666, 0, 1, 1);
     }},
    {1, 0, 6, [] {
       face(52);
       say(666, 0, 1, 1);
     }},
    // 15: use 5; 16: use 6 (no item)
    {4, 0, 5, ToiletDoor},
    {4, 0, 6, ToiletDoor},
    // 17-20: look 1-4
    {1, 0, 1, AtBiscuit<5>},
    {1, 0, 2, AtBiscuit<5>},
    {1, 0, 3, AtBiscuit<5>},
    {1, 0, 4, AtBiscuit<5>},
    // 21-24: talk 1-4
    {5, 0, 1, AtBiscuit<10>},
    {5, 0, 2, AtBiscuit<10>},
    {5, 0, 3, AtBiscuit<10>},
    {5, 0, 4, AtBiscuit<10>},
    // 25-28: kick 1-4
    {2, 0, 1, AtBiscuit<15>},
    {2, 0, 2, AtBiscuit<15>},
    {2, 0, 3, AtBiscuit<15>},
    {2, 0, 4, AtBiscuit<15>},
    // 29-32: use any item on 1-4
    {4, kAnyKey, 1, UseOnBiscuit},
    {4, kAnyKey, 2, UseOnBiscuit},
    {4, kAnyKey, 3, UseOnBiscuit},
    {4, kAnyKey, 4, UseOnBiscuit},
    // 33: step 5 of sequence 1
    {13, 5, 1, [] { say(670, 0, 1, 1); }},
    // 34: step 10 of sequence 1: the first talk with the hero's video, at the first biscuit
    {13, 10, 1, [] {
       if (NC_DFC_BISCUIT_TALK != 0) {
         say(672, 0, 0, 1);
         return;
       }
       if (!at(1)) return;
       ani();
       caption("loc47row34", 0, 0);
       zeb_gfx_off = 1;
       anim(P[8]);
       NC_DFC_BISCUIT_TALK = 1;
       after_slot(L, 1, 11, 1);
     }},
    // 35: step 11 of sequence 1
    {13, 11, 1, [] {
       zeb_gfx_off = 0;
       say(672, 1, 1, 1);
     }},
    // 36: step 15 of sequence 1
    {13, 15, 1, [] {
       if (at(1)) say(677, 0, 1, 1);
     }},
    // 37: step 21 of sequence 1
    {13, 21, 1, [] {
       ani();
       caption("loc47row37", 0, 0);
       anim(P[9]);
       after_slot(L, 1, 22, 1);
     }},
    // 38: step 22 of sequence 1
    {13, 22, 1, [] { say(675, 0, 0, 1); }},
    // 39: walk to area 7: the dancing stops, then out to the dance floor
    {6, 0, 7, [] {
       anim_in_place(P[6]);
       after_slot(L, 2, 1, 70);
     }},
    // 40: step 1 of sequence 70
    {13, 1, 70, [] {
       stop_ambient();
       exit_to(L, 46, 9, 52, 8);
     }},
    // 41: look 8; 42: kick 8
    {1, 0, 8, [] { say(664, 0, 1, 1); }},
    {2, 0, 8, [] { say(665, 0, 0, 1); }},
}};

}  // namespace

const LocationRows Loc047Rows{kRows};
