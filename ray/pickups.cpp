/*
 * Applies the effect of an object the player touches. ApplyPickup picks one rule by the first
 * matching flag, and the rule tests WithinReach before it gives anything. Clearing objFlags then
 * takes the object out of play, so a later call for that slot matches no rule. The CD and clue
 * rules share cdCount and clueFound, and whichever completes the set calls WinLevel.
 */
#include "ray/pickups.h"

#include <cstdio>

#include "platform/platform.h"
#include "ray/hands.h"
#include "ray/mainloop.h"
#include "ray/objects.h"
#include "ray/player.h"
#include "ray/sound.h"
#include "ray/startup.h"

// Both ends belong to the spin: red in set 0 shows 227, 228, 229 and then 227 again.
const int32_t keyAnimStart[2][4] = {{0, 227, 233, 230}, {0, 220, 226, 223}};
const int32_t keyAnimEnd[2][4] = {{0, 229, 235, 232}, {0, 222, 228, 225}};
char pickupMessage[64] = "";

namespace {

void PlayFx(int sample) { PlayEffect(sample, fxVolume, 63); }

void TakeKey(int s) {
  // The frame advances before the reach test, so keys spin at any distance.
  const int w = objSubtype[s];
  // A key without a colour (every key of an older file) keeps its frame.
  if (w >= 1 && w <= 3 && ++objFrame[s] > keyAnimEnd[levelSet][w])
    objFrame[s] = keyAnimStart[levelSet][w];
  if (!WithinReach(s)) return;
  PlayFx(sampleKeyPickup);
  // Colour 3 sets bit 2, the bit DrawPanelKeys tests for its third key.
  if (w >= 1 && w <= 3) keysOwned |= 1 << (w - 1);
  objFlags[s] = 0;
}

void TakeWeapon(int s) {
  int w = objSubtype[s];
  if (w > 3 || !WithinReach(s)) return;
  PlayFx(sampleWeaponPickup);
  // In set 1 a type 3 weapon is turned into type 2 before ownership, ammunition and hands are
  // chosen.
  if (levelSet == 1 && w == 3) {
    w = 2;
    objSubtype[s] = 2;
  }
  weaponOwned[w] = 1;
  if (w != 1) weaponAmmo[w] = int16_t(weaponAmmo[w] + 100);
  // Only a higher number is taken in hand: picking up 2 while holding 3 adds ammunition but keeps
  // 3.
  if (w > currentWeapon) {
    currentWeapon = w;
    LoadHandAnim(HandsFile(levelSet, w));
  }
  objFlags[s] = 0;
}

void TakeCd(int s) {
  if (++objFrame[s] > 243) objFrame[s] = 239;
  if (!WithinReach(s)) return;
  PlayFx(sampleCdPickup);
  objFlags[s] = 0;
  ++cdCount;
  // Other level sets only count the CD, with no message and no win.
  if (levelSet != 0) return;
  std::snprintf(pickupMessage, sizeof pickupMessage,
                clueFound != 0 ? "You now have %d of 7 CD's and the clue"
                               : "You now have %d of 7 CD's, you need the clue",
                int(cdCount));
  SetMessage(pickupMessage, 255);
  if (cdCount >= 7 && clueFound == 1) WinLevel();
}

void TakeClue(int s) {
  if (!WithinReach(s)) return;
  PlayFx(samplePowerUp);
  objFlags[s] = 0;
  clueFound = 1;
  if (levelSet != 0) return;
  std::snprintf(pickupMessage, sizeof pickupMessage, "You now have the clue and %d of 7 CD's",
                int(cdCount));
  SetMessage(pickupMessage, 255);
  if (cdCount >= 7) WinLevel();
}

}  // namespace

// An open square, not a circle: a player at 100 reaches objects from 85 to 115 on each axis.
bool WithinReach(int s) {
  return playerX - 16 < objX[s] && objX[s] < playerX + 16 && playerY - 16 < objY[s] &&
         objY[s] < playerY + 16;
}

void WinLevel() {
  ShutdownSystem();
  platform_exit(114);
}

void ApplyPickup(int s) {
  const int32_t f = objFlags[s];
  if ((f & kObjKey) != 0) {
    TakeKey(s);
  } else if ((f & kObjWeapon) != 0) {
    TakeWeapon(s);
  } else if ((f & kObjArmour) != 0) {
    if (!WithinReach(s)) return;
    playerArmour += 50;
    objFlags[s] = 0;
  } else if ((f & kObjHealth) != 0) {
    if (!WithinReach(s)) return;
    playerHealth += 50;
    objFlags[s] = 0;
    PlayFx(samplePowerUp);
  } else if ((f & kObjCd) != 0) {
    TakeCd(s);
  } else if ((f & kObjClue) != 0) {
    TakeClue(s);
  }
}
