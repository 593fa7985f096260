#include "install/field.h"

#include <array>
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

void EditText(char* text, int32_t x, int32_t y, int32_t width) {
  FillRect(x - 1, y - 1, x + width, y + 18);
  UnhookKeyboard();
  // Keys typed before the field opened were swallowed by the installer's handler; nothing is
  // waiting in the BIOS buffer, but drop anything left over all the same.
  while (keyboard_bios_key_waiting()) keyboard_bios_read();
  std::array<char, 256> work{};
  size_t length = strnlen(text, work.size() - 2);
  std::memcpy(work.data(), text, length);
  work[length] = kCursor;
  work[length + 1] = 0;
  int32_t drawn = DrawField(work.data(), x, y, width);
  int key = 0;
  do {
    key = ReadKey();
    if (key == 0) {
      key = ReadKey();
    } else {
      if (key == kBackspace && length > 0) --length;
      if (key >= 32 && key <= 123 && drawn + kMargin < width && length + 2 < work.size()) {
        work[length++] = char(key);
      }
      work[length] = kCursor;
      work[length + 1] = 0;
    }
    drawn = DrawField(work.data(), x, y, width);
  } while (key != kEnter && key != kEsc);
  if (key == kEsc) {
    DrawField(text, x, y, width);
  } else {
    work[length] = 0;
    DrawField(work.data(), x, y, width);
    std::memcpy(text, work.data(), length + 1);
  }
  HookKeyboard();
}
