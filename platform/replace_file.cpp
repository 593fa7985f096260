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

// Whether `entry` is one of the temporaries of the file named `name`: the name with ".$$$" or
// ".$00" .. ".$99" added, in any case spelling.
bool IsTemporaryOf(std::string_view entry, std::string_view name) {
  if (entry.size() != name.size() + 4 || !dos_same_name(entry.substr(0, name.size()), name)) return false;
  const std::string_view tail = entry.substr(name.size());
  if (tail == kTemporarySuffix) return true;
  return tail[0] == '.' && tail[1] == '$' && tail[2] >= '0' && tail[2] <= '9' && tail[3] >= '0' && tail[3] <= '9';
}

bool SameEntry(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

int Lock(int fd, int operation) {
  return replace_file_seams.lock ? replace_file_seams.lock(fd, operation) : ::flock(fd, operation);
}

// Opens a leftover temporary to look at it, never through a link (ELOOP for one).
int OpenLeftover(const std::string& host_path) {
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  const char* path = host_path.c_str();
  return replace_file_seams.open ? replace_file_seams.open(path, kFlags) : ::open(path, kFlags);
}

// A file system without locks refuses them so; a replacement there goes on without one.
bool LockUnsupported(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL; }

// Whether the DOS path `dos_path` still names the file open as `fd` (and not another put in its
// place).
bool NamesOpenFile(int fd, const std::string& dos_path) {
  std::string host;
  struct stat opened, now;
  return ::fstat(fd, &opened) == 0 && dosfs_resolve(dos_path.c_str(), host) && ::lstat(host.c_str(), &now) == 0 &&
         SameEntry(opened, now);
}

void CloseTemporary(DosFile* f, const std::string& dos_temporary) {
  dos_fclose(f);
  if (replace_file_seams.closed) replace_file_seams.closed(dos_temporary);
}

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
    const int fd = OpenLeftover(path);
    if (fd < 0) {
      // Only an entry that has become a link since it was looked at is surely no temporary being
      // written; one that is gone needs nothing, and any other failure (no descriptor or memory
      // left, no permission) may hide a live one.
      if (errno == ELOOP) ::unlink(path.c_str());
      continue;
    }
    struct stat opened, now;
    if (Lock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &now) == 0 &&
        SameEntry(opened, now))
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

// Why the folder of `dos_path` takes no new file, or kNone when it looks fit.
WriteFault FolderFault(const std::string& dos_path) {
  const int a = dos_getattr(dos_folder_of(dos_path).c_str());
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
  detail_ = detail + " (" + write_fault_reason(fault) + ")";
  return false;
}

void FileReplacement::abandon() {
  if (!file_) return;
  // Removed while its lock is held: once the lock is let go, another replacement of the same file
  // may clear the name and make its own temporary under it, which a removal by name would take.
  if (NamesOpenFile(dos_fileno(file_), temporary_)) dos_remove(temporary_.c_str());
  DosFile* f = file_;
  file_ = nullptr;
  CloseTemporary(f, temporary_);
}

bool FileReplacement::open(const std::string& dos_path) {
  abandon();
  target_ = dos_path;
  fault_ = WriteFault::kNone;
  detail_.clear();
  std::string host;
  if (const WriteFault f = FolderFault(dos_path); f != WriteFault::kNone)
    return fail(f, "cannot write " + dos_path + ": folder " + dos_folder_of(dos_path));
  if (!dosfs_resolve(dos_path.c_str(), host)) return fail(WriteFault::kCannotWrite, dos_path + " is not a path");
  struct stat st;
  if (::lstat(host.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode))
      return fail(WriteFault::kCannotReplace, dos_path + " is a folder, a link or a device");
    if (!dos_writable(dos_path.c_str())) return fail(WriteFault::kReadOnly, "cannot write " + dos_path);
  }
  ClearStaleTemporaries(dosfs_host_folder(host), dos_path.substr(dos_name_start(dos_path)));

  // The temporary is locked while it is written, so that another replacement of the same file
  // leaves it alone; one removed before the lock was taken is made again. Where the file system
  // has no locks the exclusive create alone keeps the name this replacement's.
  for (int attempt = 0; attempt < 3; ++attempt) {
    DosFile* f = dos_fcreate_new(dos_path + kTemporarySuffix, temporary_);
    if (!f) {
      const int error = errno;
      if (error == EEXIST) return fail(WriteFault::kCannotWrite, "no free temporary name beside " + dos_path);
      return fail(FaultOfErrno(error), "cannot create a temporary for " + dos_path + ": " + std::strerror(error));
    }
    const int fd = dos_fileno(f);
    const bool locked = Lock(fd, LOCK_EX) == 0 || LockUnsupported(errno);
    if (NamesOpenFile(fd, temporary_)) {
      if (locked) {
        file_ = f;
        return true;
      }
      // Given up for want of the lock: removed while the name is still this attempt's own. A
      // name that has come to name another file is another writer's, and stays.
      dos_remove(temporary_.c_str());
    }
    CloseTemporary(f, temporary_);
  }
  return fail(WriteFault::kCannotWrite, "the temporary of " + dos_path + " could not be locked or was taken away");
}

bool FileReplacement::write(const void* data, size_t size) {
  if (!file_) return false;
  if (size == 0 || dos_fwrite(data, 1, size, file_) == size) return true;
  const int error = errno;
  return fail(FaultOfErrno(error), "writing " + temporary_ + ": " + std::strerror(error));
}

bool FileReplacement::commit() {
  if (!file_) return false;
  // On the disk before the rename, so that a crash leaves the old file or the new one. The
  // rename comes before the close, while the lock still keeps others off the temporary.
  if (dos_fcommit(file_) != 0) {
    const int error = errno;
    return fail(FaultOfErrno(error), "writing " + temporary_ + ": " + std::strerror(error));
  }
  if (!dos_rename(temporary_.c_str(), target_.c_str())) {
    const WriteFault f = dos_writable(target_.c_str()) || !dos_exists(target_.c_str()) ? WriteFault::kCannotReplace
                                                                                      : WriteFault::kReadOnly;
    return fail(f, "renaming " + temporary_ + " over " + target_ + " failed");
  }
  DosFile* f = file_;   // the bytes are on the disk already
  file_ = nullptr;
  CloseTemporary(f, temporary_);
  return true;
}

ReplaceFileSeams replace_file_seams;

WriteFault replace_file(const std::string& dos_path, std::string_view bytes, std::string* detail) {
  FileReplacement r;
  const bool done = r.open(dos_path) && r.write(bytes.data(), bytes.size()) && r.commit();
  if (!done && detail) *detail = r.detail();
  return done ? WriteFault::kNone : r.fault();
}
