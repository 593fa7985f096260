#include "install/console.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "common/smallfont.h"
#include "install/screen.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/lowmem.h"
#include "platform/process.h"

namespace {

constexpr int kCharBytes = 16, kBackspace = 8, kEnter = 13;
constexpr size_t kLongestAnswer = 70;   // what fits after the question on its line

void Int10(RealModeRegs& r) { dpmi_real_int(0x10, r); }

// Writes through the BIOS teletype; a line end starts the next line at its left, as the text mode
// of a C library's standard output writes it.
void ToScreen(const std::string& text) {
  for (char c : text) {
    RealModeRegs r{};
    if (c == '\n') {
      r.eax = 0x0E00 | '\r';
      Int10(r);
    }
    r.eax = 0x0E00 | uint8_t(c);
    Int10(r);
  }
}

// The answer's cursor, an underline on the cell the next key fills; taken away before anything
// else is written there.
void ShowCursor(bool shown) { ToScreen(shown ? "_\b" : " \b"); }

}  // namespace

std::array<uint8_t, 256 * 16> TextFontGlyphs() {
  std::array<uint8_t, 256 * kCharBytes> glyphs{};
  for (int code = kGlyphFirst; code <= kGlyphLast; ++code) {
    const uint8_t* cells = SmallGlyphCells(code);
    const int ink = SmallGlyphAdvance(code) - 1;   // the last column is the gap after the glyph
    if (!cells || ink <= 0) continue;
    // Seven columns of ink and one of gap, as a text font has; a narrower glyph is centred, a
    // wider one pressed together (a column takes the ink of every source column it covers).
    const int width = std::min(ink, 7), left = (7 - width) / 2;
    for (int row = 0; row < kSmallRows; ++row) {
      uint8_t bits = 0;
      for (int x = 0; x < width; ++x) {
        bool on = false;
        const int from = x * ink / width, to = std::max(from + 1, (x + 1) * ink / width);
        for (int sx = from; sx < to; ++sx) {
          const uint8_t cell = cells[row * kSmallCols + sx];
          on |= cell == 1 || cell >= 4;   // the solid body and the strong edges
        }
        if (on) bits |= uint8_t(0x80 >> (left + x));
      }
      glyphs[size_t(code * kCharBytes + row)] = bits;
    }
  }
  return glyphs;
}

void LoadTextFont() {
  const std::array<uint8_t, 256 * kCharBytes> glyphs = TextFontGlyphs();
  uint16_t segment = 0, selector = 0;
  if (dpmi_alloc_dos(uint16_t(glyphs.size() / 16), &segment, &selector) != 0) return;
  std::memcpy(lowmem(segment, 0), glyphs.data(), glyphs.size());
  RealModeRegs r{};
  r.eax = 0x1110;
  r.ebx = kCharBytes << 8;
  r.ecx = 256;
  r.es = segment;
  Int10(r);
  dpmi_free_dos(selector);
}

void ConsolePrint(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  ToScreen(text);
}

bool AnswerKey(std::string& answer, int key, std::string& echo) {
  echo.clear();
  if (key == kEnter) return true;
  if (key == kBackspace && !answer.empty()) {
    answer.pop_back();
    echo = "\b \b";
  } else if (key >= 32 && key < 127 && answer.size() < kLongestAnswer) {
    answer.push_back(char(key));
    echo = std::string(1, char(key));
  }
  return false;
}

int RunOnScreen(const std::string& program, const std::vector<std::string>& args, const char* dos_dir) {
  PipedProcess child;
  if (!process_start_piped(program, args, dos_dir, child)) return -1;
  std::string answer;
  bool input_open = true, cursor = false;
  for (;;) {
    std::array<char, 512> buffer;
    long n;
    while ((n = process_read(child, buffer.data(), buffer.size())) > 0) {
      if (cursor) ShowCursor(cursor = false);
      ConsolePrint(std::string(buffer.data(), size_t(n)));
    }
    if (n == 0) break;   // the program has ended its output: it has ended
    std::fflush(stdout);
    while (keyboard_bios_key_waiting()) {
      const int key = keyboard_bios_read();
      if (key == 0) {   // an extended key: its second code, nothing typed
        keyboard_bios_read();
        continue;
      }
      std::string echo;
      if (cursor) ShowCursor(cursor = false);
      if (AnswerKey(answer, key, echo)) {
        std::fputs((answer + "\n").c_str(), stdout);
        ToScreen("\n");
        if (input_open) process_write(child, answer + "\n");
        answer.clear();
      } else {
        ToScreen(echo);
      }
    }
    // A closed window answers as Enter alone does (the program's default, which it also takes
    // when nobody can be asked), and nothing more is typed.
    if (QuitRequested && input_open) {
      process_write(child, "\n");
      process_close_input(child);
      input_open = false;
    }
    if (!cursor && input_open) ShowCursor(cursor = true);
    clock_delay_ms(10);
  }
  return process_wait(child);
}
