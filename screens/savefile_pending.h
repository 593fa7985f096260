// The save-file calls the options screen makes. Until the engine writes save files these are
// weak stand-ins that report failure; the engine's own definitions replace them.
#pragma once
#include <cstdint>

extern int32_t delayskip;   // the text-speed slider's position 0..10
bool savegame(const char* name);
bool loadgame(const char* name);
