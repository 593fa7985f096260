/*
 * Puts drawn location files on a scene's CD, enters a location and plays events there while
 * gathering the lines they show. A test writes the files first, sets the story variables, calls
 * Enter, and then uses Act or WalkTo, which both end in RunWatched. The engine's state is global,
 * so these helpers work on the same variables that the tests set and check.
 */
#include "tests/script/warehouse_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/walk.h"
#include "script/script.h"
#include "tests/script/invariants.h"
#include "tools/mkcd/gallery_locations.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/script_files.h"
#include "tools/mkcd/warehouse_locations.h"

namespace {

// Location files take a while to draw: each number is drawn once per test program.
const std::vector<uint8_t>& FileOf(int32_t number) {
  static std::map<int32_t, std::vector<uint8_t>> files;
  auto it = files.find(number);
  if (it != files.end()) return it->second;
  // The placeholder stands unless a list below names the number; a number in both lists gets the
  // gallery's spec, since that loop runs last.
  LocationSpec spec = placeholder_location_spec(number);
  for (const LocationSpec& s : warehouse_location_specs())
    if (s.number == number) spec = s;
  for (const LocationSpec& s : gallery_location_specs())
    if (s.number == number) spec = s;
  return files[number] = location_file_bytes(spec);
}

}  // namespace

void WriteAreaLocations(Scene& scene, std::initializer_list<int32_t> others) {
  std::string error;
  std::vector<int32_t> numbers = {3, 4, 5, 116, 117, 118, 119, 120};
  numbers.insert(numbers.end(), others.begin(), others.end());
  for (int32_t n : numbers) {
    char name[40];
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(n));
    EXPECT_TRUE(mkcd_write_file(scene.cd.dir.path, name, FileOf(n), error)) << error;
  }
}

void Enter(int32_t location, int32_t hotspot, int32_t from) {
  oldroom = from;
  ClearContinuation();
  CallFuncCount = 0;
  GotoRoom(location, hotspot, 0, 5);
  transfer = 0;
}

bool HasRow(int32_t location, int32_t func, int32_t ewes, int32_t object) {
  return RowFor(location, func, ewes, object) != nullptr;
}

bool Dispatched(int32_t location, int32_t func, int32_t ewes, int32_t object) {
  // The count is checked against the record's size as well, so a count beyond the stored events
  // cannot index past the end.
  for (int32_t i = 0; i < CallFuncCount && i < int32_t(CallFuncRecord.size()); ++i) {
    const ScriptEvent& e = CallFuncRecord[size_t(i)];
    if (e.Loc == location && e.Func == func && e.Ewes == ewes && e.Object == object) return true;
  }
  return false;
}

bool Watched::Said(const std::string& id) const {
  for (const std::string& l : lines)
    if (l == "[voice " + id + "]" || l == "[caption " + id + "]") return true;
  return false;
}

Watched RunWatched(Scene& scene, bool hero_hidden_at_end, int32_t max_passes) {
  Watched w;
  // Lines still on screen from before are not this run's.
  std::array<std::string, 9> last;
  for (int32_t s = 0; s < 9; ++s) last[size_t(s)] = scene.Slot(s);
  while (w.passes < max_passes) {
    scene.Run(1);
    ++w.passes;
    for (int32_t s = 0; s < 9; ++s) {
      const std::string t = scene.Slot(s);
      // Each slot is compared with its own text of the pass before, so a line that stays up for
      // many passes is counted once.
      if (!t.empty() && t != " " && t != last[size_t(s)]) w.lines.push_back(t);
      last[size_t(s)] = t;
    }
    ExpectSceneInvariants({.hero_may_stay_hidden = true});   // the rows; the hero at the end
    // A dialogue waiting for a choice would never finish by itself, so the run stops here, without
    // the hero's check at the end.
    if (Dialog == 1 && ChoiceCount > 0 && qelrep == 0 && doscript == 0) return w;
    // An item handed over opens the inventory on the next pass; a hero video (which may wait for
    // a turn to end) ends the scene when it has played.
    if (doscript == 0 && qelrep == 0 && TravOn == -1 && transfer != 2 && InventOn == 0 && ZebOff == 0) break;
  }
  ExpectSceneInvariants({.hero_may_stay_hidden = hero_hidden_at_end});
  return w;
}

Watched Act(Scene& scene, int32_t verb, int32_t object, int32_t item, bool hero_hidden_at_end) {
  StringsOff();
  scene.Click(verb, object, item);
  return RunWatched(scene, hero_hidden_at_end);
}

Watched WalkTo(Scene& scene, int32_t area, bool hero_hidden_at_end) {
  StringsOff();
  // The event is put straight into the script's variables, and doscript hands it to the next pass.
  ScriptMode = 0;
  Func = 6;
  Ewes = 0;
  Object = area;
  doscript = 1;
  return RunWatched(scene, hero_hidden_at_end);
}

std::vector<std::string> Ids(const Watched& w) {
  std::vector<std::string> ids;
  for (const std::string& l : w.lines) {
    const size_t space = l.find(' ');
    // The identifier lies between the first space and the closing bracket: "[voice 1526]" has 12
    // characters and its space at 6, so 12 - 6 - 2 = 4 characters are taken from 7.
    if (l.size() > 2 && l.front() == '[' && space != std::string::npos) ids.push_back(l.substr(space + 1, l.size() - space - 2));
  }
  return ids;
}
