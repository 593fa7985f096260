#include "tests/script/corner_scene.h"

#include "engine/runtime.h"
#include "script/dispatch.h"

void WriteCornerLocations(Scene& scene) {
  // The area's own locations, their neighbours, the gun shop, the taxi's stands and the travel
  // destinations.
  WriteDemoLocations(scene, {2, 3, 7, 9, 12, 13, 14, 15, 16, 22, 23, 24, 25, 26, 27, 37, 56, 77, 92,
                             95, 109, 110, 119});
}

void WalkOnto(int32_t location, int32_t area) {
  Func = 6;
  CallFunc(location, 6, 0, area);
}
