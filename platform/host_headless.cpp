// The headless host: no window and no audio; virtual time that jumps to the next due event
// whenever the program waits, so a minute of play takes a fraction of a second.
#include <algorithm>

#include "platform/host.h"

namespace {

class HeadlessHost final : public Host {
 public:
  bool headless() const override { return true; }
  uint64_t now_ns() override { return now_; }
  void pump(std::vector<InputEvent>&) override {}   // the script is queued at start
  void wait_until(uint64_t t) override { now_ = std::max(now_, t); }
  void refresh() override {}
  void shutdown() override {}

 private:
  uint64_t now_ = 0;
};

}  // namespace

Host* host_create_headless() { return new HeadlessHost(); }
