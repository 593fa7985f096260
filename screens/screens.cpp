/*
 * Opens the options screen when the key and TravOn allow it, between a halt and a continue, and
 * ends the program on either negative result.
 */
#include "screens/screens.h"

#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "screens/options.h"

int32_t dial1f = 0;

namespace {
constexpr uint8_t kF6Press = 0x40;
}

void do_option() {
  if (currentkey != kF6Press || TravOn != -1) return;
  haltas(0);
  module_in();
  int32_t result = optionscreens();
  if (result == -1) end("File error in options screen");
  if (result == -2) end("Thanks for playing.\n");
  continueas(0);
  module_out();
}

void restart() { gameset = 2; }
