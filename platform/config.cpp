#include "platform/config.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/dosfs.h"

namespace {

PlatformConfig g_config;

const char* env(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? v : nullptr;
}

bool parse_int(const char* name, const char* text, int64_t min, int64_t max, int64_t& out,
               std::string& error) {
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || v < min || v > max) {
    error = std::string(name) + ": not a number in " + std::to_string(min) + ".." +
            std::to_string(max) + ": \"" + text + "\"";
    return false;
  }
  out = v;
  return true;
}

bool parse_switch(const char* name, bool& out, std::string& error) {
  const char* v = env(name);
  if (!v) return true;
  int64_t n = 0;
  if (!parse_int(name, v, 0, 1, n, error)) return false;
  out = n != 0;
  return true;
}

}  // namespace

namespace {

// The longest drive table line read: two or three folder paths fit many times over; a longer line
// is no drive table, and reading on would take whatever the file holds.
constexpr int kMaxDriveTableLine = 4096;

// Reads the first line of `folder`'s drive table file into `table` (line end and surrounding
// blanks dropped); `found` tells whether there is such a file. It is read through the DOS file
// layer (drive C: set to `folder` while it reads), so that only a regular file is opened and a
// pipe or a device never blocks or floods the start. False with a message for a file that is
// there but cannot be read, is no regular file, or whose line is too long.
bool read_drive_table(const std::string& folder, std::string& table, bool& found, std::string& error) {
  found = false;
  if (!dosfs_init("", folder, error)) return false;
  DosFile* f = dos_fopen(kDriveTableFile, "rb");
  if (!f) {
    if (errno == ENOENT) return true;
    found = true;
    error = errno == EISDIR ? "not a regular file" : "cannot be read";
    return false;
  }
  found = true;
  std::string line(kMaxDriveTableLine + 2, '\0');
  const bool read = dos_fgets(line.data(), int(line.size()), f) != nullptr;
  const bool failed = dos_ferror(f) != 0;
  dos_fclose(f);
  if (failed) {
    error = "cannot be read";
    return false;
  }
  line.resize(read ? std::strlen(line.c_str()) : 0);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  else if (line.size() > kMaxDriveTableLine) {
    error = "its line is longer than " + std::to_string(kMaxDriveTableLine) + " characters";
    return false;
  }
  const size_t first = line.find_first_not_of(" \t\r");
  const size_t last = line.find_last_not_of(" \t\r");
  table = first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
  return true;
}

}  // namespace

bool platform_init_drives(const PlatformConfig& cfg, const std::string& cwd, std::string& error) {
  std::string table = cfg.drives;
  bool from_file = false;
  if (!cfg.drives_set && !read_drive_table(cwd, table, from_file, error)) {
    error = std::string(kDriveTableFile) + ": " + error;
    return false;
  }
  if (dosfs_init(table, cwd, error)) return true;
  error = (from_file ? std::string(kDriveTableFile) : std::string("VORLIX_DRIVES")) + ": " + error;
  return false;
}

bool platform_config_load(PlatformConfig& cfg, std::string& error) {
  cfg = PlatformConfig{};
  if (const char* v = env("VORLIX_HOST")) {
    std::string h = v;
    if (h == "sdl") cfg.host = HostKind::Sdl;
    else if (h == "headless") cfg.host = HostKind::Headless;
    else {
      error = "VORLIX_HOST: unknown host \"" + h + "\" (sdl or headless)";
      return false;
    }
  }
  if (const char* v = env("VORLIX_DRIVES")) {
    cfg.drives = v;
    cfg.drives_set = true;
  }
  if (const char* v = env("VORLIX_INPUT")) cfg.input = v;
  if (const char* v = env("VORLIX_FRAMES")) cfg.frames = v;
  if (const char* v = env("VORLIX_SOUND_LOG")) cfg.sound_log = v;
  int64_t n = 0;
  if (const char* v = env("VORLIX_STOP_MS")) {
    if (!parse_int("VORLIX_STOP_MS", v, 0, int64_t(1) << 40, n, error)) return false;
    cfg.stop_ms = n;
  }
  if (!parse_switch("VORLIX_FAIL_MOUSE", cfg.fail_mouse, error)) return false;
  if (!parse_switch("VORLIX_FAIL_VESA", cfg.fail_vesa, error)) return false;
  if (!parse_switch("VORLIX_FAIL_MODE101", cfg.fail_mode101, error)) return false;
  if (!parse_switch("VORLIX_TRACE", cfg.trace, error)) return false;
  if (!parse_switch("VORLIX_TRACE_TIME", cfg.trace_time, error)) return false;
  if (!parse_switch("VORLIX_FULLSCREEN", cfg.fullscreen, error)) return false;
  if (const char* v = env("VORLIX_GRAN_KB")) {
    if (!parse_int("VORLIX_GRAN_KB", v, 1, 64, n, error)) return false;
    cfg.gran_kb = uint32_t(n);
  }
  if (const char* v = env("VORLIX_ALLOC_CAP")) {
    if (!parse_int("VORLIX_ALLOC_CAP", v, 0, int64_t(1) << 40, n, error)) return false;
    cfg.alloc_cap = uint64_t(n);
  }
  if (const char* v = env("VORLIX_WRITE_AFTER")) {
    if (!parse_int("VORLIX_WRITE_AFTER", v, 0, int64_t(1) << 40, n, error)) return false;
    cfg.write_after = n;
  }
  if (const char* v = env("VORLIX_DISK_FREE")) {
    if (!parse_int("VORLIX_DISK_FREE", v, 0, int64_t(1) << 50, n, error)) return false;
    cfg.disk_free = n;
  }
  return true;
}

const PlatformConfig& platform_config() { return g_config; }
PlatformConfig& platform_config_mut() { return g_config; }
