// The video kit on arbitrary bytes: open the file, then decode and step through every frame
// (bounded, past the last so the video wraps), into a buffer and to the screen, with its sound
// decoded and queued on the virtual device, and go back to a frame.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_folder.h"
#include "platform/dosfs.h"
#include "platform/sound.h"
#include "platform/video.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    const std::string& folder = FuzzFolder("smkfuzz");
    std::string error;
    if (!dosfs_init("C=" + folder, folder, error)) std::abort();
    sound_select_backend(SoundBackend::Virtual);
    if (!sound_install_default_device()) std::abort();
    SMACKSOUNDUSEMSS(1, 50);
    return folder;
  }();
  FILE* f = std::fopen((dir + "/in.smk").c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);

  Smack* s = SMACKOPEN("C:\\in.smk", 0xFE000, -1);
  if (!s) return 0;
  // An exactly sized buffer a little smaller than the frame, so clipping is exercised.
  std::vector<uint8_t> buf(size_t(s->Width) * s->Height);
  uint32_t frames = s->Frames < 64 ? s->Frames : 64;
  for (uint32_t i = 0; i <= frames; ++i) {
    SMACKTOBUFFER(s, 1, 1, s->Width, s->Height, buf.data(), 0);
    SMACKDOFRAME(s);
    SMACKTOBUFFERRECT(s, 0);
    SMACKTOSCREEN(s, 0, 0, 640, nullptr, nullptr);
    SMACKDOFRAME(s);
    SMACKNEXTFRAME(s);
  }
  SMACKGOTO(s, 2);
  SMACKDOFRAME(s);
  SMACKVOLUMEPAN(s, 0xFE000, 40000, 0xFFFF);
  SMACKNEXTFRAME(s);
  SMACKDOFRAME(s);
  SMACKCLOSE(s);
  return 0;
}
