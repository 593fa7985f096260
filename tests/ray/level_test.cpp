// The level loader: every version of one room, and every malformed file rejected whole.
#include <gtest/gtest.h>

#include <cstring>

#include "ray/level.h"
#include "ray/objects.h"
#include "ray/palette.h"
#include "ray/player.h"
#include "ray/raycast.h"
#include "ray/startup.h"
#include "support.h"

namespace {

// Each test gets its own temporary directory, and the engine is pointed at it before any level is
// written there. The loader fills global tables, so within one test every load lands on what the
// previous one left.
class RayLevelLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tmp.path;
    SetUpRay(dir);
  }
  TempDir tmp;
  std::string dir;
};

// Only the version differs from call to call, so a difference between the loaded tables comes from
// how that version is handled. The first number of an object is its slot, which the checks use as
// index.
RayLevelSpec BoxWithObjects(int version) {
  RayLevelSpec s = BoxLevel();
  s.version = version;
  s.gamma = 5;
  s.lightTable = EncodingLight();
  s.objects.push_back({1, 4100, 4100, 1, 0x40, 7, 3, 2});  // an enemy: top forced to 64
  s.objects.push_back({2, 4150, 4150, 1, 0x400, 9, 0, 3});  // a CD
  s.objects.push_back({3, 4200, 4150, 227, 0x04, 9, 0, 1});  // a red key: no colour before version 6
  return s;
}

// Held by value, so later loads cannot change it. Objects, grid, light table and gamma are not
// part of it; a test that depends on them has to check them itself.
struct Snapshot {
  std::vector<LevelLine> lines;
  std::vector<Vertex> vertices;
  std::vector<TextureSlot> slots;
  std::vector<uint8_t> texels;
  int32_t px, py, pxf, pyf, eye, angle;
};

Snapshot Take() {
  Snapshot s;
  s.lines.assign(lineTable.begin(), lineTable.begin() + lineCount);
  s.vertices.assign(vertexTable.begin(), vertexTable.begin() + vertexCount);
  s.slots.assign(textureSlot.begin(), textureSlot.end());
  // The full 16384 bytes of each slot are taken, not just the texels in use (slot 1 holds 16 x 8 =
  // 128), so a stray write further into a slot shows up too.
  for (int slot : {1, 9, 10, 11}) s.texels.insert(s.texels.end(), textureData[slot], textureData[slot] + 16384);
  s.px = playerX;
  s.py = playerY;
  s.pxf = playerXFixed;
  s.pyf = playerYFixed;
  s.eye = eyeHeightFixed;
  s.angle = viewAngleFixed;
  return s;
}

// The line counts are compared first, so the raw compare of the lines runs only on equal lengths.
bool SameLines(const Snapshot& a, const Snapshot& b) {
  return a.lines.size() == b.lines.size() &&
         std::memcmp(a.lines.data(), b.lines.data(), a.lines.size() * sizeof(LevelLine)) == 0 &&
         std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0 &&
         std::memcmp(a.slots.data(), b.slots.data(), a.slots.size() * sizeof(TextureSlot)) == 0 &&
         a.texels == b.texels && a.px == b.px && a.py == b.py && a.pxf == b.pxf && a.pyf == b.pyf &&
         a.eye == b.eye && a.angle == b.angle;
}

}  // namespace

TEST_F(RayLevelLoad, EveryVersionOfTheSameRoomGivesTheSameTables) {
  // This file and the spec's own light table hold the same bytes, so the light checks below expect
  // the same entries whichever of the two a version reads.
  WriteBytes(dir + "/litemap.dat", EncodingLight());
  ASSERT_TRUE(LoadSpec(dir, BoxWithObjects(7)));
  const Snapshot want = Take();
  EXPECT_EQ(lineCount, 4);
  EXPECT_EQ(textureSlot[1].log2Width, 4);
  EXPECT_EQ(textureSlot[1].log2Height, 3);
  EXPECT_EQ(textureSlot[1].heightMask, 7);
  EXPECT_EQ(eyeHeightFixed, 113 << 16);
  for (int v = 1; v <= 7; ++v) {
    SCOPED_TRACE("version " + std::to_string(v));
    // Clears the objects of the previous load; otherwise the version 7 objects would still be
    // there when versions 1 to 3 are expected to show none.
    ResetObjects();
    // A value the spec does not hold (it has 5), so a gamma left alone can be told from one that
    // was loaded.
    gammaOffset = -9;
    ASSERT_TRUE(LoadSpec(dir, BoxWithObjects(v)));
    EXPECT_TRUE(SameLines(Take(), want));
    EXPECT_EQ(gammaOffset, v >= 2 ? 5 : -9);            // version 1 keeps the gamma
    // Indexed as level * 256 + colour. Level 0, colour 7 encodes as 0 << 3 | 7 = 7, hence the 0
    // proves the forcing; level 5 gives 47 in every version.
    EXPECT_EQ(lightTable[0 * 256 + 7], v <= 2 ? 0 : 7);  // versions 1-2: level 0 forced to 0
    EXPECT_EQ(lightTable[5 * 256 + 7], (5 << 3) | 7);
    EXPECT_EQ(objFlags[1], v >= 4 ? 0x40 : 0);           // objects from version 4
    EXPECT_EQ(objTop[1], v >= 4 ? 64 : objTop[1]);
    EXPECT_EQ(objSubtype[2], v >= 6 ? 3 : 0);            // subtypes from version 6
    EXPECT_EQ(objFlags[3], v >= 4 ? 0x04 : 0);           // the key loads in versions 4 and 5 too
    EXPECT_EQ(objSubtype[3], v >= 6 ? 1 : 0);
    if (v >= 4) {
      // Entries start at 1 and the end is one past the last, so 2 means one enemy; the CD and the
      // key are not listed.
      EXPECT_EQ(enemyListEnd, 2);
      EXPECT_EQ(enemyList[1], 1);
      EXPECT_EQ(objXFixed[1], 4100 << 16);
    }
  }
}

TEST_F(RayLevelLoad, KeepsTheStartAngleAndRebuildsTheGrid) {
  RayLevelSpec s = BoxLevel();
  s.angle = 700;
  ASSERT_TRUE(LoadSpec(dir, s));
  EXPECT_EQ(playerAngle, 700);
  EXPECT_EQ(viewAngleFixed, 700 << 16);
  // The south wall y = 4000 from x 4000 to 4256 is listed once in each of the 9 cells it enters.
  for (int cx = 125; cx <= 133; ++cx) {
    const GridCell& c = worldGrid[125 * 256 + cx];
    ASSERT_EQ(c.count, cx == 125 || cx == 133 ? 2 : 1) << cx;  // corner cells hold two walls
    EXPECT_EQ(c.lines[0], 0);
  }
}

// A good level is loaded first, and each bad file must return its own result and leave the good
// level's tables as they were.
TEST_F(RayLevelLoad, MalformedFilesAreRejectedWhole) {
  ASSERT_TRUE(LoadSpec(dir, BoxLevel()));
  const Snapshot before = Take();
  const std::vector<uint8_t> good = ray_level_bytes(BoxLevel());
  // Changes the spec before it is written out, so counts and sizes in the file agree with the
  // change. patch32 instead overwrites four bytes in a fresh copy of the good file, which leaves
  // everything around them untouched.
  auto with = [](auto change) {
    RayLevelSpec s = BoxLevel();
    change(s);
    return ray_level_bytes(s);
  };
  auto patch32 = [&](size_t offset, int32_t v) {
    std::vector<uint8_t> b = good;
    std::memcpy(b.data() + offset, &v, 4);
    return b;
  };
  // 21 + 144 + 32 = 197: header, four lines of 36 bytes, four vertices of 8. The start position is
  // here, the eye height at +16, the angle at +20, the texture count at +24 and the first
  // texture's slot at +28.
  const size_t afterLines = 21 + 4 * 36 + 4 * 8;
  // Several values sit just past an edge: vertex index 4 with four vertices, slot 256, angle 2048.
  // An eye height of 40000 would overflow 32 bits when shifted left by 16, and 200 x 100 is 20000
  // texels against a slot's 16384.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    LevelResult want;
  } cases[] = {
      {"magic", [&] { auto b = good; b[5] = 'x'; return b; }(), LevelResult::BadMagic},
      {"version 0", [&] { auto b = good; b[12] = '0'; return b; }(), LevelResult::BadVersion},
      {"version 8", [&] { auto b = good; b[12] = '8'; return b; }(), LevelResult::BadVersion},
      {"empty", {}, LevelResult::BadMagic},
      {"cut in the lines", std::vector<uint8_t>(good.begin(), good.begin() + 60), LevelResult::Truncated},
      {"cut in a texture", std::vector<uint8_t>(good.begin(), good.begin() + afterLines + 24 + 40), LevelResult::Truncated},
      {"cut in the palette", std::vector<uint8_t>(good.begin(), good.end() - (260 + 6144 + 8192 + 1 + 100)), LevelResult::Truncated},
      {"cut before the objects", std::vector<uint8_t>(good.begin(), good.end() - 300), LevelResult::Truncated},
      {"cut in the parameter", std::vector<uint8_t>(good.begin(), good.end() - 1), LevelResult::Truncated},
      {"line count 3348", patch32(13, 3348), LevelResult::BadCount},
      {"negative line count", patch32(13, -1), LevelResult::BadCount},
      {"vertex count 3001", patch32(17, 3001), LevelResult::BadCount},
      {"vertex index", patch32(21 + 4, 4), LevelResult::BadLine},
      {"negative vertex index", patch32(21, -1), LevelResult::BadLine},
      {"line texture 256", patch32(21 + 20, 256), LevelResult::BadLine},
      {"eye height 40000", patch32(afterLines + 16, 40000), LevelResult::BadStart},
      {"start angle 2048", patch32(afterLines + 20, 2048), LevelResult::BadStart},
      {"start outside the world", patch32(afterLines, 9000), LevelResult::BadStart},
      {"negative texture count", patch32(afterLines + 24, -5), LevelResult::BadCount},
      {"texture slot 256", patch32(afterLines + 28, 256), LevelResult::BadTexture},
      {"texture 200 x 100", with([](RayLevelSpec& s) { ray_level_add_texture(s, 3, 200, 100, [](int, int) { return 1; }); }), LevelResult::BadTexture},
      {"vertex too far out", with([](RayLevelSpec& s) { s.vertices[0][0] = 40000; }), LevelResult::BadVertex},
      {"object frame 300", with([](RayLevelSpec& s) { s.objects.push_back({3, 4100, 4100, 300, 0x20, 0, 0, 0}); }), LevelResult::BadObject},
      {"enemy subtype 5", with([](RayLevelSpec& s) { s.objects.push_back({3, 4100, 4100, 1, 0x40, 0, 0, 5}); }), LevelResult::BadObject},
      {"object off the world", with([](RayLevelSpec& s) { s.objects.push_back({3, -5, 4100, 1, 0x20, 0, 0, 0}); }), LevelResult::BadObject},
  };
  // The snapshot is never renewed, so damage done by one case also shows in the cases after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir + "/bad.lvl", c.bytes);
    EXPECT_EQ(LoadLevel("bad.lvl"), c.want);
    EXPECT_TRUE(SameLines(Take(), before));
  }
  EXPECT_EQ(LoadLevel("missing.lvl"), LevelResult::Missing);
}

// What the original plays must load: sizes that are not powers of two (the shifts keep the
// slot's earlier values, and drawing stays inside the slot), set 1's enemy type 3, keys and
// weapons whose subtype no table holds, and a short "litemap.dat".
TEST_F(RayLevelLoad, LoadsWhatTheOriginalPlays) {
  // Gives slot 1 its 16 x 8 texture, whose height shift of 3 the second load must keep.
  ASSERT_TRUE(LoadSpec(dir, BoxLevel()));
  RayLevelSpec s = BoxLevel();
  ray_level_add_texture(s, 3, 100, 64, [](int, int) { return 7; });
  // 160 x 100 is 16000 texels and still fits a slot. The texels run from 1 to 64, never 0, so a
  // drawn wall can be told from an empty pixel.
  ray_level_add_texture(s, 1, 160, 100, [](int u, int) { return 1 + (u & 63); });
  s.objects.push_back({3, 4100, 4100, 1, 0x04, 0, 0, 255});
  s.objects.push_back({4, 4100, 4110, 1, 0x800, 0, 0, 9});
  s.objects.push_back({5, 4100, 4120, 1, 0x40, 0, 0, 3});
  const uint8_t before = textureSlot[1].log2Height;
  // Set before the load, since the enemy of type 3 belongs to set 1, and put back afterwards
  // because it is a global.
  levelSet = 1;
  EXPECT_TRUE(LoadSpec(dir, s));
  levelSet = 0;
  EXPECT_EQ(textureSlot[3].width, 100);
  EXPECT_EQ(textureSlot[3].log2Width, 0);      // slot 3 had no texture before
  EXPECT_EQ(textureSlot[3].log2Height, 6);
  // 160 - 1 is not a run of low ones, but a value masked with it still cannot exceed 159.
  EXPECT_EQ(textureSlot[1].widthMask, 159);
  EXPECT_EQ(textureSlot[1].log2Height, before);  // 100 keeps the 8 of the 16 x 8 texture
  EXPECT_EQ(objSubtype[5], 3);
  // The wall of slot 1 draws: every column of the view reads inside the slot.
  RenderFrame();
  EXPECT_NE(Pixel(160, 84), 0);

  // The fill marks what the 100-byte file does not reach: entry 99 is its last byte, entry 100
  // keeps the 5.
  lightTable.fill(5);
  WriteBytes(dir + "/short.dat", std::vector<uint8_t>(100, 3));
  EXPECT_TRUE(LoadLitemap("short.dat"));
  EXPECT_EQ(lightTable[99], 3);
  EXPECT_EQ(lightTable[100], 5);
  EXPECT_FALSE(LoadLitemap("none.dat"));
}
