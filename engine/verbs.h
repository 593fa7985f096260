// Verbs, their hot keys and the verb panel.
#pragma once

void hotkeys_mouse_pointer();
