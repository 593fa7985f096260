// Location 110: the entrance of the tower block: two bunches of flowers (item 4), the HIT
// transport's stand 3, the front door into the lobby (114) and the floor exit back to the street
// (109). Being thrown out of the building ends here with an entry scene.
#include <array>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/sprites.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/storyflags.h"
#include "script/tower/tower.h"

namespace {

constexpr int32_t L = 110;

// The HIT stand's sprite loop in slot 3; one frame of it is the wait before a trip or a walk.
constexpr AnimCall kStandLoop = {3, 4, 1, 80000, 0, 0, 0, 0, 484, 88, 40, 48};
constexpr AnimCall kStandFrame = {3, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};

void SetUp() {
  RenameObject(1, "Flowers");
  RenameObject(2, "Flowers");
  RenameObject(3, "HIT System");
  RenameObject(4, "Door");
  stamp("smack\\TT_ENT\\ent8.smk", 200, 36);
  open_videos({{1, "smack\\TT_ENT\\ent1.smk", 204, 52},
               {2, "smack\\TT_ENT\\ent2.smk", 356, 120, 132, 232},
               {3, "smack\\TT_ENT\\ent3.smk", 500, 84, 140, 156},
               {4, "smack\\TT_ENT\\ent4.smk", 484, 88, 40, 48},
               {5, "smack\\TT_ENT\\ent5.smk", 324, 144, 116, 276},
               {6, "smack\\TT_ENT\\ent6.smk", 204, 40},
               {7, "smack\\TT_ENT\\ent7.smk", 356, 120, 132, 232}});
  anim(kStandLoop);
  set_depth(4, 0);
  set_depth(0, 1);
  if (has(4)) {
    objectoff(2, 1);
    objectoff(1, 1);
  }
  if (oldroom == 108) {   // thrown out from behind the desk
    zeb_gfx_off = 1;
    say(1536, 0, 3);
    after_voice(L, 1, 4);
  } else if (oldroom == 113) {   // thrown out from the lift lobby
    anim({1, 1, 0, 50, 1, 417, 347, 91, 204, 52, 368, 336});
    after_slot(L, 1, 3, 4);
  } else if (oldroom == 114 && ZEB_EJECTED != 0) {   // thrown out by the doorman
    anim({1, 1, 0, 50, 1, 410, 353, 91, 204, 52, 368, 336});
  } else if (oldroom == -1) {   // off the HIT transport
    anim({1, 3, 1, 35, 1, 568, 242, 91, 500, 84, 140, 156});
    oldroom = L;
  }
  set_exit_points(7, 65535, 65535, 65535, 65535);
}

// Picking up either bunch walks to object 2: the hero takes the flowers (item 4), both bunches go.
template <int32_t EndX, int32_t EndY>
void TakeFlowers() {
  if (!at(2)) return;
  anim({1, 5, 1, 15, 1, EndX, EndY, 13, 324, 144, 116, 276});
  NewObject = 4;
  objectoff(2, 1);
  objectoff(1, 1);
}

constexpr std::array<HandlerRow, 22> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (13, 1, 4) thrown out from behind the desk: the doorman's money decides what he says
    {13, 1, 4, [] {
       anim({1, 1, 0, 50, 1, 417, 347, 91, 204, 52, 368, 336});
       if (TT_DESK_KICKED == 2 && GOT_TT_CASH_TT_DESK != 0) {
         after_slot(L, 1, 2, 4);
       } else if (TT_DESK_KICKED > 2 && GOT_TT_CASH_TT_DESK != 0) {
         after_slot(L, 1, 4, 4);
       } else {
         zeb_gfx_off = 0;
       }
     }},
    // (13, 2, 4)
    {13, 2, 4, [] {
       zeb_gfx_off = 0;
       ani();
       caption("ent2", 1, 1);
       anim({1, 2, 1, 58, 1, 414, 353, 91, 356, 120, 132, 232});
     }},
    // (13, 3, 4) thrown out from the lift lobby
    {13, 3, 4, [] {
       ani();
       caption("ent7", 0, 1);
       anim({1, 7, 1, 51, 1, 415, 352, 91, 356, 120, 132, 232});
     }},
    // (13, 4, 4)
    {13, 4, 4, [] {
       zeb_gfx_off = 0;
       say(1538, 1, 1);
     }},
    // HIT stand: look, talk, pick up, use (a paid trip from stand 3), kick
    {1, 0, 3, [] {
       if (!at(3)) return;
       face(39);
       say(24, 0, 1);
     }},
    {5, 0, 3, [] { say(25, 0, 1); }},
    {3, 0, 3, [] { say(26, 0, 1); }},
    {4, 0, 3, [] {
       if (!at(3)) return;
       anim_in_place(kStandFrame);
       after_slot(L, 3, 25, 3);
     }},
    {13, 25, 3, [] { hits_trip(3); }},
    {2, 0, 3, [] { say(27, 0, 1); }},
    // flowers: look, pick up, use
    {1, 0, 2, [] {
       face(13);
       say(1543, 0, 1);
     }},
    {1, 0, 1, [] { say(1543, 0, 1); }},
    {3, 0, 2, TakeFlowers<407, 409>},
    {3, 0, 1, TakeFlowers<404, 407>},
    {4, 0, 2, [] {
       face(39);
       say(1544, 0, 1);
     }},
    {4, 0, 1, [] { say(1544, 0, 1); }},
    // (4, 0, 4) the door: into the lobby
    {4, 0, 4, [] {
       if (!at(4)) return;
       anim({1, 6, 0, 22, 1, 351, 326, 39, 200, 36, 192, 268});
       after_slot(L, 1, 15, 4);
     }},
    {13, 15, 4, [] {
       anim_in_place(kStandFrame);
       after_slot(L, 3, 16, 4);
     }},
    {13, 16, 4, [] { exit_to(L, 114, 0, 26, 5); }},
    // (6, 0, 7) back to the street
    {6, 0, 7, [] {
       anim_in_place(kStandFrame);
       after_slot(L, 3, 27, 3);
     }},
    {13, 27, 3, [] { exit_to(L, 109, 9, 0, 8); }},
}};

}  // namespace

const LocationRows Loc110Rows{kRows};
