// The placeholder locations: location numbers with a few template rows and no story.
#pragma once
#include "script/dispatch.h"

// Locations 18, 21, 28-34 and most placeholders of 60-130: set-up, look and kick on two objects.
extern const LocationRows PlaceholderRows;
// Locations 81 and 129: the same without the kick on object 1.
extern const LocationRows PlaceholderRowsNoKick;
// Location 130: the set-up and a look at object 2 that does nothing.
extern const LocationRows PlaceholderRows130;
// Locations 38 and 91: only a set-up that clears the spoken lines.
extern const LocationRows PlaceholderRows91;
