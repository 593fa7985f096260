/*
 * Drives the game one pass at a time. MainLoopPass has ComposeFrame build a picture in backBuffer
 * from the state the previous pass left, then handles input, adds the message line, blits the
 * buffer and steps the world. Since the picture is composed before input is read, a turn shows one
 * pass later, while a message set by a key still reaches the current picture. Key handlers steer
 * the loop through newKeyFlag and lastScanCode: whichever they clear decides whether a key acts
 * once or repeats.
 */
#include "ray/mainloop.h"

#include <algorithm>
#include <cstdio>

#include "platform/clock.h"
#include "ray/draw.h"
#include "ray/fixed.h"
#include "ray/doors.h"
#include "ray/enemies.h"
#include "ray/options.h"
#include "ray/pause.h"
#include "ray/weapons.h"
#include "ray/hands.h"
#include "ray/input.h"
#include "ray/level.h"
#include "ray/objects.h"
#include "ray/palette.h"
#include "ray/panel.h"
#include "ray/player.h"
#include "ray/raycast.h"
#include "ray/screen.h"
#include "ray/sound.h"
#include "ray/startup.h"

MessageSlot messageSlot{0, 0, ""};
int32_t cheatState = 0;
uint8_t cheatLastCode = 0;
int32_t mouseFireLatch = 0, keyFireLatch = 0;
uint8_t mapOn = 0;
int32_t mapFade = 1, mapLevel = 0, mapZoom = 0x8000;
int32_t vsyncOn = 0;
int32_t waterCounter = 1;

// Q, U, I, R, K.
const std::array<uint8_t, 5> kCheatCodes = {0x10, 0x16, 0x17, 0x13, 0x25};

namespace {

// Static storage, because messageSlot keeps only the pointer and ShowMessage reads the text on
// later passes.
char gammaText[32];

void SelectWeapon(int w) {
  currentWeapon = w;
  LoadHandAnim(HandsFile(levelSet, w));
  SetMessage("", 255);
}

void Fire() {
  if (FireReady() != 0) handAnimating = 1;
  FireWeapon();
}

void GrantCheat() {
  godMode = 1;
  const int weapons = levelSet == 0 ? 4 : 3;
  for (int w = 0; w < weapons; ++w) weaponOwned[w] = 1;
  weaponAmmo = {0, 0, 100, 100};
  keysOwned = 7;
  SetMessage("super grumbolt mode !", 255);
}

void ChangeGamma(int delta) {
  int g = gammaOffset + delta;
  g = std::clamp(g, -63, 63);
  gammaOffset = int8_t(g);
  ApplyGamma();
  std::snprintf(gammaText, sizeof gammaText, "Gamma %d", int(gammaOffset));
  SetMessage(gammaText, 255);
  // newKeyFlag stays set here, so zeroing the code is what stops the next pass from stepping the
  // gamma again.
  lastScanCode = 0;
}

}  // namespace

void ResetMainLoopState() {
  messageSlot = {0, 0, ""};
  cheatState = 0;
  cheatLastCode = 0;
  mouseFireLatch = keyFireLatch = 0;
  mapOn = 0;
  mapFade = 1;
  mapLevel = 0;
  mapZoom = 0x8000;
  vsyncOn = 0;
  waterCounter = 1;
}

void SetMessage(const char* text, int32_t frames) {
  messageSlot = {1, frames, text};
}

void ShowMessage() {
  if (messageSlot.active == 0) return;
  // The count drops before drawing, so a message given 255 frames is drawn on 255 passes, the last
  // after active has become 0.
  if (--messageSlot.frames <= 0) messageSlot.active = 0;
  DrawTextShadow(messageSlot.text, 0, 0);
}

// Draws once over the finished frame, then blocks the whole loop until Y (0x15) or N (0x31)
// arrives; other codes are dropped. For a text 150 pixels wide the box starts at x 80 and the text
// at 85.
int AskQuit() {
  const char* text = "Do you want to quit? (y/n)";
  const int w = TextWidth(text);
  FillBox(160 - w / 2 - 5, 71, w + 10, fontHeight + 10, 0);
  DrawText(text, 160 - w / 2, 76);
  BlitView(backBuffer);
  for (;;) {
    while (newKeyFlag == 0) platform_yield();
    if (lastScanCode == 0x15) return 1;
    if (lastScanCode == 0x31) return 0;
    newKeyFlag = 0;
  }
}

// Returns only once lastScanCode has moved off 0x46, so a held key cannot flip the setting back
// and forth.
void ToggleVsync() {
  if (vsyncOn != 0) {
    vsyncOn = 0;
    SetMessage("Vertical Syncing OFF", 255);
  } else {
    vsyncOn = 1;
    SetMessage("Vertical Syncing ON", 255);
  }
  while (lastScanCode == 0x46) platform_yield();
}

void DrawSprite(int x, int y, int w, int h, const uint8_t* image) {
  if (image == nullptr) return;
  for (int r = 0; r < h; ++r) {
    const int py = y + r;
    if (py < 0 || py >= kScreenHeight) continue;
    for (int c = 0; c < w; ++c) {
      const int px = x + c;
      const uint8_t p = image[r * w + c];
      if (p != 0 && px >= 0 && px < kScreenWidth) backBuffer[py * kScreenWidth + px] = p;
    }
  }
}

void ShadeBox(int x, int y, int w, int h, int level) {
  // A light level is a 256-byte row that maps a colour to its shaded one; the clamp keeps the row
  // inside lightTable.
  const uint8_t* colours = lightTable.data() + 256 * std::clamp(level, 0, 31);
  const int x0 = std::max(x, 0), x1 = std::min(x + w, kScreenWidth);
  const int y0 = std::max(y, 0), y1 = std::min(y + h, kScreenHeight);
  for (int r = y0; r < y1; ++r)
    for (int c = x0; c < x1; ++c) backBuffer[r * kScreenWidth + c] = colours[backBuffer[r * kScreenWidth + c]];
}

void DrawAutomap() {
  // Angles count 2048 to a turn, so this undoes the player's angle and adds a quarter turn: the
  // map revolves around a player fixed at (160, 100).
  const int32_t angle = WrapSub(WrapNeg(playerAngle), 512);
  const uint8_t plain = lightTable[mapLevel * 256 + 255];
  auto toScreen = [&](const Vertex& v, int& sx, int& sy) {
    RotatePointFixed(0, 0, WrapSub(v.x, playerX), WrapSub(v.y, playerY), angle);
    // mapZoom is 16.16: at 0x8000 (one half) a vertex 100 units away lands 50 pixels from the
    // centre.
    sx = WrapAdd(FixMul(rotX, mapZoom), 160 * kFixOne) >> 16;
    sy = WrapAdd(FixMul(rotY, mapZoom), 100 * kFixOne) >> 16;
  };
  for (int32_t l = 0; l < lineCount; ++l) {
    const LevelLine& line = lineTable[l];
    if ((line.flags & kLineSeen) == 0) continue;
    int x1, y1, x2, y2;
    toScreen(vertexTable[line.a], x1, y1);
    toScreen(vertexTable[line.b], x2, y2);
    uint8_t colour = plain;
    // The first matching bit wins; lines with other door bits keep the plain colour. These three
    // are direct palette indices, so the fade level does not touch them.
    if ((line.flags & kLineDoorBits) != 0) {
      if ((line.flags & 0x100) != 0)
        colour = 45;
      else if ((line.flags & 0x200) != 0)
        colour = 53;
      else if ((line.flags & 0x400) != 0)
        colour = 37;
    }
    DrawLine(x1, y1, x2, y2, colour);
  }
  DrawLine(160, 100, 160, 99, plain);
}

void CheatTracker() {
  // A repeated code neither advances nor resets the sequence, so key repeat does no harm; for the
  // same reason no two neighbours in kCheatCodes may be equal.
  if (lastScanCode == cheatLastCode) return;
  cheatLastCode = lastScanCode;
  const uint8_t code = lastScanCode;
  if (cheatState == 0) {
    if (code == kCheatCodes[0]) cheatState = 1;
  } else if (cheatState < 4) {
    // cheatState counts the codes matched so far. A wrong code drops it to 0 and is not tried
    // again as a first code: 0x10, 0x16, 0x10 ends at 0, not 1.
    cheatState = code == kCheatCodes[cheatState] ? cheatState + 1 : 0;
  } else {
    if (code == kCheatCodes[4]) GrantCheat();
    cheatState = 0;
  }
}

void DispatchKey() {
  switch (lastScanCode) {
    case 0x01:
      newKeyFlag = 0;
      if (AskQuit() != 0) FatalExit("");
      break;
    case 0x02:
      newKeyFlag = 0;
      SelectWeapon(0);
      break;
    case 0x03:
      newKeyFlag = 0;
      if (weaponOwned[1] != 0) SelectWeapon(1);
      break;
    case 0x04:
      newKeyFlag = 0;
      if (weaponOwned[2] != 0 && weaponAmmo[2] > 0) SelectWeapon(2);
      break;
    case 0x05:
      newKeyFlag = 0;
      if (weaponOwned[3] != 0 && weaponAmmo[3] > 0) SelectWeapon(3);
      break;
    case 0x0F:
      newKeyFlag = 0;
      if (mapOn != 0) {
        // Only starts the fade; mapOn stays set so the map is still drawn until MapFadeStep
        // reaches the end and clears it.
        mapFade = 2;
      } else {
        mapOn = 1;
        mapFade = 1;
      }
      break;
    case 0x19:
      newKeyFlag = 0;
      PauseGame();
      break;
    case 0x2F:
      newKeyFlag = 0;
      PlayEffect(sampleKeyV, fxVolume, 63);
      break;
    case 0x30:
      newKeyFlag = 0;
      PlayEffect(sampleKeyB, fxVolume, 63);
      break;
    case 0x39:
      UseKey();
      break;
    case 0x3B:
      newKeyFlag = 0;
      OptionsScreen();
      break;
    case 0x3F:
      newKeyFlag = 0;
      mouseWalkOff = mouseWalkOff != 0 ? 0 : 1;
      break;
    case 0x41:
      ChangeGamma(-1);
      break;
    case 0x42:
      ChangeGamma(+1);
      break;
    case 0x46:
      newKeyFlag = 0;
      ToggleVsync();
      break;
    case 0x4A:
      // Neither the flag nor the code is cleared, so zooming continues on every pass until another
      // code replaces this one. The range is 1/16 to 1.0.
      mapZoom = std::max(mapZoom - 0x400, 0x1000);
      break;
    case 0x4E:
      mapZoom = std::min(mapZoom + 0x400, 0x10000);
      break;
    default:
      break;
  }
}

// Fires once per press. Each source has a latch, and either latch blocks both, so pressing the
// mouse button while the fire key is held gives no second shot. State 1 returns early, which
// leaves the key's latch untouched until the button state changes.
void FireButtons() {
  if (leftButtonState == 1) {
    if (mouseFireLatch == 0 && keyFireLatch == 0) {
      Fire();
      mouseFireLatch = 1;
    }
    return;
  }
  if (leftButtonState == 2 && mouseFireLatch != 0) mouseFireLatch = 0;
  if (mouseFireLatch == 0 && keyFireLatch == 0 && keyDown[0x1D] != 0) {
    Fire();
    keyFireLatch = 1;
  }
  if (mouseFireLatch == 0 && keyFireLatch != 0 && keyDown[0x1D] == 0) keyFireLatch = 0;
}

void MapFadeStep() {
  if (mapFade == 1) {
    // From 0, 31 passes reach level 31 and the next one overshoots, is pulled back and ends the
    // fade. This keeps mapLevel a valid lightTable row for DrawAutomap.
    if (++mapLevel > 31) {
      mapLevel = 31;
      mapFade = 0;
    }
  } else if (mapFade == 2) {
    if (--mapLevel < 0) {
      mapLevel = 0;
      mapFade = 0;
      mapOn = 0;
    }
  }
}

void ComposeFrame() {
  // Must precede RenderView, which finds objects through the grid cells filled here. A caller
  // using ComposeFrame alone has to call ClearBillboards before composing again.
  PlaceBillboards();
  RenderView();
  if (spanCount > 0) DrawFlatSpans();
  if (columnCount > 0) DrawColumns();
  DrawHandFrame(handBuffer, handFrame);
  DrawPanelImage();
  DrawPanelNumbers();
  DrawPanelKeys();
  AnimateFace();
  if (mapOn != 0) DrawAutomap();
  DrawSprite(33, 161, 8, 6, notchImage);
}

void MainLoopPass() {
  ComposeFrame();
  // Counting 1, 0, -1 and resetting to 1 animates the water on every second pass.
  if (levelSet == 0 && --waterCounter < 0) {
    waterCounter = 1;
    AnimateWater();
  }
  MouseLook();
  if (newKeyFlag != 0) {
    // Has to see the code before DispatchKey, where ChangeGamma may zero it.
    CheatTracker();
    DispatchKey();
  }
  FireButtons();
  ControlPlayer();
  ShowMessage();
  if (vsyncOn != 0) WaitRetrace();
  BlitView(backBuffer);
  // PlaceBillboards restarts its list on the next pass, so registrations not removed by then would
  // stay in the grid for good.
  ClearBillboards();
  UpdateProjectiles();
  AiTick();
  UpdateDoors();
  MapFadeStep();
}

void RunMainLoop() {
  for (;;) MainLoopPass();
}
