// The tower block lift's panel: four floor buttons, floor 4 usable only once its button is fitted.
#pragma once
#include <cstdint>

// Returns the floor 1..4 pressed, 0 when the player left with the right button, -1 when a file
// is missing. Any non-zero `gotbut` makes the top button usable. The ambient loop is stopped.
int32_t lift(int32_t gotbut);
