// zeb's sound set-up end to end: the set-up program's choice, the notice without "dig.ini", and
// the kit's event log of a run.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/subtitles.h"
#include "tests/engine/zeb_cd.h"
#include "tools/mkcd/script_files.h"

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
// volume 200 x 255 >> 9 = 99, centred, once; a right press while it plays fades it at 17 Hz.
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

  // A right press restarts the fade at every pointer pass that sees the button held: each start
  // takes a tenth of the volume the line has then and steps it down at 17 Hz. Held 60 ms, the
  // press ends before the fade's second step, so the line falls by 9 a step from 99; a click,
  // held 100 ms, is still seen after that step and restarts the fade from 81, by 8 a step. The
  // line (423 ms) ends before either fade is through.
  const struct {
    const char* press;
    std::vector<int> volumes;
  } presses[] = {{"2800 down right\n2801 up right\n", {90, 81, 72, 63, 54, 45}},
                 {"2800 click right\n", {90, 81, 73, 65, 57, 49}}};
  for (const auto& p : presses) {
    SCOPED_TRACE(p.press);
    std::filesystem::remove(log);
    r = cd.zeb({}, talk + p.press, {{"VORLIX_SOUND_LOG", log}, {"VORLIX_STOP_MS", "5000"}});
    lines.clear();
    std::istringstream in2(read_text(log));
    for (std::string l; std::getline(in2, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), p.volumes.size() + 2) << read_text(log);
    EXPECT_TRUE(std::regex_match(lines[0], start)) << lines[0];
    std::vector<int> volumes;
    uint64_t previous = 0;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
      unsigned long long ms = 0;
      int handle = 0, volume = 0;
      ASSERT_EQ(std::sscanf(lines[i].c_str(), "%llu volume %d %d", &ms, &handle, &volume), 3) << lines[i];
      EXPECT_EQ(handle, 5);
      volumes.push_back(volume);
      if (previous) {
        EXPECT_NEAR(double(ms - previous), 1000.0 / 17, 1.0);
      }
      previous = ms;
    }
    EXPECT_EQ(volumes, p.volumes);
    EXPECT_NE(lines.back().find(" end 5"), std::string::npos) << lines.back();
  }
}

// The dispatches of a trace written with VORLIX_TRACE_TIME=1, each with its virtual time.
struct TimedDispatch {
  std::string dispatch;
  uint64_t ms = 0;
};
std::vector<TimedDispatch> TimedTrace(const std::string& text) {
  std::vector<TimedDispatch> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    const size_t t = l.rfind(" t=");
    if (t == std::string::npos) continue;
    out.push_back({l.substr(0, t), std::stoull(l.substr(t + 3))});
  }
  return out;
}

// The time the typewriter takes for a voice's subtitle (40 ms a character).
uint64_t TypingMs(const char* voice) {
  uint64_t chars = 0;
  for (int32_t n = 0; n < SubtitleLineCount(voice); ++n) chars += std::string(SubtitleLine(voice, n)).size();
  return 40 * chars;
}

// A scene of three spoken lines, each step waiting for the line before it: a kick at the
// apartment's resident. Played with the virtual sound device and with none, the silent run makes
// the same dispatches in the same order, each step within its line's typing time of the run with
// sound (the lines are not heard but take their voices' time).
TEST(ZebSoundE2E, WithoutSoundAScenesStepsKeepThePaceOfItsVoices) {
  ZebCd cd;
  const std::string text = subtitle_file_text();
  ParseSubtitles(text.data(), text.size());
  const std::string kick = "3000 key A\n" + ClickAt(3100, 465 + 22, 300 + 17);
  std::vector<TimedDispatch> runs[2];
  for (const char* device : {"default", "none"}) {
    SCOPED_TRACE(device);
    RunResult s = run_program(built("setsound"), {"--device", device}, {}, cd.install, 20);
    ASSERT_EQ(s.exit_code, 0) << s.err;
    RunResult r = cd.zeb({"105"}, kick + F6Quit(12000),
                         {{"VORLIX_TRACE", "1"}, {"VORLIX_TRACE_TIME", "1"}, {"VORLIX_STOP_MS", "16000"}});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    runs[std::string(device) == "none"] = TimedTrace(read_text(cd.install + "/dlog.txt"));
  }
  const std::vector<TimedDispatch>& heard = runs[0];
  const std::vector<TimedDispatch>& silent = runs[1];
  ASSERT_EQ(silent.size(), heard.size());
  // The steps and the line each waited for.
  const std::map<std::string, const char*> waited = {{"Loc: 105, Func: 13, Ewes: 30, Object 4", "1608"},
                                                     {"Loc: 105, Func: 13, Ewes: 35, Object 4", "1609"}};
  size_t steps = 0;
  uint64_t slack = 0;   // the typing time of the last line waited for; none before the first
  for (size_t i = 0; i < heard.size(); ++i) {
    ASSERT_EQ(silent[i].dispatch, heard[i].dispatch) << "dispatch " << i;
    if (auto w = waited.find(heard[i].dispatch); w != waited.end()) {
      slack = TypingMs(w->second);
      ++steps;
    }
    EXPECT_LE(silent[i].ms, heard[i].ms + slack) << heard[i].dispatch;
    EXPECT_GE(silent[i].ms + slack, heard[i].ms) << heard[i].dispatch;
  }
  EXPECT_EQ(steps, 2u);
  ClearSubtitles();
}

// The same scene played with voice files whose headers are damaged, then with no voice files
// at all: silent, with every header claiming a byte rate of 1 (a 300 ms line would last hours);
// with sound, with every header claiming 20 Hz and a byte rate to match (the lines would play for
// minutes). A damaged header counts as no file: both runs make the same dispatches at the same
// times, each line taking its subtitle's typing and reading time.
TEST(ZebSoundE2E, VoiceFilesWithDamagedHeadersPaceASceneAsMissingOnesDo) {
  ZebCd cd;
  const std::string kick = "3000 key A\n" + ClickAt(3100, 465 + 22, 300 + 17);
  const Env env = {{"VORLIX_TRACE", "1"}, {"VORLIX_TRACE_TIME", "1"}, {"VORLIX_STOP_MS", "16000"}};
  std::map<std::string, std::string> voices;   // path, bytes as written
  for (const auto& e : std::filesystem::directory_iterator(cd.cd + "/wavs"))
    if (e.path().extension() == ".wav") voices[e.path().string()] = read_text(e.path().string());
  ASSERT_FALSE(voices.empty());
  const struct {
    const char* device;
    int32_t rate;        // the rate field's new value, -1 to keep it
    uint32_t byte_rate;
  } cases[] = {{"none", -1, 1}, {"default", 20, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    RunResult s = run_program(built("setsound"), {"--device", c.device}, {}, cd.install, 20);
    ASSERT_EQ(s.exit_code, 0) << s.err;
    auto field = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    for (const auto& [voice, original] : voices) {
      std::string bytes = original;
      const size_t fmt = bytes.find("fmt ");
      ASSERT_NE(fmt, std::string::npos) << voice;
      ASSERT_EQ(bytes[fmt + 20], 1) << voice << ": one byte a frame, so that the byte rate matches the rate";
      if (c.rate >= 0) bytes.replace(fmt + 12, 4, field(uint32_t(c.rate)));
      bytes.replace(fmt + 16, 4, field(c.byte_rate));
      write_text(voice, bytes);
    }
    RunResult r = cd.zeb({"105"}, kick + F6Quit(12000), env);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::vector<TimedDispatch> damaged = TimedTrace(read_text(cd.install + "/dlog.txt"));
    for (const auto& v : voices) std::filesystem::remove(v.first);
    r = cd.zeb({"105"}, kick + F6Quit(12000), env);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::vector<TimedDispatch> missing = TimedTrace(read_text(cd.install + "/dlog.txt"));
    // The scene's three lines were reached: the kick's steps past the first line are there.
    EXPECT_NE(read_text(cd.install + "/dlog.txt").find("Loc: 105, Func: 13, Ewes: 35, Object 4"), std::string::npos);
    ASSERT_EQ(damaged.size(), missing.size());
    for (size_t i = 0; i < missing.size(); ++i) {
      EXPECT_EQ(damaged[i].dispatch, missing[i].dispatch) << "dispatch " << i;
      EXPECT_EQ(damaged[i].ms, missing[i].ms) << missing[i].dispatch;
    }
  }
}

}  // namespace
