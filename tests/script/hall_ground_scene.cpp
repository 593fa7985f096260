/*
 * Puts the hall's location files on a test CD, enters a location as if from a given room, and
 * reads back what the scene did. The queries at the end only scan the engine's global dispatch
 * record and speech slots, so they report whatever has gathered there since a test last cleared
 * it.
 */
#include "tests/script/hall_ground_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/frameloop.h"
#include "engine/location.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "script/script.h"
#include "tools/mkcd/hall_ground_locations.h"
#include "tools/mkcd/hall_upper_locations.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/script_files.h"

GroundScene::GroundScene(bool sound) : Scene(18, {}, sound) {
  std::vector<LocationSpec> specs = hall_ground_location_specs();
  for (const LocationSpec& s : hall_upper_location_specs()) specs.push_back(s);
  specs.push_back(placeholder_location_spec(1));
  std::string error;
  for (const LocationSpec& s : specs) {
    char name[40];
    // Three digits, zero-padded: location 94 becomes location/dfile094.dat.
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(s.number));
    EXPECT_TRUE(mkcd_write_file(cd.dir.path, name, location_file_bytes(s), error)) << error;
  }
}

void GroundScene::Enter(int32_t location, int32_t from, int32_t entry, SceneChecks checks) {
  // Set ahead of GotoRoom, so the room change already starts with the requested origin.
  oldroom = from;
  GotoRoom(location, entry, 0, 5);
  transfer = 0;
  RunChecked(*this, checks);
}

bool Sent(int32_t loc, int32_t func, int32_t ewes, int32_t object) {
  // The count may exceed the record's size; the smaller bound keeps the index inside, and
  // dispatches past it go unseen.
  for (int32_t i = 0; i < std::min<int32_t>(CallFuncCount, int32_t(CallFuncRecord.size())); ++i) {
    const ScriptEvent& e = CallFuncRecord[size_t(i)];
    if (e.Loc == loc && e.Func == func && e.Ewes == ewes && e.Object == object) return true;
  }
  return false;
}

bool Showing(int32_t voice) {
  const std::string want = "[voice " + std::to_string(voice) + "]";
  for (int32_t slot = 0; slot < 9; ++slot) {
    const TextSlot& t = TextSlots[size_t(slot)];
    // The whole text must match, so voice 148 is not found in "[voice 1484]"; a slot whose timer
    // is 0 does not count, even with text left in it.
    if (t.timer != 0 && t.text != nullptr && want == t.text) return true;
  }
  return false;
}

std::string SpeechSlots() {
  std::string all;
  for (int32_t slot = 0; slot < 9; ++slot) {
    const TextSlot& t = TextSlots[size_t(slot)];
    if (t.timer != 0 && t.text != nullptr) all += std::string(all.empty() ? "" : " | ") + t.text;
  }
  return all;
}
