/*
 * Writes the locations the nut bar tests enter and tells whether an object is off.
 */
#include "tests/script/nutbar_scene.h"

#include "engine/pointer.h"

void WriteNutbarLocations(Scene& scene) {
  WriteDemoLocations(scene, {7, 16, 17, 19, 25, 35, 36, 37, 38, 39, 40, 41, 42, 43, 65});
}

bool Off(int32_t object) { return CANCELOBJECTLIST[size_t(object)] == 1; }
