// DOS files and directories over the host file system: drive table, per-drive current
// directories, case-insensitive path resolution, text-mode files, listings, the write limit.
#include "dosfs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int kDrives = 26;
constexpr int kFiles = 40;          // like FILES=40
constexpr int kFirstHandle = 5;     // handles 0..4 belong to the standard devices under DOS
constexpr int kFinds = 32;
constexpr size_t kMaxPath = 4096;
constexpr size_t kReadBuf = 4096;

// Drive table: host root of each letter ("" = unmapped) and the current directory of each
// drive as on-disk component names below the root.
std::array<std::string, kDrives> drive_root;
std::array<std::vector<std::string>, kDrives> drive_cwd;
int current_drive = 2;
std::array<bool, kDrives> drive_read_only{};

// Shared by every file the layer has open. -1 means no limit, and 0 lets nothing through. The
// count in written_total is of host bytes, so a text-mode LF costs two.
int64_t write_limit = -1;
int64_t written_total = 0;
int64_t fake_disk_free = -1;

}  // namespace

// The bytes of rbuf from rpos up to rlen have been read from the host but not yet by the program.
// The host position of fd is therefore rlen - rpos ahead of the program's position, and code that
// writes, seeks or reports a position has to allow for that.
struct DosFile {
  bool used = false;
  int fd = -1;
  bool text = true;
  bool can_read = false;
  bool can_write = false;
  bool eof = false;
  bool error = false;
  size_t rpos = 0, rlen = 0;
  std::array<uint8_t, kReadBuf> rbuf{};
};

namespace {

std::array<DosFile, kFiles> files;

struct FindEntry {
  std::string name;
  uint8_t attrib;
  uint16_t time, date;
  uint32_t size;
};
// One running search, with its whole result list held in memory. The generation is part of the
// handle given to the program, so a handle kept from an earlier search in the same slot no longer
// matches. last_use is a reading of find_clock and decides which search gives way when the table
// is full.
struct FindSlot {
  bool used = false;
  uint32_t gen = 0;
  uint64_t last_use = 0;
  std::vector<FindEntry> entries;
};
std::array<FindSlot, kFinds> finds;
uint64_t find_clock = 0;

// ---- names ------------------------------------------------------------------------------------

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool is_sep(char c) { return c == '\\' || c == '/'; }

}  // namespace

// Folds the ASCII letters and compares all other bytes exactly, so two names that differ in the
// case of an accented letter count as different.
bool dos_same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

// "C:\GAMES\A.TXT" gives 9, "C:A.TXT" gives 2 and "A.TXT" gives 0. A path ending in a separator
// gives its full length, which makes the name empty.
size_t dos_name_start(std::string_view dos_path) {
  const size_t sep = dos_path.find_last_of("\\/");
  if (sep != std::string_view::npos) return sep + 1;
  return dos_path.size() >= 2 && dos_path[1] == ':' ? 2 : 0;
}

// "C:\GAMES\A.TXT" gives "C:\GAMES", "C:\A.TXT" gives "C:\" and "C:A.TXT" gives "C:.". The
// separator has to stay in the root case, because "C:" without it means the current directory of
// that drive.
std::string dos_folder_of(std::string_view dos_path) {
  const size_t start = dos_name_start(dos_path);
  const size_t drive = dos_path.size() >= 2 && dos_path[1] == ':' ? 2 : 0;
  if (start == drive) return std::string(dos_path.substr(0, drive)) + ".";   // a bare name
  if (start == drive + 1) return std::string(dos_path.substr(0, start));     // a name in the root
  return std::string(dos_path.substr(0, start - 1));
}

std::string dosfs_host_folder(std::string_view host_path) {
  const size_t slash = host_path.rfind('/');
  return slash == std::string_view::npos ? "." : slash == 0 ? "/" : std::string(host_path.substr(0, slash));
}

namespace {

// A component the layer accepts in a path: no "..", no wildcards or reserved characters.
bool component_ok(const std::string& c) {
  // Refusing components made of dots alone keeps a path from climbing above the root folder of its
  // drive; a single "." is dropped by parse_path before it gets here.
  if (c.find_first_not_of('.') == std::string::npos) return false;   // "..", "..." (and ".")
  for (unsigned char ch : c) {
    if (ch < 0x20 || ch == 0x7f) return false;
    // The control-character test must come first: it also catches the value 0, for which strchr
    // would report a match on the terminator.
    if (std::strchr(":*?\"<>|", ch)) return false;
  }
  return true;
}

struct DosPath {
  int drive = -1;
  bool absolute = false;
  std::vector<std::string> comps;
};

// Splits a DOS path into drive, absolute flag and components ("." dropped, repeats collapsed).
bool parse_path(const char* p, DosPath& out) {
  if (!p) return false;
  size_t len = std::strlen(p);
  if (len == 0 || len >= kMaxPath) return false;
  // Starts from a clean value, so a DosPath can be reused; on a false return its contents may be
  // half filled and must not be used.
  out = DosPath{};
  const char* s = p;
  if (((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z')) && s[1] == ':') {
    out.drive = upper(s[0]) - 'A';
    s += 2;
  } else {
    out.drive = current_drive;
  }
  // An unmapped letter fails here, so code that goes on with a parsed path may rely on a drive
  // index from 0 to 25 and a root that is not empty.
  if (drive_root[size_t(out.drive)].empty()) return false;
  out.absolute = is_sep(*s);
  std::string comp;
  // A separator and the terminator both end a component, and empty ones are skipped. "C:\A\\.\B"
  // gives drive 2, absolute, with the components "A" and "B", while "C:" alone gives no components
  // and is relative.
  for (;; ++s) {
    if (*s == '\0' || is_sep(*s)) {
      if (!comp.empty() && comp != ".") {
        if (!component_ok(comp)) return false;
        out.comps.push_back(comp);
      }
      comp.clear();
      if (*s == '\0') break;
    } else {
      comp.push_back(*s);
    }
  }
  return true;
}

std::string join(const std::string& dir, const std::string& name) {
  // A drive may be mapped to "/" itself, whose trailing slash must not be doubled.
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

bool is_dir(const std::string& host) {
  struct stat st;
  return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Finds the entry of `dir` named `name` case-insensitively: the exact-case entry when there is
// one, else the first match in byte order. With `want_dir`, only directories count.
bool lookup(const std::string& dir, const std::string& name, bool want_dir, std::string& found) {
  struct stat st;
  std::string exact = join(dir, name);
  // lstat lets a link whose target is missing count as an existing name, while is_dir follows the
  // link, so a link to a folder can serve as a folder inside a path.
  if (::lstat(exact.c_str(), &st) == 0 && (!want_dir || is_dir(exact))) {
    found = name;
    return true;
  }
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  bool any = false;
  while (dirent* e = ::readdir(d)) {
    if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
    if (!dos_same_name(e->d_name, name)) continue;
    if (want_dir && !is_dir(join(dir, e->d_name))) continue;
    // The host lists entries in no fixed order, so taking the smallest name makes the result
    // repeatable. With both "README" and "Readme" on disk, "readme" finds "README", since 'E'
    // sorts before 'e'.
    if (!any || std::strcmp(e->d_name, found.c_str()) < 0) found = e->d_name;
    any = true;
  }
  ::closedir(d);
  return any;
}

// Resolves every component to its on-disk name. All but the last must be existing directories;
// the last keeps its given spelling when nothing matches (`last_found` tells which).
bool resolve_parts(const DosPath& p, std::string& host, std::vector<std::string>* ondisk,
                   bool* last_found) {
  std::vector<std::string> names;
  // A relative path starts from the directory kept for its own drive, which need not be the
  // current drive. Those names were resolved when they were stored and are joined here without
  // another lookup.
  if (!p.absolute) names = drive_cwd[size_t(p.drive)];
  host = drive_root[size_t(p.drive)];
  for (const std::string& n : names) host = join(host, n);
  // A path with no components, such as a root or the current directory, runs no lookup and so
  // counts as found. Callers that need a real last name test comps.empty() themselves.
  if (last_found) *last_found = true;
  for (size_t i = 0; i < p.comps.size(); ++i) {
    bool last = i + 1 == p.comps.size();
    std::string found;
    if (!lookup(host, p.comps[i], !last, found)) {
      if (!last) return false;
      // For a single component no lookup has yet shown that the starting folder exists, since a
      // current directory may have been removed on the host. Without this test a name in a
      // vanished folder would pass as one that could be created.
      if (!is_dir(host)) return false;
      found = p.comps[i];
      if (last_found) *last_found = false;
    }
    host = join(host, found);
    names.push_back(found);
  }
  if (host.size() >= kMaxPath) return false;
  if (ondisk) *ondisk = std::move(names);
  return true;
}

bool resolve(const char* dos_path, std::string& host, bool* found = nullptr) {
  DosPath p;
  if (!parse_path(dos_path, p)) return false;
  return resolve_parts(p, host, nullptr, found);
}

// ---- the write limit --------------------------------------------------------------------------

// Writes up to n bytes, stopping at the write limit or a failed host write. Returns the bytes
// written (a failed host write counts as nothing written).
size_t host_write(int fd, const uint8_t* data, size_t n) {
  size_t allowed = n;
  if (write_limit >= 0) {
    // With a limit of 100 and 90 bytes already written, a request for 20 is cut to 10. The call
    // then returns 10 with errno set to ENOSPC, and later calls write nothing until the count is
    // reset.
    int64_t left = std::max<int64_t>(0, write_limit - written_total);
    if (uint64_t(left) < allowed) allowed = size_t(left);
  }
  size_t done = 0;
  while (done < allowed) {
    ssize_t r = ::write(fd, data + done, allowed - done);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    done += size_t(r);
  }
  // Bytes from a partly failed write count too, since they did reach the host file.
  written_total += int64_t(done);
  // The limit stands for a full disk and fails as one does.
  if (done == allowed && allowed < n) errno = ENOSPC;
  return done;
}

// Whether entries may be made in or removed from the folder holding `host`: the folder's
// owner-write bit is its read-only attribute, honoured even for root (as for files).
bool folder_writable(const std::string& host) {
  struct stat st;
  return ::stat(dosfs_host_folder(host).c_str(), &st) == 0 && (st.st_mode & S_IWUSR);
}

// ---- open files -------------------------------------------------------------------------------

DosFile* file_of_handle(int h) {
  // Handles 5 to 44 stand for slots 0 to 39. Anything else, or a slot not in use, gives null.
  if (h < kFirstHandle || h >= kFirstHandle + kFiles) return nullptr;
  DosFile* f = &files[size_t(h - kFirstHandle)];
  return f->used ? f : nullptr;
}

bool valid_file(const DosFile* f) {
  // Checks the address before touching the object, so null or a stray pointer from a program is
  // turned down without being read. The pointer must fall exactly on an element of the table, and
  // the slot must be in use, so a file already closed fails as well.
  auto p = reinterpret_cast<uintptr_t>(f), first = reinterpret_cast<uintptr_t>(files.data());
  if (p < first || p >= first + sizeof files || (p - first) % sizeof(DosFile) != 0) return false;
  return f->used;
}

// Opens a file as the C runtime does. With `exclusive` the file must not exist yet under any
// case spelling and is created without following a link of that name.
DosFile* open_host(const char* dos_path, bool rd, bool wr, bool create, bool trunc, bool append,
                   bool text, bool exclusive = false, bool no_link = false) {
  // The failures found here set errno themselves, and those of open and fstat come after the
  // cheaper tests. dos_fcreate_new depends on this, as it tells EEXIST from the other errors. A
  // slot is marked used at the very end, so a failed open leaves the table as it was.
  std::string host;
  bool found = false;
  if (!resolve(dos_path, host, &found)) {
    errno = ENOENT;
    return nullptr;
  }
  if (exclusive && found) {
    errno = EEXIST;
    return nullptr;
  }
  // resolve does not hand back the drive, so the path is parsed again for the drive's read-only
  // flag. Opening for plain reading skips the test.
  DosPath parsed;
  if ((wr || create || trunc) && parse_path(dos_path, parsed) && drive_read_only[size_t(parsed.drive)]) {
    errno = EROFS;
    return nullptr;
  }
  // The slot is looked for before the host file is opened, so that a full table cannot leave
  // behind a newly created or freshly truncated file.
  DosFile* slot = nullptr;
  for (DosFile& f : files)
    if (!f.used) { slot = &f; break; }
  if (!slot) {
    errno = EMFILE;
    return nullptr;
  }
  struct stat st;
  bool exists = ::stat(host.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {   // directories, devices, pipes
    errno = EISDIR;
    return nullptr;
  }
  // The owner-write bit is the read-only attribute; root would otherwise ignore it.
  if (exists && (wr || trunc) && !(st.st_mode & S_IWUSR)) {
    errno = EACCES;
    return nullptr;
  }
  if (!exists && !create) {
    errno = ENOENT;
    return nullptr;
  }
  // Only making a new entry needs a writable folder; an existing file in a read-only folder can
  // still be opened for writing.
  if (!exists && !folder_writable(host)) {
    errno = EACCES;
    return nullptr;
  }
  int flags = O_CLOEXEC | (rd && wr ? O_RDWR : wr ? O_WRONLY : O_RDONLY);
  if (create) flags |= O_CREAT;
  if (trunc) flags |= O_TRUNC;
  if (append) flags |= O_APPEND;
  // The lookup above compares names without regard to case but takes place earlier. O_EXCL makes
  // the host refuse an exact name that has appeared since then.
  if (exclusive) flags |= O_CREAT | O_EXCL | O_NOFOLLOW;
  if (no_link) flags |= O_NOFOLLOW;
  int fd = ::open(host.c_str(), flags, 0644);
  if (fd < 0) return nullptr;
  // Repeats the file type test on what was really opened, because the name may have come to mean
  // something else since the stat above.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return nullptr;
  }
  slot->used = true;
  slot->fd = fd;
  slot->text = text;
  slot->can_read = rd;
  slot->can_write = wr;
  slot->eof = slot->error = false;
  slot->rpos = slot->rlen = 0;
  return slot;
}

void close_file(DosFile* f) {
  // dos_fclose closes the descriptor itself to learn the result and leaves -1 here, hence the
  // test.
  if (f->fd >= 0) ::close(f->fd);
  f->used = false;
  f->fd = -1;
  f->rpos = f->rlen = 0;
}

// Gives back read-ahead so that the host position is the logical one (before writes, seeks).
void drop_read_ahead(DosFile* f) {
  // With 4096 bytes in the buffer and 100 of them consumed, the host position moves back by 3996.
  if (f->rpos < f->rlen) ::lseek(f->fd, -off_t(f->rlen - f->rpos), SEEK_CUR);
  f->rpos = f->rlen = 0;
}

// True means that at least one byte waits at rpos. End of file is noted when a read returns
// nothing, not when the last byte is handed out, so eof appears on the first attempt to read past
// the end.
bool refill(DosFile* f) {
  if (f->rpos < f->rlen) return true;
  f->rpos = f->rlen = 0;
  ssize_t r;
  do r = ::read(f->fd, f->rbuf.data(), f->rbuf.size());
  while (r < 0 && errno == EINTR);
  if (r < 0) {
    f->error = true;
    return false;
  }
  if (r == 0) {
    f->eof = true;
    return false;
  }
  f->rlen = size_t(r);
  return true;
}

int raw_getc(DosFile* f) { return refill(f) ? f->rbuf[f->rpos++] : -1; }

// Next character as the program sees it: CR LF reads as LF in text mode.
int file_getc(DosFile* f) {
  int c = raw_getc(f);
  // refill may load a new block here when the CR was the last byte of the buffer; c already holds
  // the CR, so nothing is lost. A CR followed by something else is returned as it is, and the next
  // byte stays in the buffer.
  if (c == '\r' && f->text && refill(f) && f->rbuf[f->rpos] == '\n') {
    ++f->rpos;
    return '\n';
  }
  if (c == '\r' && f->text) f->eof = false;   // a lone CR at the very end is still data
  return c;
}

size_t file_read(DosFile* f, uint8_t* out, size_t n) {
  if (!f->can_read) {
    f->error = true;
    return 0;
  }
  size_t got = 0;
  if (f->text) {
    // n counts translated characters, so filling the request can consume up to twice as many host
    // bytes.
    while (got < n) {
      int c = file_getc(f);
      if (c < 0) break;
      out[got++] = uint8_t(c);
    }
    return got;
  }
  while (got < n) {
    if (f->rpos < f->rlen) {
      size_t k = std::min(n - got, f->rlen - f->rpos);
      std::memcpy(out + got, f->rbuf.data() + f->rpos, k);
      f->rpos += k;
      got += k;
    } else if (n - got >= f->rbuf.size()) {
      // With an empty buffer and at least a buffer's worth still wanted, the read goes straight
      // into the caller's memory. If such a read returns 8000 of 10000 bytes, the remaining 2000
      // go through the buffer.
      ssize_t r = ::read(f->fd, out + got, n - got);
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) { f->error = true; break; }
      if (r == 0) { f->eof = true; break; }
      got += size_t(r);
    } else if (!refill(f)) {
      break;
    }
  }
  return got;
}

// Writes n program bytes (LF becomes CR LF in text mode). Returns how many program bytes were
// written completely.
size_t file_write(DosFile* f, const uint8_t* data, size_t n) {
  if (!f->can_write) {
    f->error = true;
    return 0;
  }
  // Without this the new bytes would land after the read-ahead instead of at the position the
  // program sees.
  drop_read_ahead(f);
  f->eof = false;
  size_t done = 0;
  if (!f->text) {
    done = host_write(f->fd, data, n);
  } else {
    std::array<uint8_t, 4096> out;
    while (done < n) {
      size_t src = 0, len = 0;
      // Keeping two bytes free means a CR LF pair always fits whole, so a pair is not split
      // between two blocks.
      while (done + src < n && len + 2 <= out.size()) {
        uint8_t c = data[done + src++];
        if (c == '\n') out[len++] = '\r';
        out[len++] = c;
      }
      size_t w = host_write(f->fd, out.data(), len);
      if (w == len) {
        done += src;
        continue;
      }
      // Count the program bytes whose translation made it out in full.
      size_t pos = 0;
      // For "a", LF, "b" the block holds four bytes: a, CR, LF, b. If two were written, "a"
      // counts, but the LF needs three, so the result is one program byte even though its CR is
      // already in the file.
      for (size_t i = 0; i < src; ++i) {
        pos += data[done + i] == '\n' ? 2 : 1;
        if (pos > w) break;
        ++done;
      }
      break;
    }
  }
  if (done < n) f->error = true;
  return done;
}

// ---- listings ---------------------------------------------------------------------------------

bool name_char_ok(unsigned char c) {
  if (c >= 0x80) return true;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  // strchr also finds the terminator, so 0 has to be ruled out separately.
  return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr && c != 0;
}

// Splits a host name into the 11-character directory-entry form when it fits 8.3.
bool to_fcb(const char* name, std::array<char, 11>& fcb) {
  fcb.fill(' ');
  size_t base = 0, ext = 0;
  bool dot = false;
  for (const char* s = name; *s; ++s) {
    if (*s == '.') {
      // A leading dot or a second one does not fit 8.3. This also drops "." and ".." and the
      // host's dot files from listings. "readme.txt" becomes "README  TXT", while a name ending in
      // its dot is refused by the last test below.
      if (dot || base == 0) return false;
      dot = true;
      continue;
    }
    if (!name_char_ok(uint8_t(*s))) return false;
    if (!dot) {
      if (base == 8) return false;
      fcb[base++] = upper(*s);
    } else {
      if (ext == 3) return false;
      fcb[8 + ext++] = upper(*s);
    }
  }
  return base > 0 && (!dot || ext > 0);
}

// A DOS search pattern in the same 11-character form: "*" fills its field with "?".
void pattern_fcb(const std::string& pat, std::array<char, 11>& fcb) {
  fcb.fill(' ');
  size_t dotpos = pat.find('.');
  std::string base = pat.substr(0, dotpos);
  std::string ext = dotpos == std::string::npos ? "" : pat.substr(dotpos + 1);
  auto fill = [&](const std::string& part, size_t at, size_t width) {
    for (size_t i = 0; i < part.size() && i < width; ++i) {
      if (part[i] == '*') {
        for (size_t j = i; j < width; ++j) fcb[at + j] = '?';
        return;
      }
      fcb[at + i] = upper(part[i]);
    }
  };
  fill(base, 0, 8);
  fill(ext, 8, 3);
}

bool fcb_match(const std::array<char, 11>& pat, const std::array<char, 11>& name) {
  for (size_t i = 0; i < 11; ++i)
    if (pat[i] != '?' && pat[i] != name[i]) return false;
  return true;
}

void dos_time_date(time_t t, uint16_t& time_word, uint16_t& date_word) {
  struct tm tm{};
  // tm_year counts from 1900, so 80 is 1980, the first year the format can hold. The year field
  // has 7 bits and ends at 2107, so later times are set to the last moment that can be expressed.
  if (!::localtime_r(&t, &tm) || tm.tm_year < 80) {
    time_word = 0;
    date_word = (1 << 5) | 1;   // 1980-01-01
    return;
  }
  if (tm.tm_year > 207) {
    time_word = uint16_t((23 << 11) | (59 << 5) | 29);
    date_word = uint16_t((127 << 9) | (12 << 5) | 31);
    return;
  }
  // Seconds are stored in steps of two. 13:45:30 gives 26624 + 1440 + 15 = 28079, and 15 March
  // 2000 gives 10240 + 96 + 15 = 10351.
  time_word = uint16_t((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
  date_word = uint16_t(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
}

FindSlot* find_slot(const DosFindData* out) {
  if (!out || out->handle_ < 0) return nullptr;
  // The remainder is the slot and the quotient the generation: handle 98 is slot 2, generation 3.
  // If that slot has since been given to another search, the generations differ and the old handle
  // is refused.
  int idx = out->handle_ % kFinds;
  FindSlot& s = finds[size_t(idx)];
  if (!s.used || s.gen != uint32_t(out->handle_ / kFinds)) return nullptr;
  return &s;
}

void fill_find(DosFindData* out, const FindEntry& e) {
  std::memset(out->name, 0, sizeof out->name);
  std::memcpy(out->name, e.name.c_str(), std::min(e.name.size(), sizeof out->name - 1));
  out->attrib = e.attrib;
  out->wr_time = e.time;
  out->wr_date = e.date;
  out->size = e.size;
}

}  // namespace

// ---- drive table ------------------------------------------------------------------------------

bool dosfs_init(const std::string& drives, const std::string& host_cwd, std::string& error) {
  // The new table is built aside and put in place once every entry has passed, so a bad table
  // returns false with the drives, open files and searches untouched.
  std::array<std::string, kDrives> roots;
  bool any = false;
  // Canonical folder of a drive, so that the host folder can be matched by prefix.
  auto map_folder = [&](int d, const std::string& folder) {
    char real[PATH_MAX];
    struct stat st;
    std::string name = std::string(1, char('A' + d)) + ":";
    if (folder.empty()) {
      error = "drive table: no folder given for " + name;
    } else if (::stat(folder.c_str(), &st) != 0) {
      error = "drive table: folder \"" + folder + "\" for " + name + " does not exist";
    } else if (!S_ISDIR(st.st_mode)) {
      error = "drive table: \"" + folder + "\" for " + name + " is not a folder";
    } else if (!::realpath(folder.c_str(), real)) {
      error = "drive table: folder \"" + folder + "\" for " + name + " cannot be used";
    } else {
      roots[size_t(d)] = real;
      any = true;
      return true;
    }
    return false;
  };
  const std::string& table = drives;
  // With no table at all, the host's current folder becomes drive C (index 2).
  if (table.empty() && !map_folder(2, host_cwd)) return false;
  size_t start = 0;
  while (!table.empty() && start <= table.size()) {
    size_t end = table.find(';', start);
    if (end == std::string::npos) end = table.size();
    std::string entry = table.substr(start, end - start);
    start = end + 1;
    // Allows a trailing or doubled ";". A table made up of nothing else ends in the "maps no
    // drive" error below.
    if (entry.empty()) continue;
    if (entry.size() < 2 || entry[1] != '=') {
      error = "drive table entry \"" + entry + "\" is not of the form X=/folder";
      return false;
    }
    char letter = upper(entry[0]);
    if (letter < 'A' || letter > 'Z') {
      error = "drive table entry \"" + entry + "\": \"" + entry.substr(0, 1) +
              "\" is not a drive letter A-Z";
      return false;
    }
    int d = letter - 'A';
    if (!roots[size_t(d)].empty()) {
      error = std::string("drive table maps ") + letter + ": twice";
      return false;
    }
    if (!map_folder(d, entry.substr(2))) return false;
  }
  if (!any) {
    error = "drive table \"" + drives + "\" maps no drive";
    return false;
  }

  // From here on the call can no longer fail. Open files and searches belong to the old drives and
  // are ended before the roots change; pointers and handles that programs still hold then fail
  // their checks.
  for (DosFile& f : files)
    if (f.used) close_file(&f);
  for (FindSlot& s : finds) {
    s.used = false;
    s.entries.clear();
  }
  drive_root = roots;
  for (auto& c : drive_cwd) c.clear();
  drive_read_only.fill(false);
  // The count starts over, but the write limit itself and any simulated free space stay as set.
  written_total = 0;

  // The current drive and directory follow the host folder by the longest mapped prefix.
  current_drive = -1;
  char real[PATH_MAX];
  // The roots were made canonical by realpath, so the current folder must be as well, or links in
  // it would spoil the prefix comparison.
  std::string cwd = ::realpath(host_cwd.c_str(), real) ? std::string(real) : host_cwd;
  size_t best = 0;
  for (int d = 0; d < kDrives; ++d) {
    const std::string& r = drive_root[size_t(d)];
    if (r.empty()) continue;
    // The prefix has to end at a folder boundary: the root /srv/dos contains /srv/dos/a but not
    // /srv/dosbox. The root "/" already ends in its slash and needs no further one.
    bool inside = cwd == r || (cwd.compare(0, r.size(), r) == 0 &&
                               (r.back() == '/' || cwd[r.size()] == '/'));
    // The longest root wins, so with C on /srv and D on /srv/dos the folder /srv/dos/a becomes
    // "D:\a". Of two letters with the same root, the earlier one is taken.
    if (inside && (current_drive < 0 || r.size() > best)) {
      current_drive = d;
      best = r.size();
    }
  }
  if (current_drive >= 0) {
    std::string rest = cwd.substr(best);
    std::vector<std::string>& dirs = drive_cwd[size_t(current_drive)];
    size_t p = 0;
    while (p < rest.size()) {
      size_t q = rest.find('/', p);
      if (q == std::string::npos) q = rest.size();
      if (q > p) dirs.push_back(rest.substr(p, q - p));
      p = q + 1;
    }
  } else {
    // The host folder lies under no mapped drive, so the program starts in the root of C, or of
    // the first mapped letter when C is not mapped.
    current_drive = 2;
    if (drive_root[2].empty())
      for (int d = 0; d < kDrives; ++d)
        if (!drive_root[size_t(d)].empty()) { current_drive = d; break; }
  }
  return true;
}

std::string dosfs_drive_table() {
  std::string t;
  for (int d = 0; d < kDrives; ++d) {
    if (drive_root[size_t(d)].empty()) continue;
    // Gives the table in the form dosfs_init reads. A ";" inside a folder name would be taken
    // there for the end of the entry, so the whole result is empty instead.
    if (drive_root[size_t(d)].find(';') != std::string::npos) return "";   // not expressible
    if (!t.empty()) t += ';';
    t += char('A' + d);
    t += '=';
    t += drive_root[size_t(d)];
  }
  return t;
}

// Success does not mean that the file exists. The last component may be missing, in which case it
// keeps the spelling given and can serve as the name of a new file.
bool dosfs_resolve(const char* dos_path, std::string& host_path) {
  return resolve(dos_path, host_path);
}

void dosfs_set_write_limit(int64_t bytes) {
  write_limit = bytes < 0 ? -1 : bytes;
  written_total = 0;
}

void dosfs_set_disk_free(int64_t bytes) { fake_disk_free = bytes < 0 ? -1 : bytes; }

bool dos_disk_free(const char* dos_path, uint64_t& bytes) {
  std::string host;
  bool found = false;
  // Only the last component may be absent from a resolved path, and free space is asked for
  // something that exists, hence the test of found. It applies to a simulated value too.
  if (!resolve(dos_path, host, &found) || !found) return false;
  if (fake_disk_free >= 0) {
    bytes = uint64_t(fake_disk_free);
    return true;
  }
  struct statvfs st;
  if (::statvfs(host.c_str(), &st) != 0) return false;
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize, so space reserved for
  // root is left out.
  bytes = uint64_t(st.f_bavail) * uint64_t(st.f_frsize);
  return true;
}

// ---- drives and directories -------------------------------------------------------------------

int dos_getdrive() { return current_drive; }

bool dos_setdrive(int drive) {
  if (drive < 0 || drive >= kDrives || drive_root[size_t(drive)].empty()) return false;
  current_drive = drive;
  return true;
}

bool dos_chdir(const char* dos_path) {
  DosPath p;
  std::string host;
  std::vector<std::string> names;
  bool found = false;
  if (!parse_path(dos_path, p) || !resolve_parts(p, host, &names, &found)) return false;
  if (!found || !is_dir(host)) return false;
  // Changes the directory kept for the drive named in the path; the current drive stays as it is.
  // The names stored are the on-disk ones, so dos_getcwd shows the host's spelling and not the
  // program's.
  drive_cwd[size_t(p.drive)] = std::move(names);
  return true;
}

bool dos_getcwd_drive(int drive, char* buf, size_t size) {
  if (!buf || size == 0) return false;
  buf[0] = '\0';
  if (drive < 0 || drive >= kDrives || drive_root[size_t(drive)].empty()) return false;
  std::string s(1, char('A' + drive));
  s += ":\\";
  const std::vector<std::string>& dirs = drive_cwd[size_t(drive)];
  for (size_t i = 0; i < dirs.size(); ++i) {
    if (i) s += '\\';
    s += dirs[i];
  }
  // A buffer that is too small fails and leaves an empty string rather than a cut path. "C:\GAMES"
  // needs 9 bytes with its terminator.
  if (s.size() + 1 > size) return false;
  std::memcpy(buf, s.c_str(), s.size() + 1);
  return true;
}

bool dos_getcwd(char* buf, size_t size) { return dos_getcwd_drive(current_drive, buf, size); }

bool dos_mkdir(const char* dos_path) {
  DosPath p;
  std::string host;
  bool found = true;
  if (!parse_path(dos_path, p) || p.comps.empty() || drive_read_only[size_t(p.drive)]) return false;
  // found is true for any case spelling, so "Save" cannot be made beside "SAVE", which a DOS
  // program could not tell apart.
  if (!resolve_parts(p, host, nullptr, &found) || found || !folder_writable(host)) return false;
  return ::mkdir(host.c_str(), 0755) == 0;
}

void dosfs_set_drive_read_only(int drive, bool read_only) {
  if (drive >= 0 && drive < kDrives) drive_read_only[size_t(drive)] = read_only;
}

namespace {

// The host path of an existing regular file that may be changed (not read-only, drive writable).
bool changeable_file(const char* dos_path, std::string& host, int& drive) {
  DosPath p;
  struct stat st;
  if (!parse_path(dos_path, p) || p.comps.empty() || drive_read_only[size_t(p.drive)]) return false;
  // lstat looks at the name itself, so a link is not a regular file here and can be neither
  // removed nor renamed through this layer.
  if (!resolve_parts(p, host, nullptr, nullptr) || ::lstat(host.c_str(), &st) != 0) return false;
  drive = p.drive;
  return S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR);
}

}  // namespace

bool dos_remove(const char* dos_path) {
  std::string host;
  int drive = 0;
  return changeable_file(dos_path, host, drive) && folder_writable(host) && ::unlink(host.c_str()) == 0;
}

bool dos_rename(const char* from, const char* to) {
  std::string from_host, to_host;
  int from_drive = 0;
  if (!changeable_file(from, from_host, from_drive)) return false;
  DosPath p;
  bool found = false;
  if (!parse_path(to, p) || p.comps.empty() || p.drive != from_drive) return false;
  if (!resolve_parts(p, to_host, nullptr, &found)) return false;
  // The host's rename replaces an existing target without asking, so the target must pass the same
  // tests as the source: a regular file, writable, on a writable drive.
  if (found) {
    int to_drive = 0;
    std::string existing;
    if (!changeable_file(to, existing, to_drive)) return false;
  }
  if (!folder_writable(from_host) || !folder_writable(to_host)) return false;
  return ::rename(from_host.c_str(), to_host.c_str()) == 0;
}

bool dos_exists(const char* dos_path) {
  std::string host;
  struct stat st;
  return resolve(dos_path, host) && ::stat(host.c_str(), &st) == 0;
}

int dos_getattr(const char* dos_path) {
  std::string host;
  struct stat st;
  DosPath p;
  if (!resolve(dos_path, host) || ::stat(host.c_str(), &st) != 0 || !parse_path(dos_path, p)) return -1;
  // The values are the DOS attribute bits: 0x10 directory, 0x20 archive, 0x01 read-only. A drive
  // marked read-only adds the last one to everything on it.
  int a = S_ISDIR(st.st_mode) ? 0x10 : 0x20;
  if (!(st.st_mode & S_IWUSR) || drive_read_only[size_t(p.drive)]) a |= 0x01;
  return a;
}

bool dos_writable(const char* dos_path) {
  int a = dos_getattr(dos_path);
  return a >= 0 && !(a & 0x01);
}

// ---- buffered files ---------------------------------------------------------------------------

namespace {

DosFile* open_with_mode(const char* dos_path, const char* mode, bool no_link) {
  if (!mode) return nullptr;
  bool rd = false, wr = false, create = false, trunc = false, append = false, text = true;
  switch (mode[0]) {
    case 'r': rd = true; break;
    case 'w': wr = create = trunc = true; break;
    case 'a': wr = create = append = true; break;
    default: return nullptr;
  }
  // "+", "b" and "t" may follow in any order, and the last of "b" and "t" counts. Without either
  // the file is in text mode, and any other letter refuses the open.
  for (const char* m = mode + 1; *m; ++m) {
    if (*m == '+') rd = wr = true;
    else if (*m == 'b') text = false;
    else if (*m == 't') text = true;
    else return nullptr;
  }
  return open_host(dos_path, rd, wr, create, trunc, append, text, false, no_link);
}

}  // namespace

DosFile* dos_fopen(const char* dos_path, const char* mode) { return open_with_mode(dos_path, mode, false); }

DosFile* dos_fopen_no_link(const char* dos_path, const char* mode) {
  return open_with_mode(dos_path, mode, true);
}

DosFile* dos_fcreate_new(const std::string& wanted, std::string& used) {
  constexpr int kFreshNames = 99;
  // The first round tries the wanted name itself, then the numbers 01 to 99: "SHOT.PCX" is
  // followed by "SHOT.P01" and "SHOT.P02". used is set only on success.
  for (int i = 0; i <= kFreshNames; ++i) {
    std::string name = wanted;
    if (i > 0) {
      // The last two characters of the name become the number; a name of fewer than two
      // characters after its folder gets them appended.
      if (name.size() - dos_name_start(name) >= 2) name.resize(name.size() - 2);
      name += char('0' + i / 10);
      name += char('0' + i % 10);
    }
    DosFile* f = open_host(name.c_str(), false, true, true, false, false, false, true);
    if (f) {
      used = name;
      return f;
    }
    // Only a name already taken is worth another number. Errors such as a read-only drive or a
    // full file table would come back for each one.
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

int dos_fileno(DosFile* f) { return valid_file(f) ? f->fd : -1; }

int dos_fcommit(DosFile* f) {
  if (!valid_file(f)) return -1;
  int r;
  do r = ::fsync(f->fd);
  while (r < 0 && errno == EINTR);
  return r == 0 ? 0 : -1;
}

int dos_fclose(DosFile* f) {
  if (!valid_file(f)) return -1;
  // Closed here rather than in close_file so that the host's result reaches the caller. fd must
  // then become -1, since a second close could hit a descriptor opened in the meantime.
  int r = ::close(f->fd) == 0 ? 0 : -1;
  f->fd = -1;
  close_file(f);
  return r;
}

size_t dos_fread(void* buf, size_t size, size_t count, DosFile* f) {
  size_t n;
  if (!valid_file(f) || !buf || size == 0 || __builtin_mul_overflow(size, count, &n)) return 0;
  // Counts whole items: with 38 bytes left, a request for 10 items of 4 returns 9, although the
  // two odd bytes have been consumed as well.
  return file_read(f, static_cast<uint8_t*>(buf), n) / size;
}

size_t dos_fwrite(const void* buf, size_t size, size_t count, DosFile* f) {
  size_t n;
  if (!valid_file(f) || !buf || size == 0 || __builtin_mul_overflow(size, count, &n)) return 0;
  return file_write(f, static_cast<const uint8_t*>(buf), n) / size;
}

char* dos_fgets(char* buf, int size, DosFile* f) {
  if (!valid_file(f) || !buf || size <= 0) return nullptr;
  if (!f->can_read) {
    f->error = true;
    return nullptr;
  }
  int n = 0;
  while (n < size - 1) {
    int c = file_getc(f);
    if (c < 0) break;
    buf[n++] = char(c);
    if (c == '\n') break;
  }
  buf[n] = '\0';
  // A buffer of size 1 has room for the terminator alone and gets an empty string, which is not
  // reported as end of file.
  return (n == 0 && size > 1) ? nullptr : buf;
}

int dos_fputs(const char* s, DosFile* f) {
  if (!valid_file(f) || !s) return -1;
  size_t n = std::strlen(s);
  return file_write(f, reinterpret_cast<const uint8_t*>(s), n) == n ? 0 : -1;
}

int dos_fprintf(DosFile* f, const char* fmt, ...) {
  if (!valid_file(f) || !fmt) return -1;
  std::array<char, 512> small;
  va_list ap;
  va_start(ap, fmt);
  int n = std::vsnprintf(small.data(), small.size(), fmt, ap);
  va_end(ap);
  if (n < 0) return -1;
  const char* text = small.data();
  std::vector<char> big;
  // n leaves out the terminator, so a text of exactly 512 characters does not fit either. The
  // argument list is used up by the first pass and has to be started again for the second.
  if (size_t(n) >= small.size()) {
    big.resize(size_t(n) + 1);
    va_start(ap, fmt);
    std::vsnprintf(big.data(), big.size(), fmt, ap);
    va_end(ap);
    text = big.data();
  }
  size_t w = file_write(f, reinterpret_cast<const uint8_t*>(text), size_t(n));
  return w == size_t(n) ? n : -1;
}

int dos_fgetc(DosFile* f) {
  if (!valid_file(f)) return -1;
  if (!f->can_read) {
    f->error = true;
    return -1;
  }
  return file_getc(f);
}

int dos_fseek(DosFile* f, long offset, int whence) {
  if (!valid_file(f) || (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END))
    return -1;
  // Must come before lseek, or SEEK_CUR would count from the end of the read-ahead. Offsets are
  // host bytes also in text mode, so each CR LF counts as two.
  drop_read_ahead(f);
  if (::lseek(f->fd, off_t(offset), whence) < 0) return -1;
  f->eof = false;
  return 0;
}

long dos_ftell(DosFile* f) {
  if (!valid_file(f)) return -1;
  off_t pos = ::lseek(f->fd, 0, SEEK_CUR);
  if (pos < 0) return -1;
  // With the host at 4096 after one full read and 10 bytes consumed, 4096 - 4086 gives 10.
  return long(pos - off_t(f->rlen - f->rpos));
}

int dos_feof(DosFile* f) { return valid_file(f) && f->eof ? 1 : 0; }
int dos_ferror(DosFile* f) { return valid_file(f) && f->error ? 1 : 0; }

long dos_filelength(DosFile* f) {
  struct stat st;
  if (!valid_file(f) || ::fstat(f->fd, &st) != 0) return -1;
  return long(st.st_size);
}

// ---- whole files ------------------------------------------------------------------------------

long dos_file_size(const char* dos_path) {
  std::string host;
  struct stat st;
  if (!resolve(dos_path, host) || ::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return -1;
  return long(st.st_size);
}

long dos_read_file(const char* dos_path, void* buf, size_t size) {
  if (!buf && size) return -1;
  DosFile* f = dos_fopen(dos_path, "rb");
  if (!f) return -1;
  size_t got = file_read(f, static_cast<uint8_t*>(buf), size);
  // Taken before dos_fclose gives the slot back. A file longer than size is no error: its first
  // size bytes are returned.
  bool bad = f->error;
  dos_fclose(f);
  return bad ? -1 : long(got);
}

// ---- handles ----------------------------------------------------------------------------------

int dos_open(const char* dos_path, int flags) {
  int acc = flags & 3;
  if (acc == 3) return -1;
  bool rd = acc != DOS_O_WRONLY, wr = acc != DOS_O_RDONLY;
  // Truncation is passed on only together with write access, so a read-only open cannot empty a
  // file. Without DOS_O_BINARY the handle translates line ends.
  DosFile* f = open_host(dos_path, rd, wr, (flags & DOS_O_CREAT) != 0,
                         (flags & DOS_O_TRUNC) != 0 && wr, false, !(flags & DOS_O_BINARY));
  if (!f) return -1;
  return kFirstHandle + int(f - files.data());
}

long dos_read(int fd, void* buf, size_t size) {
  DosFile* f = file_of_handle(fd);
  if (!f || (!buf && size) || !f->can_read) return -1;
  size_t got = file_read(f, static_cast<uint8_t*>(buf), size);
  // Bytes that arrived before an error are still handed over; -1 is for a call that brought none.
  if (got == 0 && f->error) return -1;
  return long(got);
}

long dos_write(int fd, const void* buf, size_t size) {
  DosFile* f = file_of_handle(fd);
  if (!f || (!buf && size) || !f->can_write) return -1;
  return long(file_write(f, static_cast<const uint8_t*>(buf), size));
}

int dos_close(int fd) {
  DosFile* f = file_of_handle(fd);
  return f ? dos_fclose(f) : -1;
}

long dos_lseek(int fd, long offset, int whence) {
  DosFile* f = file_of_handle(fd);
  if (!f || dos_fseek(f, offset, whence) != 0) return -1;
  return dos_ftell(f);
}

// ---- listings ---------------------------------------------------------------------------------

int dos_findfirst(const char* dos_pattern, unsigned attrib, DosFindData* out) {
  if (!out) return 3;
  // Set before anything can fail, so that dos_findnext and dos_findclose can be called after a
  // failed search and find no slot. The results 3 and 18 are the DOS codes for "path not found"
  // and "no more files".
  out->handle_ = -1;
  out->index_ = 0;
  if (!dos_pattern) return 3;
  // The pattern is the last component; the folder holding it is searched.
  const std::string_view path = dos_pattern;
  const std::string pat(path.substr(dos_name_start(path)));
  if (pat.empty()) return 3;
  std::string host;
  if (!resolve(dos_folder_of(path).c_str(), host) || !is_dir(host)) return 3;

  std::array<char, 11> want;
  pattern_fcb(pat, want);
  std::vector<FindEntry> entries;
  DIR* d = ::opendir(host.c_str());
  if (!d) return 3;
  // The folder is read completely at this point, so files made or removed during the search do not
  // alter its list. Names that do not fit 8.3 are left out.
  while (dirent* e = ::readdir(d)) {
    std::array<char, 11> fcb;
    if (!to_fcb(e->d_name, fcb) || !fcb_match(want, fcb)) continue;
    struct stat st;
    if (::stat(join(host, e->d_name).c_str(), &st) != 0) continue;
    FindEntry fe;
    if (S_ISDIR(st.st_mode)) {
      if (!(attrib & 0x10)) continue;
      fe.attrib = 0x10;
    } else if (S_ISREG(st.st_mode)) {
      fe.attrib = 0x20;
    } else {
      continue;
    }
    if (!(st.st_mode & S_IWUSR)) fe.attrib |= 0x01;
    fe.name = e->d_name;
    dos_time_date(st.st_mtime, fe.time, fe.date);
    // The size field has 32 bits, so larger files are shown with the largest value it can hold.
    fe.size = st.st_size > off_t(UINT32_MAX) ? UINT32_MAX : uint32_t(st.st_size);
    entries.push_back(std::move(fe));
  }
  ::closedir(d);
  if (entries.empty()) return 18;
  std::sort(entries.begin(), entries.end(),
            [](const FindEntry& a, const FindEntry& b) { return a.name < b.name; });

  // Programs written for DOS need not close a search: when the table is full, the search used
  // least recently gives way (its owner then sees the end of its list).
  size_t pick = 0;
  // The first free slot ends the loop at once; otherwise pick ends on the smallest last_use.
  for (size_t i = 0; i < finds.size(); ++i) {
    if (!finds[i].used) { pick = i; break; }
    if (finds[i].last_use < finds[pick].last_use) pick = i;
  }
  FindSlot& s = finds[pick];
  s.used = true;
  // 24 bits of generation times 32 slots stay below 2^29, so the handle is a non-negative int and
  // -1 remains free to mean "no search".
  s.gen = (s.gen + 1) & 0xFFFFFF;
  s.last_use = ++find_clock;
  s.entries = std::move(entries);
  out->handle_ = int(s.gen) * kFinds + int(pick);
  out->index_ = 0;
  fill_find(out, s.entries[0]);
  return 0;
}

int dos_findnext(DosFindData* out) {
  FindSlot* s = find_slot(out);
  if (!s) return 18;
  s->last_use = ++find_clock;
  if (out->index_ + 1 >= s->entries.size()) {
    // Reaching the end frees the slot, so a program that reads its list to the end need not close
    // the search. Further calls return 18 because the handle is now -1.
    dos_findclose(out);
    return 18;
  }
  ++out->index_;
  fill_find(out, s->entries[out->index_]);
  return 0;
}

void dos_findclose(DosFindData* out) {
  // A second close, or one with a handle whose slot has passed to another search, finds no slot
  // and so leaves the newer search alone.
  FindSlot* s = find_slot(out);
  if (s) {
    s->used = false;
    s->entries.clear();
  }
  if (out) out->handle_ = -1;
}
