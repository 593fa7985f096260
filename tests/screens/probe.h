// screenprobe driven end to end: an input script built from absolute pointer positions, and the
// demo CD on which screenprobe runs screens from its command line under the headless host.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/engine/zeb_cd.h"
#include "tests/support/support.h"

// An input script built from absolute pointer positions (the pointer starts at 320, 240 and one
// mickey is one pixel). Every step leaves time for the screen's passes.
struct Input {
  int x = 320, y = 240;
  uint64_t t = 3000;
  std::string text;
  void line(const std::string& s) { text += std::to_string(t) + " " + s + "\n"; }
  Input& at(int nx, int ny) {
    line("move " + std::to_string(nx - x) + " " + std::to_string(ny - y));
    x = nx;
    y = ny;
    t += 200;
    return *this;
  }
  Input& click(int nx, int ny, uint64_t gap = 400) {
    at(nx, ny);
    line("click left");
    t += gap;
    return *this;
  }
  Input& right() {
    line("click right");
    t += 400;
    return *this;
  }
  Input& down() {
    line("down left");
    t += 200;
    return *this;
  }
  Input& up() {
    line("up left");
    t += 200;
    return *this;
  }
  // Press at (x, y), move by (0, dy) with the button held, release.
  Input& drag(int nx, int ny, int dy) {
    at(nx, ny);
    down();
    at(nx, ny + dy);
    return up();
  }
  Input& wait(uint64_t ms) {
    t += ms;
    return *this;
  }
  // A key tapped (pressed, released 60 ms later), then a pause for the screen's passes.
  Input& key(const std::string& name, uint64_t gap = 150) {
    line("key " + name);
    t += gap;
    return *this;
  }
  Input& shot(const std::string& name) {
    line("shot " + name);
    return *this;
  }
};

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
