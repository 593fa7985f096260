/*
 * Turns mouse motion and buttons into a pointer position, the object under it and script events.
 * mouseread accumulates the driver's motion, ReadMouse publishes it and advances the button
 * states, and DoMouse runs one guarded pass over that snapshot. The pass tries its cases in a
 * fixed order: a pending continuation, the verb panel, the right button, dialogue, then a walk or
 * verb click. A click leaves its meaning in Func, Object and Ewes for DoScript. ClickObjectAt sets
 * the ClickID from which UpdatePointer later takes the verb picture and label.
 */
#include "engine/pointer.h"

#include <algorithm>
#include <cstddef>

#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "engine/walk.h"
#include "platform/mouse.h"

int32_t mousey_x = 320, mousey_y = 240, mousey_b = 0;
int32_t mouse_x = 320, mouse_y = 240;
int32_t l_button = 2, r_button = 2;
int32_t PanOn = 0;
int32_t CursorType = 0;
int32_t ModePos = 0;
int32_t ScriptMode = 0;
std::array<uint8_t, 30> CANCELOBJECTLIST{};
int32_t ClickID = 0, ClickAddr = 0, SavedClickAddr = 0;
int32_t clickidold = 0;
int32_t IsOnX = 0, IsOnY = 0;
int32_t EXITFLOORCHECK = 0, EXITFLAG = 0;
const char* LabelText = nullptr;
int32_t LabelX = 0, LabelY = 0, MouseMessage = 0;
int32_t DoMouseBusy = 0;

namespace {

constexpr int32_t kWalkMode = 6;
constexpr int32_t kLastPicture = 24600 - kPointerPicture;   // last offset a whole picture fits at
const char kUnknownLabel[] = "??????????????";

void ShowPicture(int32_t offset) {
  sprtpoint.graphics = PointBuffer.data() + std::clamp(offset, 0, kLastPicture);
}

// Sprite top-left for the mouse position: an item held as the pointer sits differently.
HotPoint SpriteForMouse() {
  // These offsets mirror those in ClickObjectAt: mouse (100, 100) puts the plain sprite at (76,
  // 83), and its hot point comes back as (100, 100).
  if (ObjectOn == 1) return {mouse_x - 22, mouse_y - 25};
  return {mouse_x - 24, mouse_y - 17};
}

// The button state machine: the consumer's 0 stays while the button is held.
void ButtonState(int32_t& state, bool down) {
  // A press gives 1, its consumer writes 0, and the state must pass through 2 on release before it
  // can be 1 again, so one press acts once.
  if (!down) state = 2;
  else if (state != 0) state = 1;
}

// The DoMouse steps after the guard.
void PointerPass() {
  if (soundplay == 1) return;
  if (ScriptMode == 0) ScriptMode = kWalkMode;
  HotPoint sprite = SpriteForMouse();

  // A scripted walk or a pending continuation: the pointer follows the mouse but takes no click.
  if (FreezeMouse == 1 || qelrep != 0) {
    MX = sprite.x;
    MY = sprite.y;
    UpdatePointer(ClickObjectAt(sprite.x, sprite.y));
    return;
  }

  if (PanelState == -2 && (l_button == 1 || r_button == 1)) {
    PanelChoose();
    return;
  }
  if (PanelState == -3) {
    // Further handling waits for the left button to come up, so the press held at this point does
    // not also click in the scene.
    if (l_button == 2) PanelState = -1;
    return;
  }

  if (Dialog == 0 && TravOn == -1 && ZebOff != 1 && r_button == 1) {
    voiceoff = 1;
    SELECTSTICK = 2;
    StringsOff();
    SaveID = 0;
    MouseMessage = 0;
    if (ObjectOn == 1) {
      ObjectOn = 0;
      sprtpoint.width = 50;
      sprtpoint.height = 35;
      sprite = SpriteForMouse();   // the plain pointer's offsets
    }
    if (PanelPress(sprite.x, sprite.y)) {
      // Cleared before the lookup, because ClickObjectAt adds the plain pointer's offsets when
      // CursorType is 0.
      CursorType = 0;
      MX = sprite.x;
      MY = sprite.y;
      UpdatePointer(ClickObjectAt(sprite.x, sprite.y));
      sprtinvent.x = -1;
      ScriptMode = 0;
    }
    return;
  }

  // The open panel is driven by the mouse until a press chooses.
  if (PanelState == 10) PanelState = -2;
  if (PanelState == -2) {
    UpdateVerbPanel();
    return;
  }
  PanelState = -1;
  MX = sprite.x;
  MY = sprite.y;
  const HotPoint hot = ClickObjectAt(sprite.x, sprite.y);

  if (Dialog != 0) {
    HighlightChoice();
    UpdatePointer(hot);
    if (l_button == 1 && ChoiceHit == 1) {
      Object = ChoiceNumber;
      Ewes = TalkNum;
      Func = 9;
      // Marks the press as taken, so holding the button does not answer the next question too.
      l_button = 0;
      ChoiceNumber = 0;
    }
    return;
  }

  UpdatePointer(hot);
  if (ZebOff == 1 || l_button != 1) return;
  ChangeAniCount = 1;
  // Taken before the mode is examined: a click that leads nowhere is used up as well.
  l_button = 0;

  if (ScriptMode == kWalkMode) {
    if (hot.x == ZebyX && hot.y == ZebyY) return;
    const int32_t area = FloorAt(hot.x, hot.y);
    if (area == kNoFloor) return;
    Func = 14;
    Ewes = area;
    Object = 0;
    doscript = 1;
    // An area of type 2 is walked to the exact point clicked; for other types the hero goes to the
    // area's waypoint.
    if (FloorAreaType(area) == 2) BeginWalk(hot.x, hot.y, area);
    else BeginWalk(WaypointX(area), WaypointY(area), area);
    return;
  }

  // Every verb click carries the verb, whichever way it was chosen.
  Func = ScriptMode;
  doscript = 1;
  if (TravOn == -1 && PointerOverInventIcon() == 1) InventOn = 1;
  if (ClickID == 0) return;
  clickidold = SaveID;
  Object = ClickID;
  SaveID = ClickID;
  // A repeated click on the same object still raises its event, since Func, Object and doscript
  // are set by now, but it leaves the current voice, strings and walk target alone.
  if (ClickID == clickidold) return;
  voiceoff = 2;
  StringsOff();
  if (ClickID != kUnknownObject) {
    SavedClickAddr = ClickAddr;
    set_ison(ClickID);
  }
  Ewes = 0;
  Func = ScriptMode;
}

}  // namespace

void mouseset() {
  MouseRegs m;
  m.ax = 0x21;
  mouse_int33(m);
  mousey_x = mouse_x = 320;
  mousey_y = mouse_y = 240;
  // Function 0Bh reports motion since its previous call, so this read discards what piled up
  // before the pointer was centred.
  m = MouseRegs{};
  m.ax = 0x0B;
  mouse_int33(m);
}

void mouseread() {
  MouseRegs m;
  m.ax = 3;
  mouse_int33(m);
  mousey_b = m.bx;
  m = MouseRegs{};
  m.ax = 0x0B;
  mouse_int33(m);
  // The counters are signed 16-bit values: 0xFFFF must become -1, not 65535.
  int32_t dx = int16_t(m.cx), dy = int16_t(m.dx);
  // An open panel slows the pointer to a quarter: a motion of -1 counts as -(4 / 4) = -1, while +3
  // counts as 0.
  if (PanOn != 0) {
    // Arithmetic shift: slow motion up or left still counts, slow motion down or right not.
    dx = dx >= 0 ? dx / 4 : -((-dx + 3) / 4);
    dy = dy >= 0 ? dy / 4 : -((-dy + 3) / 4);
  }
  // Clamping the kept position discards overshoot, so moving back from an edge takes effect at
  // once.
  mousey_x = std::clamp(mousey_x + dx, 0, 639);
  mousey_y = std::clamp(mousey_y + dy, 0, 479);
}

// DoMouse works from these copies, so a later mouseread does not shift the position until the next
// ReadMouse.
void ReadMouse() {
  mouse_x = mousey_x;
  mouse_y = mousey_y;
  ButtonState(l_button, (mousey_b & 1) != 0);
  ButtonState(r_button, (mousey_b & 2) != 0);
}

HotPoint ClickObjectAt(int32_t x, int32_t y) {
  HotPoint hot;
  if (ObjectOn == 1) hot = {x + 22, y + 25};
  else if (CursorType == 0) hot = {x + 24, y + 17};
  else hot = {std::max(x, 0), std::max(y, 0)};
  // The click map has half the screen's resolution: hot point (101, 61) is cell (50, 30), address
  // 30 * 320 + 50 = 9650.
  const int32_t cx = std::clamp(hot.x, 0, 639) / 2, cy = std::clamp(hot.y, 0, 479) / 2;
  ClickAddr = cy * 320 + cx;
  int32_t id = ClickScreen[size_t(ClickAddr)];
  // Numbers the location has no record for read like the explicit "unknown object" value.
  if (id != 0 && id > CurrentLocation.objects) id = kUnknownObject;
  // A switched-off object reads as background. The size test is needed because kUnknownObject,
  // 254, lies beyond the 30-entry list.
  if (id != 0 && id < int32_t(CANCELOBJECTLIST.size()) && CANCELOBJECTLIST[size_t(id)] != 0) id = 0;
  ClickID = id;
  return hot;
}

void FINDFLOORPOINT(HotPoint hot) {
  EXITFLOORCHECK = FloorAt(hot.x, hot.y);
  EXITFLAG = 0;
  // Leaves before the search, so an exit entry equal to kNoFloor cannot match a point off the
  // floor.
  if (EXITFLOORCHECK == kNoFloor) return;
  for (int32_t e : exitfloorpoint)
    if (e == EXITFLOORCHECK) EXITFLAG = 1;
}

void UpdatePointer(HotPoint hot) {
  EXITFLAG = 0;
  if (CursorType == 0) {
    ModePos = 0;
    FINDFLOORPOINT(hot);
    if (ObjectOn != 1) {
      if (EXITFLAG == 1) ShowPicture(kExitPicture);
      else ShowPicture(FloorAt(hot.x, hot.y) != kNoFloor ? kPointerPicture : 0);
    }
    TextSlots[9].timer = 0;
    return;
  }
  bool something;
  if (Dialog == 0) something = ClickID != 0 || PointerOverInventIcon() == 1;
  else something = ChoiceHit == 1;
  // Verb pictures come in pairs: the one at CursorType shows over a target, the one 1750 bytes
  // further on shows otherwise.
  if (ObjectOn != 1) ShowPicture(something ? CursorType : CursorType + kPointerPicture);
  if (Dialog == 0 && ClickID != 0) {
    LabelText = ObjectLabel(ClickID);
    if (ObjectOn == 1) {
      LabelX = hot.x - 14;
      LabelY = hot.y + 26;
    } else {
      LabelX = hot.x - 6;
      LabelY = hot.y + 36;
    }
    MouseMessage = -1;
  } else {
    MouseMessage = 0;
  }
}

const char* ObjectLabel(int32_t object) {
  if (object < 1 || object > CurrentLocation.objects || locbuffer == nullptr) return kUnknownLabel;
  // The name starts one byte into the record. The result points into locbuffer, so it lasts no
  // longer than that buffer's present contents.
  return reinterpret_cast<const char*>(locbuffer + CurrentLocation.object[size_t(object - 1)].record + 1);
}

int32_t PointerOverInventIcon() {
  return sprtinvent.x != -1 && sprtpoint.x > sprtinvent.x && sprtpoint.y > sprtinvent.y ? 1 : 0;
}

void set_ison(int32_t object) {
  if (object < 1 || object > CurrentLocation.objects) return;
  const LocationObject& o = CurrentLocation.object[size_t(object - 1)];
  // Without a walk-to point the previous target stays in place, and ison goes on comparing the
  // hero with it.
  if (!o.has_walkto) return;
  IsOnX = o.walkto_x;
  IsOnY = o.walkto_y;
  TargetArea = FloorAt(IsOnX, IsOnY);
  WalkTargetX = IsOnX;
  WalkTargetY = IsOnY;
}

void ClearPointerMode() {
  ObjectOn = 0;
  sprtpoint.width = 50;
  sprtpoint.height = 35;
  StringsOff();
  MouseMessage = 0;
  CursorType = 0;
  // The next full pointer pass turns 0 into walk mode.
  ScriptMode = 0;
}

void set_cross() {
  // Must come first: with CursorType at 0, UpdatePointer takes its plain branch, which matches the
  // 24 and 17 offsets used below.
  ClearPointerMode();
  SaveID = 0;
  MX = mouse_x - 24;
  MY = mouse_y - 17;
  UpdatePointer({mouse_x, mouse_y});
  sprtinvent.x = -1;
}

void DoMouse() {
  if (DoMouseBusy) return;
  DoMouseBusy = 1;
  // PointerPass has many early returns; wrapping it here releases the busy flag after each of
  // them.
  PointerPass();
  DoMouseBusy = 0;
}

void PointerToInventCursor() {
  sprtpoint.x = sprtcursor.x + 48;
  sprtpoint.y = sprtcursor.y;
  // The inventory screen's hit point follows the kept position: it goes back onto the pocket.
  mousey_x = std::clamp(sprtpoint.x, 0, 639);
  mousey_y = std::clamp(sprtpoint.y, 0, 479);
  // The motion counters are read and dropped before ReadMouse publishes the new position;
  // otherwise the next mouseread would add that motion to it.
  MouseRegs m;
  m.ax = 0x0B;
  mouse_int33(m);
  ReadMouse();
}
