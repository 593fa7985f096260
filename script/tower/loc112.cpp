// Location 112: inside the lift. The panel opens the lift screen; the floor chosen there decides
// where the lift goes: floor 4 to the top-floor landing (107), floors 2 and 3 to the corridor
// (111), floor 1 (and a screen that could not open) to the ground-floor lift lobby (113). Until
// the missing button (item 44) is fitted, the screen does not take floor 4. No floor exit.
#include <array>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "screens/lift.h"
#include "script/blocks.h"
#include "script/storyflags.h"
#include "script/tower/tower.h"

namespace {

constexpr int32_t L = 112;

// The doors closing (video 4) and opening (video 3) in slot 2.
constexpr AnimCall kDoorsClose = {2, 4, 0, 14, 0, 0, 0, 0, 24, 0, 276, 452};
constexpr AnimCall kDoorsOpen = {2, 3, 0, 14, 0, 0, 0, 0, 24, 0, 276, 452};

void SetUp() {
  open_videos({{1, "smack\\TT_LI\\li3.smk", 264, 120, 104, 292},
               {2, "smack\\TT_LI\\li4.smk", 268, 120, 96, 292},
               {3, "smack\\TT_LI\\li1.smk", 24, 0},
               {4, "smack\\TT_LI\\li2.smk", 24, 0},
               {5, "smack\\TT_LI\\li5.smk", 24, 0},
               {6, "smack\\TT_LI\\li6.smk", 24, 0}});
  RenameObject(1, "Lift Panel");
  if (TT_LI_BUTTON == 1) stamp("smack\\TT_LI\\LI7.smk", 336, 192);   // the fitted button
}

constexpr std::array<HandlerRow, 9> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (1, 0, 1) the panel: the first look shows the missing button
    {1, 0, 1, [] {
       if (!at(1)) return;
       if (TT_LI_LOOK == 0) {
         say(1729, 0, 2, 1);
         TT_LI_LOOK = 1;
         face(65);
         after_voice(L, 1, 1);
       } else {
         say(1731, 0, 1);
       }
     }},
    {13, 1, 1, [] {
       ani();
       anim({1, 2, 1, 79, 1, 305, 428, 65, 268, 120, 96, 292});
       caption("li4", 3, 0);
     }},
    // (4, 0, 1) the panel used: the lift screen, and a ride unless the player left it
    {4, 0, 1, [] {
       if (!at(1)) return;
       face(65);
       overlay([] { FLOOR = lift(TT_LI_BUTTON); });
       if (FLOOR != 0) {
         anim(kDoorsClose);
         after_slot(L, 2, 2, 1);
       }
     }},
    // (4, 44, 1) the missing button fitted, and the screen at once
    {4, 44, 1, [] {
       set_cross();
       if (!at(1)) return;
       TT_LI_BUTTON = 1;
       TT_LI_USE = 1;
       use_up();
       overlay([] { FLOOR = lift(1); });
       stamp("smack\\TT_LI\\LI7.smk", 336, 192);
       face(65);
       if (FLOOR != 0) {
         anim(kDoorsClose);
         TT_LI_USE = 1;
         after_slot(L, 2, 2, 1);
       }
     }},
    // (13, 2, 1) the ride: a short exchange the first time, the lift's sound later
    {13, 2, 1, [] {
       if (TT_LI_USE == 0) {
         TT_LI_USE = 1;
         ani();
         caption("li3", 0, 0);
         anim({1, 1, 1, 56, 1, 305, 433, 65, 264, 120, 104, 292});
         after_slot(L, 1, 5, 1);
       } else {
         blank(1);
         voice("fx1");   // the lift's sound
         after_voice(L, 3, 1);
       }
     }},
    {13, 5, 1, [] {
       say(1728, 1, 1);
       after_voice(L, 3, 1);
     }},
    {13, 3, 1, [] {
       anim(kDoorsOpen);
       after_slot(L, 2, 4, 1);
     }},
    // (13, 4, 1) the lift arrives by the floor chosen
    {13, 4, 1, [] {
       if (FLOOR == 4) exit_to(L, 107, 0, 91, 5);
       else if (FLOOR == 2 || FLOOR == 3) exit_to(L, 111, 5, 52, 5);
       else exit_to(L, 113, 0, 52, 5);
     }},
}};

}  // namespace

const LocationRows Loc112Rows{kRows};
