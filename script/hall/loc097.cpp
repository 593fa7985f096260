// Location 97: the arch hall. Eight archways all lead back into the hall: the hero comes out of
// another archway, drawn at random, with a comment that changes the first few times.
#include "engine/hero.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/verbs.h"
#include "script/blocks.h"
#include "script/hall/hall.h"
#include "script/storyflags.h"

namespace {

constexpr int32_t L = 97;

// Where the hero stands in archway 1..8.
constexpr int32_t kArchway[8][2] = {{46, 386},  {116, 354}, {168, 330}, {206, 316},
                                    {442, 318}, {472, 332}, {522, 354}, {590, 386}};

// Out of an archway: never the one he went into.
void ComeOutOfAnArchway() {
  do ADD_TEST_VAR = ScriptRand() % 8 + 1;
  while (ADD_TEST_VAR == ARCH_ENT);
  ZebyX = kArchway[ADD_TEST_VAR - 1][0];
  ZebyY = kArchway[ADD_TEST_VAR - 1][1];
  if (ARCHES_ENTERED == 0) {
    say(1484, 0, 0);
  } else if (ARCHES_ENTERED >= 1 && ARCHES_ENTERED <= 4) {
    do ADD_TEST_VAR = ScriptRand() % 3;
    while (ADD_TEST_VAR == PREV_COMMENT);
    static constexpr int32_t kComment[3] = {1485, 1481, 1483};
    say(kComment[ADD_TEST_VAR], 0, 0);
    PREV_COMMENT = ADD_TEST_VAR;
  } else {
    say(1482, 0, 0);
  }
  count_up(ARCHES_ENTERED);
}

void SetUp() {
  RenameObject(1, "Main Entrance");
  for (int32_t k = 2; k <= 9; ++k) RenameObject(k, "An Archway");
  objectoff(10, 1);
  if (oldroom == 97) ComeOutOfAnArchway();
  set_exit_points(0, 17, 65535, 65535, 65535);
}

// Into archway K - 1 (object K): the hall again.
template <int32_t K>
void IntoArchway() {
  if (!at(K)) return;
  ARCH_ENT = K - 1;
  oldroom = L;
  GotoRoom(L, 0, 0, 5);
}

constexpr std::array<HandlerRow, 14> kRows = {{
    // set-up
    {11, 0, 0, SetUp},
    // (4, 0, k), k = 2..9: the archways
    {4, 0, 2, IntoArchway<2>},
    {4, 0, 3, IntoArchway<3>},
    {4, 0, 4, IntoArchway<4>},
    {4, 0, 5, IntoArchway<5>},
    {4, 0, 6, IntoArchway<6>},
    {4, 0, 7, IntoArchway<7>},
    {4, 0, 8, IntoArchway<8>},
    {4, 0, 9, IntoArchway<9>},
    // the main entrance
    {1, 0, 1, [] { if (at(1)) say(1486, 0, 0); }},
    {4, 0, 1, [] { if (at(1)) now(L, 10, 1); }},
    // floor areas 0 and 17
    {6, 0, 0, [] { exit_to(L, 98, 0, 52, 5); }},
    {6, 0, 17, [] { exit_to(L, 94, 1, 52, 5); }},
    {13, 10, 1, [] { exit_to(L, 94, 1, 52, 5); }},
}};

}  // namespace

const LocationRows Loc097Rows{kRows};
