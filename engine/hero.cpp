/*
 * Ties the hero's walk file, walking, scaling and drawing to his sprite descriptor. ReadHeroFile
 * must run before UnpackJTable, which indexes the bytes, and both before UnpackFrame can decode a
 * picture. On a tick, WalkStep moves the descriptor through WalkTick, shows the frame it names and
 * raises the script event on arrival.
 */
#include "engine/hero.h"

#include <string>

#include "engine/herodraw.h"
#include "engine/herofile.h"
#include "engine/depthscale.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/startup.h"
#include "engine/walk.h"
#include "platform/dosfs.h"

int32_t Spin = 0;
int32_t ZebOff = 0;
int32_t zeb_gfx_off = 0;
int32_t TurnFrame = 0;
int32_t TravOn = -1;
const uint8_t* HeroFrameSource = nullptr;
int32_t B1 = 0, F1 = 0, B2 = 0, F2 = 0;
int32_t HeroFileBytes = 0;

namespace {
// The frame now in the work buffer (-1 = none): a standing hero is not decoded again every tick.
int32_t DecodedFrame = -1;
}  // namespace

void CalcZebPixils() { ZebPixilsUpdate(); }

void HeroScaleLookup(SpriteDesc& d) { HeroScaleAt(d); }

void HeroDepth(SpriteDesc& d) { HeroDepthAt(d.y); }

void SCALEGFX(SpriteDesc& d) { ScaleGfxDraw(d); }

void UnpackFrame(int32_t frame) {
  // Both pointers are set before the early return, so the descriptor points at the work buffer
  // even when the frame is already decoded.
  sprthero.graphics = HeroFrameBuffer.data();
  HeroFrameSource = HeroFrameBuffer.data();
  if (frame == DecodedFrame) return;
  HeroFrameUnpack(frame);
  DecodedFrame = frame;
}

void WalkStep(SpriteDesc& d) {
  const WalkResult r = WalkTick(d.x, d.y, d.frame_counter);
  UnpackFrame(r.frame);
  if (r.outcome != WalkOutcome::Arrived) return;
  // Arrival asks for a script run. In mode 6 the event is also filled in here, with the area
  // walked to as its object.
  doscript = 1;
  if (ScriptMode == 6) {
    Object = TargetArea;
    Ewes = 0;
    Func = 6;
  }
}

void ReadHeroFile() {
  DosFile* f = dos_fopen(CD("gfx\\zebgfx\\adbig.wlk"), "rb");
  if (f == nullptr || zebbuffer == nullptr) {
    if (f) dos_fclose(f);
    end("\nCannot open file adbig.wlk\n");
  }
  const long length = dos_filelength(f);
  if (length < 0 || length > long(kHeroFileMaxSize)) {
    dos_fclose(f);
    end("\nadbig.wlk is larger than the hero buffer\n");
  }
  // The count really read is kept, so a short read is measured by its true size when the frame
  // table is checked.
  HeroFileBytes = int32_t(dos_fread(zebbuffer, 1, size_t(length), f));
  dos_fclose(f);
}

void UnpackJTable() {
  std::string error;
  if (zebbuffer == nullptr || !UnpackHeroFile(zebbuffer, size_t(HeroFileBytes), error))
    end(error.empty() ? "adbig.wlk: no hero file loaded" : error.c_str());
  // The buffer still holds a frame of the earlier file; without this, asking for the same number
  // would skip the decoding.
  DecodedFrame = -1;
  sprthero.width = HeroFrameWidth;
  sprthero.height = HeroFrameHeight;
  sprthero.screen_skip = sprthero.last_skip = 640 - HeroFrameWidth;
  sprthero.graphics = HeroFrameBuffer.data();
  HeroFrameSource = HeroFrameBuffer.data();
}
