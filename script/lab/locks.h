// The combinations of the two number-lock doors of the lower ground (wheels 1..6).
#pragma once
#include <cstdint>

struct LockCombination {
  int32_t wheel[6];
};
constexpr LockCombination kCloningRoomLock = {{4, 8, 1, 5, 2, 6}};
constexpr LockCombination kPowerRoomLock = {{7, 3, 9, 2, 6, 1}};
