// The save and load choosers: a list of the saved games in the install directory's "save" folder
// with their times and dates, scrolled by two arrows, ended with OK or Cancel; the save chooser
// also takes a typed name.
#pragma once
#include <cstdint>

// Both return 1 with "SAVE\NAME.ZEB" in fname (20 bytes) when OK was chosen, 0 when cancelled and
// -1 when a file of the chooser is missing.
int32_t pre_save(char* fname);
int32_t pre_load(char* fname);
