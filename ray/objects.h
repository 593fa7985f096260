// The object table (255 slots as parallel arrays) and the billboards the ray caster meets.
#pragma once
#include <array>
#include <cstdint>

constexpr int kObjectSlots = 256;

// Object kinds and states (objFlags).
constexpr int32_t kObjPassive = 0x01;
constexpr int32_t kObjKey = 0x04;
constexpr int32_t kObjArmour = 0x08;
constexpr int32_t kObjAmmo = 0x10;
constexpr int32_t kObjStatic = 0x20;
constexpr int32_t kObjEnemy = 0x40;
constexpr int32_t kObjCd = 0x400;
constexpr int32_t kObjWeapon = 0x800;
constexpr int32_t kObjHealth = 0x1000;
constexpr int32_t kObjClue = 0x4000;
// States that play gives an object.
constexpr int32_t kObjPlayerShot = 0x02;
constexpr int32_t kObjBurst = 0x80;
constexpr int32_t kObjFalling = 0x100;
constexpr int32_t kObjSplash = 0x200;
constexpr int32_t kObjEnemyShot = 0x2000;

template <typename T>
using ObjArray = std::array<T, kObjectSlots>;

extern ObjArray<int32_t> objX, objY, objXFixed, objYFixed;
extern ObjArray<int32_t> objFlags, objFrame, objTop, objBottom, objHalfWidth;
extern ObjArray<int32_t> objAngle, objLife;   // a shot's flight angle and passes left
extern ObjArray<uint8_t> objSubtype, objAnim, objHits, objOwner, aiState, aiSteps, shootDelay;
extern ObjArray<int8_t> aiStepX, aiStepY;
extern ObjArray<std::array<int32_t, 4>> billboardEnds;
extern ObjArray<std::array<int16_t, 4>> billboardCells;
extern ObjArray<uint8_t> enemyList;
extern int32_t enemyListEnd;
extern ObjArray<uint8_t> placedList;
extern int32_t placedCount;

void ResetObjects();
// The lowest free slot 1..255, or 0 when every slot is taken.
int FindFreeSlot();
void RebuildEnemyList();
// Registers the objects inside the last frame's view box in the grid cells they cover.
void PlaceBillboards();
void OrientBillboard(int slot);
void RegisterBillboard(int slot);
// Removes this pass's registrations from the grid.
void ClearBillboards();
// The ray test against one billboard; sets hitDistance and hitU on a hit.
int HitBillboard(int32_t r, int slot);
