// Location 13: the wall with graffiti where a wallet lies; looking at it, using it or picking it
// up plays the same short scene, which ends in location 16. Floor area 2 leads to location 27,
// area 3 to the guarded entrance (14), area 5 to the yard (8).
#include <array>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/startup.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/downtown/downtown.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 13;

constexpr AnimCall kWallet = {1, 1, 0, 105, 1, 320, 440, 65, 112, 0, 244, 456};   // P15

// Any action on the wallet: the hero's line, then the scene.
void Wallet() {
  if (!at(3)) return;
  face(26);
  say(167, 0, 0, 1);
  after_voice(L, 1, 3);
}

constexpr std::array<HandlerRow, 12> kRows = {{
    // 1: set-up
    {11, 0, 0, [] {
       RenameObject(3, "Wallet");
       RenameObject(1, "Fence");
       RenameObject(4, "Graffiti");
       RenameObject(2, " ");
       open_videos({{1, "smack\\dt_gaw\\gawfin1e.smk", 112, 0}});
       PlayANM(3, 1, 1, 0, 28);
       set_exit_points(2, 3, 5, 65535, 65535);
     }},
    // 2: look 3; 3: use 3 (no item); 4: pick up 3
    {1, 0, 3, Wallet},
    {4, 0, 3, Wallet},
    {3, 0, 3, Wallet},
    // 5: step 1 of sequence 3
    {13, 1, 3, [] {
       ani();
       caption("loc13row5", 0, 0);
       anim(kWallet);
       GOTWALLET = 1;
       zeb_gfx_off = 1;
       after_slot(L, 1, 2, 3);
     }},
    // 6: step 2 of sequence 3: on to location 16
    {13, 2, 3, [] { exit_to(L, 16, 0, 0, 5); }},
    // 7: look 1; 8: use 1 (no item); 9: look 4
    {1, 0, 1, [] { say(169, 0, 0, 1); }},
    {4, 0, 1, [] { say(170, 0, 0, 1); }},
    {1, 0, 4, [] { say(171, 0, 1, 1); }},
    // 10: walk to area 2; 11: walk to area 3; 12: walk to area 5
    {6, 0, 2, [] { exit_to(L, 27, 0, 39, 5); }},
    {6, 0, 3, [] { exit_to(L, 14, 5, 78, 5); }},
    {6, 0, 5, [] { exit_to(L, 8, 0, 91, 5); }},
}};

}  // namespace

const LocationRows Loc013Rows{kRows};
