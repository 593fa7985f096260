// What the area tests of the street corner and the side streets add to the location test seam:
// the demo CD's location files of these locations and of every location their exits, the taxi
// and the travel stand lead to (a plain file where the demo CD has none), written into the
// scene's CD. Entering and running a scene under the scene checks are those of
// tests/script/warehouse_scene.h.
#pragma once
#include "tests/script/downtown_scene.h"   // WriteDemoLocations
#include "tests/script/hall2_scene.h"      // Carry

void WriteCornerLocations(Scene& scene);
// Walks onto floor area `area` of the location as the walker would report it.
void WalkOnto(int32_t location, int32_t area);
