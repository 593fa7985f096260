// The pointer: mouse reading, the click map and the click dispatch, the hotspot label.
#pragma once
#include <cstdint>

#include "engine/sprites.h"

extern int32_t PanOn;          // non-zero while the verb panel is open
extern int32_t l_button, r_button;   // 2 up, 1 pressed and not yet taken, 0 taken
extern const char* LabelText;  // the hotspot label prepared by the pointer logic
extern int32_t LabelX, LabelY, MouseMessage;
extern int32_t clickidold;
extern int32_t DoMouseBusy;    // the pointer logic is running (it must not run twice at once)
inline int32_t& MX = sprtpoint.x;
inline int32_t& MY = sprtpoint.y;

void mouseset();
void mouseread();
void ReadMouse();
void DoMouse();
