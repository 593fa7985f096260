// Writers of the synthetic CD and install directory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct MkcdPaths {
  std::string cd;              // absolute host folder of the CD root (drive D:)
  std::string install;         // absolute host folder of the install directory
  std::string install_parent;  // mapped as drive C:
  std::string install_name;    // the install directory's DOS name under C:\ (8.3)
};

// Makes both folders, checks that the install directory's name is a DOS 8.3 name and fills
// `paths`. Returns false with a message otherwise. An empty `install` prepares the CD alone.
bool mkcd_prepare(const std::string& cd, const std::string& install, MkcdPaths& paths,
                  std::string& error);

// The VORLIX_DRIVES value that fits the two folders: "C=<install parent>;D=<cd>" ("D=<cd>" for
// the CD alone).
std::string mkcd_drives_value(const MkcdPaths& paths);

// The install directory's "ip.dat", "dig.ini" (naming `audio_device`, or "none") and drive
// table file (the value of mkcd_drives_value).
bool mkcd_write_install(const MkcdPaths& paths, const std::string& audio_device, std::string& error);
// The CD's marker file "VORLIX.ID".
bool mkcd_write_cd_marker(const MkcdPaths& paths, std::string& error);

// Writes a file under `root`, creating the folders of `relative` ("gfx/mouse/x.bin"). A file of
// that name is replaced by a new one, not written through: its other hard links keep their content.
bool mkcd_write_file(const std::string& root, const std::string& relative, const void* data,
                     size_t size, std::string& error);
inline bool mkcd_write_file(const std::string& root, const std::string& relative,
                            const std::vector<uint8_t>& data, std::string& error) {
  return mkcd_write_file(root, relative, data.data(), data.size(), error);
}
