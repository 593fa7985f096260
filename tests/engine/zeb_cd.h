// A demo CD and install directory written by mkcd, and the real zeb run on it under the
// headless host with the install directory current.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/support.h"
#include "tools/mkcd/location_files.h"

using Env = std::vector<std::pair<std::string, std::string>>;

// A 6-bit palette value as a shot shows it (8 bits).
inline uint8_t Scale6(uint8_t v) { return uint8_t((v << 2) | (v >> 4)); }

// Input that leaves the game at `ms`: F6 opens the options screen (faded in after about a
// second), the pointer goes to the top left corner (where the screen holds it) and from there to
// the quit row, which is clicked.
inline std::string F6Quit(uint64_t ms) {
  return std::to_string(ms) + " key F6\n" + std::to_string(ms + 1500) + " move -1000 -1000\n" +
         std::to_string(ms + 1700) + " move 304 405\n" + std::to_string(ms + 1900) + " click left\n";
}

// Input that puts the pointer at (x, y) from the top left corner at `ms` (where it is whatever
// the location change did to it) and clicks there.
inline std::string ClickAt(uint64_t ms, int x, int y) {
  return std::to_string(ms) + " move -1000 -1000\n" + std::to_string(ms + 100) + " move " + std::to_string(x) +
         " " + std::to_string(y) + "\n" + std::to_string(ms + 300) + " click left\n";
}

// Checks in a dispatch trace that the hero walked out of `start` and set up each location of
// `path` in turn, each walked out of before the next.
inline void ExpectWalkedThrough(const std::string& trace, int start, const std::vector<int>& path) {
  size_t at = 0;
  int from = start;
  for (int to : path) {
    const std::string walked = "Loc: " + std::to_string(from) + ", Func: 6, ";
    const std::string setup = "Loc: " + std::to_string(to) + ", Func: 11, Ewes: 0, Object 0";
    at = trace.find(walked, at);
    ASSERT_NE(at, std::string::npos) << "walked out of " << from << "\n" << trace;
    at = trace.find(setup, at);
    ASSERT_NE(at, std::string::npos) << "entered " << to << " from " << from << "\n" << trace;
    from = to;
  }
}

// Pixels of the subtitle rows (0..31, left half) that differ between two shots.
inline int CaptionRowChanges(const Image& a, const Image& b) {
  int changed = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 320; ++x)
      for (int c = 0; c < 3; ++c) changed += a.at(x, y)[c] != b.at(x, y)[c];
  return changed;
}

struct ZebCd {
  TempDir dir;
  std::string cd, install, drives;
  ZebCd() {
    cd = dir.path + "/cd";
    install = dir.path + "/c/vorlix";
    RunResult r = run_program(built("tools/mkcd/mkcd"), {"--cd", cd, "--install", install}, {}, dir.path, kDemoCdSeconds);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    drives = r.out.substr(0, r.out.find('\n'));
  }
  // Writes the hand-off file that a start with "doomend" reads back.
  void WriteHandoff(const std::string& bytes) { write_text(dir.sub("c/vorlix/sound") + "/vek_dont.wav", bytes); }
  // Runs zeb with `args` and the input script; shots go to dir/frames. Without a stop time in
  // `env` the run ends after 3 s when there is no input, else after 20 s. A run still going
  // after `timeout_s` seconds on the clock is given up (exit -2).
  RunResult zeb(const std::vector<std::string>& args, const std::string& input = "", Env env = {},
                int timeout_s = 60) {
    env.emplace_back("VORLIX_DRIVES", drives);
    if (!input.empty()) {
      write_text(dir.path + "/input.txt", input);
      env.emplace_back("VORLIX_INPUT", dir.path + "/input.txt");
    }
    env.emplace_back("VORLIX_FRAMES", dir.sub("frames"));
    bool stop_set = std::any_of(env.begin(), env.end(),
                                [](const auto& kv) { return kv.first == "VORLIX_STOP_MS"; });
    if (!stop_set) env.emplace_back("VORLIX_STOP_MS", input.empty() ? "3000" : "20000");
    return run_program(built("zeb"), args, env, install, timeout_s);
  }
};

// Checks a run that should have shown a line with its subtitle: it ended with exit code 0, its
// dispatch trace holds `event`, and the subtitle rows changed between the shots "before" and
// "after".
inline void ExpectSubtitledScene(const ZebCd& cd, const RunResult& r, const std::string& event,
                                 const std::string& what) {
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(read_text(cd.install + "/dlog.txt").find(event), std::string::npos) << what;
  Image before, after;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/before.png", before));
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/after.png", after));
  EXPECT_GT(CaptionRowChanges(before, after), 100) << what;
}

// The location file the demo CD holds for `number` (empty when it has none).
inline std::vector<uint8_t> DemoLocation(int number) {
  for (const LocationSpec& s : demo_location_specs())
    if (s.number == number) return location_file_bytes(s);
  return {};
}

// Pixels of the top 200 rows (above the floor, the hero and the pointer) that show the
// location's background through its palette at full brightness.
inline int BackgroundMismatches(const Image& shot, const std::vector<uint8_t>& file) {
  int wrong = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 640; ++x) {
      const uint8_t c = file[kLocBackBuffer + 772 + size_t(y) * 640 + size_t(x)];
      if (c >= 192 && c < 208) continue;   // hero colours come from the hero palette
      const uint8_t* want = &file[kLocBackBuffer + 3 * size_t(c)];
      const uint8_t* px = shot.at(x, y);
      if (px[0] != Scale6(want[0]) || px[1] != Scale6(want[1]) || px[2] != Scale6(want[2])) ++wrong;
    }
  return wrong;
}
