// Location 95: the hall's travel point, reached only by the travel map. The hero stays hidden
// for the whole visit (the videos stand in for him); the location change shows him again.
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/hall/hall.h"

namespace {

constexpr int32_t L = 95;

void SetUp() {
  RenameObject(1, "Hits System");
  open_videos({{1, "smack\\GH_MEHHS\\MEHHSC.smk", 132, 104},
               {2, "smack\\GH_MEHHS\\MEHHWANW.smk", 176, 40},
               {3, "smack\\GH_MEHHS\\MEHHWAO1.smk", 176, 40}});
  if (oldroom == -1) {
    zeb_gfx_off = 1;
    anim({1, 1, 0, 76, 0, 332, 360, 0, 132, 104, 352, 376});
    oldroom = 95;
  }
  set_exit_points(1, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 9> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // floor area 1 clicked: the walk out, then location 97
    {14, 1, 0, [] {
       anim({1, 2, 0, 29, 0, 40, 360, 0, 176, 40, 336, 440});
       after_slot(L, 1, 2, 1);
     }},
    {13, 2, 1, [] { now(L, 150, 100); }},
    {13, 150, 100, [] { exit_to(L, 97, 0, 0, 5); }},
    // the travel point
    {1, 0, 1, [] { say(24, 0, 1); }},
    {5, 0, 1, [] { say(25, 0, 1); }},
    {3, 0, 1, [] { say(26, 0, 1); }},
    {4, 0, 1, [] { hits_trip(4); }},
    {2, 0, 1, [] { say(27, 0, 1); }},
}};

}  // namespace

const LocationRows Loc095Rows{kRows};
