// DOS files and directories over the host file system.
//
// Drive letters map to host folders (VORLIX_DRIVES). There is one current drive and one current
// directory per drive, kept here (the host's own current directory is never changed). "\" and "/"
// both separate, repeated separators collapse, every component is looked up case-insensitively,
// ".." is refused. Text modes translate CR LF. A file without its owner-write bit is read-only,
// even for root; so is a folder: nothing is created in, removed from or renamed into or out of it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Sets up the drive table from a VORLIX_DRIVES value ("C=/dir/a;D=/dir/b"); an empty value maps
// C: to `host_cwd`. The current drive and directory follow `host_cwd` when it lies inside a
// mapped folder (else C:\). Returns false with a message on a bad table (unknown letter syntax,
// a folder that does not exist).
// Calling it again starts afresh: open files and searches are closed, every drive's directory is
// its root, the count of bytes written restarts (the write limit itself is kept).
bool dosfs_init(const std::string& drives, const std::string& host_cwd, std::string& error);

// The drive table in force, in the VORLIX_DRIVES form (canonical host folders), for a child;
// "" when there is none or a folder name holds a ";".
std::string dosfs_drive_table();

// Resolves a DOS path to a host path. For a path that does not exist yet, the last component is
// kept as given (the parent must exist, found case-insensitively). Returns false when the path
// is malformed, names an unmapped drive, or contains "..".
bool dosfs_resolve(const char* dos_path, std::string& host_path);

// Fails every write after this many bytes in all (VORLIX_WRITE_AFTER); -1 = never. Counting
// starts at the call. A write that crosses the limit is cut short, with errno ENOSPC as a full
// disk sets it.
void dosfs_set_write_limit(int64_t bytes);

// Makes every drive report this many bytes free (VORLIX_DISK_FREE); -1 = the host's own figure.
// Writes are not limited by it (the write limit does that).
void dosfs_set_disk_free(int64_t bytes);

// Marks a drive read-only, as a CD-ROM drive is: creating, writing, removing and renaming
// anything on it fails, and everything on it has the read-only attribute. dosfs_init clears the
// marks.
void dosfs_set_drive_read_only(int drive, bool read_only);   // drive numbered as dos_getdrive

// Names and paths as the layer reads them. Two names are the same when they differ only in the
// case of ASCII letters. The last component of a DOS path starts after its last "\" or "/", or
// after the drive's ":"; the DOS folder holding it is "." ("C:." with a drive) for a bare name,
// the root ("\", "C:\") for a name in it, else the path before the last separator. The host
// folder of a host path is "." for a bare name and "/" for a name in the root.
bool dos_same_name(std::string_view a, std::string_view b);
size_t dos_name_start(std::string_view dos_path);
std::string dos_folder_of(std::string_view dos_path);
std::string dosfs_host_folder(std::string_view host_path);

// Drives and directories.
int dos_getdrive();                         // 0 = A:, 2 = C:, ...
bool dos_setdrive(int drive);               // false when the drive is not mapped
bool dos_chdir(const char* dos_path);       // a drive in the path changes that drive's directory only
bool dos_getcwd(char* buf, size_t size);    // "D:\", "C:\GAMES" (no trailing "\" except at a root)
bool dos_getcwd_drive(int drive, char* buf, size_t size);   // drive numbered as dos_getdrive
bool dos_mkdir(const char* dos_path);       // last level only; fails when it exists
bool dos_exists(const char* dos_path);

// Removes a file (not a directory); fails when it is missing or read-only.
bool dos_remove(const char* dos_path);
// Renames a file within one drive, replacing an existing target file. Fails when the source is
// missing, not a file or read-only, or the target is read-only or not a file.
bool dos_rename(const char* from, const char* to);

// The bytes free for an unprivileged writer on the disk holding `dos_path` (an existing file or
// folder); false when the path does not resolve or the host cannot tell.
bool dos_disk_free(const char* dos_path, uint64_t& bytes);

// Attributes (DOS bits): 01h read-only, 10h directory, 20h archive. -1 when missing.
int dos_getattr(const char* dos_path);
// Exists and is not read-only.
bool dos_writable(const char* dos_path);

// Buffered files, as the C runtime: modes "r", "w", "a", "r+", "w+" with "b" or "t" (text is the
// default). Writes beyond the write limit fail short.
struct DosFile;
DosFile* dos_fopen(const char* dos_path, const char* mode);
// As dos_fopen, but a link in the file's own place is never followed: the open fails (ELOOP)
// and the link's target stays as it was. For logs written where others may plant a link.
DosFile* dos_fopen_no_link(const char* dos_path, const char* mode);
int dos_fclose(DosFile* f);
// Creates a new file to write a replacement into, binary and write-only: exclusively and never
// through a link, so an entry already there (a planted link, a leftover) is neither followed nor
// reused. When `wanted` is taken, the last two characters of its name become 01, 02, .. 99 until
// a name is free. `used` gets the DOS path created. nullptr (errno set) when nothing was created.
DosFile* dos_fcreate_new(const std::string& wanted, std::string& used);
// The host descriptor of an open file (for the platform's own modules); -1 for none.
int dos_fileno(DosFile* f);
// Flushes what was written to the disk itself (so a rename after it never exposes a file whose
// bytes are not stored yet); -1 on failure.
int dos_fcommit(DosFile* f);
size_t dos_fread(void* buf, size_t size, size_t count, DosFile* f);
size_t dos_fwrite(const void* buf, size_t size, size_t count, DosFile* f);
char* dos_fgets(char* buf, int size, DosFile* f);
int dos_fputs(const char* s, DosFile* f);
int dos_fprintf(DosFile* f, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
int dos_fgetc(DosFile* f);
int dos_fseek(DosFile* f, long offset, int whence);
long dos_ftell(DosFile* f);
int dos_feof(DosFile* f);
int dos_ferror(DosFile* f);
long dos_filelength(DosFile* f);

// Whole-file helpers: size (-1 when missing) and read into a buffer (bytes read, -1 on error).
long dos_file_size(const char* dos_path);
long dos_read_file(const char* dos_path, void* buf, size_t size);

// Unbuffered files (open/read/write/close); flags as DOS_O_*; -1 on failure.
enum : int { DOS_O_RDONLY = 0, DOS_O_WRONLY = 1, DOS_O_RDWR = 2, DOS_O_CREAT = 0x100,
             DOS_O_TRUNC = 0x200, DOS_O_BINARY = 0x8000 };
int dos_open(const char* dos_path, int flags);
long dos_read(int fd, void* buf, size_t size);
long dos_write(int fd, const void* buf, size_t size);
int dos_close(int fd);
long dos_lseek(int fd, long offset, int whence);

// Directory listing: names that fit 8.3 only, sorted, matched case-insensitively against a DOS
// pattern ("*.ZEB", "*.*"). Directories are listed only when `attrib` asks for 10h.
struct DosFindData {
  char name[13];          // 8.3, as stored on disk
  uint8_t attrib;
  uint16_t wr_time;       // DOS time: hours << 11 | minutes << 5 | seconds / 2
  uint16_t wr_date;       // DOS date: (year - 1980) << 9 | month << 5 | day
  uint32_t size;
  // private cursor
  int handle_ = -1;
  uint32_t index_ = 0;
};
int dos_findfirst(const char* dos_pattern, unsigned attrib, DosFindData* out);   // 0 = found
int dos_findnext(DosFindData* out);
void dos_findclose(DosFindData* out);
