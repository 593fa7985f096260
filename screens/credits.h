// The credits: a timed show driven by the script "file\plimo". A picture across the top fades in
// and out through colours 0..31, two-line captions in the big font fade through colours 32..255,
// and single lines in the big or the small font scroll up from the bottom, brightening as they
// enter and darkening as they leave. The show paces itself by the display's refresh, one pass
// per frame, and the right button fades it out.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// Runs the credits; `sek` tells how they were opened (0 the credits row, 1 and 2 the key
// sequences) and changes nothing. A missing file ends the program with its message. Returns 0.
int32_t credits(int32_t sek);

// The credits script is read up to this many bytes.
constexpr size_t kCreditsScriptMax = 128 * 1024;

// What the show draws from: the hang image (16 x 47), the big font (98 glyphs of 40 x 34 for the
// codes 32..129), the small font (92 glyphs of 20 x 17 for 32..123), the fade palette (768
// bytes) and the script.
struct CreditsMedia {
  const uint8_t* hang = nullptr;
  const uint8_t* bigfont = nullptr;
  const uint8_t* smallfont = nullptr;
  const uint8_t* fadepal = nullptr;
  const uint8_t* script = nullptr;
  size_t script_size = 0;
};

// One showing of the credits on a 640 x 480 screen: the script's commands, the scrolling, the
// caption and the palette fades (written to the DAC), without the display's pacing and present.
class CreditsShow {
 public:
  // `hang_back` holds the 752 bytes under the hang image.
  CreditsShow(const CreditsMedia& media, uint8_t* screen, uint8_t* hang_back);

  // One pass after the frame's present: the hang image comes off, a right button starts the
  // fade-out, the countdown moves on (reading the next command when it runs out), the command
  // does its pass's work, and the hang image goes back on. False once the show is over.
  bool Pass(bool right_button);

  // The advance of each code 32..129 (from the small font).
  const std::array<int32_t, 98>& Lengths() const { return pre_credlen_; }

  // The script reader: the next command number (0 at the end of the data), and the next text line
  // into `place` (at most `capacity` - 1 characters and a closing 0; bytes without a glyph become
  // spaces) with the sum of its characters' advances.
  int32_t getlistact();
  int32_t getline(char* place, size_t capacity);

 private:
  void StartCommand();
  void CommandPass();
  void print2lines();
  void TextAtBottom(bool big, int32_t glyph_row);
  void DrawBigLine(const char* text, int32_t width, int32_t y);

  CreditsMedia media_;
  uint8_t* screen_;
  uint8_t* hang_back_;
  std::array<int32_t, 98> pre_credlen_{};
  int32_t doing_ = 0, nexttime_ = 0, lastaf_ = 64, lasttf_ = 64;
  bool alldone_ = false;
  size_t pre_listpointer_ = 0;
  char line_[52] = {};                        // a scrolling line: up to 51 characters
  int32_t line_len_ = 0;
};

// The two fades: every colour of the range (0..31 the picture, 32..255 the text) gets the fade
// palette's components less `amount`, floored at 0, written straight to the DAC.
void pre_setvorlixfade(const uint8_t* pal, int32_t amount);
void pre_settextfade(const uint8_t* pal, int32_t amount);
