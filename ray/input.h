// Keyboard interrupt handler, mouse event handler and the 400 Hz tick counter.
#pragma once
#include <array>
#include <cstdint>

extern uint8_t lastScanCode;
extern uint8_t newKeyFlag;
extern uint8_t extendedPrefix;
extern std::array<uint8_t, 256> keyDown;
extern uint8_t turnRightHeld, turnLeftHeld, moveForwardHeld, moveBackHeld;
extern int32_t rightButtonState, leftButtonState;
extern int32_t mouseEventArrived;
extern int16_t mickeyCountX, mickeyCountY;
extern int16_t pointerX, pointerY;
extern uint32_t tickCount;

void InstallKeyboard();
// Puts the saved INT 9 handler back, if one was saved.
void RestoreKeyboard();
bool KeyboardInstalled();
// Handles one byte of scan code (the body of the keyboard interrupt).
void HandleScanByte(uint8_t b);
// 0 when the driver is missing (the caller ends the program), 1 when installed.
int InitMouse();
void ReadMouseMotion();
// Resets the mouse driver, which drops the event handler.
void ResetMouseDriver();
void TimerTick();
void ResetInputState();
