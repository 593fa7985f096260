// The frame loop, the 50 Hz timer callback and the hand-over between them, and the suspension of
// the location around a full-screen screen.
#pragma once
#include <cstdint>

// 0 the frame loop may compose a frame; 1 a frame is done and the timer copies the live state;
// 2 the timer's game work is suspended (only the tick counters and the mouse go on).
extern volatile int32_t transfer;
extern uint8_t MOUSETOG;

// One pass of the frame loop.
void FrameLoopPass();
[[noreturn]] void FrameLoop();
void TIMERINT();
void InterruptMoveStuff();
void InterruptTransStuff();
// One frame composed the way the timer and the frame loop together compose it, without
// presenting it: for the last frame before a screen or a location change takes over.
void ComposeOneFrame();
void module_in();
void module_out();
// A new game (a restart chosen on the options screen).
void RestartGame();
