// Location 45: the night club's side room, where Carlos sits (object 1) with Pimiento beside him
// (object 2, no rows). Three talks with Carlos run three conversations; after the third he
// leaves a deflated balloon behind (object 3, item 39). Kicking him gives four replies in turn.
// Floor area 4 leads to the dance floor (46).
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/club/club.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 45;

// The location's animation calls: P[k] is Pk.
constexpr AnimCall P[] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},                 // (P[0] unused)
    {2, 7, 0, 76, 1, 201, 397, 65, 244, 0, 396, 400},     // P1: Carlos leaves (slot 2 ignores the hiding)
    {1, 6, 0, 16, 1, 201, 397, 65, 236, 112, 132, 244},   // P2: the balloon taken
};

void SetUp() {
  RenameObject(1, "Carlos");
  RenameObject(2, "Pimiento");
  RenameObject(3, "Balloon");
  open_videos({{1, "smack\\NC_CSA\\carpequ.smk", 128, 72, 172, 304},
               {2, "smack\\NC_CSA\\carpest.smk", 120, 56, 176, 316},
               {3, "smack\\NC_CSA\\carpeag.smk", 164, 76, 140, 300},
               {4, "smack\\NC_CSA\\car1sec.smk", 248, 104},
               {5, "smack\\NC_CSA\\car2sec.smk", 248, 108},
               {6, "smack\\NC_CSA\\carpik.smk", 236, 112},
               {7, "smack\\NC_CSA\\carwaka.smk", 244, 0}});
  if (CARROT_GOSE_AWAY == 0) {
    stamp("smack\\NC_CSA\\car1fra.smk", 248, 108);
    objectoff(3, 1);
  } else if (CARROT_GOSE_AWAY == 1) {
    objectoff(3, 0);
  } else if (CARROT_GOSE_AWAY == 2) {
    objectoff(3, 1);
  }
  set_exit_points(4, 65535, 65535, 65535, 65535);
}

// A line of the conversation, then step `step` of sequence 1 after the voice.
void Line(VoiceId v, int32_t first, int32_t last, int32_t set, int32_t step) {
  say(v, first, last, set);
  after_voice(L, step, 1);
}

// A menu choice: the menu closes and the hero speaks the chosen line.
void Choice(VoiceId v, int32_t step) {
  close_menu(3);
  Line(v, 0, 0, 0, step);
}

constexpr std::array<HandlerRow, 53> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: kick 1: four replies in turn, then the last one again
    {2, 0, 1, [] {
       if (NC_CSA_ATTACK_CNT == 0) {
         count_up(NC_CSA_ATTACK_CNT);
         say(597, 0, 1, 1);
       } else if (NC_CSA_ATTACK_CNT == 1) {
         count_up(NC_CSA_ATTACK_CNT);
         say(598, 0, 0, 1);
       } else if (NC_CSA_ATTACK_CNT == 2) {
         count_up(NC_CSA_ATTACK_CNT);
         say(599, 0, 0, 1);
       } else {
         say(600, 0, 0, 1);
       }
     }},
    // 3: look 1
    {1, 0, 1, [] { say(601, 0, 2, 1); }},
    // 4: talk 1: the next of the three conversations
    {5, 0, 1, [] {
       face(65);
       if (NC_CSA_TALK_CNT == 0) {
         count_up(NC_CSA_TALK_CNT);
         now(L, 10, 1);
       } else if (NC_CSA_TALK_CNT == 1) {
         count_up(NC_CSA_TALK_CNT);
         now(L, 50, 1);
       } else if (NC_CSA_TALK_CNT == 2) {
         count_up(NC_CSA_TALK_CNT);
         now(L, 100, 1);
       }
     }},
    // 5: step 10 of sequence 1
    {13, 10, 1, [] { Line(602, 0, 1, 2, 11); }},
    // 6: step 11 of sequence 1
    {13, 11, 1, [] { menu(0, {603, 607, 615}); }},
    // 7: choice 1 of menu 0
    {9, 0, 1, [] { Choice(603, 12); }},
    // 8: step 12 of sequence 1
    {13, 12, 1, [] { Line(604, 0, 2, 2, 13); }},
    // 9: step 13 of sequence 1
    {13, 13, 1, [] { Line(605, 0, 0, 0, 14); }},
    // 10: step 14 of sequence 1
    {13, 14, 1, [] { say(606, 0, 0, 2); }},
    // 11: choice 2 of menu 0
    {9, 0, 2, [] { Choice(607, 20); }},
    // 12: step 20 of sequence 1
    {13, 20, 1, [] { Line(608, 0, 1, 2, 21); }},
    // 13: step 21 of sequence 1
    {13, 21, 1, [] { menu(1, {609, 611, 613}); }},
    // 14: choice 1 of menu 1
    {9, 1, 1, [] { Choice(609, 22); }},
    // 15: step 22 of sequence 1
    {13, 22, 1, [] { say(610, 0, 1, 2); }},
    // 16: choice 2 of menu 1
    {9, 1, 2, [] { Choice(611, 23); }},
    // 17: step 23 of sequence 1
    {13, 23, 1, [] { say(612, 0, 1, 2); }},
    // 18: choice 3 of menu 1
    {9, 1, 3, [] { Choice(613, 24); }},
    // 19: step 24 of sequence 1
    {13, 24, 1, [] { say(614, 0, 1, 2); }},
    // 20: choice 3 of menu 0
    {9, 0, 3, [] { Choice(615, 25); }},
    // 21: step 25 of sequence 1
    {13, 25, 1, [] { Line(616, 0, 1, 2, 26); }},
    // 22: step 26 of sequence 1
    {13, 26, 1, [] { Line(617, 0, 0, 0, 27); }},
    // 23: step 27 of sequence 1
    {13, 27, 1, [] { say(618, 0, 1, 2); }},
    // 24: step 50 of sequence 1: the second conversation
    {13, 50, 1, [] { Line(619, 0, 2, 2, 51); }},
    // 25: step 51 of sequence 1
    {13, 51, 1, [] { menu(2, {620, 624, 632}); }},
    // 26: choice 1 of menu 2
    {9, 2, 1, [] { Choice(620, 52); }},
    // 27: step 52 of sequence 1
    {13, 52, 1, [] { Line(621, 0, 1, 2, 53); }},
    // 28: step 53 of sequence 1
    {13, 53, 1, [] { Line(622, 0, 0, 0, 54); }},
    // 29: step 54 of sequence 1
    {13, 54, 1, [] { say(623, 0, 1, 2); }},
    // 30: choice 2 of menu 2
    {9, 2, 2, [] { Choice(624, 55); }},
    // 31: step 55 of sequence 1
    {13, 55, 1, [] { Line(625, 0, 0, 2, 56); }},
    // 32: step 56 of sequence 1
    {13, 56, 1, [] { Line(626, 0, 0, 0, 57); }},
    // 33: step 57 of sequence 1
    {13, 57, 1, [] { Line(627, 0, 0, 2, 58); }},
    // 34: step 58 of sequence 1
    {13, 58, 1, [] { Line(628, 0, 0, 0, 59); }},
    // 35: step 59 of sequence 1
    {13, 59, 1, [] { Line(629, 0, 1, 2, 60); }},
    // 36: step 60 of sequence 1
    {13, 60, 1, [] { Line(630, 0, 0, 0, 61); }},
    // 37: step 61 of sequence 1
    {13, 61, 1, [] { say(631, 0, 0, 2); }},
    // 38: choice 3 of menu 2
    {9, 2, 3, [] { Choice(632, 62); }},
    // 39: step 62 of sequence 1
    {13, 62, 1, [] { Line(633, 0, 2, 2, 63); }},
    // 40: step 63 of sequence 1: a line of the hero's own, spoken with recording 628
    {13, 63, 1, [] {
       lines("loc45row40", 0, 0, 0);
       voice(628);
       after_voice(L, 64, 1);
     }},
    // 41: step 64 of sequence 1
    {13, 64, 1, [] { Line(635, 0, 2, 2, 65); }},
    // 42: step 65 of sequence 1
    {13, 65, 1, [] { Line(636, 0, 0, 0, 66); }},
    // 43: step 66 of sequence 1: a line of Carlos's own, spoken with recording 635
    {13, 66, 1, [] {
       lines("loc45row43", 0, 0, 2);
       voice(635);
     }},
    // 44: step 100 of sequence 1: the third conversation
    {13, 100, 1, [] { Line(638, 0, 2, 2, 101); }},
    // 45: step 101 of sequence 1
    {13, 101, 1, [] { Line(639, 0, 0, 0, 102); }},
    // 46: step 102 of sequence 1
    {13, 102, 1, [] { Line(640, 0, 4, 2, 103); }},
    // 47: step 103 of sequence 1: Carlos leaves the balloon behind
    {13, 103, 1, [] {
       anim(P[1]);
       CARROT_GOSE_AWAY = 1;
       objectoff(1, 1);
       objectoff(3, 0);
       PlayANM(3, 1, 1, 0, 39);
     }},
    // 48: look 3; 49: talk 3; 50: use 3 (no item); 51: kick 3
    {1, 0, 3, [] { say(641, 0, 0, 1); }},
    {5, 0, 3, [] { say(642, 0, 0, 1); }},
    {4, 0, 3, [] { say(643, 0, 0, 1); }},
    {2, 0, 3, [] { say(644, 0, 0, 1); }},
    // 52: pick up 3: the balloon, without walking to it
    {3, 0, 3, [] {
       caption("loc45row52", 0, 1);
       object_took(3, 39, 0, 0);
       NewObject = 39;
       anim(P[2]);
     }},
    // 53: walk to area 4: out to the dance floor
    {6, 0, 4, [] { exit_to(L, 46, 3, 91, 5); }},
}};

}  // namespace

const LocationRows Loc045Rows{kRows};
