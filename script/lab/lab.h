// The hall's laboratory wing and lower ground: the cloning room (69), the store cupboard (71),
// the laboratory (80, 82, 84), the lower-ground corridors, production area, generator room and
// production floor (85, 86, 87, 89, 90) and the turbo lift (101).
#pragma once
#include <cstdint>

#include "script/blocks.h"
#include "script/dispatch.h"
#include "script/lab/locks.h"

extern const LocationRows Loc069Rows;
extern const LocationRows Loc071Rows;
extern const LocationRows Loc080Rows;
extern const LocationRows Loc082Rows;
extern const LocationRows Loc084Rows;
extern const LocationRows Loc085Rows;
extern const LocationRows Loc086Rows;
extern const LocationRows Loc087Rows;
extern const LocationRows Loc089Rows;
extern const LocationRows Loc090Rows;
extern const LocationRows Loc101Rows;

// The answer to a wrong or abandoned combination at either door: PAN_RES counts the failures of
// both doors together and picks the next reply; `set` is the door's colour set.
void WrongCombination(int32_t set);
// The number lock run over the location with `lock`'s combination: 1 when it opened.
int32_t RunLock(const LockCombination& lock);

// The plain remark of many rows: "at N: speech: voice V, slots 0-Last, colour set Set, facing F"
// (kNoTurn: the hero does not turn).
constexpr int32_t kNoTurn = -1;
template <int32_t N, int32_t V, int32_t Facing = kNoTurn, int32_t Last = 0, int32_t Set = 1>
void Remark() {
  if (!at(N)) return;
  if (Facing != kNoTurn) face(Facing);
  say(V, 0, Last, Set);
}
