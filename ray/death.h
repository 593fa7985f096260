// The death sequence: the failure sound, the flash drains, the message box, the surroundings
// darken, a fade to black, then the program ends with the death code.
#pragma once

[[noreturn]] void PlayerDied();
// 63 steps from the flash palette toward the level palette, two retraces each.
void SettlePalette();
