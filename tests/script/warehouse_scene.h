// What the area tests of the gallery street and the warehouse add to the location test seam: the
// location files of these locations (and plain ones where their exits lead) on the scene's CD,
// entering a location with the story state set first, and running a scene under the scene checks
// (tests/script/invariants.h) on every pass, with the hero's check at the end.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/script/seam.h"

// Writes the files of locations 3, 4, 5, 116-120 and, for `others`, the gallery's own files (0, 1,
// 2) or plain ones into the scene's CD.
void WriteAreaLocations(Scene& scene, std::initializer_list<int32_t> others = {2, 7, 22, 56, 77, 109});
// Enters `location` at `hotspot` as if coming from `from` (oldroom), with the continuation and
// the dispatch record cleared first.
void Enter(int32_t location, int32_t hotspot = 0, int32_t from = 0);
// A row of `location` whose key matches the event (without running it).
bool HasRow(int32_t location, int32_t func, int32_t ewes, int32_t object);
// The event was dispatched since the scene was entered.
bool Dispatched(int32_t location, int32_t func, int32_t ewes, int32_t object);

struct Watched {
  std::vector<std::string> lines;   // subtitle lines shown, in order of appearance
  int32_t passes = 0;
  bool Said(const std::string& id) const;   // "[voice <id>]" or "[caption <id>]" was shown
};
// Runs the scene like Scene::Run (and on until an item handed over is in a pocket), with the
// invariants checked on every pass. Lines already on screen are not counted; a test that expects
// the same line twice clears the text in between (StringsOff).
Watched RunWatched(Scene& scene, bool hero_hidden_at_end = false, int32_t max_passes = 3000);
// A click with the text on screen cleared first, then RunWatched.
Watched Act(Scene& scene, int32_t verb, int32_t object, int32_t item = 0, bool hero_hidden_at_end = false);
// A walk that finished on floor area `area` (no verb chosen), with the text cleared first, then
// RunWatched.
Watched WalkTo(Scene& scene, int32_t area, bool hero_hidden_at_end = false);
// The voices and captions a run showed, as their identifiers in order.
std::vector<std::string> Ids(const Watched& w);
