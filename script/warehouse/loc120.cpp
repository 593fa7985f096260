// Location 120: the overhead bridge: stairs up to the warehouse door (117) and floor area 1 back
// to the doorway (118). On the way to the warehouse level (doomend 3) the hero walks straight on
// to the door.
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/warehouse/warehouse.h"

namespace {

constexpr int32_t L = 120;

void SetUp() {
  ambient("wavs\\wrhousel.wav", 200);
  RenameObject(3, "Stairs");
  RenameObject(1, "Door");
  RenameObject(2, "Bridge");
  open_videos({{1, "smack\\WH_OHB\\ohb3.smk", 468, 128}, {2, "smack\\WH_OHB\\ohb4.smk", 468, 124}});
  if (oldroom == 117) anim({1, 2, 0, 49, 1, 548, 460, 0, 468, 124, 112, 328});   // down the stairs
  if (doomend == 3) {
    zeb_gfx_off = 1;
    now(L, 1, 10);
  }
  set_exit_points(1, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 13> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (13, 1, 10): on the way to the warehouse level: up the stairs
    {13, 1, 10, [] {
       anim({1, 1, 0, 45, 1, 320, 470, 52, 468, 128, 108, 344});
       after_slot(L, 1, 2, 10);
     }},
    // (13, 2, 10)
    {13, 2, 10, [] { exit_to(L, 117, 0, 52, 8); }},
    // (1, 0, 2)
    {1, 0, 2, [] { say(1732, 0, 1); }},
    // (5, 0, 2)
    {5, 0, 2, [] { say(1733, 0, 1); }},
    // (3, 0, 2)
    {3, 0, 2, [] { say(1734, 0, 1); }},
    // (4, 0, 2)
    {4, 0, 2, [] { say(1735, 0, 1); }},
    // (2, 0, 2)
    {2, 0, 2, [] { say(1736, 0, 1); }},
    // (4, 0, 3): up the stairs
    {4, 0, 3, [] {
       if (!at(3)) return;
       zeb_gfx_off = 1;
       anim({1, 1, 0, 45, 0, 0, 0, 0, 468, 128, 108, 344});
       after_slot(L, 1, 1, 3);
     }},
    // (13, 1, 3)
    {13, 1, 3, [] { exit_to(L, 117, 0, 52, 5); }},
    // (1, 0, 1)
    {1, 0, 1, [] { say(1741, 0, 1); }},
    // (4, 0, 1)
    {4, 0, 1, [] { say(1735, 0, 1); }},
    // (6, 0, 1): down to the doorway
    {6, 0, 1, [] { exit_to(L, 118, 1, 78, 5); }},
}};

}  // namespace

const LocationRows Loc120Rows{kRows};
