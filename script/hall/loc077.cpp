// Location 77: the street in front of the hall: the front door back into the entrance hall (94)
// and the taxi pager, which calls the taxi (location 75).
#include <array>

#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/hall/hall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 77;

// The hero stepping out of the taxi: slot 1, video 4.
constexpr AnimCall kStepOut = {1, 4, 0, 36, 1, 320, 293, 52, 292, 192, 48, 188};

void SetUp() {
  blank(1);
  RenameObject(2, "The Door");
  RenameObject(1, "Pager Button");
  open_videos({{1, "smack\\GH_ESMD\\esmd1.smk", 396, 192},
               {2, "smack\\GH_ESMD\\esmd2.smk", 388, 192},
               {3, "smack\\GH_ESMD\\esmd3.smk", 296, 192},
               {4, "smack\\GH_ESMD\\esmd4.smk", 292, 192},
               {5, "smack\\GH_ESMD\\esmd5.smk", 296, 192}});
  stamp("smack\\GH_ESMD\\esmd6.smk", 280, 176);
  if (CAP_NOMONEY != 0) {
    anim(kStepOut);
    CAP_NOMONEY = 0;
  } else if (oldroom == -2) {
    playvids(CD("smack\\GH_ESS\\ess1.smk"), 28);
    playvids(CD("smack\\GH_EBMD\\ebmd1.smk"), 61);
    anim(kStepOut);
  }
}

constexpr std::array<HandlerRow, 13> kRows = {{
    // (11, 0, 0) set-up: the stepping-out scene after a ride or a taxi left without one
    {11, 0, 0, SetUp},
    // (1, 0, 2) look at the door
    {1, 0, 2, [] {
       if (!at(2)) return;
       say(1293, 0, 1);
     }},
    // (5, 0, 2) talk to the door
    {5, 0, 2, [] {
       if (!at(2)) return;
       say(1294, 0, 1);
     }},
    // (3, 0, 2) pick up the door
    {3, 0, 2, [] {
       if (!at(2)) return;
       say(1295, 0, 1);
     }},
    // (2, 0, 2) kick the door
    {2, 0, 2, [] {
       if (!at(2)) return;
       say(1296, 0, 1);
     }},
    // (4, 0, 2) use the door: into the entrance hall
    {4, 0, 2, [] {
       if (!at(2)) return;
       exit_to(L, 94, 0, 78, 5);
     }},
    // (1, 0, 1) look at the pager button (no walk-up)
    {1, 0, 1, [] { say(86, 0, 1); }},
    // (4, 0, 1) press the button
    {4, 0, 1, [] {
       if (!at(1)) return;
       anim({1, 1, 0, 34, 1, 412, 287, 78, 396, 192, 52, 100});
       after_slot(L, 1, 1, 1);
     }},
    // (13, 1, 1) the taxi service answers: none right after a ride, else one is on its way
    {13, 1, 1, [] {
       if (oldroom == -2) {
         say(87, 0, 1, 3);
       } else {
         say(88, 0, 1, 3);
         after_voice(L, 4, 1);
         DONE_NOWHERE = 1;
         USED_CAB = 1;
       }
     }},
    // (13, 4, 1) the hero's reply
    {13, 4, 1, [] {
       ani();
       caption("esmd2", 2, 0);
       anim({1, 2, 0, 45, 1, 412, 287, 78, 388, 192, 60, 100});
       after_slot(L, 1, 5, 1);
     }},
    // (13, 5, 1) the taxi arrives; the hero walks to it
    {13, 5, 1, [] {
       if (!at(3)) return;
       SpinZeb(0);
       PlayFlickVid(CD("smack\\GH_ESS\\ess1.smk"), 28);
       anim({1, 5, 0, 39, 1, 320, 293, 78, 296, 192, 44, 108});
       after_slot(L, 1, 2, 1);
     }},
    // (13, 2, 1) he gets in
    {13, 2, 1, [] {
       PlayFlickVid(CD("smack\\GH_EBMD\\ebmd1.smk"), 28);
       zeb_gfx_off = 1;
       anim({1, 3, 0, 41, 1, 320, 293, 78, 296, 192, 52, 216});
       after_slot(L, 1, 3, 1);
     }},
    // (13, 3, 1) into the taxi
    {13, 3, 1, [] { exit_to(L, 75, 0, 78, 5); }},
}};

}  // namespace

const LocationRows Loc077Rows{kRows};
