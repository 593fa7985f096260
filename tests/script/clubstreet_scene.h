// What the area tests outside the night club add to the location test seam: the location files
// of the area and of every location its exits, its taxi and its HIT stand lead to (the demo CD's
// file where there is one, a plain one otherwise) on the scene's CD. Entering and running a scene
// under the scene checks are those of tests/script/warehouse_scene.h.
#pragma once
#include <cstdint>

#include "tests/script/downtown_scene.h"   // WriteDemoLocations
#include "tests/script/hall2_scene.h"      // Carry

void WriteClubStreetLocations(Scene& scene);
// The pockets holding `item`.
int32_t PocketsWith(int32_t item);
