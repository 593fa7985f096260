// Location 118: the warehouse doorway with a plank, between the warehouse (119, through the
// doorway) and the bridge (120, floor area 0). Once the story is on its way to the warehouse
// level (doomend 3) its set-up plays the way in and moves on to location 120 at once.
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/warehouse/warehouse.h"

namespace {

constexpr int32_t L = 118;

void SetUp() {
  RenameObject(1, "Doorway");
  RenameObject(2, "Plank");
  open_videos({{1, "smack\\WH_GHE\\ghe4.smk", 456, 172}, {2, "smack\\WH_GHE\\ghe5.smk", 456, 172}});
  ambient("wavs\\wrhousel.wav", 200);
  if (doomend == 3) {
    playvids(CD("smack\\WH_GHE\\ghe1.smk"), 100);
    playvids(CD("smack\\WH_GHE\\ghe2.smk"), 197);
    playvids(CD("smack\\WH_OHB\\ohb1.smk"), 40);
    playvids(CD("smack\\WH_GHE\\ghe3.smk"), 108);
    playvids(CD("smack\\WH_OHB\\ohb2.smk"), 73);
    oldroom = L;
    // Location 120 is entered and set up inside this call; the two steps below then run
    // with 120 loaded (its exit list becomes this one's).
    GotoRoom(120, 0, 13, 5);
  }
  if (oldroom == 119) anim({1, 1, 0, 23, 1, 477, 340, 13, 456, 172, 88, 164});
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 7> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (6, 0, 0): out to the bridge
    {6, 0, 0, [] { exit_to(L, 120, 1, 52, 5); }},
    // (1, 0, 1)
    {1, 0, 1, [] { say(1133, 0, 1); }},
    // (4, 0, 1): through the doorway into the warehouse
    {4, 0, 1, [] {
       if (!at(1)) return;
       zeb_gfx_off = 1;
       anim({1, 2, 0, 21, 0, 0, 0, 0, 456, 172, 88, 164});
       after_slot(L, 1, 1, 1);
     }},
    // (13, 1, 1)
    {13, 1, 1, [] { exit_to(L, 119, 1, 0, 5); }},
    // (1, 0, 2)
    {1, 0, 2, [] { say(1751, 0, 1); }},
    // (3, 0, 2)
    {3, 0, 2, [] { say(1752, 0, 1); }},
}};

}  // namespace

const LocationRows Loc118Rows{kRows};
