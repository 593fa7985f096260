// Sample variables and sound-set calls of the game logic that the sound module does not have
// yet; silent until it does.
#pragma once
#include <cstdint>

extern int32_t bgVolume;
extern int32_t sampleIce2, sampleBlood, sampleCdPickup, sampleDoor, sampleKeyPickup;
extern int32_t samplePowerUp, sampleWeaponPickup, sampleFailure;
extern int32_t sampleEnemyAttack[4], sampleEnemyDeath[4], sampleWeapon[4], samplePlayerHurt[5];

void FreeSoundSet(int set);
int LoadSample(const char* path);
void FreeSample(int slot);
