// Location 107: the top-floor landing: the lift door (into the lift, 112) and the floor exit to
// the apartment (105).
#include <array>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/tower/tower.h"

namespace {

constexpr int32_t L = 107;

// The lift doors in slot 2: video 2 opens them for an arrival, video 1 for the way in.
constexpr AnimCall kArrival = {2, 2, 0, 13, 1, 235, 472, 26, 168, 192, 72, 200};
constexpr AnimCall kIntoLift = {2, 1, 0, 13, 1, 235, 472, 26, 168, 192, 72, 200};

void SetUp() {
  RenameObject(1, "Lift");
  RenameObject(3, "Plant");
  RenameObject(4, "Flowerpot");
  RenameObject(5, "Plant");
  objectoff(2, 1);
  objectoff(4, 1);
  objectoff(5, 1);
  objectoff(3, 1);
  open_videos({{1, "smack\\TT_CML\\cml1.smk", 168, 192}, {2, "smack\\TT_CML\\cml2.smk", 168, 192}});
  stamp("smack\\TT_CML\\cml1.smk", 168, 192);
  if (oldroom == 112) anim(kArrival);
  set_exit_points(4, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 5> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (1, 0, 1) the lift
    {1, 0, 1, [] { say(1582, 0, 1); }},
    // (4, 0, 1) into the lift
    {4, 0, 1, [] {
       if (!at(1)) return;
       anim(kIntoLift);
       after_slot(L, 2, 1, 1);
     }},
    {13, 1, 1, [] { exit_to(L, 112, 2, 91, 8); }},
    // (6, 0, 4) to the apartment
    {6, 0, 4, [] { exit_to(L, 105, 2, 52, 5); }},
}};

}  // namespace

const LocationRows Loc107Rows{kRows};
