/*
 * Writes log lines and an on-screen status row, sets palette colour 0 as a timing mark, and
 * patches a location image in memory. The log functions format into a fixed buffer and hand the
 * line to DebugLine. The status row and SETLOCATION both work from the hero's position and
 * SAVEIDS.
 */
#include "engine/debugaids.h"

#include <cstddef>
#include <cstdio>

#include "common/font.h"
#include "engine/hero.h"
#include "engine/screen.h"
#include "engine/sprites.h"
#include "engine/startup.h"
#include "platform/dosfs.h"
#include "platform/ports.h"

int32_t DEBUG_FILE_OPEN = 0;
std::array<int32_t, 3> ZEBSAVEVARS{};
int32_t SAVEIDS = 0;
int32_t CYCLECOUNT = 0;

namespace {

constexpr const char* kDebugLog = "debug.txt";

// Appends one line; the first line of a run empties the file. The file is closed after every
// line so that each line is on disk at once. A log that cannot be opened (or is a link, never
// followed) is skipped.
void DebugLine(const char* line) {
  DosFile* f = dos_fopen_no_link(kDebugLog, DEBUG_FILE_OPEN ? "at" : "wt");
  if (!f) return;
  // Set only after a successful open, so a failed first attempt still leaves the next one to empty
  // the file.
  DEBUG_FILE_OPEN = 1;
  dos_fputs(line, f);
  dos_fclose(f);
}

// Port 0x3C8 selects the VGA palette entry to write, and 0x3C9 then takes red, green and blue in
// that order.
void SetColour0(uint8_t r, uint8_t g, uint8_t b) {
  port_out8(0x3C8, 0);
  port_out8(0x3C9, r);
  port_out8(0x3C9, g);
  port_out8(0x3C9, b);
}

// Keeps a number within its printed width, also when it is negative: -5 with modulo 1000 becomes
// 995 instead of gaining a minus sign.
int32_t Digits(int32_t v, int32_t modulo) { return int32_t(((int64_t(v) % modulo) + modulo) % modulo); }

uint32_t Get32(const uint8_t* p) { return uint32_t(p[0] | (p[1] << 8) | (p[2] << 16)) | (uint32_t(p[3]) << 24); }
// Stores the low 16 bits, low byte first: 300 becomes the bytes 44 and 1.
void Put16(uint8_t* p, int32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

}  // namespace

void DebugEnd(const char* message, const char* filename, int32_t linenumber) {
  char text[512];
  std::snprintf(text, sizeof text, "FILE : %s, LINE : %d\n%s\n", filename, int(linenumber), message);
  // This call must not return, because the declaration promises that DebugEnd does not.
  end(text);
}

void DebugFileWrite(const char* message, int32_t value, const char* filename, int32_t linenumber) {
  char line[512];
  std::snprintf(line, sizeof line, "FILE : %s, LINE : %d    %s %d\n", filename, int(linenumber),
                message, int(value));
  DebugLine(line);
}

void DebugFileWrite4(const char* message, int32_t loc, int32_t func, int32_t ewes, int32_t obj,
                     const char* filename, int32_t linenumber) {
  char line[512];
  std::snprintf(line, sizeof line, "FILE : %s, LINE : %d    %s Loc: %3d Func: %2d Ewes: %2d Obj: %4d\n",
                filename, int(linenumber), message, int(loc), int(func), int(ewes), int(obj));
  DebugLine(line);
}

void TIMEONCOLOUR() { SetColour0(255, 255, 0); }
void TIMEOFFCOLOUR() { SetColour0(0, 0, 0); }

void SCREENDUMPSAVE() { ZEBSAVEVARS = {sprthero.x, sprthero.y, TurnFrame}; }

void PRINTZEBCOORDS() {
  char line[48];
  // The Digits calls fix the line at 41 characters, which fits the buffer and takes 615 pixels at
  // 15 each.
  std::snprintf(line, sizeof line, "ZEB X:%03d  ZEB Y:%03d  OBJECT:%02d  SMACK:%02d",
                int(Digits(sprthero.x, 1000)), int(Digits(sprthero.y, 1000)),
                int(Digits(SAVEIDS, 100)), int(Digits(CYCLECOUNT, 100)));
  static constexpr uint8_t kTones[6] = {240, 241, 242, 243, 244, 245};
  constexpr int32_t kAdvance = 15, kY = 460;
  int32_t pen = 0;
  for (const char* c = line; *c; ++c) {
    if (*c == 1) continue;
    DrawGlyph(Screen1, kScreenWidth, kScreenHeight, kScreenWidth, pen, kY, kTones, uint8_t(*c));
    pen += kAdvance;
  }
  // Records the row as both the current and the last drawn rectangle of the label sprite; the skip
  // is what remains of a screen row after the text.
  sprtlabel.x = sprtlabel.drawn_x = 0;
  sprtlabel.y = sprtlabel.drawn_y = kY;
  sprtlabel.width = sprtlabel.drawn_width = pen;
  sprtlabel.height = sprtlabel.drawn_height = 17;
  sprtlabel.screen_skip = sprtlabel.last_skip = kScreenWidth - pen;
  sprtlabel.last_address = kY * kScreenWidth;
}

void SETLOCATION(uint8_t* image, int32_t size) {
  if (!image || size < 17) return;
  int64_t back = Get32(image + 5);
  int64_t perspective = back + 691972;
  // An image too short for this record skips only these four values; the object part below is
  // still tried.
  if (perspective + 24 <= size) {
    uint8_t* words = image + perspective;
    Put16(words + 2, B1);
    Put16(words + 6, F1);
    Put16(words + 8, B2);
    Put16(words + 10, F2);
  }
  // The walk-to point of the last clicked object, only for an object the file has.
  int32_t count = image[0];
  if (SAVEIDS < 1 || SAVEIDS > count) return;
  int64_t objects = Get32(image + 1);
  // The table holds 4-byte offsets and SAVEIDS counts from 1, so object 3 is found 8 bytes in.
  int64_t entry = objects + 4 * int64_t(SAVEIDS - 1);
  if (entry < 0 || entry + 4 > size) return;
  int64_t record = Get32(image + entry);
  if (record < 0 || record + 38 > size) return;
  // Coordinates are stored at half scale: x 321 becomes 160. The second word ends at byte 38 of
  // the record, hence the bound checked above.
  Put16(image + record + 34, sprthero.x / 2);
  Put16(image + record + 36, sprthero.y / 2);
}
