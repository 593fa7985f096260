// The installer's one-line text entry field.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// Edits `text` (a buffer of at least 256 bytes) in the large font at (x, y) in a field `width`
// pixels wide: Enter takes the edit into `text`, Esc leaves it as it was. Keys are read from the
// BIOS buffer while the installer's keyboard handler is removed.
void EditText(char* text, int32_t x, int32_t y, int32_t width);

// The edit in progress: the text with the cursor behind it, its length without the cursor, the
// advance it was last drawn with and the field's width.
struct FieldEdit {
  std::array<char, 256> work{};
  size_t length = 0;
  int32_t drawn = 0;
  int32_t width = 0;
};
// Starts an edit of `text` (cut to what the working copy holds).
void FieldStart(FieldEdit& e, const char* text, int32_t width);
// One key code that is not part of an extended key: Backspace removes the last character; codes
// 32..123 are appended while the drawn advance plus 16 is less than the width. `drawn` is left
// for the caller to set from the next drawing.
void FieldKey(FieldEdit& e, int key);
