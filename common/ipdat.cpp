/*
 * Reads, builds and replaces the install file. Reading is a single forward pass: the search for
 * the second marker goes on from where the first value ended, so the directory section must come
 * before the CD section. Both values keep their line ends until the file is closed, and these
 * become backslashes only when both were found.
 */
#include "common/ipdat.h"

#include <cstdio>
#include <cstring>

#include "platform/dosfs.h"
#include "platform/replace_file.h"

namespace {

constexpr int kLineBuffer = 50;   // lines of at most 49 characters

// Replaces the value's line end by a backslash, or drops it after a backslash.
void EndWithBackslash(std::array<char, 70>& value) {
  char* nl = std::strchr(value.data(), '\n');
  // A value without a line end, cut by the line buffer or ended by the end of the file, gets no
  // backslash.
  if (!nl) return;
  // The first test keeps nl[-1] inside the array when the line is empty. "C:\GAME" gains a
  // backslash, while "D:\" stays as it is.
  if (nl > value.data() && nl[-1] == '\\') *nl = 0;
  else *nl = '\\';
}

}  // namespace

InstallInfoResult ReadInstallInfo(const char* dos_name, std::array<char, 70>& directory,
                                  std::array<char, 70>& cd_path) {
  // Text mode turns CR LF into a single '\n', which the marker strings below rely on.
  DosFile* f = dos_fopen(dos_name, "rt");
  if (!f) return InstallInfoResult::Missing;
  std::array<char, kLineBuffer> line{};
  auto next_line = [&]() { return dos_fgets(line.data(), kLineBuffer, f) != nullptr; };
  auto value_after = [&](const char* marker, std::array<char, 70>& value) {
    while (next_line()) {
      if (std::strcmp(line.data(), marker) != 0) continue;
      // A marker that is the file's last line has no value, so it counts as not found.
      if (!next_line()) return false;
      std::snprintf(value.data(), value.size(), "%s", line.data());
      return true;
    }
    return false;
  };
  InstallInfoResult result = InstallInfoResult::Ok;
  if (!value_after("[DIRECTORY]\n", directory)) result = InstallInfoResult::NoDirectory;
  else if (!value_after("[CD DRIVE]\n", cd_path)) result = InstallInfoResult::NoCdDrive;
  dos_fclose(f);
  if (result != InstallInfoResult::Ok) return result;
  EndWithBackslash(directory);
  EndWithBackslash(cd_path);
  return result;
}

std::string InstallInfoText(const std::string& install_dir, const std::string& cd_path) {
  return "[DIRECTORY]\r\n" + install_dir + "\r\n[CD DRIVE]\r\n" + cd_path + "\r\n";
}

bool WriteInstallInfo(const std::string& dos_name, const std::string& install_dir,
                      const std::string& cd_path) {
  return WriteWholeFile(dos_name, InstallInfoText(install_dir, cd_path));
}

bool WriteWholeFile(const std::string& dos_name, const std::string& text) {
  return replace_file(dos_name, text) == WriteFault::kNone;
}

const char* InstallInfoMessage(InstallInfoResult result) {
  switch (result) {
    case InstallInfoResult::Ok: return "";
    // Leaves the switch for the shared return at the end.
    case InstallInfoResult::Missing: break;
    case InstallInfoResult::NoDirectory:
      return "Vorlix - ip.dat is damaged: it has no \"[DIRECTORY]\" line followed by the install directory!";
    case InstallInfoResult::NoCdDrive:
      return "Vorlix - ip.dat is damaged: it has no \"[CD DRIVE]\" line followed by the CD path!";
  }
  return "Vorlix - can only be run from within it's installed directory!";
}
