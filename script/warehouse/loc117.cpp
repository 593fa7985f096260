// Location 117: the warehouse door. It stays locked until the story has come back from the 3D
// sewer level and gone on (doomend 2 or 3); then using it hands the story over to the 3D
// warehouse level (exit code 50, no hand-off file). Floor area 1 leads to location 120.
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/storyflags.h"
#include "script/warehouse/warehouse.h"

namespace {

constexpr int32_t L = 117;

void SetUp() {
  RenameObject(1, "Door");
  open_videos({{1, "smack\\WH_DOOR\\door1.smk", 292, 72},
               {2, "smack\\WH_DOOR\\door2.smk", 280, 32},
               {3, "smack\\WH_DOOR\\door3.smk", 256, 52}});
  stamp("smack\\WH_DOOR\\door4.smk", 268, 52);
  ambient("wavs\\wrhousel.wav", 200);
  set_exit_points(1, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 9> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (4, 0, 1): use the door: locked, or the hand-over
    {4, 0, 1, [] {
       if (!at(1)) return;
       if (doomend == 0 || doomend == 1) {
         anim({1, 1, 0, 36, 1, 336, 278, 52, 292, 72, 76, 196});
         after_slot(L, 1, 3, 1);
       } else if (doomend == 2 || doomend == 3) {
         zeb_gfx_off = 1;
         anim({1, 3, 0, 38, 0, 343, 308, 52, 256, 52, 128, 244});
         after_slot(L, 1, 2, 1);
       }
     }},
    // (13, 2, 1): the hand-over to the 3D warehouse level
    {13, 2, 1, [] {
       stop_ambient();
       endgame(50);
     }},
    // (13, 3, 1): the locked door's remark, another after the first try
    {13, 3, 1, [] {
       if (USED_WH_DOOR == 0) {
         say(1753, 0, 0);
         USED_WH_DOOR = 1;
       } else if (USED_WH_DOOR == 1) {
         say(1754, 0, 0);
       }
     }},
    // (2, 0, 1): kick the door
    {2, 0, 1, [] {
       if (!at(1)) return;
       anim({1, 2, 0, 46, 1, 339, 293, 91, 280, 32, 112, 260});
       after_slot(L, 1, 4, 1);
     }},
    // (13, 4, 1): silent after the first kick, a line after every later one
    {13, 4, 1, [] {
       if (ATTACKED_WH_DOOR != 0) say(1755, 0, 0);
       count_up(ATTACKED_WH_DOOR);
     }},
    // (1, 0, 1)
    {1, 0, 1, [] {
       face(52);
       say(1756, 0, 0);
     }},
    // (5, 0, 1)
    {5, 0, 1, [] { say(1757, 0, 0); }},
    // (6, 0, 1): down to the bridge, closed while doomend is 2
    {6, 0, 1, [] {
       if (doomend == 2) return;
       exit_to(L, 120, 1, 0, 8);
     }},
}};

}  // namespace

const LocationRows Loc117Rows{kRows};
