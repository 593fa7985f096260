// The install file reader on arbitrary bytes: no crash, no hang, and the two values it keeps
// always end within their buffers.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/startup.h"
#include "platform/dosfs.h"

namespace {

std::string folder;

void remove_folder() {
  if (folder.empty()) return;
  ::unlink((folder + "/ip.dat").c_str());
  ::rmdir(folder.c_str());
}

void set_up() {
  char tmpl[] = "/tmp/ipdat_fuzz_XXXXXX";
  if (!::mkdtemp(tmpl)) std::abort();
  folder = tmpl;
  std::string error;
  if (!dosfs_init("C=" + folder, folder, error)) std::abort();
  std::atexit(remove_folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (folder.empty()) set_up();
  FILE* f = std::fopen((folder + "/ip.dat").c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  path.fill('#');
  cdpath.fill('#');
  InstallInfoResult r = ReadInstallInfo("ip.dat");
  if (r == InstallInfoResult::Ok) {
    if (!std::memchr(path.data(), 0, path.size()) || !std::memchr(cdpath.data(), 0, cdpath.size()))
      __builtin_trap();
    if (std::strchr(cdpath.data(), '\n')) __builtin_trap();
  }
  return 0;
}
