// mkcd --cd DIR [--install DIR] [--audio DEVICE] [--install-only] [--videos [NAME_PART]]
//
// With --videos the CD also gets the videos the programs open by name (all of them, or those
// whose path holds NAME_PART, e.g. "intro"); they take a few seconds to write.
// Writes a synthetic CD into the first folder and an install directory into the second, and
// prints the VORLIX_DRIVES value that fits them. Without --install only the CD is written. With
// --install-only the CD folder is left as it is (a real CD) and only the install directory's
// files are written.
//
// The install directory's program files are written into a fresh staging folder first; from
// there they go to the CD, listed in its "install.ini" (what install copies), and to the install
// directory, so that an installation from the CD and --install give the same tree.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/install_files.h"
#include "tools/mkcd/inventory_files.h"
#include "tools/mkcd/script_files.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/ray_files.h"
#include "tools/mkcd/options_files.h"
#include "tools/mkcd/sound_files.h"
#include "tools/mkcd/screen_files.h"
#include "tools/mkcd/video_files.h"
#include "tools/mkcd/zeb_files.h"

static int usage() {
  std::fprintf(stderr, "usage: mkcd --cd DIR [--install DIR] [--audio DEVICE|none] [--install-only] [--videos [NAME_PART]]\n");
  return 2;
}

int main(int argc, char** argv) {
  std::string cd, install, audio = "none";
  bool install_only = false, videos = false;
  std::string video_filter;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--install-only") { install_only = true; continue; }
    if (a == "--videos") {
      videos = true;
      if (i + 1 < argc && argv[i + 1][0] != '-') video_filter = argv[++i];
      continue;
    }
    if (i + 1 >= argc) return usage();
    if (a == "--cd") cd = argv[++i];
    else if (a == "--install") install = argv[++i];
    else if (a == "--audio") audio = argv[++i];
    else return usage();
  }
  if (cd.empty() || (install.empty() && install_only)) return usage();

  MkcdPaths paths;
  std::string error;
  bool ok = mkcd_prepare(cd, install, paths, error) &&
            (install.empty() || mkcd_write_install(paths, audio, error)) &&
            (install_only || mkcd_write_cd_marker(paths, error));
  std::string stage;
  if (ok && !install_only) {
    char tmpl[] = "/tmp/mkcd_stage_XXXXXX";
    if (::mkdtemp(tmpl)) stage = tmpl;
    else { error = "cannot create a staging folder"; ok = false; }
  }
  if (ok && !install_only) {
    // program files: each program's writer of the files it reads (the install directory's into
    // the staging folder)
    ok = mkcd_write_ray_files(stage, error);
    ok = ok && mkcd_write_ray_sounds(stage, error);
    ok = ok && mkcd_write_zeb_files(paths.cd, error);
    ok = ok && mkcd_write_zeb_locations(paths.cd, error);
    ok = ok && mkcd_write_inventory_files(paths.cd, error);
    ok = ok && mkcd_write_screen_files(paths.cd, error);
    ok = ok && mkcd_write_options_files(paths, error);
    ok = ok && mkcd_write_script_files(paths.cd, error);
    ok = ok && mkcd_write_zeb_sounds(paths.cd, error);
    ok = ok && mkcd_write_installer_files(paths.cd, error);
    ok = ok && (!videos || mkcd_write_videos(paths.cd, video_filter, error));
    const std::vector<std::string> list = mkcd_install_list(stage);
    const std::string ini = install_ini_text(list);
    ok = ok && mkcd_copy_listed(stage, paths.cd, list, error) &&
         mkcd_write_file(paths.cd, "install.ini", ini.data(), ini.size(), error) &&
         (paths.install.empty() || mkcd_copy_listed(stage, paths.install, list, error));
  }
  if (!stage.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(stage, ec);
  }
  if (!ok) {
    std::fprintf(stderr, "mkcd: %s\n", error.c_str());
    return 1;
  }
  std::printf("%s\n", mkcd_drives_value(paths).c_str());
  return 0;
}
