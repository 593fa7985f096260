/*
 * Creates the CD folder and, when one is asked for, the install folder, then writes the marker and
 * configuration files into them. mkcd_prepare must run first, because it fills the MkcdPaths that
 * the marker, drive table and install writers read. Those writers all go through mkcd_write_file,
 * and failures come back as false with a message in error.
 */
#include "tools/mkcd/mkcd.h"

#include "common/ipdat.h"
#include "platform/config.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Splits at the first dot, so a second one lands in the extension and is refused there: "A.B.C"
// gives "A" and "B.C". "GAME" passes, while "GAME." fails for its empty extension.
bool is_dos_name(const std::string& name) {
  size_t dot = name.find('.');
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  auto ok = [](const std::string& s) {
    for (char c : s)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
  };
  return !base.empty() && base.size() <= 8 && ext.size() <= 3 && ok(base) && ok(ext) &&
         (dot == std::string::npos || !ext.empty());
}

}  // namespace

bool mkcd_prepare(const std::string& cd, const std::string& install, MkcdPaths& paths,
                  std::string& error) {
  std::error_code ec;
  // The folder has to exist before fs::canonical, which fails on a missing path.
  fs::create_directories(cd, ec);
  if (ec) { error = "cannot create \"" + cd + "\": " + ec.message(); return false; }
  if (install.empty()) {   // the CD alone
    fs::path c = fs::canonical(cd, ec);
    if (ec) { error = "cannot resolve the folders: " + ec.message(); return false; }
    paths.cd = c.string();
    return true;
  }
  fs::create_directories(install, ec);
  if (ec) { error = "cannot create \"" + install + "\": " + ec.message(); return false; }
  fs::path c = fs::canonical(cd, ec);
  // Skipped when the CD folder did not resolve, since a successful second call would clear the
  // error in ec.
  fs::path i = ec ? fs::path() : fs::canonical(install, ec);
  if (ec) { error = "cannot resolve the folders: " + ec.message(); return false; }
  if (i == i.root_path()) { error = "the install directory cannot be the root folder"; return false; }
  paths.cd = c.string();
  paths.install = i.string();
  paths.install_parent = i.parent_path().string();
  paths.install_name = i.filename().string();
  if (!is_dos_name(paths.install_name)) {
    error = "the install directory's name \"" + paths.install_name +
            "\" is not a DOS name (at most 8 letters, digits, '-' or '_')";
    return false;
  }
  return true;
}

// Drive C is the install folder's parent, so that "C:\" plus install_name reaches the folder
// itself: /srv/games/CLUB with the CD in /srv/cd gives "C=/srv/games;D=/srv/cd".
std::string mkcd_drives_value(const MkcdPaths& paths) {
  if (paths.install.empty()) return "D=" + paths.cd;
  return "C=" + paths.install_parent + ";D=" + paths.cd;
}

bool mkcd_write_file(const std::string& root, const std::string& relative, const void* data,
                     size_t size, std::string& error) {
  fs::path p = fs::path(root) / relative;
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  if (ec) { error = "cannot create \"" + p.parent_path().string() + "\": " + ec.message(); return false; }
  // The file is written anew beside its name and then takes the name over: a file that was there
  // keeps its content for every other name it has (a copy of the folder made with hard links).
  fs::path fresh = p;
  fresh += ".mkcd-new";
  // A leftover temporary file is removed, not just truncated, as truncating would also empty its
  // other hard links.
  fs::remove(fresh, ec);
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    // Closing flushes the buffer, so the check below also catches a late write error, as well as a
    // failed open.
    out.close();
    if (!out) {
      fs::remove(fresh, ec);
      error = "cannot write \"" + p.string() + "\"";
      return false;
    }
  }
  fs::rename(fresh, p, ec);
  if (ec) {
    // The message is built before the cleanup, which overwrites ec.
    error = "cannot write \"" + p.string() + "\": " + ec.message();
    fs::remove(fresh, ec);
    return false;
  }
  return true;
}

bool mkcd_write_cd_marker(const MkcdPaths& paths, std::string& error) {
  const std::string marker = "Vorlix synthetic CD\r\n";
  return mkcd_write_file(paths.cd, "VORLIX.ID", marker.data(), marker.size(), error);
}

// Stops at the first file that fails; those already written stay.
bool mkcd_write_install(const MkcdPaths& paths, const std::string& audio_device, std::string& error) {
  std::string ipdat = InstallInfoText("C:\\" + paths.install_name, "D:\\");
  if (!mkcd_write_file(paths.install, "ip.dat", ipdat.data(), ipdat.size(), error)) return false;
  const std::string drives = mkcd_drives_value(paths) + "\n";
  if (!mkcd_write_file(paths.install, kDriveTableFile, drives.data(), drives.size(), error)) return false;
  std::string dig = "; Vorlix sound configuration\r\nDEVICE=" +
                    (audio_device.empty() ? std::string("none") : audio_device) + "\r\n";
  return mkcd_write_file(paths.install, "dig.ini", dig.data(), dig.size(), error);
}
