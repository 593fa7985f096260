/*
 * Enemies run at a fixed rate counted in tickCount, however often AiTick is called. An accepted
 * tick animates the listed enemies, counts recoils down and moves those near the player; every
 * second one first runs UpdateObjects, where enemies touch or shoot the player. In aiState bit 0
 * marks a recoil and bit 1 a shot under way, which blocks another. Movement changes objX and objY,
 * and AiTick then copies them into the 16.16 positions that EnemyShoot aims from.
 */
#include "ray/enemies.h"

#include <algorithm>
#include <cmath>

#include "ray/fixed.h"
#include "ray/input.h"
#include "ray/level.h"
#include "ray/palette.h"
#include "ray/pickups.h"
#include "ray/player.h"
#include "ray/raycast.h"
#include "ray/rng.h"
#include "ray/sound.h"
#include "ray/startup.h"
#include "ray/weapons.h"

// States 0, 4, 5, 6 and 7 are used; set 1 has no enemy type 3.
const int32_t enemyAnimStart[2][4][9] = {
    {{117, 0, 0, 0, 130, 126, 126, 207, 0},
     {63, 0, 0, 0, 65, 51, 51, 199, 0},
     {101, 0, 0, 0, 113, 93, 105, 211, 0},
     {75, 0, 0, 0, 85, 69, 69, 203, 0}},
    {{48, 0, 0, 0, 40, 56, 52, 174, 0},
     {80, 0, 0, 0, 82, 64, 78, 178, 0},
     {92, 0, 0, 0, 98, 106, 102, 182, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0}}};
const int32_t enemyAnimEnd[2][4][9] = {
    {{117, 0, 0, 0, 133, 129, 129, 210, 0},
     {64, 0, 0, 0, 68, 54, 54, 202, 0},
     {102, 0, 0, 0, 116, 96, 108, 214, 0},
     {76, 0, 0, 0, 88, 72, 72, 206, 0}},
    {{49, 0, 0, 0, 43, 59, 55, 177, 0},
     {81, 0, 0, 0, 85, 67, 79, 181, 0},
     {93, 0, 0, 0, 101, 109, 105, 185, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0}}};
const uint8_t enemyShotKind[2][4] = {{0, 0, 2, 1}, {2, 0, 2, 0}};
// Counted in UpdateObjects runs with the player in range and no shot under way. The counter is
// tested before it drops, so a delay of 8 fires on the ninth such run.
const uint8_t enemyShotDelay[2][4] = {{100, 100, 8, 10}, {5, 8, 9, 100}};

uint32_t nextAiTick = 0;
uint32_t aiCounter = 0;
// Each enemy's recoil, counted in AI ticks apart from its wander steps (aiSteps). The wander
// counts those down by itself and draws new ones when they run out, so a recoil kept in the same
// counter would be refilled under it: an enemy hit while wandering would never stop backing off.
ObjArray<uint8_t> recoilCount;

namespace {

int TypeOf(int e) { return objSubtype[e] & 3; }

void SetAnim(int e, int state) {
  objAnim[e] = uint8_t(state);
  objFrame[e] = enemyAnimStart[levelSet][TypeOf(e)][state];
}

void PickUntilClear(int e) {
  for (int k = 0; k < 15; ++k) {
    PickWanderStep(e);
    if (CheckWanderStep(e) != 0) break;
  }
}

// Each axis moves and is undone by itself, so an enemy stopped on one axis still slides along the
// other. The step can overshoot: from 2 units left of the player it lands 2 units right.
void Chase(int e) {
  const int32_t sign = (aiState[e] & 1) != 0 ? -1 : 1;   // recoiling: away from the player
  if (objX[e] != playerX) {
    const int32_t step = (playerX > objX[e] ? 4 : -4) * sign;
    objX[e] += step;
    if (CellHoldsLines(objX[e], objY[e])) objX[e] -= step;
  }
  if (objY[e] != playerY) {
    const int32_t step = (playerY > objY[e] ? 4 : -4) * sign;
    objY[e] += step;
    if (CellHoldsLines(objX[e], objY[e])) objY[e] -= step;
  }
}

void Wander(int e) {
  if (aiSteps[e] == 0) PickUntilClear(e);
  objX[e] += aiStepX[e];
  objY[e] += aiStepY[e];
  if (CellHoldsLines(objX[e], objY[e])) {
    objX[e] -= aiStepX[e];
    objY[e] -= aiStepY[e];
    PickUntilClear(e);
  }
  --aiSteps[e];
}

// The object update's branch for an enemy that may hurt.
void EnemyUpdate(int s) {
  const int L = levelSet, type = TypeOf(s);
  if (playerX - 16 < objX[s] && objX[s] < playerX + 16 && playerY - 16 < objY[s] &&
      objY[s] < playerY + 16) {
    if (godMode != 0) return;
    playerSpeed = WrapNeg(playerSpeed);
    PlayEffect(samplePlayerHurt[NextRandom() % 5], fxVolume, 63);
    FlashScreen();
    StartRecoil(s, 8);
    DamagePlayer();
    return;
  }
  if (playerX - 256 < objX[s] && objX[s] < playerX + 256 && playerY - 256 < objY[s] &&
      objY[s] < playerY + 256 && enemyShotKind[L][type] != 0 && (aiState[s] & 2) == 0) {
    const uint8_t d = shootDelay[s];
    shootDelay[s] = uint8_t(d - 1);
    if (d == 0) {
      shootDelay[s] = enemyShotDelay[L][type];
      // Set before the call, because EnemyShoot clears the bit again when no shot can be made.
      aiState[s] |= 2;
      EnemyShoot(s);
    }
  }
}

}  // namespace

// nextAiTick has to go back together with tickCount: an old, higher value would hold the enemies
// still until the new count had passed it.
void ResetEnemies() {
  nextAiTick = 0;
  aiCounter = 0;
  recoilCount.fill(0);
}

// Cells are 32 units wide, 256 to a row: (100, 40) gives 1 * 256 + 3 = 259. The range test comes
// first because a position outside has no valid index.
bool CellHoldsLines(int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= kWorldSize || y >= kWorldSize) return true;
  return worldGrid[size_t((y >> 5) * 256 + (x >> 5))].count > 0;
}

// AiTick lowers the count before testing it, so ticks must be 1 to 255; 0 would wrap and last 256
// ticks.
void StartRecoil(int e, int ticks) {
  recoilCount[e] = uint8_t(ticks);
  aiState[e] |= 1;
  SetAnim(e, 7);
}

// The two low bits choose a step: 2 and 3 give 4, 1 gives 0, 0 gives -4. The y step and the step
// count share one draw, so r = 5 means no y movement for 6 steps.
void PickWanderStep(int e) {
  auto step = [](int32_t r) -> int8_t { return (r & 2) != 0 ? 4 : (r & 1) != 0 ? 0 : -4; };
  aiStepX[e] = step(NextRandom());
  const int32_t r = NextRandom();
  aiStepY[e] = step(r);
  aiSteps[e] = uint8_t((r & 63) + 1);
}

// Tests just the end point: from x = 100, ten steps of 4 look at 140. Wander meets lines on the
// way itself. A refused step is cleared but aiSteps stays, so the enemy then stands still for that
// long.
int CheckWanderStep(int e) {
  const int32_t x = objX[e] + aiStepX[e] * aiSteps[e];
  const int32_t y = objY[e] + aiStepY[e] * aiSteps[e];
  if (!CellHoldsLines(x, y)) return 1;
  aiStepX[e] = 0;
  aiStepY[e] = 0;
  return 0;
}

// Slot 160's image goes to 164. Pixel pointers and sizes must turn together, or an image would be
// drawn with another's masks.
void CycleTextures() {
  std::rotate(textureData.begin() + 160, textureData.begin() + 161, textureData.begin() + 165);
  std::rotate(textureSlot.begin() + 160, textureSlot.begin() + 161, textureSlot.begin() + 165);
}

void AiTick() {
  if (tickCount <= nextAiTick) return;
  // Counted from now, so a late call makes one tick and does not catch up.
  nextAiTick = tickCount + 34;
  const int L = levelSet;
  if ((aiCounter & 1) != 0) {
    UpdateObjects();
    if (L == 0) CycleTextures();
  }
  ++aiCounter;
  for (int i = 1; i < enemyListEnd; ++i) {
    const int e = enemyList[size_t(i)];
    const int type = TypeOf(e);
    const int anim = objAnim[e] < 9 ? objAnim[e] : 0;
    if (++objFrame[e] > enemyAnimEnd[L][type][anim]) objFrame[e] = enemyAnimStart[L][type][anim];
    if ((aiState[e] & 1) != 0 && --recoilCount[e] == 0) {
      PlayEffect(sampleEnemyAttack[type], fxVolume, 63);
      aiSteps[e] = 2;
      aiState[e] &= uint8_t(~1);
      SetAnim(e, 5);
    }
    if (!(playerX - 1024 < objX[e] && objX[e] < playerX + 1024 && playerY - 1024 < objY[e] &&
          objY[e] < playerY + 1024))
      continue;
    if (playerX - 128 < objX[e] && objX[e] < playerX + 128 && playerY - 128 < objY[e] &&
        objY[e] < playerY + 128)
      Chase(e);
    else
      Wander(e);
    objXFixed[e] = WrapShl(objX[e], 16);
    objYFixed[e] = WrapShl(objY[e], 16);
  }
}

void UpdateObjects() {
  const int L = levelSet;
  for (int s = 1; s < kObjectSlots; ++s) {
    const int32_t f = objFlags[s];
    if (f == 0) continue;
    // The first matching flag decides, so a bursting slot no longer acts as an enemy even with
    // that flag still set.
    if ((f & kObjBurst) != 0) {
      if (++objFrame[s] > burstEnd[L][objAnim[s] & 3]) objFlags[s] = 0;
    } else if ((f & kObjEnemy) != 0) {
      if ((f & kObjPassive) == 0) EnemyUpdate(s);
    } else if ((f & kObjSplash) != 0) {
      if (++objFrame[s] > splashEnd[L]) objFlags[s] = 0;
    } else if ((f & kObjFalling) != 0) {
      const int32_t last = enemyAnimEnd[L][TypeOf(s)][4];
      if (++objFrame[s] > last) {
        objFlags[s] = kObjStatic;
        objFrame[s] = last;
      }
    } else {
      ApplyPickup(s);
    }
  }
  EndFlash();
}

void EnemyShoot(int e) {
  const int L = levelSet, type = TypeOf(e);
  const int32_t dx = WrapSub(int32_t(uint32_t(playerXFixed) & 0xFFFF0000u),
                             int32_t(uint32_t(objXFixed[e]) & 0xFFFF0000u));
  const int32_t dy = WrapSub(playerYFixed, objYFixed[e]);
  const int32_t q = dx != 0 ? FixDiv(dy, dx) : dy;
  // Half a turn is 1024 steps, so a slope of 1 gives 256. The arctangent covers half the circle;
  // the next line and the a + 1024 below settle the side: 0 for a player straight towards greater
  // x, 1024 for one straight towards smaller x.
  int32_t a = int32_t(std::atan(q / 65536.0) * 1024.0 / 3.141592653589793);
  if (objXFixed[e] < playerXFixed) a -= 1024;
  const int s = FindFreeSlot();
  if (s == 0) {
    aiState[e] &= uint8_t(~2);
    return;
  }
  PlayEffect(sampleWeapon[2], fxVolume, 63);
  objOwner[s] = uint8_t(e);
  SetAnim(e, 6);
  const int kind = enemyShotKind[L][type] == 1 ? 2 : 3;
  MakeShot(s, kObjEnemyShot, kind, objX[e], objY[e], objXFixed[e], objYFixed[e], a + 1024);
  objTop[s] = projectileTop[L][2];
  objBottom[s] = projectileBottom[L][2];
  // A result of 0 drops the shot: its slot is freed and the enemy may fire again after the reload.
  if (TraceEnemyProjectile(s) == 0) {
    objFlags[s] = 0;
    aiState[e] &= uint8_t(~2);
    return;
  }
  objX[s] = objX[e];
  objY[s] = objY[e];
  objXFixed[s] = objXFixed[e];
  objYFixed[s] = objYFixed[e];
}
