// Location 9: the fence with a hole that leads through to the nut bar's front (7).
#include <array>

#include "engine/hero.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/downtown/downtown.h"

namespace {

constexpr int32_t L = 9;

constexpr AnimCall kThroughTheHole = {1, 1, 0, 44, 0, 0, 0, 0, 432, 160, 64, 184};   // P19

constexpr std::array<HandlerRow, 5> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(1, "Hole in fence");
       open_videos({{1, "smack\\DT_CFAW\\dt-cfaw1.smk", 432, 160}});
       set_exit_points(1, 6, 65535, 65535, 65535);
     }},
    // 2: use 1 (no item): the hero is hidden before the guard, also while he walks to the hole
    {4, 0, 1, [] {
       zeb_gfx_off = 1;
       if (!at(1)) return;
       anim(kThroughTheHole);
       after_slot(L, 1, 1, 1);
     }},
    // 3: step 1 of sequence 1: through the hole to the nut bar's front
    {13, 1, 1, [] {
       exit_via(L, "smack\\DT_CFAW\\dt_cfaw2.smk", 240, 7, 0, 52, 7);
       zeb_gfx_off = 0;
     }},
    // 4: walk to area 0: to the avenue; 5: walk to area 6: to the nut bar's front
    {6, 0, 0, [] { exit_to(L, 6, 4, 0, 7); }},
    {6, 0, 6, [] { exit_to(L, 7, 0, 52, 7); }},
}};

}  // namespace

const LocationRows Loc009Rows{kRows};
