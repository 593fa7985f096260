// What the area tests inside the night club add to the location test seam: the club's location
// files (and plain ones for the locations its exits lead to outside) and, where a test needs them,
// its room videos on the scene's CD. Entering a location, clicks, walks and running a scene under
// the scene checks are those of tests/script/warehouse_scene.h; items are carried as in
// tests/script/hall2_scene.h.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/script/downtown_scene.h"   // WriteDemoLocations
#include "tests/script/hall2_scene.h"      // Holds, Carry, Clickable

// Writes the demo CD's files of locations 44-48 and 123 and of 51, 54 and 57 outside (plain ones
// where the demo CD has none).
void WriteClubLocations(Scene& scene);
// The demo CD's room videos whose names hold one of `parts` ("NC_DFL/dfl1"), on the scene's CD, so
// that the slots playing them really play.
void WriteClubVideos(Scene& scene, std::initializer_list<const char*> parts);
