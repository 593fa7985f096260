// Location 116: the sewer-pipe chamber. The hero arrives chained to the wall, frees himself with
// item 11 and kicks the old pipe; the third kick writes the hand-off file and hands the story over
// to the 3D sewer level (exit code 40), or, when the file cannot be written, stays. The chamber has
// no exit.
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/savefile.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "script/blocks.h"
#include "script/storyflags.h"
#include "script/warehouse/warehouse.h"

namespace {

constexpr int32_t L = 116;

bool Free() { return ZEB_FREE == 1; }
bool Chained() { return ZEB_FREE == 0; }
void Refusal() { say(1526, 0, 1); }

// Kicking the old pipe while free, at its walk-to point: two kicks with their videos, and the
// third ends the adventure into the sewer level after the hand-off file is written.
void KickPipe() {
  if (PIPE == 0) {
    ani();
    say("noway", 0, 1);
    anim({1, 1, 0, 22, 1, 460, 320, 78, 440, 184, 140, 144});
    PIPE_LOOK = 1;
    PIPE = 1;
  } else if (PIPE == 1) {
    ani();
    say(1530, 0, 1);
    anim({1, 2, 0, 52, 1, 490, 325, 78, 436, 164, 144, 172});
    PIPE = 2;
  } else if (PIPE == 2) {
    ani();
    say(1532, 0, 1);
    oldroom = L;   // the hand-off file records the sewer as the location left
    playvids(CD("smack\\SS_PC\\PKICKD3.smk"), 396);
    // A hand-off file that cannot be written keeps the game here (the engine says why on
    // screen); the next kick tries again.
    if (doomsave()) endgame(40);
  }
}

void SetUp() {
  open_videos({{1, "smack\\SS_PC\\PKICKD1.smk", 440, 184},
               {2, "smack\\SS_PC\\PKICKD2.smk", 436, 164},
               {3, "smack\\SS_PC\\CHESC.smk", 336, 64},
               {4, "smack\\SS_PC\\PIPINA.smk", 484, 172},
               {5, "smack\\SS_PC\\PIPOUB.smk", 24, 212},
               {6, "smack\\SS_PC\\PIPLKA.smk", 488, 180},
               {8, "smack\\SS_PC\\BONER.smk", 120, 216},
               {9, "smack\\SS_PC\\CHLK.smk", 360, 156},
               {10, "smack\\SS_PC\\PIPLKD.smk", 468, 160}});
  RenameObject(1, "Outlet Pipe");
  RenameObject(5, "Inlet Pipe");
  RenameObject(6, "Inlet Pipe");
  RenameObject(2, "Bones and a Skull");
  RenameObject(7, "Old dry bones");
  RenameObject(3, "Restraints");
  RenameObject(4, "Old pipe");
  if (Chained()) {
    stamp("smack\\SS_PC\\CHLK.smk", 360, 156);   // the hero on the wall
    zeb_gfx_off = 1;
  }
}

constexpr std::array<HandlerRow, 22> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (1, 0, 2): look at the bones and the skull
    {1, 0, 2, [] {
       if (Chained()) return Refusal();
       if (!at(2)) return;
       ani();
       say(1525, 0, 1);
       anim({1, 8, 0, 16, 1, 170, 370, 26, 120, 216, 72, 156});
     }},
    // (4, 0, 2)
    {4, 0, 2, Refusal},
    // (1, 0, 7)
    {1, 0, 7, [] { say(1525, 0, 1); }},
    // (4, 0, 7)
    {4, 0, 7, Refusal},
    // (1, 0, 6): look at the inlet pipe
    {1, 0, 6, [] {
       if (Chained()) return Refusal();
       if (!at(6)) return;
       ani();
       say(1518, 0, 1);
       anim({1, 6, 0, 31, 1, 500, 310, 78, 488, 180, 84, 136});
     }},
    // (2, 0, 6)
    {2, 0, 6, Refusal},
    // (4, 0, 6): use the inlet pipe: a look in, then step 1 of sequence 6
    {4, 0, 6, [] {
       if (Chained()) return;
       if (!at(6)) return;
       ani();
       say(1519, 0, 1);
       zeb_gfx_off = 1;
       anim({1, 4, 0, 49, 1, 320, 400, 0, 484, 172, 88, 152});
       after_slot(L, 1, 1, 6);
     }},
    // (13, 1, 6)
    {13, 1, 6, [] {
       ani();
       zeb_gfx_off = 0;
       say(1520, 1, 1);
       anim({1, 5, 0, 46, 1, 357, 416, 78, 24, 212, 420, 208});
     }},
    // (1, 0, 1): look at the outlet pipe
    {1, 0, 1, [] {
       if (Chained()) return Refusal();
       if (!at(1)) return;
       say(1521, 0, 1);
     }},
    // (2, 0, 1)
    {2, 0, 1, Refusal},
    // (4, 0, 1): use the outlet pipe: three remarks, the third from then on
    {4, 0, 1, [] {
       if (Chained()) return;
       if (OUTLET_LOOK == 0) {
         say(1522, 0, 1);
         OUTLET_LOOK = 1;
       } else if (OUTLET_LOOK == 1) {
         say(1523, 0, 1);
         OUTLET_LOOK = 2;
       } else if (OUTLET_LOOK == 2) {
         say(1524, 0, 1);
       }
     }},
    // (1, 0, 5): look at the other inlet pipe, without a walk
    {1, 0, 5, [] {
       if (Chained()) return Refusal();
       say(1518, 0, 1);
     }},
    // (2, 0, 5)
    {2, 0, 5, Refusal},
    // (4, 0, 5)
    {4, 0, 5, [] {
       if (Free()) Refusal();
     }},
    // (1, 0, 3): look at the restraints
    {1, 0, 3, [] {
       if (Chained()) {
         ani();
         say(1513, 0, 1);
         anim({1, 9, 0, 31, 0, 0, 0, 0, 360, 156, 104, 132});
       } else {
         say(1516, 0, 1);
       }
     }},
    // (2, 0, 3)
    {2, 0, 3, [] {
       if (Chained()) say(1515, 0, 1, 1);
       else Refusal();
     }},
    // (4, 0, 3): use the restraints with no item
    {4, 0, 3, [] {
       if (Chained()) {
         ani();
         say(1514, 0, 1);
         anim({1, 9, 0, 31, 0, 0, 0, 0, 360, 156, 104, 132});
       } else {
         say(1517, 0, 1);
       }
     }},
    // (4, 11, 3): item 11 on the restraints: the hero frees himself
    {4, 11, 3, [] {
       if (!Chained()) return;
       zeb_gfx_off = 0;
       set_cross();
       anim({1, 3, 0, 102, 1, 413, 310, 0, 336, 64, 132, 260});
       take_away(11);
       ZEB_FREE = 1;
     }},
    // (1, 0, 4): look at the old pipe
    {1, 0, 4, [] {
       if (Chained()) return Refusal();
       if (PIPE_LOOK == 1) return say(1533, 0, 1);
       if (!at(4)) return;
       ani();
       say(1528, 0, 1);
       anim({1, 10, 0, 24, 1, 480, 354, 78, 468, 160, 128, 200});
     }},
    // (4, 0, 4)
    {4, 0, 4, [] {
       if (Free()) say(1529, 0, 1);
       else Refusal();
     }},
    // (2, 0, 4): kick the old pipe
    {2, 0, 4, [] {
       if (Chained()) return Refusal();
       if (!at(4)) return;
       KickPipe();
     }},
}};

}  // namespace

const LocationRows Loc116Rows{kRows};
