// What the area tests of the crossing and the pool hall add to the location test seam: the demo
// CD's location files of these locations and of the locations their exits lead to (a plain file
// where the demo CD has none) written into the scene's CD, and a check that every voice a scene
// spoke is on the demo CD. Entering and running a scene under the scene checks are those of
// tests/script/warehouse_scene.h.
#pragma once
#include <cstdint>

#include "tests/script/downtown_scene.h"   // WriteDemoLocations

void WritePoolhallLocations(Scene& scene);
// Every "[voice N]" line the run showed names a voice file the demo CD holds.
void ExpectVoicesOnTheCd(const Watched& w);
// A click with the text on screen cleared first, then the scene run under the checks (with room
// for the doorman's longest exchange), with the voices checked.
Watched Do(Scene& scene, int32_t verb, int32_t object, int32_t item = 0, bool hero_hidden_at_end = false);
// Menu choice k, then the scene run, with the voices checked.
Watched Pick(Scene& scene, int32_t k);
