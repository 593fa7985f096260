#include "ray/sound.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/dosfs.h"

uint8_t soundDisabled = 1;
int32_t fxVolume = 100;

void InitSound() {
  soundDisabled = 1;
  if (!dos_exists("DIG.INI")) {
    std::printf("Sound configuration file not found you must run SETSOUND.EXE to create this file.\n");
    std::fflush(stdout);
    clock_delay_ms(500);
  }
  // No digital driver is available to this program yet: a configuration that exists is taken
  // as one whose driver cannot be installed, which plays silently without a notice.
}

void LoadSoundSet(int) {}
void PlayEffect(int, int, int) {}
void PlayAmbience(int, int, int) {}
void ShutdownSound() {}
