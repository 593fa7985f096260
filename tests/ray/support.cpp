/*
 * Prepares the renderer's global state inside the test process, loads generated levels into it and
 * drives casting and drawing directly, while a separate route runs the built binary as its own
 * program. SetUpRay comes first, because LoadSpec hands LoadLevel a bare name that is looked up on
 * the drive mapped there. PlaceViewer then sets the position, CastEveryColumn fills the frame
 * queues, and CaptureFrame draws them and wipes what it has copied. The in-process helpers share
 * the renderer's globals, so state carries over from one test to the next until it is set up
 * again.
 */
#include "support.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/dosfs.h"
#include "ray/draw.h"
#include "ray/fixed.h"
#include "ray/level.h"
#include "ray/objects.h"
#include "ray/palette.h"
#include "ray/player.h"
#include "ray/pool.h"
#include "ray/raycast.h"
#include "ray/screen.h"
#include "ray/startup.h"

namespace fs = std::filesystem;

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void SetUpRay(const std::string& dir) {
  std::string error;
  dosfs_init("", dir, error);
  InitMemPool(5120000);
  AllocFixedBuffers();
  BuildTables();
  SetupPlasma();
  // Taken after the buffers, tables and plasma are set up, so whatever they use of the pool lies
  // below the mark.
  poolMark = poolUsed;
  ResetObjects();
  lineCount = 0;
  vertexCount = 0;
  for (auto& c : worldGrid) c = GridCell{};
  ceilingTexture = 9;
  floorTexture = 11;
}

std::vector<uint8_t> IdentityLight() {
  std::vector<uint8_t> lt(8192);
  for (int l = 0; l < 32; ++l)
    for (int c = 0; c < 256; ++c) lt[size_t(l * 256 + c)] = uint8_t(c);
  return lt;
}

std::vector<uint8_t> EncodingLight() {
  std::vector<uint8_t> lt(8192);
  // Level 5 with colour 10 gives 5 << 3 | 2 = 42, so the level reads back as pixel >> 3; level 31
  // with low bits 7 gives 255, which still fits the byte.
  for (int l = 0; l < 32; ++l)
    for (int c = 0; c < 256; ++c) lt[size_t(l * 256 + c)] = uint8_t(l << 3 | (c & 7));
  return lt;
}

RayLevelSpec BoxLevel() {
  RayLevelSpec s;
  s.palette = ray_ramp_palette();
  s.lightTable = IdentityLight();
  ray_level_add_box(s, 4000, 4000, 4256, 4256, 1);
  ray_level_start(s, 4128, 4128, 0);
  s.startXFixed += 0x8000;
  s.startYFixed += 0x8000;
  // With u below 16 and v below 8 each texel has its own value from 0x80 to 0xFF: (5, 3) gives
  // 0x80 | 40 | 3 = 0xAB.
  ray_level_add_texture(s, 1, 16, 8, [](int u, int v) { return 0x80 | u << 3 | v; });
  for (int slot : {9, 10, 11})
    ray_level_add_texture(s, slot, 128, 128, [slot](int u, int v) { return (slot << 4 | (u & 15)) ^ (v & 1); });
  return s;
}

bool LoadSpec(const std::string& dir, const RayLevelSpec& spec, const char* name) {
  WriteBytes(dir + "/" + name, ray_level_bytes(spec));
  return LoadLevel(name) == LevelResult::Loaded;
}

void PlaceViewer(int32_t x, int32_t y, int32_t angle) {
  playerX = x;
  playerY = y;
  playerXFixed = x << 16 | 0x4321;
  playerYFixed = y << 16 | 0x8765;
  playerAngle = angle;
  viewAngleFixed = angle << 16;
}

CapturedFrame CaptureFrame() {
  if (spanCount > 0) DrawFlatSpans();
  if (columnCount > 0) DrawColumns();
  ClearBillboards();
  CapturedFrame f{std::vector<uint8_t>(backBuffer, backBuffer + 320 * kViewRows), {}};
  for (int32_t l = 0; l < lineCount; ++l) f.seen.push_back(lineTable[size_t(l)].flags & kLineSeen);
  for (int32_t l = 0; l < lineCount; ++l) lineTable[size_t(l)].flags &= ~kLineSeen;
  std::memset(backBuffer, 0, 320 * kViewRows);
  return f;
}

bool CastEveryColumn(bool rowByRow) {
  ResetFrameQueues();
  CastRowByRow(rowByRow);
  // castColumn is a global, not a local counter; the loop leaves it at -1, hence the reset to 0
  // before the runs are closed.
  for (castColumn = 319; castColumn >= 0; --castColumn)
    CastRay(WrapSub(ColumnAngle[size_t(castColumn)], playerAngle));
  castColumn = 0;
  const bool done = CloseOpenRuns();
  CastRowByRow(false);
  return done;
}

void RenderFrame() {
  RenderView();
  if (spanCount > 0) DrawFlatSpans();
  if (columnCount > 0) DrawColumns();
}

uint8_t Pixel(int x, int y) { return backBuffer[y * 320 + x]; }

RunResult RunRay(const std::string& dir, const std::vector<std::string>& args,
                 const std::string& script, const std::vector<std::string>& env) {
  const std::string scriptPath = dir + "/input.txt";
  write_text(scriptPath, script);
  std::vector<std::pair<std::string, std::string>> vars = {{"VORLIX_INPUT", scriptPath},
                                                           {"VORLIX_STOP_MS", "20000"}};
  for (const auto& e : env) {
    const size_t eq = e.find('=');
    std::pair<std::string, std::string> var{e.substr(0, eq), e.substr(eq + 1)};
    // A name the caller passes replaces the default instead of being listed twice:
    // VORLIX_STOP_MS=8000 takes the place of 20000.
    bool replaced = false;
    for (auto& v : vars)
      if (v.first == var.first) v = var, replaced = true;
    if (!replaced) vars.push_back(var);
  }
  return run_program(built("ray"), args, vars, dir);
}

void WriteInstall(const std::string& dir) {
  std::string error;
  mkcd_write_ray_files(dir, error);
}
