// The copying stage: the four subfolders, every file the CD's "install.ini" names, the progress
// bar, and the install file last.
#pragma once
#include <cstdint>
#include <string>

struct DosFile;

extern float FilesTotal, FilesDone;

// Reads one entry of the list as an 80-byte line read takes it (at most 79 bytes, up to and
// including a LF); `name` is its text up to the first CR. False at the end of the list.
bool ReadListEntry(DosFile* list, std::string& name);
// The end column (exclusive) of the progress bar after `done` of `total` files.
int32_t ProgressBarEnd(float done, float total);
// Copies every listed file, writes the drive table and then ip.dat; returns 1, or ends the
// installer as failed (without a new ip.dat). When the disk cannot hold the copy at its fullest,
// it ends before the first file is copied.
int32_t InstallFiles();
// Copies `source` (relative to the CD root) to `name` under InstallDir, replacing an older copy
// only once the new one is complete; ends the installer as failed on any failure.
void CopyInstallFile(const std::string& source, const std::string& name);
