#include "engine/sound.h"

#include "engine/frameloop.h"
#include "platform/clock.h"

int32_t loopsoundset = 0;
int32_t voiceoff = 0;
int32_t fadeon = 0;
int32_t TimerHandle = -1, FadeTimerHandle = -1;
int32_t soundplay = 0;
int32_t AM_SOUND = 0;

// No digital driver is started yet: the game plays silent.
void initsound() {}

void initint() {
  TimerHandle = clock_timer_register(&TIMERINT);
  clock_timer_set_frequency(TimerHandle, 50);
  FadeTimerHandle = clock_timer_register(&SOUNDFADE);
  clock_timer_set_frequency(FadeTimerHandle, 17);
  clock_timer_start(TimerHandle);
  clock_timer_start(FadeTimerHandle);
}

void SOUNDFADE() {}

void ShutdownSoundKit() {
  clock_timer_release_all();
  TimerHandle = FadeTimerHandle = -1;
}

void gameloopplay() {}
void aminwithsound() {}
void stopthevoice() { voiceoff = 0; }
void stopas(int32_t) {}
void haltas(int32_t) {}
void continueas(int32_t) {}
void stopallsound() {}
void clearallsamples() {}
void killsample(int32_t) {}
void PlaySnd(const char*, int32_t, int32_t, int32_t) {}
int32_t soundfinished(int32_t) { return 1; }
int32_t loadsample(const char*) { return 100; }
void playas(int32_t, int32_t, int32_t) {}
