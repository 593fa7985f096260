// Fixed point and tables, the pool arithmetic, the keyboard and mouse handlers.
#include <gtest/gtest.h>

#include "ray/fixed.h"
#include "ray/input.h"
#include "ray/pool.h"
#include "ray/rng.h"

// Checks the engine's low-level arithmetic and input handling by calling the functions directly
// and reading the globals they leave behind. Tests that depend on shared state build or reset it
// first, and their later expectations rest on the calls before them, so steps can't be reordered
// freely.
TEST(RayFixed, TableValues) {
  BuildTables();
  struct Case {
    const char* name;
    int32_t got, want;
  } cases[] = {
      {"Cos[0]", CosTable[0], 65536},        {"Sin[512]", SinTable[512], 65536},
      {"Sin[1024]", SinTable[1024], 6},      {"Cos[512]", CosTable[512], 3},
      {"Sin[2047]", SinTable[2047], -212},   {"ColumnAngle[0]", ColumnAngle[0], 170},
      {"ColumnAngle[1]", ColumnAngle[1], 168}, {"ColumnAngle[160]", ColumnAngle[160], 0},
      {"ColumnAngle[319]", ColumnAngle[319], -169}, {"ColumnAngle[320]", ColumnAngle[320], -171},
      {"ColumnCos[0]", ColumnCos[0], 56823}, {"Reciprocal[0]", Reciprocal[0], 0},
      {"Reciprocal[1]", Reciprocal[1], 65536}, {"Reciprocal[320]", Reciprocal[320], 205},
      {"RayStepX[0]", RayStepX[0], 524288},  {"RayStepY[0]", RayStepY[0], 0},
      {"RayStepY[512]", RayStepY[512], 524288}, {"RayStepX[512]", RayStepX[512], 24},
      {"RayStepX[256]", RayStepX[256], 524288}, {"RayStepY[256]", RayStepY[256], 524264},
      {"ViewBox[0].minX", ViewBox[0].minX, 0}, {"ViewBox[0].minY", ViewBox[0].minY, -256},
      {"ViewBox[0].maxX", ViewBox[0].maxX, 443}, {"ViewBox[0].maxY", ViewBox[0].maxY, 255},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
  // The distance changes sign between rows 83 and 84, which puts the horizon there.
  EXPECT_LT(RowDistance[83], 0);
  EXPECT_GT(RowDistance[84], 0);
  // The result comes back in the globals rotX and rotY, so read them before the next call.
  RotatePoint(0, 0, 512, 0, 0);
  EXPECT_EQ(rotX, 512);
  EXPECT_EQ(rotY, 0);
}

TEST(RayFixed, MulAndDivKeepLow32BitsAndSaturate) {
  EXPECT_EQ(FixMul(-3 * 65536, 2 * 65536), -6 * 65536);
  EXPECT_EQ(FixMul(-1, 1), -1);  // arithmetic shift of the negative product
  // The product shifted down is 3314286498, too large for int32_t; keeping the low 32 bits gives
  // -980680798 instead of a clamped value.
  EXPECT_EQ(FixMul(-70516734, -47 * 65536), int32_t(uint32_t(uint64_t(int64_t(-70516734) * (-47 * 65536) >> 16))));
  EXPECT_EQ(FixDiv(-7 * 65536, 2 * 65536), -229376);  // truncation toward zero
  EXPECT_EQ(FixDiv(0x7FFF0000, 1), 0x7FFFFFFF);
  // The negative limit is -0x7FFFFFFF, one above the lowest int32_t.
  EXPECT_EQ(FixDiv(-0x7FFF0000, 1), -0x7FFFFFFF);
  // A zero divisor gives the positive limit instead of trapping.
  EXPECT_EQ(FixDiv(5, 0), 0x7FFFFFFF);
}

TEST(RayPool, BlockRuleEndAndRelease) {
  ASSERT_EQ(InitMemPool(100), 1);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(poolBase) % 4, 0u);
  // A block takes the next multiple of 4 strictly above its request, so even 0 bytes use 4.
  ASSERT_NE(PoolAlloc(0), nullptr);
  EXPECT_EQ(poolUsed, 4);
  ASSERT_NE(PoolAlloc(10), nullptr);  // 10 takes 12
  EXPECT_EQ(poolUsed, 16);
  EXPECT_EQ(PoolAlloc(80), nullptr);  // 84 would end exactly at 100
  EXPECT_EQ(poolUsed, 16);
  EXPECT_NE(PoolAlloc(79), nullptr);  // 80 takes 80 -> 96
  // Releasing more than is in use is refused and leaves poolUsed alone.
  EXPECT_EQ(PoolRelease(200), 0);
  EXPECT_EQ(poolUsed, 96);
  // Release goes by the requested size and rounds it as the allocation did: 96 - 80 = 16.
  EXPECT_EQ(PoolRelease(79), 1);
  EXPECT_EQ(poolUsed, 16);
  EXPECT_EQ(PoolAlloc(-1), nullptr);
  FreeMemPool();
}

TEST(RayInput, KeyboardBytes) {
  ResetInputState();
  HandleScanByte(0xE0);
  EXPECT_EQ(lastScanCode, 0);
  EXPECT_EQ(newKeyFlag, 0);  // the prefix alone leaves the flag
  // After the prefix the key's index gains 0x80, so 0x48 lands at 0xC8, while lastScanCode keeps
  // the plain byte.
  HandleScanByte(0x48);
  EXPECT_EQ(moveForwardHeld, 1);
  EXPECT_EQ(keyDown[0xC8], 1);
  EXPECT_EQ(keyDown[0x48], 0);
  EXPECT_EQ(lastScanCode, 0x48);
  EXPECT_EQ(newKeyFlag, 1);
  HandleScanByte(0x2C);  // Z down
  HandleScanByte(0xE0);
  HandleScanByte(0xC8);
  EXPECT_EQ(moveForwardHeld, 0);
  EXPECT_EQ(keyDown[0xC8], 0);
  EXPECT_EQ(newKeyFlag, 0);  // any release clears it, Z is still down
  EXPECT_EQ(keyDown[0x2C], 1);
  HandleScanByte(0x80);  // 80h counts as a press of index 0
  EXPECT_EQ(keyDown[0], 1);
  EXPECT_EQ(newKeyFlag, 1);
  HandleScanByte(0xE0);
  HandleScanByte(0x1D);  // right Ctrl
  EXPECT_EQ(keyDown[0x9D], 1);
  EXPECT_EQ(keyDown[0x1D], 0);
}

TEST(RayInput, MickeyCountsWrapWithoutAJump) {
  ResetInputState();
  struct Step {
    int16_t count;
    // Counts are running totals whose 16-bit difference moves the pointer: from 32000 to -32000 is
    // -64000, which wraps to +1536.
    int32_t pointer;
  } steps[] = {{32000, 320 + 32000}, {-32000, 320 + 32000 + 1536}, {-31000, 320 + 32000 + 2536}};
  for (const auto& s : steps) {
    mickeyCountX = s.count;
    ReadMouseMotion();
    // The pointer wraps at 16 bits too: 33856 is read as -31680.
    EXPECT_EQ(pointerX, int16_t(s.pointer));
  }
}

TEST(RayRandom, SeedOneSequence) {
  SeedRandom(1);
  EXPECT_EQ(NextRandom(), 16838);  // the C runtime's first value for seed 1
  // Continues from the state the first draw left, so the order of draws matters.
  EXPECT_EQ(NextRandom(), 5758);
}
