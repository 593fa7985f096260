// The pointer: mouse reading, the pointer picture, the click map, the hotspot label and the
// click dispatch (a click becomes a walk or a script event for DoScript).
#pragma once
#include <array>
#include <cstdint>

#include "engine/sprites.h"

constexpr int32_t kPointerPicture = 1750;    // one 50 x 35 pointer picture
constexpr int32_t kExitPicture = 21000;      // the pointer over an exit area
constexpr int32_t kUnknownObject = 254;      // a click-map value without an object record

// The position kept by the program (clamped to the screen), the driver's button bits, and the
// copies the rest of the program reads.
extern int32_t mousey_x, mousey_y, mousey_b;
extern int32_t mouse_x, mouse_y;
extern int32_t l_button, r_button;   // 2 up, 1 pressed and not yet taken, 0 taken

extern int32_t PanOn;         // non-zero while the verb panel is open
extern int32_t CursorType;    // offset of the verb's picture pair in PointBuffer, 0 = plain
extern int32_t ModePos;       // verb position on the panel 0..4
extern int32_t ScriptMode;    // verb code 1..5, 6 walk (0 becomes 6)

// Click map.
extern std::array<uint8_t, 30> CANCELOBJECTLIST;   // 1 = object switched off
extern int32_t ClickID, ClickAddr, SavedClickAddr;
extern int32_t clickidold;
extern int32_t IsOnX, IsOnY;
extern int32_t EXITFLOORCHECK, EXITFLAG;

// The hotspot label (text slot 16).
extern const char* LabelText;
extern int32_t LabelX, LabelY, MouseMessage;

extern int32_t DoMouseBusy;   // the pointer logic is running (it must not run twice at once)
inline int32_t& MX = sprtpoint.x;
inline int32_t& MY = sprtpoint.y;

struct HotPoint {
  int32_t x, y;
};

void mouseset();
void mouseread();
void ReadMouse();
// Looks up the object under the hot point of a pointer sprite whose top-left is (x, y).
HotPoint ClickObjectAt(int32_t x, int32_t y);
void UpdatePointer(HotPoint hot);
int32_t PointerOverInventIcon();
void FINDFLOORPOINT(HotPoint hot);
void set_ison(int32_t object);
// Back to the plain pointer: no carried item shown, no verb, no label.
void ClearPointerMode();
void set_cross();
// The pointer back at the inventory cursor (48 pixels to its right), the motion made meanwhile
// discarded.
void PointerToInventCursor();
void DoMouse();
// The name shown for an object number of the click map: its record's name, or the unknown-object
// text for 254 and for numbers the location has no record for.
const char* ObjectLabel(int32_t object);
