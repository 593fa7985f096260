// The location test seam: a location's handlers run against the real runtime, headless and
// in-process, on the location files mkcd writes. A scene starts at a location with given flags,
// items and money; the test sends clicks and events, runs the frame loop until nothing is pending,
// chooses menu entries and reads back the engine and story state.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "script/dispatch.h"
#include "tests/engine/zeb_location_fixture.h"

struct Scene {
  // Writes the example location (59) and placeholder location 18, maps the CD, loads the subtitle
  // texts, starts the timers, installs `rows` over `location` (none: the location's own rows),
  // resets the story flags and the inventory and enters the location.
  explicit Scene(int32_t location, LocationRows rows = {}, bool sound = false);
  ~Scene();

  // A new game's story flags, pockets and money, no day items counted, no return from the 3D
  // section, no continuation, and the random generator seeded as at the start.
  void NewGame();

  // A verb click (1 look .. 5 talk) on object `object`, with the carried item (0 none).
  void Click(int32_t verb, int32_t object, int32_t item = 0);
  // Runs frame-loop passes until no event, continuation or walk is pending, a menu waits, or
  // `max_passes` ran. Returns the passes run.
  int32_t Run(int32_t max_passes = 3000);
  // Chooses entry k of the menu on screen.
  void Choose(int32_t k);
  // The text in speech or choice slot `slot` while it shows, else "".
  const char* Slot(int32_t slot) const;
  // The sound kit's event log of the scene (with sound on): "<ms> start <handle> <name> ...".
  std::string SoundLog() const;

  LocationCd cd;
};

// A scene's subtitle display time: short, so that scenes without sound move on quickly.
constexpr int32_t kSeamDelayOn = 60;
// savegame and loadgame as the options screen calls them. The seam's display time is no value the
// game writes (its loader refuses it), so the file holds the fastest text speed's (450) instead,
// and the seam's comes back after either call.
bool SeamSave(const char* name);
bool SeamLoad(const char* name);
