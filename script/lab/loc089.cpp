// Location 89: the generator room on the floor below, with the dial machine that starts the
// power; floor area 0 leads back to the production floor (90).
#include <array>

#include "engine/calllib.h"
#include "engine/frameloop.h"
#include "engine/sound.h"
#include "engine/verbs.h"
#include "screens/dials.h"
#include "script/blocks.h"
#include "script/lab/lab.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 89;

// The machine runs: its picture, its two endless videos and the running sound.
void MachineRuns() {
  stamp("smack\\GH_LG2M1\\m3.smk", 164, 264);
  anim({2, 1, 0, 80000, 0, 0, 0, 0, 260, 184, 112, 48});
  anim({3, 2, 0, 80000, 0, 0, 0, 0, 296, 264, 32, 24});
  ambient("wavs\\provloop.wav", 200);
}

void SetUp() {
  open_videos({{1, "smack\\GH_LG2M1\\m1.smk", 260, 184}, {2, "smack\\GH_LG2M1\\m2.smk", 296, 264}});
  RenameObject(1, "A strange device");
  if (GEN_POWER == 0) ambient("wavs\\provstop.wav", 200);
  else MachineRuns();
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

// The dial machine. Its result is kept as it comes: 1 started the machine, 0 the player left it;
// -1 (a file of the screen missing) starts nothing now, but counts as power on from then on.
void UseDevice() {
  if (!at(1)) return;
  SpinZeb(65);
  if (GEN_POWER == 0) {
    overlay([] { GEN_POWER = dials(); });
    if (GEN_POWER == 1) {
      stop_ambient();
      MachineRuns();
    }
  } else {
    say(1796, 0, 0);
  }
}

constexpr std::array<HandlerRow, 5> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // the device
    {1, 0, 1, Remark<1, 1412, kNoTurn, 0, 0>},
    {4, 0, 1, UseDevice},
    // floor area 0: the running machine's videos stop first
    {6, 0, 0, [] {
       if (GEN_POWER == 0) {
         stop_ambient();
         now(L, 1, 300);
       } else {
         anim({2, 1, 0, 1, 0, 0, 0, 0, 260, 184, 112, 48});
         anim({3, 2, 0, 1, 0, 0, 0, 0, 296, 264, 32, 24});
         stop_ambient();
         after_slot(L, 3, 1, 300);
       }
     }},
    {13, 1, 300, [] { exit_to(L, 90, 4, 0, 5); }},
}};

}  // namespace

const LocationRows Loc089Rows{kRows};
