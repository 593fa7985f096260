// The 3D program's sound end to end under the headless host, on the kit's event log.
#include <gtest/gtest.h>

#include <string>

#include "support.h"
#include "tools/mkcd/sound_files.h"

namespace {

// Runs the whole program once per case in a temporary install and judges it from outside, by its
// exit code, its printed text and the sound events it logged. RunWithSound builds the install,
// sounds and configuration, plays a key script and hands back output and log. Events then reduces
// the log to lines that can be compared exactly.
const std::string kNotice =
    "Sound configuration file not found you must run SETSOUND.EXE to create this file.\n";

struct Played {
  RunResult run;
  std::string log;
};

// Runs level 93 with the given "DIG.INI" text ("" = no file); V at 1.5 s, then quits.
Played RunWithSound(const std::string& ini) {
  TempDir tmp;
  WriteInstall(tmp.path);
  std::string error;
  EXPECT_TRUE(mkcd_write_ray_sounds(tmp.path, error)) << error;
  if (!ini.empty()) write_text(tmp.path + "/DIG.INI", ini);
  const std::string log = tmp.path + "/sound.log";
  RunResult r = RunRay(tmp.path, {"93"}, "1500 key V\n2000 key Esc\n2300 key Y\n",
                       {"VORLIX_SOUND_LOG=" + log});
  return {r, read_text(log)};
}

std::vector<std::string> Events(const std::string& log) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < log.size()) {
    size_t eol = log.find('\n', at);
    std::string line = log.substr(at, eol - at);
    // Drops the first word of the line; a line with no space stays whole, since npos + 1 wraps to
    // 0.
    lines.push_back(line.substr(line.find(' ') + 1));
    at = eol == std::string::npos ? log.size() : eol + 1;
  }
  return lines;
}

TEST(RaySoundProgram, TheAmbienceLoopsFromLevelStartAndKeysPlayTheirEffects) {
  Played p = RunWithSound("DEVICE=default\r\n");
  EXPECT_EQ(p.run.exit_code, 186);
  EXPECT_EQ(p.run.out, "\n\n");   // no notice
  std::vector<std::string> ev = Events(p.log);
  ASSERT_EQ(ev.size(), 4u) << p.log;
  EXPECT_EQ(ev[0], "start 8 SOUND\\SEWER.WAV vol=7 pan=64 loops=0");
  EXPECT_EQ(ev[1], "start 6 SOUND\\violence.wav vol=24 pan=63 loops=1");
  // The effect runs out by itself before the shutdown, so it logs an end, while the endless loop
  // (loops=0) needs a stop.
  EXPECT_EQ(ev[2], "end 6");
  EXPECT_EQ(ev[3], "stop 8");   // the shutdown ends the loop
}

TEST(RaySoundProgram, WithoutAUsableConfigurationNothingIsReadOrPlayed) {
  struct Case {
    const char* ini;
    // Each text closes with the two newlines that a run without a notice prints too.
    std::string out;
  } cases[] = {{"", kNotice + "\n\n"},
               {"DEVICE=none\r\n", "\n\n"},
               {"DEVICE=no such card\r\n",
                "Sound card specified in sound config file could not be found.\n"
                "Run SETSOUND.EXE to correct this problem.\n\n\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    Played p = RunWithSound(c.ini);
    EXPECT_EQ(p.run.exit_code, 186);
    EXPECT_EQ(p.run.out, c.out);
    EXPECT_EQ(p.log, "");
  }
}

}  // namespace
