#include "install/field.h"

#include <cstring>

#include "install/draw.h"
#include "install/installer.h"
#include "install/screen.h"
#include "install/text.h"
#include "platform/clock.h"
#include "platform/keyboard.h"

namespace {

constexpr char kCursor = '_';
constexpr int32_t kMargin = 16;
constexpr int kBackspace = 8, kEnter = 13, kEsc = 27;

// Prints `s` over the cleared field and presents the work picture without the pointer.
int32_t DrawField(const char* s, int32_t x, int32_t y, int32_t width) {
  SetTextPos(x, y);
  SetText(s);
  FillRect(x - 1, y - 1, x + width, y + 18);
  const int32_t drawn = PrintTextLarge();
  PresentScreen(WorkBuffer.data());
  return drawn;
}

// Waits for a key in the BIOS buffer; a closed window ends the installer meanwhile.
int ReadKey() {
  while (!keyboard_bios_key_waiting()) {
    platform_yield();
    if (QuitRequested && Installed == 0) ExitInstaller("");
  }
  return keyboard_bios_read();
}

}  // namespace

void FieldStart(FieldEdit& e, const char* text, int32_t width) {
  e.length = strnlen(text, e.work.size() - 2);
  std::memcpy(e.work.data(), text, e.length);
  e.work[e.length] = kCursor;
  e.work[e.length + 1] = 0;
  e.width = width;
  e.drawn = 0;
}

void FieldKey(FieldEdit& e, int key) {
  if (key == kBackspace && e.length > 0) --e.length;
  if (key >= 32 && key <= 123 && e.drawn + kMargin < e.width && e.length + 2 < e.work.size())
    e.work[e.length++] = char(key);
  e.work[e.length] = kCursor;
  e.work[e.length + 1] = 0;
}

void EditText(char* text, int32_t x, int32_t y, int32_t width) {
  FillRect(x - 1, y - 1, x + width, y + 18);
  UnhookKeyboard();
  // Keys typed before the field opened were swallowed by the installer's handler; drop anything
  // left in the BIOS buffer all the same, so that none of them appears in the field.
  while (keyboard_bios_key_waiting()) keyboard_bios_read();
  FieldEdit e;
  FieldStart(e, text, width);
  e.drawn = DrawField(e.work.data(), x, y, width);
  int key = 0;
  do {
    key = ReadKey();
    if (key == 0) key = ReadKey();   // an extended key: its second code, the text unchanged
    else FieldKey(e, key);
    e.drawn = DrawField(e.work.data(), x, y, width);
  } while (key != kEnter && key != kEsc);
  if (key == kEsc) {
    DrawField(text, x, y, width);
  } else {
    e.work[e.length] = 0;
    DrawField(e.work.data(), x, y, width);
    std::memcpy(text, e.work.data(), e.length + 1);
  }
  HookKeyboard();
}
