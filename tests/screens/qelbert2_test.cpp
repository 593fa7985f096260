// The console's character screen and drawer, and the scripted results of the screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/frameloop.h"
#include "engine/screen.h"
#include "screens/bod.h"
#include "screens/dials.h"
#include "screens/lift.h"
#include "screens/overlays.h"
#include "screens/qelbert2.h"
#include "tests/engine/zeb_fixture.h"

namespace {

// The grid stores each character as its code minus 32, so a space is 0 and 'A' is 33.
uint8_t Cell(int32_t row, int32_t col) { return ClickScreen[size_t(row * kConsoleCols + col)]; }
// Reads back only columns 1 to 37, the ones text fills; columns 0 and 38 need Cell.
std::string Row(int32_t row) {
  std::string s;
  for (int32_t c = 1; c <= 37; ++c) s += char(Cell(row, c) + 32);
  return s;
}
std::string Line(char c) { return std::string(37, c); }

TEST(ConsoleText, LinesFillTheRowAndWrapToTheNext) {
  ZebTestScreen();
  qelcls();
  qelprint(Line('A').c_str());
  EXPECT_EQ(Row(1), Line('A'));
  // The wrap waits for the next character: after 37 letters the column stands at 38, still on row
  // 1, and "B" then lands at row 2, column 1.
  EXPECT_EQ(qelcolumn, 38);
  EXPECT_EQ(Cell(1, 38), 0);   // the mark goes with the last character
  qelprint("B");
  EXPECT_EQ(Cell(2, 1), 'B' - 32);
  EXPECT_EQ(Cell(1, 38), 0);
  EXPECT_EQ(qelcolumn, 2);
  EXPECT_EQ(Cell(2, 2), 0);
  qelprint("");   // only takes the mark away
  EXPECT_EQ(Cell(2, 2), 0);
  EXPECT_EQ(Cell(2, 1), 'B' - 32);
}

TEST(ConsoleText, TheNineteenthLineScrolls) {
  ZebTestScreen();
  qelcls();
  // Prints 'A' to 'S'. The 19th line pushes 'A' off the top, so 'S' ends on row 18 and row 19
  // stays blank.
  for (char c = 'A'; c < 'A' + 19; ++c) qelprint(Line(c).c_str());
  EXPECT_EQ(Row(1), Line('B'));
  EXPECT_EQ(Row(18), Line('S'));
  for (int32_t c = 0; c < kConsoleCols; ++c) EXPECT_EQ(Cell(19, c), 0) << c;
}

TEST(ConsoleText, GridDrawsGlyphsAndABlankForNumbersWithoutOne) {
  ZebTestScreen();
  // A glyph takes 256 bytes, 16 by 16 pixels, stored in order of its number.
  std::memset(MaskScreen + kConsoleGlyphBase, 3, 256);             // glyph 0
  std::memset(MaskScreen + kConsoleGlyphBase + 256 * 33, 9, 256);  // glyph 33 ('A')
  qelcls();
  ClickScreen[size_t(kConsoleCols + 1)] = 33;
  ClickScreen[size_t(kConsoleCols + 2)] = 200;
  showscreen();
  // Cell (row, col) starts at x = 8 + 16 * col, y = 9 + 16 * row, so row 1, column 1 begins at
  // (24, 25).
  EXPECT_EQ(Screen1[(9 + 16) * 640 + 8 + 16], 9);
  // Number 200 has no glyph and comes out as glyph 0; this is the cell's bottom right pixel.
  EXPECT_EQ(Screen1[(9 + 16 + 15) * 640 + 8 + 32 + 15], 3);
  EXPECT_EQ(Screen1[(9 + 16 * 19 + 15) * 640 + 8 + 16 * 38 + 15], 3);   // the last cell
  EXPECT_EQ(Screen1[(9 + 16 * 20) * 640 + 8], 0);                          // below the grid
}

TEST(ConsoleText, DrawerFramesComeFromTheirPlacesInTheSheet) {
  // Flap frames 1 and 3 lie 372 apart, two steps of 186 to the left. Tray frames 1 and 5 lie 288
  // apart, four steps of 72, and TrayIn runs up its column while TrayOut runs down.
  struct { DrawerFrame kind; int32_t frame, sx, sy, x, y; } cases[] = {
      {DrawerFrame::Flap, 1, 373, 1, 386, 409},     {DrawerFrame::Flap, 3, 1, 1, 386, 409},
      {DrawerFrame::TrayOut, 1, 74, 48, 357, 408},  {DrawerFrame::TrayOut, 5, 74, 336, 357, 408},
      {DrawerFrame::TrayIn, 1, 357, 336, 357, 408}, {DrawerFrame::TrayIn, 5, 357, 48, 357, 408},
  };
  for (auto& c : cases) {
    // Four cases draw to the same spot, so marks left by the case before could hide a wrong
    // source.
    ZebTestScreen();
    Screen2[c.sy * 640 + c.sx] = 77;
    Screen2[(c.sy + 16) * 640 + c.sx + 185] = 78;
    QelDrawer(c.kind, c.frame, 0);
    EXPECT_EQ(Screen1[c.y * 640 + c.x], 77) << c.sx << "," << c.sy;
    EXPECT_EQ(Screen1[(c.y + 16) * 640 + c.x + 185], 78) << c.sx << "," << c.sy;
  }
}

TEST(OverlaySeam, AScriptedResultIsTakenOnceWithoutRunningTheScreen) {
  NextOverlayResults.floor = 3;
  NextOverlayResults.dials = 1;
  // Zero counts as a scripted result too.
  NextOverlayResults.bod = 0;
  EXPECT_EQ(lift(0), 3);
  EXPECT_EQ(dials(), 1);
  EXPECT_EQ(bod(1, 1, 1, 1, 1, 1), 0);
  EXPECT_EQ(NextOverlayResults.floor, kNoChoice);
  // A scripted destination sets qellocation without charging a fare, so the 7 must survive.
  qelmoney = 7;
  NextOverlayResults.destination = 2;
  NextOverlayResults.phoned = 5;
  NextOverlayResults.code = 1;
  qelhits();
  qelphone();
  qelconsole();
  EXPECT_EQ(qellocation, 2);
  EXPECT_EQ(qelmoney, 7);
  EXPECT_EQ(qelphoned, 5);
  EXPECT_EQ(qelcode, 1);
  EXPECT_EQ(NextOverlayResults.destination, kNoChoice);
}

TEST(ScreenEntry, AMissingFileReturnsMinusOneWithTransferRestoredAndNothingDrawn) {
  ZebTestScreen();
  std::memset(Screen1, 5, size_t(kPlaneSize));
  // Trying both values shows that transfer is put back, not just set to a constant.
  for (int32_t kept : {0, 1}) {
    transfer = kept;
    EXPECT_EQ(lift(1), -1);
    EXPECT_EQ(dials(), -1);
    EXPECT_EQ(bod(1, 1, 1, 1, 1, 1), -1);
    EXPECT_EQ(transfer, kept);
  }
  EXPECT_TRUE(std::all_of(Screen1, Screen1 + kPlaneSize, [](uint8_t v) { return v == 5; }));
}

}  // namespace
