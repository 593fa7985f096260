// zeb's sound set-up end to end: the set-up program's choice, the notice without "dig.ini", and
// the kit's event log of a run.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/engine/zeb_cd.h"

namespace {

const char* kNotice = "Could not open sound setup file press any key to\n";

TEST(ZebSoundE2E, TheSetUpProgramsChoiceDecidesSoundAndNotice) {
  ZebCd cd;
  const std::string log = cd.dir.path + "/sound.log";
  struct Case {
    const char* name;
    std::vector<std::string> setsound;   // its arguments; empty = no dig.ini at all
    std::string input;
    bool notice;
  } cases[] = {
      {"none", {"--device", "none"}, "", false},
      {"default", {"--device", "default"}, "", false},
      {"no dig.ini", {}, "100 key Space\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(cd.install + "/dig.ini");
    std::filesystem::remove(log);
    if (!c.setsound.empty()) {
      RunResult s = run_program(built("setsound"), c.setsound, {}, cd.install, 20);
      ASSERT_EQ(s.exit_code, 0) << s.err;
    }
    RunResult r = cd.zeb({}, c.input, {{"VORLIX_SOUND_LOG", log}, {"VORLIX_STOP_MS", "3000"}});
    EXPECT_EQ(r.exit_code, 124) << r.err;   // still playing when the run is stopped
    EXPECT_EQ(r.out.find(kNotice) != std::string::npos, c.notice) << r.out;
    // Nothing at the opening location makes a sound; a silent game reads and plays nothing.
    EXPECT_FALSE(std::filesystem::exists(log) && !read_text(log).empty()) << read_text(log);
  }
}

// A talk click on an object without handlers speaks a default line: voice 1 (kit handle 5) at
// volume 200 x 255 >> 9 = 99, centred, once; a right click while it plays fades it at 17 Hz.
TEST(ZebSoundE2E, ADefaultLinePlaysOnTheVoiceChannelAndARightClickFadesIt) {
  ZebCd cd;
  const std::string log = cd.dir.path + "/sound.log";
  RunResult s = run_program(built("setsound"), {"--device", "default"}, {}, cd.install, 20);
  ASSERT_EQ(s.exit_code, 0) << s.err;
  // A kick at the courtyard's No Entry sign, which has no row for it.
  const std::string talk = "2500 key A\n2600 move 110 -70\n2700 click left\n";
  const std::regex start(R"(\d+ start 5 D:\\wavs\\\d+\.wav vol=99 pan=64 loops=1)");

  RunResult r = cd.zeb({}, talk, {{"VORLIX_SOUND_LOG", log}, {"VORLIX_STOP_MS", "5000"}});
  EXPECT_EQ(r.exit_code, 124) << r.err;
  std::vector<std::string> lines;
  std::istringstream in(read_text(log));
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 2u) << read_text(log);
  EXPECT_TRUE(std::regex_match(lines[0], start)) << lines[0];
  EXPECT_NE(lines[1].find(" end 5"), std::string::npos);

  std::filesystem::remove(log);
  r = cd.zeb({}, talk + "2800 click right\n", {{"VORLIX_SOUND_LOG", log}, {"VORLIX_STOP_MS", "5000"}});
  lines.clear();
  std::istringstream in2(read_text(log));
  for (std::string l; std::getline(in2, l);) lines.push_back(l);
  ASSERT_GE(lines.size(), 4u) << read_text(log);
  EXPECT_TRUE(std::regex_match(lines[0], start)) << lines[0];
  int last = 99;
  uint64_t previous = 0;
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    unsigned long long ms = 0;
    int handle = 0, volume = 0;
    ASSERT_EQ(std::sscanf(lines[i].c_str(), "%llu volume %d %d", &ms, &handle, &volume), 3) << lines[i];
    EXPECT_EQ(handle, 5);
    EXPECT_LT(volume, last);
    if (previous) {
      EXPECT_NEAR(double(ms - previous), 1000.0 / 17, 1.0);
    }
    last = volume;
    previous = ms;
  }
}

}  // namespace
