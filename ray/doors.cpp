/*
 * Moves doors through opening, open and closing in a fixed set of slots. UseKey filters a request
 * by the line's flags and the keys held, then OpenDoor claims a slot and marks the line as moving
 * and not solid. UpdateDoors advances the claimed slots one step per call, writes the current
 * image to the line, and frees a slot once its door has closed. ResetDoors clears the slots but
 * leaves the lines' flags and textures as they are.
 */
#include "ray/doors.h"

#include <cstdlib>

#include "platform/platform.h"
#include "ray/level.h"
#include "ray/mainloop.h"
#include "ray/player.h"
#include "ray/sound.h"
#include "ray/startup.h"

std::array<int32_t, kDoorSlots> doorLine, doorTexture, doorTimer;
std::array<uint8_t, kDoorSlots> doorState, doorType;

// Type 3 is never produced; set 0 has no images for type 2 (a single slot 0).
const int32_t doorClosedFrame[2][7] = {{135, 142, 0, 0, 221, 135, 142},
                                       {192, 200, 210, 0, 210, 192, 200}};
// UpdateDoors steps through every number from the closed to the open frame, so a door's images
// must be consecutive textures.
const int32_t doorOpenFrame[2][7] = {{139, 146, 0, 0, 224, 139, 146},
                                     {195, 205, 213, 0, 213, 195, 205}};

namespace {

constexpr int32_t kKeyBits[3] = {0x100, 0x200, 0x400};
constexpr int32_t kTypeBits = 0x3800;   // doors without a key
const char* const kNeedKey[3] = {"You need a RED key!", "You need a GREEN key!",
                                 "You need a BLUE key!"};

}  // namespace

// Timer and type may keep old values, since OpenDoor sets both when it claims a slot.
void ResetDoors() {
  doorLine.fill(0);
  doorTexture.fill(0);
  doorState.fill(0);
}

int IsDoorOpen(int32_t line) {
  for (int i = 0; i < kDoorSlots; ++i)
    if (doorLine[i] == line && doorState[i] == kDoorOpen) return 1;
  return 0;
}

// The lowest key bit wins, and key bits win over type bits: 0x900 gives 4, not 2.
int DoorType(int32_t flags) {
  if ((flags & 0x100) != 0) return 4;
  if ((flags & 0x200) != 0) return 5;
  if ((flags & 0x400) != 0) return 6;
  if ((flags & 0x800) != 0) return 2;
  if ((flags & 0x1000) != 0) return 1;
  if ((flags & 0x2000) != 0) return 0;
  return -1;
}

void UseKey() {
  if (useLine <= 0 || useLine >= lineCount) return;
  const int32_t f = lineTable[useLine].flags;
  bool mayOpen = false;
  for (int k = 0; k < 3; ++k) {
    if ((f & kKeyBits[k]) == 0) continue;
    if ((keysOwned & (1 << k)) == 0) {
      SetMessage(kNeedKey[k], 255);
      return;
    }
    mayOpen = true;
    break;
  }
  if ((f & (kTypeBits | kLineExit)) != 0) mayOpen = true;
  // The moving flag stays set until the door has closed, so using an open door changes nothing.
  if (mayOpen && (f & kLineMoving) == 0) OpenDoor(useLine);
}

void OpenDoor(int32_t line) {
  for (int i = 0; i < kDoorSlots; ++i)
    if (doorLine[i] == line) return;
  int slot = -1;
  for (int i = 0; i < kDoorSlots && slot < 0; ++i)
    if (doorLine[i] == 0) slot = i;
  if (slot < 0) return;
  LevelLine& l = lineTable[line];
  const int type = DoorType(l.flags);
  if (type < 0) {
    // An exit line that also has a key or type bit does not get here: it opens as a door.
    if ((l.flags & kLineExit) == 0) return;
    ShutdownSystem();
    platform_exit(3);
  }
  doorState[slot] = kDoorOpening;
  doorTexture[slot] = doorClosedFrame[levelSet][type];
  doorLine[slot] = line;
  // Counted down only while open: the 501st such pass takes it below 0.
  doorTimer[slot] = 500;
  doorType[slot] = uint8_t(type);
  l.flags = (l.flags | kLineMoving) & ~kLineSolid;
  PlayEffect(sampleDoor, fxVolume, 63);
}

int PlayerNearDoor(int slot) {
  const LevelLine& l = lineTable[doorLine[slot]];
  const Vertex& a = vertexTable[l.a];
  const Vertex& b = vertexTable[l.b];
  return (std::abs(a.x - playerX) < 128 || std::abs(b.x - playerX) < 128 ||
          std::abs(a.y - playerY) < 128 || std::abs(b.y - playerY) < 128)
             ? 1
             : 0;
}

void UpdateDoors() {
  const int L = levelSet;
  for (int i = 0; i < kDoorSlots; ++i) {
    if (doorLine[i] == 0) continue;
    LevelLine& line = lineTable[doorLine[i]];
    const int type = doorType[i];
    switch (doorState[i]) {
      case kDoorOpening:
        // From 135 to 139, four passes show 136 to 139; the fifth reaches 140, is held at 139 and
        // marks the door open.
        if (++doorTexture[i] > doorOpenFrame[L][type]) {
          doorTexture[i] = doorOpenFrame[L][type];
          doorState[i] = kDoorOpen;
        }
        line.texture = doorTexture[i];
        break;
      case kDoorOpen:
        if (--doorTimer[i] < 0) {
          // The timer is -1 here, so adding 20 gives 19 and the next check comes 20 passes later.
          if (PlayerNearDoor(i) != 0)
            doorTimer[i] += 20;
          else
            doorState[i] = kDoorClosing;
        }
        break;
      case kDoorClosing:
        if (--doorTexture[i] >= doorClosedFrame[L][type]) {
          line.texture = doorTexture[i];
        } else {
          doorTexture[i] = doorClosedFrame[L][type];
          doorState[i] = kDoorClosed;
          // A closed door becomes solid, whether or not its line was solid before.
          line.flags = (line.flags & ~kLineMoving) | kLineSolid;
          doorLine[i] = 0;
        }
        break;
      default:
        break;
    }
  }
}
