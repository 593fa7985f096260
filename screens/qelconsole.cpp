// The cloning room's console: an on-screen keyboard, a power switch, a way out and a disc drawer
// around the character screen of qelbert2.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/palette.h"
#include "engine/pointer.h"
#include "engine/screen.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "screens/qelbert2.h"
#include "screens/overlays.h"
#include "screens/toolkit.h"

namespace {

// Parts of MaskScreen: the pointer, the background it covers and the keyboard, whose 22244 bytes
// (332 x 67) end at 24292, just where the glyphs begin. Growing one part would overwrite the next.
constexpr int32_t kPointer = 0, kBack = 1024, kKeyboard = 2048;
constexpr int32_t kLineWidth = 37;

// The rectangle is where a press counts; the sheet position is the pressed look in Screen2, copied
// to x, y. The switch and the way out do not use the sheet position.
struct ConsoleKey {
  char letter;   // 'A'..'Z'; 0 Delete, 1 Return, 2 the switch, 3 the way out
  int32_t left, top, right, bottom;
  int32_t sheet_x, sheet_y, x, y;
};
// These stay below 'A', which is how the loop tells a letter from a control key.
enum : char { kDelete = 0, kReturn = 1, kSwitch = 2, kExit = 3 };
constexpr ConsoleKey kKeys[] = {
    {'A', 40, 353, 70, 377, 1, 20, 51, 369},      {'B', 140, 373, 170, 397, 42, 20, 151, 389},
    {'C', 75, 373, 105, 397, 83, 20, 86, 389},    {'D', 100, 353, 130, 377, 124, 20, 111, 369},
    {'E', 95, 334, 125, 358, 165, 20, 106, 350},  {'F', 130, 353, 160, 377, 206, 20, 141, 369},
    {'G', 160, 353, 190, 377, 247, 20, 171, 369}, {'H', 190, 354, 220, 378, 288, 20, 201, 370},
    {'I', 241, 334, 271, 358, 329, 20, 252, 350}, {'J', 219, 353, 249, 377, 370, 20, 230, 369},
    {'K', 250, 352, 280, 376, 411, 20, 261, 368}, {'L', 283, 353, 313, 377, 452, 20, 294, 369},
    {'M', 202, 372, 232, 396, 493, 20, 213, 388}, {'N', 172, 373, 202, 397, 534, 20, 183, 389},
    {'O', 272, 334, 302, 358, 575, 20, 283, 350}, {'P', 303, 334, 333, 358, 1, 45, 314, 350},
    {'Q', 36, 334, 66, 358, 1, 70, 47, 350},      {'R', 123, 334, 153, 358, 1, 95, 134, 350},
    {'S', 68, 353, 98, 377, 1, 120, 79, 369},     {'T', 153, 334, 183, 358, 1, 145, 164, 350},
    {'U', 214, 333, 244, 357, 1, 170, 225, 349},  {'V', 108, 373, 138, 397, 1, 195, 119, 389},
    {'W', 64, 333, 94, 357, 1, 220, 75, 349},     {'X', 46, 374, 76, 398, 1, 245, 57, 390},
    {'Y', 183, 333, 213, 357, 1, 270, 194, 349},  {'Z', 14, 373, 44, 397, 1, 295, 25, 389},
    {kDelete, 241, 373, 279, 397, 1, 320, 252, 389}, {kReturn, 281, 373, 327, 397, 1, 345, 292, 389},
    {kSwitch, 393, 334, 428, 374, 0, 0, 406, 350},   {kExit, 0, 413, 67, 437, 0, 0, 0, 0},
};

const char* const kSwitchedOn[] = {"", "READY", ""};
const char* const kSwitchedOnAfter[] = {"Cloning Room power is now on.", "Please insert correct Cloning Code",
                                        "and press RETURN key.", ""};
const char* const kRightCodeAfter[] = {"Thank you.", "Correct cloning code inputted.",
                                       "Please insert \"Music to Clone To\"", "Compact Disk into CD drive and",
                                       "press play.", ""};
const char* const kFirstDisc[] = {"Wrong CD inputted. Please insert", "\"Music to Clone To\" Compact Disk",
                                  "and save my ears...", "Idiot!", ""};
const char* const kSecondDisc[] = {"Ah! Much better thank you. Correct", "\"Music to Clone To\" CD inserted.", ""};
const char* const kCloning[] = {"Cloning Room process initiated.", "Please position yourself on the",
                                "Cloning Platform and prepare for", "cloning immediately.", "Happy cloning.",
                                "Have a nice day!", ""};
const char* const kWrongCodeAfter[] = {"Incorrect cloning code inputted.", "Please try again!", ""};

// Prints each line padded with blanks to one console line.
template <size_t N>
void PrintLines(const char* const (&lines)[N]) {
  // Padding to 37 makes each line fill its row, so the next one wraps by itself: "READY" gets 32
  // blanks, and longer text is cut at 37. The first line must start at column 1 or right after a
  // full row.
  for (const char* line : lines) {
    char padded[kLineWidth + 1];
    std::snprintf(padded, sizeof padded, "%-37.37s", line);
    qelprint(padded);
  }
}

// After a message the next input starts at column 1 of a new row.
void NewRow() {
  // Expects a full row behind it: the cursor is then in column 38, and adding 2 lands in column 1
  // of the next. With the column back at 1, Delete cannot reach into the message.
  qelcolumn = 1;
  qelcursor += 2;
}

// Some rectangles overlap and the earlier key in the table wins: x 69, y 360 lies in both A and S
// and gives A.
int32_t KeyAt(int32_t x, int32_t y) {
  for (int32_t k = 0; k < int32_t(std::size(kKeys)); ++k)
    if (InRect(x, y, kKeys[k].left, kKeys[k].top, kKeys[k].right, kKeys[k].bottom)) return k;
  return -1;
}

void DrawKeyboard() { CopyBlock(23, 349, Screen1, MaskScreen + kKeyboard, 331, 67, 332); }

void DrawSwitch() {
  CopyBlock(406, 350, Screen1, Screen2 + (consoleon ? 370 : 411) * kScreenWidth, 50, 40, kScreenWidth);
}

void WaitForRelease() {
  for (;;) {
    addupdatemb();
    if (!LeftDown()) return;
    platform_yield();
  }
}

void FillAndShow(uint8_t glyph) {
  std::memset(ClickScreen.data(), glyph, kConsoleCols * kConsoleRows);
  for (int32_t twice = 0; twice < 2; ++twice) {
    showscreen();
    ScreenPresent();
  }
}

// Compares glyph numbers, so 'M' (77) is looked for as 45. The blank wanted in column 11 turns
// down a longer entry that merely begins with the code.
bool CodeOnRow() {
  const uint8_t* row = ClickScreen.data() + (qelcursor / kConsoleCols) * kConsoleCols;
  for (int32_t i = 0; i < 10; ++i)
    if (row[1 + i] != uint8_t(kCloningCode[i] - 32)) return false;
  return row[11] == 0;
}

}  // namespace

void qelconsole() {
  if (TakeOverlayResult(NextOverlayResults.code, qelcode)) return;
  ScreenBegin();
  PaletteFadeOff();
  consoleon = 0;
  qelcode = 0;
  int32_t click = ScreenLoadSample("hits\\con3.wav");
  int32_t voices[7];
  for (int32_t i = 0; i < 7; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "wavs\\%d.wav", int(1235 + i));
    voices[i] = ScreenLoadSample(name);
  }
  int32_t cd1 = ScreenLoadSample("wavs\\cd1.wav"), cd2 = ScreenLoadSample("wavs\\cd2.wav");
  // Indexes `voices`, so the order has to follow the files 1235 to 1241.
  enum { kNoPower, kOn, kWrong, kRight, kWrongDisc, kRightDisc, kCloningStarted };
  ScreenReadFileOrEnd("hits\\gh_temp.pal", Pal1.data(), 768);
  ScreenReadFileOrEnd("hits\\console.bin", Screen1, kPlaneSize);
  ScreenReadFileOrEnd("hits\\gh_temp.bin", Screen2, kPlaneSize);
  ScreenReadFileOrEnd("hits\\conmouse.bin", MaskScreen + kPointer, 1024);
  ScreenReadFileOrEnd("hits\\conkeys.bin", MaskScreen + kKeyboard, 22244);
  // The font comes in four files, three of 30 glyphs and one of a single glyph, which makes the 91
  // of kConsoleGlyphs.
  ScreenReadFileOrEnd("hits\\confont1.bin", MaskScreen + kConsoleGlyphBase, 7680);
  ScreenReadFileOrEnd("hits\\confont2.bin", MaskScreen + kConsoleGlyphBase + 7680, 7680);
  ScreenReadFileOrEnd("hits\\confont3.bin", MaskScreen + kConsoleGlyphBase + 2 * 7680, 7680);
  ScreenReadFileOrEnd("hits\\confont4.bin", MaskScreen + kConsoleGlyphBase + 3 * 7680, 256);
  qelclsoff();
  buf2vesascn();
  PaletteFadeOn();

  bool was_down = false, ended = false;
  int32_t px = 0, py = 0;
  while (!ended) {
    // Until a press, passes just track the pointer. It is taken off Screen1 again after
    // presenting, so key drawing does not catch it; a press makes the next pass handle the key at
    // the same px, py.
    if (!was_down) {
      addupdatemb();
      px = std::min(mouse_x, 608);
      py = std::min(mouse_y, 448);
      storebackground(px, py, Screen1, MaskScreen + kBack);
      printpointer(px, py, Screen1, MaskScreen + kPointer);
      ScreenPresent();
      restorebackground(px, py, Screen1, MaskScreen + kBack);
      was_down = LeftDown();
      continue;
    }
    was_down = false;
    int32_t k = KeyAt(px, py);
    if (k < 0) continue;
    const ConsoleKey& key = kKeys[size_t(k)];
    if (key.letter == kExit) break;
    if (key.letter == kSwitch) {
      // The switch turns when `qelcango7` is 1; at 0 it stays off and a voice plays.
      if (qelcango7 == 1) consoleon = 1 - consoleon;
      DrawSwitch();
      if (qelcango7 == 0) {
        ScreenPlay(voices[kNoPower]);
      } else if (consoleon == 1) {
        for (uint8_t glyph = 64; glyph >= 61; --glyph) FillAndShow(glyph);
        qelcls();
        PrintLines(kSwitchedOn);
        ScreenPlay(voices[kOn]);
        PrintLines(kSwitchedOnAfter);
        NewRow();
      } else {
        qelclsoff();
        ScreenPresent();
        qelcls();
        ScreenPresent();
        // Not presented here; the present at the end of the pass shows it.
        qelclsoff();
      }
    } else {
      int32_t keyw = key.letter == kReturn ? 56 : 40;
      // The pressed look stays until the release, when the end of the pass redraws the keyboard.
      CopyBlock(key.x, key.y, Screen1, Screen2 + key.sheet_y * kScreenWidth + key.sheet_x, keyw, 24, kScreenWidth);
      ScreenPlay(click);
      if (consoleon == 1) {
        if (key.letter >= 'A') {
          const char text[2] = {key.letter, 0};
          qelprint(text);
        } else if (key.letter == kDelete) {
          // Column 1 is the start of the row being typed, so Delete stops there. Cursor and column
          // step back together, as `qelprint` relies on both.
          if (qelcolumn != 1) {
            ClickScreen[size_t(--qelcursor)] = 0;
            --qelcolumn;
            showscreen();
            ScreenPresent();
          }
        } else {
          while (qelcolumn < 38) qelprint(" ");
          // The blanks have taken the cursor to column 38 of the typed row, so `CodeOnRow` still
          // reads that row and the next line printed wraps to a new one.
          if (CodeOnRow()) {
            // Done early because the path with a disc skips the redraw at the end of the pass.
            DrawKeyboard();
            PrintLines({""});
            ScreenPlay(voices[kRight]);
            PrintLines(kRightCodeAfter);
            // With no disc the tray comes out and runs the same frames back, `qelcode` stays 0 and
            // the console still ends.
            if (qelcds == 0) {
              qelflap2();
              qelflap3();
              for (int32_t t = 1; t <= 5; ++t) QelDrawer(DrawerFrame::TrayOut, t, 10);
              AIL_delay(40);
              for (int32_t t = 4; t >= 1; --t) QelDrawer(DrawerFrame::TrayOut, t, 10);
              qelflap2();
              qelflap1();
              ended = true;
            } else {
              // Any non-zero `qelcds` plays both disc scenes; the count is not changed here.
              qelcode = 1;
              qelcd();
              ScreenPlay(cd1);
              AIL_delay(40);
              ScreenPlay(voices[kWrongDisc]);
              PrintLines(kFirstDisc);
              qelcd();
              ScreenPlay(cd2);
              AIL_delay(40);
              ScreenPlay(voices[kRightDisc]);
              PrintLines(kSecondDisc);
              ScreenPlay(voices[kCloningStarted]);
              PrintLines(kCloning);
              ended = true;
            }
          } else {
            PrintLines({""});
            ScreenPlay(voices[kWrong]);
            PrintLines(kWrongCodeAfter);
            NewRow();
          }
        }
      }
    }
    // `ended` is set by now, so this leaves the loop without drawing the pointer or waiting for
    // the release.
    if (qelcode == 1) continue;
    storebackground(px, py, Screen1, MaskScreen + kBack);
    printpointer(px, py, Screen1, MaskScreen + kPointer);
    ScreenPresent();
    restorebackground(px, py, Screen1, MaskScreen + kBack);
    // Without this wait the same press would be taken as a second one.
    WaitForRelease();
    DrawKeyboard();
  }
  ScreenReleaseSamples();
}
