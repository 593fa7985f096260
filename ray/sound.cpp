/*
 * Loads sound files into numbered slots and plays them through the AIL sound library. InitSound
 * comes first: it opens the driver and allocates the handles, or leaves sound disabled, in which
 * case the load, free and play calls return early. LoadSoundSet stores slot numbers in the sample
 * variables, and callers hand such a number to PlayEffect or PlayAmbience, which look up the data
 * and start a handle. FreeSoundSet empties those slots again, and ShutdownSound closes the library
 * and frees whatever is left.
 */
#include "ray/sound.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/sound.h"

// Starts at 1 so that nothing is loaded or played before InitSound has a driver.
int32_t soundDisabled = 1;
int8_t fxVolume = 63;
int8_t bgVolume = 63;
// Slot 0 is never filled, which leaves the number 0 free to mean no sample.
std::array<uint8_t*, kSampleSlots> sampleSlots{};

int32_t sampleIce1 = 0, sampleIce2 = 0, sampleBlood = 0;
std::array<int32_t, 4> sampleEnemyAttack{}, sampleEnemyDeath{}, sampleWeapon{};
int32_t sampleAmbience = 0, sampleCdPickup = 0, sampleDoor = 0, sampleKeyPickup = 0, sampleKeyB = 0;
std::array<int32_t, 5> samplePlayerHurt{};
// sampleFailure belongs to no set: LoadSoundSet and FreeSoundSet leave it alone.
int32_t samplePowerUp = 0, sampleKeyV = 0, sampleWeaponPickup = 0, sampleFailure = 0;

namespace {

constexpr int kEffectHandles = 6;
constexpr int32_t kEffectsMaster = 200;
constexpr int32_t kAmbienceMaster = 60;

SoundDriver soundDriver = 0;
// Handles 0 to 5 are shared by the effects; 6 and 7 belong to ambience channels 0 and 1, so an
// effect cannot steal them.
std::array<SoundSample, 8> effectHandles{};

// The per-set file names of the enemy and weapon columns (nullptr: the set has none).
struct SoundSetNames {
  std::array<const char*, 4> attack, death, weapon;
  const char* ambience;
  const char* cdPickup;
};
constexpr std::array<SoundSetNames, 2> kSetNames = {{
    {{"SOUND\\PATTAK.WAV", "SOUND\\MSHATAK.WAV", "SOUND\\TATTAK.WAV", "SOUND\\NUTATAK.WAV"},
     {"SOUND\\PEADIEL.WAV", "SOUND\\MUSHDIE.WAV", "SOUND\\TDIEL.WAV", "SOUND\\NUTDIE.WAV"},
     {"SOUND\\PUNCH1.WAV", "SOUND\\WHISKB.WAV", "SOUND\\ICE1.WAV", "SOUND\\ELEC1.WAV"},
     "SOUND\\SEWER.WAV",
     "SOUND\\cdpickup.WAV"},
    {{"SOUND\\CLSATK.WAV", "SOUND\\CAROTATK.WAV", "SOUND\\PIMATK.WAV", nullptr},
     {"SOUND\\CLSDIE.WAV", "SOUND\\CAROTDIE.WAV", "SOUND\\PIMDIE.WAV", nullptr},
     {"SOUND\\PUNCH1.WAV", "SOUND\\WHISKB.WAV", "SOUND\\BLUN1.WAV", nullptr},
     "SOUND\\WRHOUSE.WAV",
     nullptr},
}};
constexpr std::array<const char*, 5> kPlayerHurt = {"SOUND\\zebdie1.WAV", "SOUND\\zebdie2.WAV",
                                                    "SOUND\\zebdie3.WAV", "SOUND\\zebdie4.WAV",
                                                    "SOUND\\zebdie5.WAV"};

int32_t LoadOptional(const char* path) { return path ? LoadSample(path) : 0; }

// The slot's file, or null when the number is no loaded slot (such a sample is silent).
const uint8_t* SlotData(int32_t slot) {
  // This turns away both the 0 of a failed load and the kSampleSlots that LoadSample answers when
  // the table is full.
  if (slot < 1 || slot >= kSampleSlots) return nullptr;
  return sampleSlots[size_t(slot)];
}

// Every variable of the set's table, in loading order.
template <typename F>
void ForEachSetSample(F&& f) {
  // A variable that LoadSoundSet fills must be listed here too, or its block stays in its slot
  // after FreeSoundSet.
  f(sampleIce1);
  f(sampleIce2);
  f(sampleBlood);
  for (int32_t& s : sampleEnemyAttack) f(s);
  for (int32_t& s : sampleEnemyDeath) f(s);
  for (int32_t& s : sampleWeapon) f(s);
  f(sampleAmbience);
  f(sampleCdPickup);
  f(sampleDoor);
  f(sampleKeyPickup);
  f(sampleKeyB);
  for (int32_t& s : samplePlayerHurt) f(s);
  f(samplePowerUp);
  f(sampleKeyV);
  f(sampleWeaponPickup);
}

}  // namespace

void InitSound() {
  AIL_startup();
  AIL_set_preference(7, 1);
  AIL_set_preference(1, 22050);
  AIL_set_preference(8, 1);
  soundDisabled = 0;
  int32_t r = AIL_install_DIG_INI(&soundDriver);
  if (r == SOUND_DIG_NO_FILE) {
    std::printf("Sound configuration file not found you must run SETSOUND.EXE to create this file.\n");
    std::fflush(stdout);
    clock_delay_ms(500);
  } else if (r == SOUND_DIG_NOT_FOUND) {
    std::printf("Sound card specified in sound config file could not be found.\n"
                "Run SETSOUND.EXE to correct this problem.\n");
    std::fflush(stdout);
    clock_delay_ms(500);
  }
  if (r != SOUND_DIG_INSTALLED) {
    soundDisabled = 1;
    return;
  }
  sampleSlots.fill(nullptr);
  for (SoundSample& h : effectHandles) {
    h = AIL_allocate_sample_handle(soundDriver);
    AIL_init_sample(h);
  }
}

int32_t LoadSample(const char* path) {
  // The 1 names no loaded slot here; it does no harm because the play and free functions test
  // soundDisabled before using a number.
  if (soundDisabled) return 1;
  for (int32_t slot = 1; slot < kSampleSlots; ++slot) {
    if (sampleSlots[size_t(slot)]) continue;
    // A file that is missing or cannot be read leaves the slot empty and the sample silent.
    int32_t size = AIL_file_size(path);
    if (size <= 0) return 0;
    void* block = AIL_mem_alloc_lock(uint32_t(size));
    if (!block) return 0;
    if (!AIL_file_read(path, block)) {
      AIL_mem_free_lock(block);
      return 0;
    }
    sampleSlots[size_t(slot)] = static_cast<uint8_t*>(block);
    return slot;
  }
  return kSampleSlots;
}

void FreeSample(int32_t slot) {
  if (soundDisabled || slot < 1 || slot >= kSampleSlots || !sampleSlots[size_t(slot)]) return;
  AIL_mem_free_lock(sampleSlots[size_t(slot)]);
  sampleSlots[size_t(slot)] = nullptr;
}

void LoadSoundSet(int set) {
  const SoundSetNames& n = kSetNames[set == 1 ? 1 : 0];
  // Free the previous set before loading another, since the old slot numbers are overwritten here.
  // A file named twice, such as ice1.wav in set 0, gets a slot for each use, so each is freed
  // once.
  sampleIce1 = LoadSample("sound\\ice1.wav");
  sampleIce2 = LoadSample("sound\\ICE2.wav");
  sampleBlood = LoadSample("sound\\blodl.wav");
  for (size_t i = 0; i < 4; ++i) sampleEnemyAttack[i] = LoadOptional(n.attack[i]);
  for (size_t i = 0; i < 4; ++i) sampleEnemyDeath[i] = LoadOptional(n.death[i]);
  for (size_t i = 0; i < 4; ++i) sampleWeapon[i] = LoadOptional(n.weapon[i]);
  sampleAmbience = LoadSample(n.ambience);
  sampleCdPickup = LoadOptional(n.cdPickup);
  sampleDoor = LoadSample("sound\\steeldr2.wav");
  sampleKeyPickup = LoadSample("SOUND\\KEYPIKUP.WAV");
  sampleKeyB = LoadSample("SOUND\\BASTARD.WAV");
  for (size_t i = 0; i < kPlayerHurt.size(); ++i) samplePlayerHurt[i] = LoadSample(kPlayerHurt[i]);
  samplePowerUp = LoadSample("SOUND\\powerup.WAV");
  sampleKeyV = LoadSample("SOUND\\violence.wav");
  sampleWeaponPickup = LoadSample("SOUND\\weappick.wav");
}

void FreeSoundSet(int) {
  ForEachSetSample([](int32_t& slot) {
    FreeSample(slot);
    // With the number cleared, a later play finds no sample instead of whatever has since been
    // loaded into that slot.
    slot = 0;
  });
}

void PlayEffect(int32_t slot, int32_t volume, int32_t pan) {
  // Scales by 200/512, so a volume of 127 becomes 49. Stealing compares this scaled value with the
  // handles' volumes.
  int32_t v = (volume * kEffectsMaster) >> 9;
  if (soundDisabled) return;
  const uint8_t* data = SlotData(slot);
  if (!data) return;   // no sample: nothing plays and nothing is stopped
  int chosen = -1;
  for (int i = kEffectHandles - 1; i >= 0 && chosen < 0; --i)
    if (AIL_sample_status(effectHandles[size_t(i)]) == SOUND_DONE) chosen = i;
  if (chosen < 0) {
    // Steal the quietest handle below the new effect's volume; the lowest number wins a tie.
    int32_t quietest = v;
    // With v = 49 and handle volumes 60, 30, 49, 30, 70, 80, handle 1 is taken. If none is below
    // v, the new effect is dropped and the playing ones go on.
    for (int i = 0; i < kEffectHandles; ++i) {
      int32_t hv = AIL_sample_volume(effectHandles[size_t(i)]);
      if (hv < quietest) {
        quietest = hv;
        chosen = i;
      }
    }
    if (chosen < 0) return;
    AIL_end_sample(effectHandles[size_t(chosen)]);
  }
  SoundSample h = effectHandles[size_t(chosen)];
  // Initialising puts the handle back to its defaults, so it has to come before the file, volume,
  // loop count and pan are set.
  AIL_init_sample(h);
  AIL_set_sample_file(h, data, -1);
  AIL_set_sample_volume(h, v);
  AIL_set_sample_loop_count(h, 1);
  AIL_set_sample_pan(h, pan);
  AIL_start_sample(h);
}

void PlayAmbience(int32_t slot, int32_t volume, int32_t channel) {
  if (soundDisabled || channel < 0 || channel > 1) return;
  const uint8_t* data = SlotData(slot);
  if (!data) return;
  SoundSample h = effectHandles[size_t(6 + channel)];
  if (AIL_sample_status(h) == SOUND_PLAYING) AIL_end_sample(h);
  AIL_init_sample(h);
  AIL_set_sample_file(h, data, -1);
  AIL_set_sample_volume(h, (volume * kAmbienceMaster) >> 9);
  // A loop count of 0 repeats the sample until it is ended; PlayEffect's 1 plays it once.
  AIL_set_sample_loop_count(h, 0);
  AIL_set_sample_pan(h, 64);
  AIL_start_sample(h);
}

void ShutdownSound() {
  AIL_shutdown();
  // The library is shut down before the blocks are freed, so no playing sample still reads from
  // them.
  if (!soundDisabled)
    for (int32_t slot = 1; slot < kSampleSlots; ++slot) FreeSample(slot);
  effectHandles.fill(0);
  soundDriver = 0;
}
