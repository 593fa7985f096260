// Location 48: the night club's entrance hall, with two posters (objects 1, 2), the door to the
// front street (3) and the ticket booth (4). On the first visit a Shifty Mushroom (5, 6) stops the
// hero, talks, and keeps the door and the booth out of reach until the hero sells him item 27;
// anything else offered gets one of his twelve refusals in turn. Floor area 0 and the door lead
// to the front street (51), area 2 to the dance floor (46). While the hero carries item 27 on
// the first visit, before the deal, neither exit works.
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/club/club.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 48;

// The location's animation calls: P[k] is Pk. P3, P9, P15 and P23 have no rectangle
// (anim_in_place).
constexpr AnimCall P[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                  // (P[0] unused)
    {2, 13, 0, 20, 0, 0, 0, 0, 356, 228, 284, 252},        // P1: the mushroom arrives
    {2, 12, 0, 80000, 0, 0, 0, 0, 356, 228, 192, 228},     // P2: the mushroom talks
    {2, 12, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                 // P3: ... and stops
    {1, 11, 0, 39, 0, 0, 0, 0, 264, 160, 104, 248},        // P4: the hero claims to be sober
    {2, 3, 0, 80000, 0, 0, 0, 0, 356, 228, 192, 228},      // P5: the mushroom talks
    {2, 3, 0, 1, 0, 0, 0, 0, 356, 228, 192, 228},          // P6: ... and stops
    {1, 9, 0, 18, 0, 0, 0, 0, 264, 160, 104, 248},         // P7: the hero asks
    {1, 10, 0, 28, 0, 0, 0, 0, 264, 160, 104, 248},        // P8: the hero hisses
    {2, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                  // P9: the mushroom stops
    {1, 4, 0, 47, 0, 0, 0, 0, 260, 160, 112, 248},         // P10
    {1, 6, 0, 96, 0, 0, 0, 0, 260, 160, 296, 292},         // P11: the deal begins
    {2, 7, 0, 123, 0, 0, 0, 0, 364, 224, 180, 228},        // P12
    {1, 8, 0, 62, 1, 309, 414, 0, 224, 160, 140, 248},     // P13
    {2, 5, 0, 80000, 0, 0, 0, 0, 356, 228, 192, 228},      // P14: the mushroom talks
    {2, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                  // P15: ... and stops
    {1, 10, 0, 59, 1, 309, 414, 0, 264, 160, 100, 248},    // P16: a higher price asked
    {2, 5, 0, 1, 0, 0, 0, 0, 356, 228, 192, 228},          // P17
    {1, 1, 1, 41, 1, 309, 414, 0, 264, 160, 100, 248},     // P18: the hero turns back
    {1, 11, 0, 58, 1, 309, 414, 0, 264, 160, 100, 248},    // P19: the offer refused
    {1, 12, 0, 50, 1, 309, 414, 0, 264, 160, 100, 248},    // P20: the item kept
    {2, 13, 0, 37, 0, 0, 0, 0, 356, 228, 284, 252},        // P21: the mushroom leaves
    {3, 5, 0, 80000, 0, 0, 0, 0, 356, 228, 192, 228},      // P22: the mushroom refuses
    {3, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0},                  // P23: ... and stops
};

void StartAmbient() {
  if (NC_DFC_BISC_DEAD == 0) ambient("wavs\\club70sq.wav", 200);
}

void SetUp() {
  open_videos({{1, "smack\\NC_EC\\ecp2c.smk", 264, 160, 100, 248},
               {3, "smack\\NC_EC\\ecm1d.smk", 356, 228},
               {4, "smack\\NC_EC\\ecp4a.smk", 260, 160},
               {5, "smack\\NC_EC\\ecm1b.smk", 356, 228},
               {6, "smack\\NC_EC\\ecppuke1.smk", 260, 160},
               {7, "smack\\NC_EC\\ecpuke2b.smk", 364, 224},
               {8, "smack\\NC_EC\\ecp3a.smk", 224, 160},
               {9, "smack\\NC_EC\\ecp1b.smk", 264, 160},
               {10, "smack\\NC_EC\\ecp1c.smk", 264, 160},
               {11, "smack\\NC_EC\\ecp1a.smk", 264, 160},
               {12, "smack\\NC_EC\\ecm1c.smk", 356, 228},
               {13, "smack\\NC_EC\\ecm1a.smk", 356, 228}});
  RenameObject(3, "Door");
  RenameObject(4, "Ticket booth");
  RenameObject(1, "Poster");
  RenameObject(2, "Poster");
  if (ENTERED_NIGHTCLUB == 0) {
    ENTERED_NIGHTCLUB = 1;
    SHROOM_GONE = 0;
  } else {
    SHROOM_GONE = 1;
  }
  if (SHROOM_GONE == 1) {
    stamp("smack\\NC_EC\\nobounc.smk", 256, 116);
    objectoff(5, 1);
    objectoff(6, 1);
    StartAmbient();
    set_exit_points(0, 2, 65535, 65535, 65535);
  } else {
    set_exit_points(0, 2, 65535, 65535, 65535);
    RenameObject(5, "Shifty Mushroom");
    RenameObject(6, "Shifty Mushroom");
    zeb_gfx_off = 1;
    stamp("smack\\NC_EC\\ec_st.smk", 268, 160);
    anim(P[1]);
    after_slot(L, 2, 1, 6);
    StartAmbient();
  }
}

// Item 27 in the pockets keeps the hero in the hall while the mushroom waits for it. Once the
// mushroom is gone (after the deal, and on every later visit) nothing waits for it any more.
bool HeldBack() { return has(27) && ENTERED_NIGHTCLUB != 2 && SHROOM_GONE == 0; }

// Out of the hall, through one of its exits.
void Out(int32_t location, int32_t hotspot, int32_t facing) {
  ENTERED_NIGHTCLUB = 2;
  exit_to(L, location, hotspot, facing, 5);
}

// An object the hero talks about from the booth's side of the hall.
void AtBooth(int32_t object, VoiceId v) {
  if (!at(object)) return;
  face(78);
  say(v, 0, 0, 1);
}

// A caption over one of the hero's videos, then step `step` of sequence 6 after slot 1.
void HeroVideo(VoiceId id, int32_t call, int32_t step) {
  ani();
  caption(id, 0, 0);
  anim(P[call]);
  after_slot(L, 1, step, 6);
}

constexpr std::array<HandlerRow, 48> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: step 1 of sequence 6: the mushroom stops the hero
    {13, 1, 6, [] {
       if (SHROOM_GONE != 0) return;
       ani();
       say(680, 0, 0, 2);
       anim(P[2]);
       after_voice(L, 2, 6);
     }},
    // 3: step 2 of sequence 6
    {13, 2, 6, [] { menu(0, {"loc48menu0a", "loc48menu0b", "loc48menu0c"}); }},
    // 4: choice 1 of menu 0: claiming to be sober
    {9, 0, 1, [] {
       anim_in_place(P[3]);
       close_menu(3);
       after_slot(L, 2, 3, 6);
     }},
    // 5: step 3 of sequence 6
    {13, 3, 6, [] { HeroVideo("loc48row5", 4, 4); }},
    // 6: step 4 of sequence 6
    {13, 4, 6, [] {
       anim(P[5]);
       say(682, 1, 1, 2);
       after_voice(L, 9, 6);
     }},
    // 7: choice 2 of menu 0: asking what he wants
    {9, 0, 2, [] {
       anim(P[6]);
       close_menu(3);
       after_slot(L, 2, 15, 6);
     }},
    // 8: step 15 of sequence 6
    {13, 15, 6, [] { HeroVideo("loc48row8", 7, 5); }},
    // 9: step 5 of sequence 6
    {13, 5, 6, [] {
       anim(P[5]);
       say(684, 1, 1, 2);
       after_voice(L, 9, 6);
     }},
    // 10: choice 3 of menu 0: hissing back
    {9, 0, 3, [] {
       anim_in_place(P[3]);
       close_menu(3);
       after_slot(L, 2, 16, 6);
     }},
    // 11: step 16 of sequence 6
    {13, 16, 6, [] { HeroVideo("loc48row11", 8, 6); }},
    // 12: step 6 of sequence 6
    {13, 6, 6, [] {
       ani();
       say(686, 1, 1, 2);
       anim(P[5]);
       after_voice(L, 7, 6);
     }},
    // 13: step 7 of sequence 6
    {13, 7, 6, [] {
       anim_in_place(P[9]);
       HeroVideo("loc48row13", 10, 8);
     }},
    // 14: step 8 of sequence 6
    {13, 8, 6, [] {
       anim(P[5]);
       say(688, 1, 1, 2);
       after_voice(L, 9, 6);
     }},
    // 15: step 9 of sequence 6: the door and the booth out of reach
    {13, 9, 6, [] {
       objectoff(3, 1);
       objectoff(4, 1);
       say(689, 2, 2, 2);
       after_voice(L, 10, 6);
     }},
    // 16: step 10 of sequence 6: the pointer turns to the verb use
    {13, 10, 6, [] {
       anim_in_place(P[9]);
       closesmk(13);
       closesmk(12);
       closesmk(11);
       closesmk(10);
       set_use();
     }},
    // 17: use item 27 on 6: the deal
    {4, 27, 6, [] {
       OpenSmack(10, CD("smack\\NC_EC\\ecp2a.smk"), 264, 160);
       OpenSmack(11, CD("smack\\NC_EC\\ecp2b.smk"), 264, 160);
       use_up();
       say(696, 0, 2, 1);
       after_voice(L, 18, 6);
     }},
    // 18: step 18 of sequence 6
    {13, 18, 6, [] {
       OpenSmack(12, CD("smack\\NC_EC\\ecp2d.smk"), 264, 160);
       OpenSmack(13, CD("smack\\NC_EC\\ecm1e.smk"), 356, 228);
       anim(P[11]);
       after_slot(L, 1, 19, 6);
     }},
    // 19: step 19 of sequence 6
    {13, 19, 6, [] {
       ani();
       lines("loc48row19", 0, 1, 2);
       anim(P[12]);
       after_slot(L, 2, 20, 6);
     }},
    // 20: step 20 of sequence 6
    {13, 20, 6, [] { HeroVideo("loc48row20", 13, 21); }},
    // 21: step 21 of sequence 6
    {13, 21, 6, [] {
       anim(P[14]);
       say(700, 0, 2, 2);
       after_voice(L, 24, 6);
     }},
    // 22: step 23 of sequence 6 (nothing schedules it)
    {13, 23, 6, [] {
       anim_in_place(P[15]);
       caption("loc48row22", 0, 0);
       after_slot(L, 2, 24, 6);
     }},
    // 23: step 24 of sequence 6
    {13, 24, 6, [] {
       anim_in_place(P[15]);
       menu(1, {"loc48menu1a", "loc48menu1b", "loc48menu1c"});
     }},
    // 24: choice 1 of menu 1: asking a higher price
    {9, 1, 1, [] {
       close_menu(3);
       now(L, 30, 6);
     }},
    // 25: step 30 of sequence 6
    {13, 30, 6, [] { HeroVideo("loc48row25", 16, 11); }},
    // 26: step 11 of sequence 6
    {13, 11, 6, [] {
       anim(P[14]);
       ani();
       say(702, 1, 3, 2);
       after_voice(L, 110, 6);
     }},
    // 27: step 110 of sequence 6
    {13, 110, 6, [] {
       anim(P[17]);
       ani();
       caption("loc48row27", 0, 0);
       stamp("smack\\NC_EC\\backzeb.smk", 268, 160);
       anim(P[18]);
       after_slot(L, 1, 25, 6);
     }},
    // 28: choice 2 of menu 1: refusing the offer as robbery
    {9, 1, 2, [] {
       anim_in_place(P[15]);
       close_menu(3);
       HeroVideo("loc48row28", 19, 12);
     }},
    // 29: step 12 of sequence 6
    {13, 12, 6, [] {
       say(704, 1, 2, 1);
       after_voice(L, 13, 6);
     }},
    // 30: step 13 of sequence 6
    {13, 13, 6, [] {
       ani();
       caption("loc48row30", 0, 0);
       stamp("smack\\NC_EC\\backzeb.smk", 268, 160);
       anim(P[18]);
       after_slot(L, 1, 14, 6);
     }},
    // 31: step 14 of sequence 6
    {13, 14, 6, [] {
       anim(P[14]);
       zeb_gfx_off = 0;
       say(702, 1, 3, 2);
       after_voice(L, 25, 6);
     }},
    // 32: choice 3 of menu 1: keeping the item
    {9, 1, 3, [] {
       anim_in_place(P[15]);
       close_menu(3);
       HeroVideo("loc48row32", 20, 12);
     }},
    // 33: step 25 of sequence 6: the mushroom leaves
    {13, 25, 6, [] {
       zeb_gfx_off = 0;
       anim(P[21]);
       after_slot(L, 2, 27, 6);
     }},
    // 34: step 27 of sequence 6: the door and the booth within reach
    {13, 27, 6, [] {
       zeb_gfx_off = 0;
       RenameObject(5, "Ticket booth");
       objectoff(6, 1);
       objectoff(3, 0);
       objectoff(4, 0);
       SHROOM_GONE = 1;
     }},
    // 35: look 2
    {1, 0, 2, [] {
       if (!at(2)) return;
       face(91);
       say(710, 0, 0, 1);
     }},
    // 36: look 4; 37: talk 4; 38: use 4 (no item)
    {1, 0, 4, [] { AtBooth(4, 711); }},
    {5, 0, 4, [] { AtBooth(4, 712); }},
    {4, 0, 4, [] { AtBooth(4, 712); }},
    // 39: look 5; 40: talk 5; 41: use 5 (no item): the booth, once the mushroom has gone
    {1, 0, 5, [] {
       if (SHROOM_GONE == 1) AtBooth(5, 711);
     }},
    {5, 0, 5, [] {
       if (SHROOM_GONE == 1) AtBooth(5, 712);
     }},
    {4, 0, 5, [] {
       if (SHROOM_GONE == 1) AtBooth(5, 712);
     }},
    // 42: look 3
    {1, 0, 3, [] {
       if (FOYER_DOOR == 0) {
         say(713, 0, 0, 1);
         FOYER_DOOR = 1;
       } else if (FOYER_DOOR == 1) {
         say("713a", 0, 0, 1);
         FOYER_DOOR = 2;
       }
     }},
    // 43: use 3 (no item): out through the door
    {4, 0, 3, [] {
       if (HeldBack()) return;
       if (!at(3)) return;
       Out(51, 9, 0);
     }},
    // 44: use any item on 6: the twelve refusals in turn (item 27 is row 17's)
    {4, kAnyKey, 6, [] {
       if (Ewes == 27) return;
       struct Refusal {
         const char* voice;
         int32_t next;
       };
       static constexpr Refusal kRefusals[12] = {{"690a", 1}, {"694", 2}, {"690a", 3}, {"691", 4},
                                                 {"690a", 5}, {"693", 6}, {"690a", 7}, {"690", 8},
                                                 {"690a", 9}, {"695", 10}, {"690a", 11}, {"692", 0}};
       if (HAGGLE < 0 || HAGGLE > 11) return;
       ani();
       const Refusal r = kRefusals[HAGGLE];
       HAGGLE = r.next;
       say(r.voice, 0, 0, 2);
       anim(P[22]);
       after_voice(L, 17, 6);
     }},
    // 45: step 17 of sequence 6
    {13, 17, 6, [] {
       set_use();
       anim_in_place(P[23]);
     }},
    // 46: step 26 of sequence 6 (nothing schedules it)
    {13, 26, 6, [] { set_use(); }},
    // 47: walk to area 0: out to the front street
    {6, 0, 0, [] {
       if (!HeldBack()) Out(51, 9, 0);
     }},
    // 48: walk to area 2: out to the dance floor
    {6, 0, 2, [] {
       if (!HeldBack()) Out(46, 1, 91);
     }},
}};

}  // namespace

const LocationRows Loc048Rows{kRows};
