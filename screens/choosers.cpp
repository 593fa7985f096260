#include "screens/choosers.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/frameloop.h"
#include "engine/palette.h"
#include "engine/savefile.h"
#include "engine/screen.h"
#include "engine/startup.h"
#include "platform/dosfs.h"
#include "screens/toolkit.h"

int32_t pre_hilite = -1;

namespace {

// Scratch in Screen2: the pointer file (its second kilobyte then serves as the pointer's
// background save), the button sheet over the rest of it, the font after the sheet.
constexpr int32_t kPointerFileBytes = 13824;
constexpr int32_t kSheetStride = 376, kSheetBytes = 376 * 288;
constexpr int32_t kFontStride = 66, kFontBytes = 66 * 456;
uint8_t* Pointer() { return Screen2; }
uint8_t* Back() { return Screen2 + kPointerBytes; }
uint8_t* Sheet() { return Screen2 + 2 * kPointerBytes; }
const uint8_t* Font() { return Sheet() + kSheetBytes; }

// Advances of the font's codes 32..103.
constexpr uint8_t pre_lens[72] = {
    6,  5,  10, 13, 13, 13, 14, 5,  7,  7,  11, 10, 5,  13, 4,  11, 12, 8,  11, 11, 12, 11, 11, 11,
    12, 11, 5,  4,  10, 9,  10, 8,  11, 15, 13, 13, 15, 14, 13, 14, 15, 8,  11, 14, 14, 19, 14, 15,
    13, 15, 14, 14, 15, 13, 15, 20, 14, 15, 14, 8,  11, 8,  9,  15, 5,  11, 10, 10, 11, 0,  0,  0};
// Screen colours of the glyph values 1..6 (index 0 unused).
constexpr uint8_t kHighlighted[7] = {0, 1, 167, 189, 188, 186, 184};
constexpr uint8_t kNormal[7] = {0, 1, 164, 162, 159, 157, 156};

constexpr int32_t kFontFirst = 32, kFontLast = 103;
constexpr int32_t kGlyphW = 20, kGlyphH = 17;

// Text in the chooser font at (x, y) of Screen1. Glyph values 1..6 go through the colour set,
// others leave the screen as it is; a code without a glyph is skipped.
void DrawText(const char* text, int32_t x, int32_t y, const uint8_t* colours) {
  for (; *text; ++text) {
    const int32_t c = uint8_t(*text);
    if (c < kFontFirst || c > kFontLast) continue;
    const int32_t col = (c - kFontFirst) / 24, row = (c - kFontFirst) % 24;
    for (int32_t gy = 0; gy < kGlyphH; ++gy) {
      const int32_t sy = 19 * row - 1 + gy, py = y + gy;
      if (sy < 0 || py < 0 || py >= kScreenHeight) continue;   // the line above row 0 is blank
      for (int32_t gx = 0; gx < kGlyphW; ++gx) {
        const uint8_t v = Font()[sy * kFontStride + 22 * col + gx];
        const int32_t px = x + gx;
        if (v >= 1 && v <= 6 && px >= 0 && px < kScreenWidth) Screen1[py * kScreenWidth + px] = colours[v];
      }
    }
    x += pre_lens[c - kFontFirst];
  }
}

// Fills rows top..bottom of the 376-pixel list area with the colour just left of its corner.
void FillRows(int32_t top, int32_t bottom) {
  const uint8_t ground = Screen1[top * kScreenWidth + 199];
  for (int32_t y = top; y <= bottom; ++y) std::memset(Screen1 + y * kScreenWidth + 200, ground, 376);
}

struct Listing {
  char names[kMaxSaves][kSaveNameSlot] = {};
  int32_t dates[kMaxSaves] = {}, times[kMaxSaves] = {};
  int32_t count = 0;
};
Listing listing;

void DrawEntries(int32_t first, int32_t shown, int32_t y) {
  for (int32_t i = first; i < listing.count && i < first + shown; ++i, y += 20) {
    const uint8_t* set = i == pre_hilite ? kHighlighted : kNormal;
    DrawText(listing.names[i], 200, y, set);
    DrawText(ChooserTime(listing.times[i]).c_str(), 350, y, set);
    DrawText(ChooserDate(listing.dates[i]).c_str(), 450, y, set);
  }
}

// The load list: nine entries from `first`.
void displayfnames(int32_t first) {
  FillRows(128, 308);
  DrawEntries(first, 9, 128);
}

// The save list: the name line, then eight entries from `first`.
void displaysfnames(int32_t first, const char* name) {
  FillRows(123, 142);
  FillRows(151, 307);
  DrawText(name, 200, 123, kNormal);
  DrawEntries(first, 8, 151);
}

struct Button {
  int32_t x, y, right, bottom;   // drawn at (x, y); hit inside the open rectangle
  void (*draw)(int32_t, int32_t, uint8_t*, const uint8_t*);
  int32_t raised, pressed;       // offsets of the two looks in the sheet
};
constexpr Button kUp{72, 69, 147, 219, printarrow, 138 * kSheetStride, 138 * kSheetStride + 75};
constexpr Button kDown{72, 249, 147, 399, printarrow, 138 * kSheetStride + 150, 138 * kSheetStride + 225};
constexpr Button kOk{170, 333, 316, 402, printok, 230, 69 * kSheetStride + 230};
constexpr Button kCancel{358, 333, 588, 402, printcan, 0, 69 * kSheetStride};

bool Hit(const Button& b) { return InRect(cmpx, cmpy, b.x, b.y, b.right, b.bottom); }
void Draw(const Button& b, bool pressed) { b.draw(b.x, b.y, Screen1, Sheet() + (pressed ? b.pressed : b.raised)); }

// The save chooser's name buffer: up to 8 typed characters, the cursor character, a closing 0.
struct NameLine {
  char text[kSaveNameSlot] = "_";
  int32_t editpos = 0;
  bool editmode = true;
  void start() {
    std::strcpy(text, "_");
    editpos = 0;
    editmode = true;
  }
  void addkey(char c) {
    if (editpos >= 8) return;
    text[editpos] = c;
    text[editpos + 1] = '_';
    text[editpos + 2] = 0;
    ++editpos;
  }
  void backspace() {
    if (editpos <= 0) return;
    --editpos;
    text[editpos] = '_';
    text[editpos + 1] = 0;
  }
  // The cursor character becomes the closing 0 and the line takes no more keys.
  void close() {
    text[editpos] = 0;
    editmode = false;
  }
  bool empty() const { return text[0] == '_' || text[0] == ' ' || text[0] == 0; }
};

constexpr uint8_t kBackspace = 0x0E, kEnter = 0x1C, kEscape = 0x01;

int32_t Chooser(char* fname, bool save) {
  ScreenBegin();
  PaletteFadeOff();
  // The save chooser leaves `transfer` at 2, as its caller has it; the load chooser restores it.
  const int32_t kept_transfer = transfer;
  transfer = 2;
  auto leave = [&](int32_t result) {
    ScreenReleaseSamples();
    if (!save) transfer = kept_transfer;
    return result;
  };
  NameLine name;
  pre_hilite = save ? -2 : -1;
  const int32_t press_sound = ScreenLoadSample("lift\\press.wav");
  const int32_t release_sound = ScreenLoadSample("lift\\upress.wav");
  if (!ScreenReadFiles({{save ? "file\\alls.pal" : "file\\alll.pal", Pal1.data(), 768},
                        {save ? "file\\alls.bin" : "file\\alll.bin", Screen1, kPlaneSize},
                        {"file\\pointer.bin", Pointer(), kPointerFileBytes},
                        {"file\\buts.bin", Sheet(), kSheetBytes},
                        {"file\\f.bin", Sheet() + kSheetBytes, kFontBytes}}))
    return leave(-1);
  listing.count = directory(listing.names, listing.dates, listing.times);
  int32_t first = 0;
  auto redraw = [&] {
    if (save) displaysfnames(first, name.text);
    else displayfnames(first);
  };
  redraw();
  ScreenShow(Back());

  bool pressed = false;
  int32_t outcome = 0;   // 1 cancel, 2 take the file
  int32_t CursorCount = 0;
  while (retval == kScreenRunning) {
    // The cursor blinks every fourth pass; the redraw of the typing step shows it.
    if (save && name.editmode && ++CursorCount % 4 == 0) {
      char& cursor = name.text[name.editpos];
      cursor = cursor == '_' ? ' ' : '_';
    }
    ScreenPassStart(Back());
    if (LeftDown() && debounce == 0) {
      debounce = 1;
      const int32_t old_hilite = pre_hilite;
      int32_t wanted = first;
      auto press = [&](const Button& b) {
        Draw(b, true);
        ScreenPlay(press_sound);
        pressed = true;
      };
      if (Hit(kUp)) {
        press(kUp);
        if (wanted >= 0) --wanted;
      }
      if (Hit(kDown)) {
        press(kDown);
        if (wanted <= listing.count - 1) ++wanted;
      }
      if (Hit(kCancel)) {
        press(kCancel);
        outcome = 1;
      }
      if (Hit(kOk)) {
        press(kOk);
        if (save && pre_hilite == -2) {
          if (!name.empty()) {
            outcome = 2;
            name.close();
          }
        } else if (pre_hilite >= 0 && listing.count > 0) {
          outcome = 2;
          name.editmode = false;
        }
      }
      if (save && !name.editmode && InRect(cmpx, cmpy, 200, 128, 400, 148)) {
        name.start();
        pre_hilite = -2;
      }
      // A row hits only while it shows an entry, counted from the first entry shown: once the
      // list has scrolled, the rows below its last entry are empty, and a click there picks
      // nothing (counted from the top of the list it would pick an index past the last entry).
      const int32_t rows = save ? 8 : 9, top = save ? 156 : 128;
      for (int32_t k = 0; k < rows && first + k < listing.count; ++k) {
        if (!InRect(cmpx, cmpy, 200, top + 20 * k, 400, top + 20 + 20 * k)) continue;
        pre_hilite = first + k;
        ScreenPlay(press_sound);
        pressed = true;
        if (save) name.close();
        else redraw();
      }
      if (wanted != first && wanted >= 0 && wanted <= listing.count - 1) {
        first = wanted;
        redraw();
      }
      if (pre_hilite != old_hilite && pre_hilite >= 0 && pre_hilite < listing.count) {
        if (save) std::memcpy(name.text, listing.names[pre_hilite], kSaveNameSlot);
        redraw();
      }
    } else if (!LeftDown()) {
      if (pressed && debounce == 1) {
        pressed = false;
        for (const Button* b : {&kUp, &kDown, &kOk, &kCancel}) Draw(*b, false);
        ScreenPlay(release_sound);
        if (outcome == 1 || outcome == 2) retval = 0;
      }
      debounce = 0;
    }
    // Every key typed since the last pass, in order: on a slow pass a letter pressed and
    // released in between is still typed. Keys typed while no name is edited are dropped.
    const bool editing = save && name.editmode;
    for (uint8_t code; (code = TakeTypedKey()) != 0;) {
      if (!save || !name.editmode) continue;
      if (const char c = ChooserKeyChar(code)) name.addkey(c);
      else if (code == kBackspace) name.backspace();
      else if ((code == kEnter && !name.empty()) || code == kEscape) name.close();
    }
    if (editing) {
      currentkey = 0;
      redraw();
    }
    ScreenPassEnd(Back(), Pointer());
  }
  int32_t result = 0;
  if (outcome == 2) {
    const char* chosen = save && pre_hilite == -2 ? name.text : listing.names[pre_hilite];
    std::snprintf(fname, 20, "SAVE\\%.8s.ZEB", chosen);
    result = 1;
  }
  ScreenPresent();
  return leave(result);
}

}  // namespace

char ChooserKeyChar(uint8_t scan) {
  static constexpr char kRow1[] = "1234567890-=";   // 02h..0Dh
  static constexpr char kRow2[] = "QWERTYUIOP";     // 10h..19h
  static constexpr char kRow3[] = "ASDFGHJKL";      // 1Eh..26h
  static constexpr char kRow4[] = "ZXCVBNM";        // 2Ch..32h
  if (scan >= 0x02 && scan <= 0x0D) return kRow1[scan - 0x02];
  if (scan >= 0x10 && scan <= 0x19) return kRow2[scan - 0x10];
  if (scan >= 0x1E && scan <= 0x26) return kRow3[scan - 0x1E];
  if (scan >= 0x2C && scan <= 0x32) return kRow4[scan - 0x2C];
  return 0;
}

std::string ChooserTime(int32_t dos_time) {
  int32_t hour = (dos_time >> 11) & 31;
  const int32_t minutes = (dos_time >> 5) & 63;
  const char letter = hour < 12 ? 'A' : 'P';
  if (hour > 12) hour -= 12;
  char text[16];
  std::snprintf(text, sizeof text, "%i:%02i%cM", int(hour), int(minutes), letter);
  return text;
}

std::string ChooserDate(int32_t dos_date) {
  char text[24];
  std::snprintf(text, sizeof text, "%i/%i/%02i", int(dos_date & 31), int((dos_date >> 5) & 15),
                int(((dos_date >> 9) & 127) + 1980));
  return text;
}

int32_t directory(char (*place)[kSaveNameSlot], int32_t* dates, int32_t* times) {
  DosFindData found;
  int32_t count = 0;
  for (int r = dos_findfirst("save\\*.zeb", 0, &found); r == 0 && count < kMaxSaves; r = dos_findnext(&found)) {
    // Only names a load can open are listed: a file put into the folder from outside under
    // another name (with "=", say) could be neither loaded nor overwritten from the chooser.
    const std::string_view stem(found.name, std::strcspn(found.name, "."));
    if (!SaveNameOk(stem)) continue;
    char shown[kSaveNameSlot] = {};
    for (size_t i = 0; i < stem.size(); ++i)   // as DOS shows it
      shown[i] = stem[i] >= 'a' && stem[i] <= 'z' ? char(stem[i] - 'a' + 'A') : stem[i];
    std::memcpy(place[count], shown, kSaveNameSlot);
    dates[count] = found.wr_date;
    times[count] = found.wr_time;
    ++count;
  }
  dos_findclose(&found);
  return count;
}

std::string ChosenSaveName(const char* fname) {
  const std::string s = fname ? fname : "";
  constexpr const char kHead[] = "SAVE\\", kTail[] = ".ZEB";
  if (s.size() <= 9 || s.compare(0, 5, kHead) != 0 || s.compare(s.size() - 4, 4, kTail) != 0) return "";
  return s.substr(5, s.size() - 9);
}

int32_t pre_save(char* fname) { return Chooser(fname, true); }
int32_t pre_load(char* fname) { return Chooser(fname, false); }
