// The headless host's input script parser on arbitrary text: no crash, no hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<InputEvent> events;
  std::string error;
  input_script_parse(text, events, error);
  return 0;
}
