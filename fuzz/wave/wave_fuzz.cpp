// The WAVE reader on arbitrary bytes, then the sample set-up that plays what it found.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_folder.h"
#include "platform/dosfs.h"
#include "platform/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WaveInfo info;
  sound_parse_wave(data, size, info);
  static SoundSample sample = [] {
    // A drive C: holding a dig.ini that names the virtual device.
    const std::string& dir = FuzzFolder("wavefuzz");
    FILE* f = std::fopen((dir + "/dig.ini").c_str(), "wb");
    if (!f) std::abort();
    std::fputs("DEVICE=default\r\n", f);
    std::fclose(f);
    std::string error;
    if (!dosfs_init("", dir, error)) std::abort();
    sound_select_backend(SoundBackend::Virtual);
    SoundDriver driver = 0;
    AIL_startup();
    AIL_install_DIG_INI(&driver);
    SoundSample s = AIL_allocate_sample_handle(driver);
    if (s == 0) std::abort();
    return s;
  }();
  // An exactly sized copy, so reading one byte too far is caught.
  std::vector<uint8_t> copy(data, data + size);
  AIL_init_sample(sample);
  AIL_set_sample_file(sample, copy.empty() ? nullptr : copy.data(), int32_t(copy.size()));
  AIL_start_sample(sample);
  AIL_sample_status(sample);
  AIL_end_sample(sample);
  return 0;
}
