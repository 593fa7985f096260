// Shared fixtures of the 3D program's tests: a temporary drive, the pool and tables set up as
// start-up leaves them, small levels, and a runner for the real binary under the headless host.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkcd/ray_files.h"

// A fresh temporary folder mapped as the current directory of drive C:.
std::string MakeTempDir(const std::string& tag);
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

// Renders one frame into the back buffer (spans, then columns).
void RenderFrame();
uint8_t Pixel(int x, int y);

struct RunResult {
  int code = -1;
  std::string out;
};
// Runs the ray binary in `dir` under the headless host with the given arguments, input script
// and extra environment ("NAME=value").
RunResult RunRay(const std::string& dir, const std::vector<std::string>& args,
                 const std::string& script, const std::vector<std::string>& env = {});
// An install directory written by mkcd's writer of the program's files.
std::string MakeInstallDir(const std::string& tag);
// Reads a PNG as RGB; false when it cannot.
bool ReadPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgb);
