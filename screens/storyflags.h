// The story flags the screens read (day, NB_BAR_VISITED, USED_HITS): the script's story-flag block.
#pragma once
#include <cstdint>

#include "script/script.h"
