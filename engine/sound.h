// Sound: the sound kit's start-up and timers, the 50 sample slots, the effect, ambient-loop and
// voice channels, the delayed-voice queue with its finish check, and the fade that cuts a voice.
//
// Channels 0..2 play effects (channel 0 carries the ambient loop while loopsoundset is 1),
// channel 3 + v plays voice v (the scripts speak on voice 1, channel 4). Kit volume =
// (volume x factor) >> 9 with the kind's factor voicevol, sfvol or afvol (0..255).
// Every operation does nothing while sound is off (pnosound = 1), except the voices: a line that
// is not heard (sound off, a file that cannot be read or played) is queued, started and finished
// like one that plays, holding its channel for as long as its voice file would play (at most a
// minute, or its subtitle's reading time where longer), or, with no length to be had from the
// file's header, for its subtitle's typing and reading time.
#pragma once
#include <array>
#include <cstdint>
#include <string>

constexpr int32_t kSampleSlots = 50;
constexpr int32_t kNoSample = 100;   // loadsample's "no slot"
constexpr int32_t kSoundChannels = 5;
constexpr int32_t kQueueEntries = 10;
constexpr int32_t kQueueFree = 255;

extern int32_t loopsoundset;   // 1 while the location's ambient loop plays on channel 0
extern int32_t voiceoff;       // 1 asks the frame loop to cut voice 1; 2 after a new-object click
extern int32_t fadeon;         // 1 while a voice fades out
extern int32_t TimerHandle, FadeTimerHandle;
extern int32_t soundplay;      // 1 while a queued voice waits behind one that plays
extern int32_t AM_SOUND;       // sample slot of the ambient loop
extern int32_t voicevol, sfvol, afvol;   // volume factors 0..255 of voices, effects, the loop

// The slots: a whole WAVE file each (null / 0 when free).
extern std::array<uint8_t*, kSampleSlots> sampleptr;
extern std::array<int32_t, kSampleSlots> samplesize;
// Per channel: the slot last started (-1 none), 1 while a started voice is watched, the finish
// latch (255 idle, 1 seen silent once).
extern std::array<int32_t, 8> chsm, startsound, smplstore1;

// The delayed-voice queue: entries 0..9, `ch` = kQueueFree marks a free entry; entry 10 always
// stays free.
struct soundlist_t {
  std::string file;
  int32_t ch = kQueueFree;
  int32_t vol = 0;
};
extern std::array<soundlist_t, kQueueEntries + 1> soundlist;

struct samplefade_t {
  int32_t vol = 0;       // volume step
  int32_t b = 0;         // channel being faded
  int32_t a = 0;         // steps left
  int32_t fadeon = 0;
  int32_t channel = 0;   // voice number
};
extern samplefade_t samplefade;

void initsound();
void initint();
void SOUNDFADE();
void ShutdownSoundKit();

int32_t loadsample(const char* filename);
void killsample(int32_t slot);
void clearallsamples();
void playfx(int32_t s_num, int32_t volume, int32_t pan);
void playas(int32_t s_num, int32_t volume, int32_t channel);
void haltas(int32_t channel);
void continueas(int32_t channel);
void stopas(int32_t channel);
void stopallsound();

void PlaySnd(const char* file, int32_t ch, int32_t mode, int32_t vol);
void addtodelaylist(const char* file, int32_t ch, int32_t vol);
void fifodelaylist();
void gameloopplay();
void playdelayedvoice(int32_t s_num, int32_t volume, int32_t channel);
void stopvoice(int32_t channel);
void stopthevoice();
int32_t soundfinished(int32_t channel);
int32_t voicefinished(int32_t channel);
void aminwithsound();
