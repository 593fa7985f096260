/*
 * Weak definitions that ordinary ones elsewhere replace at link time.
 */
#include "screens/savefile_pending.h"

__attribute__((weak)) int32_t delayskip = 0;
__attribute__((weak)) bool savegame(const char*) { return false; }
__attribute__((weak)) bool loadgame(const char*) { return false; }
