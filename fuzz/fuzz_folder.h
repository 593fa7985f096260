// A temporary folder for a fuzz target's files: made once, on first use, and removed with
// everything in it when the fuzzer ends normally.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz_folder_detail {
inline std::string made;
inline void remove_made() {
  std::error_code ignored;
  if (!made.empty()) std::filesystem::remove_all(made, ignored);
}
}  // namespace fuzz_folder_detail

// "/tmp/vorlix-NAME-XXXXXX", the same folder on every call.
inline const std::string& FuzzFolder(const char* name) {
  if (fuzz_folder_detail::made.empty()) {
    std::string tmpl = std::string("/tmp/vorlix-") + name + "-XXXXXX";
    if (!::mkdtemp(tmpl.data())) std::abort();
    fuzz_folder_detail::made = tmpl;
    std::atexit(fuzz_folder_detail::remove_made);
  }
  return fuzz_folder_detail::made;
}
