// Replacing a file whole or not at all, through a temporary beside it (see replace_file.h).
#include "platform/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dosfs.h"

namespace {

constexpr char kTemporarySuffix[] = ".$$$";

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// Whether `entry` is one of the temporaries of the file named `name`: the name with ".$$$" or
// ".$00" .. ".$99" added, in any case spelling.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
  if (entry.size() != name.size() + 4 || !SameNoCase(entry.substr(0, name.size()), name)) return false;
  const std::string_view tail = entry.substr(name.size());
  if (tail == kTemporarySuffix) return true;
  return tail[0] == '.' && tail[1] == '$' && tail[2] >= '0' && tail[2] <= '9' && tail[3] >= '0' && tail[3] <= '9';
}

// The DOS folder holding `path`: "." (or "C:.") for a bare name, the root for a file in it.
std::string FolderOf(const std::string& path) {
  const size_t sep = path.find_last_of("\\/");
  const bool drive = path.size() >= 2 && path[1] == ':';
  if (sep == std::string::npos) return drive ? path.substr(0, 2) + "." : ".";
  if (sep == 0 || (drive && sep == 2)) return path.substr(0, sep + 1);
  return path.substr(0, sep);
}

std::string BaseName(const std::string& path) {
  const size_t sep = path.find_last_of("\\/:");
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string HostFolder(const std::string& host) {
  const size_t slash = host.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : host.substr(0, slash);
}

bool SameEntry(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Removes the temporaries of `name` in the host folder that no replacement is writing (a writer
// holds a lock on its temporary). A link or any other entry that is no regular file is removed
// itself, never what it points to; a folder is left (nothing is ever written into one).
void ClearStaleTemporaries(const std::string& host_folder, const std::string& name) {
  DIR* dir = ::opendir(host_folder.c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    if (!IsTemporaryOf(e->d_name, name)) continue;
    const std::string path = host_folder + "/" + e->d_name;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    if (!S_ISREG(st.st_mode)) {
      ::unlink(path.c_str());
      continue;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      ::unlink(path.c_str());   // not one of ours being written: those are readable
      continue;
    }
    struct stat opened, now;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &now) == 0 &&
        SameEntry(opened, now))
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

// Why the folder of `dos_path` takes no new file, or kNone when it looks fit.
WriteFault FolderFault(const std::string& dos_path) {
  const int a = dos_getattr(FolderOf(dos_path).c_str());
  if (a < 0) return WriteFault::kNoFolder;
  if (!(a & 0x10)) return WriteFault::kNotAFolder;
  if (a & 0x01) return WriteFault::kReadOnly;
  return WriteFault::kNone;
}

WriteFault FaultOfErrno(int error) {
  switch (error) {
    case ENOSPC: return WriteFault::kDiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return WriteFault::kReadOnly;
    default: return WriteFault::kCannotWrite;
  }
}

}  // namespace

const char* write_fault_reason(WriteFault fault) {
  switch (fault) {
    case WriteFault::kNone: return "";
    case WriteFault::kNoFolder: return "no folder";
    case WriteFault::kNotAFolder: return "not a folder";
    case WriteFault::kReadOnly: return "read-only";
    case WriteFault::kCannotReplace: return "cannot replace";
    case WriteFault::kDiskFull: return "disk full";
    case WriteFault::kCannotWrite: break;
  }
  return "cannot write";
}

bool FileReplacement::fail(WriteFault fault, const std::string& detail) {
  abandon();
  fault_ = fault;
  detail_ = detail;
  return false;
}

void FileReplacement::abandon() {
  if (!file_) return;
  dos_fclose(file_);
  file_ = nullptr;
  dos_remove(temporary_.c_str());
}

bool FileReplacement::open(const std::string& dos_path) {
  abandon();
  target_ = dos_path;
  fault_ = WriteFault::kNone;
  detail_.clear();
  const std::string cannot_write = "cannot write " + dos_path;
  std::string host;
  if (const WriteFault f = FolderFault(dos_path); f != WriteFault::kNone)
    return fail(f, cannot_write + " (" + write_fault_reason(f) + ": " + FolderOf(dos_path) + ")");
  if (!dosfs_resolve(dos_path.c_str(), host)) return fail(WriteFault::kCannotWrite, cannot_write + " (not a path)");
  struct stat st;
  if (::lstat(host.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode))
      return fail(WriteFault::kCannotReplace, "cannot replace " + dos_path + " (a folder, a link or a device)");
    if (!dos_writable(dos_path.c_str())) return fail(WriteFault::kReadOnly, cannot_write + " (read-only)");
  }
  ClearStaleTemporaries(HostFolder(host), BaseName(dos_path));

  // The temporary is locked while it is written, so that another replacement of the same file
  // leaves it alone; one removed before the lock was taken is made again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    DosFile* f = dos_fcreate_new(dos_path + kTemporarySuffix, temporary_);
    if (!f) {
      const int error = errno;
      if (error == EEXIST)
        return fail(WriteFault::kCannotWrite, cannot_write + " (no free temporary name beside it)");
      return fail(FaultOfErrno(error), "cannot create a temporary for " + dos_path + ": " + std::strerror(error));
    }
    std::string temporary_host;
    struct stat opened, now;
    const int fd = dos_fileno(f);
    if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 && dosfs_resolve(temporary_.c_str(), temporary_host) &&
        ::lstat(temporary_host.c_str(), &now) == 0 && SameEntry(opened, now)) {
      file_ = f;
      return true;
    }
    dos_fclose(f);
  }
  return fail(WriteFault::kCannotWrite, cannot_write + " (its temporary was taken away)");
}

bool FileReplacement::write(const void* data, size_t size) {
  if (!file_) return false;
  if (size == 0 || dos_fwrite(data, 1, size, file_) == size) return true;
  const int error = errno;
  return fail(FaultOfErrno(error), "cannot write " + temporary_ + ": " + std::strerror(error));
}

bool FileReplacement::commit() {
  if (!file_) return false;
  // On the disk before the rename, so that a crash leaves the old file or the new one. The
  // rename comes before the close, while the lock still keeps others off the temporary.
  if (dos_fcommit(file_) != 0) {
    const int error = errno;
    return fail(FaultOfErrno(error), "cannot write " + temporary_ + ": " + std::strerror(error));
  }
  if (!dos_rename(temporary_.c_str(), target_.c_str())) {
    const WriteFault f = dos_writable(target_.c_str()) || !dos_exists(target_.c_str()) ? WriteFault::kCannotReplace
                                                                                      : WriteFault::kReadOnly;
    return fail(f, "cannot replace " + target_ + " by " + temporary_);
  }
  dos_fclose(file_);   // the bytes are on the disk already
  file_ = nullptr;
  return true;
}

WriteFault replace_file(const std::string& dos_path, std::string_view bytes, std::string* detail) {
  FileReplacement r;
  const bool done = r.open(dos_path) && r.write(bytes.data(), bytes.size()) && r.commit();
  if (!done && detail) *detail = r.detail();
  return done ? WriteFault::kNone : r.fault();
}
