// Location 90: the production floor, where the goods lift arrives from the production area (87)
// with the boxes in it; floor area 6 leads to the generator room (89).
#include <array>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/lab/lab.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 90;

void SetUp() {
  RenameObject(3, "Box");
  RenameObject(1, "Production Lift");
  objectoff(4, 1);
  open_videos({{1, "smack\\GH_LG2PF\\lg1pf1.smk", 112, 68},
               {2, "smack\\GH_LG2PF\\lg1pf2.smk", 124, 80},
               {3, "smack\\GH_LG2PF\\lg1pf4.smk", 108, 128}});
  if (GEN_POWER != 0) {
    OpenSmack4(CD("smack\\GH_LG2PF\\cogs.smk"), 384, 24);
    anim({4, 4, 0, 80000, 0, 0, 0, 0, 384, 24, 176, 172});
    ambient("wavs\\provloop.wav", 200);
  } else {
    ambient("wavs\\provstop.wav", 200);
  }
  if (oldroom == 87) {
    // The goods lift has come down with the box.
    objectoff(3, 0);
    BOX_IN = 1;
    anim({1, 2, 0, 125, 1, 268, 345, 91, 124, 80, 208, 308});
  } else if (BOX_IN == 0) {
    objectoff(3, 1);
    stamp("smack\\GH_LG2PF\\lg1pf-0b.smk", 116, 72);
  } else if (BOX_IN == 1) {
    objectoff(3, 0);
    stamp("smack\\GH_LG2PF\\lg1pf-1b.smk", 116, 72);
  }
  set_exit_points(6, 65535, 65535, 65535, 65535);
}

// The boxes taken out of the lift (item 45 back in a pocket).
void TakeBoxes() {
  if (BOX_IN == 0) return;
  if (!at(1)) return;
  BOX_IN = 0;
  anim({1, 3, 0, 37, 1, 261, 362, 39, 108, 128, 208, 228});
  NewObject = 45;
  give(45);
  objectoff(3, 1);
}

constexpr std::array<HandlerRow, 10> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the goods lift: with the boxes in it it stays; empty, it rides up
    {1, 0, 1, Remark<1, 1406>},
    {4, 0, 1, [] {
       if (!at(1)) return;
       if (BOX_IN == 1) {
         say(1407, 0, 1);
       } else if (BOX_IN == 0) {
         say(1400, 0, 1);
         after_voice(L, 1, 1);
       }
     }},
    {13, 1, 1, [] {
       if (!at(1)) return;
       zeb_gfx_off = 1;
       anim({1, 1, 0, 80, 1, 274, 349, 91, 112, 68, 176, 320});
       after_slot(L, 1, 2, 1);
     }},
    {13, 2, 1, [] { exit_to(L, 87, 1, 0, 5); }},
    // the boxes in the lift, from the lift's point
    {1, 0, 3, [] {
       if (!at(1)) return;
       say(BOX_IN == 1 ? 1410 : 1411, 0, 1);
     }},
    {4, 0, 3, TakeBoxes},
    {3, 0, 3, TakeBoxes},
    {15, 0, 45, [] { stamp("smack\\GH_LG2PF\\lg1pf-0b.smk", 116, 72); }},
    // floor area 6: to the generator room
    {6, 0, 6, [] { exit_to(L, 89, 1, 13, 5); }},
}};

}  // namespace

const LocationRows Loc090Rows{kRows};
