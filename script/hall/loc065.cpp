// Location 65: the hero's bedroom, where every new day begins; left only through its door to the
// upper corridor (63). The guitar played on the amplifier advances a stage each visit; the piggy
// bank holds 250; the pizza slice, the slippers and the guitar can be taken.
#include <array>

#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "script/blocks.h"
#include "script/hall/hall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 65;

void SetUp() {
  static constexpr const char* kNames[15] = {
      "Door",   "Amplifier",   "Player", "Bed",  "Wardrobe", "Advert",     "Poster", "Poster",
      "Alarm Clock", "Scarf", "Mask",   "Guitar", "Slippers", "Piggy Bank", "Pizza"};
  for (int32_t i = 0; i < 15; ++i) RenameObject(i + 1, kNames[i]);
  open_videos({{1, "smack\\GH_BR\\CROPBRBA.smk", 384, 132, 188, 328}});
  // The guitar video of the stage reached.
  if (TIMES_GUITAR == 0) open_videos({{2, "smack\\GH_BR\\CROPGBR1.smk", 256, 124, 228, 348}});
  else if (TIMES_GUITAR == 1) open_videos({{2, "smack\\GH_BR\\CROPGBR2.smk", 288, 136}});
  else open_videos({{2, "smack\\GH_BR\\CROPGBR3.smk", 252, 84}});
  open_videos({{3, "smack\\GH_BR\\CROPBRAM.smk", 356, 140, 200, 340},
               {4, "smack\\GH_BR\\CBRSLIP.smk", 244, 144, 188, 300},
               {5, "smack\\GH_BR\\PIKPIZA1.smk", 308, 144, 88, 216},
               {6, "smack\\GH_BR\\CROPBRGP.smk", 104, 140, 84, 160},
               {7, "smack\\GH_BR\\CROPWALK.smk", 352, 104},
               {8, "smack\\GH_BR\\CROPBRDR.smk", 388, 144},
               {9, "smack\\GH_BR\\CBRWARDR.smk", 156, 112}});
  if (GH_BR_GUITAR == 0) PlayANM(12, 1, 1, 0, 34);
  else objectoff(12, 1);
  if (GH_BR_SLIPPERS == 0) PlayANM(13, 1, 1, 0, 33);
  else objectoff(13, 1);
  PlayANM(14, 1, 1, 0, 28);
  if (GH_BR_PIGGY_BANK == 1) objectoff(14, 1);
  if (GH_BR_PIZZA == 0) PlayANM(15, 1, 1, 0, 42);
  else objectoff(15, 1);
  // The hero walks in through the door.
  if (oldroom == 63) anim({1, 7, 0, 20, 1, 399, 423, 0, 352, 104, 156, 316});
  stamp("smack\\GH_BR\\gh_dr1.smk", 156, 112);
  stamp("smack\\GH_BR\\gh_dr2.smk", 472, 112);
}

// The wardrobe: the first remark, the opening video once, then the repeated remarks.
void LookAtWardrobe() {
  if (!at(5)) return;
  face(26);
  if (WARDROBE_USED_GHBR == 0) {
    say(1154, 0, 1);
    WARDROBE_LOOKED_GHBR = 1;
  } else if (WARDROBE_LOOKED_GHBR == 0) {
    say(1156, 0, 1, 1);
    WARDROBE_LOOKED_GHBR = 1;
  } else if (WARDROBE_LOOKED_GHBR == 1) {
    say(1157, 0, 1);
    WARDROBE_LOOKED_GHBR = 2;
  } else {
    say(1157, 0, 1);
  }
}

void UseWardrobe() {
  if (!at(5)) return;
  face(26);
  if (WARDROBE_LOOKED_GHBR == 0) {
    say(1154, 0, 1);
    after_voice(L, 1, 5);
  } else {
    say(1156, 0, 1, 1);
    WARDROBE_USED_GHBR = 1;
  }
}

// The guitar on the amplifier: from the record player's spot, by the stage reached.
void PlayGuitar() {
  if (AMP_TURNED_ON == 0) {
    say(1174, 0, 1);
    return;
  }
  if (!at(3)) return;
  switch (TIMES_GUITAR) {
    case 0:
      GIT_PLAY = TIMES_GUITAR + 1;
      anim({1, 2, 1, 62, 1, 368, 473, 0, 256, 124, 228, 348});
      after_slot(L, 1, 1, 2);
      break;
    case 1:
      GIT_PLAY = TIMES_GUITAR + 1;
      say(1176, 0, 1);
      after_voice(L, 2, 2);
      break;
    case 2:
      GIT_PLAY = TIMES_GUITAR + 1;
      [[fallthrough]];
    case 3:
      anim({1, 2, 0, 297, 1, 368, 473, 0, 252, 84, 300, 392});
      after_slot(L, 1, 3, 2);
      break;
    default:
      break;
  }
}

// The pizza used on: the remarks of the first and second time, then the hero only turns.
void UsePizza() {
  if (!at(15)) return;
  SpinZeb(26);
  if (TIMES_PIZZA == 0) {
    say(1179, 0, 1);
    say(1180, 1, 1);
    say(1181, 2, 3, 1);
    say(1182, 4, 0);
    say(1183, 5, 1);
    count_up(TIMES_PIZZA);
  } else if (TIMES_PIZZA == 1) {
    say(1184, 0, 1);
    say(1185, 1, 0);
    say(1186, 2, 1);
    count_up(TIMES_PIZZA);
  }
}

// The posters: two voices queued, from the poster's own spot; using either gets one remark.
template <int32_t Poster>
void LookAtPoster() {
  if (!at(Poster)) return;
  SpinZeb(65);
  say(1167, 0, 1);
  say(1168, 1, 0);
}
void UsePoster() { say(1169, 0, 1); }

constexpr std::array<HandlerRow, 43> kRows = {{
    // (11, 0, 0) set-up
    {11, 0, 0, SetUp},
    // (1, 0, 5), (4, 0, 5), (13, 1, 5), (2, 0, 5) the wardrobe
    {1, 0, 5, LookAtWardrobe},
    {4, 0, 5, UseWardrobe},
    {13, 1, 5, [] {
       ani();
       caption("CBRWARDR", 0, 0);
       anim({1, 9, 0, 65, 1, 200, 278, 26, 156, 112, 68, 172});
       WARDROBE_USED_GHBR = 1;
       WARDROBE_LOOKED_GHBR = 1;
     }},
    {2, 0, 5, [] { say(1158, 0, 1); }},
    // (1, 0, 4), (4, 0, 4), (2, 0, 4) the bed
    {1, 0, 4, [] { say(1159, 0, 1); }},
    {4, 0, 4, [] { say(1160, 0, 1); }},
    {2, 0, 4, [] { say(1162, 0, 1); }},
    // (1, 0, 11), (13, 1, 11), (13, 2, 11), (4, 0, 11) the mask
    {1, 0, 11, [] {
       if (!at(11)) return;
       face(78);
       say(1163, 0, 1, 1);
       after_voice(L, 1, 11);
     }},
    {13, 1, 11, [] {
       say(1164, 2, 0);
       after_voice(L, 2, 11);
     }},
    {13, 2, 11, [] { say(1165, 3, 1); }},
    {4, 0, 11, [] { if (at(11)) { face(78); say(1166, 0, 0); } }},
    // (1, 0, 7), (1, 0, 8) the posters: two voices queued
    {1, 0, 7, LookAtPoster<7>},
    {1, 0, 8, LookAtPoster<8>},
    // (4, 0, 7), (4, 0, 8)
    {4, 0, 7, UsePoster},
    {4, 0, 8, UsePoster},
    // (1, 0, 3), (4, 0, 3) the record player
    {1, 0, 3, [] { if (at(3)) { SpinZeb(91); say(1170, 0, 1); say(1171, 1, 0); } }},
    {4, 0, 3, [] { if (at(3)) randomresponse(); }},
    // (1, 0, 10) the scarf
    {1, 0, 10, [] { if (at(10)) { face(39); say(1172, 0, 0); } }},
    // (1, 0, 12), (3, 0, 12) the guitar
    {1, 0, 12, [] { if (at(12)) { face(26); say(1173, 0, 1); } }},
    {3, 0, 12, [] {
       if (!at(12)) return;
       NewObject = 34;
       anim({1, 6, 1, 11, 1, 171, 296, 0, 104, 140, 84, 160});
       object_took(12, 34, 0, 0);
       objectoff(12, 1);
       GH_BR_GUITAR = 1;
     }},
    // (4, 34, 2) the guitar on the amplifier, and its steps
    {4, 34, 2, PlayGuitar},
    {13, 1, 2, [] { say(1175, 0, 1); }},
    {13, 2, 2, [] {
       SpinZeb(0);
       anim({1, 2, 0, 69, 1, 368, 473, 0, 288, 136, 200, 332});
     }},
    {13, 3, 2, [] { caption("CROPGBR3", 0, 1); }},
    // (1, 0, 2), (4, 0, 2) the amplifier
    {1, 0, 2, [] { if (at(2)) say(1198, 0, 1, 1); }},
    {4, 0, 2, [] {
       if (AMP_TURNED_ON != 0 || !at(2)) return;
       anim({1, 3, 1, 22, 1, 426, 479, 0, 356, 140, 200, 340});
       AMP_TURNED_ON = 1;
     }},
    // (1, 0, 1), (4, 0, 1), (13, 1, 1) the door: out to the corridor; the guitar stage is kept
    {1, 0, 1, [] { if (at(1)) say(1199, 0, 1); }},
    {4, 0, 1, [] {
       if (!at(1)) return;
       anim({1, 8, 0, 5, 1, 440, 400, 78, 388, 144, 100, 228});
       after_slot(L, 1, 1, 1);
       zeb_gfx_off = 1;
     }},
    {13, 1, 1, [] {
       TIMES_GUITAR = GIT_PLAY;
       exit_to(L, 63, 4, 78, 5);
     }},
    // (1, 0, 15), (3, 0, 15), (4, 0, 15) the pizza slice
    {1, 0, 15, [] { if (at(15)) { face(26); say(1178, 0, 1); } }},
    {3, 0, 15, [] {
       if (!at(15)) return;
       SpinZeb(26);
       NewObject = 42;
       anim({1, 5, 1, 11, 1, 372, 357, 26, 308, 144, 100, 228});
       object_took(15, 42, 0, 0);
       GH_BR_PIZZA = 1;
     }},
    {4, 0, 15, UsePizza},
    // (1, 0, 13), (3, 0, 13), (4, 0, 13) the slippers
    {1, 0, 13, [] {
       if (!at(13)) return;
       SpinZeb(26);
       voice(1188);
       say(1189, 0, 2, 1);
       say(1190, 3, 0);
       caption("slippers", 4, 1);
     }},
    {3, 0, 13, [] {
       if (!at(13)) return;
       SpinZeb(26);
       NewObject = 33;
       anim({1, 4, 1, 11, 1, 380, 447, 0, 244, 144, 188, 300});
       object_took(13, 33, 0, 0);
       objectoff(13, 1);
       GH_BR_SLIPPERS = 1;
     }},
    {4, 0, 13, [] { if (at(13)) { SpinZeb(26); say(1191, 0, 1); say(1192, 1, 0); } }},
    // (1, 0, 9), (3, 0, 9), (4, 0, 9) the alarm clock
    {1, 0, 9, [] { if (at(9)) say(1193, 0, 1, 1); }},
    {3, 0, 9, [] { if (at(9)) { face(52); say(1194, 0, 1, 0); } }},
    {4, 0, 9, [] { if (at(9)) say(1195, 0, 1); }},
    // (1, 0, 14), (4, 0, 14), (3, 0, 14), (13, 1, 14) the piggy bank: 250 once
    {1, 0, 14, [] { if (at(14)) say(1196, 0, 1); }},
    {4, 0, 14, [] { if (at(14)) say(1197, 0, 1); }},
    {3, 0, 14, [] {
       if (!at(14)) return;
       zebmoney += 250;
       zeb_gfx_off = 1;
       anim({1, 1, 1, 12, 1, 444, 479, 0, 384, 132, 188, 328});
       objectoff(14, 1);
       GH_BR_PIGGY_BANK = 1;
       after_slot(L, 1, 1, 14);
     }},
    {13, 1, 14, [] {
       zeb_gfx_off = 0;
       blank(1);
       voice("coinpick");
     }},
}};

}  // namespace

const LocationRows Loc065Rows{kRows};
