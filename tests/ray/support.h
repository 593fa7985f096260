// Shared fixtures of the 3D program's tests: the pool and tables set up as start-up leaves them
// over a temporary drive, small levels, and the real binary run under the headless host (the
// folders, the runner and the PNG reader come from tests/support).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/support.h"
#include "tools/mkcd/ray_files.h"

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Pool, fixed buffers, tables and objects as start-up leaves them, with C: at `dir`.
void SetUpRay(const std::string& dir);

// A closed 256 x 256 box (solid, bottom 0, top 96) around (4128.5, 4128.5) facing +x, with wall
// texture slot 1 (16 x 8, texel (u, v) = 0x80 | u << 3 | v) and 128 x 128 flats in 9, 10, 11.
RayLevelSpec BoxLevel();
// The identity light table (every level shows the colour itself).
std::vector<uint8_t> IdentityLight();
// Light level in the high bits: entry (l, c) = l << 3 | (c & 7).
std::vector<uint8_t> EncodingLight();

// Writes the level description as `name` in dir and loads it; returns whether it loaded.
bool LoadSpec(const std::string& dir, const RayLevelSpec& spec, const char* name = "t.lvl");

// Puts the player at (x, y) plus a fraction of a unit that is no power of two, facing angle.
void PlaceViewer(int32_t x, int32_t y, int32_t angle);
// The frame the queues hold, drawn (spans, then columns) with its billboards cleared: the view's
// pixels and each line's seen flag. The seen flags and the view are cleared after.
struct CapturedFrame {
  std::vector<uint8_t> pixels;
  std::vector<int32_t> seen;
};
CapturedFrame CaptureFrame();
// Casts every column of the view cell by cell (no leaping) into emptied frame queues, the band
// moves gathered per column or made row by row; answers CloseOpenRuns().
bool CastEveryColumn(bool rowByRow);
// Renders one frame into the back buffer (spans, then columns).
void RenderFrame();
uint8_t Pixel(int x, int y);

// Runs the ray binary in `dir` under the headless host with the given arguments, input script
// and extra environment ("NAME=value"); the run stops after 20 s of virtual time unless the
// environment says otherwise.
RunResult RunRay(const std::string& dir, const std::vector<std::string>& args,
                 const std::string& script, const std::vector<std::string>& env = {});
// Writes the program's files (mkcd's writer) into dir, as an install directory.
void WriteInstall(const std::string& dir);
