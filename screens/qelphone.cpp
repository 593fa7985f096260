// The night-club pay phone: a twelve-key pad, a ten-place display and the hook.
#include <algorithm>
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

// Places in the scratch plane.
constexpr int32_t kPointer = 0, kBack = 1024, kKeys = 2048, kReds = 19066, kRedHook = 26308,
                  kHook = 26558, kIns = 26808, kExtras = 48232;
constexpr int32_t kHookKey = 13;
// Differs from the digits 0..9, so a place not yet dialled cannot match a digit of a number in
// Reached.
constexpr uint8_t kEmpty = 255;
constexpr int32_t kAnswerWait = 150;   // 2.4 s

// offset is relative to the start of a sheet, and stride may exceed w. Key 1's lit picture is 23
// wide in rows of 24, so its 22 rows take 528 bytes, which is where key 2's begins.
struct Image {
  int32_t w, h, stride, offset, x, y;
};
// The rectangle lies 16 pixels left of and above the lit picture (key 1: 359, 77 against 375, 93),
// because KeyAt is given the pointer's top-left corner and the middle of the 32 by 32 pointer is
// 16 further on.
struct PadKey {
  int32_t left, top, right, bottom;
  int32_t digit;   // -1 none
  Image lit, down;
};
constexpr PadKey kPad[12] = {
    {359, 77, 383, 101, 1, {23, 22, 24, 0, 375, 93}, {39, 35, 40, 0, 366, 91}},
    {392, 77, 416, 101, 2, {23, 22, 24, 528, 408, 93}, {42, 34, 42, 1400, 398, 92}},
    {425, 77, 449, 101, 3, {23, 22, 24, 1056, 441, 93}, {51, 34, 54, 2828, 433, 92}},
    {361, 105, 385, 129, 4, {24, 24, 24, 1584, 377, 121}, {44, 34, 44, 4664, 367, 122}},
    {394, 105, 418, 129, 5, {24, 24, 24, 2160, 410, 121}, {43, 34, 44, 6160, 401, 123}},
    {427, 105, 451, 129, 6, {24, 24, 24, 2736, 443, 121}, {55, 34, 60, 7656, 433, 122}},
    {363, 135, 387, 159, 7, {24, 24, 24, 3312, 379, 151}, {44, 32, 44, 9696, 370, 154}},
    {396, 135, 420, 159, 8, {25, 24, 26, 3888, 412, 151}, {44, 33, 44, 11104, 404, 153}},
    {429, 135, 453, 159, 9, {26, 24, 26, 4512, 445, 151}, {53, 34, 58, 12556, 438, 152}},
    {365, 166, 389, 190, -1, {26, 27, 26, 5136, 381, 182}, {43, 46, 44, 14528, 372, 177}},
    {399, 166, 423, 190, 0, {25, 27, 26, 5838, 415, 182}, {48, 41, 48, 16552, 403, 179}},
    {433, 166, 457, 190, -1, {26, 27, 26, 6540, 449, 182}, {56, 44, 66, 18520, 437, 179}},
};

uint8_t* At(int32_t offset) { return Screen2 + offset; }

void Draw(const Image& image, int32_t sheet) {
  CopyBlock(image.x, image.y, Screen1, At(sheet + image.offset), image.w, image.h, image.stride);
}

int32_t KeyAt(int32_t x, int32_t y) {
  for (int32_t k = 0; k < 12; ++k)
    if (InRect(x, y, kPad[k].left, kPad[k].top, kPad[k].right, kPad[k].bottom)) return k + 1;
  if (InRect(x, y, 275, 105, 285, 130)) return kHookKey;
  return 0;
}

// The pad without highlight, in four bands of source rows of growing width, and the hook.
void DrawPad(bool hook_lit) {
  // First row, height and width of each band. The heights add up to 127 rows of 134 bytes, the
  // 17018 read from the file.
  static constexpr int32_t kBands[4][3] = {{0, 27, 117}, {27, 30, 121}, {57, 35, 124}, {92, 35, 128}};
  for (const auto& band : kBands)
    CopyBlock(367, 91 + band[0], Screen1, At(kKeys + band[0] * 134), band[2], band[1], 134);
  CopyBlock(291, 121, Screen1, At(hook_lit ? kRedHook : kHook), 10, 25, 10);
}

struct Pointer {
  int32_t x, y;
};
// Draws the pointer with its corner at the point, presents, and takes it away again.
void PresentWithPointer(Pointer p) {
  // Saving must come before drawing, or the pointer itself would be put back as background.
  storebackground(p.x, p.y, Screen1, At(kBack));
  printpointer(p.x, p.y, Screen1, At(kPointer));
  ScreenPresent();
  restorebackground(p.x, p.y, Screen1, At(kBack));
}

void WaitForRelease() {
  for (;;) {
    addupdatemb();
    if (!LeftDown()) return;
    platform_yield();
  }
}

// Places 0..9 are the display. Place 10 stays empty until an eleventh digit pushes the first one
// out.
struct Dial {
  uint8_t digits[11];
  int32_t pos = 0;
  void Clear() {
    std::memset(digits, kEmpty, sizeof digits);
    pos = 0;
  }
  void Place(int32_t digit) {
    if (pos < 10) {
      digits[pos++] = uint8_t(digit);
      return;
    }
    // After 1234567890, a 5 gives 2345678905 and puts the lost 1 in place 10.
    digits[10] = digits[0];
    std::memmove(digits, digits + 1, 9);
    digits[9] = uint8_t(digit);
  }
  // The known number reached, 0 none: a later match replaces an earlier one.
  int32_t Reached() const {
    // Once a digit has been pushed out, the display no longer starts with the first digit dialled,
    // so nothing matches until Clear.
    if (digits[10] != kEmpty) return 0;
    int32_t reached = 0;
    for (int32_t k = 0; k < 5; ++k) {
      const char* number = kPhoneNumbers[k];
      // Compares from the first dialled digit up to the number's end; digits after that are
      // ignored.
      size_t n = std::strlen(number), i = 0;
      while (i < n && digits[i] == uint8_t(number[i] - '0')) ++i;
      if (i == n) reached = k + 1;
    }
    return reached;
  }
};

}  // namespace

void qelphone() {
  if (TakeOverlayResult(NextOverlayResults.phoned, qelphoned)) return;
  ScreenBegin();
  PaletteFadeOff();
  // This value remains if the hook is used before a known number is reached.
  qelphoned = 0;
  int32_t key_sound = ScreenLoadSample("hits\\phone1.wav");
  qeltag2 = ScreenLoadSample("hits\\phone2.wav");
  int32_t after_sound = ScreenLoadSample("hits\\phone3.wav");
  const int32_t answers[4] = {ScreenLoadSample("wavs\\790.wav"), ScreenLoadSample("wavs\\791.wav"),
                              ScreenLoadSample("wavs\\babycry.wav"), ScreenLoadSample("wavs\\232.wav")};
  ScreenReadFileOrEnd("hits\\nc_phc.pal", Pal1.data(), 768);
  ScreenReadFileOrEnd("hits\\nc_phc.bin", Screen1, kPlaneSize);
  ScreenReadFileOrEnd("hits\\telmouse.bin", At(kPointer), 1024);
  ScreenReadFileOrEnd("hits\\allkeys.bin", At(kKeys), 17018);
  ScreenReadFileOrEnd("hits\\reds.bin", At(kReds), 7242);
  ScreenReadFileOrEnd("hits\\rhangup.bin", At(kRedHook), 250);
  ScreenReadFileOrEnd("hits\\hangup.bin", At(kHook), 250);
  ScreenReadFileOrEnd("hits\\ins.bin", At(kIns), 21424);
  // The three files read into kExtras overwrite one another, so each picture is drawn before the
  // next read. The digit pictures come last because the loop below uses them.
  if (qelcds == 1) {
    ScreenReadFileOrEnd("hits\\snaker.bin", At(kExtras), 3008);
    CopyBlockMasked(402, 331, Screen1, At(kExtras), 64, 47, 64);
  }
  if (qelcango1 == 1) {
    ScreenReadFileOrEnd("hits\\ticket.bin", At(kExtras), 14280);
    CopyBlockMasked(404, 0, Screen1, At(kExtras), 135, 105, 136);
  }
  ScreenReadFileOrEnd("hits\\nums.bin", At(kExtras), 1700);
  buf2vesascn();
  PaletteFadeOn();

  Dial dial;
  dial.Clear();
  bool answered = false, was_down = false, ended = false;
  int32_t last_key = -1, key = 0;
  Pointer pointer{0, 0};
  while (!ended) {
    // A press is handled in the pass after the one that saw it, with the key and pointer found
    // then; the mouse is not read in between.
    if (!was_down) {
      addupdatemb();
      // 640 - 32 and 480 - 32 keep the whole pointer block inside the right and bottom edges.
      pointer = {std::min(mouse_x, 608), std::min(mouse_y, 448)};
      key = KeyAt(pointer.x, pointer.y);
      if (key != last_key) {
        DrawPad(key == kHookKey);
        if (key >= 1 && key <= 12) Draw(kPad[key - 1].lit, kReds);
        last_key = key;
      }
      PresentWithPointer(pointer);
      was_down = LeftDown();
      continue;
    }
    was_down = false;
    if (key == kHookKey) break;
    if (key == 0) continue;
    const PadKey& pad = kPad[key - 1];
    ScreenPlay(key_sound);
    Draw(pad.down, kIns);
    if (pad.digit >= 0) {
      dial.Place(pad.digit);
      // All places are redrawn because an eleventh digit shifts the whole row. A 7 in place 3
      // comes from offset 170 * 7 = 1190 and goes to x 387.
      for (int32_t i = 0; i < 10; ++i)
        if (dial.digits[i] != kEmpty)
          CopyBlock(357 + 10 * i, 61, Screen1, At(kExtras + 170 * dial.digits[i]), 10, 17, 10);
      ScreenPresent();
      // Only the first known number is acted on; later digits are still shown.
      int32_t reached = answered ? 0 : dial.Reached();
      if (reached != 0) {
        qelphoned = reached;
        DrawPad(false);
        ScreenPresent();
        qelcall();
        answered = true;
        if (reached == kSuiteCall) {
          ended = true;
          continue;
        }
        // Reached can return 5 but answers has four entries, so the fifth number has to be the one
        // that left the loop above.
        ScreenPlay(answers[reached - 1]);
        AIL_delay(kAnswerWait);
        ScreenPlay(after_sound);
      }
    }
    PresentWithPointer(pointer);
    WaitForRelease();
    // No key is -1, so the next pass redraws the pad over the pressed key.
    last_key = -1;
  }
  ScreenReleaseSamples();
  // The slot was just released, so the global must not go on naming it.
  qeltag2 = kNoSample;
}
