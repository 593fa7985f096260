#include "engine/inventory.h"

int32_t InventOn = 0;
int32_t ObjectOn = 0;
int32_t TheObject = 0;
int32_t IconOffset = 0;
std::array<uint8_t, 2200> ObjectGFX{};
int32_t frominfo = 0, outopt = 0;

// The pockets and the inventory screen are not built yet. A request is dropped so that the
// frame loop does not ask again on every pass.
void WorkoutCharOffsets() {}
void ResetClickAreaScreen() {}
void InventoryScreen() { InventOn = 0; }
