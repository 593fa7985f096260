/*
 * Fires the player's weapon and carries shots through the world. A projectile weapon fills an
 * object slot with MakeShot, then a launch trace walks the grid to the first wall and stores the
 * flight length in objLife. UpdateProjectiles later only counts that life down and tests for
 * enemies or the player, so walls are not tested again in flight. Enemy shots share the same slots
 * and tables but fly at half speed. The other weapons strike at once through MeleeTarget, and both
 * routes hurt enemies through DamageEnemy and EnemyKilled.
 */
#include "ray/weapons.h"

#include <cmath>
#include <cstdlib>

#include "ray/death.h"
#include "ray/enemies.h"
#include "ray/fixed.h"
#include "ray/hands.h"
#include "ray/input.h"
#include "ray/level.h"
#include "ray/objects.h"
#include "ray/palette.h"
#include "ray/pickups.h"
#include "ray/player.h"
#include "ray/raycast.h"
#include "ray/rng.h"
#include "ray/sound.h"
#include "ray/startup.h"

int32_t nextFireTick = 0;

const uint8_t projectileWeapon[2][4] = {{0, 0, 1, 1}, {0, 0, 1, 1}};
// A shot loops from its first frame to projectileFrameEnd inclusive; equal entries, such as 133
// and 133, hold a single frame.
const int32_t projectileFrame[2][4] = {{0, 0, 187, 193}, {0, 0, 133, 129}};
const int32_t projectileFrameEnd[2][4] = {{0, 0, 192, 196}, {0, 0, 133, 132}};
const int32_t projectileTop[2][4] = {{0, 0, 55, 55}, {0, 0, 55, 55}};
const int32_t projectileBottom[2][4] = {{0, 0, 7, 7}, {0, 0, 7, 7}};
const int32_t burstStart[2][4] = {{0, 0, 149, 166}, {0, 0, 141, 135}};
const int32_t burstEnd[2][4] = {{0, 0, 154, 171}, {0, 0, 146, 140}};
const int32_t splashStart[2] = {155, 124};
const int32_t splashEnd[2] = {159, 128};

namespace {

constexpr int32_t kNoHit = 2147483647;
// The last fixed-point position inside the world; one unit more would be the far edge.
constexpr int32_t kWorldMaxFixed = kWorldSize * kFixOne - 1;

// Pan 63 is the middle of the 0..127 range.
void PlayFx(int sample) { PlayEffect(sample, fxVolume, 63); }

}  // namespace

// Leaves objLife and objOwner alone: a trace must set the life before the shot flies, and an
// enemy's shot also needs its owner. The kind is kept in objAnim, where the flight and burst code
// look up their table column.
void MakeShot(int s, int32_t flags, int kind, int32_t x, int32_t y, int32_t xf, int32_t yf,
              int32_t angle) {
  const int L = levelSet;
  objX[s] = x;
  objY[s] = y;
  objXFixed[s] = xf;
  objYFixed[s] = yf;
  objTop[s] = projectileTop[L][kind];
  objBottom[s] = projectileBottom[L][kind];
  objHalfWidth[s] = 6;
  objFrame[s] = projectileFrame[L][kind];
  objAngle[s] = angle;
  objAnim[s] = uint8_t(kind);
  objFlags[s] = flags;
}

namespace {

// The launch walk of both traces. The lines are tested from the shot's own position; the walk
// starts at (wx, wy). Sets objLife and, on a hit, leaves the shot at the walk position.
int TraceWalk(int s, uint32_t wx, uint32_t wy, bool enemy) {
  const int32_t d = objAngle[s] & kAngleMask;
  // The line test takes the angle negated, while the step tables use it as it is.
  const int32_t r = WrapNeg(d) & kAngleMask;
  int32_t lastTested = -1, lastHit = -1;
  bool passesPlayer = false;
  int result = 0;
  // objLife counts the steps walked: the step of the cell where the walk stops, else all 501.
  const auto visit = [&](int32_t cellIndex, int i, uint32_t x, uint32_t y) {
    objLife[s] = i;
    // Tested before the empty-cell return below, because the player usually stands in open cells
    // that hold no lines.
    if (enemy && WrapSub(playerXFixed, 16 * kFixOne) < int32_t(x) &&
        int32_t(x) < WrapAdd(playerXFixed, 16 * kFixOne) &&
        WrapSub(playerYFixed, 16 * kFixOne) < int32_t(y) &&
        int32_t(y) < WrapAdd(playerYFixed, 16 * kFixOne))
      passesPlayer = true;
    const GridCell& cell = worldGrid[size_t(cellIndex)];
    if (cell.count == 0) return false;
    int n = 0;
    for (auto& h : hitList) h.distance = kNoHit;
    for (int k = 0; k < cell.count && n < 8; ++k) {
      const int32_t l = cell.lines[k];
      // Neighbouring cells can list the same line, so one just tested is not tested again.
      if (l == lastTested) continue;
      lastTested = l;
      if (l == lastHit) continue;
      // A moving line does not stop the trace, so the life is measured to the first wall behind
      // it.
      if (IntersectLine(r, l, s) == 0 || (lineTable[size_t(l)].flags & kLineMoving) != 0) continue;
      hitList[size_t(n++)] = {hitDistance, l, hitU, 0};
      lastHit = l;
    }
    if (n == 0) return false;
    SortHits(n);
    // The shot must be moved before the second IntersectLine call, which then measures what is
    // left from the walk position to the nearest line.
    objXFixed[s] = int32_t(x);
    objYFixed[s] = int32_t(y);
    // Enemy shots move half a step per pass and need twice the passes. Stopping at step 10 with a
    // remaining hitDistance of 1,600,000 gives 20 + 3 - 1 = 22; a player's shot gets 10 + 3 - 1 =
    // 12.
    if (enemy) objLife[s] = WrapMul(objLife[s], 2);
    if (IntersectLine(r, hitList[size_t(hitOrder[0])].id, s) != 0)
      objLife[s] = WrapAdd(objLife[s], hitDistance >> 19);
    if (objLife[s] > 2) --objLife[s];
    result = enemy ? (passesPlayer ? 1 : 0) : 1;
    return true;
  };
  if (WalkRay(wx, wy, RayStepX[d], RayStepY[d], 500, visit) < 0) objLife[s] = 501;
  // Still 0 when the walk ends without reaching a wall, even if it passed the player.
  return result;
}

// The shot leaves play as a burst of its kind; an enemy's shooter may shoot again.
void EndShot(int s) {
  const int L = levelSet;
  if ((objFlags[s] & kObjEnemyShot) != 0) {
    const int o = objOwner[s];
    // The shooter may have been killed while its shot flew; its slot then no longer has the enemy
    // flag and must keep its state.
    if ((objFlags[o] & kObjEnemy) != 0) {
      aiState[o] &= uint8_t(~2);
      objAnim[o] = 5;
    }
  }
  PlayFx(sampleIce2);
  objFlags[s] = kObjBurst;
  objFrame[s] = burstStart[L][objAnim[s] & 3];
}

}  // namespace

int FireReady() {
  return currentWeapon == 2 && int32_t(tickCount) < nextFireTick ? 0 : 1;
}

// A successful call also starts the wait of weapon 2, so call it only when the shot will go ahead.
// Fired at tick 1000, the weapon is refused at 1199 and ready at 1200.
int CanFire() {
  if (FireReady() == 0) return 0;
  if (currentWeapon == 2) nextFireTick = WrapAdd(int32_t(tickCount), 200);
  return 1;
}

// With the player at x 100 and the object at 40, a line at 50 is tested at 110: 10 away in both
// cases. The hit globals change only on a hit.
int IntersectLine(int32_t r, int32_t line, int s) {
  // The test measures from the player's position; moving the line by (player - object) gives
  // the same relative geometry as testing from the object.
  const LevelLine& l = lineTable[size_t(line)];
  const int32_t dx = WrapSub(playerXFixed, objXFixed[s]);
  const int32_t dy = WrapSub(playerYFixed, objYFixed[s]);
  const Vertex& a = vertexFixed[size_t(l.a)];
  const Vertex& b = vertexFixed[size_t(l.b)];
  int32_t distance = 0, u = 0, slope = 0;
  if (!LineTest(WrapAdd(a.x, dx), WrapAdd(a.y, dy), WrapAdd(b.x, dx), WrapAdd(b.y, dy), r,
                distance, u, slope))
    return 0;
  hitDistance = distance;
  hitU = u;
  hitId = line;
  return 1;
}

// Returns 1 when a wall ends the flight; the walk starts at the player, not at the shot.
int TraceProjectile(int s) {
  return TraceWalk(s, uint32_t(playerXFixed), uint32_t(playerYFixed), false);
}

// Returns 1 only when the path comes within 16 units of the player on both axes before a wall
// stops it.
int TraceEnemyProjectile(int s) {
  return TraceWalk(s, uint32_t(objXFixed[s]), uint32_t(objYFixed[s]), true);
}

// Returns the first match in slot order, not the nearest, and 0 for none. The cheap box tests come
// first and keep the squares small for the distance test.
int MeleeTarget() {
  for (int s = 1; s < kObjectSlots; ++s) {
    if ((objFlags[s] & kObjEnemy) == 0) continue;
    if (!(viewBoxMinX < objX[s] && objX[s] < viewBoxMaxX && viewBoxMinY < objY[s] &&
          objY[s] < viewBoxMaxY))
      continue;
    const int32_t dx = objX[s] - playerX, dy = objY[s] - playerY;
    if (std::abs(dx) >= 64 || std::abs(dy) >= 64) continue;
    if (int32_t(std::sqrt(double(dx * dx + dy * dy))) >= 24) continue;
    if (HitBillboard(WrapNeg(playerAngle) & kAngleMask, s) != 0) return s;
  }
  return 0;
}

// objHits is the number of hits survived: with 2, the third hit kills. Replacing the flags drops
// the enemy bit, so EnemyKilled must run after this.
int DamageEnemy(int t) {
  const int L = levelSet, type = objSubtype[t] & 3;
  StartRecoil(t, 16);
  if (objHits[t] > 0) {
    --objHits[t];
    return 0;
  }
  PlayFx(sampleEnemyDeath[type]);
  objFlags[t] = kObjFalling;
  objFrame[t] = enemyAnimStart[L][type][4];
  return 1;
}

void EnemyKilled(int t) {
  if (levelSet == 1 && objSubtype[t] == 0) WinLevel();
  RebuildEnemyList();
}

// Each call takes one point: armour 1 and health 5 become 0 and 5, then 0 and 4.
void DamagePlayer() {
  if (playerArmour > 0) {
    --playerArmour;
    return;
  }
  if (--playerHealth <= 0) PlayerDied();
}

void FireWeapon() {
  const int w = currentWeapon & 3, L = levelSet;
  if (projectileWeapon[L][w] != 0) {
    const int s = FindFreeSlot();
    // The slot is checked first, so a full object table does not start the refire wait.
    if (s == 0 || CanFire() == 0) return;
    PlayFx(sampleWeapon[w]);
    --weaponAmmo[w];
    if (weaponAmmo[w] == 0) {
      // Looks downwards for an owned weapon with ammunition, and weapon 0 is taken
      // unconditionally. The shot below still uses w, the weapon that fired.
      int c = w;
      while (c > 0) {
        --c;
        if (c == 0 || (weaponOwned[c] != 0 && weaponAmmo[c] > 0)) break;
      }
      currentWeapon = c;
      LoadHandAnim(HandsFile(L, c));
    }
    MakeShot(s, kObjPlayerShot, w, playerX, playerY + 4, playerXFixed,
             WrapAdd(playerYFixed, 4 * kFixOne), playerAngle);
    if (TraceProjectile(s) == 0) {
      // No wall in reach: the slot is freed, but the ammunition stays spent.
      objFlags[s] = 0;
      return;
    }
    // The trace left the shot at the wall, so it is put back at the player to begin its flight.
    objX[s] = playerX;
    objY[s] = playerY;
    objXFixed[s] = playerXFixed;
    objYFixed[s] = playerYFixed;
    return;
  }
  PlayFx(sampleWeapon[w]);
  const int t = MeleeTarget();
  if (t == 0 || (objFlags[t] & kObjEnemy) == 0) return;
  playerSpeed = WrapNeg(playerSpeed);
  if (DamageEnemy(t) != 0) EnemyKilled(t);
  PlayFx(sampleBlood);
  // Without a free slot the blow still counts and only the splash is left out.
  const int s = FindFreeSlot();
  if (s == 0) return;
  objX[s] = objX[t];
  objY[s] = objY[t];
  objXFixed[s] = objXFixed[t];
  objYFixed[s] = objYFixed[t];
  objTop[s] = objTop[t];
  objBottom[s] = objBottom[t];
  objHalfWidth[s] = 6;
  objFrame[s] = splashStart[L];
  objFlags[s] = kObjSplash;
}

void UpdateProjectiles() {
  const int L = levelSet;
  for (int s = 1; s < kObjectSlots; ++s) {
    const int32_t f = objFlags[s];
    const bool player = (f & kObjPlayerShot) != 0;
    if (!player && (f & kObjEnemyShot) == 0) continue;
    const int kind = objAnim[s] & 3;
    const int32_t d = objAngle[s] & kAngleMask;
    int32_t sx = RayStepX[d], sy = RayStepY[d];
    // Half steps match the doubled life that TraceWalk gives enemy shots.
    if (!player) {
      sx >>= 1;
      sy >>= 1;
    }
    const int32_t nx = WrapAdd(objXFixed[s], sx), ny = WrapAdd(objYFixed[s], sy);
    // A shot about to leave the world bursts where it is.
    const bool leaving = nx < 0 || nx > kWorldMaxFixed || ny < 0 || ny > kWorldMaxFixed;
    if (!leaving) {
      objXFixed[s] = nx;
      objYFixed[s] = ny;
      objX[s] = nx >> 16;
      objY[s] = ny >> 16;
    }
    if (++objFrame[s] > projectileFrameEnd[L][kind]) objFrame[s] = projectileFrame[L][kind];
    // A shot whose trace met a wall at once has life 0: it ends on its first pass.
    if (--objLife[s] <= 0 || leaving) {
      EndShot(s);
      continue;
    }
    if (player) {
      for (int i = 1; i < enemyListEnd; ++i) {
        const int e = enemyList[size_t(i)];
        if (!(objX[e] - 10 < objX[s] && objX[s] < objX[e] + 10 && objY[e] - 10 < objY[s] &&
              objY[s] < objY[e] + 10))
          continue;
        PlayFx(sampleBlood);
        objFlags[s] = kObjSplash;
        objFrame[s] = splashStart[L];
        if (DamageEnemy(e) != 0) EnemyKilled(e);
        // The break is needed as well as limiting a shot to one enemy: EnemyKilled rebuilds the
        // list this loop is walking.
        break;
      }
      continue;
    }
    // In god mode the test fails and the shot flies on through the player.
    if (playerX - 16 < objX[s] && objX[s] < playerX + 16 && playerY - 16 < objY[s] &&
        objY[s] < playerY + 16 && godMode == 0) {
      playerSpeed = WrapNeg(playerSpeed);
      PlayFx(samplePlayerHurt[NextRandom() % 5]);
      FlashScreen();
      objFlags[s] = 0;
      const int o = objOwner[s];
      if ((objFlags[o] & kObjEnemy) != 0) {
        aiState[o] &= uint8_t(~2);
        objAnim[o] = 5;
        objFrame[o] = enemyAnimStart[L][objSubtype[o] & 3][5];
      }
      DamagePlayer();
    }
  }
}
