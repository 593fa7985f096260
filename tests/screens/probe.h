// screenprobe driven end to end: an input script built from absolute pointer positions, and the
// demo CD on which screenprobe runs screens from its command line under the headless host.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/support/input_script.h"
#include "tests/support/support.h"

struct Probe : ZebCd {
  Env extra;   // more environment for every run
  RunResult run(const std::vector<std::string>& calls, const Input& input, uint64_t stop_ms = 60000) {
    Env env{{"VORLIX_DRIVES", drives}, {"VORLIX_STOP_MS", std::to_string(stop_ms)},
            {"VORLIX_FRAMES", dir.sub("frames")}};
    env.insert(env.end(), extra.begin(), extra.end());
    if (!input.text.empty()) {
      write_text(dir.path + "/input.txt", input.text);
      env.emplace_back("VORLIX_INPUT", dir.path + "/input.txt");
    }
    return run_program(built("tests/screens/screenprobe"), calls, env, install, 120);
  }
  void expect(const std::vector<std::string>& calls, const Input& input, const std::string& out) {
    RunResult r = run(calls, input);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, out + "\n\n") << r.err;   // the engine's shutdown ends with an empty message
  }
};

// Whether a shot shows colour `index` of a 6-bit palette at (x, y).
inline bool ShowsColour(const Image& shot, int x, int y, const std::vector<uint8_t>& pal, int index) {
  auto eight = [](uint8_t v) { return uint8_t((v << 2) | (v >> 4)); };
  const uint8_t* px = shot.at(x, y);
  for (int c = 0; c < 3; ++c)
    if (px[c] != eight(pal[size_t(3 * index + c)])) return false;
  return true;
}
