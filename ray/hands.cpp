/*
 * Holds one weapon's animation file whole in a pool buffer and decodes single frames from it over
 * the back buffer, shifted by the player's walk. AllocHandAnim must come before LoadHandAnim.
 * AdvanceHandFrame moves on while handAnimating is set and goes back to frame 0 after the last
 * one.
 */
#include "ray/hands.h"

#include <cstdio>

#include "common/zerocomp.h"
#include "platform/dosfs.h"
#include "ray/fixed.h"
#include "ray/player.h"
#include "ray/pool.h"
#include "ray/screen.h"
#include "ray/startup.h"

uint8_t* handBuffer = nullptr;
int32_t handBufferUsed = 0;
int32_t handFrame = 0;
uint8_t handAnimating = 0;

namespace {

constexpr const char* kHandsFiles[2][4] = {
    {"HANDS\\SSFIST.ANM", "HANDS\\SSWHSK.ANM", "HANDS\\SSICE.ANM", "HANDS\\SSCOOK.ANM"},
    {"HANDS\\WHFIST.ANM", "HANDS\\WHWHISK.ANM", "HANDS\\WHGUN1.ANM", "HANDS\\WHCOOK.ANM"}};
constexpr int kHandFrameCounts[2][4] = {{10, 6, 6, 6}, {10, 6, 5, 6}};

}  // namespace

const char* HandsFile(int set, int weapon) { return kHandsFiles[set & 1][weapon & 3]; }
int HandFrameCount(int set, int weapon) { return kHandFrameCounts[set & 1][weapon & 3]; }

void AllocHandAnim() {
  handBuffer = static_cast<uint8_t*>(PoolAlloc(kHandBufferBytes));
  if (handBuffer == nullptr) ExitProgram(0, "could not allocate memory for zerocomp anim.\n");
}

void LoadHandAnim(const char* name) {
  char msg[128];
  DosFile* f = dos_fopen(name, "rb");
  if (f == nullptr) {
    std::snprintf(msg, sizeof msg, "could not open %s\n", name);
    ExitProgram(0, msg);
  }
  const long size = dos_filelength(f);
  // Checked before the read, as the buffer has a fixed size; a failed length query (negative) ends
  // here too.
  if (size < 0 || size > kHandBufferBytes) {
    dos_fclose(f);
    std::snprintf(msg, sizeof msg, "Error: %s is larger than the hand animation buffer", name);
    FatalExit(msg);
  }
  const size_t got = dos_fread(handBuffer, 1, size_t(size), f);
  dos_fclose(f);
  handBufferUsed = int32_t(got);
}

void AdvanceHandFrame() {
  if (handAnimating == 0) return;
  ++handFrame;
  if (handFrame >= HandFrameCount(levelSet, currentWeapon)) {
    handAnimating = 0;
    handFrame = 0;
  }
}

void DrawHandFrame(const uint8_t* animation, int32_t frame) {
  if (animation == nullptr || frame < 0) return;
  // The filled length is known for handBuffer alone; any other animation must have
  // kHandBufferBytes readable bytes.
  const size_t size = animation == handBuffer ? size_t(handBufferUsed) : size_t(kHandBufferBytes);
  ZerocompHeader h{};
  size_t start = 0, length = 0;
  if (!ZerocompReadHeader(animation, size, h) ||
      !ZerocompFrame(animation, size, uint32_t(frame), start, length))
    return;
  const int64_t a = playerSpeed < 0 ? -int64_t(playerSpeed) : int64_t(playerSpeed);
  // Speed and sine are both 16.16, so the shift by 32 leaves whole pixels. A speed of 4 << 16
  // sways up to 8 pixels sideways and 4 up or down, the vertical part at twice the pace.
  const int64_t dx = (2 * a * SinTable[WrapMul(bobPhase, 4) & kAngleMask]) >> 32;
  const int64_t dy = (a * CosTable[WrapMul(bobPhase, 8) & kAngleMask]) >> 32;
  const int64_t pos = (int64_t(h.y) + 4 + dy) * kScreenWidth + (int64_t(h.x) + dx);
  ZerocompDecode(animation + start, length, backBuffer, kScreenWidth * kScreenHeight, pos, false);
}
