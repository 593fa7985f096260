// The installer's modules in-process: presenter table and banked present, drawing, panels, hit
// regions and the click machine, fonts, the entry field's limits, the path form, the progress bar,
// the list reader and the README loader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/smallfont.h"
#include "install/console.h"
#include "install/copying.h"
#include "install/directory.h"
#include "install/draw.h"
#include "install/field.h"
#include "install/finish.h"
#include "install/screen.h"
#include "install/text.h"
#include "install/widgets.h"
#include "platform/config.h"
#include "platform/display.h"
#include "platform/dosfs.h"
#include "platform/lowmem.h"
#include "tests/support/support.h"

namespace {

// Reads a pixel of the work picture, whose rows lie kPitch bytes apart. The margin beyond the
// visible 640 by 480 can be read this way too.
uint8_t Work(int x, int y) { return WorkBuffer[size_t(y * kPitch + x)]; }

// A window holds 65536 bytes, or 102 rows of 640 and 256 bytes of the next, so row 102 is split
// into 128 words before the step and 192 after it. Four boundaries fall inside the picture, each
// splitting one row. That gives 476 whole runs, 8 partial ones, 4 steps and an end mark, 489
// records.
TEST(InstallDraw, BankRunTableSplitsFourRowsAtTheWindowBoundaries) {
  int whole = 0, half = 0, steps = 0, ends = 0;
  uint32_t words = 0, source = 0;
  for (const BankRun& r : BankRunTable) {
    if (r.words == kRunEnd) ++ends;
    else if (r.words == kWindowStep) ++steps;
    else if (r.words == 320) ++whole;
    else ++half;
    // Only real runs are summed. Both markers must therefore have values no smaller than kRunEnd,
    // or the step records would spoil the totals.
    if (r.words < kRunEnd) {
      words += r.words;
      source += 2u * r.words + r.skip;
    }
  }
  EXPECT_EQ(BankRunTable.size(), 489u);
  EXPECT_EQ(whole, 476);
  EXPECT_EQ(half, 8);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(BankRunTable.back().words, kRunEnd);
  EXPECT_EQ(words * 2, 307200u);
  // Every row must move the source on by its full pitch, 640 shown bytes and 32 skipped. The skip
  // belongs to the last run of a row, so the first half of a split row has none.
  EXPECT_EQ(source, 480u * 672u);
  // Row 102 starts at record 102: (128, 0), a step, (192, 32).
  EXPECT_EQ(BankRunTable[102].words, 128);
  EXPECT_EQ(BankRunTable[102].skip, 0);
  EXPECT_EQ(BankRunTable[103].words, kWindowStep);
  EXPECT_EQ(BankRunTable[104].words, 192);
  EXPECT_EQ(BankRunTable[104].skip, 32);
  // Words left in the window when each boundary comes: 65536 is 256 bytes into row 102, 131072 is
  // 512 into row 204, 196608 is 128 into row 307 and 262144 is 384 into row 409.
  const uint16_t before[] = {128, 256, 64, 192};
  int k = 0;
  for (size_t i = 1; i < BankRunTable.size(); ++i) {
    if (BankRunTable[i].words != kWindowStep) continue;
    EXPECT_EQ(BankRunTable[i - 1].words, before[k++]);
  }
}

// The step is the number of granules in a 64 KB window, so 16 KB gives 4. Values that cannot be
// used, here 0, 3 and 128, give 64, the same step as a granularity of 1 KB.
TEST(InstallDraw, BankStepFollowsTheGranularity) {
  const std::pair<uint32_t, uint32_t> cases[] = {{64, 1}, {32, 2}, {16, 4}, {8, 8}, {4, 16},
                                                 {2, 32}, {1, 64}, {0, 64}, {3, 64}, {128, 64}};
  for (auto [gran, step] : cases) EXPECT_EQ(BankStepFor(gran), step) << gran;
}

TEST(InstallDraw, PresentShowsTheVisibleAreaAtEveryGranularity) {
  for (uint32_t gran : {64u, 4u, 1u}) {
    // The granularity is set before the drawing state and the mode, and BankStep is checked only
    // after both.
    platform_config_mut().gran_kb = gran;
    ResetDrawing();
    SetVesaMode(0x101);
    EXPECT_EQ(BankStep, 64 / gran);
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kPitch; ++x)
        WorkBuffer[size_t(y * kPitch + x)] = x >= 640 || y >= 480 ? 0xEE : uint8_t((x * 7 + y * 13) % 239);
    PresentScreen(WorkBuffer.data());
    // Video memory has rows of 640 bytes without a margin, so its index uses 640 while Work uses
    // kPitch. A present that failed to skip the margin would shift every row after the first.
    const uint8_t* vram = display_vram();
    int wrong = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) wrong += vram[y * 640 + x] != Work(x, y);
    EXPECT_EQ(wrong, 0) << gran;
    // The picture ends at byte 307200, inside the fifth window, so the last position is 4 windows
    // on: 4 at 64 KB, 64 at 4 KB and 256 at 1 KB.
    EXPECT_EQ(display_window_position(), 4 * BankStep) << gran;
  }
  // The configuration is shared by the whole process, so the granularity goes back to 64 for the
  // tests that follow.
  platform_config_mut().gran_kb = 64;
}

// FillRect leaves out its right and bottom coordinates, so (0, 0, 640, 480) covers the screen
// exactly. FrameRect paints both corners it is given.
TEST(InstallDraw, FillsAreHalfOpenOutlinesLieOnTheEdges) {
  ResetDrawing();
  SetFillColour(9);
  FillRect(0, 0, 640, 480);
  int inside = 0, margin = 0;
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kPitch; ++x) (x < 640 && y < 480 ? inside : margin) += Work(x, y) == 9;
  EXPECT_EQ(inside, 640 * 480);
  EXPECT_EQ(margin, 0);
  ResetDrawing();
  SetFillColour(5);
  FrameRect(10, 20, 30, 25);
  int count = 0;
  for (uint8_t p : WorkBuffer) count += p == 5;
  // Two rows of 21 pixels and two columns of 4 between them make 50, with each corner counted
  // once.
  EXPECT_EQ(count, 2 * (30 - 10 + 1) + 2 * (25 - 20 - 1));
  EXPECT_EQ(Work(30, 25), 5);
  EXPECT_EQ(Work(11, 21), 0);
}

// The 16 by 16 pointer is drawn whole, without clipping at the screen edge. At (639, 479) it
// reaches (654, 494), so the margin right of and below the picture must have room for it.
TEST(InstallDraw, PointerAtTheLastPixelLandsInTheMargin) {
  ResetDrawing();
  PointerImage.fill(3);
  PointerImage[1] = 0;   // transparent
  SetPointerPos(639, 479);
  DrawPointer();
  EXPECT_EQ(DisplayBuffer[size_t(479 * kPitch + 639)], 3);
  EXPECT_EQ(DisplayBuffer[size_t(479 * kPitch + 640)], 0);
  EXPECT_EQ(DisplayBuffer[size_t(494 * kPitch + 654)], 3);
  int painted = 0;
  for (uint8_t p : DisplayBuffer) painted += p == 3;
  EXPECT_EQ(painted, 255);
  EXPECT_EQ(Work(639, 479), 0);   // the work picture never gets the pointer
}

// The panel's own rectangle is the innermost of three frames, and the other two lie one and two
// pixels outside it. The shadow begins just past the outermost frame, is five pixels wide, and
// starts two pixels in from the panel's top and left coordinates.
TEST(InstallWidgets, PanelPixelsMatchTheirColours) {
  ResetDrawing();
  SetFillColour(1);
  FillRect(150, 200, 500, 400);
  DrawPanel(200, 240, 440, 350);
  auto expected = [](int x, int y) -> int {
    // True on the one-pixel ring that lies d pixels outside the panel's rectangle.
    auto on_frame = [&](int d) {
      return ((x == 200 - d || x == 440 + d) && y >= 240 - d && y <= 350 + d) ||
             ((y == 240 - d || y == 350 + d) && x >= 200 - d && x <= 440 + d);
    };
    if (on_frame(2)) return 48;
    if (on_frame(1)) return 32;
    if (on_frame(0)) return 16;
    if (x >= 201 && x <= 439 && y >= 241 && y <= 349) return 239;
    if ((x >= 443 && x <= 447 && y >= 242 && y <= 357) || (y >= 353 && y <= 357 && x >= 202 && x <= 447))
      return 214;
    return 1;
  };
  int wrong = 0;
  // The area compared is exactly the background filled with 1, so a stray pixel around the panel
  // or its shadow counts as wrong too.
  for (int y = 200; y < 400; ++y)
    for (int x = 150; x < 500; ++x) wrong += Work(x, y) != expected(x, y);
  EXPECT_EQ(wrong, 0);
}

// The edges are not part of a region: 10 to 20 accepts 11 to 19. Adding an id that is still live,
// or adding to a full table, returns 0 and changes nothing, as does removing an unknown id.
// Removal closes the gap and keeps the order of the rest.
TEST(InstallWidgets, RegionsHitStrictlyInsideInTheOrderAdded) {
  ResetWidgets();
  ASSERT_EQ(AddHitRegion(1, 10, 10, 20, 20), 1);
  const HitRegion& r = HitRegions[0];
  EXPECT_TRUE(InsideRegion(r, 11, 11));
  EXPECT_TRUE(InsideRegion(r, 19, 19));
  for (auto [x, y] : {std::pair{10, 15}, {20, 15}, {15, 10}, {15, 20}}) EXPECT_FALSE(InsideRegion(r, x, y));
  EXPECT_EQ(AddHitRegion(1, 0, 0, 100, 100), 0);   // a live id keeps its rectangle
  EXPECT_EQ(HitRegions[0].x2, 20);
  EXPECT_EQ(AddHitRegion(2, 0, 0, 100, 100), 1);
  EXPECT_EQ(AddHitRegion(3, 0, 0, 100, 100), 1);
  EXPECT_EQ(RemoveHitRegion(1), 1);
  EXPECT_EQ(HitRegionCount, 2);
  EXPECT_EQ(HitRegions[0].id, 2);
  EXPECT_EQ(HitRegions[1].id, 3);
  EXPECT_EQ(RemoveHitRegion(7), 0);
  // Ids 2 and 3 are still present, so six more bring the table to its eight entries.
  for (int id = 4; id <= 9; ++id) EXPECT_EQ(AddHitRegion(id, 0, 0, 1, 1), 1);
  EXPECT_EQ(HitRegionCount, kHitRegionCapacity);
  EXPECT_EQ(AddHitRegion(10, 0, 0, 1, 1), 0);   // a full table refuses
  ResetWidgets();
}

// MouseStep takes the button state and a relative movement. A release stores the pointer's place
// in ClickX and ClickY, and GetClickedRegion later looks that place up and uses it up.
// GetPressedRegion instead follows the pointer while the button is down.
TEST(InstallWidgets, ClickMachineTakesTheReleaseOnceAtItsPlace) {
  ResetWidgets();
  ResetScreenState();
  SetPointerPos(320, 240);
  AddHitRegion(1, 225, 285, 289, 331);   // the OK button of the question
  EXPECT_EQ(GetClickedRegion(), 0);      // the starting pair (0, 0) is a click outside
  EXPECT_EQ(GetClickedRegion(), 0);
  MouseStep(0, -60, 60);                 // to (260, 300)
  MouseStep(1, 0, 0);                    // press
  EXPECT_EQ(GetPressedRegion(), 1);
  MouseStep(1, 100, 0);                  // dragged off: pressed shows nothing
  EXPECT_EQ(GetPressedRegion(), 0);
  // The pointer stood at (360, 300) after the drag, so this step brings it to (288, 330), the last
  // pixel inside the region's corner at (289, 331).
  MouseStep(0, -72, 30);                 // released at (288, 330): inside
  EXPECT_EQ(ClickX, 288);
  EXPECT_EQ(ClickY, 330);
  EXPECT_EQ(GetPressedRegion(), 0);
  EXPECT_EQ(GetClickedRegion(), 1);
  EXPECT_EQ(GetClickedRegion(), 0);      // taken once
  MouseStep(2, -63, 0);                  // a right-button press at (225, 330): on the edge
  MouseStep(0, 0, 0);
  EXPECT_EQ(GetClickedRegion(), 0);
  // The first click is at (235, 330), inside the region, and the second at the right edge of the
  // screen, outside. Had the first been kept, the take would return 1.
  MouseStep(1, 10, 0);                   // two clicks before a take: the second counts
  MouseStep(0, 0, 0);
  MouseStep(1, 500, 0);
  MouseStep(0, 0, 0);
  EXPECT_EQ(PointerX, 639);              // clamped
  EXPECT_EQ(GetClickedRegion(), 0);
  // From 639 the pointer comes back to (259, 330), inside the region, so only the new press can
  // explain the 0.
  MouseStep(1, -380, 0);                 // a release followed by a new press is dropped
  MouseStep(0, 0, 0);
  MouseStep(1, 0, 0);
  EXPECT_EQ(GetClickedRegion(), 0);
  MouseStep(0, 0, -1000);
  EXPECT_EQ(PointerY, 0);
  ResetWidgets();
}

// Both print calls return the width of the text, not the column where it ends: the empty string
// gives 0 although it is placed at 10. A space is 6 wide in the large font and 5 in the small one.
TEST(InstallText, AdvancesAndShadesOfBothFonts) {
  ResetDrawing();
  SetTextShades(0, 240, 241, 242, 243, 244);
  const std::pair<const char*, std::pair<int, int>> cases[] = {
      {"", {0, 0}}, {"W", {20, 14}}, {"  ", {12, 10}}, {"c:\\vorlix", {80, 50}}};
  for (const auto& [text, adv] : cases) {
    SetText(text);
    SetTextPos(10, 10);
    EXPECT_EQ(PrintTextLarge(), adv.first) << text;
    EXPECT_EQ(PrintTextSmall(), adv.second) << text;
  }
  ResetDrawing();
  SetText("");
  PrintTextSmall();
  // An empty text must leave the whole picture untouched. ASSERT stops at the first stray pixel
  // instead of reporting each one.
  for (uint8_t p : WorkBuffer) ASSERT_EQ(p, 0);
  // The six arguments are shade slots 0 to 5, given distinct values here so that a painted pixel
  // tells which slot it came from.
  SetTextShades(100, 101, 102, 103, 104, 105);
  SetText("A");
  SetTextPos(20, 30);
  PrintTextSmall();
  EXPECT_EQ(Work(24, 31), 100);   // row 1, column 4: slot 0
  EXPECT_EQ(Work(23, 31), 105);   // column 3: slot 5
  EXPECT_EQ(Work(21, 34), 102);   // row 4, column 1: slot 2
  EXPECT_EQ(Work(22, 30), 0);     // row 0 is empty
}

// Rows painted by each SmallFont glyph.
TEST(InstallText, SmallFontGlyphsKeepTheirRowsAndColumns) {
  // The glyphs in codes share their first and last painted row, both inclusive.
  struct Rows { const char* codes; int first, last; };
  const Rows table[] = {
      {"*", 0, 6}, {"^", 0, 7}, {"\"'`", 1, 4},
      {"!#%&/\\0123456789ABCDEFGHIJKLMNOPRSTUVWXYZbdfhikl", 1, 11}, {"?Q", 1, 12}, {"${", 1, 13},
      {"()[]j", 1, 14}, {"@", 1, 15}, {"+", 2, 9}, {"t", 2, 11}, {":<>", 3, 10},
      {"acemnorsuvwxz", 4, 11}, {";", 4, 13}, {"pqy", 4, 14}, {"g", 4, 15}, {"-", 5, 6},
      {"=", 5, 9}, {".", 10, 11}, {",", 10, 13}, {"_", 12, 13}};
  int covered = 0;
  for (const Rows& r : table) {
    for (const char* p = r.codes; *p; ++p, ++covered) {
      const int code = uint8_t(*p);
      const uint8_t* cells = SmallGlyphCells(code);
      // The limits start outside the cell, so a glyph without ink keeps 99 and -1 and fails the
      // comparison.
      int top = 99, bottom = -1, left = 99, right = -1;
      for (int row = 0; row < kSmallRows; ++row)
        for (int col = 0; col < kSmallCols; ++col)
          if (cells[row * kSmallCols + col]) {
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, col);
            right = std::max(right, col);
          }
      EXPECT_EQ(top, r.first) << char(code);
      EXPECT_EQ(bottom, r.last) << char(code);
      const int width = SmallGlyphAdvance(code);
      EXPECT_EQ(left, code == '{' ? 1 : 0) << char(code);
      // The last painted column is two less than the advance, which leaves one empty column before
      // the next glyph. The 'A' drawn below ends at column 8 and so advances by 10. The brace is
      // the one exception.
      EXPECT_EQ(right, code == '{' ? 13 : width - 2) << char(code);
    }
  }
  // Codes 33 to 123 make 91.
  EXPECT_EQ(covered, 91);   // every glyph but the space
  for (int i = 0; i < kSmallRows * kSmallCols; ++i) EXPECT_EQ(SmallGlyphCells(' ')[i], 0);
  // The digits are shade slots and a dot is an empty cell. The glyph stores the slot plus one
  // because 0 means no ink, so a '5' here is 6 in the cells.
  const char* a[] = {"..........", "...505....", "..30003...", "..50305...", ".2002002..",
                     ".305.503..", ".503.305..", "200000002.", "300000003.", "503...305.",
                     "002...200.", "00.....00."};
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 10; ++col) {
      const uint8_t cell = SmallGlyphCells('A')[row * kSmallCols + col];
      EXPECT_EQ(cell, a[row][col] == '.' ? 0 : a[row][col] - '0' + 1) << row << "," << col;
    }
}

// The field's limit: a character is taken while the text drawn with its cursor, plus 16, is
// narrower than the field.
int FieldLength(const char* start, char typed, int times) {
  // FieldKey judges the room by e.drawn, so the width must be measured again after every key. With
  // a stale width the field would take too many characters or refuse ones that fit.
  FieldEdit e;
  FieldStart(e, start, 320);
  e.drawn = TextAdvanceLarge(e.work.data());
  for (int i = 0; i < times; ++i) {
    FieldKey(e, uint8_t(typed));
    e.drawn = TextAdvanceLarge(e.work.data());
  }
  return int(e.length);
}

// At 320 wide, a key is taken while the drawn width is under 304. A large 'W' is 20 wide: 14 of
// them with the cursor are still below that, 15 with the cursor are not.
TEST(InstallField, TextStopsGrowingAtTheFieldWidth) {
  EXPECT_EQ(FieldLength("", '.', 100), 73);
  EXPECT_EQ(FieldLength("", 'W', 100), 15);
  EXPECT_EQ(FieldLength("", 8, 3), 0);             // Backspace on an empty text
  EXPECT_EQ(FieldLength("c:\\vorlix", '|', 3), 9);  // codes above 123 are ignored
  EXPECT_EQ(FieldLength("c:\\vorlix", 9, 3), 9);    // so is Tab
  FieldEdit e;
  FieldStart(e, "", 320);
  for (int i = 0; i < 100; ++i) {
    FieldKey(e, 'W');
    e.drawn = TextAdvanceLarge(e.work.data());
  }
  FieldKey(e, 8);
  // Without this new measurement the next key would still be judged by the width of 15 letters and
  // be refused.
  e.drawn = TextAdvanceLarge(e.work.data());
  FieldKey(e, 'W');                                 // room for one more at once
  EXPECT_EQ(e.length, 15u);
  // The working text carries the cursor at its end, which the length of 15 does not count.
  EXPECT_STREQ(e.work.data(), "WWWWWWWWWWWWWWW_");
}

TEST(InstallDirectory, PathFormAndItsMessages) {
  // A null message stands for two outcomes: an accepted path, and a refusal without a text, as
  // when the drive part is wrong or nothing follows it.
  struct Case { const char* path; int ok; const char* message; };
  const Case cases[] = {
      {"c:\\vorlix", 1, nullptr}, {"c:\\vorlix\\", 1, nullptr}, {"c:\\vorlix\\\\", 0, "len=0"},
      {"c:\\abcdefgh\\abcdefgh", 1, nullptr},
      {"c:\\abcdefghi", 0, "ERROR:Dos path names are limited to 8 characters!"},
      {"c:\\a\\abcdefghi", 0, "ERROR:Dos path names are limited to 8 characters!"},
      {"c:\\a\\\\b", 0, "len=0"}, {"c:\\", 0, "isalphnum()!"}, {"vorlix", 0, nullptr},
      {"1:\\vorlix", 0, nullptr}, {"c:", 0, nullptr}, {"", 0, nullptr},
      {"c:\\vor.lix", 0, "isalphnum()!"}, {"c:\\vor lix", 0, "isalphnum()!"},
      {"c:\\vor_lix", 0, "isalphnum()!"}, {"c:\\v\xe9", 0, "isalphnum()!"},
      {"c:\\abcdefgh.", 0, "isalphnum()!"},   // the character test comes before the length
      {"c:\\a.\\\\", 0, "isalphnum()!"},       // the first fault from the left
      {"D:\\Games\\Vorlix", 1, nullptr},
  };
  for (const Case& c : cases) {
    // The start value is neither null nor an expected text, so the function has to write the
    // message in every case, also when the path is accepted.
    const char* message = "unset";
    EXPECT_EQ(InstallPathForm(c.path, message), c.ok) << c.path;
    if (c.message) {
      EXPECT_STREQ(message, c.message) << c.path;
    } else {
      EXPECT_EQ(message, nullptr) << c.path;
    }
  }
  // CheckInstallPath changes its argument: the one closing backslash that the path form allows is
  // removed.
  std::string trailing = "c:\\vorlix\\";
  EXPECT_EQ(CheckInstallPath(trailing), 1);
  EXPECT_EQ(trailing, "c:\\vorlix");
}

// The expected ends fit 162 + 319 * done / total, rounded down: a third adds 106 and gives 268,
// two thirds add 212 and give 374, and a full bar ends at 481.
TEST(InstallCopying, ProgressBarEnds) {
  EXPECT_EQ(ProgressBarEnd(1, 3), 268);
  EXPECT_EQ(ProgressBarEnd(2, 3), 374);
  EXPECT_EQ(ProgressBarEnd(3, 3), 481);
  EXPECT_EQ(ProgressBarEnd(1, 1), 481);
  EXPECT_EQ(ProgressBarEnd(1, 1000), 162);
}

// Writes the bytes as install.ini in the host directory and reads them back by the DOS name. The
// caller must have mapped that directory with dosfs_init first.
std::vector<std::string> ListEntries(const std::string& dir, const std::string& bytes) {
  write_text(dir + "/install.ini", bytes);
  DosFile* f = dos_fopen("install.ini", "rb");
  std::vector<std::string> names;
  std::string name;
  while (ReadListEntry(f, name)) names.push_back(name);
  dos_fclose(f);
  return names;
}

// A read takes at most 79 characters, since the eightieth byte holds the terminator. The entry
// ends at its CR; without a CR the line feed stays in the name. An empty line is an entry of its
// own, while an empty file gives none.
TEST(InstallCopying, ListEntriesAreEightyByteLineReadsCutAtTheirCr) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(dosfs_init("C=" + dir.path, dir.path, error)) << error;
  using V = std::vector<std::string>;
  const std::string n77(77, 'n'), n78(78, 'm');
  EXPECT_EQ(ListEntries(dir.path, "a.dat\r\nsmack\\b.smk\r\nlast"), (V{"a.dat", "smack\\b.smk", "last"}));
  EXPECT_EQ(ListEntries(dir.path, "a\r\n\r\nb\r\n"), (V{"a", "", "b"}));
  EXPECT_EQ(ListEntries(dir.path, "lf\nx\r\n"), (V{"lf\n", "x"}));
  EXPECT_EQ(ListEntries(dir.path, n77 + "\r\n"), (V{n77}));
  // 78 letters and the CR fill the read, so the line feed is left over and comes back as an entry
  // of its own.
  EXPECT_EQ(ListEntries(dir.path, n78 + "\r\n"), (V{n78, "\n"}));
  EXPECT_EQ(ListEntries(dir.path, std::string(200, 'z')), (V{std::string(79, 'z'), std::string(79, 'z'), std::string(42, 'z')}));
  EXPECT_EQ(ListEntries(dir.path, ""), V{});
}

// A line is read in pieces of up to 254 characters, then tabs become six spaces and codes outside
// 32 to 123 become one space each. What remains is cut at 99 characters or at the page's right
// limit, whichever comes first.
TEST(InstallFinish, ReadmeLinesAreExpandedFilteredAndCut) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(dosfs_init("C=" + dir.path, dir.path, error)) << error;
  // Nothing has been written yet, so the loader puts its error message in the page as the only
  // line.
  LoadReadme("readme.txt");
  ASSERT_EQ(ReadmeLineCount, 1);
  EXPECT_STREQ(ReadmeLines[0], "Error. Could not open README file.");

  std::string text = "\tTab\r\nA|b~c{d}\x01\r\n";
  text += std::string(120, 'i') + "\r\n";   // narrow glyphs: cut at 99 characters
  text += std::string(120, 'W') + "\r\n";   // wide glyphs: cut before column 671
  text += std::string(254, 'x') + "\n";     // a full piece, then an empty line
  text += std::string(254, '\t') + "\n";    // the worst case of tabs, then an empty line
  text += "last";
  write_text(dir.path + "/readme.txt", text);
  LoadReadme("readme.txt");
  ASSERT_EQ(ReadmeLineCount, 9);
  EXPECT_STREQ(ReadmeLines[0], "      Tab");
  EXPECT_STREQ(ReadmeLines[1], "A b c{d  ");
  EXPECT_EQ(std::string(ReadmeLines[2]), std::string(99, 'i'));
  // The page gives 627 columns, enough for 44 letters of width 14, or 89 of width 7 in the next
  // check.
  EXPECT_EQ(std::string(ReadmeLines[3]), std::string((671 - 45 + 1) / 14, 'W'));
  EXPECT_EQ(std::string(ReadmeLines[4]), std::string((671 - 45 + 1) / 7, 'x'));
  EXPECT_STREQ(ReadmeLines[5], "");
  // The 254 tabs grow to 1524 spaces before the cut. At 5 columns each, 99 spaces fit the page, so
  // here the character limit decides.
  EXPECT_EQ(std::string(ReadmeLines[6]), std::string(99, ' '));
  EXPECT_STREQ(ReadmeLines[7], "");
  EXPECT_STREQ(ReadmeLines[8], "last");

  std::string many;
  for (int i = 0; i < 1500; ++i) many += "line " + std::to_string(i) + "\r\n";
  write_text(dir.path + "/readme.txt", many);
  LoadReadme("readme.txt");
  EXPECT_EQ(ReadmeLineCount, 1000);
  // Counting starts at 0, so the first 1000 lines are kept and the later ones dropped.
  EXPECT_STREQ(ReadmeLines[999], "line 999");

  // Megabytes in one line: its first 1000 pieces, each cut to what fits the page.
  write_text(dir.path + "/readme.txt", std::string(4 << 20, 'k'));
  LoadReadme("readme.txt");
  EXPECT_EQ(ReadmeLineCount, 1000);
  EXPECT_EQ(std::string(ReadmeLines[999]), std::string((671 - 45 + 1) / 7, 'k'));
  // Binary bytes: a page of spaces and what survives the filter, never a crash.
  std::string binary;
  // 37 is odd, so each stretch of 256 bytes holds every byte value once, including zero, tab, CR
  // and line feed.
  for (int i = 0; i < 70000; ++i) binary.push_back(char((i * 37) & 255));
  write_text(dir.path + "/readme.txt", binary);
  LoadReadme("readme.txt");
  EXPECT_GT(ReadmeLineCount, 0);
  for (int i = 0; i < ReadmeLineCount; ++i)
    for (const char* p = ReadmeLines[size_t(i)]; *p; ++p) ASSERT_TRUE(*p >= 32 && *p <= 123);
  write_text(dir.path + "/readme.txt", "");
  LoadReadme("readme.txt");
  // An empty file that exists gives no lines, unlike a missing one, which gives the error line.
  EXPECT_EQ(ReadmeLineCount, 0);
  FreeReadme();
}

// The text screen the installer leaves on shows what it prints, in its own glyphs: light grey on
// black, a line end starting the next line at the left, the page scrolling up past its last line.
TEST(InstallConsole, TheTextScreenShowsThePrintedLinesInTheInstallersGlyphs) {
  RealModeRegs r{};
  // BIOS mode 3 is the text page of 80 by 25. The font is loaded after it, since a mode set brings
  // in the BIOS font.
  r.eax = 0x0003;
  dpmi_real_int(0x10, r);
  LoadTextFont();
  const auto glyphs = TextFontGlyphs();
  const std::string question = "Sound set-up: which audio device should the games play through?";
  const std::string prompt = "Number (1-3, Enter alone for 1): ";
  std::string printed = "c:\nType VORLIX to start the fun!\n";
  for (int i = 0; i < 22; ++i) printed += "Line " + std::to_string(i) + "\n";
  // The prompt has no line end. One more would scroll the page again and move every row checked
  // below up by one.
  printed += question + "\n" + prompt;
  testing::internal::CaptureStdout();
  ConsolePrint(printed);
  // ConsolePrint must also send the same text, unchanged, to standard output.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), printed);
  std::vector<uint8_t> rgb(640 * 400 * 3);
  int w = 0, h = 0;
  display_snapshot_rgb(rgb.data(), &w, &h);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 400);
  // 26 lines on a page of 25: the first has scrolled away.
  auto row_text = [&](int row, const std::string& text) {
    // All 80 columns are compared, with spaces after the text, so remains of a line that scrolled
    // away make the row fail.
    for (int col = 0; col < 80; ++col) {
      const uint8_t c = col < int(text.size()) ? uint8_t(text[size_t(col)]) : ' ';
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
          // A glyph is 16 bytes, one for each row, with the leftmost pixel in the top bit.
          const bool ink = (glyphs[size_t(c * 16 + y)] << x) & 0x80;
          const uint8_t* p = &rgb[size_t(((row * 16 + y) * 640 + col * 8 + x) * 3)];
          if (p[0] != (ink ? 0xAA : 0) || p[1] != p[0] || p[2] != p[0]) return false;
        }
    }
    return true;
  };
  // With the first line gone, this one is row 0, and "Line n" stands on row n + 1.
  EXPECT_TRUE(row_text(0, "Type VORLIX to start the fun!"));
  EXPECT_TRUE(row_text(22, "Line 21"));
  EXPECT_TRUE(row_text(23, question));
  EXPECT_TRUE(row_text(24, prompt));
  // Every character the installer prints has ink of its own.
  for (int c = '!'; c <= '{'; ++c) {
    int ink = 0;
    for (int y = 0; y < 16; ++y) ink += glyphs[size_t(c * 16 + y)] != 0;
    EXPECT_GT(ink, 0) << char(c);
  }
}

}  // namespace
