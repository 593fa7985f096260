// What the nut bar's area tests add to the location test seam: the demo CD's files of 35-43 and of
// the locations their exits, the travel map and the stage lead to, and of the neighbours whose
// flags they share (downtown's front, location 25, the bedroom at home, the crossing, the pool
// hall's street and the pool hall), written into the scene's CD. Entering and running a scene
// under the scene checks are those of tests/script/warehouse_scene.h.
#pragma once
#include <cstdint>

#include "tests/script/downtown_scene.h"   // WriteDemoLocations
#include "tests/script/hall2_scene.h"      // Holds, Carry

void WriteNutbarLocations(Scene& scene);
// Object `object` of the location on screen is switched off.
bool Off(int32_t object);
