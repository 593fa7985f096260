// Pickups and the win: keys, weapons, armour, health, CDs and the clue taken within reach, the
// set-0 messages, and the win exit.
#pragma once
#include <cstdint>

// Key spin frames by level set and colour (1 red, 2 green, 3 blue; entry 0 unused).
extern const int32_t keyAnimStart[2][4];
extern const int32_t keyAnimEnd[2][4];
extern char pickupMessage[64];

// The pickup rules for one slot of the object update.
void ApplyPickup(int slot);
// True when the player is within reach of the slot's object.
bool WithinReach(int slot);
// Ends the program with the win code, at once.
[[noreturn]] void WinLevel();
