// Shared set-up of the 3D program's fuzz targets: a temporary drive C:, the pool (large enough
// that any level the loader accepts fits its grid) and the tables as start-up leaves them.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "platform/dosfs.h"
#include "ray/fixed.h"
#include "ray/pool.h"
#include "ray/startup.h"

inline const std::string& RayFuzzDir() {
  static std::string dir = [] {
    const std::string& folder = FuzzFolder("rayfuzz");
    std::string error;
    if (!dosfs_init("", folder, error)) std::abort();
    if (InitMemPool(64 << 20) == 0 || !AllocFixedBuffers()) std::abort();
    BuildTables();
    poolMark = poolUsed;
    return folder;
  }();
  return dir;
}

// Writes the input as file `name` on drive C: and rewinds the pool to its start-up mark.
inline void RayFuzzFile(const char* name, const uint8_t* data, size_t size) {
  std::string path = RayFuzzDir() + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  poolUsed = poolMark;
}
