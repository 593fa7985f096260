// What every full-screen screen of the adventure shares: entering and leaving (fade, the
// suspended timer work, files read in one piece, samples), the paced present, the 32 x 32
// software pointer with its background save, the button word and the press/release convention,
// and the fixed-size opaque block copies that draw the widgets.
//
// A screen is a modal loop that runs inside the call that opened it. It composes its whole
// picture in Screen1 and presents it once per pass; the pass shows the previous pass's picture,
// so the display always lags one pass behind the drawing.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

#include "engine/sound.h"

// The button word as the mouse driver reports it (INT 33h function 3, BX): bit 0 left, bit 1
// right.
extern uint16_t premouseb;
// A screen's result while it runs is 9; the loop ends in the pass in which it changes.
extern int32_t retval;
// 1 from the pass that handled a left press until a pass finds the left button up.
extern int32_t debounce;
// Top-left corner of the drawn pointer (mouse - 16) and the hit-test point (the mouse itself).
extern int32_t omouse_x, omouse_y, cmpx, cmpy;

constexpr int32_t kScreenRunning = 9;
constexpr int32_t kPointerSize = 32;
constexpr int32_t kPointerBytes = kPointerSize * kPointerSize;   // 1,024

// Asks the driver for the buttons and stores them in premouseb.
void addupdatemb();
inline bool LeftDown() { return (premouseb & 1) != 0; }
inline bool RightDown() { return (premouseb & 2) != 0; }

// Hit rectangles are open on all four sides: left < x < right and top < y < bottom.
constexpr bool InRect(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return left < x && x < right && top < y && y < bottom;
}
// Integer division rounded toward minus infinity (drags: one pixel up already lowers a value).
constexpr int32_t floor_div(int32_t a, int32_t b) {
  int32_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The pointer's 32 x 32 block and its background save (1,024 bytes each, rows 32 apart).
void storebackground(int32_t x, int32_t y, const uint8_t* screen, uint8_t* back);
void restorebackground(int32_t x, int32_t y, uint8_t* screen, const uint8_t* back);
// Copies the pointer image to (x, y), leaving out pixels of value 0.
void printpointer(int32_t x, int32_t y, uint8_t* screen, const uint8_t* mouse);
// The same for any block of w x h with source rows `stride` apart, leaving out value 0.
void CopyBlockMasked(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source, int32_t width,
                     int32_t height, int32_t stride);

// The one opaque block copy: a width x height block whose source rows lie `stride` bytes apart,
// to (x, y) of a 640-wide screen, every pixel written. The block must lie wholly on the screen.
void CopyBlock(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source, int32_t width,
               int32_t height, int32_t stride);
// The widget copies of the screens, each a fixed size and source stride.
void printnum(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);      // 24 x 61, 24
void printlift(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);     // 48 x 48, 48
void printdial(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);     // 95 x 95, 286
void printsdial(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);    // 44 x 43, 396
void unpressall(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);    // 312 x 71, 312
void press(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);         // 32 x 32, 312, row 71 on
void drawball(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);      // 16 x 16, 16
void printmswitch(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);  // 170 x 100, 170
void printswitch(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);   // 36 x 108, 108
void printarrow(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);    // 75 x 150, 376
void printcan(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);      // 230 x 69, 376
void printok(int32_t x, int32_t y, uint8_t* screen, const uint8_t* source);       // 146 x 69, 376

// Presents the whole work screen at the start of the next vertical retrace, so that a screen's
// passes run at the display's refresh rate and an open screen idles between them. A picture
// equal to the one it presented last is not copied again.
void ScreenPresent();
// The start of every screen: the display is taken to hold something else (the next paced
// present copies in full) and the screen has loaded no samples yet.
void ScreenBegin();

// Entering a screen that suspends the timer's work: ScreenBegin, fade the display out,
// remember `transfer` and set it to 2.
void ScreenEnter();
// Restores `transfer` to the value ScreenEnter found.
void ScreenRestoreTransfer();

// One file of a screen: its name on the CD, where it goes and how many bytes are read.
struct ScreenFile {
  const char* name;
  uint8_t* buffer;
  int32_t size;
};
// Reads `name` (through CD) in one piece: a shorter file fills what it holds and leaves the rest
// of the buffer as it was. False when the file cannot be opened.
bool ScreenReadFile(const char* name, uint8_t* buffer, int32_t size);
// Reads the files in order; false at the first that cannot be opened (those before stay read).
bool ScreenReadFiles(std::initializer_list<ScreenFile> files);
// The same for the screens to which a missing file is fatal: the program ends with
// "\nCannot open NAME\n", NAME without its folder.
void ScreenReadFileOrEnd(const char* name, uint8_t* buffer, int32_t size);

// The screen's samples: loaded through CD (kNoSample when sound is off or the file is missing),
// played once on an effects channel, and released when the screen ends. A released sample that
// still plays is heard to its end.
int32_t ScreenLoadSample(const char* name);
void ScreenPlay(int32_t slot, int32_t volume = 255, int32_t pan = 64);
void ScreenReleaseSamples();

// The end of entering: present the drawn screen, fade in, set up the pointer and its background
// save, and start the loop's state (result 9, no press held).
void ScreenShow(uint8_t* back);

// Pointer handling of a pass: one reading of mouse_x / mouse_y clamped to 16..624 x 16..464 and
// written back, and the corner and hit point derived from it.
void ScreenReadPointer();
// The buttons, then the pointer brought up to date with the motion that came before them, then
// ScreenReadPointer: a press is tested where the pointer was when it came.
void ScreenReadMouse();
// The common start of a pass: present, restore the pointer background at the old corner, read
// the buttons and the pointer (ScreenReadMouse).
void ScreenPassStart(uint8_t* back);
// The common end of a pass: save the background at the new corner and draw the pointer there.
void ScreenPassEnd(uint8_t* back, const uint8_t* pointer);
