/*
 * Loads a level by running one parser over the file twice: the first pass checks everything, the
 * second stores it, so a file refused by the checks leaves the current level as it was. The file
 * has no index, so its parts must be read in their fixed order, with the version deciding which
 * are there. LoadLevel then derives what the file does not hold: the 16.16 vertices, the grid and
 * the 16.16 eye height.
 */
#include "ray/level.h"

#include <cstdio>
#include <cstring>

#include "platform/clock.h"
#include "platform/dosfs.h"
#include "platform/keyboard.h"
#include "ray/fixed.h"
#include "ray/input.h"
#include "ray/objects.h"
#include "ray/palette.h"
#include "ray/player.h"
#include "ray/raycast.h"
#include "ray/screen.h"
#include "ray/startup.h"

std::array<LevelLine, kMaxLines> lineTable;
int32_t lineCount = 0;
std::array<Vertex, kMaxVertices> vertexTable;
std::array<Vertex, kMaxVertices> vertexFixed;
int32_t vertexCount = 0;
std::array<TextureSlot, kTextureSlots> textureSlot;
// The buffers must be in place before LoadLevel, which reads pixels straight into them.
std::array<uint8_t*, kTextureSlots> textureData;
std::array<uint8_t, kLightLevels * 256> lightTable;
int32_t levelParameter = 0;

namespace {

constexpr char kMagic[] = "QZ*3Dr*Ver*0";
constexpr int32_t kMaxCoordinate = 32767;   // the largest whole unit whose << 16 fits

// Reads the level file with an explicit position, so that a short file is noticed before any
// read past its end.
struct Reader {
  DosFile* file;
  long pos;
  long length;
  bool ok;

  // A null dst skips n bytes. A failure sticks in ok and makes all later reads fail, so a caller
  // can read several fields and test once. Comparing with length - pos avoids a sum that could
  // overflow.
  bool Bytes(void* dst, long n) {
    if (!ok || n < 0 || n > length - pos) {
      ok = false;
      return false;
    }
    if (dst != nullptr) {
      if (dos_fread(dst, 1, size_t(n), file) != size_t(n)) ok = false;
    } else if (dos_fseek(file, n, SEEK_CUR) != 0) {
      ok = false;
    }
    pos += n;
    return ok;
  }
  // Builds the value from low byte to high; past the end it gives 0 with ok cleared.
  int32_t I32() {
    uint8_t b[4] = {0, 0, 0, 0};
    Bytes(b, 4);
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                   uint32_t(b[3]) << 24);
  }
  uint8_t U8() {
    uint8_t b = 0;
    Bytes(&b, 1);
    return b;
  }
};

// The shift of a power-of-two size 2..128; other sizes keep the slot's previous value.
bool Log2Of(int v, uint8_t& log2) {
  for (uint8_t n = 1; n <= 7; ++n)
    if (v == 1 << n) {
      log2 = n;
      return true;
    }
  return false;
}

bool InWorld(int32_t v) { return v >= 0 && v < kWorldSize; }

// The object arrays as read, checked before anything is stored.
struct ObjectLoad {
  std::array<std::array<int32_t, 256>, 6> arrays;  // x, y, frame, flags, top, bottom
  std::array<uint8_t, 256> subtype;
};
ObjectLoad objectLoad;

// An enemy's type indexes the enemy tables (four types in either level set). Key and weapon
// subtypes are checked where they are used, so a level with a key of no colour still loads.
bool ObjectSubtypeValid(int32_t flags, uint8_t subtype) {
  return (flags & kObjEnemy) == 0 || subtype <= 3;
}

// One pass over the file. The first pass (commit false) only checks; the second stores.
LevelResult ParseLevel(Reader& rd, bool commit, int& version) {
  for (int i = 0; i < 12; ++i) {
    char c = char(rd.U8());
    if (!rd.ok || c != kMagic[i]) return LevelResult::BadMagic;
  }
  char v = char(rd.U8());
  if (!rd.ok || v < '1' || v > '7') return LevelResult::BadVersion;
  version = v - '0';

  int32_t lines = rd.I32();
  int32_t vertices = rd.I32();
  if (!rd.ok) return LevelResult::Truncated;
  // Checked before the loops, since both counts bound the writes into fixed tables.
  if (lines < 0 || lines > kMaxLines || vertices < 0 || vertices > kMaxVertices)
    return LevelResult::BadCount;
  for (int32_t i = 0; i < lines; ++i) {
    LevelLine l{};
    l.a = rd.I32();
    l.b = rd.I32();
    l.flags = rd.I32();
    l.bottom = rd.I32();
    l.reserved1 = rd.I32();
    l.texture = rd.I32();
    l.reserved2 = rd.I32();
    l.top = rd.I32();
    l.attribute = rd.I32();
    if (!rd.ok) return LevelResult::Truncated;
    // The vertices come later in the file, so the ends are checked against their count. Code that
    // follows a line to its vertices or texture slot can rely on these ranges.
    if (l.a < 0 || l.a >= vertices || l.b < 0 || l.b >= vertices || l.texture < 0 ||
        l.texture >= kTextureSlots)
      return LevelResult::BadLine;
    if (commit) lineTable[i] = l;
  }
  for (int32_t i = 0; i < vertices; ++i) {
    // Braces evaluate from left to right, so x is read before y; a call with parentheses would not
    // promise that.
    Vertex vx{rd.I32(), rd.I32()};
    if (!rd.ok) return LevelResult::Truncated;
    if (vx.x < -kMaxCoordinate || vx.x > kMaxCoordinate || vx.y < -kMaxCoordinate ||
        vx.y > kMaxCoordinate)
      return LevelResult::BadVertex;
    if (commit) vertexTable[i] = vx;
  }
  int32_t sx = rd.I32(), sy = rd.I32(), sxf = rd.I32(), syf = rd.I32();
  int32_t eye = rd.I32(), angle = rd.I32();
  if (!rd.ok) return LevelResult::Truncated;
  // Whole and 16.16 positions are separate fields in the file, so each is checked. An eye height
  // of -32768 is allowed because it still fits when shifted by 16.
  if (!InWorld(sx) || !InWorld(sy) || !InWorld(sxf >> 16) || !InWorld(syf >> 16) ||
      eye < -kMaxCoordinate - 1 || eye > kMaxCoordinate || angle < 0 || angle > 2047)
    return LevelResult::BadStart;
  if (commit) {
    lineCount = lines;
    vertexCount = vertices;
    playerX = sx;
    playerY = sy;
    playerXFixed = sxf;
    playerYFixed = syf;
    eyeHeight = eye;
    playerAngle = angle;
    // The file's facing is kept: the turning code works from viewAngleFixed.
    viewAngleFixed = angle << 16;
  }
  // Files up to version 4 carry a block that is not used; it must be skipped for the textures to
  // be found.
  if (version <= 4 && !rd.Bytes(nullptr, kOldBlockBytes)) return LevelResult::Truncated;

  int32_t textures = rd.I32();
  if (!rd.ok) return LevelResult::Truncated;
  if (textures < 0) return LevelResult::BadCount;
  if (commit)
    for (auto& t : textureSlot) t.present = 0;
  for (int32_t i = 0; i < textures; ++i) {
    int32_t slot = rd.I32();
    int w = rd.U8();
    int h = rd.U8();
    if (!rd.ok) return LevelResult::Truncated;
    // Keeps the pixels within one slot's buffer. A slot named twice ends up with the later image.
    if (slot < 0 || slot >= kTextureSlots || w * h > kTextureBytes)
      return LevelResult::BadTexture;
    if (!rd.Bytes(commit ? textureData[slot] : nullptr, long(w) * h))
      return LevelResult::Truncated;
    if (commit) {
      TextureSlot& t = textureSlot[slot];
      t.present = 1;
      t.width = uint8_t(w);
      t.height = uint8_t(h);
      Log2Of(w, t.log2Width);
      Log2Of(h, t.log2Height);
      // For a power-of-two size the mask wraps a texture coordinate: width 64 gives 63, so 70
      // becomes 6.
      t.widthMask = uint8_t(w - 1);
      t.heightMask = uint8_t(h - 1);
    }
  }
  Palette pal{};
  if (!rd.Bytes(pal.data(), 768)) return LevelResult::Truncated;
  if (commit) {
    levelPalette = pal;
    SetPalette(0, 256, levelPalette.data());
  }
  if (version >= 2) {
    int8_t g = int8_t(rd.U8());
    if (!rd.ok) return LevelResult::Truncated;
    if (commit) gammaOffset = g;
  }
  if (version >= 3) {
    if (!rd.Bytes(commit ? lightTable.data() : nullptr, long(lightTable.size())))
      return LevelResult::Truncated;
  } else if (commit) {
    // Versions 1 and 2 have no light table of their own. A missing litemap does not fail the load:
    // after a key press it goes on with the table in memory.
    if (!LoadLitemap("litemap.dat")) {
      std::printf("cannot open litemap\npress a key to continue\n");
      std::fflush(stdout);
      keyboard_bios_read();
    }
    // Light level 0 turns every colour into colour 0.
    for (int c = 0; c < 256; ++c) lightTable[c] = 0;
  }
  if (version >= 4) {
    for (auto& arr : objectLoad.arrays)
      for (auto& e : arr) e = rd.I32();
    if (!rd.ok) return LevelResult::Truncated;
    // Versions 4 and 5 store no subtypes, so the present ones are checked and kept.
    for (int s = 0; s < kObjectSlots; ++s) objectLoad.subtype[s] = objSubtype[s];
    if (version >= 6) {
      if (!rd.Bytes(objectLoad.subtype.data(), 256)) return LevelResult::Truncated;
      int32_t param = rd.I32();
      if (!rd.ok) return LevelResult::Truncated;
      if (commit) levelParameter = param;
    }
    const auto& [ox, oy, oframe, oflags, otop, obottom] = objectLoad.arrays;
    for (int s = 1; s < kObjectSlots; ++s) {
      // Unused slots may hold any values and are not checked; slot 0 is left out as it is no
      // object.
      if (oflags[s] == 0) continue;
      if (oframe[s] < 0 || oframe[s] >= kTextureSlots || !InWorld(ox[s]) || !InWorld(oy[s]) ||
          !ObjectSubtypeValid(oflags[s], objectLoad.subtype[s]))
        return LevelResult::BadObject;
    }
    if (commit) {
      for (int s = 0; s < kObjectSlots; ++s) {
        objX[s] = ox[s];
        objY[s] = oy[s];
        // Wrapping shift, because the unchecked values of an unused slot may not fit.
        objXFixed[s] = WrapShl(ox[s], 16);
        objYFixed[s] = WrapShl(oy[s], 16);
        objFlags[s] = oflags[s];
        objFrame[s] = oframe[s];
        // Enemies get a top of 64 whatever the file says.
        objTop[s] = (oflags[s] & kObjEnemy) != 0 ? 64 : otop[s];
        objBottom[s] = obottom[s];
        objSubtype[s] = objectLoad.subtype[s];
        // One step of zero length: the enemy waits a wander tick, then Wander draws a real
        // direction.
        aiSteps[s] = 1;
        aiStepX[s] = 0;
        aiStepY[s] = 0;
        enemyList[s] = 0;
      }
      // Needs the flags of all slots, so it follows the loop.
      RebuildEnemyList();
    }
  }
  return LevelResult::Loaded;
}

}  // namespace

const char* LevelFileName(int set) { return set == 0 ? "sw_test.lvl" : "wh_test.lvl"; }

bool LoadLitemap(const char* name) {
  DosFile* f = dos_fopen(name, "rb");
  if (f == nullptr) return false;
  // A short file gives what it holds; the rest of the table stays as it was.
  dos_fread(lightTable.data(), 1, lightTable.size(), f);
  dos_fclose(f);
  return true;
}

LevelResult LoadLevel(const char* name) {
  // A button held from the previous screen must not fire on the first frame.
  while (leftButtonState == 1) {
    // MouseEvent changes the state to 2 on release, which ends this wait.
    ReadMouseMotion();
    platform_yield();
  }
  DosFile* f = dos_fopen(name, "rb");
  if (f == nullptr) return LevelResult::Missing;
  long length = dos_filelength(f);
  int version = 0;
  // An unknown length (negative) starts with ok false, so the first read already fails.
  Reader check{f, 0, length, length >= 0};
  LevelResult r = ParseLevel(check, false, version);
  if (r == LevelResult::Loaded) {
    // The second pass needs the file back at its start and a fresh position.
    Reader load{f, 0, length, dos_fseek(f, 0, SEEK_SET) == 0};
    r = ParseLevel(load, true, version);
  }
  dos_fclose(f);
  if (r != LevelResult::Loaded) return r;

  for (int i = 0; i < kMaxVertices; ++i)
    vertexFixed[i] = {WrapShl(vertexTable[i].x, 16), WrapShl(vertexTable[i].y, 16)};
  // The flag may have been saved in the file; no line may start as seen.
  for (int i = 0; i < lineCount; ++i) lineTable[i].flags &= ~kLineSeen;
  // Comes after lines and vertices are final; CellHoldsLines reads the grid to stop enemies.
  BuildGrid();
  eyeHeightFixed = WrapShl(eyeHeight, 16);
  PickTextShades();
  return LevelResult::Loaded;
}
