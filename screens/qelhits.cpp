// The travel map of the paid trips between the seven stands. The selection follows the mouse's
// column; the left button (the engine's l_button) clicks.
#include <algorithm>
#include <cstring>

#include "engine/palette.h"
#include "engine/pointer.h"
#include "engine/screen.h"
#include "platform/clock.h"
#include "screens/qelbert2.h"
#include "screens/overlays.h"
#include "screens/storyflags.h"
#include "screens/toolkit.h"

namespace {

// Byte offsets in Screen2, with the sheets and save areas packed end to end, so a sheet that grows
// moves those after it: seven circles of 2862 bytes end at 20034, where the names begin.
// ReadPicture writes only Pal1 and Screen1, so the sheets stay loaded while the pictures change.
constexpr int32_t kCircles = 0, kNames = 20034, kCircleSave = 95106, kCoins = 97968,
                  kCoinSave = 151032, kDigits = 155454, kLights = 166014, kEntrances = 213966;
// Each size is row stride times height, such as 54 * 53 = 2862 for a circle and 66 * 67 = 4422 for
// a coin.
constexpr int32_t kCircleBytes = 2862, kNameBytes = 9384, kCoinBytes = 4422, kDigitBytes = 1056,
                  kLightBytes = 23976;
constexpr int32_t kHall = 4;

// strip and circle are picture numbers in the names and circles sheets, and cx, cy is the circle's
// top-left corner on the map. The circle of -1 at index 0 is not used, because RunMap finishes
// that column before it draws a circle.
struct Destination {
  const char* pal;
  const char* bin;
  const char* voice;
  int32_t strip, circle, cx, cy;
};
// Index 0 is the way out (its strip only).
constexpr Destination kDest[8] = {
    {nullptr, nullptr, nullptr, 7, -1, 0, 0},
    {"hits\\warehse.pal", "hits\\warehse.bin", "hits\\202_11.wav", 5, 1, 106, 61},
    {"hits\\cal_gal.pal", "hits\\cal_gal.bin", "hits\\205_11.wav", 1, 2, 177, 95},
    {"hits\\ttowers.pal", "hits\\ttowers.bin", "hits\\200_11.wav", 4, 0, 322, 13},
    {"hits\\zebhall.pal", "hits\\zebhall.bin", "hits\\199_11.wav", 3, 3, 393, 115},
    {"hits\\downtown.pal", "hits\\downtown.bin", "hits\\203_11.wav", 6, 4, 357, 212},
    {"hits\\nightcl.pal", "hits\\nightcl.bin", "hits\\201_11.wav", 0, 5, 288, 249},
    {"hits\\nutbaren.pal", "hits\\nutbaren.bin", "hits\\204_11.wav", 2, 6, 389, 270},
};

// Fares: row the stand the hero stands at, column the destination.
constexpr int32_t kFares[7][7] = {
    {2, 7, 5, 10, 6, 8, 9},  {7, 2, 9, 6, 8, 5, 10},  {5, 9, 2, 9, 8, 7, 10}, {10, 6, 8, 2, 12, 9, 15},
    {6, 8, 8, 12, 2, 10, 5}, {8, 5, 7, 9, 10, 2, 6},  {9, 10, 10, 15, 5, 6, 2},
};

// Index 0 is null in both tables, so selection 0 must be dealt with before either is dereferenced;
// qelhits leaves its loop first.
int32_t* const kCango[8] = {nullptr, &qelcango1, &qelcango2, &qelcango3, &qelcango4, &qelcango5, &qelcango6, &qelcango7};
int32_t* const kCost[8] = {nullptr, &qelcost1, &qelcost2, &qelcost3, &qelcost4, &qelcost5, &qelcost6, &qelcost7};

uint8_t* At(int32_t offset) { return Screen2 + offset; }

struct Sounds {
  int32_t rollover, bell, paid, first, closed, poor;
  int32_t voice[8];
};

void ReadPicture(const char* pal, const char* bin) {
  ScreenReadFileOrEnd(pal, Pal1.data(), 768);
  ScreenReadFileOrEnd(bin, Screen1, kPlaneSize);
}

// Waits until the driver reports the left button up and the timer has seen it too, so that the
// press just handled is not taken again as a new click.
void WaitForRelease() {
  for (;;) {
    addupdatemb();
    if (!LeftDown() && l_button != 1) return;
    platform_yield();
  }
}

void WaitForPress() {
  for (;;) {
    addupdatemb();
    if (LeftDown()) return;
    platform_yield();
  }
}

// Left-aligned: the hundreds only when not 0, the tens when not 0 or above 99.
void DrawNumber(int32_t value, int32_t x, int32_t y) {
  // 7 splits into 0, 0, 7 and draws one digit; 105 draws all three, its middle 0 because the value
  // is above 99. From 1000 on the first entry would pass the ten digit pictures, so callers clamp
  // the value.
  int32_t digits[3] = {value / 100, value / 10 % 10, value % 10};
  bool show[3] = {digits[0] != 0, digits[1] != 0 || value > 99, true};
  for (int32_t i = 0; i < 3; ++i) {
    if (!show[i]) continue;
    CopyBlockMasked(x, y, Screen1, At(kDigits + kDigitBytes * digits[i]), 22, 48, 22);
    x += 24;
  }
}

// The map until a click: 0..7, the column under the pointer.
int32_t RunMap(const Sounds& s) {
  ReadPicture("hits\\page0.pal", "hits\\page0.bin");
  ScreenPresent();
  PaletteFadeOn();
  WaitForRelease();
  // No column is -1, so the first pass draws its selection and plays the opening sound instead of
  // the rollover.
  int32_t last = -1, selection = 0;
  while (l_button != 1) {
    // Eight columns of 80 pixels: mouse_x 330 gives column 4.
    selection = std::clamp(mouse_x / 80, 0, 7);
    if (selection == last) {
      platform_yield();
      continue;
    }
    ScreenPlay(last == -1 ? s.first : s.rollover, last == -1 ? 255 : 170);
    last = selection;
    const Destination& d = kDest[selection];
    CopyBlock(113, 419, Screen1, At(kNames + kNameBytes * d.strip), 408, 23, 408);
    if (selection == 0) {
      ScreenPresent();
      continue;
    }
    // The map under the circle is saved, and put back in Screen1 right after the present, so the
    // next selection has no old circle to erase. The name strip needs no save, since each strip
    // covers the previous one completely.
    uint8_t* save = At(kCircleSave);
    for (int32_t row = 0; row < 53; ++row)
      std::memcpy(save + row * 54, Screen1 + (d.cy + row) * kScreenWidth + d.cx, 54);
    CopyBlock(d.cx, d.cy, Screen1, At(kCircles + kCircleBytes * d.circle), 53, 53, 54);
    ScreenPresent();
    CopyBlock(d.cx, d.cy, Screen1, save, 54, 53, 54);
  }
  ScreenPlay(s.bell);
  PaletteFadeOff();
  WaitForRelease();
  return selection;
}

// The hall's entrance choice; the hall's fare follows from it.
void ChooseEntrance(const Sounds& s) {
  qelcantemp = qelcango4;
  ReadPicture("hits\\zebhall3.pal", "hits\\zebhall3.bin");
  ScreenPresent();
  PaletteFadeOn();
  // The sheet holds two 240 by 47 pictures, at 0 and 30864, and two 408 by 48 pictures, at 11280
  // and 42144. Each choice draws one of each size.
  ScreenReadFileOrEnd("hits\\ps.bin", At(kEntrances), 61728);
  int32_t last = -1, choice = 0;
  while (l_button != 1) {
    choice = std::clamp(mouse_x / 320, 0, 1);
    if (choice == last) {
      platform_yield();
      continue;
    }
    last = choice;
    ScreenPlay(s.rollover);
    if (choice == 1) {
      CopyBlock(121, 347, Screen1, At(kEntrances), 239, 47, 240);
      CopyBlock(121, 406, Screen1, At(kEntrances + 42144), 407, 48, 408);
    } else {
      CopyBlockMasked(121, 347, Screen1, At(kEntrances + 30864), 239, 47, 240);
      CopyBlockMasked(121, 406, Screen1, At(kEntrances + 11280), 407, 48, 408);
    }
    ScreenPresent();
  }
  ScreenPlay(s.bell);
  qelopt = choice;
  PaletteFadeOff();
  // A press held on the sign would otherwise be taken as the click on the fare picture.
  WaitForRelease();
  // Replaces the fare that qelhits took from the table, so this has to run after that assignment.
  // From stand 1 the table fare is 10; the fare of 3 needs both choice 0 and USED_HITS at 0.
  qeltempcost = (USED_HITS == 0 && qelopt == 0) ? 3 : qelcost4;
}

// A refusal picture until the next click.
void Refuse(const char* pal, const char* bin, int32_t sound, const Sounds& s) {
  ScreenPlay(s.bell);
  PaletteFadeOff();
  ReadPicture(pal, bin);
  ScreenPlay(sound);
  ScreenPresent();
  PaletteFadeOn();
  // The press that led here must end first, or WaitForPress would take it as the click that
  // dismisses the picture.
  WaitForRelease();
  WaitForPress();
  ScreenPlay(s.bell);
  PaletteFadeOff();
}

// The destination picture: true when the trip was bought.
bool RunDestination(const Sounds& s) {
  ScreenPresent();
  PaletteFadeOn();
  // The money is shown within 0..999; the full amount is kept and charged.
  DrawNumber(std::clamp(qelmoney, 0, 999), 548, 30);
  DrawNumber(std::clamp(qeltempcost, 0, 999), 192, 378);
  int32_t coin = 0, passes = 0, last = -1, choice = 0;
  while (l_button != 1) {
    choice = std::clamp(mouse_x / 320, 0, 1);
    if (choice != last) {
      last = choice;
      ScreenPlay(s.rollover);
      CopyBlockMasked(327, 360, Screen1, At(kLights + kLightBytes * choice), 296, 81, 296);
    }
    // ScreenPresent waits for a retrace in each pass, so counting passes sets the coin's speed: a
    // new picture every third pass, and all twelve in 36.
    if (++passes == 3) {
      passes = 0;
      coin = (coin + 1) % 12;
    }
    uint8_t* save = At(kCoinSave);
    for (int32_t row = 0; row < 67; ++row)
      std::memcpy(save + row * 66, Screen1 + (20 + row) * kScreenWidth + 480, 66);
    CopyBlockMasked(480, 20, Screen1, At(kCoins + kCoinBytes * coin), 66, 67, 66);
    ScreenPresent();
    CopyBlock(480, 20, Screen1, save, 66, 67, 66);
  }
  // Money equal to the fare is enough. A closed destination gets the closed picture even when the
  // money is short as well, because the poor refusal also requires qelcantemp to be 1.
  if (choice == 1 && qelcantemp == 1 && qelmoney >= qeltempcost) {
    ScreenPlay(s.paid);
    qelmoney -= qeltempcost;
    return true;
  }
  if (choice == 1 && qelcantemp == 1) Refuse("hits\\void3.pal", "hits\\void3.bin", s.poor, s);
  else if (choice == 1) Refuse("hits\\void2.pal", "hits\\void2.bin", s.closed, s);
  else {
    ScreenPlay(s.bell);
    PaletteFadeOff();
  }
  return false;
}

}  // namespace

// Alternates between the map and a destination picture until a trip is bought or column 0 is
// clicked; a declined or refused trip leads back to the map. The outcome is left in qellocation.
void qelhits() {
  if (TakeOverlayResult(NextOverlayResults.destination, qellocation)) return;
  ScreenBegin();
  // Destination 5 is closed on day 1, and destination 7 until NB_BAR_VISITED is 1.
  qelcango1 = qelcango2 = qelcango3 = qelcango4 = qelcango6 = 1;
  qelcango5 = day != 1 ? 1 : 0;
  qelcango7 = NB_BAR_VISITED == 1 ? 1 : 0;
  // The test keeps the row index inside kFares. For a location outside 1..7, such as the 8 stored
  // below, the cost variables keep what they held.
  if (qellocation >= 1 && qellocation <= 7)
    for (int32_t k = 1; k <= 7; ++k) *kCost[k] = kFares[qellocation - 1][k - 1];

  ScreenReadFileOrEnd("hits\\circles.bin", At(kCircles), 20034);
  ScreenReadFileOrEnd("hits\\names.bin", At(kNames), 75072);
  ScreenReadFileOrEnd("hits\\coins.bin", At(kCoins), 53064);
  ScreenReadFileOrEnd("hits\\digits.bin", At(kDigits), 10560);
  ScreenReadFileOrEnd("hits\\lights.bin", At(kLights), 47952);
  Sounds s{};
  s.rollover = ScreenLoadSample("hits\\rollov.wav");
  s.bell = ScreenLoadSample("hits\\hitbel.wav");
  s.paid = ScreenLoadSample("hits\\til3.wav");
  s.first = ScreenLoadSample("hits\\198a_11.wav");
  // Starts at 1 because entry 0 has no file name; voice[0] is not played.
  for (int32_t k = 1; k <= 7; ++k) s.voice[k] = ScreenLoadSample(kDest[k].voice);
  s.closed = ScreenLoadSample("hits\\207_11.wav");
  s.poor = ScreenLoadSample("wavs\\478.wav");

  int32_t selection = 0;
  for (;;) {
    selection = RunMap(s);
    if (selection == 0) break;
    qelcantemp = *kCango[selection];
    qeltempcost = *kCost[selection];
    if (selection == kHall) ChooseEntrance(s);
    ReadPicture(kDest[selection].pal, kDest[selection].bin);
    ScreenPlay(s.voice[selection]);
    if (RunDestination(s)) break;
  }
  // qelopt counts only together with the hall, since it can still hold an earlier choice when
  // another destination is bought.
  qellocation = (selection == kHall && qelopt == 1) ? 8 : selection;
  ScreenReleaseSamples();
}
