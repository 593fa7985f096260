// Replacing a file whole or not at all.
//
// The new bytes go to a temporary beside the file (its name with ".$$$" added; ".$01" .. ".$99"
// when that entry is taken by something that cannot be removed), created exclusively and never
// through a link. The temporary is flushed to the disk and only then renamed over the file, so
// the file is always the old one or the new one, never a part. Before it creates its temporary, a
// replacement removes the temporaries that earlier replacements of the same file left behind when
// they were interrupted (a link among them is removed, not what it points to); a temporary that a
// replacement running at the same time is still writing is locked, and left alone. On a file
// system without locks a replacement goes on without one (its exclusively created name is its
// own), and leaves every temporary there alone.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

struct DosFile;

// Why a replacement failed.
enum class WriteFault {
  kNone,
  kNoFolder,        // the folder of the file is missing
  kNotAFolder,      // the folder of the file is not a folder
  kReadOnly,        // the folder, the file or the drive is read-only
  kCannotReplace,   // the file is a folder, a link or no regular file; or the rename failed
  kDiskFull,        // the system reported a full disk (ENOSPC)
  kCannotWrite,     // any other failure to create, write or flush the temporary
};

// The fault in a word or two for a person: "no folder", "not a folder", "read-only", "cannot
// replace", "disk full", "cannot write"; "" for kNone.
const char* write_fault_reason(WriteFault fault);

// One replacement in progress. open() clears the stale temporaries and creates the temporary;
// write() appends to it; commit() flushes it, renames it over the file and closes it. Any failure
// removes the temporary and leaves the file as it was; fault() and detail() then say why. A
// replacement that is neither committed nor failed is abandoned (the temporary removed) by
// abandon() or the destructor; a caller that ends the process must call abandon() first.
class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement() { abandon(); }

  bool open(const std::string& dos_path);
  bool write(const void* data, size_t size);
  bool commit();
  void abandon();

  WriteFault fault() const { return fault_; }
  // A line for stderr: what failed, on which DOS path, the system's word for it, and at its end
  // the fault's own word (write_fault_reason) in parentheses, once.
  const std::string& detail() const { return detail_; }

 private:
  bool fail(WriteFault fault, const std::string& detail);
  std::string target_, temporary_;
  DosFile* file_ = nullptr;
  WriteFault fault_ = WriteFault::kNone;
  std::string detail_;
};

// Replaces the file `dos_path` by `bytes` as above. kNone on success; otherwise the fault, with
// the stderr line (as detail() above) in `detail` when given.
WriteFault replace_file(const std::string& dos_path, std::string_view bytes, std::string* detail = nullptr);

// Seams for tests of what a test cannot bring about for real: two replacements racing, a file
// system without locks, an open that fails for want of descriptors. The programs leave them
// empty, and the system's calls are made.
struct ReplaceFileSeams {
  int (*lock)(int fd, int operation) = nullptr;              // instead of flock
  int (*open)(const char* host_path, int flags) = nullptr;   // instead of open, for a leftover's check
  void (*closed)(const std::string& dos_temporary) = nullptr;   // after a replacement closes its temporary
};
extern ReplaceFileSeams replace_file_seams;
