/*
 * Selects the current verb by hot key or through the panel, and sets the cursor to match. ModePos,
 * the panel position 0..4, is the shared state: the highlight, the verb code and CursorType are
 * all derived from it. PanelPress counts calls until the panel opens, then runs UpdateVerbPanel,
 * which moves the highlight by pointer motion and places the panel's sprites. PanelChoose closes
 * the panel and relies on the return position that UpdateVerbPanel stored.
 */
#include "engine/verbs.h"

#include <algorithm>
#include <cstddef>

#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "platform/mouse.h"

int32_t PanelState = -1;
int32_t SELECTSTICK = 3;
std::array<int32_t, 5> exitfloorpoint = {65535, 65535, 65535, 65535, 65535};

namespace {

constexpr int32_t kNoExit = 65535;
constexpr int32_t kPanelMaxX = 555, kPanelMaxY = 265;
// EyesAnim, with 9620 bytes, holds 5 of these pictures.
constexpr int32_t kAnimPicture = 1924;   // one 52 x 37 animation picture
constexpr int32_t kCaptionPicture = 1036;   // one 74 x 14 caption
constexpr int32_t kAnimDelayPasses = 5;

// One verb per panel position: the highlight picture and its place on the panel, the animation
// pictures and the order they are shown in.
struct PanelVerb {
  const uint8_t* highlight;
  int32_t width, height;
  int32_t x, y;
  const uint8_t* anim;
  int32_t anim_pictures;
  std::array<int32_t, 9> sequence;
  int32_t steps;
};

// Only the first "steps" entries of a sequence are played; repeated numbers hold a picture longer.
PanelVerb VerbAt(int32_t pos) {
  switch (pos) {
    case 0: return {InterEyesGFX.data(), 38, 12, 24, 27, EyesAnim.data(), 5, {0, 1, 2, 3, 2, 1, 0, 4}, 8};
    case 1: return {InterMouthGFX.data(), 38, 10, 24, 39, MouthAnim.data(), 8, {0, 1, 2, 3, 4, 5, 6, 7}, 8};
    case 2: return {InterLHandGFX.data(), 18, 18, 14, 70, LHandAnim.data(), 7, {0, 1, 2, 3, 4, 5, 6, 6, 6}, 9};
    case 3: return {InterRHandGFX.data(), 18, 18, 51, 76, RHandAnim.data(), 7, {0, 1, 2, 3, 4, 5, 6, 6, 6}, 9};
    default: return {InterFeetGFX.data(), 58, 20, 14, 128, FeetAnim.data(), 4, {0, 0, 0, 0, 1, 2, 3}, 7};
  }
}

int32_t PanelPass = 0;        // the 4-pass counter of the motion sampling
int32_t PanelPrevY = 0;       // the pointer's y at the previous pass
int32_t PanelAnimStep = 0;    // step in the highlighted verb's animation sequence
int32_t PanelAnimDelay = 0;   // passes since the last animation step
int32_t PanelReturnX = 0, PanelReturnY = 0;   // where the pointer goes when a verb is chosen

void Place(SpriteDesc& d, int32_t x, int32_t y, int32_t w, int32_t h, const uint8_t* g) {
  d.x = x;
  d.y = y;
  d.width = w;
  d.height = h;
  d.graphics = g;
  d.screen_skip = 640 - w;
  d.source_row_skip = 0;
}

// ModePos must be set before DoThePointer, which reads it. Without icon, sprtinvent.x is left as
// it was.
void SelectVerb(int32_t code, int32_t pos, bool icon) {
  Func = ScriptMode = code;
  ModePos = pos;
  DoThePointer();
  if (icon) sprtinvent.x = kInventIconX;
}

// Stops at both ends of the panel; the animation restarts only when the position really changes.
void MoveHighlight(int32_t pos) {
  pos = std::clamp(pos, 0, 4);
  if (pos != ModePos) PanelAnimStep = PanelAnimDelay = 0;
  ModePos = pos;
}

}  // namespace

// Each pair of code and position must agree with kVerbAtPosition. Code 2 belongs to the feet
// picture at position 4, code 5 to the mouth at position 1.
void set_lookat() { SelectVerb(1, 0, true); }
void set_talkto() { SelectVerb(2, 4, false); }
void set_pickup() { SelectVerb(3, 2, false); }
void set_use() { SelectVerb(4, 3, true); }
void set_attack() { SelectVerb(5, 1, false); }

// Position 0 gives 3500, position 4 gives 17500. The result is never 0 for a valid position, so
// the hot keys stay without effect until CursorType is 0 again.
void DoThePointer() { CursorType = 3500 * (ModePos + 1); }

void hotkeys_mouse_pointer() {
  if (CursorType != 0) return;
  const uint8_t key = currentkey;
  if (key == 0x26 || key == 0x3B) set_lookat();
  else if (key == 0x1E || key == 0x3F) set_talkto();
  else if (key == 0x19 || key == 0x3D) set_pickup();
  else if (key == 0x16 || key == 0x3E) set_use();
  else if (key == 0x14 || currentkeys == 0x3C) set_attack();
}

int32_t set_exit_points(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e) {
  exitfloorpoint = {a, b, c, d, e};
  return 0;
}

void reset_exit_points() { exitfloorpoint.fill(kNoExit); }

void UpdateVerbPanel() {
  PanelPass = (PanelPass + 1) % 4;
  // Motion is looked at on every fourth pass, against the pass just before it. Three samples with
  // motion move the highlight one place, in the direction of the third.
  if (PanelPass == 0 && mouse_y != PanelPrevY) {
    if (--SELECTSTICK <= 0) {
      SELECTSTICK = 3;
      MoveHighlight(ModePos + (mouse_y > PanelPrevY ? 1 : -1));
    }
  }
  PanelPrevY = mouse_y;
  // At the screen's edge the pointer can move no further and would give no more samples, so the
  // end positions are set directly.
  if (mouse_y <= 0) {
    MoveHighlight(0);
    SELECTSTICK = 3;
  } else if (mouse_y >= 479) {
    MoveHighlight(4);
    SELECTSTICK = 3;
  }

  const PanelVerb v = VerbAt(ModePos);
  const int32_t px = sprtpanel.x, py = sprtpanel.y;
  Place(sprtpart1, px + v.x, py + v.y, v.width, v.height, v.highlight);
  sprtinvent.x = kInventIconX;
  const int32_t code = kVerbAtPosition[size_t(ModePos)];
  ScriptMode = code;
  PanelReturnX = px + v.x + 24;
  PanelReturnY = py + v.y + 17;
  // Captions are stored by verb code, not by position: code 5 starts at byte 4144.
  Place(sprtpart2, px + 6, py + 190, 74, 14, InterMessageGFX.data() + kCaptionPicture * (code - 1));
  const int32_t picture = std::clamp(v.sequence[size_t(PanelAnimStep % v.steps)], 0, v.anim_pictures - 1);
  Place(sprtpart3, px + 17, py + 150, 52, 37, v.anim + kAnimPicture * picture);
  if (++PanelAnimDelay >= kAnimDelayPasses) {
    PanelAnimDelay = 0;
    PanelAnimStep = (PanelAnimStep + 1) % v.steps;
  }
}

bool PanelPress(int32_t x, int32_t y) {
  // From the idle -1 the first call gives 0 and the eleventh gives 10, which opens the panel.
  if (PanelState < 10) ++PanelState;
  if (PanelState < 10) return true;
  if (PanOn == 0) {
    // The panel opens 90 above the pointer with position 3 lit. If it has to be shifted, an end
    // position is lit instead: y 50 gives panel y 0 and position 0, y 400 gives 265 and position
    // 4.
    int32_t py = y - 90;
    int32_t pos = 3;
    if (py < 0) {
      py = 0;
      pos = 0;
    } else if (py > kPanelMaxY) {
      py = kPanelMaxY;
      pos = 4;
    }
    sprtpanel.x = std::clamp(x - 18, 0, kPanelMaxX);
    sprtpanel.y = py;
    ModePos = pos;
    PanelAnimStep = PanelAnimDelay = 0;
    PanelPass = 0;
    PanelPrevY = mouse_y;
    sprtpoint.x = -1;
    PanOn = 1;
  }
  UpdateVerbPanel();
  return false;
}

void PanelChoose() {
  l_button = r_button = 0;
  PanelState = -3;
  sprtpanel.x = -1;
  DoThePointer();
  // The pointer goes onto the chosen picture; motion made meanwhile is dropped.
  mousey_x = mouse_x = std::clamp(PanelReturnX, 0, 639);
  mousey_y = mouse_y = std::clamp(PanelReturnY, 0, 479);
  MouseRegs m;
  // Mouse function 0x0B reads the motion counters and thereby clears them; the values themselves
  // are not used.
  m.ax = 0x0B;
  mouse_int33(m);
  // Takes off the 24 and 17 added in UpdateVerbPanel, so the sprite's corner lands on the corner
  // of the highlight unless the screen edge intervened. UpdatePointer needs this position.
  sprtpoint.x = mouse_x - 24;
  sprtpoint.y = mouse_y - 17;
  UpdatePointer(ClickObjectAt(sprtpoint.x, sprtpoint.y));
  PanOn = 0;
  const int32_t code = kVerbAtPosition[size_t(std::clamp(ModePos, 0, 4))];
  // The open panel set the inventory icon's x for every verb; it is taken back for the three verbs
  // that SelectVerb calls without icon.
  if (code == 2 || code == 5 || code == 3) sprtinvent.x = -1;
}
