#include "tests/script/invariants.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/runtime.h"
#include "engine/smack.h"
#include "engine/text.h"
#include "script/script.h"

namespace {

bool Matches(int32_t key, int32_t value) { return key == value || key == kAnyKey; }

LocationRows RowsOf(int32_t location) {
  if (TestLocationRows.location >= 0 && location == TestLocationRows.location) return TestLocationRows.rows;
  if (location >= 0 && location < kFirstHalfLocations) return FirstHalfRows[size_t(location)];
  if (location >= 60 && location < 60 + kSecondHalfLocations) return SecondHalfRows[size_t(location - 60)];
  return {};
}

void ExpectMenuRows() {
  if (Dialog != 1) return;
  for (int32_t slot = 10; slot < 16; ++slot) {
    const TextSlot& t = TextSlots[size_t(slot)];
    if (t.timer == 0 || t.text == nullptr) continue;
    const int32_t choice = slot - 10 + 1;
    EXPECT_NE(RowFor(Loc, 9, TalkNum, choice), nullptr)
        << "location " << Loc << " offers choice " << choice << " of menu " << TalkNum << " without a row";
  }
}

bool Rowless(const std::array<int32_t, 3>& step, int32_t location, int32_t k, int32_t q) {
  return step[0] == location && step[1] == k && step[2] == q;
}

void ExpectStepRows(const std::array<int32_t, 3>& rowless) {
  const int32_t recorded = std::min<int32_t>(CallFuncCount, int32_t(CallFuncRecord.size()));
  for (int32_t i = 0; i < recorded; ++i) {
    const ScriptEvent& e = CallFuncRecord[size_t(i)];
    // (13, 0, 0) is not a step: the walker's arrival raises the event once more after a step that
    // walked and then turned the hero has cleared its keys; no row is keyed so.
    if (e.Func != 13 || (e.Ewes == 0 && e.Object == 0) || Rowless(rowless, e.Loc, e.Ewes, e.Object)) continue;
    EXPECT_NE(RowFor(e.Loc, 13, e.Ewes, e.Object), nullptr)
        << "step (13, " << e.Ewes << ", " << e.Object << ") of location " << e.Loc << " ran without a row";
  }
  if (qelrep != 0 && !(qelb == 13 && Rowless(rowless, qela, qelc, qeld))) {
    EXPECT_NE(RowFor(qela, qelb, qelc, qeld), nullptr)
        << "pending (" << qelb << ", " << qelc << ", " << qeld << ") of location " << qela << " has no row";
  }
}

}  // namespace

const HandlerRow* RowFor(int32_t location, int32_t func, int32_t ewes, int32_t object) {
  for (const HandlerRow& row : RowsOf(location))
    if (Matches(row.Func, func) && Matches(row.Ewes, ewes) && Matches(row.Object, object)) return &row;
  return nullptr;
}

void ExpectSceneInvariants(SceneChecks checks) {
  ExpectMenuRows();
  ExpectStepRows(checks.rowless_step);
  const bool chain_over = qelrep == 0 && doscript == 0 && TravOn == -1;
  if (chain_over && !checks.hero_may_stay_hidden) {
    EXPECT_EQ(zeb_gfx_off, 0) << "the hero is left hidden in location " << Loc;
    EXPECT_EQ(ZebOff, 0) << "a video still stands in for the hero in location " << Loc;
    EXPECT_EQ(AniZebOff, 0) << "the hero waits for a parked animation in location " << Loc;
  }
}

int32_t RunChecked(Scene& scene, SceneChecks checks, int32_t max_passes) {
  // The run stops when a menu waits, so the menu on screen is the one to check. Otherwise the
  // run goes on until slot 1 has ended (a video that stands in for the hero hides him meanwhile)
  // and an item handed over has reached its pocket.
  int32_t passes = scene.Run(max_passes);
  while (passes < max_passes && Dialog == 0 && (onNa[1] != 0 || NewObject != 0 || InventOn != 0))
    passes += scene.Run(1);
  ExpectSceneInvariants(checks);
  return passes;
}
