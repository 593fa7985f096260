// The generator's control panel: a main switch and three three-way switches set the targets of
// three dials that creep toward them; when all stand at the top the machine starts. The panel's
// state lives for the whole run of the program.
#pragma once
#include <cstdint>

// 1 when the machine started (the small dial reads 7 or more at the end), 0 when the player
// left with the right button before, -1 when a file is missing.
int32_t dials();

// The panel's state for the whole run (dial1f is the engine's: start-up sets it).
extern int32_t mainswitch, sw1, sw2, sw3;
extern int32_t dial1, dial2, dial3, dial1t, dial2t, dial3t, dial1d, dial2d, dial3d;
extern int32_t dial2f, dial3f, dialt, dialtf, played;
