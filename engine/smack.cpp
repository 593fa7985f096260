#include "engine/smack.h"

#include <cstddef>

#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/sound.h"

std::array<int32_t, kAnimSlots + 1> onNa{};
std::array<int32_t, kAnimSlots + 1> onNb{};
std::array<AnimRecord, kAnimSlots + 1> SMACKAMIM{};
std::array<SpriteDesc*, kAnimSlots> SMACKERSPRTLIST = {&sprtsmack[1], &sprtsmack[2], &sprtsmack[3],
                                                       &sprtsmack[4], &sprtsmack[5], &sprtsmack[6],
                                                       &sprtsmack[7]};
std::array<SpriteDesc, 13> sprtsmack{};
uint32_t smackvol = 21700;

void SetSmallFrames(int32_t i, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (i >= 1 && i <= kAnimSlots) {
    AnimRecord& r = SMACKAMIM[size_t(i)];
    r.x = r.draw_x = x;
    r.y = r.draw_y = y;
    r.width = width;
    r.height = height + 1;   // the slot refreshes one row more than given
    r.screen_skip = kScreenWidth - width;
    r.screen_address = -1;
    r.current_frame = 0;
    r.state = -1;
  }
  SetSmackerAddress();
  doscript = 0;
  ScriptOff();
}

void SetSmackerAddress() {
  for (int32_t k = 1; k <= kAnimSlots; ++k) {
    AnimRecord& r = SMACKAMIM[size_t(k)];
    r.screen_address = int32_t(uint32_t(r.y) * uint32_t(kScreenWidth) + uint32_t(r.x));
  }
  sprtpointprint.x = sprtpoint.x;
  sprtpointprint.y = sprtpoint.y;
  sprtpointprint.graphics = sprtpoint.graphics;
}

// Decoding room videos arrives with the video kit; until then no slot runs.
void PrintAnim() {}

void StopSmack(int32_t channel_num) {
  if (channel_num < 1 || channel_num > kAnimSlots) return;
  onNa[size_t(channel_num)] = 0;
  onNb[size_t(channel_num)] = 0;
}

void CloseSmacks() {
  clearallsamples();
}

// No location video is started yet, so every one has its first frame.
int32_t CheckFirstFrame() { return 1; }
