// mkcd --cd DIR --install DIR [--audio DEVICE] [--install-only]
//
// Writes a synthetic CD into the first folder and an install directory into the second, and
// prints the VORLIX_DRIVES value that fits them. With --install-only the CD folder is left as it
// is (a real CD) and only the install directory's files are written.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/script_files.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/ray_files.h"
#include "tools/mkcd/screen_files.h"
#include "tools/mkcd/zeb_files.h"

static int usage() {
  std::fprintf(stderr, "usage: mkcd --cd DIR --install DIR [--audio DEVICE|none] [--install-only]\n");
  return 2;
}

int main(int argc, char** argv) {
  std::string cd, install, audio = "none";
  bool install_only = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--install-only") { install_only = true; continue; }
    if (i + 1 >= argc) return usage();
    if (a == "--cd") cd = argv[++i];
    else if (a == "--install") install = argv[++i];
    else if (a == "--audio") audio = argv[++i];
    else return usage();
  }
  if (cd.empty() || install.empty()) return usage();

  MkcdPaths paths;
  std::string error;
  bool ok = mkcd_prepare(cd, install, paths, error) &&
            mkcd_write_install(paths, audio, error) &&
            (install_only || mkcd_write_cd_marker(paths, error));
  if (ok && !install_only) {
    // program files: each program's writer of the files it reads
    ok = mkcd_write_ray_files(paths.install, error);
    ok = ok && mkcd_write_zeb_files(paths.cd, error);
    ok = ok && mkcd_write_zeb_locations(paths.cd, error);
    ok = ok && mkcd_write_screen_files(paths.cd, error);
    ok = ok && mkcd_write_script_files(paths.cd, error);
  }
  if (!ok) {
    std::fprintf(stderr, "mkcd: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", mkcd_drives_value(paths).c_str());
  return 0;
}
