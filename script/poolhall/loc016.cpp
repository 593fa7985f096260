// Location 16: the downtown crossing, with four exits and no objects. Coming from the gallery wall
// (13) a full-screen video shows the hero's arrival, with or without the potato bum at the corner.
// Floor area 0 leads to the pool hall's street (17), area 3 to location 24, area 7 to the street
// corner (22) and area 9 to location 23.
#include <array>

#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/poolhall/poolhall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 16;

constexpr std::array<HandlerRow, 5> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       if (oldroom == 13) {
         playvids(CD(PRE_POTATO_GONE == 0 ? "smack\\DT_LSO\\lso1.smk" : "smack\\DT_LSO\\lso2.smk"), 149);
         ZebyX = 317;
         ZebyY = 338;
       }
       if (PRE_POTATO_GONE == 1) stamp("smack\\DT_LSO\\lso3.smk", 188, 280);
       set_exit_points(0, 3, 7, 9, 65535);
     }},
    // 2: walk to area 3; 3: walk to area 7; 4: walk to area 0; 5: walk to area 9
    {6, 0, 3, [] { exit_to(L, 24, 5, 78, 5); }},
    {6, 0, 7, [] { exit_to(L, 22, 4, 26, 5); }},
    {6, 0, 0, [] { exit_to(L, 17, 1, 13, 5); }},
    {6, 0, 9, [] { exit_to(L, 23, 0, 65, 5); }},
}};

}  // namespace

const LocationRows Loc016Rows{kRows};
