// The sound configuration reader on arbitrary text: it never reads out of bounds, and what it
// finds survives a round trip through the set-up program's writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string device;
  bool wanted = sound_config_device(text, device);
  std::string again;
  // The writer only writes names of one line; such a name reads back as itself.
  if (wanted && device.find_first_of("\r\n") == std::string::npos &&
      device.find('\0') == std::string::npos) {
    bool back = sound_config_device(sound_config_text(device.empty() ? "default" : device), again);
    std::string_view d(device);
    bool blank_edge = !d.empty() && (d.front() == ' ' || d.front() == '\t' || d.back() == ' ' ||
                                     d.back() == '\t' || d.back() == '\r');
    if (!blank_edge && (!back || again != device)) std::abort();
  }
  return 0;
}
