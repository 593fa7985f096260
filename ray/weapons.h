// Weapons and shots: the fire operation with its ammunition and refire rules, melee blows, the
// damage an enemy takes, the launch traces that measure a shot's flight, and the shots' flight.
#pragma once
#include <cstdint>

extern int32_t nextFireTick;   // weapon 2 cannot fire again before this tick (signed compare)

// Shot tables by level set and shot kind (the weapon 0..3; kinds 0 and 1 launch nothing).
extern const uint8_t projectileWeapon[2][4];
extern const int32_t projectileFrame[2][4], projectileFrameEnd[2][4];
extern const int32_t projectileTop[2][4], projectileBottom[2][4];
extern const int32_t burstStart[2][4], burstEnd[2][4];
extern const int32_t splashStart[2], splashEnd[2];

int FireReady();
int CanFire();
void FireWeapon();
int MeleeTarget();
// 1 when the hit kills the enemy (the caller rebuilds the enemy list).
int DamageEnemy(int slot);
int TraceProjectile(int slot);
int TraceEnemyProjectile(int slot);
// The wall line test from the object's position instead of the player's.
int IntersectLine(int32_t r, int32_t line, int slot);
void UpdateProjectiles();
// Makes slot s a shot of `kind` (the weapon) at the given position, flying along `angle`.
void MakeShot(int s, int32_t flags, int kind, int32_t x, int32_t y, int32_t xf, int32_t yf,
              int32_t angle);
// Armour first, then health; health reaching 0 starts the death sequence.
void DamagePlayer();
// A killed enemy: the warehouse boss wins the level, any other leaves the enemy list.
void EnemyKilled(int slot);
