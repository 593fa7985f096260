#include "engine/pointer.h"

int32_t PanOn = 0;
int32_t l_button = 2, r_button = 2;
const char* LabelText = nullptr;
int32_t LabelX = 0, LabelY = 0, MouseMessage = 0;
int32_t clickidold = 0;
int32_t DoMouseBusy = 0;

void mouseset() {}
void mouseread() {}
void ReadMouse() {}

// The click map and the verbs arrive with the pointer logic; the guard keeps the timer's call
// from running inside the frame loop's.
void DoMouse() {
  if (DoMouseBusy) return;
  DoMouseBusy = 1;
  DoMouseBusy = 0;
}
