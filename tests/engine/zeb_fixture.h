// Shared set-up of the engine's unit tests: the 640 x 480 mode on the in-process virtual PC and
// the drawing state reset between tests.
#pragma once
#include <cstdint>
#include <string>

// Sets VESA mode 101h with a window granularity of `gran_kb`, builds the row and block tables and
// clears the planes, the counters and every descriptor and text slot.
void ZebTestScreen(uint32_t gran_kb = 64);
// Byte of video memory at pixel (x, y).
uint8_t Vram(int x, int y);
// The hand-off file of a new game (the start state of the inventory, the money and the story).
std::string NewGameHandoff();
