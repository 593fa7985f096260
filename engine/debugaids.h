// Aids for the engine's developers; nothing in the game calls them.
#pragma once
#include <array>
#include <cstdint>

extern int32_t DEBUG_FILE_OPEN;
extern std::array<int32_t, 3> ZEBSAVEVARS;
extern int32_t SAVEIDS;
extern int32_t CYCLECOUNT;

[[noreturn]] void DebugEnd(const char* message, const char* filename, int32_t linenumber);
void DebugFileWrite(const char* message, int32_t value, const char* filename, int32_t linenumber);
void DebugFileWrite4(const char* message, int32_t loc, int32_t func, int32_t ewes, int32_t obj,
                     const char* filename, int32_t linenumber);
void TIMEONCOLOUR();
void TIMEOFFCOLOUR();
void SCREENDUMPSAVE();
void PRINTZEBCOORDS();
// Writes the perspective values and the walk-to point of object SAVEIDS into a location data
// file held whole in memory (`size` bytes).
void SETLOCATION(uint8_t* image, int32_t size);
