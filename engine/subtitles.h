// The subtitle texts: story content that comes with the voice files, read from a text file on the
// CD. One entry per identifier (a voice number such as "1287", a voice with a letter suffix such
// as "1287a", a word such as "fscreams", or the identifier of a caption without a voice):
//
//   =1287a
//   first line of the subtitle
//   second line, with an "@" pause kept as written
//
// A line starting with "=" names the entry that follows; lines before the first one are
// comments. An identifier without an entry has no
// text. Damaged files load what they can: overlong lines are cut to what a text slot holds,
// control bytes are dropped, lines before the first identifier are ignored.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr const char* kSubtitleFile = "wavs\\subtitle.txt";

// Replaces the texts with the file's (given as a DOS path); false when it cannot be read.
bool LoadSubtitles(const char* dos_path);
// Parses the bytes of a subtitle file into the texts in force.
void ParseSubtitles(const char* data, size_t size);
void ClearSubtitles();
// The number of lines of `id`'s entry (0 when there is none) and line `n` of it ("" past the end).
int32_t SubtitleLineCount(const char* id);
const char* SubtitleLine(const char* id, int32_t n);
