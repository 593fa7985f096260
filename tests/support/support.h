// Helpers for end-to-end tests: temporary folders, running a built program with extra
// environment under the headless host, and reading PNG shots back.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A fresh folder under the system's temporary folder, removed when the object goes.
struct TempDir {
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::string path;
  std::string sub(const std::string& name) const;   // path/name, created
};

struct RunResult {
  int exit_code = -1;
  std::string out;   // stdout
  std::string err;   // stderr
};

// Runs `program` with `args` in `cwd`, with the current environment plus `env` (NAME, VALUE),
// and VORLIX_HOST=headless unless `env` sets it. Gives up after `timeout_s` seconds (exit -2).
RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::pair<std::string, std::string>>& env,
                      const std::string& cwd, int timeout_s = 60);
// The time a test gives a program that writes or copies the whole demo CD (mkcd, install): under
// the sanitizers on a busy machine that takes well over a minute.
constexpr int kDemoCdSeconds = 400;

// Path of a built program. The programs (zeb, ray, install, cinerun, vorlix, setsound, vpcprobe)
// lie side by side in build/bin and are named alone ("zeb"; a folder before the name is
// ignored); other tools by their path from the build folder ("tools/mkcd/mkcd").
std::string built(const std::string& name);

// Writes `text` to `path`, creating the folders on the way.
void write_text(const std::string& path, const std::string& text);
std::string read_text(const std::string& path);

// Plants, beside `folder`/`name`, what 100 interrupted writes of it can leave: a file or a link
// under every temporary name (NAME.$$$, NAME.$01 .. NAME.$99, every other one with its first
// letter in lower case), the links pointing to `outside` or nowhere.
void plant_stale_temporaries(const std::string& folder, const std::string& name, const std::string& outside);

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;   // width x height x 3
  const uint8_t* at(int x, int y) const { return rgb.data() + 3 * (size_t(y) * width + x); }
};
bool read_png(const std::string& path, Image& out);
