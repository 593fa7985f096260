// Background animations from arbitrary object sections: the records are built from the
// section's strips, stepped in every mode and drawn into the work screen: no crash, no write
// outside the plane. The first byte gives the object count and each object's animated flag
// comes from the next bytes; the strip offsets and sizes come from the section itself.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/anims.h"
#include "engine/locfile.h"
#include "engine/screen.h"

namespace {

uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  LocationFile file;
  file.objects = data[0] % (kMaxObjects + 1);
  const uint8_t* section = data + 1;
  const size_t length = size - 1;
  for (int32_t i = 0; i < file.objects; ++i) {
    LocationObject& o = file.object[size_t(i)];
    const size_t at = size_t(i) * 8;
    if (at + 8 > length) break;
    o.animated = (section[at] & 1) != 0;
    o.anim = U32(section + at) % uint32_t(length + 1);
    o.anim_size = U32(section + at + 4);
  }
  SetAnimationTables(section, length, file);
  for (int32_t i = 0; i < AnimCount; ++i) {
    AnimRecord& r = AMIM_1[size_t(i)];
    r.mode = int32_t(section[size_t(i) % length] % 5);
    r.frame_delay = 1 + int32_t(section[size_t(i + 1) % length] % 3);
    r.current_frame = int32_t(section[size_t(i + 2) % length]) - 4;
    r.state = r.mode;
  }
  AnimationFullCopy();
  for (int tick = 0; tick < 12; ++tick) {
    IntDoAnimations();
    IntDoTableTransfer();
    PrintAnimations();
  }
  return 0;
}
