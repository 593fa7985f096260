#include "install/copying.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/ipdat.h"
#include "install/draw.h"
#include "install/installer.h"
#include "install/screen.h"
#include "install/text.h"
#include "install/widgets.h"
#include "platform/config.h"
#include "platform/dosfs.h"
#include "platform/memory.h"
#include "platform/replace_file.h"

float FilesTotal = 0, FilesDone = 0;

namespace {

constexpr int kLineRead = 80;
constexpr size_t kChunk = 30000, kCopyBuffer = 30010;
const char* const kSubfolders[] = {"smack", "save", "hands", "sound"};

constexpr char kDiskFull[] = "Insufficient disk space to complete installation!";

DosFile* OpenList() {
  DosFile* list = dos_fopen("install.ini", "rb");
  if (!list) FailInstall("Error: Couldn't open install.ini\n");
  return list;
}

// The panel, then the failure with `detail` under the panel's line.
[[noreturn]] void DiskFull(const std::string& detail) {
  DrawBaseScreen();
  ShowMessage(kDiskFull, -85, 60);
  FailInstall(std::string(kDiskFull) + "\n" + detail);
}

// The disk space a copy in place needs at its fullest, tallied in the order of the copy. Each
// file goes through a temporary of its full size beside the file it replaces, and the old file
// goes only when the temporary takes its name. So while file i is written the drive holds, beyond
// what it held at the start, what every earlier file grew by (new size less old; less than 0 for
// a file that shrank) plus the whole of file i. The largest of these must fit into the free space.
struct CopySpace {
  int64_t grown = 0;   // the earlier files' growth, summed
  int64_t peak = 0;    // the most the drive holds beyond its start at any moment
  void Add(const std::string& destination, long new_size) {
    if (new_size < 0) return;   // a missing source ends the copy with its own message
    const long old = dos_file_size(destination.c_str());
    peak = std::max(peak, grown + int64_t(new_size));
    grown += int64_t(new_size) - (old > 0 ? int64_t(old) : 0);
  }
};

// Refuses, before anything is copied, an installation that cannot fit, so none stops half way.
// When the free space cannot be told, the copy goes ahead and a full disk shows as a short write.
void CheckSpace(const CopySpace& space) {
  uint64_t free_bytes = 0;
  if (!dos_disk_free(InstallDir.c_str(), free_bytes)) return;
  if (uint64_t(space.peak) <= free_bytes) return;
  DiskFull("It needs " + std::to_string(space.peak) +
           " bytes free on the install drive at its fullest, which has " +
           std::to_string(free_bytes) + "; nothing was copied.\n");
}

void DrawProgress() {
  SetFillColour(239);
  FillRect(159, 310, 482, 330);
  SetFillColour(48);
  FrameRect(159, 310, 482, 330);
  FillRect(161, 312, ProgressBarEnd(FilesDone, FilesTotal), 329);
}

}  // namespace

bool ReadListEntry(DosFile* list, std::string& name) {
  std::array<char, kLineRead> line{};
  if (!dos_fgets(line.data(), kLineRead, list)) return false;
  name.assign(line.data(), std::strcspn(line.data(), "\r"));
  return true;
}

int32_t ProgressBarEnd(float done, float total) { return int32_t(done / total * 319.0f + 162.0f); }

// Copies one listed file into the install directory whole or not at all (replace_file.h): a read
// error, a full disk or a failed flush leaves an older file as it was and no half-written one that
// a later start would take for installed, and removes the temporary; so does a later copy of an
// earlier one that an interrupted installation left behind.
void CopyInstallFile(const std::string& source, const std::string& name) {
  FilesDone += 1;
  const std::string destination = InstallDir + "\\" + name;
  auto* buffer = static_cast<uint8_t*>(platform_alloc(kCopyBuffer));
  if (!buffer) FailInstall("Memory allocation error at 1\n");
  const int in = dos_open(source.c_str(), DOS_O_RDONLY | DOS_O_BINARY);
  if (in < 0) FailInstall("ERROR: File not found: \"" + source + "\" !\n");
  // A folder, a link or a read-only file of that name is never replaced.
  FileReplacement out;
  if (!out.open(destination)) FailInstall("Cannot create file " + destination + "!\n");
  bool read_failed = false;
  for (;;) {
    const long n = dos_read(in, buffer, kChunk);
    if (n < 0) {
      read_failed = true;
      break;
    }
    if (!out.write(buffer, size_t(n))) break;
    ShowFrame();
    if (size_t(n) < kChunk) {
      out.commit();
      break;
    }
  }
  dos_close(in);
  // The process ends below, past the replacement's destructor: the temporary goes first.
  out.abandon();
  if (read_failed) FailInstall("ERROR: Could not read file: \"" + source + "\" !\n");
  switch (out.fault()) {
    case WriteFault::kNone: break;
    case WriteFault::kDiskFull: DiskFull("");
    case WriteFault::kCannotReplace:
    case WriteFault::kReadOnly: FailInstall("Cannot create file " + destination + "!\n");
    default: FailInstall("Cannot write file " + destination + "!\n");
  }
  platform_free(buffer);
  DrawProgress();
  ShowFrame();
}

int32_t InstallFiles() {
  FilesTotal = 0;
  DrawBaseScreen();
  DrawPanel(150, 240, 490, 400);
  SetText("Installing Vorlix...");
  SetTextPos(255, 250);
  PrintTextSmall();
  for (const char* sub : kSubfolders) dos_mkdir((InstallDir + "\\" + sub).c_str());

  std::string name;
  DosFile* list = OpenList();
  CopySpace space;
  while (ReadListEntry(list, name)) {
    FilesTotal += 1;
    space.Add(InstallDir + "\\" + name, dos_file_size(name.c_str()));
  }
  dos_fclose(list);
  // The drive table in force goes beside ip.dat, so that the game started in the install
  // directory finds its drives without VORLIX_DRIVES. A table that cannot be written as one
  // line (a folder name with ";") is left out: the game then needs VORLIX_DRIVES.
  const std::string table = dosfs_drive_table();
  if (!table.empty()) space.Add(InstallDir + "\\" + kDriveTableFile, long(table.size() + 1));
  space.Add(InstallDir + "\\ip.dat", long(InstallInfoText(InstallDir, SourceDir).size()));
  CheckSpace(space);
  list = OpenList();
  while (ReadListEntry(list, name)) CopyInstallFile(name, name);
  dos_fclose(list);

  // ip.dat comes last: it is what makes the directory an installation, so it is written only
  // once everything the game needs beside it is in place.
  if (!table.empty() && !WriteWholeFile(InstallDir + "\\" + kDriveTableFile, table + "\n"))
    FailInstall("Error: couldn't create drives.cfg\n");
  if (!WriteInstallInfo(InstallDir + "\\ip.dat", InstallDir, SourceDir))
    FailInstall("Error: couldn't create ip.dat\n");
  Installed = 1;
  return 1;
}
