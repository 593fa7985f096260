// Location 12: in front of the creamery behind a wire fence. The Yoghurt lady only giggles; the
// first look at her runs her dance once per visit. The fence gives way to a kick only after item
// 23 has been used on it, and then leads through to the crate alley (10). Floor area 5 leads to
// location 26, area 0 to location 23.
#include <array>

#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/smack.h"
#include "engine/text.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/downtown/downtown.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 12;

// The location's animation calls, P6..P14 of the area (index k is Pk).
constexpr AnimCall P[] = {
    {}, {}, {}, {}, {}, {},
    {1, 2, 0, 73, 1, 153, 402, 91, 0, 140, 280, 264},      // P6: the hero arrives (first visit)
    {2, 1, 0, 80000, 0, 0, 0, 0, 44, 120, 128, 188},       // P7: the Yoghurt lady
    {1, 3, 1, 22, 1, 357, 400, 65, 312, 148, 116, 236},    // P8: a kick at the fence
    {1, 6, 0, 23, 1, 357, 400, 65, 316, 152, 132, 232},    // P9: the fence gives way
    {1, 4, 0, 38, 1, 357, 400, 65, 320, 152, 88, 232},     // P10
    {1, 7, 0, 57, 1, 357, 400, 65, 320, 152, 88, 232},     // P11
    {1, 8, 0, 23, 1, 357, 400, 65, 320, 152, 148, 232},    // P12: through the fence
    {2, 1, 0, 1, 0, 0, 0, 0, 44, 120, 128, 188},           // P13: the Yoghurt lady still
    {1, 5, 0, 54, 1, 357, 400, 65, 320, 152, 132, 232},    // P14: item 23 on the fence
};

// The Yoghurt lady answers everything with a giggle.
void Giggle() {
  if (!at(5)) return;
  face(52);
  voice("giggle");
}

// A line said standing at the fence.
void AtFence(int32_t facing, int32_t line) {
  if (!at(1)) return;
  face(facing);
  say(line, 0, 0, 1);
}

// Leaving: the Yoghurt lady stops, then step `next` leaves once her slot has shown its frame.
void StopTheLady(int32_t next) {
  anim(P[13]);
  after_slot(L, 2, next, 1);
}

// The room videos closed and the speech cleared before the exit of step `next`.
void CloseAll(int32_t next) {
  for (int32_t n = 8; n >= 1; --n) closesmk(n);
  TextDisplayer(0, 0, 100, 0, " ", 1);
  next_pass(L, next, 1);
}

constexpr std::array<HandlerRow, 28> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(1, "Wire fence");
       RenameObject(2, "Crate");
       RenameObject(3, "Window");
       RenameObject(4, "Creamery");
       RenameObject(5, "Yoghurt Potitute");
       open_videos({{1, "smack\\DT_CRMRY\\crmry1.smk", 44, 120},
                    {2, "smack\\DT_CRMRY\\crmry2.smk", 0, 140},
                    {3, "smack\\DT_CRMRY\\crmry3.smk", 312, 148, 116, 236},
                    {4, "smack\\DT_CRMRY\\crmry4.smk", 320, 152},
                    {5, "smack\\DT_CRMRY\\crmry5.smk", 320, 152},
                    {6, "smack\\DT_CRMRY\\crmry6.smk", 316, 152},
                    {7, "smack\\DT_CRMRY\\crmry7.smk", 320, 152},
                    {8, "smack\\DT_CRMRY\\crmry8.smk", 320, 152}});
       DB_TEMP = 0;
       if (oldroom == 23 && FIRSTVISIT_DT_CRMRY == 1) {
         FIRSTVISIT_DT_CRMRY = 0;
         anim(P[6]);
         after_slot(L, 1, 50, 150);
       } else {
         anim(P[7]);
       }
       if (FENCE_FLAG == 5) stamp("smack\\DT_CRMRY\\crmry9.smk", 324, 200);
       set_exit_points(0, 5, 65535, 65535, 65535);
     }},
    // 2: step 50 of sequence 150
    {13, 50, 150, [] { anim(P[7]); }},
    // 3: look 4
    {1, 0, 4, [] {
       if (!at(5)) return;
       face(52);
       say(156, 0, 2, 1);
     }},
    // 4: look 5: the giggle, and the dance once per visit
    {1, 0, 5, [] {
       if (!at(5)) return;
       face(52);
       voice("giggle");
       if (DB_TEMP == 0) after_voice(L, 1, 5);
     }},
    // 5: step 1 of sequence 5
    {13, 1, 5, [] {
       PlayFlickVid(CD("smack\\DT_CRMEV\\ZEB_DNC1.smk"), 129);
       DB_TEMP = 1;
     }},
    // 6: use 5 (no item); 7: pick up 5; 8: talk 5
    {4, 0, 5, Giggle},
    {3, 0, 5, Giggle},
    {5, 0, 5, Giggle},
    // 9: look 1
    {1, 0, 1, [] { AtFence(65, 157); }},
    // 10: attack 1: the fence in five stages
    {2, 0, 1, [] {
       if (!at(1)) return;
       face(65);
       switch (FENCE_FLAG) {
         case 0:
           anim(P[8]);
           say(158, 0, 0, 1);
           FENCE_FLAG = 1;
           break;
         case 1:
           FENCE_FLAG = 2;
           anim(P[8]);
           after_slot(L, 1, 4, 1);
           break;
         case 2:
           anim(P[8]);
           say(161, 0, 0, 1);
           FENCE_FLAG = 3;
           after_voice(L, 2, 1);
           break;
         case 3:
           anim(P[8]);
           after_slot(L, 1, 2, 1);
           break;
         case 4:
           FENCE_FLAG = 5;
           anim(P[9]);
           after_slot(L, 1, 3, 1);
           break;
         default:
           break;
       }
     }},
    // 11: step 4 of sequence 1
    {13, 4, 1, [] {
       say(159, 0, 4, 1);
       after_voice(L, 1, 1);
     }},
    // 12: step 1 of sequence 1
    {13, 1, 1, [] {
       ani();
       caption("loc12row12", 5, 0);
       anim(P[10]);
     }},
    // 13: step 2 of sequence 1
    {13, 2, 1, [] {
       ani();
       caption("loc12row13", 0, 1);
       anim(P[11]);
     }},
    // 14: step 3 of sequence 1: through the fence
    {13, 3, 1, [] {
       zeb_gfx_off = 1;
       anim(P[12]);
       after_slot(L, 1, 5, 1);
     }},
    // 15: step 5 of sequence 1
    {13, 5, 1, [] {
       anim(P[13]);
       after_slot(L, 2, 6, 1);
     }},
    // 16: step 6 of sequence 1: out to the crate alley
    {13, 6, 1, [] { exit_to(L, 10, 0, 0, 5); }},
    // 17: use item 23 on 1: the fence loosened
    {4, 23, 1, [] {
       if (FENCE_FLAG == 4) return;
       if (!at(1)) return;
       face(65);
       set_cross();
       anim(P[14]);
       FENCE_FLAG = 4;
     }},
    // 18: look 3; 19: use 3 (no item); 20: look 2; 21: use 2 (no item)
    {1, 0, 3, [] { AtFence(65, 163); }},
    {4, 0, 3, [] { AtFence(52, 164); }},
    {1, 0, 2, [] { AtFence(65, 165); }},
    {4, 0, 2, [] { AtFence(65, 166); }},
    // 22: use 1 (no item): through the broken fence
    {4, 0, 1, [] {
       if (FENCE_FLAG != 5) return;
       if (!at(1)) return;
       face(65);
       zeb_gfx_off = 1;
       anim(P[12]);
       after_slot(L, 1, 5, 1);
     }},
    // 23: walk to area 5
    {6, 0, 5, [] { StopTheLady(8); }},
    // 24: step 7 of sequence 1 (nothing schedules it)
    {13, 7, 1, [] { CloseAll(8); }},
    // 25: step 8 of sequence 1: to location 26
    {13, 8, 1, [] { exit_to(L, 26, 0, 52, 5); }},
    // 26: walk to area 0
    {6, 0, 0, [] { StopTheLady(10); }},
    // 27: step 9 of sequence 1 (nothing schedules it)
    {13, 9, 1, [] { CloseAll(10); }},
    // 28: step 10 of sequence 1: to location 23
    {13, 10, 1, [] { exit_to(L, 23, 3, 13, 5); }},
}};

}  // namespace

const LocationRows Loc012Rows{kRows};
