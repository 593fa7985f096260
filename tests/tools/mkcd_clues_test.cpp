// The demo CD's subtitle file: the lines of the voices that give the screen puzzles' answers carry
// them, in place of the placeholder line, and only on the CD (the test CD keeps the placeholders).
#include <gtest/gtest.h>

#include <string>

#include "tests/support/support.h"
#include "tools/mkcd/script_files.h"

namespace {

// The lines of `id`'s entry in a subtitle file's text.
std::string Entry(const std::string& text, const std::string& id) {
  const std::string head = "=" + id + "\n";
  const size_t at = text.find(head);
  if (at == std::string::npos) return "";
  const size_t from = at + head.size();
  const size_t to = text.find("\n=", from - 1);
  return text.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

TEST(MkcdClues, TheVoicesThatGiveThePuzzlesAnswersCarryThemOnTheDemoCd) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(mkcd_write_script_files(dir.path, error)) << error;
  const std::string cd = read_text(dir.path + "/wavs/subtitle.txt");
  const std::string placeholders = subtitle_file_text();
  struct Case {
    const char* voice;
    const char* answer;
    int line;   // the entry's line that holds it (for a voice shown in one slot, the first)
  };
  const Case cases[] = {{"882", "916254", 1}, {"1345", "MUSICCLONE", 0}, {"1350", "4 8 1 5 2 6", 0},
                        {"1376", "7 3 9 2 6 1", 0}};
  for (const Case& c : cases) {
    const std::string entry = Entry(cd, c.voice);
    size_t from = 0;
    for (int k = 0; k < c.line && from != std::string::npos; ++k) from = entry.find('\n', from) + 1;
    const std::string line = entry.substr(from, entry.find('\n', from) - from);
    EXPECT_NE(line.find(c.answer), std::string::npos) << c.voice << ": " << entry;
    EXPECT_EQ(Entry(placeholders, c.voice), std::string("[voice ") + c.voice + "]\n") << c.voice;
  }
  // Every other voice keeps its placeholder.
  EXPECT_EQ(Entry(cd, "1344"), "[voice 1344]\n");
}

}  // namespace
