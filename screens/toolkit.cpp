#include "screens/toolkit.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <cstring>

#include "engine/frameloop.h"
#include "engine/palette.h"
#include "engine/pointer.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "platform/dosfs.h"
#include "platform/mouse.h"

uint16_t premouseb = 0;
int32_t retval = kScreenRunning;
int32_t debounce = 0;
int32_t omouse_x = 0, omouse_y = 0, cmpx = 0, cmpy = 0;

namespace {

int32_t kept_transfer = 0;

// The picture the last paced present put on the display: a pass that drew nothing new only
// waits for the retrace, so an open screen costs next to nothing.
std::array<uint8_t, kPlaneSize> shown{};
bool shown_valid = false;

// The samples the open screen loaded, released together when it ends.
std::array<int32_t, 32> screen_samples{};
int32_t screen_sample_count = 0;

[[maybe_unused]] bool BlockOnScreen(int32_t x, int32_t y, int32_t width, int32_t height) {
  return x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= kScreenWidth &&
         y + height <= kScreenHeight;
}

}  // namespace

void addupdatemb() {
  MouseRegs m;
  m.ax = 3;
  mouse_int33(m);
  premouseb = m.bx;
  // A press and its release can both fall between two passes, and zeb's timer, which reads the
  // buttons too, may have taken that press from the report above: the driver's press counts
  // still have it, and it counts as down for this pass.
  for (uint16_t button = 0; button < 2; ++button) {
    MouseRegs p;
    p.ax = 5;
    p.bx = button;
    mouse_int33(p);
    if (p.bx != 0) premouseb = uint16_t(premouseb | (1u << button));
  }
}

void CopyBlock(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source, int32_t width,
               int32_t height, int32_t stride) {
  assert(BlockOnScreen(x, y, width, height));
  uint8_t* dst = screen + y * kScreenWidth + x;
  for (int32_t row = 0; row < height; ++row)
    std::memcpy(dst + row * kScreenWidth, source + row * stride, size_t(width));
}

void CopyBlockMasked(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source, int32_t width,
                     int32_t height, int32_t stride) {
  assert(BlockOnScreen(x, y, width, height));
  uint8_t* dst = screen + y * kScreenWidth + x;
  for (int32_t row = 0; row < height; ++row) {
    const uint8_t* s = source + row * stride;
    uint8_t* d = dst + row * kScreenWidth;
    for (int32_t col = 0; col < width; ++col)
      if (s[col] != 0) d[col] = s[col];
  }
}

void storebackground(int32_t x, int32_t y, const uint8_t* screen, uint8_t* back) {
  assert(BlockOnScreen(x, y, kPointerSize, kPointerSize));
  for (int32_t row = 0; row < kPointerSize; ++row)
    std::memcpy(back + row * kPointerSize, screen + (y + row) * kScreenWidth + x, kPointerSize);
}

void restorebackground(int32_t x, int32_t y, uint8_t* screen, const uint8_t* back) {
  CopyBlock(x, y, screen, back, kPointerSize, kPointerSize, kPointerSize);
}

void printpointer(int32_t x, int32_t y, uint8_t* screen, const uint8_t* mouse) {
  CopyBlockMasked(x, y, screen, mouse, kPointerSize, kPointerSize, kPointerSize);
}

void printnum(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src, 24, 61, 24); }
void printlift(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src, 48, 48, 48); }
void printdial(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src, 95, 95, 286); }
void printsdial(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src, 44, 43, 396); }
void unpressall(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src, 312, 71, 312); }
void press(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src + 22152, 32, 32, 312); }
void drawball(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src, 16, 16, 16); }
void printmswitch(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src, 170, 100, 170); }
void printswitch(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src, 36, 108, 108); }
void printarrow(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src, 75, 150, 376); }
void printcan(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src, 230, 69, 376); }
void printok(int32_t x, int32_t y, uint8_t* s, const uint8_t* src) { CopyBlock(x, y, s, src, 146, 69, 376); }

void ScreenPresent() {
  WaitRetrace();
  if (shown_valid && std::memcmp(shown.data(), Screen1, shown.size()) == 0) return;
  buf2vesascn();
  std::memcpy(shown.data(), Screen1, shown.size());
  shown_valid = true;
}

void ScreenBegin() {
  // The buttons are read once and forgotten, and so are the keys typed: a press from before the
  // screen (the main flow may not have read the buttons since) is not taken as a press on it.
  addupdatemb();
  ForgetTypedKeys();
  shown_valid = false;
  screen_sample_count = 0;
}

void ScreenEnter() {
  ScreenBegin();
  PaletteFadeOff();
  kept_transfer = transfer;
  transfer = 2;
}

void ScreenRestoreTransfer() { transfer = kept_transfer; }

bool ScreenReadFile(const char* name, uint8_t* buffer, int32_t size) {
  DosFile* f = dos_fopen(CD(name), "rb");
  if (!f) return false;
  dos_fread(buffer, 1, size_t(std::max(size, 0)), f);
  dos_fclose(f);
  return true;
}

bool ScreenReadFiles(std::initializer_list<ScreenFile> files) {
  for (const ScreenFile& file : files)
    if (!ScreenReadFile(file.name, file.buffer, file.size)) return false;
  return true;
}

void ScreenReadFileOrEnd(const char* name, uint8_t* buffer, int32_t size) {
  if (ScreenReadFile(name, buffer, size)) return;
  const char* base = std::strrchr(name, '\\');
  char message[96];
  std::snprintf(message, sizeof message, "\nCannot open %s\n", base ? base + 1 : name);
  end(message);
}

int32_t ScreenLoadSample(const char* name) {
  int32_t slot = loadsample(CD(name));
  if (slot != kNoSample && screen_sample_count < int32_t(screen_samples.size()))
    screen_samples[size_t(screen_sample_count++)] = slot;
  return slot;
}

void ScreenPlay(int32_t slot, int32_t volume, int32_t pan) { playfx(slot, volume, pan); }

void ScreenReleaseSamples() {
  for (int32_t i = 0; i < screen_sample_count; ++i) killsample(screen_samples[size_t(i)]);
  screen_sample_count = 0;
}

void ScreenReadPointer() {
  int32_t x = std::clamp(mouse_x, 16, 624), y = std::clamp(mouse_y, 16, 464);
  // The driver position the timer copies from is clamped as well, so the pointer leaves an edge
  // as soon as the mouse moves back.
  mouse_x = mousey_x = x;
  mouse_y = mousey_y = y;
  omouse_x = x - 16;
  omouse_y = y - 16;
  cmpx = x;
  cmpy = y;
}

void ScreenShow(uint8_t* back) {
  buf2vesascn();
  shown_valid = false;   // the display holds this picture without the pointer
  PaletteFadeOn();
  ScreenReadPointer();
  storebackground(omouse_x, omouse_y, Screen1, back);
  retval = kScreenRunning;
  debounce = 0;
}

void ScreenReadMouse() {
  addupdatemb();
  // The timer reads the mouse only every 20 ms; a press that has just arrived is tested where the
  // pointer is now, with the motion that came before it, not where the last tick left it.
  mouseread();
  ReadMouse();
  ScreenReadPointer();
}

void ScreenPassStart(uint8_t* back) {
  ScreenPresent();
  restorebackground(omouse_x, omouse_y, Screen1, back);
  ScreenReadMouse();
}

void ScreenPassEnd(uint8_t* back, const uint8_t* pointer) {
  storebackground(omouse_x, omouse_y, Screen1, back);
  printpointer(omouse_x, omouse_y, Screen1, pointer);
}
