/*
 * Keeps the console's text as glyph numbers in ClickScreen and draws it, along with the disc
 * drawer's frames, into Screen1; it also rings the phone. Printing changes the grid, `showscreen`
 * redraws it whole and ScreenPresent follows, whereas the clearing calls leave presenting to the
 * caller. The glyphs must already be in MaskScreen and the drawer's sheet in Screen2.
 */
#include "screens/qelbert2.h"

#include <algorithm>
#include <cstring>

#include "engine/random.h"
#include "engine/screen.h"
#include "platform/sound.h"
#include "screens/toolkit.h"

int32_t qellocation = 0, qelmoney = 0;
int32_t qelcango1 = 0, qelcango2 = 0, qelcango3 = 0, qelcango4 = 0, qelcango5 = 0, qelcango6 = 0,
        qelcango7 = 0;
int32_t qelcost1 = 0, qelcost2 = 0, qelcost3 = 0, qelcost4 = 0, qelcost5 = 0, qelcost6 = 0, qelcost7 = 0;
int32_t qeltempcost = 0, qelcantemp = 0, qelopt = 0;
int32_t qelcds = 0, qelphoned = 0, qelcode = 0, consoleon = 0;
int32_t qeltag2 = kNoSample;
int32_t qelcursor = kConsoleCols + 1;
int32_t qelcolumn = 1;

namespace {

constexpr int32_t kRingWait = 150;   // 2.4 s in the sound kit's 16 ms units
constexpr int32_t kCells = kConsoleCols * kConsoleRows;   // 780
constexpr int32_t kLastRowStart = 19 * kConsoleCols;

uint8_t* Grid() { return ClickScreen.data(); }

// The cursor goes to cell 40, column 1 of the second row.
void FillGrid(uint8_t glyph) {
  std::memset(Grid(), glyph, kCells);
  showscreen();
  qelcursor = kConsoleCols + 1;
  qelcolumn = 1;
}

}  // namespace

void qelcall() {
  int32_t rings = ZebRandom() % 4 + 2;
  for (int32_t i = 0; i < rings; ++i) {
    ScreenPlay(qeltag2);
    AIL_delay(kRingWait);
  }
}

void showscreen() {
  const uint8_t* glyphs = MaskScreen + kConsoleGlyphBase;
  for (int32_t j = 0; j < kConsoleRows; ++j)
    for (int32_t i = 0; i < kConsoleCols; ++i) {
      uint8_t g = Grid()[j * kConsoleCols + i];
      if (g >= kConsoleGlyphs) g = 0;   // no glyph: a blank
      // A glyph is 256 bytes, so 'A', glyph 33, starts 8448 bytes past the base.
      CopyBlock(8 + 16 * i, 9 + 16 * j, Screen1, glyphs + 256 * g, 16, 16, 16);
    }
}

void qelcls() { FillGrid(0); }
void qelclsoff() { FillGrid(kOffGlyph); }

void qelprint(const char* text) {
  uint8_t* grid = Grid();
  for (; *text; ++text) {
    // Columns 1..37 take text. The 38th character finds `qelcolumn` at 39, so the mark in column
    // 38 is wiped and adding 2 skips to column 1 of the next row: cell 77 becomes 79.
    if (++qelcolumn == kConsoleCols) {
      qelcolumn = 2;
      grid[qelcursor] = 0;
      qelcursor += 2;
    }
    // Counting from 0, rows 2..19 move up by one when the cursor reaches row 19. Row 0 stays put,
    // and the new text goes to row 18.
    if (qelcursor == kLastRowStart + 1) {
      std::memmove(grid + kConsoleCols, grid + 2 * kConsoleCols, 18 * kConsoleCols);
      std::memset(grid + kLastRowStart, 0, kConsoleCols);
      qelcursor = 18 * kConsoleCols + 1;
    }
    uint8_t code = uint8_t(*text);
    grid[qelcursor] = uint8_t(code >= 32 ? code - 32 : 0);
    // The next character overwrites this mark, and the end of the call wipes the last one.
    grid[++qelcursor] = kCursorGlyph;
    showscreen();
    ScreenPresent();
  }
  grid[qelcursor] = 0;
  showscreen();
  ScreenPresent();
}

void QelDrawer(DrawerFrame kind, int32_t frame, int32_t wait_units) {
  int32_t k = std::clamp(frame, 1, kind == DrawerFrame::Flap ? 3 : 5) - 1;
  if (kind == DrawerFrame::Flap) {
    static constexpr int32_t kFlapX[3] = {373, 187, 1};
    CopyBlock(386, 409, Screen1, Screen2 + 1 * kScreenWidth + kFlapX[k], 186, 17, kScreenWidth);
  } else {
    int32_t sx = kind == DrawerFrame::TrayOut ? 74 : 357;
    // Frames lie 72 rows apart: tray-out reads from 48 down to 336, tray-in reads its own column
    // from 336 back up to 48.
    int32_t sy = kind == DrawerFrame::TrayOut ? 48 + 72 * k : 336 - 72 * k;
    CopyBlock(357, 408, Screen1, Screen2 + sy * kScreenWidth + sx, 283, 72, kScreenWidth);
  }
  ScreenPresent();
  AIL_delay(wait_units);
}

constexpr int32_t kDrawerWait = 10;   // 160 ms
void qelflap1() { QelDrawer(DrawerFrame::Flap, 1, kDrawerWait); }
void qelflap2() { QelDrawer(DrawerFrame::Flap, 2, kDrawerWait); }
void qelflap3() { QelDrawer(DrawerFrame::Flap, 3, kDrawerWait); }
void qeltray1() { QelDrawer(DrawerFrame::TrayOut, 1, kDrawerWait); }
void qeltray2() { QelDrawer(DrawerFrame::TrayOut, 2, kDrawerWait); }
void qeltray3() { QelDrawer(DrawerFrame::TrayOut, 3, kDrawerWait); }
void qeltray4() { QelDrawer(DrawerFrame::TrayOut, 4, kDrawerWait); }
void qeltray5() { QelDrawer(DrawerFrame::TrayOut, 5, kDrawerWait); }

void qelcd() {
  qelflap2();
  qelflap3();
  qeltray1();
  qeltray2();
  qeltray3();
  qeltray4();
  qeltray5();
  AIL_delay(40);
  QelDrawer(DrawerFrame::TrayIn, 1, 50);
  for (int32_t k = 2; k <= 5; ++k) QelDrawer(DrawerFrame::TrayIn, k, kDrawerWait);
  qelflap2();
  qelflap1();
}
