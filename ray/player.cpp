/*
 * Turns keys, mouse motion and elapsed ticks into movement. MouseLook adds to viewAngleFixed and
 * playerSpeed; ControlPlayer then wraps the angle, applies acceleration and friction, and splits
 * the distance into unit steps for MovePlayer. MovePlayer probes for walls and moves through
 * StepAlong, which keeps the 16.16 and whole positions in step. playerSpeed also carries an answer
 * back: MovePlayer zeroes it after a slide, which ends the step loop.
 */
#include "ray/player.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "ray/fixed.h"
#include "ray/doors.h"
#include "ray/hands.h"
#include "ray/input.h"
#include "ray/level.h"
#include "ray/raycast.h"

int32_t playerX = 0, playerY = 0;
int32_t playerXFixed = 0, playerYFixed = 0;
int32_t viewAngleFixed = 0;
int32_t playerAngle = 0;
int32_t playerSpeed = 0;
int32_t eyeHeight = 0;
int32_t eyeHeightFixed = 0;
int32_t bobPhase = 0;
int32_t forwardRemainder = 0, backRemainder = 0;
int32_t walkingForward = 0;
int32_t useLine = 0;
uint32_t lastFrameTick = 0, nextFrameTick = 0;
int32_t mouseSpeed = 32;
uint8_t mouseWalkOff = 0;
int16_t lastPointerX = 320, lastPointerY = 240;

int32_t playerHealth = 100, playerArmour = 0;
int32_t keysOwned = 0;
std::array<uint8_t, 4> weaponOwned{1, 0, 0, 0};
std::array<int16_t, 4> weaponAmmo{0, 0, 50, 50};
int32_t currentWeapon = 0;
int32_t cdCount = 0, clueFound = 0;
uint8_t godMode = 0;

namespace {

// Twice the blocking distance, so a probe that meets nothing, or an open door, counts as clear.
constexpr int32_t kProbeFree = 32 * kFixOne;
constexpr int32_t kBlockDistance = 16 * kFixOne;
constexpr int32_t kEyeBase = 113 * kFixOne;

// Slide angle part of a wall angle t (radians): t * 2048 / 6.283, in single precision first.
int32_t WallAngleSteps(double t) {
  // An angle of 0.7854 gives about 1608.5 here and 256 below, an eighth of the 2048-step turn.
  const float scaled = float(t * 2048.0);
  return int32_t(double(scaled) * 0.15915963711602737);
}

void StepAlong(int32_t angle) {
  playerXFixed = WrapAdd(playerXFixed, CosTable[angle & kAngleMask]);
  playerYFixed = WrapAdd(playerYFixed, SinTable[angle & kAngleMask]);
  ClampPlayerToWorld();
}

// Eye height swings around 113 units by half the speed: 0x20000 gives one unit either way. The
// phase times 8 makes a full swing every 256 ticks.
int32_t Bob(int32_t speed) {
  return WrapAdd(FixMul(speed >> 1, SinTable[WrapMul(bobPhase, 8) & kAngleMask]), kEyeBase);
}

}  // namespace

// Position, view angle and eye height are left as they are.
void ResetPlayerState() {
  playerHealth = 100;
  playerArmour = 0;
  cdCount = 0;
  clueFound = 0;
  weaponOwned = {1, 0, 0, 0};
  weaponAmmo = {0, 0, 50, 50};
  currentWeapon = 0;
  keysOwned = 0;
  godMode = 0;
  playerSpeed = 0;
  forwardRemainder = backRemainder = 0;
  bobPhase = 0;
  walkingForward = 0;
  useLine = 0;
  lastFrameTick = nextFrameTick = 0;
  mouseSpeed = 32;
  mouseWalkOff = 0;
  lastPointerX = 320;
  lastPointerY = 240;
}

void ClampPlayerToWorld() {
  // One fraction below the far edge, so the whole unit stops at kWorldSize - 1.
  constexpr int32_t kMax = kWorldSize * kFixOne - 1;
  playerXFixed = std::clamp(playerXFixed, 0, kMax);
  playerYFixed = std::clamp(playerYFixed, 0, kMax);
  playerX = playerXFixed >> 16;
  playerY = playerYFixed >> 16;
}

void MovePlayer(int32_t angle) {
  useLine = 0;
  // Straight ahead and about 20 degrees to either side.
  const int32_t probe[3] = {angle, WrapSub(angle, 113), WrapAdd(angle, 113)};
  int32_t dist[3];
  double wall[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    dist[i] = kProbeFree;
    if (CastCollisionRay(probe[i]) == 0) continue;
    // The next probe overwrites the shared hit list, so distance and slope are taken out now.
    const RayHit& h = hitList[hitOrder[0]];
    int32_t d = h.distance;
    wall[i] = std::atan(h.slope / 65536.0);
    if ((lineTable[h.id].flags & kLineDoorBits) != 0) {
      // A near door is noted even when it is open, and a later probe replaces an earlier one's
      // door.
      if (d < kBlockDistance) useLine = h.id;
      if (IsDoorOpen(h.id) != 0) d = kProbeFree;
    }
    dist[i] = d;
  }
  if (dist[0] > kBlockDistance && dist[1] > kBlockDistance && dist[2] > kBlockDistance) {
    StepAlong(angle);
    return;
  }
  const int32_t a = playerAngle;
  const bool forward = playerSpeed > 0;
  int32_t slide;
  if (dist[0] <= kBlockDistance) {
    // Blocked ahead and on both sides means a corner: stop. Without walkingForward, as in
    // sidestepping, walls stop the player instead of turning the step.
    if ((dist[1] <= kBlockDistance && dist[2] <= kBlockDistance) || walkingForward == 0) return;
    const int32_t base = WrapSub(a, WallAngleSteps(wall[0]));
    // The sign of the wall's angle picks the way along it. Facing 0 with a wall angle of 256
    // steps, the slide goes to -256 + 512 = 256. Within 0.1 radian of head-on there is no slide.
    if (wall[0] > 0.1)
      slide = forward ? WrapAdd(base, 512) : WrapSub(512, base);
    else if (wall[0] < -0.1)
      slide = forward ? WrapSub(base, 512) : WrapSub(-512, base);
    else
      return;
  } else if (dist[2] <= kBlockDistance) {
    if (walkingForward == 0) return;
    // Only a side probe is blocked, so the wall's angle is measured from that probe's direction.
    // When both sides block, this one decides.
    const int32_t base = WrapSub(WrapAdd(a, 113), WallAngleSteps(wall[2]));
    slide = forward ? WrapSub(base, 512) : WrapSub(-512, base);
  } else {
    if (walkingForward == 0) return;
    const int32_t base = WrapSub(WrapSub(a, 113), WallAngleSteps(wall[1]));
    slide = forward ? WrapAdd(base, 512) : WrapSub(512, base);
  }
  StepAlong(slide);
  playerSpeed = 0;
}

void MouseLook() {
  ReadMouseMotion();
  // The 16-bit difference survives a wrap of the counter: 32767 to -32768 is a move of 1.
  const int32_t dx = int16_t(uint16_t(pointerX) - uint16_t(lastPointerX));
  // At speed 32, one count turns the view by 32768, half an angle step.
  viewAngleFixed = WrapAdd(viewAngleFixed, WrapMul(WrapMul(dx, mouseSpeed), 1024));
  if (mouseWalkOff == 0) {
    const int32_t dy = int16_t(uint16_t(pointerY) - uint16_t(lastPointerY));
    // Moving the pointer up speeds the player up, as dy is then negative.
    if (dy != 0) playerSpeed = std::clamp(playerSpeed - dy * 4096, -0x60000, 0x60000);
  }
  lastPointerX = pointerX;
  lastPointerY = pointerY;
}

void ControlPlayer() {
  while (tickCount < nextFrameTick) platform_yield();
  // With the clock held, all three uses of tickCount see the same value.
  clock_interrupts_disable();
  uint32_t elapsed = tickCount - lastFrameTick;
  lastFrameTick = tickCount;
  nextFrameTick = tickCount + 8;
  clock_interrupts_enable();

  AdvanceHandFrame();
  // After a long stall at most 40 ticks are played out, which bounds the turn and the number of
  // steps.
  const int32_t dt = int32_t(std::min<uint32_t>(elapsed, 40));
  const int32_t T = dt * 65536, D = dt * 8192;

  if (turnRightHeld != 0)
    viewAngleFixed = WrapAdd(viewAngleFixed, T);
  else if (turnLeftHeld != 0)
    viewAngleFixed = WrapSub(viewAngleFixed, T);
  // Keeps 2048 angle steps in 16.16, wrapping turns by both keys and mouse.
  viewAngleFixed &= 0x07FFFFFF;
  playerAngle = viewAngleFixed >> 16;

  if (moveForwardHeld != 0 || rightButtonState == 1) {
    backRemainder = 0;
    walkingForward = 1;
    playerSpeed += D;
  }
  if (moveBackHeld != 0) {
    forwardRemainder = 0;
    walkingForward = 0;
    playerSpeed -= D;
  }
  if (keyDown[0x2C] != 0) {
    // Clearing this also stops the forward steps later in this pass from sliding.
    walkingForward = 0;
    // A quarter turn to the side, two units per pass whatever the elapsed time.
    MovePlayer(playerAngle - 512);
    MovePlayer(playerAngle - 512);
  }
  if (keyDown[0x2D] != 0) {
    walkingForward = 0;
    MovePlayer(playerAngle + 512);
    MovePlayer(playerAngle + 512);
  }
  const bool shift = keyDown[0x2A] != 0 || keyDown[0x36] != 0;
  if (playerSpeed > 0) {
    bobPhase = WrapAdd(bobPhase, dt);
    // Friction is strong above half a unit and weak below, so the player glides to a halt.
    playerSpeed -= playerSpeed > 0x8000 ? D / 4 : D / 64;
    playerSpeed = std::min(playerSpeed, shift ? 0x40000 : 0x20000);
    // Steps are whole units, and the overshoot is carried over: 1.5 takes two steps and leaves
    // -0.5, so the next 1.5 takes one.
    int32_t step = WrapAdd(FixMul(playerSpeed, D), forwardRemainder);
    while (step > 0) {
      MovePlayer(playerAngle);
      if (playerSpeed == 0) break;
      step -= 65536;
    }
    forwardRemainder = step;
    eyeHeightFixed = Bob(playerSpeed);
    if (playerSpeed <= 0) {
      playerSpeed = 0;
      bobPhase = 0;
    }
  } else if (playerSpeed < 0) {
    bobPhase = WrapSub(bobPhase, dt);
    playerSpeed += playerSpeed < -0x10000 ? D / 4 : D / 64;
    playerSpeed = std::max(playerSpeed, shift ? -0x40000 : -0x20000);
    int32_t step = WrapAdd(FixMul(playerSpeed, D), backRemainder);
    while (step < 0) {
      // Half a turn from the facing, so backing up uses the same probes; the signs mirror the
      // forward branch.
      MovePlayer(playerAngle - 1024);
      if (playerSpeed == 0) break;
      step += 65536;
    }
    backRemainder = step;
    eyeHeightFixed = Bob(-playerSpeed);
    if (playerSpeed >= 0) {
      playerSpeed = 0;
      bobPhase = 0;
    }
  }
}
