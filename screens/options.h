// The options screen (F6): resume, save, load, restart, the subtitle switch, the text-speed and
// volume sliders, a test sound, the credits and quit.
#pragma once
#include <cstdint>

// The volume slider's position 0..10; rebuilt from sfvol whenever the screen opens.
extern int32_t pre_volume;

// Runs the screen: 0 back to the game (resume, restart, a loaded game), -1 a file of this screen
// or of one it called is missing, -2 quit.
int32_t optionscreens();
// Reads the screen's files, draws the picture with the settings and fades it in; -1 when a file
// is missing.
int32_t printoptionscreen();
// Puts the subtitle switch into the sheet, clamps both sliders, sets every volume from the volume
// slider (open room videos too) and draws the segments of both bars.
void updatevols(uint8_t* scn);
// The highlighted and the normal look of the row whose strip starts at y.
void ohilite(int32_t y, uint8_t* screen, const uint8_t* sheet);
void ololite(int32_t y, uint8_t* screen, const uint8_t* sheet);
// The row 1..10 under a pointer at y (0 for none).
int32_t OptionRowAt(int32_t y);
