// What the area tests inside the night club add to the location test seam: the club's location
// files (and plain ones for the locations its exits lead to outside) on the scene's CD, a walk that
// finished on a floor area, and the identifiers of the lines a run showed. Entering a location and
// running a scene under the scene checks are those of tests/script/warehouse_scene.h; items are
// carried as in tests/script/hall2_scene.h.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/script/hall2_scene.h"
#include "tests/script/warehouse_scene.h"

// Writes the files of locations 44-48 and 123, and plain files for 51, 54 and 57.
void WriteClubLocations(Scene& scene);
// The demo CD's room videos whose names hold one of `parts` ("NC_DFL/dfl1"), on the scene's CD, so
// that the slots playing them really play.
void WriteClubVideos(Scene& scene, std::initializer_list<const char*> parts);
// A walk that finished on floor area `area` with no verb chosen, run to the end.
Watched WalkTo(Scene& scene, int32_t area, bool hero_hidden_at_end = false);
// The voices and captions a run showed, as their identifiers in order.
std::vector<std::string> Ids(const Watched& w);
