/*
 * Keeps the subtitles in memory as a map from identifier to lines. LoadSubtitles reads the whole
 * file and hands its bytes to ParseSubtitles, which empties the map before filling it, so the
 * texts of two files never mix; a failed load leaves the map empty. The lookups only read it.
 */
#include "engine/subtitles.h"

#include <map>
#include <string>
#include <vector>

#include "engine/text.h"
#include "platform/dosfs.h"

namespace {

constexpr size_t kMaxIdLength = 31;
constexpr size_t kMaxLine = size_t(kTextBuffer) - 1;
constexpr size_t kMaxLinesPerEntry = 16;
constexpr long kMaxFileSize = 16l << 20;

std::map<std::string, std::vector<std::string>> texts;

}  // namespace

void ClearSubtitles() { texts.clear(); }

void ParseSubtitles(const char* data, size_t size) {
  texts.clear();
  std::vector<std::string>* entry = nullptr;
  size_t i = 0;
  while (i < size) {
    std::string line;
    while (i < size && data[i] != '\n') {
      // A carriage return is dropped with the other control bytes, so both kinds of line end work;
      // bytes above 0x7F stay.
      const unsigned char c = static_cast<unsigned char>(data[i++]);
      if (c >= 0x20 && c != 0x7F && line.size() < kMaxLine) line.push_back(char(c));
    }
    ++i;   // the line end
    if (!line.empty() && line.front() == '=') {
      const std::string id = line.substr(1);
      // A bad identifier leaves no entry open, so the lines under it are skipped up to the next
      // "=".
      entry = id.empty() || id.size() > kMaxIdLength ? nullptr : &texts[id];
      if (entry) entry->clear();   // a repeated identifier: the later entry holds
      continue;
    }
    if (entry == nullptr) continue;   // comments and text outside an entry
    if (line.empty() && entry->empty()) continue;
    if (entry->size() < kMaxLinesPerEntry) entry->push_back(line);
  }
  // Blank lines at the end of an entry separate entries; they are not part of the text.
  for (auto& [id, lines] : texts)
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
}

bool LoadSubtitles(const char* dos_path) {
  const long size = dos_file_size(dos_path);
  if (size < 0 || size > kMaxFileSize) {
    texts.clear();
    return false;
  }
  // The spare byte keeps the buffer from being empty for a file of size 0.
  std::vector<char> bytes(size_t(size) + 1);
  const long got = dos_read_file(dos_path, bytes.data(), size_t(size));
  if (got < 0) {
    texts.clear();
    return false;
  }
  ParseSubtitles(bytes.data(), size_t(got));
  return true;
}

int32_t SubtitleLineCount(const char* id) {
  auto it = texts.find(id);
  return it == texts.end() ? 0 : int32_t(it->second.size());
}

// The pointer leads into the map and holds only until the next load, parse or clear.
const char* SubtitleLine(const char* id, int32_t n) {
  auto it = texts.find(id);
  if (it == texts.end() || n < 0 || n >= int32_t(it->second.size())) return "";
  return it->second[size_t(n)].c_str();
}
