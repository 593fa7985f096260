#include "engine/anims.h"

#include <algorithm>

#include "common/zerocomp.h"
#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/locfile.h"
#include "engine/screen.h"

std::array<AnimRecord, kAnimRecords> AMIM_1{};
std::array<AnimRecord, kAnimRecords> AMIM_1I{};
int32_t AnimCount = 0;
std::array<int32_t, kAnimObjectTable> ObjectAnimation{};

namespace {

// Fills a record from a strip, keeping its mode, delay and tick counter; false when the strip
// does not hold its header and size table, or its frame count, width or height (stored less
// one) do not fit the record's 32-bit signed fields.
bool FillRecord(AnimRecord& r, const uint8_t* strip, size_t size) {
  constexpr uint32_t kMaxField = 0x7FFFFFFF;
  ZerocompHeader h{};
  if (!ZerocompReadHeader(strip, size, h) || h.frameCount == 0 || h.frameCount > kMaxField ||
      h.width >= kMaxField || h.height >= kMaxField)
    return false;
  r.screen_address = -1;
  r.state = -1;
  r.current_frame = 0;
  r.blend = 0;
  r.frame_count = int32_t(h.frameCount);
  r.width = int32_t(h.width + 1);
  r.height = int32_t(h.height + 1);
  r.screen_skip = kScreenWidth - r.width;
  r.x = r.draw_x = h.x;
  r.y = r.draw_y = h.y;
  r.strip = strip;
  r.strip_size = size;
  return true;
}

// Draws frame f of a strip with its top-left at (x, y) of the work screen, transparently, at
// pitch 640, clipped to the screen and to the strip's width x height.
void DrawStripFrame(const AnimRecord& r, int32_t f) {
  size_t start = 0, length = 0;
  if (f < 0 || !ZerocompFrame(r.strip, r.strip_size, uint32_t(f), start, length)) return;
  const uint8_t* code = r.strip + start;
  int64_t pos = 0;   // position in the strip's own rows of 640
  for (size_t i = 0; i < length;) {
    const uint8_t b = code[i++];
    if (b == 0) {
      if (i >= length) return;
      const uint8_t n = code[i++];
      if (n == 0) return;
      pos += n;
      continue;
    }
    const int64_t col = pos % kScreenWidth, row = pos / kScreenWidth;
    const int64_t sx = int64_t(r.x) + col, sy = int64_t(r.y) + row;
    if (col < r.width && row < r.height && sx >= 0 && sx < kScreenWidth && sy >= 0 &&
        sy < kScreenHeight)
      Screen1[sy * kScreenWidth + sx] = b;
    ++pos;
  }
}

void OneOff(AnimRecord& r) {
  r.state = -1;
  if (ZEBONOFFSWITCH != 1) ZebOff = 0;
}

}  // namespace

void SetAnimationTables(const uint8_t* section, size_t size, const LocationFile& file) {
  AnimCount = 0;
  for (AnimRecord& r : AMIM_1) {   // nothing of the last location's records stays on
    r.state = -1;
    r.strip = nullptr;
    r.strip_size = 0;
    r.screen_address = -1;
  }
  ObjectAnimation.fill(-1);
  const int32_t objects = std::clamp<int32_t>(file.objects, 0, kMaxObjects);
  for (int32_t i = 0; i < objects && section; ++i) {
    const LocationObject& o = file.object[size_t(i)];
    if (!o.animated || AnimCount >= kAnimRecords) continue;
    if (o.anim > size || o.anim_size > size - o.anim) continue;
    if (!FillRecord(AMIM_1[size_t(AnimCount)], section + o.anim, o.anim_size)) continue;
    ObjectAnimation[size_t(i)] = AnimCount;
    ++AnimCount;
  }
  AnimationFullCopy();
}

void AnimationFullCopy() {
  for (int32_t i = 0; i < AnimCount; ++i) AMIM_1I[size_t(i)] = AMIM_1[size_t(i)];
  for (int32_t i = AnimCount; i < kAnimRecords; ++i) AMIM_1I[size_t(i)].state = -1;
}

AnimRecord* AnimRecordForObject(int32_t object) {
  if (object < 1 || object > kAnimObjectTable) return nullptr;
  int32_t r = ObjectAnimation[size_t(object - 1)];
  return r >= 0 && r < AnimCount ? &AMIM_1[size_t(r)] : nullptr;
}

void IntDoAnimations() {
  for (int32_t i = 0; i < AnimCount; ++i) {
    AnimRecord& r = AMIM_1[size_t(i)];
    if (r.state == -1) continue;
    if (r.mode == 4) continue;
    const bool forward = r.mode == 0 || r.mode == 1;
    if (!forward && r.mode != 2 && r.mode != 3) continue;
    if (++r.tick_counter != r.frame_delay) continue;
    r.tick_counter = 0;
    if (forward) {
      if (++r.current_frame >= r.frame_count) {
        r.current_frame = 0;
        if (r.mode == 0) OneOff(r);
      }
    } else if (--r.current_frame < 0) {
      r.current_frame = r.frame_count - 1;
      if (r.mode == 3) OneOff(r);
    }
  }
}

void IntDoTableTransfer() {
  for (int32_t i = 0; i < AnimCount; ++i) {
    const AnimRecord& live = AMIM_1[size_t(i)];
    if (live.state == -1) continue;
    AnimRecord& print = AMIM_1I[size_t(i)];
    print.current_frame = live.current_frame;
    print.state = live.state;
    print.blend = live.blend;
  }
}

void PrintAnimations() {
  for (int32_t i = 0; i < AnimCount; ++i) {
    AnimRecord& r = AMIM_1I[size_t(i)];
    if (r.state == -1) continue;
    int64_t address = int64_t(r.y) * kScreenWidth + r.x;
    r.screen_address = int32_t(std::clamp<int64_t>(address, 0, kPlaneSize - 1));
    DrawStripFrame(r, r.current_frame);
  }
}
