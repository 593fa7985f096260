// Checks that hold on every scene of a location's handlers, for the location tests: a menu on
// screen has a row for each of its choices, every continuation step dispatched or left pending has
// a row in its location, and the hero is not left hidden once a chain has ended.
#pragma once
#include <array>
#include <cstdint>

#include "script/dispatch.h"
#include "tests/script/seam.h"

// The row of `location` that an event (func, ewes, object) would run, without running it: the
// rows a test installed over that location, else the location's own; null when none matches.
const HandlerRow* RowFor(int32_t location, int32_t func, int32_t ewes, int32_t object);

struct SceneChecks {
  // The location leaves the hero hidden on purpose (a video stands in for him until the next
  // click, or the location shows him only after it is left).
  bool hero_may_stay_hidden = false;
  // A step (location, step, sequence) that its location schedules without a row, so that the
  // chain ends there.
  std::array<int32_t, 3> rowless_step = {-1, 0, 0};
};

// Runs the scene (Scene::Run, and on until slot 1 has ended and an item handed over is in its
// pocket) and then checks that a menu on screen has a row for each choice it
// shows, that every step dispatched since the record was last cleared (CallFuncCount = 0) and the
// step left pending have rows, and that the hero shows once nothing is pending unless `checks`
// allow otherwise. Failures are reported as test failures; returns the passes run.
int32_t RunChecked(Scene& scene, SceneChecks checks = {}, int32_t max_passes = 3000);

// The same checks on the state as it stands (for a test that ran the passes itself).
void ExpectSceneInvariants(SceneChecks checks = {});
