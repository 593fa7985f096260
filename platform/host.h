// The host back ends behind the virtual PC: `sdl` (a window, real time) and `headless` (no
// window, virtual time, input from a script, frames to PNG). Only platform/ includes this.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct InputEvent {
  enum class Kind { MouseMove, MouseButton, Key, KeyRepeat, Shot, Quit };
  uint64_t t_ns = 0;
  Kind kind = Kind::Quit;
  int32_t a = 0, b = 0;      // MouseMove: dx, dy; MouseButton: button, down; Key: code, pressed
  bool extended = false;     // Key: sent with the E0h prefix
  uint32_t serial = 0;       // KeyRepeat: the press it repeats
  std::string name;          // Shot: file name without .png
};

class Host {
 public:
  virtual ~Host() = default;
  virtual bool headless() const = 0;
  // Current time in ns since start (virtual for headless).
  virtual uint64_t now_ns() = 0;
  // Collects input that arrived since the last call (the sdl host pumps its window here).
  virtual void pump(std::vector<InputEvent>& out) = 0;
  // Waits until t (or earlier, when input arrives under the sdl host).
  virtual void wait_until(uint64_t t_ns) = 0;
  // A new refresh began: the sdl host shows the picture.
  virtual void refresh() = 0;
  virtual void shutdown() = 0;
};

Host* host_create_sdl();
Host* host_create_headless();
// One output pixel of the window host's sharp enlargement along one axis: source pixel `a`, or
// `a` blended with its neighbour `b` by w/256 where an output pixel straddles their edge.
struct ScaleTap {
  int32_t a = 0, b = 0, w = 0;
};
// The taps enlarging `from` pixels to `to`: repeated by the largest whole factor that fits, then
// that enlarged line sampled linearly at each output pixel's centre.
std::vector<ScaleTap> sharp_scale_taps(int from, int to);
// Whether some key of the window host's keyboard sends this set-1 make code (with E0h before it
// when `extended`).
bool host_sdl_sends_key(uint8_t code, bool extended);
Host& host();

// Writes the visible picture to `path` as PNG. Returns false on failure.
bool host_write_shot(const std::string& path);
