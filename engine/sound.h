// Sound: the sound kit's start-up and timers, sample channels and the voice queue.
#pragma once
#include <cstdint>

extern int32_t loopsoundset;   // 1 while the ambient loop plays
extern int32_t voiceoff;       // 1 asks the frame loop to cut the current voice
extern int32_t fadeon;         // 1 while a voice fades out
extern int32_t TimerHandle, FadeTimerHandle;
extern int32_t soundplay;     // 1 while a queued voice waits behind one that plays
extern int32_t AM_SOUND;      // sample slot of the ambient loop

void initsound();
void initint();
void SOUNDFADE();
void ShutdownSoundKit();
void gameloopplay();
void aminwithsound();
void stopthevoice();
void stopas(int32_t channel);
void haltas(int32_t channel);
void continueas(int32_t channel);
void stopallsound();
void clearallsamples();
void killsample(int32_t slot);
// The scripts' voice call: queues (mode 1) or cuts to (mode 2) the file on voice `ch`.
void PlaySnd(const char* file, int32_t ch, int32_t mode, int32_t vol);
// 1 once the voice started on voice `channel` has finished (or none plays).
int32_t soundfinished(int32_t channel);
// Loads a sample into a slot: 0..49, or 100 when nothing was loaded.
int32_t loadsample(const char* filename);
// Plays a loaded slot endlessly as the ambient loop.
void playas(int32_t s_num, int32_t volume, int32_t channel);
