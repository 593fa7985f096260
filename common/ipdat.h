// The install file "ip.dat": four CR LF lines, "[DIRECTORY]", the install directory,
// "[CD DRIVE]", the CD path. install writes it; zeb and cinerun read it from their current
// directory.
#pragma once
#include <array>
#include <string>

enum class InstallInfoResult { Ok, Missing, NoDirectory, NoCdDrive };

// Reads the line after "[DIRECTORY]" into `directory` and the line after "[CD DRIVE]" into
// `cd_path`, each line end turned into a trailing backslash (dropped after one already there; an
// empty line becomes "\"). Lines are read in text mode with a 50-byte buffer, so a value of 49
// characters or more is cut and kept as read. The markers match exactly, line end included.
// On a damaged file the values read before the fault are kept.
InstallInfoResult ReadInstallInfo(const char* dos_name, std::array<char, 70>& directory,
                                  std::array<char, 70>& cd_path);

// What zeb and cinerun print for a result other than Ok.
const char* InstallInfoMessage(InstallInfoResult result);

// The file's bytes for an install directory and a CD path.
std::string InstallInfoText(const std::string& install_dir, const std::string& cd_path);

// Writes `text` into the file `dos_name` whole or not at all (replace_file: through a temporary
// beside it, flushed to the disk before it replaces the file). On any failure an older file stays
// as it was and the result is false.
bool WriteWholeFile(const std::string& dos_name, const std::string& text);

// Writes the install file `dos_name` whole or not at all, as WriteWholeFile.
bool WriteInstallInfo(const std::string& dos_name, const std::string& install_dir,
                      const std::string& cd_path);
