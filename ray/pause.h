// The pause: P freezes the game and shows the frozen view through six warping effects in turn,
// drawn straight into screen memory; P again goes on.
#pragma once
#include <cstdint>

// The pause loop's counters, visible to tests.
struct PauseState {
  int32_t effect, frame, phase, wobble, zoom;
};
extern PauseState pauseState;

void PauseGame();
// Draws the current effect for one frame into the screen memory at A0000h.
void PauseEffect(PauseState& st);
