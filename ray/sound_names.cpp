/*
 * Defines the sample numbers as 0 and the ambience volume as 63, with loading and freeing calls
 * that do nothing.
 */
#include "ray/sound_names.h"

int32_t bgVolume = 63;
int32_t sampleIce2 = 0, sampleBlood = 0, sampleCdPickup = 0, sampleDoor = 0, sampleKeyPickup = 0;
int32_t samplePowerUp = 0, sampleWeaponPickup = 0, sampleFailure = 0;
int32_t sampleEnemyAttack[4] = {}, sampleEnemyDeath[4] = {}, sampleWeapon[4] = {},
        samplePlayerHurt[5] = {};

void FreeSoundSet(int) {}
int LoadSample(const char*) { return 1; }
void FreeSample(int) {}
