// Fuzzes the DOS path resolver: arbitrary bytes as paths for resolve, chdir, existence tests and
// listings over a small fixed tree. No crash, no hang, and no path ever leaves its drive.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/dosfs.h"

namespace {

std::string tree_root;
std::string drive_c, drive_d;

void make_dir(const std::string& p) { ::mkdir(p.c_str(), 0755); }
void make_file(const std::string& p) {
  if (FILE* f = std::fopen(p.c_str(), "w")) std::fclose(f);
}

void remove_tree() {
  if (tree_root.empty()) return;
  for (const char* f : {"/c/save/game1.zeb", "/c/save/GAME1.ZEB", "/c/ip.dat", "/c/ro.dat",
                        "/d/2dsmacks/money.smk", "/d/gfx/palette/zeb.pal",
                        "/d/long file name.txt"})
    ::unlink((tree_root + f).c_str());
  for (const char* d : {"/c/save", "/c/Hands", "/c", "/d/2dsmacks", "/d/gfx/palette", "/d/gfx",
                        "/d", ""})
    ::rmdir((tree_root + d).c_str());
}

void set_up() {
  char tmpl[] = "/tmp/dosfs_fuzz_XXXXXX";
  if (!::mkdtemp(tmpl)) std::abort();
  char real[4096];
  if (!::realpath(tmpl, real)) std::abort();
  tree_root = real;
  drive_c = tree_root + "/c";
  drive_d = tree_root + "/d";
  make_dir(drive_c);
  make_dir(drive_c + "/save");
  make_dir(drive_c + "/Hands");
  make_file(drive_c + "/save/game1.zeb");
  make_file(drive_c + "/save/GAME1.ZEB");
  make_file(drive_c + "/ip.dat");
  make_file(drive_c + "/ro.dat");
  ::chmod((drive_c + "/ro.dat").c_str(), 0444);
  make_dir(drive_d);
  make_dir(drive_d + "/2dsmacks");
  make_dir(drive_d + "/gfx");
  make_dir(drive_d + "/gfx/palette");
  make_file(drive_d + "/2dsmacks/money.smk");
  make_file(drive_d + "/gfx/palette/zeb.pal");
  make_file(drive_d + "/long file name.txt");
  std::string err;
  if (!dosfs_init("C=" + drive_c + ";D=" + drive_d, drive_c, err)) {
    std::fprintf(stderr, "dosfs_fuzz: %s\n", err.c_str());
    std::abort();
  }
  std::atexit(remove_tree);
}

bool inside(const std::string& host, const std::string& root) {
  return host.compare(0, root.size(), root) == 0 &&
         (host.size() == root.size() || host[root.size()] == '/');
}

// A resolved path stays inside its drive and has no "." or ".." step.
void check_host_path(const std::string& host) {
  if (!inside(host, drive_c) && !inside(host, drive_d)) __builtin_trap();
  if (host.find("/../") != std::string::npos || host.find("/./") != std::string::npos)
    __builtin_trap();
  size_t n = host.size();
  if ((n >= 3 && host.compare(n - 3, 3, "/..") == 0) || (n >= 2 && host.compare(n - 2, 2, "/.") == 0))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (tree_root.empty()) set_up();
  // Every input starts from the same state: C: current, both drives at their roots.
  if (!dos_chdir("C:\\") || !dos_chdir("D:\\") || !dos_setdrive(2)) __builtin_trap();

  std::string path(reinterpret_cast<const char*>(data), size);   // an embedded NUL ends it
  const char* p = path.c_str();
  std::string host;
  if (dosfs_resolve(p, host)) check_host_path(host);
  dos_exists(p);
  dos_getattr(p);
  dos_writable(p);
  dos_file_size(p);

  DosFindData fd;
  for (int r = dos_findfirst(p, 0x10, &fd), n = 0; r == 0 && n < 64; r = dos_findnext(&fd), ++n)
    if (std::strlen(fd.name) > 12) __builtin_trap();
  dos_findclose(&fd);

  if (dos_chdir(p)) {
    char cwd[4200];
    if (!dos_getcwd_drive(2, cwd, sizeof cwd) || !dos_getcwd_drive(3, cwd, sizeof cwd))
      __builtin_trap();
    for (int d : {2, 3}) {
      dos_getcwd_drive(d, cwd, sizeof cwd);
      if (!dosfs_resolve(cwd, host)) __builtin_trap();   // a current directory always resolves
      check_host_path(host);
    }
    if (dosfs_resolve("game1.zeb", host)) check_host_path(host);
  }
  return 0;
}
