// The installer's readers of CD text on arbitrary bytes: the copy list "install.ini" and the
// README loader. No crash, no hang; every README line fits the page and holds only printable
// codes, and every list entry is at most 79 bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "install/copying.h"
#include "install/finish.h"
#include "platform/dosfs.h"

namespace {

std::string folder;

void remove_folder() {
  if (folder.empty()) return;
  ::unlink((folder + "/install.ini").c_str());
  ::unlink((folder + "/readme.txt").c_str());
  ::rmdir(folder.c_str());
}

void set_up() {
  char tmpl[] = "/tmp/install_lists_fuzz_XXXXXX";
  if (!::mkdtemp(tmpl)) std::abort();
  folder = tmpl;
  std::string error;
  if (!dosfs_init("C=" + folder, folder, error)) std::abort();
  std::atexit(remove_folder);
}

void write(const char* name, const uint8_t* data, size_t size) {
  FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
  if (!f) std::abort();
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (folder.empty()) set_up();
  write("install.ini", data, size);
  DosFile* list = dos_fopen("install.ini", "rb");
  if (!list) std::abort();
  std::string name;
  while (ReadListEntry(list, name))
    if (name.size() > 79) __builtin_trap();
  dos_fclose(list);

  write("readme.txt", data, size);
  LoadReadme("readme.txt");
  if (ReadmeLineCount < 0 || ReadmeLineCount > kReadmeMaxLines) __builtin_trap();
  for (int32_t i = 0; i < ReadmeLineCount; ++i) {
    const size_t n = std::strlen(ReadmeLines[size_t(i)]);
    if (n > 99) __builtin_trap();
    for (size_t k = 0; k < n; ++k) {
      const auto c = uint8_t(ReadmeLines[size_t(i)][k]);
      if (c < 32 || c > 123) __builtin_trap();
    }
  }
  FreeReadme();
  return 0;
}
