// Location 42: the nut bar's stage. The set-up plays the entrance and the hero's performance,
// chosen by how often he has played (GIT_PLAY): the first two end with him back in downtown (7),
// the third with him accepted into the hall (41) and the guitar (item 34) gone. No exits.
#include <array>

#include "engine/calllib.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "script/nutbar/nutbar.h"
#include "script/storyflags.h"

namespace {

using namespace nutbar;

constexpr int32_t L = 42;

void SetUp() {
  RenameObject(1, " ");
  zeb_gfx_off = 1;
  playvids(CD("smack\\NBB_ENT\\ent1.smk"), 111);
  switch (GIT_PLAY) {
    case 0:
      open_videos({{1, "smack\\NBB_STGC\\cguitst1.smk", 248, 100}});
      BEEN_IN = 1;
      GIT_PLAY = 1;
      now(L, 2, 666);
      break;
    case 1:
      open_videos({{2, "smack\\NBB_STGC\\cguitst2.smk", 260, 104}});
      BEEN_IN = 1;
      GIT_PLAY = 2;
      now(L, 3, 666);
      break;
    case 2:
    case 3:
      BEEN_IN = 2;
      take_away(34);
      GIT_PLAY = 3;
      exit_via(L, "smack\\NBB_STGC\\cguitst3.smk", 466, 41, 0, 52, 5);
      break;
    default:
      break;
  }
}

// A booed performance in slot 1, then back to downtown once it has played.
void Booed(int32_t video, int32_t frames, Frame r) {
  anim(Slot(1, video, frames, kBackground, r));
  oldroom = L;
  GotoRoomDelay(7, 0, 0, 8);
}

constexpr std::array<HandlerRow, 3> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: step 2 of sequence 666: the first performance
    {13, 2, 666, [] { Booed(1, 118, {248, 100, 168, 244}); }},
    // 3: step 3 of sequence 666: the second
    {13, 3, 666, [] { Booed(2, 141, {260, 104, 152, 236}); }},
}};

}  // namespace

const LocationRows Loc042Rows{kRows};
