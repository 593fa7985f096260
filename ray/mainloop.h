// The main loop: one pass composes, reads the input, moves the player, shows and steps the
// world. Also the key table, the cheat sequence, the fire buttons, the message line, the
// automap, the quit prompt and the vertical-sync toggle.
#pragma once
#include <array>
#include <cstdint>

struct MessageSlot {
  int32_t active;
  int32_t frames;
  const char* text;
};

extern MessageSlot messageSlot;
extern int32_t cheatState;
extern uint8_t cheatLastCode;
extern int32_t mouseFireLatch, keyFireLatch;
extern uint8_t mapOn;
extern int32_t mapFade, mapLevel, mapZoom;
extern int32_t vsyncOn;
extern int32_t waterCounter;

// The five scan codes of the hidden sequence.
extern const std::array<uint8_t, 5> kCheatCodes;

void ResetMainLoopState();
void SetMessage(const char* text, int32_t frames);
[[noreturn]] void RunMainLoop();
// One pass of the loop.
void MainLoopPass();
// The first half of a pass, up to the notch: the picture of the current state.
void ComposeFrame();
void ShowMessage();
int AskQuit();
void ToggleVsync();
void DrawSprite(int x, int y, int w, int h, const uint8_t* image);
void ShadeBox(int x, int y, int w, int h, int level);
void DrawAutomap();
void CheatTracker();
void DispatchKey();
void FireButtons();
void MapFadeStep();
