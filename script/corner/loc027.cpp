// Location 27: a wooden fence. The third kick breaks through it: a full-screen video, then the
// fence's other side (9). Floor area 1 leads back to the gallery wall (13).
#include <array>

#include "engine/hero.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "engine/sprites.h"
#include "script/blocks.h"
#include "script/corner/corner.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 27;

// The location's animation calls, T1 and T2 (index k is Tk).
constexpr AnimCall T[] = {
    {},
    {1, 1, 0, 33, 1, 371, 446, 39, 288, 144, 192, 292},   // T1: the fence breaks
    {1, 2, 1, 29, 1, 371, 446, 39, 304, 196, 148, 240},   // T2: a kick at the fence
};

void SetUp() {
  RenameObject(1, "Wooden Fence");
  open_videos({{1, "smack\\DT_WF\\wf1.smk", 288, 144}, {2, "smack\\DT_WF\\wf2.smk", 304, 196, 148, 240}});
  stamp("smack\\DT_WF\\wf3.smk", 284, 128);
  set_exit_points(1, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 8> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2-5: look, use (no item), talk, pick up 1
    {1, 0, 1, [] { say(464, 0, 0, 1); }},
    {4, 0, 1, [] { say(465, 0, 0, 1); }},
    {5, 0, 1, [] { say(466, 0, 0, 1); }},
    {3, 0, 1, [] { say(467, 0, 0, 1); }},
    // 6: kick 1: at object 1; the third kick breaks through, later ones only hurt
    {2, 0, 1, [] {
       if (!at(1)) return;
       count_up(ATT_FENCE);
       if (ATT_FENCE == 3) {
         anim(T[1]);
         zeb_gfx_off = 1;
         after_slot(L, 1, 1, 1);
       } else if (ATT_FENCE < 3) {
         anim(T[2]);
       } else {
         ani();
         lines(468, 0, 1, 1);
         anim(T[2]);
         voice(468);
       }
     }},
    // 7: step 1 of sequence 1: through the fence to location 9
    {13, 1, 1, [] { exit_via(L, "smack\\DT_CFAW\\dt_cfaw2.smk", 240, 9, 6, 0, 5); }},
    // 8: walk to area 1: back to the gallery wall
    {6, 0, 1, [] { exit_to(L, 13, 2, 0, 5); }},
}};

}  // namespace

const LocationRows Loc027Rows{kRows};
