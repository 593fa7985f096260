// The player: position, facing, speed and eye height; movement with collision; mouse look.
#pragma once
#include <array>
#include <cstdint>

extern int32_t playerX, playerY;
extern int32_t playerXFixed, playerYFixed;
extern int32_t viewAngleFixed;
extern int32_t playerAngle;
extern int32_t playerSpeed;
extern int32_t eyeHeight;
extern int32_t eyeHeightFixed;
extern int32_t bobPhase;
extern int32_t forwardRemainder, backRemainder;
extern int32_t walkingForward;
extern int32_t useLine;
extern uint32_t lastFrameTick, nextFrameTick;
extern int32_t mouseSpeed;
extern uint8_t mouseWalkOff;

// Game state shared with the panel and the (later) object logic.
extern int32_t playerHealth, playerArmour;
extern int32_t keysOwned;
extern std::array<uint8_t, 4> weaponOwned;
extern std::array<int16_t, 4> weaponAmmo;
extern int32_t currentWeapon;
extern int32_t cdCount, clueFound;
extern uint8_t godMode;

// Player state at start (before the command line is read).
void ResetPlayerState();
// Once per pass: frame pacing, keys, speed, friction and the steps.
void ControlPlayer();
// Once per pass before the keys: mouse turn and walk.
void MouseLook();
// One whole-unit step along angle with collision: step, slide or stop.
void MovePlayer(int32_t angle);
// Keeps the 16.16 position inside the world and the whole units in step with it.
void ClampPlayerToWorld();

// The pointer position MouseLook saw last (start-up sets it to the pointer's start).
extern int16_t lastPointerX, lastPointerY;
