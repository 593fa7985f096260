/*
 * Puts the engine's global state into a known start for tests, reads back single pixels, and
 * builds a new game's save bytes from that same global state.
 */
#include "tests/engine/zeb_fixture.h"

#include <cstring>

#include "engine/anims.h"
#include "engine/heroanim.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "platform/config.h"
#include "script/storyflags.h"
#include "platform/display.h"

void ZebTestScreen(uint32_t gran_kb) {
  // Set before the mode and bank set-up, so that both run with the new granularity.
  platform_config_mut().gran_kb = gran_kb;
  setvesa(0x101);
  MakeMultTables();
  banksetup();
  PlaneMemory.fill(0);
  BlockCount.fill(0);
  InitSpriteDescs();
  InitTextSlots();
  // Identity order: entry 5 holds 5.
  LayerValue = {0, 1, 2, 3, 4, 5, 6, 7};
  onNa.fill(0);
  onNb.fill(0);
  for (AnimRecord& r : SMACKAMIM) r = AnimRecord{};
  AnimCount = 0;
  Spin = ZebOff = zeb_gfx_off = AniZebOff = soundqon = PanOn = 0;
  ObjectOn = 0;
  TextPause = 0;
  TypewriterParity = 0;
  ChoiceCount = ChoiceHit = ChoiceNumber = 0;
  Object = 0;
  clickidold = -1;
  qelrep = qelrepgo = 0;
  StampPending = 0;
  gameset = 0;
  InventOn = 0;
}

// Rows are 640 bytes apart, so (2, 1) reads byte 642; a negative coordinate would wrap to a huge
// index.
uint8_t Vram(int x, int y) { return display_vram()[size_t(y) * 640 + size_t(x)]; }

std::string NewGameHandoff() {
  // The capture takes no arguments and reads the live globals, so the reset must come first; the
  // caller's own story state is lost.
  ResetStoryFlags();
  WorkoutCharOffsets();
  return EncodeSave(CaptureSave(), true);
}
