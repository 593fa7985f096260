// The finish screen with the first page of the CD's README, and its Exit.
#pragma once
#include <array>
#include <cstdint>

constexpr int32_t kReadmeStore = 300000, kReadmeMaxLines = 1000;
extern char* ReadmeText;
extern std::array<const char*, kReadmeMaxLines> ReadmeLines;
extern int32_t ReadmeLineCount;

[[noreturn]] void FinishInstall();
// Reads the README: pieces of at most 254 characters, tabs as six spaces, codes outside 32..123
// as spaces, each line cut at 99 characters and before a glyph that would cross column 671 of
// the page; reading stops at 1000 lines or a full store. A file that cannot be opened, or a
// store that cannot be had, gives the one error line.
void LoadReadme(const char* name);
void FreeReadme();
void DrawReadmePage(int32_t first);
