#include "tests/script/hall2_scene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/calllib.h"
#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "script/script.h"
#include "tools/mkcd/hall_upper_locations.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/script_files.h"

namespace {

// Each location's file is built once: the demo CD's file or a plain one.
const std::vector<uint8_t>& FileOf(int32_t n) {
  static std::map<int32_t, std::vector<uint8_t>> files;
  auto at = files.find(n);
  if (at != files.end()) return at->second;
  static const std::vector<LocationSpec> demo = demo_location_specs();
  LocationSpec spec = placeholder_location_spec(n);
  for (const LocationSpec& d : demo)
    if (d.number == n) spec = d;
  return files[n] = location_file_bytes(spec);
}

}  // namespace

HallScene::HallScene(std::initializer_list<int32_t> locations) : scene(kExampleLocation) {
  std::string error;
  for (int32_t n : locations) {
    char name[40];
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(n));
    EXPECT_TRUE(mkcd_write_file(scene.cd.dir.path, name, FileOf(n), error)) << error;
  }
}

void HallScene::Enter(int32_t location, int32_t from, int32_t hotspot) {
  oldroom = from;
  CallFuncCount = 0;
  shown.clear();
  GotoRoom(location, hotspot, 0, 5);
  transfer = 0;
  on_screen = {};
  Play();
}

void HallScene::Click(int32_t verb, int32_t object, int32_t item) {
  CallFuncCount = 0;
  // The player waits until the lines of the last click have gone (a click on the same object
  // while its line still shows keeps that line).
  StringsOff();
  scene.Click(verb, object, item);
  Play();
}

void HallScene::Choose(int32_t k) {
  CallFuncCount = 0;
  scene.Choose(k);
  Play();
}

void HallScene::Play() {
  for (int32_t pass = 0; pass < 4000; ++pass) {
    scene.Run(1);
    for (size_t slot = 0; slot < on_screen.size(); ++slot) {
      const std::string text = scene.Slot(int32_t(slot));
      if (text != on_screen[slot] && !text.empty() && text != " ") shown.push_back(text);
      on_screen[slot] = text;
    }
    const bool menu = Dialog == 1 && ChoiceCount > 0;
    if (menu && qelrep == 0 && doscript == 0) break;
    // A video that stands in for the hero (slot 1) plays to its end, and the inventory screen a
    // pick-up asks for runs, before the scene is over.
    const bool hero_video = onNa[1] != 0 && frameNb[1] != kEndlessFrames;
    if (doscript == 0 && qelrep == 0 && TravOn == -1 && transfer != 2 && !hero_video && InventOn != 1) break;
  }
  // The taxi (75) and the turbo lift (101) do not show the hero.
  checks.hero_may_stay_hidden = checks.hero_may_stay_hidden || Loc == 75 || Loc == 101;
  ExpectSceneInvariants(checks);
  checks = {};
}

bool HallScene::Shown(const std::string& text) const {
  return std::find(shown.begin(), shown.end(), text) != shown.end();
}

bool HallScene::Dispatched(int32_t loc, int32_t func, int32_t ewes, int32_t object) const {
  for (int32_t i = 0; i < std::min<int32_t>(CallFuncCount, int32_t(CallFuncRecord.size())); ++i) {
    const ScriptEvent& e = CallFuncRecord[size_t(i)];
    if (e.Loc == loc && e.Func == func && e.Ewes == ewes && e.Object == object) return true;
  }
  return false;
}

bool Holds(int32_t item) { return std::find(InventPockets.begin(), InventPockets.end(), item) != InventPockets.end(); }

void Carry(int32_t item) {
  if (!Holds(item)) poke_inventory(item);
  InventPocketTaken = int32_t(std::find(InventPockets.begin(), InventPockets.end(), item) - InventPockets.begin());
}

bool Clickable(int32_t object) {
  return CANCELOBJECTLIST[size_t(object)] == 0 &&
         std::count(ClickScreen.begin(), ClickScreen.end(), uint8_t(object)) > 0;
}

void ExpectMissingLocationFileEnds(HallScene& h, int32_t missing, int32_t verb, int32_t object) {
  char name[32];
  std::snprintf(name, sizeof name, "/location/dfile%03d.dat", int(missing));
  std::filesystem::remove(h.scene.cd.dir.path + name);
  EXPECT_EXIT(
      {
        dup2(2, 1);   // the message goes to stdout
        h.Click(verb, object);
      },
      ::testing::ExitedWithCode(0), "Cannot open location file");
}
