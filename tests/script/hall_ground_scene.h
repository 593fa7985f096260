// Scenes in the hall's living room and ground floor (92, 94, 95, 97, 98): the seam's Scene with
// their location files and those of the hall's other locations on its CD, entered
// as from a given place.
#pragma once
#include <cstdint>
#include <string>

#include "tests/script/invariants.h"
#include "tests/script/seam.h"

struct GroundScene : Scene {
  explicit GroundScene(bool sound = false);
  // Enters `location` at entry `entry` as the hero coming from `from` (oldroom) and runs the
  // set-up's scene to its end (with the scene checks).
  void Enter(int32_t location, int32_t from = 0, int32_t entry = 0, SceneChecks checks = {});
};

// Whether the dispatch (loc, func, ewes, object) was made since CallFuncCount was last cleared.
bool Sent(int32_t loc, int32_t func, int32_t ewes, int32_t object);
// Whether the subtitle of voice `voice` shows in one of the speech slots.
bool Showing(int32_t voice);
// The text of the speech slots 0..8 that show, joined by " | " (for failure messages).
std::string SpeechSlots();
