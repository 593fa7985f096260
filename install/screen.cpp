/*
 * Drives the display, mouse and keyboard beneath the installer's screens. The timer started by
 * StartMouse calls MouseTick, which passes buttons and motion to MouseStep; that moves the pointer
 * and records press and release positions for the poll loops to pick up. ShowFrame puts the work
 * buffer and the pointer on the display, and needs the timer to exist.
 */
#include "install/screen.h"

#include <cstdio>
#include <cstring>

#include "install/draw.h"
#include "install/installer.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/lowmem.h"
#include "platform/mouse.h"
#include "platform/ports.h"
#include "platform/sound.h"

uint16_t MouseButtons = 0;
int16_t MouseMotionX = 0, MouseMotionY = 0;
int32_t ButtonHeld = 0;
int32_t ClickX = 0, ClickY = 0;
int32_t PressX = 0, PressY = 0;
int32_t MouseTimer = -1;
std::array<uint8_t, 768> InstallPalette{};
volatile bool QuitRequested = false;

namespace {

KeyboardHandler OldKeyboardVector = nullptr;
bool keyboard_saved = false;
uint16_t vesa_segment = 0, vesa_selector = 0;
bool vesa_block = false;

uint16_t Word(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

void Int10(RealModeRegs& r) { dpmi_real_int(0x10, r); }

}  // namespace

// Counts the granularity units in a 64 KB bank: 4 gives 16, and 64 gives 1. Values such as 0 or 1
// take the default, so there is no division by zero.
uint32_t BankStepFor(uint32_t granularity_kb) {
  switch (granularity_kb) {
    case 64: case 32: case 16: case 8: case 4: case 2: return 64 / granularity_kb;
    default: return 64;
  }
}

void SetVesaMode(int32_t mode) {
  if (!vesa_block) {
    // 32 paragraphs are 512 bytes: the first 256 take the controller information, and the mode
    // information goes 10h paragraphs further on. The block is kept for later calls.
    if (dpmi_alloc_dos(32, &vesa_segment, &vesa_selector) != 0) FailInstall("No VESA detected!\n");
    vesa_block = true;
  }
  RealModeRegs r{};
  r.eax = 0x4F00;
  r.es = vesa_segment;
  Int10(r);
  const uint8_t* info = lowmem(vesa_segment, 0);
  if (std::memcmp(info, "VESA", 4) != 0) FailInstall("No VESA detected!\n");

  // The mode list: 16-bit numbers through the far pointer at 0Eh, ended by FFFFh; a list that
  // runs off the low memory ends there.
  const uint32_t list = uint32_t(Word(info + 0x10)) * 16 + Word(info + 0x0E);
  bool found = false;
  // The bound of 8000h entries, 64 KB of list, ends the search even if no FFFFh turns up.
  for (uint32_t i = 0; i < 0x8000 && !found; ++i) {
    const uint8_t* p = lowmem(list + 2 * i);
    if (!p || !lowmem(list + 2 * i + 1)) break;
    const uint16_t m = Word(p);
    if (m == 0xFFFF) break;
    found = m == uint16_t(mode);
  }
  if (!found) {
    char message[64];
    std::snprintf(message, sizeof message, "Mode %i support has not been detected!\n", int(mode));
    FailInstall(message);
  }

  r = RealModeRegs{};
  r.eax = 0x4F01;
  r.ecx = uint32_t(mode);
  r.es = uint16_t(vesa_segment + 0x10);
  Int10(r);
  BankStep = BankStepFor(Word(lowmem(uint16_t(vesa_segment + 0x10), 4)));

  r = RealModeRegs{};
  r.eax = 0x0003;
  Int10(r);
  r = RealModeRegs{};
  r.eax = 0x4F02;
  // The mask clears bits 14 and 15, which asks for the banked window rather than a linear one and
  // for cleared screen memory.
  r.ebx = uint32_t(mode) & 0x3FFF;
  Int10(r);
}

uint16_t ResetMouse() {
  MouseRegs r;
  r.ax = 0;
  mouse_int33(r);
  return r.ax;
}

void ReadMouse() {
  MouseRegs r;
  r.ax = 3;
  mouse_int33(r);
  MouseButtons = r.bx;
  r = MouseRegs{};
  // Function 0Bh reports the motion since its last call and resets the counts, so a further caller
  // of ReadMouse would take motion away from the tick.
  r.ax = 0x0B;
  mouse_int33(r);
  MouseMotionX = int16_t(r.cx);
  MouseMotionY = int16_t(r.dx);
}

void MouseTick() {
  ReadMouse();
  MouseStep(MouseButtons, MouseMotionX, MouseMotionY);
}

void MouseStep(uint16_t buttons, int16_t motion_x, int16_t motion_y) {
  MouseButtons = buttons;
  PointerX += motion_x;
  if (PointerX > kScreenWidth - 1) PointerX = kScreenWidth - 1;
  if (PointerX < 0) PointerX = 0;
  PointerY += motion_y;
  if (PointerY > kScreenHeight - 1) PointerY = kScreenHeight - 1;
  if (PointerY < 0) PointerY = 0;
  // The press position follows the pointer while a button is down, so dragging off an image button
  // shows it as normal again.
  if (MouseButtons != 0) {
    ButtonHeld = 1;
    PressX = PointerX;
    PressY = PointerY;
  } else if (ButtonHeld == 1) {
    // Reached once per release, as ButtonHeld drops to 0. A second release before TakeClick
    // replaces the first.
    ClickX = PointerX;
    ClickY = PointerY;
    ButtonHeld = 0;
  }
}

void StartMouse(int32_t x, int32_t y) {
  SetPointerPos(x, y);
  MouseTimer = AIL_register_timer(&MouseTick);
  AIL_set_timer_frequency(MouseTimer, 30);
  AIL_start_timer(MouseTimer);
}

void TakeClick(int32_t& x, int32_t& y) {
  // The tick runs only at interrupt points, so the two reads come from one release.
  x = ClickX;
  y = ClickY;
  // The pointer is clamped to 0 and above, so -1 cannot be mistaken for a real click.
  ClickX = ClickY = -1;
}

void DrawPointerLocked() {
  // With the tick stopped, the pointer cannot move while it is being drawn.
  AIL_stop_timer(MouseTimer);
  DrawPointer();
  AIL_start_timer(MouseTimer);
}

void ShowFrame() {
  // The copy comes first, as it would otherwise cover the pointer.
  CopyWorkToDisplay();
  DrawPointerLocked();
  PresentScreen(DisplayBuffer.data());
  clock_poll();
}

void KeyboardInterrupt() {
  (void)port_in8(0x60);
  // Signals end of interrupt to the controller; without it no further key interrupts would be
  // delivered.
  port_out8(0x20, 0x20);
}

void HookKeyboard() {
  OldKeyboardVector = keyboard_get_handler();
  keyboard_saved = true;
  keyboard_set_handler(&KeyboardInterrupt);
}

void UnhookKeyboard() {
  // The flag, not the pointer, tells whether a handler was saved, so a null one is put back too.
  if (keyboard_saved) keyboard_set_handler(OldKeyboardVector);
}

void SetInstallPalette() {
  // Colours lie as triples: entry 10 comes from bytes 30 to 32.
  for (int32_t i = 0; i < 256; ++i)
    SetPaletteEntry(i, InstallPalette[size_t(3 * i)], InstallPalette[size_t(3 * i + 1)],
                    InstallPalette[size_t(3 * i + 2)]);
}

void DrawBaseScreen() {
  SetBlitPos(0, 0);
  Blit(BackgroundImage, kScreenWidth, kScreenHeight);
  SetFillColour(239);
  // The two fills leave the picture visible above row 300 and in the 15 leftmost columns of the
  // bottom strip.
  FillRect(0, 300, 639, 464);
  FillRect(15, 465, 639, 479);
}

void ResetScreenState() {
  MouseButtons = 0;
  MouseMotionX = MouseMotionY = 0;
  ButtonHeld = 0;
  ClickX = ClickY = 0;
  PressX = PressY = 0;
  MouseTimer = -1;
  OldKeyboardVector = nullptr;
  keyboard_saved = false;
  // Makes the next SetVesaMode allocate a new block.
  vesa_block = false;
  QuitRequested = false;
}
