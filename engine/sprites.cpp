/*
 * Builds a frame in the work screen Screen1: clean background comes back from Screen2, sprites are
 * drawn over it, and the touched rectangles are marked through CELLVESASET. BackReplace,
 * SpritePrint and UpdateVidScreen are these three steps and depend on that order, because a draw
 * records the rectangle that the marking and the next restore read. In a descriptor last_address
 * carries this state, with -1 for nothing to undo. PanelUpdate and InventUpdate do the same work
 * for the panel and the inventory cursor.
 */
#include "engine/sprites.h"

#include <cstddef>
#include <algorithm>
#include <cstring>

#include "engine/anims.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/startup.h"
#include "engine/text.h"

SpriteDesc sprtpoint, sprtpointprint;
SpriteDesc sprthero, sprtheroprint;
SpriteDesc sprtinvent;
SpriteDesc sprtpanel, sprtpanelprint;
SpriteDesc sprtpart1, sprtpart1print, sprtpart2, sprtpart2print, sprtpart3, sprtpart3print;
SpriteDesc sprtcursor, sprtcarried, sprttext1, sprttext2;
SpriteDesc sprtlabel, sprtstamp;

// Index 0 is drawn first, so higher indexes cover lower ones. The value picks the routine: 0 is
// the hero, k is animation slot k. SpritePrint indexes with it unchecked, so it must stay 0..7.
std::array<int32_t, 8> LayerValue = {0, 1, 2, 3, 4, 5, 6, 7};
std::array<LayerRoutine, 8> LayerDraw{};
std::array<uint8_t, 2400> CursorPatch{};
SpriteDesc CursorPatchDesc;
int32_t back_x = 0, back_y = 0, back_width = 0, back_height = 0;
int32_t StampPending = 0;

namespace {

constexpr int32_t kCursorW = 50, kCursorH = 48;

SpriteDesc Desc(int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* g = nullptr) {
  SpriteDesc d;
  d.x = x;
  d.y = y;
  d.width = w;
  d.height = h;
  d.graphics = g;
  d.screen_skip = kScreenWidth - w;
  d.clipped_screen_skip = d.screen_skip;
  d.clipped_source_skip = 0;
  d.last_skip = d.screen_skip;
  d.last_address = -1;
  return d;
}

// The part of a rectangle that lies on the screen; false when none does.
struct Rect {
  int32_t x0, y0, x1, y1;
};
// Works in 64 bits so that x + w cannot overflow. On a 640-wide screen x = -10, w = 50 gives x0 =
// 0, x1 = 40, with x1 and y1 exclusive. A false result leaves out untouched.
bool ClipRect(int64_t x, int64_t y, int64_t w, int64_t h, Rect& out) {
  int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
  int64_t x1 = std::min<int64_t>(x + w, kScreenWidth), y1 = std::min<int64_t>(y + h, kScreenHeight);
  if (x0 >= x1 || y0 >= y1) return false;
  out = {int32_t(x0), int32_t(y0), int32_t(x1), int32_t(y1)};
  return true;
}

// Copies a rectangle of the background plane into the work screen, clipped to the screen.
void RestoreRect(int64_t x, int64_t y, int64_t w, int64_t h) {
  Rect r;
  if (!ClipRect(x, y, w, h, r)) return;
  for (int32_t row = r.y0; row < r.y1; ++row) {
    int32_t o = row * kScreenWidth + r.x0;
    std::memcpy(Screen1 + o, Screen2 + o, size_t(r.x1 - r.x0));
  }
}

// A turn in progress (Spin not 0) draws the hero even when AniZebOff or ZebOff would hide him;
// zeb_gfx_off = 1 overrules both.
void DrawHeroLayer() {
  if (zeb_gfx_off == 1) return;
  if (Spin != 0 || (AniZebOff == 0 && ZebOff != 1)) DrawSprite(sprtheroprint);
}

// In the default order the hero layer runs first and still sees Spin = 2, so the hero fills the
// frame in which slot 1 waits.
void DrawSlot1Layer() {
  if (Spin == 2) {   // a turn has just ended: the video sprite waits one frame
    Spin = 0;
    return;
  }
  if (Spin == 0 && onNb[1] == 2 && SMACKERSPRTLIST[0]) DrawSpriteClipped(*SMACKERSPRTLIST[0]);
}

template <int K>
void DrawSlotLayer() {
  if (onNb[K] == 2 && SMACKERSPRTLIST[K - 1]) DrawSpriteClipped(*SMACKERSPRTLIST[K - 1]);
}

constexpr std::array<LayerRoutine, 8> kLayerRoutines = {
    &DrawHeroLayer,     &DrawSlot1Layer,    &DrawSlotLayer<2>, &DrawSlotLayer<3>,
    &DrawSlotLayer<4>,  &DrawSlotLayer<5>,  &DrawSlotLayer<6>, &DrawSlotLayer<7>};

// Saves (save = true) or puts back the 50 x 48 patch under the inventory cursor.
void CursorPatchCopy(int32_t x, int32_t y, bool save) {
  for (int32_t row = 0; row < kCursorH; ++row) {
    int32_t sy = y + row;
    if (sy < 0 || sy >= kScreenHeight) continue;
    for (int32_t col = 0; col < kCursorW; ++col) {
      int32_t sx = x + col;
      if (sx < 0 || sx >= kScreenWidth) continue;
      uint8_t& screen = Screen1[sy * kScreenWidth + sx];
      // The patch index ignores clipping, so a save and a restore at the same x, y pair up the
      // same cells.
      uint8_t& patch = CursorPatch[size_t(row * kCursorW + col)];
      if (save) patch = screen;
      else screen = patch;
    }
  }
}

}  // namespace

// The print copies are taken once the originals are complete, so sprtheroprint inherits scaled and
// frame_count. Sprites given x = -1 stay hidden until they get a position.
void InitSpriteDescs() {
  sprtpoint = sprtpointprint = Desc(200, 100, 50, 35, PointBuffer.data());
  sprthero = Desc(400, 400, 0, 0);
  sprthero.scaled = 1;
  sprthero.frame_count = 12;
  sprtheroprint = sprthero;
  sprtinvent = Desc(-1, kInventIconY, 48, 48, InventBuffer.data());
  sprtpanel = sprtpanelprint = Desc(-1, 0, 86, 215, Inter1Buffer.data());
  sprtpart1 = sprtpart1print = Desc(100, 0, 38, 14);
  sprtpart2 = sprtpart2print = Desc(150, 0, 74, 14);
  sprtpart3 = sprtpart3print = Desc(200, 200, 52, 37);
  sprtcursor = Desc(512, 191, 50, 48);
  sprtcarried = Desc(512, 191, 32, 32);
  sprttext1 = Desc(160, 279, 306, 32);
  sprttext2 = Desc(110, 333, 368, 28);
  sprtlabel = Desc(0, 460, 600, 17);
  sprtstamp = Desc(0, 0, 0, 0);
  // The last_address of -1 set by Desc tells InventUpdate that no patch has been saved yet.
  CursorPatchDesc = Desc(0, 0, kCursorW, kCursorH);
  for (SpriteDesc& d : sprtsmack) d = Desc(-1, 0, 0, 0);
  for (TextSlot& t : TextSlots) t.desc = Desc(0, 0, 0, 17);
}

void GraphicsMemSet() {
  sprtinvent.graphics = InventBuffer.data();
  sprtpoint.graphics = PointBuffer.data();
  sprtpanel.graphics = Inter1Buffer.data();
}

// A scaled descriptor holds its centre and foot line in x, y, so it must not go straight to
// DrawSpriteClipped, which reads a top left corner.
void DrawSprite(SpriteDesc& d) {
  if (d.scaled == 1) SCALEGFX(d);
  else DrawSpriteClipped(d);
}

void DrawSpriteClipped(SpriteDesc& d) {
  if (d.x == -1) return;   // hidden; the last draw stays as it was
  if (!d.graphics || d.width <= 0 || d.height <= 0) {
    d.last_address = -1;
    return;
  }
  const uint8_t* src = d.graphics;
  int64_t y = d.y, h = d.height;
  if (y < 0) {
    if (-y >= h) { d.last_address = -1; return; }
    // With y = -5, height 20 and width 50 the source skips 5 * 50 = 250 bytes, and 15 rows remain
    // from screen row 0.
    src += size_t(-y) * size_t(d.width);
    h += y;
    y = 0;
  }
  if (y >= kScreenHeight) { d.last_address = -1; return; }
  if (y + h > kScreenHeight) h = kScreenHeight - y;

  int64_t x = d.x, w = d.width;
  bool clipped = false;
  if (x < 0) {
    if (-x >= w) { d.last_address = -1; return; }
    src += size_t(-x);
    w += x;
    x = 0;
    clipped = true;
  }
  if (x >= kScreenWidth) { d.last_address = -1; return; }
  if (x + w > kScreenWidth) {
    w = kScreenWidth - x;
    clipped = true;
  }

  d.drawn_x = int32_t(x);
  d.drawn_y = int32_t(y);
  d.last_address = int32_t(y * kScreenWidth + x);
  d.drawn_width = int32_t(w);
  d.drawn_height = int32_t(h);
  int32_t source_skip = d.source_row_skip;
  if (clipped) {
    d.clipped_screen_skip = kScreenWidth - d.drawn_width;
    // At x = 620 a 50-wide sprite keeps 20 columns; the 30 cut bytes are skipped after each row,
    // so the source still advances by 50.
    d.clipped_source_skip = d.width - d.drawn_width;
    d.last_skip = d.clipped_screen_skip;
    source_skip = d.clipped_source_skip;
  } else {
    d.last_skip = kScreenWidth - d.drawn_width;
  }
  uint8_t* dst = Screen1 + d.last_address;
  for (int64_t row = 0; row < h; ++row) {
    for (int64_t col = 0; col < w; ++col)
      if (uint8_t v = src[col]) dst[col] = v;
    dst += kScreenWidth;
    src += w + source_skip;
  }
}

// Clearing last_address makes a second call do nothing until the next draw. Offset 6420 splits
// back into x = 20, y = 10, and the drawn size is used because it is already clipped.
void RestoreSpriteBack(SpriteDesc& d) {
  if (d.last_address == -1) return;
  int32_t address = d.last_address;
  d.last_address = -1;
  if (address < 0 || address >= kPlaneSize) return;
  RestoreRect(address % kScreenWidth, address / kScreenWidth, d.drawn_width, d.drawn_height);
}

void RestoreSmackBack(const AnimRecord& r) {
  if (r.screen_address == -1) return;
  RestoreRect(r.draw_x, r.draw_y, r.width, r.height);
}

void CELLVESASET(const SpriteDesc& d) {
  CELLVESASET(d.last_address, d.drawn_x, d.drawn_y, d.drawn_width, d.drawn_height);
}

void CELLVESASET(const AnimRecord& r) {
  CELLVESASET(r.screen_address, r.draw_x, r.draw_y, r.width, r.height);
}

// Arguments out of range change nothing. Duplicates are accepted: if two layers hold 3, slot 3 is
// drawn twice and another value is not drawn. The change shows at the next SpritePrint.
void set_depth(int32_t layer, int32_t value) {
  if (layer < 0 || layer > 7 || value < 0 || value > 7) return;
  LayerValue[size_t(layer)] = value;
}

// Later draws cover earlier ones: the layers from 0 up, then the inventory icon, the strings and
// last the pointer.
void SpritePrint() {
  for (size_t i = 0; i < 8; ++i) LayerDraw[i] = kLayerRoutines[size_t(LayerValue[i])];
  for (size_t i = 0; i < 8; ++i) LayerDraw[i]();
  DrawSpriteClipped(sprtinvent);
  PrintStrings();
  DrawSpriteClipped(sprtpointprint);
}

void BackReplace() {
  RestoreSpriteBack(sprtlabel);
  RestoreSpriteBack(sprtpointprint);
  RestoreSpriteBack(sprtheroprint);
  RestoreSpriteBack(sprtinvent);
  RestoreSpriteBack(sprtpanelprint);
  for (TextSlot& t : TextSlots) RestoreSpriteBack(t.desc);
  for (int32_t i = 0; i < AnimCount && i < kAnimRecords; ++i)
    if (AMIM_1I[size_t(i)].mode != 2) RestoreSmackBack(AMIM_1I[size_t(i)]);
  for (int32_t k = 1; k <= kAnimSlots; ++k)
    if (onNb[size_t(k)] == 2 && SMACKERSPRTLIST[size_t(k - 1)])
      RestoreSpriteBack(*SMACKERSPRTLIST[size_t(k - 1)]);
  // Slots decoding into the background: this frame's picture comes out of the background plane.
  for (int32_t k = 1; k <= kAnimSlots; ++k) {
    if (onNb[size_t(k)] == 0) continue;
    if (onNb[size_t(k)] != 2) RestoreSmackBack(SMACKAMIM[size_t(k)]);
    // Cleared after the restore, so a slot switched off in onNa has its last picture wiped before
    // it is skipped.
    if (onNa[size_t(k)] == 0) onNb[size_t(k)] = 0;
  }
}

// Must follow the draws, whose recorded rectangles it marks. The panel and the inventory cursor
// are left to PanelUpdate and InventUpdate.
void UpdateVidScreen() {
  if (StampPending) {
    CELLVESASET(sprtstamp);
    StampPending = 0;
  }
  CELLVESASET(sprtlabel);
  CELLVESASET(sprtpointprint);
  CELLVESASET(sprtheroprint);
  CELLVESASET(sprtinvent);
  for (const TextSlot& t : TextSlots) CELLVESASET(t.desc);
  for (int32_t i = 0; i < AnimCount && i < kAnimRecords; ++i) CELLVESASET(AMIM_1I[size_t(i)]);
  for (int32_t k = 1; k <= kAnimSlots; ++k)
    if (onNb[size_t(k)] != 0) CELLVESASET(SMACKAMIM[size_t(k)]);
}

// ZebOff = 1 leaves the hero out altogether; zeb_gfx_off = 1 skips just the draw, with scale,
// frame and depth still worked out.
void SpriteFirstPrint(const uint8_t* walk_data) {
  HeroFrameSource = walk_data;
  if (ZebOff != 1) {
    HeroScaleLookup(sprtheroprint);
    UnpackFrame(TurnFrame + 12);
    HeroDepth(sprtheroprint);
    if (zeb_gfx_off != 1) DrawSprite(sprtheroprint);
  }
  DrawSpriteClipped(sprtpointprint);
}

void PanelUpdate() {
  RestoreSpriteBack(sprtinvent);
  RestoreSpriteBack(sprtpointprint);
  DrawSpriteClipped(sprtinvent);
  DrawSpriteClipped(sprtpanelprint);
  // The parts lie on the panel, so they follow it and are left out while it is hidden.
  if (sprtpanelprint.x != -1) {
    DrawSpriteClipped(sprtpart1print);
    DrawSpriteClipped(sprtpart2print);
    DrawSpriteClipped(sprtpart3print);
  }
  CELLVESASET(sprtpanelprint);
  CELLVESASET(sprtinvent);
}

// The order is put back, save, draw: saving after the draw would store the cursor in its own patch
// and leave a trail. The patch comes from Screen1, so pictures that are not in the background
// plane survive under the cursor.
void InventUpdate() {
  if (CursorPatchDesc.last_address != -1)
    CursorPatchCopy(CursorPatchDesc.drawn_x, CursorPatchDesc.drawn_y, false);
  CursorPatchDesc.drawn_x = sprtcursor.x;
  CursorPatchDesc.drawn_y = sprtcursor.y;
  CursorPatchDesc.last_address = 0;   // any value but -1: a patch is saved at drawn x, y
  CursorPatchCopy(sprtcursor.x, sprtcursor.y, true);
  DrawSpriteClipped(sprtcursor);
  DrawSpriteClipped(sprtcarried);
  DrawSpriteClipped(sprttext1);
  DrawSpriteClipped(sprttext2);
  CELLVESASET(sprttext1);
  CELLVESASET(sprttext2);
  CELLVESASET(sprtcursor);
  CELLVESASET(sprtcarried);
}

// Writes to both planes, since a later restore would wipe a picture held in Screen1 alone. A null
// image or empty rectangle still sets StampPending, but with last_address -1.
void print_it_on(const uint8_t* image) {
  sprtstamp.drawn_x = back_x;
  sprtstamp.drawn_y = back_y;
  sprtstamp.drawn_width = back_width;
  sprtstamp.drawn_height = back_height;
  sprtstamp.screen_skip = kScreenWidth - back_width;
  StampPending = 1;
  Rect r;
  if (!image || back_width <= 0 || back_height <= 0 ||
      !ClipRect(back_x, back_y, back_width, back_height, r)) {
    sprtstamp.last_address = -1;
    return;
  }
  sprtstamp.last_address = r.y0 * kScreenWidth + r.x0;
  for (int32_t row = r.y0; row < r.y1; ++row) {
    // With back_x = -10 and back_y = -2 the copy starts at image row 2, column 10.
    const uint8_t* src = image + size_t(row - back_y) * size_t(back_width) + size_t(r.x0 - back_x);
    int32_t o = row * kScreenWidth + r.x0;
    for (int32_t col = 0; col < r.x1 - r.x0; ++col)
      if (uint8_t v = src[col]) Screen1[o + col] = Screen2[o + col] = v;
  }
}
