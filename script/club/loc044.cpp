// Location 44: the night club's bar. Regina Raisin sits at the bar (object 1), the Barman stands
// behind it (object 2) and a little key lies on it (object 3, item 19). Regina talks in menus 0, 1
// and 5, the Barman in menus 3, 4 and 6. Once Regina has had her wine she leaves; pestering the
// Barman for beer afterwards sends him off, and then the key can be taken. Kicking the Barman
// gets the hero thrown out into the skip yard (54). Floor area 0 leads to the dance floor (46).
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "engine/text.h"
#include "script/blocks.h"
#include "script/club/club.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 44;

// The location's animation calls: P[k] is Pk. P5 and P9 have no rectangle (anim_in_place).
constexpr AnimCall P[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                   // (P[0] unused)
    {2, 11, 0, 80000, 0, 0, 0, 0, 196, 60, 152, 228},       // P1: Regina idling
    {2, 11, 0, 80000, 0, 0, 0, 0, 160, 60, 188, 240},       // P2: Regina talking
    {1, 2, 1, 80000, 1, 437, 358, 52, 344, 80, 148, 254},   // P3: the hero talking
    {1, 2, 1, 1, 0, 0, 0, 0, 344, 80, 148, 254},            // P4: ... and still
    {1, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},                   // P5: ... and still
    {1, 5, 1, 19, 1, 438, 359, 52, 372, 76, 120, 260},      // P6: the key taken
    {3, 14, 0, 32, 0, 0, 0, 0, 180, 60, 268, 240},          // P7: the wine poured
    {3, 12, 0, 31, 0, 0, 0, 0, 168, 48, 188, 240},          // P8: Regina drinks
    {1, 2, 1, 1, 1, 437, 358, 52, 0, 0, 0, 0},              // P9: the hero still
    {3, 13, 0, 61, 0, 0, 0, 0, 0, 56, 368, 284},            // P10: Regina walks out
    {3, 9, 1, 61, 0, 0, 0, 0, 348, 72, 132, 212},           // P11: the Barman pours
    {1, 10, 1, 61, 1, 438, 359, 52, 352, 84, 132, 256},     // P12: the hero drinks
    {1, 6, 1, 31, 1, 438, 359, 52, 348, 80, 172, 264},      // P13: the hero kicks the Barman
    {2, 7, 0, 31, 0, 0, 0, 0, 336, 68, 160, 240},           // P14: ... who throws him out
    {2, 9, 1, 61, 0, 0, 0, 0, 348, 72, 132, 212},           // P15: the Barman pours
    {2, 8, 1, 31, 0, 0, 0, 0, 336, 68, 192, 236},           // P16: the Barman walks off
};

void SetUp() {
  set_depth(4, 1);
  set_depth(4, 0);
  if (TAKEN_NC_BARKEY == 0) PlayANM(3, 1, 1, 0, 19);
  else objectoff(3, 1);
  open_videos({{2, "smack\\NC_BAR\\barzeb2.smk", 344, 80, 148, 264},
               {3, "smack\\NC_BAR\\barzeb5.smk", 376, 89, 100, 260},
               {5, "smack\\NC_BAR\\zebpos.smk", 372, 76, 120, 260},
               {6, "smack\\NC_BAR\\barzeb1.smk", 348, 80, 172, 264},
               {7, "smack\\NC_BAR\\ncbful.smk", 348, 72},
               {8, "smack\\NC_BAR\\ncbar9.smk", 356, 68, 164, 240},
               {9, "smack\\NC_BAR\\ncpl.smk", 348, 72, 132, 212},
               {10, "smack\\NC_BAR\\barzeb7.smk", 352, 84, 132, 256},
               {11, "smack\\NC_BAR\\ncbar3.smk", 196, 60},
               {12, "smack\\NC_BAR\\ncbar1.smk", 172, 48}});
  if (REG_GONE == 1) objectoff(1, 1);
  else anim(P[1]);
  if (BARMAN_HERE == 1) objectoff(2, 1);
  else stamp("smack\\NC_BAR\\manbar.smk", 356, 76);
  RenameObject(1, "Regina Raisin");
  RenameObject(2, "Barman");
  RenameObject(3, "Little Biddy Key");
  if (NC_DFC_BISC_DEAD == 0) ambient("wavs\\club70sl.wav", 100);
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

// The hero's line with his talking video, then step `step` of sequence q after the voice.
void Hero(VoiceId v, int32_t first, int32_t last, int32_t set, int32_t step, int32_t q) {
  ani();
  say(v, first, last, set);
  anim(P[3]);
  after_voice(L, step, q);
}

// A menu choice: the menu closes and the hero speaks the chosen line in slot 0.
void Choice(int32_t shown, VoiceId v, int32_t set, int32_t step, int32_t q) {
  close_menu(shown);
  Hero(v, 0, 0, set, step, q);
}

// Regina's line with her talking video, then step `step` of sequence 1 after the voice.
void Regina(VoiceId v, int32_t first, int32_t last, int32_t step) {
  ani();
  say(v, first, last, 1);
  anim(P[2]);
  after_voice(L, step, 1);
}

// Talking to Regina: a menu while she wants no drink yet, her complaints while she waits for one.
void TalkToRegina() {
  if (!at(1)) return;
  stop_slot(2);
  closesmk(11);
  OpenSmack(11, CD("smack\\NC_BAR\\ncbar4.smk"), 160, 60);
  face(52);
  if (REG_DRINK == 0) {
    if (CONV_RR == 0) {
      CONV_RR = 1;
      menu(0, {531, 533, 535});
    } else {
      menu(1, {543, 547, 549});
    }
    return;
  }
  if (REG_DRINK < 1 || REG_DRINK > 4) return;
  static constexpr int32_t kComplaints[5] = {0, 551, 552, 553, 554};
  const int32_t complaint = kComplaints[REG_DRINK];
  REG_DRINK = REG_DRINK == 4 ? 1 : REG_DRINK + 1;
  ani();
  say(complaint, 0, 0, 1);
  anim(P[2]);
  after_voice(L, 100, 1);
}

// Talking to the Barman (from Regina's place): the wine while she waits for it, his menu until
// she has gone and he has talked once, then the beer.
void TalkToBarman() {
  if (!at(1)) return;
  face(52);
  if (REG_DRINK >= 1 && REG_DRINK <= 4) {
    menu(3, {573});
  } else if (NC_BARMAN_TALKED == 0 || REG_GONE == 0) {
    menu(4, {574, 577, 583});
    NC_BARMAN_TALKED = 1;
  } else {
    menu(6, {585, 586, 587});
  }
}

void StopRegina() { stop_slot(2); }

constexpr std::array<HandlerRow, 85> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: look 1
    {1, 0, 1, [] {
       if (!at(1)) return;
       face(52);
       say(CONV_RR == 0 ? 525 : 526, 0, 1, 1);
     }},
    // 3: pick up 1
    {3, 0, 1, [] { say(CONV_RR == 0 ? 527 : 528, 0, 0, 1); }},
    // 4: use 1 (no item)
    {4, 0, 1, [] { say(529, 0, 0, 1); }},
    // 5: kick 1
    {2, 0, 1, [] { say(530, 0, 0, 1); }},
    // 6: talk 1
    {5, 0, 1, TalkToRegina},
    // 7: step 100 of sequence 1
    {13, 100, 1, StopRegina},
    // 8: choice 1 of menu 1
    {9, 1, 1, [] {
       REG_DRINK = 1;
       Choice(3, 543, 0, 20, 1);
     }},
    // 9: step 20 of sequence 1
    {13, 20, 1, [] {
       anim(P[4]);
       Regina(544, 1, 1, 21);
     }},
    // 10: step 21 of sequence 1
    {13, 21, 1, [] {
       stop_slot(2);
       Hero(545, 2, 2, 0, 22, 1);
     }},
    // 11: step 22 of sequence 1
    {13, 22, 1, [] {
       anim_in_place(P[5]);
       Regina(546, 3, 4, 23);
     }},
    // 12: step 23 of sequence 1
    {13, 23, 1, StopRegina},
    // 13: choice 2 of menu 1
    {9, 1, 2, [] {
       REG_DRINK = 1;
       Choice(3, 547, 0, 25, 1);
     }},
    // 14: step 25 of sequence 1
    {13, 25, 1, [] {
       anim_in_place(P[5]);
       Regina(548, 1, 2, 26);
     }},
    // 15: step 26 of sequence 1
    {13, 26, 1, StopRegina},
    // 16: choice 3 of menu 1
    {9, 1, 3, [] {
       close_menu(3);
       REG_DRINK = 1;
       Hero(549, 0, 1, 0, 30, 1);
     }},
    // 17: step 30 of sequence 1
    {13, 30, 1, [] {
       anim_in_place(P[5]);
       Regina(550, 2, 2, 31);
     }},
    // 18: step 31 of sequence 1
    {13, 31, 1, StopRegina},
    // 19: choice 1 of menu 0
    {9, 0, 1, [] { Choice(3, 531, 1, 1, 1); }},
    // 20: step 1 of sequence 1
    {13, 1, 1, [] {
       anim_in_place(P[5]);
       Regina(532, 1, 2, 5);
     }},
    // 21: choice 2 of menu 0
    {9, 0, 2, [] { Choice(3, 533, 0, 2, 1); }},
    // 22: step 2 of sequence 1
    {13, 2, 1, [] {
       anim_in_place(P[5]);
       Regina(534, 1, 2, 5);
     }},
    // 23: choice 3 of menu 0: the first conversation is not counted as held
    {9, 0, 3, [] {
       CONV_RR = 0;
       Choice(3, 535, 0, 3, 1);
     }},
    // 24: step 3 of sequence 1
    {13, 3, 1, [] {
       anim_in_place(P[5]);
       Regina(536, 1, 2, 5);
     }},
    // 25: step 5 of sequence 1
    {13, 5, 1, [] {
       stop_slot(2);
       Hero(537, 0, 0, 0, 6, 1);
     }},
    // 26: step 6 of sequence 1
    {13, 6, 1, [] {
       anim_in_place(P[5]);
       Regina(538, 1, 1, 7);
     }},
    // 27: step 7 of sequence 1
    {13, 7, 1, [] {
       stop_slot(2);
       Hero(539, 2, 2, 0, 8, 1);
     }},
    // 28: step 8 of sequence 1
    {13, 8, 1, [] {
       anim_in_place(P[5]);
       Regina(540, 3, 3, 9);
     }},
    // 29: step 9 of sequence 1
    {13, 9, 1, [] {
       stop_slot(2);
       Hero(541, 4, 4, 0, 10, 1);
     }},
    // 30: step 10 of sequence 1
    {13, 10, 1, [] {
       CONV_RR = 1;
       anim_in_place(P[5]);
       Regina(542, 5, 6, 11);
     }},
    // 31: step 11 of sequence 1
    {13, 11, 1, StopRegina},
    // 32: look 3
    {1, 0, 3, [] {
       if (at(3)) say(592, 0, 0, 1);
     }},
    // 33: talk 3
    {5, 0, 3, [] { say(593, 0, 0, 1); }},
    // 34: pick up 3: the Barman's warning while he is there, else the key
    {3, 0, 3, [] {
       if (!at(3)) return;
       if (BARMAN_HERE == 0) {
         say(594, 0, 0, 2);
         return;
       }
       NewObject = 19;
       object_took(3, 19, 0, 0);
       anim(P[6]);
     }},
    // 35: use 3 (no item)
    {4, 0, 3, [] { say(595, 0, 0, 1); }},
    // 36: kick 3
    {2, 0, 3, [] { say(596, 0, 0, 1); }},
    // 37: look 2
    {1, 0, 2, [] {
       if (at(2)) say(570, 0, 1, 1);
     }},
    // 38: talk 2 (from Regina's place)
    {5, 0, 2, TalkToBarman},
    // 39: choice 1 of menu 3: the wine for Regina
    {9, 3, 1, [] { Choice(1, 573, 0, 3, 2); }},
    // 40: step 3 of sequence 2
    {13, 3, 2, [] {
       stop_slot(1);
       OpenSmack(14, CD("smack\\NC_BAR\\ncbar8.smk"), 180, 60);
       anim(P[7]);
       after_slot(L, 3, 4, 2);
     }},
    // 41: step 4 of sequence 2: a blank line for one tick clears the subtitles
    {13, 4, 2, [] {
       closesmk(14);
       TextDisplayer(0, 0, 1, 0, " ", 1);
       next_pass(L, 5, 2);
     }},
    // 42: step 5 of sequence 2
    {13, 5, 2, [] {
       anim(P[8]);
       after_slot(L, 3, 6, 2);
     }},
    // 43: step 6 of sequence 2
    {13, 6, 2, [] {
       say(556, 0, 0, 1);
       anim(P[2]);
       after_voice(L, 40, 2);
     }},
    // 44: step 40 of sequence 2: Regina's last menu, at her place
    {13, 40, 2, [] {
       stop_slot(2);
       if (!at(1)) return;
       face(52);
       menu(5, {557, 561, 565});
     }},
    // 45: choice 1 of menu 5
    {9, 5, 1, [] { Choice(3, 557, 0, 40, 1); }},
    // 46: step 40 of sequence 1
    {13, 40, 1, [] {
       anim_in_place(P[9]);
       Regina(558, 1, 2, 42);
     }},
    // 47: step 42 of sequence 1
    {13, 42, 1, [] {
       stop_slot(2);
       Hero(559, 3, 3, 0, 44, 1);
     }},
    // 48: step 44 of sequence 1
    {13, 44, 1, [] {
       anim_in_place(P[9]);
       Regina(560, 4, 6, 70);
     }},
    // 49: choice 2 of menu 5
    {9, 5, 2, [] { Choice(3, 561, 0, 51, 1); }},
    // 50: step 51 of sequence 1
    {13, 51, 1, [] {
       anim_in_place(P[9]);
       Regina(562, 1, 1, 52);
     }},
    // 51: step 52 of sequence 1
    {13, 52, 1, [] {
       stop_slot(2);
       Hero(563, 2, 2, 0, 53, 1);
     }},
    // 52: step 53 of sequence 1
    {13, 53, 1, [] {
       anim_in_place(P[9]);
       Regina(564, 3, 7, 70);
     }},
    // 53: choice 3 of menu 5
    {9, 5, 3, [] { Choice(3, 565, 0, 60, 1); }},
    // 54: step 60 of sequence 1
    {13, 60, 1, [] {
       stop_slot(1);
       Regina(566, 1, 3, 61);
     }},
    // 55: step 61 of sequence 1
    {13, 61, 1, [] {
       stop_slot(2);
       Hero(567, 4, 4, 0, 62, 1);
     }},
    // 56: step 62 of sequence 1
    {13, 62, 1, [] {
       anim_in_place(P[9]);
       Regina(568, 5, 5, 70);
     }},
    // 57: step 70 of sequence 1
    {13, 70, 1, [] {
       stop_slot(2);
       OpenSmack(13, CD("smack\\NC_BAR\\ncrw.smk"), 0, 56);
       Regina(569, 0, 1, 71);
     }},
    // 58: step 71 of sequence 1: Regina walks out
    {13, 71, 1, [] {
       stop_slot(2);
       anim(P[10]);
       after_slot(L, 3, 72, 1);
     }},
    // 59: step 72 of sequence 1
    {13, 72, 1, [] {
       objectoff(1, 1);
       REG_DRINK = 5;
       REG_LEFT_NC_BAR = 1;
       REG_GONE = 1;
       closesmk(13);
     }},
    // 60: choice 1 of menu 4
    {9, 4, 1, [] { Choice(3, 574, 0, 25, 2); }},
    // 61: step 25 of sequence 2
    {13, 25, 2, [] {
       stop_slot(1);
       ani();
       say(575, 1, 1, 2);
       anim(P[11]);
       anim(P[12]);
       after_slot(L, 1, 27, 2);
     }},
    // 62: step 27 of sequence 2
    {13, 27, 2, [] { say(576, 2, 2, 2); }},
    // 63: choice 2 of menu 4
    {9, 4, 2, [] { Choice(3, 577, 0, 300, 2); }},
    // 64: step 300 of sequence 2
    {13, 300, 2, [] {
       stop_slot(1);
       say(578, 1, 1, 1);
       after_voice(L, 301, 2);
     }},
    // 65: step 301 of sequence 2
    {13, 301, 2, [] { Hero(579, 2, 2, 1, 30, 2); }},
    // 66: step 30 of sequence 2
    {13, 30, 2, [] {
       stop_slot(1);
       say(580, 3, 3, 2);
       after_voice(L, 31, 2);
     }},
    // 67: step 31 of sequence 2
    {13, 31, 2, [] { Hero(581, 4, 4, 0, 32, 2); }},
    // 68: step 32 of sequence 2
    {13, 32, 2, [] {
       stop_slot(1);
       say(582, 5, 5, 2);
       after_voice(L, 33, 2);
     }},
    // 69: step 33 of sequence 2: the chain ends
    {13, 33, 2, nullptr},
    // 70: choice 3 of menu 4
    {9, 4, 3, [] { Choice(3, 583, 0, 41, 2); }},
    // 71: step 41 of sequence 2
    {13, 41, 2, [] {
       stop_slot(1);
       say(584, 1, 3, 2);
     }},
    // 72: step 410 of sequence 2 (nothing)
    {13, 410, 2, nullptr},
    // 73: kick 2 (from Regina's place)
    {2, 0, 2, [] {
       if (!at(1)) return;
       face(52);
       anim(P[13]);
       anim(P[14]);
       after_slot(L, 1, 2, 2);
     }},
    // 74: step 2 of sequence 2
    {13, 2, 2, [] {
       say(571, 0, 0, 2);
       after_voice(L, 20, 2);
     }},
    // 75: step 20 of sequence 2: thrown out into the skip yard
    {13, 20, 2, [] {
       PRE_SKIPPED = 1;
       exit_to(L, 54, 1, 0, 8);
     }},
    // 76-78: choices 1-3 of menu 6: a beer
    {9, 6, 1, [] { Choice(3, 585, 0, 50, 2); }},
    {9, 6, 2, [] { Choice(3, 586, 0, 50, 2); }},
    {9, 6, 3, [] { Choice(3, 587, 0, 50, 2); }},
    // 79: step 50 of sequence 2
    {13, 50, 2, [] {
       stop_slot(1);
       anim(P[15]);
       anim(P[12]);
       after_slot(L, 1, 55, 2);
     }},
    // 80: step 55 of sequence 2
    {13, 55, 2, [] {
       say(588, 0, 0, 0);
       after_voice(L, 60, 2);
     }},
    // 81: step 60 of sequence 2
    {13, 60, 2, [] {
       say(589, 1, 1, 2);
       after_voice(L, 65, 2);
     }},
    // 82: step 65 of sequence 2
    {13, 65, 2, [] { Hero(590, 2, 3, 0, 70, 2); }},
    // 83: step 70 of sequence 2
    {13, 70, 2, [] {
       stop_slot(1);
       say(591, 3, 3, 2);
       after_voice(L, 75, 2);
     }},
    // 84: step 75 of sequence 2: the Barman walks off
    {13, 75, 2, [] {
       stamp("smack\\NC_BAR\\blankman.smk", 356, 76);
       anim(P[16]);
       BARMAN_HERE = 1;
       BARMAN_LEFT_NC_BAR = 1;
       objectoff(2, 1);
     }},
    // 85: walk to area 0: out to the dance floor
    {6, 0, 0, [] { exit_to(L, 46, 5, 13, 5); }},
}};

}  // namespace

const LocationRows Loc044Rows{kRows};
