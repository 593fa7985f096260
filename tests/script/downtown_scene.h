// What the area tests of downtown north and the gun shop add to the location test seam: the demo
// CD's location files of these locations and of the locations their exits and taxi lead to (a
// plain file where the demo CD has none) written into the scene's CD. Entering and running a
// scene under the scene checks are those of tests/script/warehouse_scene.h.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "tests/script/warehouse_scene.h"

void WriteDowntownLocations(Scene& scene);
// Writes the demo CD's file of each of `numbers` (a plain file where the demo CD has none) into
// the scene's CD; each file is drawn once per test program.
void WriteDemoLocations(Scene& scene, std::initializer_list<int32_t> numbers);
