/*
 * Runs one video from start to exit in a fixed sequence: the player gets its memory hooks first,
 * the install file then supplies the CD path, the argument is joined to it, and sound is started
 * and stopped around playback. Every path of cinerun_main ends in Finish, which flushes the output
 * and exits.
 */
#include "cinerun/cinerun.h"

#include <array>
#include <cstdio>
#include <string>

#include "common/ipdat.h"
#include "common/radmem.h"
#include "platform/clock.h"
#include "platform/dosfs.h"
#include "platform/platform.h"
#include "platform/video.h"

namespace {

constexpr uint32_t kPlayerFlags = 0xFE020;

[[noreturn]] void Finish(const char* message, int code) {
  if (message) std::printf("%s\n", message);
  std::fflush(stdout);
  platform_exit(code);
}

// Plays the whole video: each frame with its palette loaded first, then held for its period
// (the last one too). False when the video does not open or no mode holds it.
bool Play(const std::string& path) {
  Smack* smk = SMACKOPEN(path.c_str(), kPlayerFlags, -1);
  if (!smk) return false;
  SVGADETECT(1);
  if (!SVGASETUP(smk->Width, smk->Height)) {
    SMACKCLOSE(smk);
    return false;
  }
  // SMACKTOSCREEN needs the row size and bank routine of the chosen mode, so these are read only
  // once SVGASETUP has succeeded.
  const uint32_t bytes_per_scan = SVGABYTESPS();
  const void* window_table = SVGAWINTBL();
  const void* set_bank = SVGASETBANK();
  SMACKTOSCREEN(smk, 0, 0, bytes_per_scan, window_table, set_bank);
  SVGASETGRAPH();
  for (uint32_t n = 1; n <= smk->Frames; ++n) {
    if (smk->NewPalette) SVGASetPalette(smk->Palette);
    SMACKDOFRAME(smk);
    // The last frame has no successor to move to: with 3 frames this runs for n = 1 and 2, while
    // the wait below runs for all three.
    if (n != smk->Frames) SMACKNEXTFRAME(smk);
    while (SMACKWAIT(smk)) platform_yield();
  }
  SVGASETTEXT();
  SMACKCLOSE(smk);
  return true;
}

}  // namespace

void cinerun_main(int argc, char** argv) {
  platform_start(argc, argv);
  SMACKSETMEMORY(RADMALLOC, RADFREE);
  if (!dos_exists("ip.dat")) Finish("Vorlix - can only be run from within it's installed directory!", 0);
  std::array<char, 70> directory{}, cd_root{};
  if (InstallInfoResult r = ReadInstallInfo("ip.dat", directory, cd_root); r != InstallInfoResult::Ok)
    Finish(InstallInfoMessage(r), r == InstallInfoResult::Missing ? 0 : 1);
  if (argc < 2 || !argv[1])
    Finish("Usage: cinerun VIDEO   (the video's path on the CD, e.g. smack\\misc\\juggle.smk)", 1);

  // No separator is added, because the path's line end has become a backslash: "D:\" and
  // "misc\a.smk" give "D:\misc\a.smk".
  const std::string path = std::string(cd_root.data()) + argv[1];
  std::printf("%s\n", path.c_str());
  std::fflush(stdout);
  MSSLiteStart();
  const bool played = Play(path);
  MSSLiteStop();
  Finish(nullptr, played ? 0 : 1);
}
