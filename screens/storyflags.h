// The story flags the screens read. `day` is the script's; the two travel flags are held here
// until the story-flag block holds them.
#pragma once
#include <cstdint>

#include "script/script.h"

extern int32_t NB_BAR_VISITED;   // 1 once the hero has been in the nut bar
extern int32_t USED_HITS;        // paid trips made on the travel map
