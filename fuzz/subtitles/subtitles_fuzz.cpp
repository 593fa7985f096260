// The subtitle file reader on arbitrary bytes: no crash, no hang, and every line it keeps fits a
// text slot and holds no control bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/subtitles.h"
#include "engine/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ParseSubtitles(reinterpret_cast<const char*>(data), size);
  // Look up the identifiers a file of this shape may name, and a few fixed ones.
  for (const char* id : {"1", "1287a", "placeholder1", "", "59.1"}) {
    const int32_t n = SubtitleLineCount(id);
    for (int32_t i = -1; i <= n; ++i) {
      const char* line = SubtitleLine(id, i);
      const size_t len = std::strlen(line);
      if (len >= size_t(kTextBuffer)) __builtin_trap();
      for (size_t k = 0; k < len; ++k)
        if (static_cast<unsigned char>(line[k]) < 0x20) __builtin_trap();
    }
  }
  return 0;
}
