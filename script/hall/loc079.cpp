// Location 79: the hall's kitchen, entered from the upper corridor (63) and left by floor area 0.
// The first visit plays a scene; the cooker heats the pizza slice, which the oven gloves take out
// hot; the cupboard shows the cheese grater while it stands open; the knife and the frying pan
// can be taken. Room video 11 is shared: the scenes open their own videos into it and close it.
#include <array>

#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/subtitles.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/hall/hall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 79;

// Video 11 for a scene of its own: the set-up's first-visit video (or the last scene's) stays
// open until a handler needs the slot, which closes it first.
void OpenVideo11(const char* file, int32_t x, int32_t y, int32_t w = 0, int32_t h = 0) {
  if (RoomVideoOpen[11] == 1) closesmk11();
  open_videos({{11, file, x, y, w, h}});
}

void SetUp() {
  ZebyX = 370;
  ZebyY = 438;
  RenameObject(1, "Cooker");
  RenameObject(2, "Washing Machine");
  RenameObject(3, "Kitchen Cupboard");
  RenameObject(4, "Fridge");
  RenameObject(7, "Kitchen Knife");
  RenameObject(8, "Cheese Grater");
  objectoff(10, 1);
  objectoff(6, 1);
  objectoff(5, 1);
  objectoff(8, 1);
  if (GH_K_KNIFE == 0) {
    PlayANM(7, 1, 1, 0, 35);
    objectoff(7, 0);
  } else {
    objectoff(7, 1);
  }
  if (GH_K_PAN1 == 0) {
    objectoff(9, 0);
    PlayANM(9, 1, 1, 0, 40);
    RenameObject(9, "Frying Pan");
  } else {
    objectoff(9, 1);
  }
  open_videos({{1, "smack\\GH_K\\GHK3.smk", 140, 156, 76, 148},
               {2, "smack\\GH_K\\GHK4.smk", 140, 152, 92, 168},
               {4, "smack\\GH_K\\GHK8.smk", 228, 132, 92, 116},
               {5, "smack\\GH_K\\GHKNEW1.smk", 200, 132, 104, 120},
               {7, "smack\\GH_K\\GHKOVG1.smk", 216, 132, 76, 116},
               {8, "smack\\GH_K\\GHK14wg.smk", 328, 100},
               {9, "smack\\GH_K\\GHK15wog.smk", 328, 100},
               {10, "smack\\GH_K\\GHK11.smk", 340, 128},
               {11, "smack\\GH_K\\GHK1.smk", 324, 204}});
  stamp("smack\\GH_K\\doorstl.smk", 444, 108);
  stamp("smack\\GH_K\\cupbstl.smk", 296, 100);
  stamp("smack\\GH_K\\cookstl.smk", 212, 192);
  stamp("smack\\GH_K\\washstl.smk", 156, 236);
  set_exit_points(0, 65535, 65535, 65535, 65535);
  if (FIRSTVISIT_GH_K != 0) {
    FIRSTVISIT_GH_K = 0;
    say(1297, 0, 1, 1);
    after_voice(L, 300, 115);
  }
}

// One voice whose two lines stand in two colour sets.
void SayInTwoSets(VoiceId v, int32_t first_set, int32_t second_set) {
  lines(v, 0, 0, first_set);
  TextDisplayer(0, 16, DelayOn, 1, SubtitleLineCount(v.id) > 1 ? SubtitleLine(v.id, 1) : " ", second_set);
  voice(v);
}

void LookIntoWasher() {
  if (!at(2)) return;
  if (WASHER == 0) {
    zeb_gfx_off = 1;
    ani();
    caption("GHK3", 0, 0);
    anim({1, 1, 1, 85, 1, 201, 303, 52, 140, 156, 76, 148});
    after_slot(L, 1, 2, 2);
  } else {
    ani();
    say(1303, 0, 1);
    anim({1, 1, 1, 85, 1, 201, 303, 52, 140, 156, 76, 168});
    after_voice(L, 2, 2);
  }
}

void OpenFridge() {
  if (!at(4)) return;
  if (FRIDGE == 0) {
    OpenVideo11("smack\\GH_K\\GHK5.smk", 392, 104);
    ani();
    anim({1, 11, 0, 135, 1, 440, 257, 13, 392, 104, 136, 152});
    after_slot(L, 1, 1, 4);
  } else {
    OpenVideo11("smack\\GH_K\\GHK6.smk", 392, 104);
    ani();
    caption("GHK6", 0, 0);
    anim({1, 11, 0, 160, 1, 433, 254, 13, 392, 104, 128, 152});
    after_slot(L, 1, 2, 4);
  }
}

// The cupboard opens on the grater and parks the closing video as the hero animation: the next
// click starts it (event 10), unless it is the grater taken.
void OpenCupboard() {
  if (!at(3)) return;
  if (GH_K_GRATE != 0) return;
  SpinZeb(52);
  if (CABOPEN_GH_K != 0) return;
  CABOPEN_GH_K = 1;
  objectoff(8, 0);
  anim({1, 8, 0, 37, 1, 364, 273, 52, 328, 100, 80, 168});
  AniZebOff = 1;
  SetSmack(CD("smack\\GH_K\\GHK15wg.smk"), 328, 100, 80, 168, 3, 38, 1, 364, 273, 52);
}

constexpr std::array<HandlerRow, 34> kRows = {{
    // (11, 0, 0) set-up
    {11, 0, 0, SetUp},
    // (13, 300, 115) .. (13, 4, 115) the first visit
    {13, 300, 115, [] {
       ani();
       caption("GHK1", 2, 0);
       anim({1, 11, 0, 35, 1, 370, 438, 52, 324, 204, 80, 220});
       after_slot(L, 1, 1, 115);
     }},
    {13, 1, 115, [] {
       closesmk11();
       say(1299, 3, 1);
       after_voice(L, 2, 115);
     }},
    {13, 2, 115, [] {
       OpenVideo11("smack\\GH_K\\GHK2.smk", 324, 196);
       ani();
       caption("GHK2", 4, 0);
       anim({1, 11, 0, 65, 1, 370, 438, 52, 324, 196, 84, 228});
       after_slot(L, 1, 3, 115);
     }},
    {13, 3, 115, [] {
       say(1301, 5, 1);
       after_voice(L, 4, 115);
     }},
    {13, 4, 115, [] { closesmk11(); }},
    // (1, 0, 2), (13, 2, 2), (13, 3, 2), (4, 0, 2) the washing machine
    {1, 0, 2, LookIntoWasher},
    {13, 2, 2, [] {
       OpenVideo11("smack\\GH_K\\GH-K16.smk", 140, 156, 76, 148);
       anim({1, 11, 1, 30, 1, 196, 323, 52, 140, 156, 76, 148});
       zeb_gfx_off = 0;
       WASHER = 1;
       after_slot(L, 1, 3, 2);
     }},
    {13, 3, 2, [] { closesmk11(); }},
    {4, 0, 2, [] {
       if (!at(2)) return;
       ani();
       caption("GHK4", 0, 0);
       anim({1, 2, 1, 110, 1, 196, 323, 52, 140, 156, 92, 168});
     }},
    // (1, 0, 4), (4, 0, 4), (13, 1, 4), (13, 2, 4) the fridge
    {1, 0, 4, [] { if (at(4)) say(1305, 0, 1); }},
    {4, 0, 4, OpenFridge},
    {13, 1, 4, [] {
       caption("GHK5", 0, 0);
       say(1307, 1, 1);
       FRIDGE = 1;
       closesmk11();
     }},
    {13, 2, 4, [] { closesmk11(); }},
    // (1, 0, 1) .. (13, 3, 1) the cooker and the pizza
    {1, 0, 1, [] {
       if (!at(1)) return;
       if (COOKER == 0) {
         say(1309, 0, 2, 1);
         COOKER = 1;
       } else {
         say(1310, 0, 1);
       }
     }},
    {4, 0, 1, [] {
       if (!at(1)) return;
       if (PIZZA_USED == 1) {
         ani();
         caption("GHK8", 0, 0);
         anim({1, 4, 1, 101, 1, 279, 246, 26, 228, 132, 92, 116});
         say(1313, 1, 1);
       } else {
         say(1311, 0, 1);
       }
     }},
    {4, 42, 1, [] {
       if (!at(1)) return;
       if (COOKER_USE == 0) {
         zeb_gfx_off = 1;
         use_up();
         anim({1, 5, 1, 40, 1, 282, 250, 26, 200, 132, 104, 120});
         COOKER_USE = 1;
         PIZZA_USED = 1;
         after_slot(L, 1, 1, 1);
       } else {
         say(1316, 0, 1);
       }
     }},
    {13, 1, 1, [] {
       zeb_gfx_off = 0;
       TimeDelay(100);
       caption("ovenping", 0, 1);
       voice("ovenping");
     }},
    {4, 41, 1, [] {
       if (!at(1) || PIZZA_USED != 1) return;
       use_up();
       ani();
       caption("GHKOVG1", 0, 0);
       anim({1, 7, 1, 108, 1, 279, 246, 26, 216, 132, 76, 116});
       after_slot(L, 1, 3, 1);
     }},
    {13, 3, 1, [] {
       say(1315, 1, 1);
       pizza_hot = 1;
       give(42);
     }},
    // (1, 0, 7), (4, 0, 7), (3, 0, 7), (13, 1, 7) the knife
    {1, 0, 7, [] { if (at(7)) say(1324, 0, 1); }},
    {4, 0, 7, [] { if (at(7)) say(1325, 0, 1); }},
    {3, 0, 7, [] {
       if (!at(7)) return;
       OpenVideo11("smack\\GH_K\\GHK13.smk", 492, 204, 128, 244);
       NewObject = 35;
       anim({1, 11, 1, 25, 1, 504, 454, 78, 492, 204, 128, 244});
       object_took(7, 35, 0, 0);
       GH_K_KNIFE = 1;
       after_slot(L, 1, 1, 7);
     }},
    {13, 1, 7, [] { closesmk11(); }},
    // (3, 0, 9), (13, 1, 9), (1, 0, 9), (4, 0, 9) the frying pan
    {3, 0, 9, [] {
       if (!at(9)) return;
       OpenVideo11("smack\\GH_K\\GHK12.smk", 212, 136, 80, 112);
       NewObject = 40;
       anim({1, 11, 1, 19, 1, 278, 246, 26, 212, 136, 80, 112});
       object_took(9, 40, 0, 0);
       objectoff(9, 1);
       GH_K_PAN1 = 1;
       after_slot(L, 1, 1, 9);
     }},
    {13, 1, 9, [] { closesmk11(); }},
    {1, 0, 9, [] { if (at(9)) SayInTwoSets(1322, 1, 0); }},
    {4, 0, 9, [] { if (at(9)) say(1323, 0, 1, 1); }},
    // (1, 0, 3), (4, 0, 3), (10, 0, 0), (3, 0, 8), (13, 1, 8) the cupboard and the grater
    {1, 0, 3, [] { if (at(3)) say(1326, 0, 1); }},
    {4, 0, 3, OpenCupboard},
    {10, 0, 0, [] {
       CABOPEN_GH_K = 0;
       objectoff(8, 1);
     }},
    {3, 0, 8, [] {
       if (CABOPEN_GH_K != 1) return;
       AnimDelayOff = 1;
       NewObject = 36;
       anim({1, 10, 0, 26, 1, 366, 275, 52, 340, 128, 44, 140});
       objectoff(8, 1);
       GH_K_GRATE = 1;
       after_slot(L, 1, 1, 8);
     }},
    {13, 1, 8, [] { anim({1, 9, 0, 36, 1, 366, 275, 52, 328, 100, 80, 168}); }},
    // (6, 0, 0) back to the corridor
    {6, 0, 0, [] { exit_to(L, 63, 7, 26, 5); }},
}};

}  // namespace

const LocationRows Loc079Rows{kRows};
