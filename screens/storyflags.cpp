/*
 * Defines two story flags, both 0 at program start.
 */
#include "screens/storyflags.h"

int32_t NB_BAR_VISITED = 0;
int32_t USED_HITS = 0;
