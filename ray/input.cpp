/*
 * Interrupt and event handlers write the keyboard, mouse and tick state into globals, which the
 * rest of the program polls. Scan bytes go through HandleScanByte; mouse counts wait in
 * mickeyCountX and mickeyCountY until ReadMouseMotion turns their change into pointer movement.
 * InstallKeyboard saves the old handler, and RestoreKeyboard must put it back.
 */
#include "ray/input.h"

#include "platform/keyboard.h"
#include "platform/lowmem.h"
#include "platform/mouse.h"
#include "platform/ports.h"

uint8_t lastScanCode = 0;
uint8_t newKeyFlag = 0;
uint8_t extendedPrefix = 0;
std::array<uint8_t, 256> keyDown{};
uint8_t turnRightHeld = 0, turnLeftHeld = 0, moveForwardHeld = 0, moveBackHeld = 0;
int32_t rightButtonState = 0, leftButtonState = 0;
int32_t mouseEventArrived = 0;
int16_t mickeyCountX = 0, mickeyCountY = 0;
int16_t pointerX = 320, pointerY = 240;
uint32_t tickCount = 0;

namespace {

KeyboardHandler savedVector = nullptr;
bool keyboardHooked = false;
int32_t previousMickeyX = 0x8000, previousMickeyY = 0x8000;
int32_t currentMickeyX = 0x8000, currentMickeyY = 0x8000;

// The event record the driver fills (kept for completeness; the program reads the counts).
struct MouseRecord {
  int16_t condition, buttons, cursorX, cursorY;
} mouseRecord;

void KeyboardInterrupt() {
  HandleScanByte(port_in8(0x60));
  // Tells the interrupt controller that this interrupt is done; without it no further key would
  // arrive.
  port_out8(0x20, 0x20);
}

void MouseEvent(const MouseRegs& regs) {
  mouseRecord = {int16_t(regs.ax), int16_t(regs.bx), int16_t(regs.cx), int16_t(regs.dx)};
  mickeyCountX = int16_t(regs.si);
  mickeyCountY = int16_t(regs.di);
  mouseEventArrived = 1;
  // A button state is 1 after a press and 2 after a release. Releases are tested last, so an event
  // reporting both ends as released.
  if ((regs.ax & 0x08) != 0) rightButtonState = 1;
  if ((regs.ax & 0x02) != 0) leftButtonState = 1;
  if ((regs.ax & 0x10) != 0) rightButtonState = 2;
  if ((regs.ax & 0x04) != 0) leftButtonState = 2;
}

}  // namespace

void HandleScanByte(uint8_t b) {
  if (b == 0xE0) {
    extendedPrefix = 1;
    lastScanCode = 0;
    return;
  }
  lastScanCode = b;
  const uint8_t pressed = b <= 0x80 ? 1 : 0;
  int index = b & 0x7F;
  // A prefixed key uses the upper half of keyDown: 0xE0 then 0x4D sets entry 77 + 128 = 205. The
  // prefix holds for one byte.
  if (extendedPrefix != 0) {
    index += 128;
    extendedPrefix = 0;
  }
  newKeyFlag = pressed;
  keyDown[index] = pressed;
  // Tests the raw byte without the prefix, so the arrow keys and the same keys on the number pad
  // share these flags.
  switch (b) {
    case 0x4D: turnRightHeld = 1; break;
    case 0xCD: turnRightHeld = 0; break;
    case 0x4B: turnLeftHeld = 1; break;
    case 0xCB: turnLeftHeld = 0; break;
    case 0x48: moveForwardHeld = 1; break;
    case 0xC8: moveForwardHeld = 0; break;
    case 0x50: moveBackHeld = 1; break;
    case 0xD0: moveBackHeld = 0; break;
    default: break;
  }
}

void InstallKeyboard() {
  extendedPrefix = 0;
  newKeyFlag = 0;
  keyDown.fill(0);
  savedVector = keyboard_get_handler();
  keyboard_set_handler(KeyboardInterrupt);
  keyboardHooked = true;
}

void RestoreKeyboard() {
  if (!keyboardHooked) return;
  keyboard_set_handler(savedVector);
  keyboardHooked = false;
}

bool KeyboardInstalled() { return keyboardHooked; }

int InitMouse() {
  MouseRegs r;
  r.ax = 0;
  mouse_int33(r);
  if (r.ax == 0) return 0;
  dpmi_lock_region(0, sizeof(MouseRecord));
  r = MouseRegs{};
  r.ax = 7;
  r.cx = 0;
  r.dx = 639;
  mouse_int33(r);
  r = MouseRegs{};
  r.ax = 8;
  r.cx = 0;
  r.dx = 479;
  mouse_int33(r);
  r = MouseRegs{};
  r.ax = 0x1A;
  r.bx = 32;
  r.cx = 32;
  r.dx = 32;
  mouse_int33(r);
  pointerX = 320;
  pointerY = 240;
  // The mask asks for movement and for presses and releases of the left and right buttons.
  mouse_set_handler(0x1F, MouseEvent);
  return 1;
}

void ResetMouseDriver() {
  MouseRegs r;
  r.ax = 0;
  mouse_int33(r);
  mouse_set_handler(0, nullptr);
}

void ReadMouseMotion() {
  previousMickeyX = currentMickeyX;
  previousMickeyY = currentMickeyY;
  currentMickeyX = int32_t(mickeyCountX) + 0x8000;
  currentMickeyY = int32_t(mickeyCountY) + 0x8000;
  if (currentMickeyX != previousMickeyX || currentMickeyY != previousMickeyY) {
    // The 16-bit sum keeps the motion right when the driver's count wraps: from 32767 to -32768
    // the difference is -65535, which adds 1.
    pointerX = int16_t(uint16_t(pointerX) + uint16_t(currentMickeyX - previousMickeyX));
    pointerY = int16_t(uint16_t(pointerY) + uint16_t(currentMickeyY - previousMickeyY));
  }
}

void TimerTick() { ++tickCount; }

void ResetInputState() {
  lastScanCode = newKeyFlag = extendedPrefix = 0;
  keyDown.fill(0);
  turnRightHeld = turnLeftHeld = moveForwardHeld = moveBackHeld = 0;
  rightButtonState = leftButtonState = mouseEventArrived = 0;
  mickeyCountX = mickeyCountY = 0;
  previousMickeyX = previousMickeyY = currentMickeyX = currentMickeyY = 0x8000;
  pointerX = 320;
  pointerY = 240;
  // Deadlines taken from the old count, such as nextAiTick, must be reset as well.
  tickCount = 0;
}
