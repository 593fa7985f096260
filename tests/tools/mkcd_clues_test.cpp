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
  };
  for (const Case& c : {Case{"1345", "MUSICCLONE"}, Case{"1350", "4 8 1 5 2 6"}, Case{"1376", "7 3 9 2 6 1"}}) {
    const std::string line = Entry(cd, c.voice);
    EXPECT_NE(line.find(c.answer), std::string::npos) << c.voice << ": " << line;
    // One line: the rows show each of these voices in a single slot.
    EXPECT_EQ(line.find('\n'), line.size() - 1) << c.voice;
    EXPECT_EQ(Entry(placeholders, c.voice), std::string("[voice ") + c.voice + "]\n") << c.voice;
  }
  // Every other voice keeps its placeholder.
  EXPECT_EQ(Entry(cd, "1344"), "[voice 1344]\n");
}

}  // namespace
