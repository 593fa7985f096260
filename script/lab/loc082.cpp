// Location 82: the laboratory's lift side, with the work bench, the pylon, the turbo lift's two
// doors, two tape machines and a torn paper (item 7). The lift (101) is entered through its door,
// floor area 5 leads to the operating side (84) and the bench to the bench side (80). Every way
// out first cuts the tape machine's endless run in slot 6 to one frame.
#include <array>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/lab/lab.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 82;

constexpr AnimCall kTapes = {6, 5, 0, 80000, 0, 0, 0, 0, 168, 232, 68, 44};
constexpr AnimCall kTapesStop = {6, 5, 0, 1, 0, 0, 0, 0, 168, 232, 68, 44};

void SetUp() {
  stamp("smack\\GH_LABL\\labl6.smk", 316, 308);
  open_videos({{1, "smack\\GH_LABL\\LABL4.smk", 212, 324},
               {2, "smack\\GH_LABL\\LABL3.smk", 124, 316},
               {3, "smack\\GH_LABL\\LABL1.smk", 264, 312},
               {4, "smack\\GH_LABL\\LABL2.smk", 272, 312},
               {5, "smack\\GH_LABL\\LABL5.smk", 168, 232}});
  ambient("wavs\\labloop.wav", 200);
  RenameObject(1, "Bench");
  RenameObject(2, "Pylon");
  RenameObject(3, "Turbo Lift");
  RenameObject(4, "Turbo Lift");
  RenameObject(5, "Tape Machine");
  RenameObject(6, "Tape Machine");
  RenameObject(7, "Torn Paper");
  if (GOTCODE1_GH_LABL == 0) PlayANM(7, 1, 1, 0, 7);
  else objectoff(7, 1);
  anim(kTapes);
  // Out of the turbo lift: its door opens and the hero steps out.
  if (oldroom == 101) anim({1, 3, 0, 56, 1, 291, 452, 13, 264, 312, 152, 152});
  set_exit_points(5, 65535, 65535, 65535, 65535);
}

// The pylon taken hold of (pick up, use): a line and the hero's shock, ending facing `facing`.
template <int32_t Facing>
void TouchPylon() {
  if (!at(2)) return;
  say(1342, 0, 1);
  ani();
  anim({1, 1, 0, 36, 1, 252, 434, Facing, 212, 324, 76, 108});
}

// The tape machines' endless run cut to one frame, then step 1 of sequence q.
template <int32_t Q>
void StopTapesThen() {
  anim(kTapesStop);
  after_slot(L, 6, 1, Q);
}

constexpr std::array<HandlerRow, 23> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the lift's doors, the bench, the pylon
    {1, 0, 3, Remark<3, 1338>},
    {1, 0, 4, Remark<4, 1338>},
    {1, 0, 1, Remark<1, 1339>},
    {1, 0, 2, Remark<2, 1340, kNoTurn, 1>},
    {5, 0, 2, Remark<2, 1341, kNoTurn, 1>},
    {3, 0, 2, TouchPylon<26>},
    {4, 0, 2, TouchPylon<13>},
    {2, 0, 2, [] {
       if (!at(2)) return;
       say(1342, 0, 1);
       anim({1, 1, 0, 36, 1, 252, 436, 13, 212, 324, 76, 108});
     }},
    // the tape machines: both looked at and used from the first one's point
    {1, 0, 5, Remark<5, 1343, kNoTurn, 2>},
    {1, 0, 6, Remark<5, 1343, kNoTurn, 2>},
    {4, 0, 5, Remark<5, 1344>},
    {4, 0, 6, Remark<5, 1344>},
    // the torn paper (item 7)
    {1, 0, 7, Remark<7, 1345>},
    {3, 0, 7, [] {
       if (!at(7)) return;
       NewObject = 7;
       anim({1, 2, 0, 20, 1, 183, 464, 0, 128, 280, 92, 188});
       object_took(7, 7, 0, 0);
       GOTCODE1_GH_LABL = 1;
     }},
    // into the turbo lift: the tapes stop, the hero steps in, the lift
    {4, 0, 4, [] {
       if (!at(4)) return;
       zeb_gfx_off = 1;
       anim(kTapesStop);
       anim({1, 4, 0, 50, 1, 291, 452, 65, 272, 312, 148, 148});
       after_slot(L, 1, 1, 444);
     }},
    {13, 1, 444, [] { exit_to(L, 101, 3, 13, 5); }},
    // floor area 5: to the operating side
    {6, 0, 5, StopTapesThen<333>},
    {13, 1, 333, [] { now(L, 3, 333); }},
    {13, 3, 333, [] { exit_to(L, 84, 4, 78, 5); }},
    // the bench: over to the bench side
    {4, 0, 1, [] {
       if (!at(1)) return;
       SpinZeb(52);
       StopTapesThen<1>();
     }},
    {13, 1, 1, [] { now(L, 3, 1); }},
    {13, 3, 1, [] { exit_to(L, 80, 3, 13, 5); }},
}};

}  // namespace

const LocationRows Loc082Rows{kRows};
