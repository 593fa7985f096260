// The installer's machine layer: VESA mode 101h and the bank step, the palette, the base screen,
// the frame present with the pointer, the 30 Hz mouse tick with its press and click state, and
// the keyboard handler that swallows keys while the mouse-driven screens are up.
#pragma once
#include <array>
#include <cstdint>

extern uint16_t MouseButtons;
extern int16_t MouseMotionX, MouseMotionY;
extern int32_t ButtonHeld;
extern int32_t ClickX, ClickY;   // the last release; -1 once taken; 0 at start
extern int32_t PressX, PressY;
extern int32_t MouseTimer;
extern std::array<uint8_t, 768> InstallPalette;

// Set once the window is closed (or Ctrl-C): the screens end the run at their next pass.
extern volatile bool QuitRequested;

// BankStep for a window granularity in KB.
uint32_t BankStepFor(uint32_t granularity_kb);
// Sets the mode and BankStep, or ends the installer with a message.
void SetVesaMode(int32_t mode);
uint16_t ResetMouse();
void ReadMouse();
void MouseTick();
// One tick's pointer and click logic on the driver's button bits and motion counts.
void MouseStep(uint16_t buttons, int16_t motion_x, int16_t motion_y);
void StartMouse(int32_t x, int32_t y);
// Takes the pending click as one pair (both -1 afterwards); (-1, -1) when none is pending.
void TakeClick(int32_t& x, int32_t& y);
void DrawPointerLocked();
void ShowFrame();
void KeyboardInterrupt();
void HookKeyboard();
void UnhookKeyboard();
void SetInstallPalette();
void DrawBaseScreen();
// Resets the mouse and keyboard state for a fresh start.
void ResetScreenState();
