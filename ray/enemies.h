// Enemies and the object update: the fixed-rate AI tick (animation, recoil, chase, wander), the
// object update on every second AI tick (touch damage, shooting, bursts, splashes, falling
// enemies, pickups) and the launch of enemy shots.
#pragma once
#include <array>
#include <cstdint>

#include "ray/objects.h"

// First and last texture slot of each animation state, by level set and enemy type.
extern const int32_t enemyAnimStart[2][4][9];
extern const int32_t enemyAnimEnd[2][4][9];
// 0 does not shoot, 1 fires shots of kind 2, 2 of kind 3; the reload of shootDelay.
extern const uint8_t enemyShotKind[2][4];
extern const uint8_t enemyShotDelay[2][4];

extern uint32_t nextAiTick;
extern uint32_t aiCounter;
// AI ticks an enemy still backs off after a hit (16) or a touch (8).
extern ObjArray<uint8_t> recoilCount;

void ResetEnemies();
void AiTick();
void UpdateObjects();
void EnemyShoot(int slot);
void PickWanderStep(int slot);
int CheckWanderStep(int slot);
// The enemy backs off for `ticks` AI ticks, showing its recoil frames.
void StartRecoil(int slot, int ticks);
// A cell outside the grid counts as holding lines.
bool CellHoldsLines(int32_t x, int32_t y);
// Set 0: the images of texture slots 160..164 move one slot down, with their sizes.
void CycleTextures();
