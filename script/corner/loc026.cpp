// Location 26: an unfinished place. On arrival the hero walks to two spots (objects 3 and 2), each
// with a short scene. Floor area 0 leads back to the creamery (12).
#include <array>

#include "engine/location.h"
#include "engine/smack.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/corner/corner.h"

namespace {

constexpr int32_t L = 26;

// The location's animation calls, S1 and S2 (index k is Sk).
constexpr AnimCall S[] = {
    {},
    {1, 1, 0, 62, 1, 310, 377, 0, 252, 192, 116, 188},    // S1: at the first spot
    {1, 2, 0, 31, 1, 307, 450, 0, 244, 172, 116, 276},    // S2: at the second
};

void SetUp() {
  for (int32_t object = 1; object <= 3; ++object) RenameObject(object, " ");
  open_videos({{1, "smack\\DT_UFB\\unfinf.smk", 252, 192}, {2, "smack\\DT_UFB\\unfins.smk", 244, 172}});
  say(1836, 0, 0, 1);
  after_voice(L, 1, 3);
  set_exit_points(0, 65535, 65535, 65535, 65535);
}

constexpr std::array<HandlerRow, 4> kRows = {{
    // 1: set-up
    {11, 0, 0, SetUp},
    // 2: step 1 of sequence 3: at object 3
    {13, 1, 3, [] {
       if (!at(3)) return;
       ani();
       caption("loc26row2", 0, 1);
       anim(S[1]);
       after_slot(L, 1, 1, 2);
     }},
    // 3: step 1 of sequence 2: at object 2
    {13, 1, 2, [] {
       if (!at(2)) return;
       ani();
       caption("loc26row3", 1, 1);
       anim(S[2]);
     }},
    // 4: walk to area 0: back to the creamery
    {6, 0, 0, [] { exit_to(L, 12, 5, 26, 5); }},
}};

}  // namespace

const LocationRows Loc026Rows{kRows};
