/*
 * Keeps the object table and turns visible objects into flat segments the ray caster can hit. In a
 * pass, PlaceBillboards turns each object in the view box towards the player, enters its slot
 * number in the grid cells it covers and notes it in placedList; ClearBillboards later uses that
 * list to undo the entries. Slot 0 is never used, so 0 can mean an empty cell entry or a full
 * table.
 */
#include "ray/objects.h"

#include <algorithm>
#include <cmath>

#include "ray/fixed.h"
#include "ray/player.h"
#include "ray/raycast.h"
#include "ray/weapons.h"

ObjArray<int32_t> objX, objY, objXFixed, objYFixed;
ObjArray<int32_t> objFlags, objFrame, objTop, objBottom, objHalfWidth;
ObjArray<int32_t> objAngle, objLife;
ObjArray<uint8_t> objSubtype, objAnim, objHits, objOwner, aiState, aiSteps, shootDelay;
ObjArray<int8_t> aiStepX, aiStepY;
ObjArray<std::array<int32_t, 4>> billboardEnds;
ObjArray<std::array<int16_t, 4>> billboardCells;
ObjArray<uint8_t> enemyList;
int32_t enemyListEnd = 1;
ObjArray<uint8_t> placedList;
int32_t placedCount = 1;

void ResetObjects() {
  objFlags.fill(0);
  for (int s = 1; s < kObjectSlots; ++s) {
    objFrame[s] = 1;
    objHalfWidth[s] = 10;
    objHits[s] = 4;
  }
  enemyList.fill(0);
  objSubtype.fill(0);
  objAnim.fill(0);
  aiState.fill(0);
  objOwner.fill(0);
  aiSteps.fill(0);
  aiStepX.fill(0);
  aiStepY.fill(0);
  shootDelay.fill(25);
  RebuildEnemyList();
  nextFireTick = 0;
}

int FindFreeSlot() {
  for (int s = 1; s < kObjectSlots; ++s)
    if (objFlags[s] == 0) return s;
  return 0;
}

// Packs enemy slots from index 1, with enemyListEnd one past the last: enemies in slots 3 and 7
// give entries 1 and 2 and an end of 3. The list goes stale when a kObjEnemy bit changes.
void RebuildEnemyList() {
  int n = 1;
  for (int s = 1; s < kObjectSlots; ++s)
    if ((objFlags[s] & kObjEnemy) != 0) enemyList[n++] = uint8_t(s);
  enemyListEnd = n;
}

void PlaceBillboards() {
  placedCount = 1;
  for (int s = 1; s < kObjectSlots; ++s) {
    if (objFlags[s] == 0) continue;
    if (!(viewBoxMinX < objX[s] && objX[s] < viewBoxMaxX && viewBoxMinY < objY[s] &&
          objY[s] < viewBoxMaxY))
      continue;
    OrientBillboard(s);
    RegisterBillboard(s);
    placedList[placedCount++] = uint8_t(s);
  }
}

void OrientBillboard(int s) {
  int32_t dy = WrapSub(playerYFixed, objYFixed[s]);
  // Dropping the fractions makes dx either 0 or at least one whole unit, so the quotient cannot
  // outgrow 16.16 within the world's 8192 units.
  int32_t dx = WrapSub(int32_t(uint32_t(playerXFixed) & 0xFFFF0000u),
                       int32_t(uint32_t(objXFixed[s]) & 0xFFFF0000u));
  // With dx 0, dy serves as the slope, as if dx were 1: 100 units gives angle 508, close to the
  // quarter turn of 512.
  int32_t q = dx != 0 ? FixDiv(dy, dx) : dy;
  int32_t a = int32_t(std::atan(q / 65536.0) * 1024.0 / 3.141592653589793);
  // The arctangent covers only half a turn; this adds the other half, so the ends keep their order
  // on both sides of the player.
  if (objXFixed[s] < playerXFixed) a -= 1024;
  RotatePoint(objX[s], objY[s], objX[s], WrapSub(objY[s], objHalfWidth[s]), a);
  billboardEnds[s][0] = rotX;
  billboardEnds[s][1] = rotY;
  RotatePoint(objX[s], objY[s], objX[s], WrapAdd(objY[s], objHalfWidth[s]), a);
  billboardEnds[s][2] = rotX;
  billboardEnds[s][3] = rotY;
}

void RegisterBillboard(int s) {
  const auto& e = billboardEnds[s];
  // Cells outside the grid are skipped: an object near the world's edge registers what lies inside.
  int cx1 = std::max(std::min(e[0] >> 5, e[2] >> 5), 0);
  int cx2 = std::min(std::max(e[0] >> 5, e[2] >> 5), 255);
  int cy1 = std::max(std::min(e[1] >> 5, e[3] >> 5), 0);
  int cy2 = std::min(std::max(e[1] >> 5, e[3] >> 5), 255);
  for (int cy = cy1; cy <= cy2; ++cy)
    for (int cx = cx1; cx <= cx2; ++cx) {
      // A cell is 32 units wide and holds three slots; a fourth object is left out. Ends (100, 60)
      // and (100, 80) cover column 3, rows 1 and 2.
      auto& sprite = worldGrid[cy * 256 + cx].sprite;
      for (auto& b : sprite)
        if (b == 0) {
          b = uint8_t(s);
          break;
        }
    }
  billboardCells[s] = {int16_t(cx1), int16_t(cy1), int16_t(cx2), int16_t(cy2)};
}

void ClearBillboards() {
  for (int i = 1; i < placedCount; ++i) {
    const auto& c = billboardCells[placedList[i]];
    // Uses the stored cells, not the object's position, so it still works after an object has
    // moved.
    for (int cy = c[1]; cy <= c[3]; ++cy)
      for (int cx = c[0]; cx <= c[2]; ++cx) worldGrid[cy * 256 + cx].sprite = {0, 0, 0};
  }
}

int HitBillboard(int32_t r, int s) {
  const auto& e = billboardEnds[s];
  int32_t distance = 0, u = 0, slope = 0;
  if (!LineTest(WrapShl(e[0], 16), WrapShl(e[1], 16), WrapShl(e[2], 16), WrapShl(e[3], 16),
                r & kAngleMask, distance, u, slope))
    return 0;
  hitDistance = distance;
  hitU = u;
  return 1;
}
