#include "support.h"

#include <sys/wait.h>
#include <unistd.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dosfs.h"
#include "ray/draw.h"
#include "ray/fixed.h"
#include "ray/level.h"
#include "ray/objects.h"
#include "ray/palette.h"
#include "ray/pool.h"
#include "ray/raycast.h"
#include "ray/screen.h"
#include "ray/startup.h"

namespace fs = std::filesystem;

std::string MakeTempDir(const std::string& tag) {
  std::string tmpl = (fs::temp_directory_path() / ("raytest_" + tag + "_XXXXXX")).string();
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back(0);
  if (mkdtemp(buf.data()) == nullptr) return {};
  return std::string(buf.data());
}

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
  ray_level_add_texture(s, 1, 16, 8, [](int u, int v) { return 0x80 | u << 3 | v; });
  for (int slot : {9, 10, 11})
    ray_level_add_texture(s, slot, 128, 128, [slot](int u, int v) { return (slot << 4 | (u & 15)) ^ (v & 1); });
  return s;
}

bool LoadSpec(const std::string& dir, const RayLevelSpec& spec, const char* name) {
  WriteBytes(dir + "/" + name, ray_level_bytes(spec));
  return LoadLevel(name) == LevelResult::Loaded;
}

void RenderFrame() {
  RenderView();
  if (spanCount > 0) DrawFlatSpans();
  if (columnCount > 0) DrawColumns();
}

uint8_t Pixel(int x, int y) { return backBuffer[y * 320 + x]; }

RunResult RunRay(const std::string& dir, const std::vector<std::string>& args,
                 const std::string& script, const std::vector<std::string>& env) {
  RunResult r;
  const std::string scriptPath = dir + "/input.txt";
  const std::string outPath = dir + "/stdout.txt";
  {
    std::ofstream s(scriptPath);
    s << script;
  }
  const std::string bin = std::string(VORLIX_BIN_DIR) + "/ray/ray";
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(99);
    FILE* out = std::freopen(outPath.c_str(), "w", stdout);
    if (out == nullptr) _exit(98);
    std::vector<std::string> envs = {"VORLIX_HOST=headless", "VORLIX_INPUT=" + scriptPath,
                                     "VORLIX_STOP_MS=20000"};
    for (const auto& e : env) envs.push_back(e);
    for (const auto& e : envs) putenv(strdup(e.c_str()));
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(bin.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(bin.c_str(), argv.data());
    _exit(97);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(outPath, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  r.out = ss.str();
  return r;
}

std::string MakeInstallDir(const std::string& tag) {
  std::string dir = MakeTempDir(tag);
  std::string error;
  mkcd_write_ray_files(dir, error);
  return dir;
}

bool ReadPng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgb) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
  w = int(image.width);
  h = int(image.height);
  return true;
}
