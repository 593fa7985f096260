/*
 * Builds a playable scene out of the engine's global state and drives it one frame-loop pass at a
 * time. The constructor writes the data files, brings the engine up and enters the location. Click
 * and Choose just fill in the pending event, which is acted on once Run passes the frame loop.
 * Because the state is global, the destructor puts the rows, sound settings and subtitles back,
 * and two scenes must not be alive at once.
 */
#include "tests/script/seam.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/daycycle.h"
#include "engine/pointer.h"
#include "engine/random.h"
#include "engine/savefile.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/subtitles.h"
#include "engine/text.h"
#include "engine/walk.h"
#include "script/script.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/script_files.h"
#include "tools/mkcd/wav.h"
#include "platform/config.h"
#include "platform/sound.h"
#include "tests/support/support.h"

Scene::Scene(int32_t location, LocationRows rows, bool sound) {
  std::string error;
  for (const LocationSpec& s : {example_location_spec(), placeholder_location_spec(18)}) {
    char name[40];
    std::snprintf(name, sizeof name, "location/dfile%03d.dat", int(s.number));
    EXPECT_TRUE(mkcd_write_file(cd.dir.path, name, location_file_bytes(s), error)) << error;
  }
  const std::string text = subtitle_file_text();
  ParseSubtitles(text.data(), text.size());
  if (sound) {
    // The virtual sound device plays each voice for its length in virtual time.
    sound_select_backend(SoundBackend::Virtual);
    platform_config_mut().sound_log = cd.dir.path + "/sound.log";
    write_text(cd.dir.path + "/dig.ini", "DEVICE=default\n");
    for (int32_t voice = 1900; voice <= 1903; ++voice) {
      WavSound w;
      w.length_ms = 800;
      char name[32];
      std::snprintf(name, sizeof name, "wavs/%d.wav", int(voice));
      EXPECT_TRUE(mkcd_write_file(cd.dir.path, name, wav_make(w), error)) << error;
    }
    pnosound = 0;
    initsound();
    EXPECT_EQ(pnosound, 0);
  } else {
    pnosound = 1;
  }
  text_on = 1;
  DelayOn = kSeamDelayOn;
  initint();
  TestLocationRows = {rows.empty() ? -1 : location, rows};
  InventoryScreenScripted = true;
  NewGame();
  // The move starts from 68, as a new game's does, so the leaving event does not go to whatever
  // location an earlier scene left in Loc.
  Loc = 68;
  GotoRoom(location, 0, 0, 5);
  transfer = 0;
  // Cleared after the entry, so that the count starts with the test's own events.
  CallFuncCount = 0;
}

void Scene::NewGame() {
  ResetStoryFlags();
  // The day's items counted by an earlier scene do not count in this one, nor does its return
  // from the 3D section.
  doomend = 0;
  dayhits = 0;
  scriptsnewday = 0;
  ForgetCountedDayItems();
  WorkoutCharOffsets();
  zebmoney = 2;
  ClearContinuation();
  ZebSeedRandom(128);
}

Scene::~Scene() {
  TestLocationRows = {};
  InventoryScreenScripted = false;
  ShutdownSoundKit();
  stopallsound();
  clearallsamples();
  loopsoundset = soundplay = voiceoff = fadeon = 0;
  sound_select_backend(SoundBackend::ByHost);
  platform_config_mut().sound_log.clear();
  ClearSubtitles();
}

void Scene::Click(int32_t verb, int32_t object, int32_t item) {
  ScriptMode = verb;
  Func = verb;
  Object = object;
  // Without an item, TheObject and ObjectOn keep their values while Ewes still becomes 0.
  if (item != 0) {
    TheObject = item;
    ObjectOn = 1;
  }
  Ewes = item;
  doscript = 1;
}

int32_t Scene::Run(int32_t max_passes) {
  int32_t passes = 0;
  // The stop conditions are tested after the pass, so Run(1) makes exactly one pass even when
  // nothing is pending.
  while (passes < max_passes) {
    FrameLoopPass();
    ++passes;
    // A carried item is offered on every pass; the click itself is done once dispatched.
    if (ObjectOn == 1 && doscript == 0) ObjectOn = 0;
    // A waiting menu ends the run whatever TravOn and transfer hold; the idle test below needs
    // both at rest.
    if (Dialog == 1 && ChoiceCount > 0 && qelrep == 0 && doscript == 0) break;
    if (doscript == 0 && qelrep == 0 && TravOn == -1 && transfer != 2) break;
  }
  return passes;
}

void Scene::Choose(int32_t k) {
  // A choice is an ordinary event with Func 9: TalkNum goes in Ewes and the entry in Object. The
  // menu must be open, and k is not checked against ChoiceCount.
  Func = 9;
  Ewes = TalkNum;
  Object = k;
  ScriptMode = 0;
  doscript = 1;
}

std::string Scene::SoundLog() const { return read_text(cd.dir.path + "/sound.log"); }

const char* Scene::Slot(int32_t slot) const {
  const TextSlot& t = TextSlots[size_t(slot)];
  return t.timer != 0 && t.text ? t.text : "";
}

bool SeamSave(const char* name) {
  DelayOn = 450;
  const bool ok = savegame(name);
  DelayOn = kSeamDelayOn;
  return ok;
}

bool SeamLoad(const char* name) {
  const bool ok = loadgame(name);
  DelayOn = kSeamDelayOn;
  return ok;
}
