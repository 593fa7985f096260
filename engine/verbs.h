// Verbs, their hot keys and the verb panel.
#pragma once
#include <array>
#include <cstdint>

// Verb-panel state: -1 idle; 0..9 passes with the right button held; 10 open with the button
// still held; -2 open after the release; -3 closed by a click, waiting for the left release.
extern int32_t PanelState;
extern int32_t SELECTSTICK;              // motion samples still needed to move the highlight
extern std::array<int32_t, 5> exitfloorpoint;   // exit floor areas, 65535 = none

// Verb code of each panel position (look, talk, pick up, use, attack).
constexpr std::array<int32_t, 5> kVerbAtPosition = {1, 5, 3, 4, 2};

void set_lookat();
void set_talkto();
void set_pickup();
void set_use();
void set_attack();
void DoThePointer();
void hotkeys_mouse_pointer();
int32_t set_exit_points(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
void reset_exit_points();
void UpdateVerbPanel();

// The parts of the pointer logic that belong to the panel.
// One pass with the right button held (sprite top-left (x, y)): counts, and opens the panel on
// the tenth pass. Returns true while the panel is not open yet (the caller shows the plain pointer).
bool PanelPress(int32_t x, int32_t y);
// A left or right press on the open panel: chooses the highlighted verb.
void PanelChoose();
