// The virtual PC's configuration, read once from the environment at start.
// The VORLIX_* names are a contract with tests and outside checks: keep them.
#pragma once
#include <cstdint>
#include <string>

enum class HostKind { Sdl, Headless };

struct PlatformConfig {
  HostKind host = HostKind::Sdl;        // VORLIX_HOST=sdl|headless
  std::string drives;                   // VORLIX_DRIVES="C=/dir/a;D=/dir/b"
  bool drives_set = false;              // VORLIX_DRIVES set and not empty
  std::string input;                    // VORLIX_INPUT: input script (headless)
  std::string frames;                   // VORLIX_FRAMES: folder for shots
  int64_t stop_ms = -1;                 // VORLIX_STOP_MS: end after N ms of virtual time
  bool fail_mouse = false;              // VORLIX_FAIL_MOUSE=1: no mouse driver
  bool fail_vesa = false;               // VORLIX_FAIL_VESA=1: no "VESA" signature
  bool fail_mode101 = false;            // VORLIX_FAIL_MODE101=1: mode list without 101h
  uint32_t gran_kb = 64;                // VORLIX_GRAN_KB: window granularity in KB
  uint64_t alloc_cap = 256u << 20;      // VORLIX_ALLOC_CAP: largest single program allocation
  int64_t write_after = -1;             // VORLIX_WRITE_AFTER: file writes fail after N bytes
  int64_t disk_free = -1;               // VORLIX_DISK_FREE: every drive reports N bytes free
  std::string sound_log;                // VORLIX_SOUND_LOG: file the sound kit logs its events to
  bool trace = false;                   // VORLIX_TRACE=1: zeb writes its dispatch trace "dlog.txt"
  bool trace_time = false;              // VORLIX_TRACE_TIME=1: each trace line ends with " t=<ms>"
  bool fullscreen = false;              // VORLIX_FULLSCREEN=1: the sdl host starts fullscreen
};

// The drive table kept in an install folder ("drives.cfg": one line in the VORLIX_DRIVES form),
// written by whatever makes an install so that the programs started there find their drives
// without VORLIX_DRIVES. VORLIX_DRIVES, when set, wins over it.
inline constexpr const char kDriveTableFile[] = "drives.cfg";

// Sets up the drives (dosfs_init) for a program started in `cwd`: from VORLIX_DRIVES when it is
// set (and not empty), else from the first line of the drive table file in `cwd` (line end and
// surrounding blanks dropped), else drive C: is `cwd`. Only a regular drive table file is read,
// and only its first 4,096 characters. Returns false with a message naming where the bad table
// came from.
bool platform_init_drives(const PlatformConfig& cfg, const std::string& cwd, std::string& error);

// Reads the environment. Returns false and fills `error` when a value is malformed.
bool platform_config_load(PlatformConfig& cfg, std::string& error);

// The configuration in force (loaded by platform_start).
const PlatformConfig& platform_config();
PlatformConfig& platform_config_mut();
