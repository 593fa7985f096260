#include "engine/sound.h"

#include <algorithm>
#include <cstdio>

#include "engine/frameloop.h"
#include "engine/heroanim.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "platform/dosfs.h"
#include "platform/sound.h"
#include "platform/video.h"

int32_t loopsoundset = 0;
int32_t voiceoff = 0;
int32_t fadeon = 0;
int32_t TimerHandle = -1, FadeTimerHandle = -1;
int32_t soundplay = 0;
int32_t AM_SOUND = 0;
int32_t voicevol = 255, sfvol = 255, afvol = 255;

std::array<uint8_t*, kSampleSlots> sampleptr{};
std::array<int32_t, kSampleSlots> samplesize{};
std::array<int32_t, 8> chsm = {-1, -1, -1, -1, -1, -1, -1, -1};
std::array<int32_t, 8> startsound = {255, 255, 255, 255, 255, 255, 255, 255};
std::array<int32_t, 8> smplstore1 = {255, 255, 255, 255, 255, 255, 255, 255};
std::array<soundlist_t, kQueueEntries + 1> soundlist{};
samplefade_t samplefade{};

namespace {

SoundDriver sdriver = 0;
std::array<SoundSample, 7> sample_hdl{};

// A slot number names different samples over time. Each load gives the slot a new generation,
// and a channel remembers the generation it started, so that a free through a channel's stale
// slot number never frees a sample that has since reused the slot.
std::array<uint32_t, kSampleSlots> slotgen{};
std::array<uint32_t, 8> chgen{};
// The volume each ambient channel was started at, before the loop factor: a paused loop takes
// the factor anew when it resumes, so a volume changed meanwhile (the options screen's slider,
// down to silence at 0) reaches it.
std::array<int32_t, 8> asvolume{};
uint32_t nextgen = 0;
// Slots whose free waits for the channel that still plays them.
std::array<bool, kSampleSlots> freelater{};
// The fade's free, taken over by the main flow (the fade runs at timer time).
struct PendingFree {
  bool due = false;
  int32_t slot = -1;
  uint32_t gen = 0;
};
PendingFree fadefree;
// A voice that is not heard (no sound, or a file that cannot be read or played) still takes the
// time it would play: its channel counts as sounding until this clock time (ns; 0 = none), so
// that the queue, the finish check and whatever waits for the line keep the pace they have with
// sound.
std::array<uint64_t, kSoundChannels> unheard_until{};

bool IsSlot(int32_t slot) { return slot >= 0 && slot < kSampleSlots; }
bool IsChannel(int32_t ch) { return ch >= 0 && ch < kSoundChannels; }
bool Loaded(int32_t slot) { return IsSlot(slot) && sampleptr[size_t(slot)] != nullptr; }
SoundSample Hdl(int32_t ch) { return IsChannel(ch) ? sample_hdl[size_t(ch)] : 0; }
bool Playing(int32_t ch) { return AIL_sample_status(Hdl(ch)) == SOUND_PLAYING; }
bool Unheard(int32_t ch) { return IsChannel(ch) && clock_now_ns() < unheard_until[size_t(ch)]; }
// A voice channel that plays, heard or not.
bool Sounding(int32_t ch) { return Playing(ch) || Unheard(ch); }

int32_t KitVolume(int32_t volume, int32_t factor) { return (volume * factor) >> 9; }

void FreeSlot(int32_t slot) {
  mem_free_game(sampleptr[size_t(slot)]);
  sampleptr[size_t(slot)] = nullptr;
  samplesize[size_t(slot)] = 0;
  freelater[size_t(slot)] = false;
}

// True while a channel plays (or holds paused) the slot's current sample.
bool InUse(int32_t slot) {
  for (int32_t ch = 0; ch < kSoundChannels; ++ch) {
    if (chsm[size_t(ch)] != slot || chgen[size_t(ch)] != slotgen[size_t(slot)]) continue;
    int32_t status = AIL_sample_status(Hdl(ch));
    if (status == SOUND_PLAYING || status == SOUND_STOPPED) return true;
  }
  return false;
}

// Frees the sample the channel started, unless the slot has been freed or reloaded since.
void FreeChannelSample(int32_t ch) {
  int32_t slot = chsm[size_t(ch)];
  if (Loaded(slot) && slotgen[size_t(slot)] == chgen[size_t(ch)]) FreeSlot(slot);
}

// Frees the slots whose playing channel has ended since their free was asked for, and the
// sample of a voice that the fade has cut.
void ReleaseDeferred() {
  if (fadefree.due) {
    fadefree.due = false;
    if (Loaded(fadefree.slot) && slotgen[size_t(fadefree.slot)] == fadefree.gen) FreeSlot(fadefree.slot);
  }
  for (int32_t slot = 0; slot < kSampleSlots; ++slot)
    if (freelater[size_t(slot)] && Loaded(slot) && !InUse(slot)) FreeSlot(slot);
}

// Starts the slot's sample on the channel from the beginning.
void StartOn(int32_t ch, int32_t slot, int32_t volume, int32_t loops, int32_t pan) {
  SoundSample h = Hdl(ch);
  AIL_init_sample(h);
  AIL_set_sample_file(h, sampleptr[size_t(slot)], samplesize[size_t(slot)]);
  AIL_set_sample_volume(h, volume);
  AIL_set_sample_loop_count(h, loops);
  AIL_set_sample_pan(h, pan);
  AIL_start_sample(h);
  chsm[size_t(ch)] = slot;
  chgen[size_t(ch)] = slotgen[size_t(slot)];
}

int32_t LoopChannel(int32_t channel) { return loopsoundset == 1 ? 0 : 3 + channel; }

// How long a line that is not heard holds its channel: as long as its voice file would play, from
// the file's header; with no file to measure (missing, or a header that does not hold together),
// as long as its subtitle takes to type out and read. Never longer than a minute, or the reading
// time where that is longer, so that no header can hold a scene.
uint64_t UnheardLengthNs(const char* file) {
  constexpr uint64_t kMsNs = 1'000'000u, kLongestNs = 60'000 * kMsNs;
  const uint64_t reading = uint64_t(std::max<int64_t>(SpeechReadingMs(), 0)) * kMsNs;
  uint64_t ns = 0;
  dos_chdir(cdpath.data());
  if (!sound_wave_file_length_ns(file, ns)) return reading;
  return std::min(ns, std::max(kLongestNs, reading));
}

// Starts a line that is not heard on a voice channel: watched by the finish check like a line
// that plays.
void StartUnheard(int32_t ch, const char* file) {
  if (!IsChannel(ch)) return;
  FreeChannelSample(ch);
  chsm[size_t(ch)] = -1;
  startsound[size_t(ch)] = 1;
  unheard_until[size_t(ch)] = clock_now_ns() + UnheardLengthNs(file);
}

}  // namespace

// ---- Start-up, timers, shutdown ----

void initsound() {
  fadeon = 0;
  AIL_startup();
  AIL_set_preference(10, 1);
  AIL_set_preference(4, 20);
  AIL_set_preference(7, 0);
  AIL_set_preference(1, 11025);
  AIL_set_preference(8, 1);
  int32_t r = AIL_install_DIG_INI(&sdriver);
  if (r == SOUND_DIG_NOT_FOUND)
    end("Sound card specified in sound config file could not be found.\nRun SETSOUND.EXE to correct this problem.");
  if (r == SOUND_DIG_NO_DEVICE) {
    std::printf("No sound device was found: the game plays silent, with subtitles.\n");
    std::fflush(stdout);
  }
  if (r != SOUND_DIG_INSTALLED) {
    // No driver: silent, and the lines are shown as subtitles instead.
    pnosound = 1;
    text_on = texton = 1;
  }
  SMACKSOUNDUSEMSS(sdriver, 50);
  if (pnosound == 0) {
    sampleptr.fill(nullptr);
    samplesize.fill(0);
    for (int32_t ch = 0; ch < kSoundChannels; ++ch) {
      sample_hdl[size_t(ch)] = AIL_allocate_sample_handle(sdriver);
      AIL_init_sample(sample_hdl[size_t(ch)]);
    }
  }
  for (soundlist_t& e : soundlist) e = soundlist_t{};
}

void initint() {
  TimerHandle = AIL_register_timer(&TIMERINT);
  AIL_set_timer_frequency(TimerHandle, 50);
  FadeTimerHandle = AIL_register_timer(&SOUNDFADE);
  AIL_set_timer_frequency(FadeTimerHandle, 17);
  AIL_start_timer(TimerHandle);
  AIL_start_timer(FadeTimerHandle);
}

void SOUNDFADE() {
  if (fadeon != 1) return;
  SoundSample h = Hdl(samplefade.b);
  AIL_set_sample_volume(h, AIL_sample_volume(h) - samplefade.vol);
  if (--samplefade.a > 0) return;
  AIL_end_sample(h);
  if (IsChannel(samplefade.b)) unheard_until[size_t(samplefade.b)] = 0;
  // The sample's memory is released by the main flow at its next queue service.
  if (IsChannel(samplefade.b))
    fadefree = PendingFree{true, chsm[size_t(samplefade.b)], chgen[size_t(samplefade.b)]};
  samplefade.fadeon = 0;
  fadeon = 0;
}

void ShutdownSoundKit() {
  AIL_shutdown();   // every sample ends; the timers stop and are freed
  TimerHandle = FadeTimerHandle = -1;
  for (int32_t slot = 0; slot < kSampleSlots; ++slot)
    if (Loaded(slot)) FreeSlot(slot);
  sample_hdl.fill(0);
  sdriver = 0;
  fadeon = 0;
  fadefree = PendingFree{};
  unheard_until.fill(0);
}

// ---- Samples and channels ----

int32_t loadsample(const char* filename) {
  if (pnosound == 1 || !filename) return kNoSample;
  ReleaseDeferred();
  for (int32_t slot = loopsoundset == 1 ? 1 : 0; slot < kSampleSlots; ++slot) {
    if (sampleptr[size_t(slot)]) continue;
    dos_chdir(cdpath.data());
    // A file that is missing, empty or unreadable is no sample: the caller plays nothing.
    int32_t size = AIL_file_size(filename);
    if (size <= 0) return kNoSample;
    void* block = mem_alloc_game(uint32_t(size));
    if (!block) end("Error allocating sample memory");
    if (!AIL_file_read(filename, block)) {
      mem_free_game(block);
      return kNoSample;
    }
    sampleptr[size_t(slot)] = static_cast<uint8_t*>(block);
    samplesize[size_t(slot)] = size;
    slotgen[size_t(slot)] = ++nextgen;
    return slot;
  }
  return kNoSample;
}

void killsample(int32_t slot) {
  if (pnosound == 1 || !Loaded(slot)) return;
  // A sample that a channel still plays is freed when that channel ends: the sound is not cut.
  if (InUse(slot)) freelater[size_t(slot)] = true;
  else FreeSlot(slot);
}

void clearallsamples() {
  if (pnosound == 1) return;
  for (int32_t slot = 0; slot < kSampleSlots; ++slot) killsample(slot);
}

void playfx(int32_t s_num, int32_t volume, int32_t pan) {
  if (pnosound == 1 || !Loaded(s_num)) return;
  int32_t v = KitVolume(volume, sfvol);
  int32_t first = loopsoundset == 1 ? 1 : 0;
  int32_t chosen = -1;
  for (int32_t ch = first; ch <= 2 && chosen < 0; ++ch)
    if (AIL_sample_status(Hdl(ch)) == SOUND_DONE) chosen = ch;
  if (chosen < 0) {
    int32_t quietest = std::min(v, 127);
    for (int32_t ch = first; ch <= 2; ++ch) {
      int32_t cv = AIL_sample_volume(Hdl(ch));
      if (cv < quietest) {
        quietest = cv;
        chosen = ch;
      }
    }
    if (chosen < 0) return;
  }
  AIL_end_sample(Hdl(chosen));
  StartOn(chosen, s_num, v, 1, pan);
}

void playas(int32_t s_num, int32_t volume, int32_t channel) {
  int32_t ch = LoopChannel(channel);
  if (pnosound == 1 || !Loaded(s_num) || !IsChannel(ch)) return;
  if (Playing(ch)) AIL_end_sample(Hdl(ch));
  StartOn(ch, s_num, KitVolume(volume, afvol), 0, 64);
  asvolume[size_t(ch)] = volume;
  soundplay = 1;
}

void haltas(int32_t channel) {
  int32_t ch = LoopChannel(channel);
  if (pnosound == 1 || !IsChannel(ch)) return;
  if (AIL_sample_status(Hdl(ch)) == SOUND_PLAYING) AIL_stop_sample(Hdl(ch));
}

void continueas(int32_t channel) {
  int32_t ch = LoopChannel(channel);
  if (pnosound == 1 || !IsChannel(ch)) return;
  if (AIL_sample_status(Hdl(ch)) != SOUND_STOPPED) return;
  AIL_set_sample_volume(Hdl(ch), KitVolume(asvolume[size_t(ch)], afvol));
  AIL_resume_sample(Hdl(ch));
}

void stopas(int32_t channel) {
  int32_t ch = LoopChannel(channel);
  if (pnosound == 1 || !IsChannel(ch)) return;
  if (Playing(ch)) AIL_end_sample(Hdl(ch));
}

void stopallsound() {
  unheard_until.fill(0);
  if (pnosound == 1) return;
  for (int32_t ch = loopsoundset == 1 ? 1 : 0; ch < kSoundChannels; ++ch) {
    if (!Playing(ch)) continue;
    AIL_end_sample(Hdl(ch));
    FreeChannelSample(ch);
  }
}

// ---- Voices ----

// Lines are queued with sound off as well: they are not heard, but take their time.
void PlaySnd(const char* file, int32_t ch, int32_t mode, int32_t vol) {
  if (!file) return;
  int32_t real = 3 + ch;
  if (mode == 2 && ch == 0) end("PlaySnd: a voice cut (mode 2) asked for voice 0");
  if (!IsChannel(real) || real < 3) return;
  if (mode == 1 || (mode == 2 && !Sounding(real))) addtodelaylist(file, real, vol);
  else if (mode == 2) stopvoice(ch);
}

void addtodelaylist(const char* file, int32_t ch, int32_t vol) {
  for (int32_t i = 0; i < kQueueEntries; ++i) {
    soundlist_t& e = soundlist[size_t(i)];
    if (e.ch != kQueueFree) continue;
    e.file = file;
    e.ch = ch;
    e.vol = vol;
    return;
  }
}

void fifodelaylist() {
  for (int32_t i = 0; i < kQueueEntries; ++i) soundlist[size_t(i)] = std::move(soundlist[size_t(i + 1)]);
  soundlist[kQueueEntries] = soundlist_t{};
}

void gameloopplay() {
  if (soundqon == 1) return;
  ReleaseDeferred();
  soundlist_t& head = soundlist[0];
  if (head.ch == kQueueFree) {
    fifodelaylist();
    soundplay = 0;
    return;
  }
  if (Sounding(head.ch)) {
    soundplay = 1;
    return;
  }
  if (soundplay == 1) return;
  int32_t ch = head.ch;
  int32_t slot = loadsample(head.file.c_str());   // none with sound off
  if (slot != kNoSample) playdelayedvoice(slot, head.vol, ch);
  // A line that is not heard (sound off, a file that cannot be read or played) is dropped from
  // the queue all the same and takes its time silently, so that what waits for it goes on then.
  if (slot == kNoSample || !Playing(ch)) StartUnheard(ch, head.file.c_str());
  fifodelaylist();
  soundplay = 0;
}

void playdelayedvoice(int32_t s_num, int32_t volume, int32_t channel) {
  if (pnosound == 1 || !Loaded(s_num) || !IsChannel(channel)) return;
  int32_t v = KitVolume(volume, voicevol);
  int32_t prev = chsm[size_t(channel)];
  if (prev != s_num && prev != -1) {
    // Waits for the channel's previous line to end (bounded: a line never loops), then frees it.
    for (int32_t i = 0; i < 4096 && Playing(channel); ++i) AIL_delay(10);
    AIL_end_sample(Hdl(channel));
    FreeChannelSample(channel);
  }
  StartOn(channel, s_num, v, 1, 64);
  startsound[size_t(channel)] = 1;
  soundplay = 1;
}

void stopvoice(int32_t channel) {
  int32_t ch = 3 + channel;
  if (!IsChannel(ch) || !Sounding(ch)) {
    soundplay = 0;
    return;
  }
  samplefade.vol = AIL_sample_volume(Hdl(ch)) / 10;
  samplefade.b = ch;
  samplefade.a = 10;
  samplefade.channel = channel;
  samplefade.fadeon = 1;
  fadeon = 1;   // last: the timer never sees a half-filled record
}

void stopthevoice() {
  if (voiceoff != 1) return;
  stopvoice(1);
  fifodelaylist();
  voiceoff = 0;
}

int32_t soundfinished(int32_t channel) {
  int32_t ch = 3 + channel;
  if (!IsChannel(ch) || ch < 3) return 1;   // no such voice: nothing to wait for
  if (startsound[size_t(ch)] != 1 || Sounding(ch)) return 0;
  if (smplstore1[size_t(ch)] == 255) {
    smplstore1[size_t(ch)] = 1;
    soundplay = 0;
    return 0;
  }
  FreeChannelSample(ch);
  startsound[size_t(ch)] = 0;
  smplstore1[size_t(ch)] = 255;
  soundplay = 0;
  return 1;
}

int32_t voicefinished(int32_t channel) { return soundfinished(channel); }

// Sounds bound to animations: nothing in the game starts one.
void aminwithsound() {}
