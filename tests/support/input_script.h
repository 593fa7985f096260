// The headless host's input script (VORLIX_INPUT) built step by step, with the pointer's absolute
// place kept so that a test names screen positions rather than mickeys.
#pragma once
#include <cstdint>
#include <string>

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
