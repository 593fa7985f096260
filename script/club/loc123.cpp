// Location 123: the corridor by the night club's washrooms. Arriving from the back room (47)
// plays the scene of the dead biscuits, recorded in NC_DFC_BISC_DEAD, and leaves two loops
// running until the hero leaves. The men's toilets lead to location 57, the women's give a scream
// and a remark, the water valve only answers items, floor area 7 leads to the entrance hall (48)
// and area 11 to the dance floor (46).
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/club/club.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 123;

void SetUp() {
  RenameObject(5, "Mens Toilets");
  RenameObject(6, "Womens Toilets");
  RenameObject(7, "Water Valve");
  stamp("smack\\NC_DFR\\dfr20.smk", 336, 160);
  for (int32_t object = 1; object <= 4; ++object) objectoff(object, 1);
  stamp("smack\\NC_DFR\\dfr23.smk", 268, 128);
  stamp("smack\\NC_DFR\\dfr25.smk", 296, 140);
  open_videos({{1, "smack\\NC_DFR\\dfr10.smk", 236, 136},
               {2, "smack\\NC_DFR\\dfr9.smk", 224, 124},
               {3, "smack\\NC_DFR\\dfr27.smk", 0, 180, 452, 216},
               {4, "smack\\NC_DFR\\dfr4.smk", 228, 168, 148, 268}});
  if (oldroom == 47) {
    NC_DFC_BISC_DEAD = 1;
    open_videos({{5, "smack\\NC_DFR\\nc_dfr3.smk", 0, 104}});
    anim({2, 5, 0, 47, 0, 0, 0, 0, 0, 104, 352, 344});
    open_videos({{6, "smack\\NC_DFR\\dfr26.smk", 0, 0}});
    anim({4, 6, 0, 80000, 0, 0, 0, 0, 0, 0, 228, 32});
    after_slot(L, 2, 5, 1);
  }
  set_exit_points(7, 11, 65535, 65535, 65535);
}

// The scene stop: after the arrival from the back room its two loops come to rest on one frame
// before the hero leaves; otherwise the next step runs at once.
template <int32_t step, int32_t q>
void SceneStop() {
  if (oldroom == 47) {
    anim_in_place({3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    anim_in_place({4, 6, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    after_slot(L, 4, step, q);
  } else {
    now(L, step, q);
  }
}

constexpr std::array<HandlerRow, 14> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (13, 5, 1): the loop of the scene
    {13, 5, 1, [] {
       anim({3, 3, 1, 80000, 0, 0, 0, 0, 0, 180, 452, 216});
       now(L, 10, 1);
     }},
    // (13, 10, 1): the hero's remark with his reaction video
    {13, 10, 1, [] {
       ani();
       say(662, 0, 0, 0);
       anim({1, 4, 1, 60, 1, 298, 444, 78, 228, 168, 148, 268});
     }},
    // (4, 0, 5): the men's toilets
    {4, 0, 5, [] {
       if (!at(5)) return;
       face(78);
       anim({1, 2, 0, 20, 1, 246, 278, 78, 224, 124, 68, 160});
       after_slot(L, 1, 5, 5);
     }},
    {13, 5, 5, SceneStop<50, 5>},
    {13, 50, 5, [] { exit_to(L, 57, 2, 52, 5); }},
    // (4, 0, 6): the women's toilets: a scream, then the remark
    {4, 0, 6, [] {
       if (!at(6)) return;
       face(78);
       anim({1, 1, 0, 20, 1, 267, 328, 78, 236, 136, 88, 200});
       after_slot(L, 1, 5, 6);
     }},
    {13, 5, 6, [] {
       voice("fscreams");
       after_voice(L, 10, 6);
     }},
    {13, 10, 6, [] {
       stamp("smack\\NC_DFR\\dfr25.smk", 296, 140);
       say(678, 0, 0, 1);
     }},
    // (4, 240, 7): the valve: the wrench at the valve, another item on the spot, none nothing
    {4, kAnyKey, 7, [] {
       if (Ewes == 22) {
         if (at(7)) say(663, 0, 0, 1);
       } else if (Ewes != 0) {
         say(660, 0, 0, 1);
       }
     }},
    // (6, 0, 7): out to the entrance hall
    {6, 0, 7, SceneStop<60, 333>},
    {13, 60, 333, [] { exit_to(L, 48, 1, 52, 8); }},
    // (6, 0, 11): out to the dance floor
    {6, 0, 11, SceneStop<70, 333>},
    {13, 70, 333, [] { exit_to(L, 46, 1, 26, 8); }},
}};

}  // namespace

const LocationRows Loc123Rows{kRows};
