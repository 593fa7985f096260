// A fuzzed level played for 300 passes of the world step (render, movement, fire, use, shots,
// AI and object update, doors) with fuzzed controls taken from the input's last bytes. The
// program's exits (a win, the exit door, death) are kept out of reach so that play goes on.
#include <array>
#include <cstdlib>
#include <filesystem>

#include "fuzz/ray/ray_fuzz.h"
#include "ray/doors.h"
#include "ray/draw.h"
#include "ray/enemies.h"
#include "ray/hands.h"
#include "ray/input.h"
#include "ray/level.h"
#include "ray/mainloop.h"
#include "ray/objects.h"
#include "ray/player.h"
#include "ray/raycast.h"
#include "ray/rng.h"
#include "ray/weapons.h"

namespace {

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::string& dir = RayFuzzDir();
  // Weapon switches read the hands files: small stand-ins, never drawn here.
  std::filesystem::create_directories(dir + "/HANDS");
  for (int set = 0; set < 2; ++set)
    for (int w = 0; w < 4; ++w) {
      // "HANDS\NAME.ANM" as a file of the drive.
      const std::string name = std::string(HandsFile(set, w)).substr(6);
      FILE* f = std::fopen((dir + "/HANDS/" + name).c_str(), "wb");
      if (f) std::fclose(f);
    }
  handBuffer = static_cast<uint8_t*>(std::malloc(kHandBufferBytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  SetUpOnce();
  levelSet = data[size - 1] & 1;
  RayFuzzFile("f.lvl", data, size);
  ResetPlayerState();
  ResetMainLoopState();
  ResetInputState();
  ResetDoors();
  ResetEnemies();
  ResetObjects();
  SeedRandom(1);
  for (auto& c : worldGrid) c = GridCell{};
  lineCount = 0;
  if (LoadLevel("f.lvl") != LevelResult::Loaded) return 0;
  godMode = 1;
  weaponOwned = {1, 1, 1, 1};
  weaponAmmo = {0, 0, 100, 100};
  tickCount = 1000;
  nextFrameTick = lastFrameTick = tickCount;
  for (int pass = 0; pass < 300; ++pass) {
    const uint8_t b = data[size - 1 - size_t(pass) % size];
    // No win: the CD count stays low and set 1's bosses cannot die.
    cdCount = 0;
    for (int s = 1; s < kObjectSlots; ++s)
      if (levelSet == 1 && (objFlags[s] & kObjEnemy) != 0 && objSubtype[s] == 0) objHits[s] = 4;
    PlaceBillboards();
    RenderView();
    if (spanCount > 0) DrawFlatSpans();
    if (columnCount > 0) DrawColumns();
    const int w = b >> 6;
    if (weaponOwned[size_t(w)] != 0) currentWeapon = w;
    moveForwardHeld = (b & 4) != 0;
    moveBackHeld = (b & 8) != 0;
    turnRightHeld = (b & 16) != 0;
    turnLeftHeld = (b & 32) != 0;
    tickCount = nextFrameTick;
    ControlPlayer();
    if ((b & 1) != 0 && FireReady() != 0) FireWeapon();
    // The exit door would end the program.
    if ((b & 2) != 0 && useLine > 0 && useLine < lineCount && DoorType(lineTable[useLine].flags) >= 0)
      UseKey();
    ClearBillboards();
    UpdateProjectiles();
    AiTick();
    UpdateDoors();
    tickCount += 8;
  }
  return 0;
}
