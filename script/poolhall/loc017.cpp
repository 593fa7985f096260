// Location 17: the street in front of two doors. The door on the left (1) opens on a long cut-away
// scene, which also plays by itself after a song on the first visit. The pool hall's door (4) is
// kept by a doorman behind a hatch: the first meeting runs three menus, later knocks get a short
// refusal, a long one once (EATEN_BEANS) or the door opened (EATEN_VB), and from then on the door
// leads straight into the pool hall (19). The intercom (6)
// gives one answer. Floor area 0 leads back to the crossing (16).
#include <array>

#include "engine/calllib.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "engine/walk.h"
#include "script/blocks.h"
#include "script/poolhall/poolhall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 17;

// The location's animation calls, P1..P12; all draw into the background.
constexpr AnimCall P[] = {
    {},
    {1, 1, 0, 74, 1, 42, 356, 52, 40, 260, 44, 100},       // P1: the hero goes through door 1
    {1, 12, 0, 65, 1, 133, 370, 52, 64, 12, 196, 388},     // P2
    {1, 1, 0, 18, 1, 42, 358, 52, 40, 260, 44, 100},       // P3
    {2, 8, 0, 32, 0, 0, 0, 0, 0, 44, 200, 360},            // P4: after the cut-away
    {1, 13, 0, 18, 1, 42, 356, 13, 28, 256, 44, 104},      // P5: the hero comes out again
    {1, 7, 0, 33, 1, 586, 391, 39, 560, 256, 44, 140},     // P6: the intercom pressed
    {1, 4, 0, 46, 1, 296, 385, 65, 272, 240, 84, 144},     // P7: a knock at the pool hall's door
    {1, 2, 0, 15, 1, 296, 385, 65, 276, 256, 75, 124},     // P8: the hatch opens
    {1, 10, 0, 14, 1, 296, 385, 65, 276, 256, 76, 124},    // P9: the hatch shuts
    {1, 3, 0, 125, 1, 296, 385, 65, 248, 252, 116, 128},   // P10
    {1, 5, 0, 57, 1, 296, 385, 65, 276, 252, 88, 128},     // P11
    {1, 6, 0, 108, 1, 296, 385, 65, 268, 252, 96, 132},    // P12: the door opens
};

// A line of the doorman's scenes (sequence 4), then the next step after the voice.
void Says(VoiceId v, int32_t first, int32_t last, int32_t set, int32_t next) {
  say(v, first, last, set);
  after_voice(L, next, 4);
}

// A choice of a menu: the menu closed and the hero's line, then the next step.
void Answer(int32_t shown, int32_t line, int32_t next) {
  close_menu(shown);
  Says(line, 0, 0, 0, next);
}

// A knock at the pool hall's door: the hatch scene follows.
void Knock() {
  zeb_gfx_off = 1;
  anim(P[7]);
  after_slot(L, 1, 1, 4);
}

void IntoThePoolHall() { exit_to(L, 19, 0, 13, 5); }

// The door-1 scene's cut-away: six skippable videos, then one that is not.
void DoorScene() {
  static constexpr struct {
    const char* file;
    int32_t frames;
  } kVideos[] = {{"smack\\DT_GHE\\1.smk", 76}, {"smack\\DT_GHE\\2.smk", 31}, {"smack\\DT_GHE\\3.smk", 89},
                 {"smack\\DT_GHE\\4.smk", 71}, {"smack\\DT_GHE\\5.smk", 45}, {"smack\\DT_GHE\\6.smk", 72}};
  for (const auto& v : kVideos) playvids(CD(v.file), v.frames);
  PlayFlickVid(CD("smack\\DT_GHE\\7.smk"), 85);
}

void SetUp() {
  RenameObject(1, "Door");
  RenameObject(2, "Window");
  RenameObject(3, "Poster");
  RenameObject(4, "Door");
  RenameObject(5, "Sign");
  RenameObject(6, "Intercom");
  stamp("smack\\DT_GHE\\ghe10.smk", 296, 252);
  open_videos({{1, "smack\\DT_GHE\\ghe1.smk", 32, 260},
               {2, "smack\\DT_GHE\\ghe2.smk", 276, 256},
               {3, "smack\\DT_GHE\\ghe3.smk", 248, 252},
               {4, "smack\\DT_GHE\\ghe4.smk", 272, 240},
               {5, "smack\\DT_GHE\\ghe5.smk", 276, 252},
               {6, "smack\\DT_GHE\\ghe6.smk", 268, 252},
               {7, "smack\\DT_GHE\\ghe7.smk", 560, 256},
               {8, "smack\\DT_GHE\\ghe8.smk", 0, 44},
               {10, "smack\\DT_GHE\\ghe2b.smk", 276, 256},
               {12, "smack\\DT_GHE\\ghe9.smk", 64, 12},
               {13, "smack\\DT_GHE\\ghe11.smk", 28, 256}});
  now(L, 100, 100);
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 91> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: step 100 of sequence 100: the song on the first arrival, then the door-1 scene
    {13, 100, 100, [] {
       if (DONE_DT_GHE != 0) return;
       DONE_DT_GHE = 1;
       say(260, 0, 0, 3);
       after_voice(L, 1, 1);
     }},
    // 3: use 1 (no item)
    {4, 0, 1, [] {
       if (!at(1)) return;
       face(65);
       now(L, 2, 1);
     }},
    // 4: step 1 of sequence 1
    {13, 1, 1, [] {
       if (!at(1)) return;
       face(65);
       caption("loc17row4", 0, 0);
       next_pass(L, 2, 1);
     }},
    // 5: step 2 of sequence 1: the sound alone
    {13, 2, 1, [] {
       voice(261);
       after_voice(L, 300, 1);
     }},
    // 6: step 300 of sequence 1
    {13, 300, 1, [] {
       anim(P[1]);
       after_slot(L, 1, 4, 1);
       zeb_gfx_off = 1;
     }},
    // 7: step 4 of sequence 1
    {13, 4, 1, [] {
       anim(P[2]);
       zeb_gfx_off = 0;
       ZebX = 133;
       ZebY = 370;
       after_slot(L, 1, 5, 1);
       DT_GP_DOOR_USED = 1;
     }},
    // 8: step 5 of sequence 1
    {13, 5, 1, [] {
       if (!at(1)) return;
       anim(P[3]);
       zeb_gfx_off = 1;
       after_slot(L, 1, 3, 1);
     }},
    // 9: step 3 of sequence 1: the cut-away; door 1 is out of use for the rest of the visit
    {13, 3, 1, [] {
       DoorScene();
       anim(P[4]);
       objectoff(1, 1);
       after_slot(L, 2, 7, 1);
     }},
    // 10: step 7 of sequence 1
    {13, 7, 1, [] {
       zeb_gfx_off = 0;
       anim(P[5]);
     }},
    // 11: look 1; 12: look 3; 13: look 4; 14: look 6; 15: talk 6
    {1, 0, 1, [] { say(262, 0, 1, 1); }},
    {1, 0, 3, [] { say(263, 0, 0, 1); }},
    {1, 0, 4, [] { say(264, 0, 0, 1); }},
    {1, 0, 6, [] { say(325, 0, 0, 1); }},
    {5, 0, 6, [] { say(326, 0, 0, 1); }},
    // 16: use 6 (no item): the intercom
    {4, 0, 6, [] {
       if (!at(6)) return;
       anim(P[6]);
       after_slot(L, 1, 1, 6);
     }},
    // 17: step 1 of sequence 6
    {13, 1, 6, [] { say(327, 0, 1, 2); }},
    // 18: use 4 (no item): in once the doorman has opened, else a knock
    {4, 0, 4, [] {
       if (!at(4)) return;
       if (PRE_DDOROPEN == 1) IntoThePoolHall();
       else Knock();
     }},
    // 19: kick 4
    {2, 0, 4, [] {
       if (PRE_DDOROPEN == 1) {
         say(461, 0, 0, 1);
         return;
       }
       if (!at(4)) return;
       Knock();
     }},
    // 20: step 1 of sequence 4: the hatch opens; which scene follows depends on what the hero
    // has done
    {13, 1, 4, [] {
       anim(P[8]);
       int32_t next = 16;
       if (DONE_DDOR == 0) next = 2;
       else if (EATEN_VB == 1) next = 18;
       else if (PRE_TRIEDBEANS == 0 && EATEN_BEANS == 1) next = 21;
       after_slot(L, 1, next, 4);
     }},
    // 21: step 2 of sequence 4: the first meeting
    {13, 2, 4, [] {
       DONE_DDOR = 1;
       Says(266, 0, 0, 2, 3);
     }},
    // 22: step 3 of sequence 4: menu 0
    {13, 3, 4, [] { menu(0, {267, 271, 275}); }},
    // 23-26: choice 1 of menu 0 and its steps 30-32
    {9, 0, 1, [] { Answer(3, 267, 30); }},
    {13, 30, 4, [] { Says(268, 1, 1, 2, 31); }},
    {13, 31, 4, [] { Says(269, 2, 2, 0, 32); }},
    {13, 32, 4, [] { Says(270, 3, 4, 2, 5); }},
    // 27-31: choice 2 of menu 0 and its steps 40-44
    {9, 0, 2, [] { Answer(3, 271, 40); }},
    {13, 40, 4, [] { Says(272, 1, 1, 1, 41); }},
    {13, 41, 4, [] { Says(273, 2, 2, 0, 43); }},
    {13, 43, 4, [] { Says(274, 3, 3, 2, 44); }},
    {13, 44, 4, [] { Says(276, 4, 4, 2, 4); }},
    // 32-33: choice 3 of menu 0 and its step 50
    {9, 0, 3, [] { Answer(3, 275, 50); }},
    {13, 50, 4, [] { Says(276, 1, 1, 2, 4); }},
    // 34: step 4 of sequence 4: menu 1
    {13, 4, 4, [] { menu(1, {277, 279, 283}); }},
    // 35-36: choice 1 of menu 1 and its step 55
    {9, 1, 1, [] { Answer(3, 277, 55); }},
    {13, 55, 4, [] { Says(278, 1, 1, 2, 5); }},
    // 37-40: choice 2 of menu 1 and its steps 60-62
    {9, 1, 2, [] { Answer(3, 279, 60); }},
    {13, 60, 4, [] { Says(280, 1, 1, 2, 61); }},
    {13, 61, 4, [] { Says(281, 2, 2, 0, 62); }},
    {13, 62, 4, [] { Says(282, 3, 4, 2, 5); }},
    // 41-44: choice 3 of menu 1 and its steps 65-67
    {9, 1, 3, [] { Answer(3, 283, 65); }},
    {13, 65, 4, [] {
       voice("fart");
       after_voice(L, 66, 4);
     }},
    {13, 66, 4, [] { Says(284, 1, 1, 0, 67); }},
    {13, 67, 4, [] { Says(285, 2, 2, 2, 5); }},
    // 45: step 5 of sequence 4: menu 2
    {13, 5, 4, [] { menu(2, {286, 291}); }},
    // 46-50: choice 1 of menu 2 and its steps 71-74
    {9, 2, 1, [] { Answer(2, 286, 71); }},
    {13, 71, 4, [] { Says(287, 1, 3, 2, 72); }},
    {13, 72, 4, [] { Says(288, 4, 4, 0, 73); }},
    {13, 73, 4, [] { Says(289, 5, 5, 2, 74); }},
    {13, 74, 4, [] { Says(290, 6, 6, 0, 12); }},
    // 51-52: choice 2 of menu 2 and its step 80
    {9, 2, 2, [] { Answer(2, 291, 80); }},
    {13, 80, 4, [] { Says(292, 1, 2, 2, 12); }},
    // 53: step 12 of sequence 4: the hatch shuts; the door opens only with EATEN_VB
    {13, 12, 4, [] {
       anim(P[9]);
       after_slot(L, 1, EATEN_VB == 0 ? 6 : 13, 4);
     }},
    // 54-61: the first meeting's refusal
    {13, 6, 4, [] {
       ani();
       caption("loc17row54", 0, 0);
       anim(P[10]);
       after_slot(L, 1, 7, 4);
     }},
    {13, 7, 4, [] {
       anim(P[8]);
       after_slot(L, 1, 8, 4);
     }},
    {13, 8, 4, [] { Says(294, 0, 1, 0, 9); }},
    {13, 9, 4, [] {
       anim(P[9]);
       after_slot(L, 1, 10, 4);
     }},
    {13, 10, 4, [] {
       anim(P[11]);
       after_slot(L, 1, 11, 4);
     }},
    {13, 11, 4, [] {
       zeb_gfx_off = 0;
       Says(295, 0, 0, 2, 85);
     }},
    {13, 85, 4, [] { Says(296, 1, 1, 2, 86); }},
    {13, 86, 4, [] {
       say(302, 0, 0, 2);
       TRIEDENTRY_POOLHALL = 1;
     }},
    // 62-68: the door opens and the hero goes in
    {13, 13, 4, [] { Says(297, 0, 0, 0, 14); }},
    {13, 14, 4, [] {
       ani();
       anim(P[12]);
       after_slot(L, 1, 15, 4);
     }},
    {13, 15, 4, [] {
       zeb_gfx_off = 0;
       PRE_DDOROPEN = 1;
       Says(298, 0, 0, 0, 91);
     }},
    {13, 91, 4, [] { Says(299, 1, 1, 1, 92); }},
    {13, 92, 4, [] { Says(300, 2, 2, 2, 93); }},
    {13, 93, 4, [] { Says(301, 3, 3, 1, 94); }},
    {13, 94, 4, [] { IntoThePoolHall(); }},
    // 69-71: the short refusal, the hatch shut
    {13, 16, 4, [] {
       TRIEDENTRY_POOLHALL = 1;
       Says(302, 0, 0, 2, 17);
     }},
    {13, 17, 4, [] {
       anim(P[9]);
       after_slot(L, 1, 111, 111);
     }},
    {13, 111, 111, [] {
       stamp("smack\\DT_GHE\\ghe13.smk", 276, 256);
       zeb_gfx_off = 0;
     }},
    // 72-81: EATEN_VB: a short exchange, then on to the door opening (step 14)
    {13, 18, 4, [] {
       zeb_gfx_off = 1;
       Says(266, 0, 0, 2, 95);
     }},
    {13, 95, 4, [] { Says(312, 1, 1, 0, 96); }},
    {13, 96, 4, [] { Says(313, 2, 3, 2, 97); }},
    {13, 97, 4, [] { Says(314, 4, 4, 0, 98); }},
    {13, 98, 4, [] { Says(305, 5, 5, 2, 19); }},
    {13, 19, 4, [] {
       anim(P[11]);
       after_slot(L, 1, 20, 4);
     }},
    {13, 20, 4, [] {
       zeb_gfx_off = 0;
       Says(306, 0, 0, 2, 100);
     }},
    {13, 100, 4, [] { Says(317, 1, 1, 1, 101); }},
    {13, 101, 4, [] { Says(318, 2, 2, 2, 102); }},
    {13, 102, 4, [] { Says(297, 3, 3, 0, 14); }},
    // 82-90: EATEN_BEANS, once: the long refusal
    {13, 21, 4, [] {
       TRIEDENTRY_POOLHALL = 1;
       PRE_TRIEDBEANS = 1;
       Says(303, 0, 0, 2, 105);
     }},
    {13, 105, 4, [] { Says(304, 1, 1, 0, 106); }},
    {13, 106, 4, [] { Says(305, 2, 2, 2, 22); }},
    {13, 22, 4, [] {
       anim(P[11]);
       after_slot(L, 1, 23, 4);
     }},
    {13, 23, 4, [] {
       zeb_gfx_off = 0;
       Says(306, 0, 0, 2, 110);
     }},
    {13, 110, 4, [] { Says(307, 1, 1, 0, 25); }},
    {13, 25, 4, [] {
       ani();
       caption("loc17row88", 0, 0);
       anim(P[10]);
       after_slot(L, 1, 26, 4);
     }},
    {13, 26, 4, [] { Says(308, 0, 0, 0, 115); }},
    {13, 115, 4, [] { say(309, 1, 1, 2); }},
    // 91: walk to area 0
    {6, 0, 0, [] { exit_to(L, 16, 1, 13, 5); }},
}};

}  // namespace

const LocationRows Loc017Rows{kRows};
