// Sound: the sound configuration check, the level set's samples, effects on six handles with a
// stealing rule and the looping ambience. Without a usable configuration the game plays
// silently: every call returns at once and no sound file is read.
#pragma once
#include <array>
#include <cstdint>

extern int32_t soundDisabled;   // 1 when no digital driver was installed
extern int8_t fxVolume;         // effects volume 0..63, passed by every PlayEffect caller
extern int8_t bgVolume;         // ambience volume 0..63

// Slots 1..49 hold one whole WAVE file each; 0 is never filled and means "no sample".
constexpr int kSampleSlots = 50;
extern std::array<uint8_t*, kSampleSlots> sampleSlots;

// The level set's samples (slot numbers; 0 where the set has no file or it could not be read).
extern int32_t sampleIce1, sampleIce2, sampleBlood;
extern std::array<int32_t, 4> sampleEnemyAttack, sampleEnemyDeath, sampleWeapon;
extern int32_t sampleAmbience, sampleCdPickup, sampleDoor, sampleKeyPickup, sampleKeyB;
extern std::array<int32_t, 5> samplePlayerHurt;
extern int32_t samplePowerUp, sampleKeyV, sampleWeaponPickup, sampleFailure;

// Starts the kit from "DIG.INI"; prints a notice and waits half a second when the file is
// missing or its card cannot be found, and plays silent on every failure.
void InitSound();
// The first free slot 1..49 with the whole file read into it; 50 when every slot is taken, 0
// when the file cannot be read (silent), 1 without loading while sound is disabled.
int32_t LoadSample(const char* path);
void FreeSample(int32_t slot);
void LoadSoundSet(int set);
void FreeSoundSet(int set);
// Plays the slot once on an effect handle (pan 0..127); kit volume = volume x 200 >> 9.
void PlayEffect(int32_t slot, int32_t volume, int32_t pan);
// Loops the slot for ever on handle 6 + channel (0 or 1); kit volume = volume x 60 >> 9.
void PlayAmbience(int32_t slot, int32_t volume, int32_t channel);
// The kit's shutdown: every sound ends, the timers stop, the slots are freed.
void ShutdownSound();
