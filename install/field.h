// The installer's one-line text entry field.
#pragma once
#include <cstdint>

// Edits `text` (a buffer of at least 256 bytes) in the large font at (x, y) in a field `width`
// pixels wide: Enter takes the edit into `text`, Esc leaves it as it was. Keys are read from the
// BIOS buffer while the installer's keyboard handler is removed.
void EditText(char* text, int32_t x, int32_t y, int32_t width);
