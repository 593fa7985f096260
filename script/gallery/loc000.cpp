// Location 0: the gallery courtyard, where a new story begins. A guard stands at the gallery while
// he is there (before day 3 and until the second scrap of paper is taken); the exit, floor area 2,
// leads to the gallery square.
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/gallery/courtyard.h"
#include "script/gallery/gallery.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 0;

bool GuardPresent() { return day < 3 && GUARDGONE_CG_CRTYD == 0; }

const auto& P = kCourtyardP;

void SetUp() {
  RenameObject(1, "Centurion Guard");
  RenameObject(2, "No Entry sign");
  RenameObject(3, "Scrap of paper");
  RenameObject(4, "Scrap of paper");
  if (GuardPresent()) {
    objectoff(3, 0);
    open_videos({{1, "smack\\CG_CRTYD\\crtyd1.smk", 300, 96},
                 {2, "smack\\CG_CRTYD\\crtyd2.smk", 40, 0},
                 {3, "smack\\CG_CRTYD\\crtyd3.smk", 252, 68},
                 {4, "smack\\CG_CRTYD\\crtyd4.smk", 296, 96},
                 {5, "smack\\CG_CRTYD\\crtyd5.smk", 300, 96},
                 {6, "smack\\CG_CRTYD\\crtyd6.smk", 164, 0},
                 {7, "smack\\CG_CRTYD\\crtyd7.smk", 172, 0},
                 {8, "smack\\CG_CRTYD\\crtyd8.smk", 156, 88},
                 {9, "smack\\CG_CRTYD\\crtyd9.smk", 156, 88},
                 {10, "smack\\CG_CRTYD\\crtyd10.smk", 256, 244},
                 {11, "smack\\CG_CRTYD\\crtyd11.smk", 256, 228}});
  }
  if (GUARDGONE_CG_CRTYD == 1) {
    objectoff(3, 1);
    objectoff(4, 1);
    objectoff(1, 1);
    stamp("smack\\CG_CRTYD\\crtyd14.smk", 160, 0);
  }
  if (POWDERUSED_CG_CRTYD == 1) {
    stamp("smack\\CG_CRTYD\\crtyd14.smk", 160, 0);
    stamp("smack\\CG_CRTYD\\crtyd11.smk", 256, 228);
    objectoff(3, 1);
    anim(P[1]);
  }
  set_exit_points(2, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 29> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: look 2
    {1, 0, 2, [] { say(5, 0, 1); }},
    // 3: look 3: guard present
    {1, 0, 3, [] {
       if (!GuardPresent()) return;
       say(6, 0, 1);
       after_voice(L, 1, 3);
     }},
    // 4: step 1 of sequence 3
    {13, 1, 3, [] {
       say(7, 1, 0);
       after_voice(L, 2, 3);
     }},
    // 5: step 2 of sequence 3
    {13, 2, 3, [] { say(8, 2, 1); }},
    // 6: pick up 3: guard present
    {3, 0, 3, [] {
       if (!GuardPresent()) return;
       say(9, 0, 1);
       after_voice(L, 3, 3);
     }},
    // 7: step 3 of sequence 3
    {13, 3, 3, [] { say(10, 1, 1); }},
    // 8: look 1: guard present; at object 2
    {1, 0, 1, [] {
       if (!GuardPresent() || !at(2)) return;
       face(39);
       say(12, 0, 1, 1);
     }},
    // 9: attack 1: guard present; before the powder at object 1 the guard throws him out
    {2, 0, 1, [] {
       if (!GuardPresent()) return;
       if (POWDERUSED_CG_CRTYD == 0) {
         if (!at(1)) return;
         anim(P[2]);
       } else {
         randomresponse();
       }
     }},
    // 10: talk 1: guard present; the first talk and the later ones
    {5, 0, 1, [] {
       if (!GuardPresent()) return;
       if (POWDERUSED_CG_CRTYD == 0) {
         if (!at(2)) return;
         if (TALK2GUARD_CG_CRTYD == 1) {
           now(L, 10, 200);
           count_up(TALK2GUARD_CG_CRTYD);
         } else {
           now(L, 20, 300);
         }
       } else {
         randomresponse();
       }
     }},
    // 11: step 10 of sequence 200
    {13, 10, 200, [] {
       zeb_gfx_off = 1;
       ani();
       say(13, 0, 0);
       anim(P[3]);
       after_slot(L, 1, 11, 200);
     }},
    // 12: step 11 of sequence 200
    {13, 11, 200, [] {
       zeb_gfx_off = 0;
       TimeDelay(75);
       anim(P[4]);
       zeb_gfx_off = 1;
       say(14, 0, 0);
       after_voice(L, 12, 200);
     }},
    // 13: step 12 of sequence 200
    {13, 12, 200, [] {
       say(15, 0, 0);
       after_voice(L, 130, 200);
     }},
    // 14: step 130 of sequence 200
    {13, 130, 200, [] {
       zeb_gfx_off = 0;
       anim(P[5]);
       after_slot(L, 1, 131, 200);
     }},
    // 15: step 131 of sequence 200
    {13, 131, 200, [] {
       stamp("smack\\CG_CRTYD\\crtyd13.smk", 296, 96);
       now(L, 13, 200);
     }},
    // 16: step 13 of sequence 200: at object 1
    {13, 13, 200, [] {
       if (!at(1)) return;
       anim(P[2]);
     }},
    // 17: step 20 of sequence 300: at object 2
    {13, 20, 300, [] {
       if (!at(2)) return;
       anim(P[6]);
       zeb_gfx_off = 1;
       say(16, 0, 0);
       after_voice(L, 210, 300);
     }},
    // 18: step 210 of sequence 300
    {13, 210, 300, [] {
       zeb_gfx_off = 0;
       anim(P[7]);
       after_slot(L, 1, 211, 300);
     }},
    // 19: step 211 of sequence 300
    {13, 211, 300, [] {
       stamp("smack\\CG_CRTYD\\crtyd12.smk", 300, 96);
       now(L, 21, 300);
     }},
    // 20: step 21 of sequence 300: at object 1
    {13, 21, 300, [] {
       if (!at(1)) return;
       face(52);
       ani();
       say(17, 0, 1, 2);
       anim(P[8]);
       after_slot(L, 2, 22, 300);
     }},
    // 21: step 22 of sequence 300
    {13, 22, 300, [] { anim(P[2]); }},
    // 22: use item 10 on 1: guard present; at object 1: the powder
    {4, 10, 1, [] {
       if (!GuardPresent() || !at(1)) return;
       face(39);
       POWDERUSED_CG_CRTYD = 1;
       use_up();
       objectoff(3, 1);
       objectoff(4, 0);
       anim(P[9]);
       after_slot(L, 2, 50, 1);
     }},
    // 23: step 50 of sequence 1
    {13, 50, 1, [] {
       ani();
       say(18, 0, 2, 2);
       anim(P[10]);
       after_slot(L, 3, 51, 1);
     }},
    // 24: step 51 of sequence 1
    {13, 51, 1, [] { anim(P[1]); }},
    // 25: look 4: the voice is queued before the line
    {1, 0, 4, [] { say_voice_first(1345, 0, 0, 1); }},
    // 26: pick up 4: at object 4: item 6, and the guard is gone for good
    {3, 0, 4, [] {
       if (!at(4)) return;
       face(65);
       NewObject = 6;
       anim(P[11]);
       objectoff(4, 1);
       face(39);
       GUARDGONE_CG_CRTYD = 1;
       POWDERUSED_CG_CRTYD = 0;
     }},
    // 27: walk to area 2: while the guard writhes, one still of him first
    {6, 0, 2, [] {
       if (GUARDGONE_CG_CRTYD == 0 && POWDERUSED_CG_CRTYD == 1) {
         anim_in_place(P[12]);
         after_slot(L, 4, 101, 300);
       } else {
         now(L, 101, 300);
       }
     }},
    // 28: step 100 of sequence 300 (no row schedules it)
    {13, 100, 300, [] {
       if (GuardPresent()) {
         if (has(6)) now(L, 101, 300);
       } else {
         TextDisplayer(0, 0, 100, 0, " ", 0);
         next_pass(L, 101, 300);
       }
     }},
    // 29: step 101 of sequence 300: exit to location 2
    {13, 101, 300, [] { exit_to(L, 2, 0, 0, 5); }},
}};

}  // namespace

const LocationRows Loc000Rows{kRows};
