// The game logic in-process on small levels: doors, shots, enemies, pickups and the object
// update, each against values worked out by hand from the rules.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "platform/lowmem.h"

#include "ray/doors.h"
#include "ray/enemies.h"
#include "ray/fixed.h"
#include "ray/hands.h"
#include "ray/input.h"
#include "ray/level.h"
#include "ray/mainloop.h"
#include "ray/objects.h"
#include "ray/pause.h"
#include "ray/pickups.h"
#include "ray/player.h"
#include "ray/pool.h"
#include "ray/raycast.h"
#include "ray/rng.h"
#include "ray/screen.h"
#include "ray/startup.h"
#include "ray/weapons.h"
#include "support.h"

namespace {

class RayGameLogic : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tmp.path;
    WriteInstall(dir);   // the hands files, for weapon switches
    SetUpRay(dir);
    AllocHandAnim();
    poolMark = poolUsed;   // before the grid, as at start-up
    ResetInputState();
    ResetPlayerState();
    ResetMainLoopState();
    ResetDoors();
    ResetEnemies();
    SeedRandom(1);
    levelSet = 0;
    tickCount = 1000;
  }
  // The box level (4000..4256) with the objects given, player at (4128.5, 4128.5) facing +x.
  void Load(RayLevelSpec s) {
    ASSERT_TRUE(LoadSpec(dir, s));
  }
  void Place(int32_t x, int32_t y) {
    playerXFixed = (x << 16) + 0x8000;
    playerYFixed = (y << 16) + 0x8000;
    playerX = x;
    playerY = y;
  }
  // One AI tick (the timer moves on 40 ticks, as at 50 passes a second).
  void Tick() {
    tickCount += 40;
    AiTick();
  }
  TempDir tmp;
  std::string dir;
};

TEST_F(RayGameLogic, DoorTexturesPassByPassAndThe33rdDoor) {
  RayLevelSpec s = BoxLevel();
  int door = ray_level_add_line(s, 4200, 4100, 4200, 4160, 1, 0x2000 | 0x4);
  for (int k = 0; k < 32; ++k) ray_level_add_line(s, 4010 + 4 * k, 4010, 4010 + 4 * k, 4020, 1, 0x800);
  Load(s);
  useLine = door;
  UseKey();
  EXPECT_EQ(lineTable[door].flags, 0x2000 | kLineMoving);
  // Closed frame 135, open 139: the line shows 136..139 over four passes, open on the fifth.
  for (int32_t want : {136, 137, 138, 139, 139}) {
    UpdateDoors();
    EXPECT_EQ(lineTable[door].texture, want);
  }
  EXPECT_EQ(IsDoorOpen(door), 1);
  // Open for 501 passes; the player near the door keeps it open in steps of 20.
  for (int k = 0; k < 501; ++k) UpdateDoors();
  EXPECT_EQ(doorState[0], kDoorOpen);
  Place(4500, 4500);   // away on both axes
  for (int k = 0; k < 20; ++k) UpdateDoors();
  EXPECT_EQ(doorState[0], kDoorClosing);
  for (int32_t want : {138, 137, 136, 135, 135}) {
    UpdateDoors();
    EXPECT_EQ(lineTable[door].texture, want);
  }
  EXPECT_EQ(doorLine[0], 0);
  EXPECT_EQ(lineTable[door].flags, 0x2000 | kLineSolid);
  // Thirty-two doors take every slot; the 33rd does not move.
  for (int k = 0; k < 32; ++k) OpenDoor(door + 1 + k);
  OpenDoor(door);
  EXPECT_EQ(lineTable[door].flags & kLineMoving, 0);
  // Set 0's plain doors and a line without door bits (0x800 gives type 2, whose images are 0..0).
  EXPECT_EQ(doorTexture[0], doorClosedFrame[0][2]);
}

TEST_F(RayGameLogic, KeyDoorsNeedTheirKey) {
  RayLevelSpec s = BoxLevel();
  int red = ray_level_add_line(s, 4200, 4100, 4200, 4160, 1, 0x100 | 0x1000 | 0x4);
  Load(s);
  useLine = red;
  UseKey();
  EXPECT_STREQ(messageSlot.text, "You need a RED key!");
  EXPECT_EQ(messageSlot.frames, 255);
  EXPECT_EQ(doorLine[0], 0);
  keysOwned = 1;
  UseKey();
  EXPECT_EQ(doorLine[0], red);
  EXPECT_EQ(doorType[0], 4);   // the key decides the type
  EXPECT_EQ(keysOwned, 1);     // and is kept
  UseKey();                    // already moving: nothing
  EXPECT_EQ(doorLine[1], 0);
}

TEST_F(RayGameLogic, WanderAfterAITicksWithSeedOne) {
  RayLevelSpec s = BoxLevel();
  s.objects.push_back({1, 4040, 4040, 117, 0x40 | 0x01, 64, 0, 0});
  Load(s);
  Place(4240, 4240);   // 200 away on both axes: the wander band
  // The loader's one step of (0, 0) first. Then rand() with seed 1 gives 16838 (bit 1: x +4)
  // and 5758 (bit 1: y +4; 5758 & 63 = 62: 63 steps); the path's end (4292, 4292) lies in an
  // empty cell. Nine steps of 4 in ten ticks.
  for (int k = 0; k < 10; ++k) Tick();
  EXPECT_EQ(objX[1], 4076);
  EXPECT_EQ(objY[1], 4076);
  EXPECT_EQ(aiSteps[1], 54);
  EXPECT_EQ(objXFixed[1], 4076 << 16);
  // Two AI ticks never run in one pass.
  AiTick();
  EXPECT_EQ(objX[1], 4076);
}

TEST_F(RayGameLogic, WanderingAtTheWorldEdgeStaysInTheGrid) {
  RayLevelSpec s = BoxLevel();
  s.objects.push_back({1, 2, 8190, 117, 0x40 | 0x01, 64, 0, 0});
  Load(s);
  Place(500, 7700);
  for (int k = 0; k < 200; ++k) {
    Tick();
    ASSERT_GE(objX[1], 0);
    ASSERT_LT(objY[1], kWorldSize);
  }
}

TEST_F(RayGameLogic, FirstEnemyShotAfter26EligibleUpdates) {
  RayLevelSpec s = BoxLevel();
  s.objects.push_back({1, 4200, 4128, 101, 0x40, 64, 0, 2});   // set 0 type 2 shoots kind 3
  Load(s);
  Place(4128, 4128);
  for (int k = 1; k <= 25; ++k) {
    UpdateObjects();
    ASSERT_EQ(aiState[1] & 2, 0) << k;
  }
  UpdateObjects();
  EXPECT_EQ(aiState[1] & 2, 2);
  EXPECT_EQ(shootDelay[1], 8);
  EXPECT_EQ(objFlags[2], kObjEnemyShot);
  EXPECT_EQ(objAnim[2], 3);
  EXPECT_EQ(objFrame[2], 193);
  EXPECT_EQ(objOwner[2], 1);
  // Toward the player along -x: dy = 0.5 over dx = -72 gives atan * 1024 / pi = -2.26, so -2.
  EXPECT_EQ(objAngle[2], 1022);
  EXPECT_EQ(objX[2], 4200);
  EXPECT_EQ(objAnim[1], 6);
  // 72 units at 4 a pass to the wall at 4000 behind the player: 200 units in steps of 8 from
  // the shooter, doubled.
  EXPECT_GT(objLife[2], 40);
  // The shot flies at 4 units a pass and hurts the player: armour 3 becomes 2.
  playerArmour = 3;
  for (int k = 0; k < 20 && objFlags[2] != 0; ++k) UpdateProjectiles();
  EXPECT_EQ(objFlags[2], 0);
  EXPECT_EQ(playerArmour, 2);
  EXPECT_EQ(playerHealth, 100);
  EXPECT_EQ(aiState[1] & 2, 0);
  EXPECT_EQ(objAnim[1], 5);
}

TEST_F(RayGameLogic, Weapon2RefireAndFullTable) {
  Load(BoxLevel());
  currentWeapon = 2;
  weaponOwned = {1, 0, 1, 0};
  FireWeapon();
  EXPECT_EQ(weaponAmmo[2], 49);
  EXPECT_EQ(objFlags[1], kObjPlayerShot);
  EXPECT_EQ(objX[1], playerX);   // back at the player after the trace
  // From 4128.5 the walk enters the wall's cell (x 4256) after 16 steps of 8; the wall then
  // lies behind the walk position and adds nothing; 16 - 1.
  EXPECT_EQ(objLife[1], 15);
  tickCount += 199;
  EXPECT_EQ(FireReady(), 0);
  FireWeapon();
  EXPECT_EQ(weaponAmmo[2], 49);
  tickCount += 1;
  EXPECT_EQ(FireReady(), 1);
  FireWeapon();
  EXPECT_EQ(weaponAmmo[2], 48);
  // Every slot taken: no sound, no round, no refire wait.
  for (int k = 1; k < kObjectSlots; ++k) objFlags[k] = kObjStatic;
  tickCount += 300;
  const int32_t wait = nextFireTick;
  FireWeapon();
  EXPECT_EQ(weaponAmmo[2], 48);
  EXPECT_EQ(nextFireTick, wait);
  objFlags[1] = 0x40;
  aiState[1] = 2;
  EnemyShoot(1);
  EXPECT_EQ(aiState[1], 0);
}

TEST_F(RayGameLogic, LastRoundStepsDownAndTheShotStillFlies) {
  Load(BoxLevel());
  currentWeapon = 3;
  weaponOwned = {1, 1, 1, 1};
  weaponAmmo = {0, 0, 0, 1};
  FireWeapon();
  EXPECT_EQ(currentWeapon, 0);   // weapon 2 has no rounds, weapon 1 never has any
  // The last round is in the air as weapon 3's shot, and goes on flying after the step down.
  EXPECT_EQ(objFlags[1], kObjPlayerShot);
  EXPECT_EQ(objAnim[1], 3);
  EXPECT_EQ(objFrame[1], 193);
  EXPECT_GT(objLife[1], 1);
  const int32_t x = objXFixed[1], y = objYFixed[1];
  UpdateProjectiles();
  EXPECT_EQ(objFlags[1], kObjPlayerShot);
  EXPECT_NE(std::make_pair(objXFixed[1], objYFixed[1]), std::make_pair(x, y));
}

TEST_F(RayGameLogic, BurstAndSplashSequences) {
  Load(BoxLevel());
  MakeShot(1, kObjPlayerShot, 2, 4100, 4100, 4100 << 16, 4100 << 16, 0);
  objLife[1] = 1;
  UpdateProjectiles();
  EXPECT_EQ(objFlags[1], kObjBurst);
  EXPECT_EQ(objFrame[1], 149);
  for (int want : {150, 151, 152, 153, 154}) {
    UpdateObjects();
    EXPECT_EQ(objFrame[1], want);
  }
  UpdateObjects();
  EXPECT_EQ(objFlags[1], 0);
  // A player shot meeting an enemy splashes: 155..159, then freed; the enemy recoils.
  objFlags[2] = 0x40;
  objX[2] = 4120;
  objY[2] = 4100;
  RebuildEnemyList();
  MakeShot(1, kObjPlayerShot, 2, 4100, 4100, 4100 << 16, 4100 << 16, 0);
  objLife[1] = 10;
  for (int k = 0; k < 3; ++k) UpdateProjectiles();
  EXPECT_EQ(objFlags[1], kObjSplash);
  EXPECT_EQ(objFrame[1], 155);
  EXPECT_EQ(objHits[2], 3);
  for (int k = 0; k < 4; ++k) UpdateObjects();
  EXPECT_EQ(objFrame[1], 159);
  UpdateObjects();
  EXPECT_EQ(objFlags[1], 0);
  // A shot at the world's edge bursts where it is.
  MakeShot(3, kObjPlayerShot, 2, 8190, 100, 8190 << 16, 100 << 16, 0);
  objLife[3] = 50;
  UpdateProjectiles();
  EXPECT_EQ(objFlags[3], kObjBurst);
  EXPECT_EQ(objX[3], 8190);
}

TEST_F(RayGameLogic, RecoilLasts16AITicksAfterAHitAnd8AfterATouch) {
  RayLevelSpec s = BoxLevel();
  s.objects.push_back({1, 4200, 4200, 117, 0x40, 64, 0, 0});
  Load(s);
  Place(4040, 4040);
  DamageEnemy(1);
  EXPECT_EQ(objFrame[1], 207);
  for (int k = 1; k < 16; ++k) {
    Tick();
    ASSERT_EQ(aiState[1] & 1, 1) << k;
  }
  Tick();
  EXPECT_EQ(aiState[1] & 1, 0);
  EXPECT_EQ(objAnim[1], 5);
  // A touch: 8 ticks, armour first.
  Place(objX[1] + 5, objY[1]);
  playerArmour = 1;
  UpdateObjects();
  EXPECT_EQ(playerArmour, 0);
  EXPECT_EQ(playerHealth, 100);
  EXPECT_EQ(recoilCount[1], 8);
  // Five hits kill; the enemy leaves the list at once, falls, then lies still.
  objHits[1] = 0;
  EXPECT_EQ(DamageEnemy(1), 1);
  EnemyKilled(1);
  EXPECT_EQ(enemyListEnd, 1);
  EXPECT_EQ(objFrame[1], 130);
  for (int k = 0; k < 4; ++k) UpdateObjects();
  EXPECT_EQ(objFlags[1], kObjStatic);
  EXPECT_EQ(objFrame[1], 133);
}

TEST_F(RayGameLogic, FourthBillboardInACellAndTheTextureCycle) {
  RayLevelSpec s = BoxLevel();
  for (int k = 0; k < 4; ++k) s.objects.push_back({1 + k, 4200, 4102 + 3 * k, 20, 0x20, 64, 0, 0});
  for (int slot = 160; slot <= 164; ++slot)
    ray_level_add_texture(s, slot, 8, 8, [slot](int, int) { return slot; });
  Load(s);
  RenderView();   // the view box
  PlaceBillboards();
  const auto& cell = worldGrid[(4105 >> 5) * 256 + (4200 >> 5)].sprite;
  EXPECT_EQ(cell[0], 1);
  EXPECT_EQ(cell[1], 2);
  EXPECT_EQ(cell[2], 3);
  ClearBillboards();
  // Slots 160..164 move on every second AI tick, in set 0 only.
  Tick();
  EXPECT_EQ(textureData[160][0], 160);
  Tick();
  EXPECT_EQ(textureData[160][0], 161);
  EXPECT_EQ(textureData[164][0], 160);
  levelSet = 1;
  Tick();
  Tick();
  EXPECT_EQ(textureData[160][0], 161);
}

TEST_F(RayGameLogic, PickupsAndMessages) {
  RayLevelSpec s = BoxLevel();
  s.objects.push_back({1, 4130, 4130, 227, 0x04, 64, 0, 0});   // a key of no colour
  s.objects.push_back({2, 4130, 4130, 227, 0x04, 64, 0, 3});   // blue
  s.objects.push_back({3, 4130, 4130, 14, 0x800, 64, 0, 3});
  s.objects.push_back({4, 4130, 4130, 12, 0x1000, 64, 0, 0});
  s.objects.push_back({5, 4130, 4130, 12, 0x1000, 64, 0, 0});
  s.objects.push_back({6, 4130, 4130, 18, 0x10, 64, 0, 0});
  s.objects.push_back({7, 4130, 4130, 239, 0x400, 64, 0, 0});
  s.objects.push_back({8, 4143, 4130, 239, 0x400, 64, 0, 0});   // 15 away: in reach
  s.objects.push_back({9, 4144, 4130, 239, 0x400, 64, 0, 0});   // 16 away: not
  Load(s);
  Place(4128, 4128);
  UpdateObjects();
  EXPECT_EQ(keysOwned, 4);
  EXPECT_EQ(objFlags[1], 0);
  EXPECT_EQ(currentWeapon, 3);
  EXPECT_EQ(weaponAmmo[3], 150);
  EXPECT_EQ(playerHealth, 200);
  EXPECT_EQ(objFlags[6], 0x10);   // an ammunition box is never taken
  EXPECT_EQ(cdCount, 2);
  EXPECT_STREQ(messageSlot.text, "You now have 2 of 7 CD's, you need the clue");
  EXPECT_EQ(objFlags[9], 0x400);
  EXPECT_EQ(objFrame[9], 240);   // it spins
}

TEST_F(RayGameLogic, WarehouseWeapon3IsTakenAsWeapon2) {
  levelSet = 1;
  RayLevelSpec s = BoxLevel();
  s.objects.push_back({1, 4130, 4130, 14, 0x800, 64, 0, 3});
  s.objects.push_back({2, 4130, 4130, 239, 0x400, 64, 0, 0});
  Load(s);
  Place(4128, 4128);
  UpdateObjects();
  EXPECT_EQ(weaponOwned[3], 0);
  EXPECT_EQ(weaponAmmo[2], 150);
  EXPECT_EQ(currentWeapon, 2);
  EXPECT_EQ(cdCount, 1);
  EXPECT_FALSE(messageSlot.active);   // no messages in set 1
}

}  // namespace

namespace {

TEST(RayPause, EffectsAtZeroWobble) {
  TempDir tmp;
  SetUpRay(tmp.path);
  for (int i = 0; i < 320 * 168; ++i) saveBuffer[i] = uint8_t(i * 7 + i / 320);
  uint8_t* screen = lowmem(0xA0000);
  std::memset(screen, 0, 64000);
  PauseState st{};
  PauseEffect(st);   // effect 0: the view unturned, unshifted
  for (int i = 0; i < 168; ++i)
    for (int c = 8; c < 311; ++c) ASSERT_EQ(screen[i * 320 + c], saveBuffer[i * 320 + c]) << i << " " << c;
  st.effect = 3;     // every row the one pixel at the view's centre
  PauseEffect(st);
  for (int i = 0; i < 168; ++i)
    for (int c = 8; c < 312; ++c) ASSERT_EQ(screen[i * 320 + c], saveBuffer[84 * 320 + 152]);
  // Full wobble with the row shift: rows run into their neighbours, nothing lands outside.
  st.effect = 0;
  st.wobble = 4096;
  for (int z = 0; z < 2048; z += 64) {
    st.zoom = z;
    PauseEffect(st);
    st.effect = 4;
    PauseEffect(st);
    st.effect = 5;
    PauseEffect(st);
    st.effect = 0;
  }
}

}  // namespace
