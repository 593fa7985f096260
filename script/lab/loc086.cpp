// Location 86: the corridor in front of the power room: its door (through the entry panel's
// number lock into the production area, 87) and floor area 0 back to the lift corridor (85).
#include <array>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/lab/lab.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 86;

void SetUp() {
  RenameObject(2, "Entry Panel");
  RenameObject(1, "Door");
  open_videos({{1, "smack\\GH_LG1PD\\LG1PD1.smk", 292, 168},
               {2, "smack\\GH_LG1PD\\LG1PD2.smk", 284, 164},
               {3, "smack\\GH_LG1PD\\LG1PD3.smk", 268, 140}});
  stamp("smack\\GH_LG1PD\\LG1PD.smk", 268, 140);
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

// The hero at the panel (hidden while its video shows him): the lock; the right combination opens
// the door, any other result gets a reply.
void RunPanel() {
  if (RunLock(kPowerRoomLock) == 1) {
    anim({1, 2, 0, 31, 1, 331, 361, 52, 284, 164, 68, 188});
    after_slot(L, 1, 2, 2);
  } else {
    now(L, 1, 220);
  }
}

// A wrong combination: the first reply comes with the panel's video; every reply shows the hero
// again (the panel's video step hid him).
void PanelReply() {
  if (PAN_RES == 0) {
    ani();
    lines(1367, 0, 0, 0);
    anim({1, 2, 0, 31, 1, 331, 361, 52, 284, 164, 68, 180});
    zeb_gfx_off = 0;
    voice(1367);
    PAN_RES = 1;
  } else {
    zeb_gfx_off = 0;
    WrongCombination(0);
  }
}

constexpr std::array<HandlerRow, 11> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the door
    {1, 0, 1, Remark<1, 1381, kNoTurn, 0, 0>},
    {4, 0, 1, Remark<1, 1382, kNoTurn, 0, 0>},
    {2, 0, 1, Remark<1, 1383, kNoTurn, 0, 0>},
    // the entry panel
    {1, 0, 2, Remark<2, 1366, kNoTurn, 1, 0>},
    {4, 0, 2, [] {
       if (!at(2)) return;
       zeb_gfx_off = 1;
       anim({1, 1, 0, 35, 1, 292, 380, 78, 292, 168, 68, 180});
       after_slot(L, 1, 1, 2);
     }},
    {13, 1, 2, RunPanel},
    {13, 1, 220, PanelReply},
    // the door opens; through the power room into the production area
    {13, 2, 2, [] {
       anim({1, 3, 0, 30, 1, 331, 361, 52, 268, 140, 104, 212});
       after_slot(L, 1, 3, 2);
     }},
    {13, 3, 2, [] {
       if (GEN_POWER != 0) exit_via(L, "smack\\GH_PROV\\gh_prv1.smk", 350, 87, 0, 26, 5);
       else exit_via(L, "smack\\GH_PROV\\gh_prv2.smk", 260, 87, 0, 26, 5);
     }},
    // floor area 0: back to the lift corridor
    {6, 0, 0, [] { exit_to(L, 85, 2, 0, 5); }},
}};

}  // namespace

const LocationRows Loc086Rows{kRows};
