// Location 84: the laboratory's operating side, with the bench, the operating table, the store
// cupboard's door (into 71), an antique pylon and the book shelf with the cloning manual (item
// 37), which the hero reaches standing on item 32. Floor area 4 leads back to the lift side (82).
// The ambient sound follows the biscuit in the cupboard: snoring, snoring with the balloon, or the
// laboratory's hum once it is awake.
#include <array>

#include "engine/calllib.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/pointer.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/lab/lab.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 84;

void SetUp() {
  open_videos({{1, "smack\\GH_labr\\labr-1.smk", 288, 332},
               {2, "smack\\GH_labr\\labr-2.smk", 296, 332},
               {3, "smack\\GH_labr\\labr-3.smk", 352, 292},
               {4, "smack\\GH_labr\\labr-4.smk", 396, 244},
               {5, "smack\\GH_labr\\labr-5.smk", 388, 292}});
  RenameObject(1, "Bench");
  RenameObject(5, "Book shelf");
  RenameObject(6, "Manual");
  RenameObject(2, "Operating Table");
  RenameObject(3, "Cupboard");
  RenameObject(4, "Pilon");
  if (GH_CUP_AWAKE != 0) ambient("wavs\\labloop.wav", 200);
  else if (GH_CUP_BALLOON != 0) ambient("wavs\\labloon.wav", 200);
  else ambient("wavs\\labsnore.wav", 200);
  if (GH_LAB_MANUAL == 1) PlayANM(6, 1, 1, 0, 37);
  else objectoff(6, 1);
  set_exit_points(4, 65535, 65535, 65535, 65535);
}

// The manual taken from up on item 32: the pick-up and a look into it; item 32 stays behind.
void TakeManual() {
  if (CHAIR_USE == 0) {
    say(1349, 0, 1);
  } else if (CHAIR_USE == 1) {
    AnimDelayOff = 1;
    NewObject = 37;
    anim({1, 4, 0, 25, 1, 328, 434, 65, 396, 244, 76, 192});
    object_took(6, 37, 0, 0);
    PlayFlickVid(CD("smack\\GH_LABCM\\gh_labcm.smk"), 40);
    take_away(32);
    after_slot(L, 1, 1, 6);
  }
}

// Item 32 at the book shelf: the hero climbs up, and the climb down waits parked for his next
// action (event 10 when it starts, unless that action is a pick-up).
void ClimbUp() {
  if (!at(5)) return;
  set_cross();
  CHAIR_USE = 1;
  SpinZeb(91);
  AniZebOff = 1;
  anim({1, 3, 0, 25, 1, 412, 463, 39, 352, 292, 108, 176});
  SetSmack(CD("smack\\GH_labr\\labr-5.smk"), 388, 292, 76, 176, 3, 21, 1, 412, 463, 39);
}

constexpr std::array<HandlerRow, 22> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the manual on the shelf
    {1, 0, 6, Remark<6, 1350, 52>},
    {5, 0, 6, Remark<6, 1351, 52>},
    {3, 0, 6, TakeManual},
    {13, 1, 6, [] {
       GH_LAB_MANUAL = 0;
       AniZebOff = 0;
     }},
    // the manual is in a pocket: the hero climbs down
    {15, 0, 37, [] { anim({1, 5, 0, 21, 1, 412, 463, 39, 388, 292, 76, 176}); }},
    // the parked climb down has started: down again, the manual still on the shelf
    {10, 0, 0, [] {
       CHAIR_USE = 0;
       AniZebOff = 0;
       GH_LAB_MANUAL = 1;
     }},
    {4, 0, 6, Remark<6, 1353, kNoTurn>},
    {2, 0, 6, Remark<6, 1354, 52>},
    // the book shelf
    {4, 32, 5, ClimbUp},
    {1, 0, 5, Remark<5, 1348, 65, 1>},
    {4, 0, 5, Remark<5, 1349, 65>},
    // the cupboard: the snoring inside, and the way in
    {1, 0, 3, [] {
       if (!at(3)) return;
       say(1346, 0, 1);
       if (GH_CUP_AWAKE == 0) after_voice(L, 1, 3);
     }},
    {13, 1, 3, [] {
       SpinZeb(65);
       ani();
       say(1347, 1, 0);
     }},
    {4, 0, 3, [] {
       if (!at(3)) return;
       anim({1, 2, 0, 16, 1, 306, 431, 39, 296, 332, 40, 104});
       zeb_gfx_off = 1;
       after_slot(L, 1, 4, 3);
     }},
    {13, 4, 3, [] { exit_to(L, 71, 0, 65, 5); }},
    // the pylon, the operating table, the bench
    {1, 0, 4, Remark<4, 1364, 52>},
    {1, 0, 2, Remark<2, 1362, 13>},
    {4, 0, 2, Remark<2, 1363, 13, 1>},
    {1, 0, 1, Remark<1, 1333, kNoTurn, 1>},
    {4, 0, 1, Remark<1, 1334, kNoTurn>},
    // floor area 4: back to the lift side
    {6, 0, 4, [] { exit_to(L, 82, 5, 26, 5); }},
}};

}  // namespace

const LocationRows Loc084Rows{kRows};
