// Location 25: inside the TV shop, with a television set and the stand of the HIT transport
// (object 2), where the paid trip from travel stand 5 starts. Floor area 1 leads back out (24).
#include <array>

#include "engine/location.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/corner/corner.h"

namespace {

constexpr int32_t L = 25;

// The location's animation calls, R1..R7 (index k is Rk).
constexpr AnimCall R[] = {
    {},
    {2, 2, 0, 80000, 0, 0, 0, 0, 560, 138, 68, 53},       // R1-R6: the screens
    {3, 3, 0, 80000, 0, 0, 0, 0, 327, 16, 68, 64},
    {4, 4, 0, 80000, 0, 0, 0, 0, 409, 202, 72, 60},
    {5, 5, 0, 80000, 0, 0, 0, 0, 287, 196, 64, 56},
    {6, 6, 0, 80000, 0, 0, 0, 0, 265, 137, 40, 40},
    {7, 7, 0, 80000, 0, 0, 0, 0, 60, 80, 108, 92},
    {1, 1, 1, 66, 1, 356, 360, 91, 316, 104, 116, 248},   // R7: the hero at the television set
};

void SetUp() {
  RenameObject(1, "Television Set");
  RenameObject(2, "HIT System");
  open_videos({{2, "smack\\DT_TVI\\advert.smk", 560, 138},
               {3, "smack\\DT_TVI\\crisp.smk", 327, 16},
               {4, "smack\\DT_TVI\\pink.smk", 409, 202},
               {5, "smack\\DT_TVI\\jump.smk", 287, 196},
               {6, "smack\\DT_TVI\\grate.smk", 265, 137},
               {7, "smack\\DT_TVI\\hit.smk", 60, 80},
               {1, "smack\\DT_TVI\\TVI8.smk", 316, 104, 116, 248}});
  for (int32_t k = 1; k <= 6; ++k) anim(R[k]);
  set_exit_points(1, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 13> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: look 1: at object 1
    {1, 0, 1, [] {
       if (!at(1)) return;
       face(91);
       say(456, 0, 0, 1);
       after_voice(L, 1, 1);
     }},
    // 3: step 1 of sequence 1
    {13, 1, 1, [] {
       ani();
       anim(R[7]);
       caption("loc25row3", 1, 0);
     }},
    // 4-7: kick, use (no item), pick up, talk 1
    {2, 0, 1, [] { say(458, 0, 0, 1); }},
    {4, 0, 1, [] { say(459, 0, 0, 1); }},
    {3, 0, 1, [] { say(460, 0, 0, 1); }},
    {5, 0, 1, [] { say(461, 0, 0, 1); }},
    // 8-11: look, talk, pick up, kick 2
    {1, 0, 2, [] { say(24, 0, 0, 1); }},
    {5, 0, 2, [] { say(25, 0, 0, 1); }},
    {3, 0, 2, [] { say(26, 0, 0, 1); }},
    {2, 0, 2, [] { say(27, 0, 0, 1); }},
    // 12: use (no item) on 2: at object 2, the trip from travel stand 5
    {4, 0, 2, [] {
       if (!at(2)) return;
       hits_trip(5);
     }},
    // 13: walk to area 1: back out to the shop's front
    {6, 0, 1, [] { exit_to(L, 24, 1, 0, 5); }},
}};

}  // namespace

const LocationRows Loc025Rows{kRows};
