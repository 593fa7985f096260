// Sound: the sound configuration check, the level set's samples and the effect calls. Without a
// usable configuration the game plays silently and every call returns at once.
#pragma once
#include <cstdint>

extern uint8_t soundDisabled;
extern int32_t fxVolume;

void InitSound();
void LoadSoundSet(int set);
void PlayEffect(int sample, int volume, int pan);
void PlayAmbience(int sample, int volume, int channel);
void ShutdownSound();

// Sample numbers used by the keys and start-up.
constexpr int sampleKeyV = 1;
constexpr int sampleKeyB = 2;
constexpr int sampleAmbience = 3;
