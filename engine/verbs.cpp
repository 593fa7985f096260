#include "engine/verbs.h"

// The verb hot keys arrive with the verb panel.
void hotkeys_mouse_pointer() {}
