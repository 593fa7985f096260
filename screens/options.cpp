/*
 * Runs a settings menu as one loop: each pass finds the row under the pointer, draws its lit
 * strip, acts on a new press and commits the outcome on release. The subtitle switch is drawn into
 * the sheet first and reaches Screen1 with a strip copy, while the bars go straight to Screen1.
 * After a chooser or the credits has run, the picture, pointer and sheet are loaded again.
 * `pending` holds a row's result until the button is up, and `retval` then ends the loop.
 */
#include "screens/options.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "common/font.h"
#include "engine/frameloop.h"
#include "engine/palette.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "platform/video.h"
#include "screens/choosers.h"
#include "screens/credits.h"
#include "screens/screens.h"
#include "engine/savefile.h"
#include "screens/toolkit.h"

int32_t pre_volume = 0;

namespace {

// The screen's scratch: the pointer, its background save and the sheet, back to back.
uint8_t* Pointer() { return Screen2; }
uint8_t* Back() { return Screen2 + kPointerBytes; }
uint8_t* Sheet() { return Screen2 + 2 * kPointerBytes; }

// Strips sit at the same y in the sheet as on the screen, the normal look in columns 126..381 and
// the lit one in 383..638. Both go to columns 192..447 of Screen1.
constexpr int32_t kStripX = 192, kStripWidth = 256, kStripHeight = 18;
constexpr int32_t kNormalX = 126, kLitX = 383;
constexpr int32_t kSwitchWidth = 120, kSwitchHeight = 18;
constexpr int32_t kSegmentWidth = 16, kSegmentHeight = 20, kSegments = 10;
constexpr int32_t kTextSpeedBarY = 251, kVolumeBarY = 292, kBarX = 242;
constexpr int32_t kNoResult = -100, kCreditsResult = 4;

struct Row {
  int32_t top, bottom, strip;   // pointer y range (open) and the strip's top row
};
// Entry 0 is a filler, so that a RowId indexes the table directly. The two slider rows are 40 high
// because they take in the bar under their strip.
constexpr Row kRows[11] = {{0, 0, 0},       {114, 134, 113}, {134, 154, 133}, {154, 174, 153},
                           {174, 194, 173}, {214, 234, 212}, {234, 274, 233}, {275, 315, 274},
                           {321, 341, 320}, {359, 379, 358}, {411, 431, 410}};
enum RowId { kResume = 1, kSave, kLoad, kRestart, kSubtitles, kTextSpeed, kVolume, kTest, kCredits, kQuit };

// The two key sequences that open the credits (scan codes, closed by 0).
constexpr uint8_t kSequence20[] = {0x24, 0x10, 0x32, 0x25, 0x33, 0x39, 0x2c, 0x18, 0x21, 0x39, 0x30,
                                   0x23, 0x22, 0x19, 0x11, 0x31, 0x10, 0x2d, 0x24, 0x1f, 0x00};
constexpr uint8_t kSequence25[] = {0x2d, 0x22, 0x10, 0x39, 0x30, 0x24, 0x21, 0x2c, 0x39,
                                   0x18, 0x25, 0x33, 0x10, 0x39, 0x22, 0x2d, 0x31, 0x2c,
                                   0x10, 0x39, 0x2c, 0x30, 0x21, 0x25, 0x18, 0x00};

// One sequence's matcher: the position reached and whether the next code may count.
struct Matcher {
  const uint8_t* codes;
  int32_t credits_kind;
  int32_t position = 0;
  // Cleared by each code fed and set again by a key release, so a held key that repeats its code
  // counts once.
  bool armed = true;
  // True when `code` completes the sequence.
  bool feed(uint8_t code) {
    if (!armed) return false;
    armed = false;
    // A wrong code drops the position to 0 and is not tried as a first code: 0x2d, 0x2d, 0x22
    // leaves kSequence25 at 0.
    position = code == codes[position] ? position + 1 : 0;
    if (codes[position] != 0) return false;
    position = 0;
    return true;
  }
};

void tcopy(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t* scn) {
  for (int32_t row = 0; row < kSwitchHeight; ++row)
    std::memmove(scn + (y2 + row) * kScreenWidth + x2, scn + (y1 + row) * kScreenWidth + x1,
                 kSwitchWidth);
}

void barcopy(uint8_t* two, const uint8_t* one) {
  for (int32_t row = 0; row < kSegmentHeight; ++row)
    std::memcpy(two + row * kScreenWidth, one + row * kScreenWidth, kSegmentWidth);
}

void DrawBar(const uint8_t* sheet, int32_t y, int32_t value) {
  for (int32_t i = 0; i < kSegments; ++i) {
    int32_t sx = (i < value ? 433 : 176) + kSegmentWidth * i;
    barcopy(Screen1 + y * kScreenWidth + kBarX + kSegmentWidth * i, sheet + y * kScreenWidth + sx);
  }
}

void SetDelay() { DelayOn = Delay = 900 - 50 * (delayskip - 1); }

// A line under the menu that says why a save or a load did not happen: centred at y 440 in the
// text font, outlined in the palette's darkest colour and inked in its brightest. It stays until
// the next press, which puts back the rows it covered.
class Notice {
 public:
  void set(const std::string& text) {
    clear();
    text_ = text;
  }
  // Draws a new line into Screen1 (between the pointer's restore and its next save).
  void draw() {
    // Drawn once: a second pass would save the text itself into `under_`, and `clear` could no
    // longer remove it.
    if (text_.empty() || drawn_) return;
    std::memcpy(under_.data(), Screen1 + kTop * kScreenWidth, under_.size());
    uint8_t tones[6];
    tones[0] = Extreme(false);
    std::fill(tones + 1, tones + 6, Extreme(true));
    int32_t width = 0;
    for (char c : text_) width += GlyphAdvance(uint8_t(c));
    int32_t x = (kScreenWidth - width) / 2;
    for (char c : text_) {
      DrawGlyph(Screen1, kScreenWidth, kTop + kGlyphRows, kScreenWidth, x, kTop, tones, uint8_t(c));
      x += GlyphAdvance(uint8_t(c));
    }
    drawn_ = true;
  }
  // Screen1 must still hold the picture the rows were taken from, so call this before another
  // screen replaces it. A second call restores nothing.
  void clear() {
    if (drawn_) std::memcpy(Screen1 + kTop * kScreenWidth, under_.data(), under_.size());
    drawn_ = false;
    text_.clear();
  }

 private:
  static constexpr int32_t kTop = 440;
  // The darkest (or brightest) colour of Pal1 by the sum of its components; the lowest index wins
  // a tie.
  static uint8_t Extreme(bool brightest) {
    int32_t best = 0, best_sum = brightest ? -1 : 1000;
    for (int32_t i = 0; i < 256; ++i) {
      const int32_t sum = Pal1[size_t(3 * i)] + Pal1[size_t(3 * i + 1)] + Pal1[size_t(3 * i + 2)];
      if (brightest ? sum > best_sum : sum < best_sum) {
        best = i;
        best_sum = sum;
      }
    }
    return uint8_t(best);
  }
  std::string text_;
  bool drawn_ = false;
  std::array<uint8_t, size_t(kGlyphRows) * kScreenWidth> under_{};
};

}  // namespace

// The bounds are open, so a y on an edge belongs to no row: 133 gives kResume, 134 gives 0 and 135
// gives kSave.
int32_t OptionRowAt(int32_t y) {
  for (int32_t r = 1; r <= 10; ++r)
    if (kRows[r].top < y && y < kRows[r].bottom) return r;
  return 0;
}

void ohilite(int32_t y, uint8_t* screen, const uint8_t* sheet) {
  CopyBlock(kStripX, y, screen, sheet + y * kScreenWidth + kLitX, kStripWidth, kStripHeight, kScreenWidth);
}

void ololite(int32_t y, uint8_t* screen, const uint8_t* sheet) {
  CopyBlock(kStripX, y, screen, sheet + y * kScreenWidth + kNormalX, kStripWidth, kStripHeight, kScreenWidth);
}

void updatevols(uint8_t* scn) {
  // The switch goes into both the normal and the lit copy of its row, 257 columns apart like
  // kNormalX and kLitX, so it is right whether or not the row is highlighted.
  if (texton == 1) {
    tcopy(1, 20, 199, 211, scn);
    tcopy(1, 58, 456, 211, scn);
  } else {
    tcopy(1, 1, 199, 211, scn);
    tcopy(1, 39, 456, 211, scn);
  }
  delayskip = std::clamp(delayskip, 0, 10);
  DrawBar(scn, kTextSpeedBarY, delayskip);
  // Clamped before the volumes are derived, since the volume slider passes in an unclamped value.
  // Position 4 gives 100 for the three sound volumes and 8680 for the videos.
  pre_volume = std::clamp(pre_volume, 0, 10);
  sfvol = afvol = voicevol = 25 * pre_volume;
  smackvol = uint32_t(2170 * pre_volume);
  for (int32_t n = 1; n <= kRoomVideos; ++n)
    if (RoomVideoOpen[size_t(n)] && smkR[size_t(n)])
      SMACKVOLUMEPAN(smkR[size_t(n)], 0xFE000, smackvol, 0x8000);
  DrawBar(scn, kVolumeBarY, pre_volume);
}

int32_t printoptionscreen() {
  if (!ScreenReadFiles({{"file\\allo.pal", Pal1.data(), 768},
                        {"file\\allo.bin", Screen1, kPlaneSize},
                        {"file\\pointer.bin", Pointer(), kPointerBytes},
                        {"file\\oooo.bin", Sheet(), kPlaneSize}}))
    return -1;
  // Needs both pictures loaded: it copies the bars from the sheet into Screen1, and the switch
  // within the sheet, from where the next line carries it to Screen1.
  updatevols(Sheet());
  ololite(kRows[kSubtitles].strip, Screen1, Sheet());
  ScreenShow(Back());
  return 0;
}

int32_t optionscreens() {
  if (delayskip == 0) delayskip = 1;
  // Whole division rounds down to a slider step, and `updatevols` writes the result back: an sfvol
  // of 130 opens at 5 and becomes 125.
  pre_volume = sfvol / 25;
  afvol = sfvol;
  // The choosers and the credits enter and leave as screens of their own, so this screen keeps
  // its own copy of `transfer` and of its samples.
  int32_t kept_transfer = transfer;
  transfer = 2;
  ScreenBegin();
  PaletteFadeOff();
  // Gives back `transfer` but not the samples, so the exits after the loads below call
  // `release_sounds` first.
  auto fail = [&] {
    transfer = kept_transfer;
    return -1;
  };
  if (printoptionscreen() == -1) return fail();
  currentkey = 0;
  int32_t move_sound = loadsample(CD("bod\\move.wav"));
  int32_t mover_sound = loadsample(CD("bod\\mover.wav"));
  int32_t test_sound = loadsample(CD("file\\tst.wav"));
  auto release_sounds = [&] {
    for (int32_t s : {move_sound, mover_sound, test_sound})
      if (s != kNoSample) killsample(s);
  };

  // `oposition` is -1 while no row has been looked at, `sliding` is 1 for text speed and 2 for
  // volume, and `ocmpx` and `osval` keep the pointer x and the setting at the press.
  int32_t oposition = -1, sliding = 0, ocmpx = 0, osval = 0, pending = kNoResult;
  bool pressed_row = false;
  Notice notice;
  std::string notice_text;
  Matcher matchers[2] = {{kSequence25, 2}, {kSequence20, 1}};
  // The fresh picture has no lit row, so `oposition` is forgotten and no highlight has to be taken
  // off.
  auto redraw = [&] {
    if (printoptionscreen() == -1) return false;
    oposition = -1;
    return true;
  };
  while (retval == kScreenRunning) {
    ScreenPassStart(Back());
    // A held slider keeps its row, so the pointer may leave it up or down without ending the drag.
    int32_t position = sliding == 1 ? kTextSpeed : sliding == 2 ? kVolume : OptionRowAt(cmpy);
    if (position != oposition) {
      if (oposition >= 1) ololite(kRows[oposition].strip, Screen1, Sheet());
      oposition = position;
    }
    if (position >= 1) ohilite(kRows[position].strip, Screen1, Sheet());

    notice.draw();
    if (LeftDown() && debounce == 0) {
      // Must come before a chooser runs, because it restores rows into the picture that is still
      // in Screen1.
      notice.clear();
      debounce = 1;
      pressed_row = position != 0;
      if (position != 0 && position != kTest) ScreenPlay(move_sound);
      char name[20] = {};
      switch (position) {
        case kResume: pending = 0; break;
        case kSave: {
          int32_t r = pre_save(name);
          if (r == -1) {
            release_sounds();
            return fail();
          }
          const bool failed = r == 1 && !savegame(ChosenSaveName(name).c_str());
          PaletteFadeOff();
          if (!redraw()) {
            release_sounds();
            return fail();
          }
          if (failed) notice.set("Save failed (" + SaveFileReason + ")");
          break;
        }
        case kLoad: {
          int32_t r = pre_load(name);
          if (r == -1) {
            release_sounds();
            return fail();
          }
          bool failed = false;
          if (r == 1) {
            const std::string chosen = ChosenSaveName(name);
            if (loadgame(chosen.c_str())) {
              clearallsamples();
              pending = 0;
            } else {
              failed = true;
              notice_text = "Cannot load " + chosen;
            }
          }
          PaletteFadeOff();
          if (!redraw()) {
            release_sounds();
            return fail();
          }
          if (failed) notice.set(notice_text);
          break;
        }
        case kRestart:
          restart();
          pending = 0;
          break;
        case kSubtitles:
          texton = (texton + 1) % 2;
          text_on = (text_on + 1) % 2;
          // Changes the sheet; the next pass copies the row's strip to Screen1, lit or normal, and
          // so shows the new switch.
          updatevols(Sheet());
          break;
        case kTextSpeed:
          ocmpx = cmpx;
          osval = delayskip;
          sliding = 1;
          SetDelay();
          break;
        case kVolume:
          ocmpx = cmpx;
          osval = pre_volume;
          sliding = 2;
          break;
        case kTest: ScreenPlay(test_sound); break;
        case kCredits: pending = kCreditsResult; break;
        case kQuit: pending = -2; break;
        default: break;
      }
    }
    if (!LeftDown()) {
      if (debounce == 1 && pressed_row) ScreenPlay(mover_sound);
      // The credits wait for the release. Resetting `pending` first keeps their marker 4 from
      // reaching `retval` below.
      if (pending == kCreditsResult) {
        pending = kNoResult;
        credits(0);
        if (!redraw()) {
          release_sounds();
          return fail();
        }
      }
      if (pending != kNoResult) retval = pending;
      debounce = 0;
      sliding = 0;
      pressed_row = false;
    }
    if (sliding == 1) {
      // Each 16 pixels, one segment's width, is a step: pressed at 5 and dragged 40 to the right
      // gives 7. The clamp is needed here because `SetDelay` reads the value before `updatevols`
      // limits it.
      delayskip = std::clamp(osval + floor_div(cmpx - ocmpx, 16), 0, 10);
      SetDelay();
      updatevols(Sheet());
    } else if (sliding == 2) {
      // Left unclamped, as `updatevols` limits it before using it.
      pre_volume = osval + floor_div(cmpx - ocmpx, 16);
      updatevols(Sheet());
    }

    uint8_t code = currentkey;
    // A code with the top bit set is a key release: it arms both matchers again and is not
    // matched.
    if (code & 0x80) {
      code = 0;
      currentkey = 0;
      for (Matcher& m : matchers) m.armed = true;
    }
    if (code != 0) {
      for (Matcher& m : matchers) {
        if (!m.feed(code)) continue;
        credits(m.credits_kind);
        if (!redraw()) {
          release_sounds();
          return fail();
        }
      }
    }
    currentkey = 0;
    ScreenPassEnd(Back(), Pointer());
  }
  release_sounds();
  transfer = kept_transfer;
  return retval;
}
