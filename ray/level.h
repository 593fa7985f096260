// The level: walls as line segments between numbered vertices, the texture slots, the light
// table, and the loader of the level files ("sw_test.lvl", "wh_test.lvl") and "litemap.dat".
#pragma once
#include <array>
#include <cstdint>

constexpr int kMaxLines = 3347;
constexpr int kMaxVertices = 3000;
constexpr int kTextureSlots = 256;
constexpr int kTextureBytes = 16384;
constexpr int kLightLevels = 32;
constexpr int kWorldSize = 8192;
constexpr long kOldBlockBytes = 262152;

// Line flag bits.
constexpr int32_t kLineSolid = 0x4;
constexpr int32_t kLineExit = 0x80;
constexpr int32_t kLineDoorBits = 0x3F80;
constexpr int32_t kLineMoving = 0x4000;
constexpr int32_t kLineSeen = 0x8000;

struct LevelLine {
  int32_t a, b, flags, bottom, reserved1, texture, reserved2, top, attribute;
};

struct Vertex {
  int32_t x, y;
};

struct TextureSlot {
  uint8_t present, width, height, log2Width, log2Height, widthMask, heightMask;
};

extern std::array<LevelLine, kMaxLines> lineTable;
extern int32_t lineCount;
extern std::array<Vertex, kMaxVertices> vertexTable;
extern std::array<Vertex, kMaxVertices> vertexFixed;   // 16.16 copies, read by the ray walks
extern int32_t vertexCount;
extern std::array<TextureSlot, kTextureSlots> textureSlot;
extern std::array<uint8_t*, kTextureSlots> textureData;  // 16,384-byte buffers from the pool
extern std::array<uint8_t, kLightLevels * 256> lightTable;
extern int32_t levelParameter;

// Why a level file was not (fully) taken; any result but Loaded leaves the tables as they were.
enum class LevelResult {
  Loaded,
  Missing,        // the file cannot be opened
  BadMagic,
  BadVersion,
  Truncated,      // the file ends before its last field
  BadCount,       // line, vertex or texture count outside the tables
  BadLine,        // vertex index or texture slot of a line out of range
  BadVertex,      // coordinate too large for the 16.16 copy
  BadStart,       // start position outside the world, eye height or angle out of range
  BadTexture,     // slot outside 0..255 or width x height over 16 KB
  BadObject,      // object frame, position or subtype out of range
};

// Reads a level file into the tables; rejects a malformed one whole, like a bad magic.
LevelResult LoadLevel(const char* name);
// Reads up to 8,192 bytes into `lightTable` (a short file leaves the rest); false when missing.
bool LoadLitemap(const char* name);
// The name of the level file of a level set.
const char* LevelFileName(int set);
