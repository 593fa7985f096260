// Location 37: the street in front of the nut bar, with HIT stand 7, the arches, the bar's door and
// the two bouncers. Derek's greeting and conversation 0, then conversation 1, which ends on the
// stage (42) with the guitar (item 34) or back in downtown without it; after the stage visits the
// bouncers greet by GIT_PLAY, and once the hero has been accepted (BEEN_IN 2) they leave and the
// door leads into the hall (41). Floor area 0 leads to downtown (7); coming out of the bar always
// ends there as well.
#include <array>

#include "engine/calllib.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "script/nutbar/nutbar.h"
#include "script/storyflags.h"

namespace {

using namespace nutbar;

constexpr int32_t L = 37;

// A hidden hero stands at (285,479) facing 52 once his video has ended.
constexpr HeroEnd kEnd{285, 479, 52};
// The fixed rectangles of the hero's talking videos 2, 4, 5 and 8, the bouncers' videos 10 and 11
// and the HIT stand's video 13.
constexpr Frame kV2{252, 280, 56, 188}, kV4{232, 276, 104, 188}, kV5{256, 281, 72, 188}, kV8{232, 268, 92, 196};
constexpr Frame kV10{140, 252, 276, 180}, kV11{140, 248, 264, 180}, kV13{24, 252, 48, 52};

// The hero talks over his video v (as its sprite, endlessly), and the still that ends his line.
void HeroTalks(int32_t v, Frame r) { anim(Hidden(v, kEndless, kSprite, kEnd, r)); }
void HeroStill(int32_t v) { anim_in_place(Hidden(v, 1, kSprite, kEnd)); }
// The bouncers talk in slot 3 (video 10 at the greeting, 11 later), and their still.
void BouncersTalk(int32_t v, int32_t frames = kEndless) {
  anim(Slot(3, v, frames, kBackground, v == 10 ? kV10 : kV11));
}
void BouncersStill(int32_t v) { anim_in_place(Slot(3, v, 1, kBackground)); }
// The HIT stand's loop stops on its still.
void StandStill() { anim(Slot(2, 13, 1, kBackground, kV13)); }

// A line of the hero's after the bouncers' still: he talks over video v; then `next`.
void HeroLine(int32_t bouncer_video, VoiceId line, int32_t first, int32_t last, int32_t v, Frame r,
              int32_t next) {
  BouncersStill(bouncer_video);
  ani();
  say(line, first, last, 0);
  HeroTalks(v, r);
  after_voice(L, next, 6);
}
// A line of the bouncers' after the hero's still: they talk over video 11; then `next`.
void BouncerLine(int32_t hero_video, VoiceId line, int32_t first, int32_t last, int32_t next) {
  HeroStill(hero_video);
  ani();
  say(line, first, last, 2);
  BouncersTalk(11);
  after_voice(L, next, 6);
}

// The bouncers at the door, or gone.
void Bouncers() {
  if (BOUNCERS == 1) {
    stamp("smack\\NBB_E\\bounce1.smk", 140, 252);
    for (int32_t object : {6, 7, 4, 5}) objectoff(object, 0);
  } else {
    for (int32_t object : {6, 7, 4, 5}) objectoff(object, 1);
  }
}

void SetUp() {
  open_videos({{1, "smack\\NBB_E\\teleport.smk", 24, 232, 132, 172},
               {2, "smack\\NBB_E\\zeb1et.smk", 252, 280, 56, 188},
               {3, "smack\\NBB_E\\zeb4eq.smk", 220, 260, 120, 208},
               {4, "smack\\NBB_E\\zeb2eq.smk", 232, 276, 104, 188},
               {5, "smack\\NBB_E\\zeb1ea.smk", 256, 281, 72, 188},
               {6, "smack\\NBB_E\\zeb2ea.smk", 248, 276, 60, 192},
               {7, "smack\\NBB_E\\zeb4ea.smk", 248, 276, 68, 188},
               {8, "smack\\NBB_E\\zeb1eq.smk", 232, 268, 92, 196}});
  NB_BAR_VISITED = 1;
  if (BOUNCERS == 1) open_videos({{9, "smack\\NBB_E\\exit.smk", 48, 220}});
  else open_videos({{9, "smack\\NBB_E\\leave.smk", 40, 224}});
  open_videos({{10, "smack\\NBB_E\\bounce1.smk", 140, 252},
               {11, "smack\\NBB_E\\bounce2.smk", 140, 248},
               {13, "smack\\NBB_E\\hits.smk", 24, 252}});
  RenameObject(1, "HIT system");
  RenameObject(2, "Arches");
  RenameObject(3, "Door");
  RenameObject(4, "Surly Shirley");
  RenameObject(5, "Surly Shirley");
  RenameObject(6, "Derek the Digestive");
  RenameObject(7, "Derek the Digestive");
  stamp("smack\\NBB_E\\door.smk", 232, 224);
  anim(Slot(2, 13, kEndless, kBackground, kV13));
  if (oldroom == -1) {
    // Arrived by the travel map.
    Bouncers();
    anim(Hidden(1, 56, kSprite, {92, 393, 0}, {24, 232, 132, 172}));
  } else if (oldroom == 41) {
    // Out of the bar, and on to downtown.
    StandStill();
    if (BOUNCERS == 1) anim(Hidden(9, 37, kBackground, {89, 429, 13}, {48, 220, 400, 220}));
    else anim(Hidden(9, 26, kBackground, {89, 429, 13}, {40, 224, 280, 212}));
    after_slot(L, 1, 1, 1000);
  } else {
    Bouncers();
  }
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

// Looking at the arches: two exchanges, then the engine's default reply.
void LookAtArches() {
  if (ARCH_SEEN == 2) {
    randomresponse();
    blank(1);
  } else if (ARCH_SEEN == 1) {
    if (!at(4)) return;
    face(52);
    say(919, 0, 0, 1);
    after_voice(L, 3, 2);
    ARCH_SEEN = 2;
  } else if (ARCH_SEEN == 0) {
    if (!at(4)) return;
    face(52);
    say(917, 0, 0, 1);
    after_voice(L, 2, 2);
    ARCH_SEEN = 1;
  }
}

// Using the door: into the hall once accepted, else the bouncers answer.
void UseDoor() {
  if (BEEN_IN == 2) {
    if (!at(3)) return;
    anim_in_place(Slot(2, 13, 1, kBackground));
    after_slot(L, 2, 1, 3);
    return;
  }
  if (!at(4)) return;
  face(52);
  if (BEEN_IN == 0) {
    if (TALK_DEREK == 3) now(L, 46, 6);
    else now(L, 111, 111);
  } else if (BEEN_IN == 1) {
    if (TALK_DEREK == 3) now(L, 45, 6);
    else now(L, 111, 111);
  }
}

// Talking to either bouncer.
void TalkToBouncers() {
  if (!at(4)) return;
  face(52);
  if (BEEN_IN == 1) {
    now(L, 45, 6);
  } else if (BEEN_IN == 2) {
    now(L, 53, 6);
  } else if (BEEN_IN == 0) {
    switch (TALK_DEREK) {
      case 0:
        ani();
        say(734, 0, 1, 2);
        BouncersTalk(10);
        after_voice(L, 4, 6);
        TALK_DEREK = 1;
        break;
      case 1:
        menu(1, {942, 945, 755});
        TALK_DEREK = 2;
        break;
      case 2:
        blank(0);
        break;
      case 3:
        now(L, 46, 6);
        break;
      default:
        break;
    }
  }
}

// Attacking either bouncer: no walk and no turn.
void AttackBouncers() {
  if (BEEN_IN == 0 && TALK_DEREK == 3) now(L, 46, 6);
  else if (BEEN_IN == 1) now(L, 45, 6);
  else now(L, 1000, 1000);
}

constexpr std::array<HandlerRow, 90> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: leave: menu 1 shown and left without a choice counts as the first talk over
    {12, 0, 0, [] {
       if (BEEN_IN == 0 && TALK_DEREK == 2) TALK_DEREK = 3;
     }},
    // 3: step 1 of sequence 1000: out of the bar, on to downtown
    {13, 1, 1000, [] { exit_to(L, 7, 3, 0, 7); }},
    // 4: look 2
    {1, 0, 2, LookAtArches},
    // 5: step 2 of sequence 2
    {13, 2, 2, [] {
       ani();
       say(918, 1, 1, 0);
       anim(Hidden(6, 29, kSprite, kEnd, {248, 276, 68, 188}));
     }},
    // 6: step 3 of sequence 2
    {13, 3, 2, [] {
       face(52);
       ani();
       say(920, 1, 1, 0);
       anim(Hidden(6, 29, kSprite, kEnd, {248, 276, 68, 188}));
     }},
    // 7-11: the HIT system: look, talk, pick up, use (the travel map from stand 7), attack
    {1, 0, 1, [] { say(24, 0, 0, 1); }},
    {5, 0, 1, [] { say(25, 0, 0, 1); }},
    {3, 0, 1, [] { say(26, 0, 0, 1); }},
    {4, 0, 1, [] { hits_trip(7); }},
    {2, 0, 1, [] { say(27, 0, 0, 1); }},
    // 12: use 3
    {4, 0, 3, UseDoor},
    // 13: step 111 of sequence 111: the door refused
    {13, 111, 111, [] { say(10, 0, 0, 1); }},
    // 14: step 1 of sequence 3: into the hall
    {13, 1, 3, [] { exit_to(L, 41, 0, 52, 5); }},
    // 15: look 6
    {1, 0, 6, [] { say(926, 0, 1, 1); }},
    // 16-19: talk 6, 7, 4, 5
    {5, 0, 6, TalkToBouncers},
    {5, 0, 7, TalkToBouncers},
    {5, 0, 4, TalkToBouncers},
    {5, 0, 5, TalkToBouncers},
    // 20: step 4 of sequence 6
    {13, 4, 6, [] {
       BouncersStill(10);
       ani();
       say(735, 2, 2, 3);
       BouncersTalk(10);
       after_voice(L, 5, 6);
     }},
    // 21: step 5 of sequence 6
    {13, 5, 6, [] {
       BouncersStill(10);
       ani();
       HeroTalks(2, kV2);
       say(929, 0, 0, 0);
       after_voice(L, 6, 6);
     }},
    // 22: step 6 of sequence 6: menu 0
    {13, 6, 6, [] {
       HeroStill(2);
       menu(0, {930, 935, 744});
     }},
    // 23: choice 1 of menu 0
    {9, 0, 1, [] {
       close_menu(3);
       ani();
       say(930, 0, 0, 0);
       HeroTalks(8, kV8);
       after_voice(L, 7, 6);
     }},
    // 24: step 7 of sequence 6
    {13, 7, 6, [] {
       HeroStill(8);
       ani();
       say(737, 1, 1, 2);
       BouncersTalk(10);
       after_voice(L, 8, 6);
     }},
    // 25: step 8 of sequence 6
    {13, 8, 6, [] {
       BouncersStill(10);
       ani();
       say(735, 2, 2, 3);
       BouncersTalk(10);
       after_voice(L, 9, 6);
     }},
    // 26: step 9 of sequence 6
    {13, 9, 6, [] {
       BouncersStill(10);
       HeroTalks(5, kV5);
       ani();
       say(933, 0, 0, 0);
       after_voice(L, 10, 6);
     }},
    // 27: step 10 of sequence 6
    {13, 10, 6, [] {
       HeroStill(5);
       ani();
       say(934, 1, 1, 2);
       BouncersTalk(10, 39);
       after_voice(L, 100, 6);
     }},
    // 28: choice 2 of menu 0
    {9, 0, 2, [] {
       close_menu(3);
       ani();
       say(935, 0, 0, 0);
       HeroTalks(8, kV8);
       after_voice(L, 11, 6);
     }},
    // 29: step 11 of sequence 6
    {13, 11, 6, [] {
       HeroStill(8);
       say(936, 1, 1, 2);
       BouncersTalk(10, 84);
       after_voice(L, 100, 6);
     }},
    // 30: choice 3 of menu 0
    {9, 0, 3, [] {
       close_menu(3);
       ani();
       say(744, 0, 0, 0);
       HeroTalks(5, kV5);
       after_voice(L, 12, 6);
     }},
    // 31: step 12 of sequence 6
    {13, 12, 6, [] {
       HeroStill(5);
       ani();
       say(745, 1, 1, 2);
       BouncersTalk(10);
       after_voice(L, 13, 6);
     }},
    // 32: step 13 of sequence 6
    {13, 13, 6, [] { HeroLine(10, 746, 0, 0, 6, {248, 276, 60, 192}, 14); }},
    // 33: step 14 of sequence 6
    {13, 14, 6, [] {
       HeroStill(6);
       say(940, 1, 1, 1);
       after_voice(L, 15, 6);
     }},
    // 34: step 15 of sequence 6
    {13, 15, 6, [] {
       ani();
       say(941, 0, 0, 0);
       anim(Hidden(2, 75, kSprite, kEnd, kV2));
       after_voice(L, 100, 6);
     }},
    // 35: step 100 of sequence 6: the end of conversation 0's three branches
    {13, 100, 6, nullptr},
    // 36: choice 1 of menu 1
    {9, 1, 1, [] {
       close_menu(3);
       ani();
       say(942, 0, 0, 0);
       HeroTalks(8, kV8);
       after_voice(L, 16, 6);
     }},
    // 37: step 16 of sequence 6
    {13, 16, 6, [] { BouncerLine(8, 943, 1, 4, 17); }},
    // 38: step 17 of sequence 6
    {13, 17, 6, [] {
       anim_in_place(Slot(3, 11, kEndless, kBackground));
       ani();
       say(735, 5, 5, 3);
       BouncersTalk(11);
       after_voice(L, 18, 6);
     }},
    // 39: step 18 of sequence 6
    {13, 18, 6, [] { HeroLine(11, 945, 0, 0, 4, kV4, 19); }},
    // 40: step 19 of sequence 6
    {13, 19, 6, [] { BouncerLine(4, 948, 1, 1, 25); }},
    // 41: choice 2 of menu 1
    {9, 1, 2, [] {
       close_menu(3);
       ani();
       say(945, 0, 0, 0);
       HeroTalks(4, kV4);
       after_voice(L, 20, 6);
     }},
    // 42: step 20 of sequence 6
    {13, 20, 6, [] { BouncerLine(4, 948, 1, 1, 21); }},
    // 43: step 21 of sequence 6
    {13, 21, 6, [] {
       BouncersStill(11);
       ani();
       say(735, 2, 2, 3);
       BouncersTalk(11);
       after_voice(L, 25, 6);
     }},
    // 44: choice 3 of menu 1
    {9, 1, 3, [] {
       close_menu(3);
       ani();
       say(755, 0, 0, 0);
       HeroTalks(5, kV5);
       after_voice(L, 22, 6);
     }},
    // 45: step 22 of sequence 6
    {13, 22, 6, [] { BouncerLine(5, 951, 1, 1, 23); }},
    // 46: step 23 of sequence 6
    {13, 23, 6, [] {
       BouncersStill(11);
       say(952, 0, 0, 0);
       HeroTalks(6, {256, 276, 60, 192});
       after_voice(L, 24, 6);
     }},
    // 47: step 24 of sequence 6
    {13, 24, 6, [] { BouncerLine(6, 953, 1, 1, 25); }},
    // 48-62: steps 25-39 of sequence 6: the way of conversation 1 to the guitar
    {13, 25, 6, [] { HeroLine(11, 954, 0, 0, 8, kV8, 26); }},
    {13, 26, 6, [] { BouncerLine(8, 955, 1, 1, 27); }},
    {13, 27, 6, [] {
       BouncersStill(11);
       ani();
       say(735, 2, 2, 3);
       BouncersTalk(11);
       after_voice(L, 28, 6);
     }},
    {13, 28, 6, [] { HeroLine(11, 957, 0, 0, 4, kV4, 29); }},
    {13, 29, 6, [] { BouncerLine(4, 958, 1, 2, 30); }},
    {13, 30, 6, [] { HeroLine(11, 959, 0, 0, 3, {220, 260, 120, 208}, 31); }},
    {13, 31, 6, [] { BouncerLine(3, 960, 1, 1, 32); }},
    {13, 32, 6, [] { HeroLine(11, 961, 0, 0, 2, kV2, 33); }},
    {13, 33, 6, [] { BouncerLine(2, 784, 1, 1, 34); }},
    {13, 34, 6, [] {
       BouncersStill(11);
       ani();
       say(735, 2, 2, 3);
       BouncersTalk(11, 29);
       after_voice(L, 35, 6);
     }},
    {13, 35, 6, [] { HeroLine(11, 964, 0, 1, 2, kV2, 36); }},
    {13, 36, 6, [] {
       HeroStill(2);
       say(965, 2, 2, 1);
       after_voice(L, 37, 6);
     }},
    {13, 37, 6, [] {
       ani();
       say(966, 3, 4, 2);
       BouncersTalk(11);
       after_voice(L, 38, 6);
     }},
    {13, 38, 6, [] { HeroLine(11, 967, 0, 0, 7, {248, 276, 68, 188}, 39); }},
    {13, 39, 6, [] { BouncerLine(7, 968, 1, 1, 40); }},
    // 63: step 40 of sequence 6: the guitar decides
    {13, 40, 6, [] {
       if (has(34)) HeroLine(11, 971, 0, 0, 2, kV2, 41);
       else HeroLine(11, 969, 0, 0, 2, {252, 281, 56, 188}, 42);
     }},
    // 64: step 41 of sequence 6
    {13, 41, 6, [] { BouncerLine(2, 972, 1, 1, 44); }},
    // 65: step 42 of sequence 6
    {13, 42, 6, [] {
       HeroStill(2);
       say(970, 1, 3, 2);
       BouncersTalk(11);
       after_voice(L, 43, 6);
     }},
    // 66: step 43 of sequence 6: thrown out
    {13, 43, 6, [] {
       BouncersStill(11);
       for (int32_t object : {6, 7, 4, 5}) objectoff(object, 1);
       TALK_DEREK = 3;
       StandStill();
       after_slot(L, 2, 430, 6);
     }},
    // 67: step 430 of sequence 6
    {13, 430, 6, [] { exit_to(L, 7, 3, 0, 7); }},
    // 68: step 44 of sequence 6: onto the stage
    {13, 44, 6, [] {
       BouncersStill(11);
       TALK_DEREK = 3;
       StandStill();
       after_slot(L, 2, 440, 6);
     }},
    // 69: step 440 of sequence 6
    {13, 440, 6, [] { exit_to(L, 42, 0, 0, 5); }},
    // 70: step 45 of sequence 6: the greeting after a stage visit, by the visits so far
    {13, 45, 6, [] {
       if (GIT_PLAY == 1) now(L, 47, 6);
       else if (GIT_PLAY == 2) now(L, 50, 6);
       else if (GIT_PLAY == 3) now(L, 53, 6);
     }},
    // 71: step 46 of sequence 6: Derek asks for the guitar again
    {13, 46, 6, [] {
       ani();
       say(973, 0, 0, 2);
       BouncersTalk(11);
       after_voice(L, 40, 6);
     }},
    // 72-74: steps 47-49 of sequence 6: after the first performance
    {13, 47, 6, [] {
       ani();
       say(976, 0, 0, 2);
       BouncersTalk(11);
       after_voice(L, 48, 6);
     }},
    {13, 48, 6, [] { HeroLine(11, 977, 1, 1, 5, kV5, 49); }},
    {13, 49, 6, [] { BouncerLine(5, 978, 0, 0, 44); }},
    // 75-77: steps 50-52 of sequence 6: after the second
    {13, 50, 6, [] {
       ani();
       say(979, 0, 0, 2);
       BouncersTalk(11);
       after_voice(L, 51, 6);
     }},
    {13, 51, 6, [] { HeroLine(11, 980, 1, 1, 6, {248, 276, 60, 192}, 52); }},
    {13, 52, 6, [] { BouncerLine(6, 981, 0, 0, 44); }},
    // 78-83: steps 53-58 of sequence 6: accepted; the bouncers leave the door
    {13, 53, 6, [] {
       ani();
       say(982, 0, 1, 2);
       BouncersTalk(11);
       after_voice(L, 54, 6);
     }},
    {13, 54, 6, [] { HeroLine(11, 983, 2, 3, 2, kV2, 55); }},
    {13, 55, 6, [] { BouncerLine(2, 984, 0, 1, 56); }},
    {13, 56, 6, [] { HeroLine(11, 985, 2, 2, 7, {248, 276, 68, 188}, 57); }},
    {13, 57, 6, [] { BouncerLine(7, 986, 0, 0, 58); }},
    {13, 58, 6, [] {
       BouncersStill(11);
       ani();
       say(735, 1, 1, 3);
       BouncersTalk(11, 58);
       for (int32_t object : {6, 7, 4, 5}) objectoff(object, 1);
       BOUNCERS = 0;
     }},
    // 84-87: attack 6, 7, 4, 5
    {2, 0, 6, AttackBouncers},
    {2, 0, 7, AttackBouncers},
    {2, 0, 4, AttackBouncers},
    {2, 0, 5, AttackBouncers},
    // 88: step 1000 of sequence 1000
    {13, 1000, 1000, [] { say(1790, 0, 0, 3); }},
    // 89: floor 0: the stand's loop stops, then to downtown
    {6, 0, 0, [] {
       StandStill();
       after_slot(L, 2, 1, 333);
     }},
    // 90: step 1 of sequence 333
    {13, 1, 333, [] { exit_to(L, 7, 3, 0, 7); }},
}};

}  // namespace

const LocationRows Loc037Rows{kRows};
