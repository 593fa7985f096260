// Location 108: behind the reception desk. On day 1 the doorman sleeps in his chair with money in
// his pocket: item 33 takes it (money + 500); a kick or a clumsy theft gets the hero thrown out to
// the entrance (110). A private note lies on the desk (item 5). The floor exit leads back to the
// lobby (114).
#include <array>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/subtitles.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/storyflags.h"
#include "script/tower/tower.h"

namespace {

constexpr int32_t L = 108;

bool Asleep() { return day == 1; }   // the doorman is there only on day 1

void SetUp() {
  RenameObject(1, "Pigeon Holes");
  RenameObject(2, "Telephone");
  RenameObject(3, "Chair");
  RenameObject(6, "Note");
  if (Asleep()) {
    RenameObject(4, "Sleeping doorman");
    RenameObject(5, "Sleeping doorman");
    RenameObject(7, "$nackers in doorman's pocket");
  } else {
    RenameObject(4, "Chair");
    RenameObject(5, "Chair");
    RenameObject(7, "Chair");
  }
  if (NOTE_PICK == 0) PlayANM(6, 1, 1, 0, 5);
  else objectoff(6, 1);
  if (GOT_TT_CASH_TT_DESK != 0) objectoff(7, 1);
  open_videos({{2, "smack\\TT_DESK\\DESK7.smk", 216, 124, 76, 184},
               {3, "smack\\TT_DESK\\DESK5.smk", 228, 60},
               {4, "smack\\TT_DESK\\DESK13.smk", 288, 136, 112, 240},
               {6, "smack\\TT_DESK\\DESK12.smk", 224, 60},
               {7, "smack\\TT_DESK\\DESK9.smk", 228, 60},
               {8, "smack\\TT_DESK\\DESK11.smk", 200, 120, 120, 228},
               {9, "smack\\TT_DESK\\DESK10.smk", 224, 116, 248, 348},
               {10, "smack\\TT_DESK\\DESK4.smk", 352, 140, 124, 312},
               {11, "smack\\TT_DESK\\DESK3.smk", 352, 140, 124, 312},
               {12, "smack\\TT_DESK\\DESK2.smk", 352, 140, 124, 312}});
  if (Asleep()) anim({2, 3, 0, 80000, 0, 0, 0, 0, 228, 60, 184, 236});   // the sleeping doorman
  set_exit_points(4, 65535, 65535, 65535, 65535);
}

// Looking at the sleeping doorman (object 4 or 5), day 1 only.
template <int32_t N>
void LookDoorman() {
  if (!Asleep()) return;
  if (!at(N)) return;
  if (N == 4) face(52);
  if (DOORMAN_LOOK == 0) {
    say(1558, 0, 1);
    if (N == 5) {
      say(1559, 1, 0);
      say(1560, 2, 1);
    }
    DOORMAN_LOOK = 1;
  } else if (N == 4) {
    say(1561, 0, 1, 1);
  } else {
    say(1561, 0, 1);
  }
}

// Talking to him (object 4 or 5), day 1 only: the three things to say in his sleep.
template <int32_t N>
void TalkDoorman() {
  if (!Asleep()) return;
  if (!at(N)) return;
  face(39);
  menu(1, {1562, 1564, "DESK4"});
}

// Kicking him (object 5 or 4), day 1 only: he wakes up and throws the hero out.
void KickDoorman() {
  if (!Asleep()) return;
  if (!at(7)) return;
  face(65);
  if (TT_DESK_KICKED == 0) {
    say(1567, 0, 1);
    after_voice(L, 8, 4);
  } else {
    say(1569, 0, 1);
    after_voice(L, 7, 4);
  }
}

// His talking in his sleep, slot 1 as a sprite.
constexpr AnimCall kMumbles = {1, 11, 1, 29, 1, 427, 477, 39, 352, 140, 124, 312};

constexpr std::array<HandlerRow, 32> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (1, 0, 1) the pigeon holes
    {1, 0, 1, [] {
       if (PIGEON_LOOK == 0) {
         say(1574, 0, 1);
         say(1575, 1, 0);
         PIGEON_LOOK = 1;
       } else {
         say(1576, 0, 1);
       }
     }},
    // (1, 0, 6) the note: a warning first, then the reading is remembered
    {1, 0, 6, [] {
       if (!at(6)) return;
       if (NOTE_PICK == 0) {
         face(65);
         say(1577, 0, 1);
         NOTE_LOOK = 1;
       } else {
         say(1578, 0, 1);
       }
     }},
    // (3, 0, 6) taking the note
    {3, 0, 6, [] {
       if (NOTE_PICK == 1) {
         say(1526, 0, 1);
       } else if (NOTE_LOOK == 1) {
         if (!at(6)) return;
         now(L, 10, 6);
       } else {
         if (!at(6)) return;
         face(65);
         say(1577, 0, 1);
         after_voice(L, 10, 6);
       }
     }},
    {13, 10, 6, [] {
       zeb_gfx_off = 1;
       anim({1, 2, 1, 9, 1, 248, 328, 52, 216, 124, 76, 184});
       NOTE_PICK = 1;
       after_slot(L, 1, 20, 6);
     }},
    // (13, 20, 6) the note read full screen, then it is in the hero's hand
    {13, 20, 6, [] {
       playvids(CD("smack\\TT_NOTE\\TT_NOTE1.smk"), 412);
       NewObject = 5;
       anim({1, 2, 1, 1, 1, 248, 328, 52, 216, 124, 76, 184});
       object_took(6, 5, 0, 0);
       after_slot(L, 1, 30, 6);
     }},
    {13, 30, 6, [] {
       zeb_gfx_off = 0;
       face(0);
       say(1578, 0, 1);
     }},
    // (1, 0, 4), (1, 0, 5) the sleeping doorman, looked at
    {1, 0, 4, LookDoorman<4>},
    {1, 0, 5, LookDoorman<5>},
    // (5, 0, 4), (5, 0, 5) talked to
    {5, 0, 4, TalkDoorman<4>},
    {5, 0, 5, TalkDoorman<5>},
    // (9, 1, 1) the first thing to say: he mumbles back after a pause
    {9, 1, 1, [] {
       close_menu(3);
       ani();
       say(1562, 0, 0);
       anim(kMumbles);
       after_voice(L, 100, 4);
     }},
    {13, 100, 4, [] {
       ani();
       say("silence1", 1, 0);
       after_voice(L, 110, 4);
     }},
    {13, 110, 4, [] {
       ani();
       // His answer is drawn in slot 1 a line lower than usual (y 32).
       TextDisplayer(0, 32, DelayOn, 1, SubtitleLineCount("1563") > 0 ? SubtitleLine("1563", 0) : " ", 0);
       voice(1563);
       anim(kMumbles);
     }},
    // (9, 1, 2), (9, 1, 3) the second and third
    {9, 1, 2, [] {
       close_menu(3);
       ani();
       say(1564, 0, 0);
       say(1565, 1, 1);
       anim({1, 12, 1, 29, 1, 427, 477, 39, 352, 140, 124, 312});
     }},
    {9, 1, 3, [] {
       close_menu(3);
       ani();
       caption("DESK4", 0, 1);
       anim({1, 10, 1, 50, 1, 427, 477, 39, 352, 140, 124, 312});
     }},
    // (2, 0, 5), (2, 0, 4) kicked: thrown out
    {2, 0, 5, KickDoorman},
    {2, 0, 4, KickDoorman},
    {13, 7, 4, [] {
       say(1570, 1, 0);
       after_voice(L, 9, 4);
     }},
    {13, 8, 4, [] {
       say(1568, 1, 0);
       after_voice(L, 9, 4);
     }},
    {13, 9, 4, [] {
       anim_in_place({2, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
       anim({1, 6, 0, 43, 1, 291, 354, 52, 224, 60, 212, 296});
       after_slot(L, 1, 15, 4);
     }},
    {13, 15, 4, [] {
       count_up(TT_DESK_KICKED);
       exit_to(L, 110, 1, 0, 8);
     }},
    // (1, 0, 7) the money in his pocket, day 1 only
    {1, 0, 7, [] {
       if (!Asleep()) return;
       if (!at(7)) return;
       say(1571, 0, 1);
     }},
    // (3, 0, 7) taken by hand: he wakes up and throws the hero out
    {3, 0, 7, [] {
       if (!Asleep()) return;
       if (!at(7)) return;
       PlaySmack2(smkR7, 0, 38, 0, 0, 0, 0);
       SetSmackSprt(2, sptsmack7);
       SetSmallFrames(2, 228, 60, 192, 236);
       count_up(TT_DESK_KICKED);
       anim({1, 8, 1, 33, 1, 266, 363, 52, 200, 120, 120, 228});
       after_slot(L, 1, 3, 7);
     }},
    {13, 3, 7, [] { exit_to(L, 110, 1, 0, 8); }},
    // (4, 33, 7) taken with item 33: money + 500
    {4, 33, 7, [] {
       if (!Asleep()) return;
       if (!at(4)) return;
       zeb_gfx_off = 1;
       anim({1, 9, 1, 125, 1, 294, 361, 65, 224, 116, 248, 348});
       zebmoney += 500;
       GOT_TT_CASH_TT_DESK = 1;
       use_up();
       objectoff(7, 1);
       after_slot(L, 1, 5, 7);
     }},
    {13, 5, 7, [] {
       zeb_gfx_off = 0;
       say(1572, 0, 1);
       after_voice(L, 6, 7);
     }},
    {13, 6, 7, [] { say(1573, 1, 0); }},
    // (1, 0, 2) the telephone
    {1, 0, 2, [] {
       if (!at(2)) return;
       face(65);
       say(1579, 0, 4, 1);
       after_voice(L, 1, 2);
     }},
    {13, 1, 2, [] { say(1580, 5, 0); }},
    {4, 0, 2, [] {
       if (!at(2)) return;
       face(65);
       ani();
       say(1581, 0, 1, 1);
       anim({1, 4, 1, 29, 1, 315, 376, 65, 288, 136, 112, 240});
     }},
    // (6, 0, 4) back to the lobby
    {6, 0, 4, [] { exit_to(L, 114, 3, 78, 5); }},
}};

}  // namespace

const LocationRows Loc108Rows{kRows};
