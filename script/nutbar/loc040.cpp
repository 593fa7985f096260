// Location 40: the Nutcracker Suite, where General E. Nuts sits. Talking to him runs three
// conversations and then a cycle of short lines; kicking him plays the poke; the two cans objects
// give item 2, the first with a full-screen close-up, the second (the beans on the floor) with a
// picture change in place. Floor area 0 leads back to the suite's door (39).
#include <array>

#include "engine/calllib.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/nutbar/nutbar.h"
#include "script/storyflags.h"

namespace {

using namespace nutbar;

constexpr int32_t L = 40;

// A hidden hero stands at (150,422) facing 65 once his video has ended; after picking the cans up
// at (182,359) facing 0.
constexpr HeroEnd kEnd{150, 422, 65}, kAtCans{182, 359, 0};
// The fixed rectangles of the pick-up video 2, the hero's talking video 5 and the General's
// video 6.
constexpr Frame kV2{72, 124, 128, 228}, kV5{112, 136, 92, 268}, kV6{348, 112, 188, 220};

// The hero talks over video 5, and the still that ends his line (which leaves the hero alone).
void HeroTalks() { anim(Hidden(5, kEndless, kSprite, kEnd, kV5)); }
void HeroStill() { anim_in_place(Slot(1, 5, 1, kSprite)); }
// The General talks in slot 2, and his still.
void GeneralTalks() { anim(Slot(2, 6, kEndless, kBackground, kV6)); }
void GeneralStill() { anim_in_place(Slot(2, 6, 1, kBackground)); }

// A choice of the General's menus: the hero's line, then `next`.
void Choice(VoiceId line, int32_t last_slot, int32_t next) {
  close_menu(3);
  ani();
  say(line, 0, last_slot, 0);
  HeroTalks();
  after_voice(L, next, 8);
}
// The General's line after the hero's still; then `next`.
void GeneralLine(VoiceId line, int32_t first, int32_t last, int32_t next) {
  HeroStill();
  ani();
  say(line, first, last, 2);
  GeneralTalks();
  after_voice(L, next, 8);
}
// The hero's line after the General's still, with his talking video started after the line or
// before it; then `next`.
void HeroLine(VoiceId line, int32_t first, int32_t last, int32_t set, int32_t next) {
  GeneralStill();
  ani();
  say(line, first, last, set);
  HeroTalks();
  after_voice(L, next, 8);
}
void HeroTalksThenSays(VoiceId line, int32_t slot, int32_t next) {
  GeneralStill();
  HeroTalks();
  ani();
  say(line, slot, slot, 0);
  after_voice(L, next, 8);
}
// The General's closing line of conversation 2.
void ClosingLine(VoiceId line) {
  ani();
  say(line, 5, 7, 2);
  GeneralTalks();
  after_voice(L, 250, 8);
}

// A remark of the hero's at object `at_object`: voice V in slots 0..last.
template <int32_t at_object, int32_t V, int32_t last>
void Remark() {
  if (at(at_object)) say(V, 0, last, 1);
}

void SetUp() {
  RenameObject(1, "Picture");
  RenameObject(2, "Keg");
  RenameObject(3, "Cans");
  RenameObject(4, "Cans");
  RenameObject(5, "Rug");
  RenameObject(6, "Mask");
  RenameObject(7, "Shrunken Heads");
  RenameObject(8, "General E. Nuts");
  RenameObject(9, "Drums");
  open_videos({{1, "smack\\NBB_NCSI\\Nspoke.smk", 340, 108},
               {2, "smack\\NBB_NCSI\\Nspup.smk", 72, 124},
               {3, "smack\\NBB_NCSI\\Nsp1.smk", 120, 132, 88, 272},
               {4, "smack\\NBB_NCSI\\Nsp2.smk", 116, 132, 84, 276},
               {5, "smack\\NBB_NCSI\\Nsp4.smk", 112, 136, 92, 268},
               {6, "smack\\NBB_NCSI\\nsgsp4.smk", 348, 112},
               {7, "smack\\NBB_NCSI\\nsgqs1.smk", 348, 112}});
  stamp("smack\\NBB_NCSI\\nsgen.smk", 356, 116);
  ambient("wavs\\junglel.wav", 100);
  ENTERED_NBB_NCSI = 1;
  if (NBB_NCSI_CANS == 0) stamp("smack\\NBB_NCSI\\beans.smk", 120, 300);
  else objectoff(4, 1);
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

// Talking to the General: conversation 0, his speech and conversation 2, then his lines in turn.
void TalkToGeneral() {
  if (!at(3)) return;
  face(65);
  switch (TALKED_TO_GENERAL) {
    case 0:
      TALKED_TO_GENERAL = 1;
      menu(0, {1047, 1049, 1053});
      return;
    case 1:
      TALKED_TO_GENERAL = 2;
      ani();
      say(1065, 0, 5, 2);
      GeneralTalks();
      after_voice(L, 200, 8);
      return;
    default:
      break;
  }
  // Once 1078, then 1079, 1080 and 1081 in turn.
  static constexpr int32_t kLine[6] = {0, 0, 1078, 1079, 1080, 1081};
  static constexpr int32_t kNext[6] = {0, 0, 3, 4, 5, 3};
  if (TALKED_TO_GENERAL < 2 || TALKED_TO_GENERAL > 5) return;
  const int32_t line = kLine[TALKED_TO_GENERAL];
  TALKED_TO_GENERAL = kNext[TALKED_TO_GENERAL];
  ani();
  say(line, 0, 0, 2);
  GeneralTalks();
  after_voice(L, 333, 8);
}

// Picking up either cans object: the General's warning, then the cans' own way (sequence q).
template <int32_t q>
void PickUpCans() {
  if (!at(4)) return;
  ani();
  say(1083, 0, 3, 2);
  GeneralTalks();
  after_voice(L, 3, q);
}

constexpr std::array<HandlerRow, 65> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2-4: the keg: look, use, pick up
    {1, 0, 2, Remark<2, 1030, 0>},
    {4, 0, 2, Remark<2, 1031, 1>},
    {3, 0, 2, Remark<2, 1032, 0>},
    // 5-7: the drums: look, use, pick up
    {1, 0, 9, Remark<9, 1033, 0>},
    {4, 0, 9, Remark<9, 1034, 1>},
    {3, 0, 9, Remark<9, 1035, 1>},
    // 8-9: the picture: look, pick up
    {1, 0, 1, Remark<1, 1036, 1>},
    {3, 0, 1, Remark<1, 1037, 0>},
    // 10-14: the mask: look, talk, use, pick up, attack
    {1, 0, 6, Remark<6, 1038, 0>},
    {5, 0, 6, Remark<6, 1039, 0>},
    {4, 0, 6, Remark<6, 1040, 0>},
    {3, 0, 6, Remark<6, 1040, 0>},
    {2, 0, 6, Remark<6, 1041, 2>},
    // 15: look 5 (the rug); 16: look 7 (the heads); 17: look 8 (the General, from object 3's spot)
    {1, 0, 5, Remark<5, 1042, 2>},
    {1, 0, 7, Remark<7, 1043, 1>},
    {1, 0, 8, Remark<3, 1044, 1>},
    // 18: attack 8: the hero pokes the General
    {2, 0, 8, [] {
       if (!at(8)) return;
       anim(Hidden(1, 72, kBackground, {376, 354, 65}, {340, 108, 192, 236}));
       after_slot(L, 1, 50, 8);
     }},
    // 19: step 50 of sequence 8
    {13, 50, 8, [] {
       ani();
       say(1045, 0, 1, 2);
       GeneralTalks();
       after_voice(L, 51, 8);
     }},
    // 20: step 51 of sequence 8
    {13, 51, 8, GeneralStill},
    // 21: use 8, any item
    {4, kAnyKey, 8, Remark<3, 1046, 1>},
    // 22: talk 8
    {5, 0, 8, TalkToGeneral},
    // 23: step 333 of sequence 8
    {13, 333, 8, GeneralStill},
    // 24: step 200 of sequence 8: menu 2
    {13, 200, 8, [] {
       GeneralStill();
       menu(2, {1066, 1068, 1072});
     }},
    // 25-27: choices 1-3 of menu 0
    {9, 0, 1, [] { Choice(1047, 0, 3); }},
    {9, 0, 2, [] { Choice(1049, 0, 106); }},
    {9, 0, 3, [] { Choice(1053, 0, 109); }},
    // 28: step 3 of sequence 8
    {13, 3, 8, [] { GeneralLine(1048, 1, 2, 100); }},
    // 29-31: choices 1-3 of menu 1
    {9, 1, 1, [] { Choice(1055, 0, 4); }},
    {9, 1, 2, [] { Choice(1058, 0, 110); }},
    {9, 1, 3, [] { Choice(1061, 1, 113); }},
    // 32: step 4 of sequence 8
    {13, 4, 8, [] { GeneralLine(1056, 1, 4, 102); }},
    // 33-35: choices 1-3 of menu 2
    {9, 2, 1, [] { Choice(1066, 0, 118); }},
    {9, 2, 2, [] { Choice(1068, 0, 120); }},
    {9, 2, 3, [] { Choice(1072, 0, 123); }},
    // 36: look 3 (from object 4's spot)
    {1, 0, 3, Remark<4, 1082, 1>},
    // 37: pick up 3
    {3, 0, 3, PickUpCans<3>},
    // 38: step 3 of sequence 3: the first cans object is picked up
    {13, 3, 3, [] {
       anim(Slot(2, 6, 1, kBackground, kV6));
       zeb_gfx_off = 1;
       anim(Hidden(2, 16, kBackground, kAtCans, kV2));
       NBB_NCSI_CANS = 1;
       after_slot(L, 1, 8, 3);
     }},
    // 39: step 8 of sequence 3: the close-up (a click skips it)
    {13, 8, 3, [] {
       playvids(CD("smack\\NBB_CUC\\NBB_CUC.smk"), 121);
       zeb_gfx_off = 0;
       now(L, 15, 3);
     }},
    // 40: step 15 of sequence 3: item 2 handed over
    {13, 15, 3, [] {
       anim(Hidden(2, 1, kBackground, kAtCans, kV2));
       NewObject = 2;
       object_took(4, 2, 0, 0);
       objectoff(3, 1);
       objectoff(4, 1);
     }},
    // 41: pick up 4
    {3, 0, 4, PickUpCans<4>},
    // 42: step 3 of sequence 4: the beans are picked off the floor
    {13, 3, 4, [] {
       GeneralStill();
       stamp("smack\\NBB_NCSI\\nobeans.smk", 120, 300);
       anim(Hidden(2, 17, kBackground, kAtCans, kV2));
       NewObject = 2;
       objectoff(3, 1);
       objectoff(4, 1);
       NBB_NCSI_CANS = 1;
     }},
    // 43: use 3 (from object 4's spot)
    {4, 0, 3, Remark<4, 1084, 0>},
    // 44: step 100 of sequence 8: menu 1
    {13, 100, 8, [] {
       GeneralStill();
       menu(1, {1055, 1058, 1061});
     }},
    // 45: step 102 of sequence 8
    {13, 102, 8, [] { HeroLine(1057, 5, 5, 0, 113); }},
    // 46-48: steps 106-108 of sequence 8
    {13, 106, 8, [] { GeneralLine(1050, 1, 2, 107); }},
    {13, 107, 8, [] { HeroTalksThenSays(1051, 3, 108); }},
    {13, 108, 8, [] {
       HeroStill();
       say(1052, 4, 5, 2);
       GeneralTalks();
       after_voice(L, 100, 8);
     }},
    // 49: step 109 of sequence 8
    {13, 109, 8, [] { GeneralLine(1054, 1, 5, 100); }},
    // 50-51: steps 110-111 of sequence 8
    {13, 110, 8, [] { GeneralLine(1059, 1, 5, 111); }},
    {13, 111, 8, [] { HeroLine(1060, 2, 2, 1, 113); }},
    // 52-55: steps 113, 116, 117 and 1170 of sequence 8: the end of conversation 1
    {13, 113, 8, [] { GeneralLine(1062, 0, 1, 116); }},
    {13, 116, 8, [] { HeroLine(1063, 2, 3, 0, 117); }},
    {13, 117, 8, [] { GeneralLine(1064, 4, 5, 1170); }},
    {13, 1170, 8, GeneralStill},
    // 56: step 118 of sequence 8
    {13, 118, 8, [] { GeneralLine(1067, 1, 2, 119); }},
    // 57: step 119 of sequence 8: the General's closing line, by what happened downtown
    {13, 119, 8, [] {
       GeneralStill();
       if (QELBERT_IN_GS == 0) ClosingLine(1076);
       else if (DT_GHTSA_FIRSTVISIT == 1) ClosingLine(1077);
     }},
    // 58: step 250 of sequence 8
    {13, 250, 8, GeneralStill},
    // 59-61: steps 120-122 of sequence 8
    {13, 120, 8, [] { GeneralLine(1069, 1, 1, 121); }},
    {13, 121, 8, [] { HeroLine(1070, 2, 2, 0, 122); }},
    {13, 122, 8, [] { GeneralLine(1071, 3, 7, 119); }},
    // 62-64: steps 123-125 of sequence 8
    {13, 123, 8, [] { GeneralLine(1073, 1, 2, 124); }},
    {13, 124, 8, [] { HeroTalksThenSays(1074, 3, 125); }},
    {13, 125, 8, [] { GeneralLine(1075, 4, 4, 119); }},
    // 65: floor 0: the loop stops, back to the door
    {6, 0, 0, [] { exit_to(L, 39, 5, 0, 5); }},
}};

}  // namespace

const LocationRows Loc040Rows{kRows};
