// The inventory: pockets, per-item tables and the inventory screen.
#pragma once
#include <array>
#include <cstdint>

extern int32_t InventOn;        // 1 = the inventory screen is requested or open
extern int32_t ObjectOn;        // 1 = an item is carried as the pointer
extern int32_t TheObject;
extern int32_t IconOffset;      // offset of the carried item's pointer picture in object.bin
extern std::array<uint8_t, 2200> ObjectGFX;
extern int32_t frominfo, outopt;

void WorkoutCharOffsets();
void ResetClickAreaScreen();
// One run of the inventory screen (frame loop, when InventOn is 1).
void InventoryScreen();
