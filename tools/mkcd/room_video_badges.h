// Where each room video and stamp of the demo CD wears its badge: its name and the frame count
// "n/N" (a stamp's: its name and the thing it shows), white on black in a box of the video's own
// pixels, in the font at two thirds or, where that does not fit, at half, on two lines, on one, or
// broken over more where the video is narrow, at the last with a short name; where none of these
// finds a spot that does no harm (the narrowest videos, the gaps between rectangles that nest), in
// a tiny font of 3 x 5 capitals. The videos' drawing (video_files.cpp) draws the badges planned
// here.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/font.h"

// The font's scale, num / den; {0, 1} stands for the tiny font.
struct BadgeScale {
  int num, den;
};

// The tiny font: 3 x 5 pixels a glyph, 4 a character with the gap.
constexpr int kTinyAdvance = 4, kTinyRows = 5;

struct Badge {
  int x = 0, y = 0, w = 0, h = 0;   // in the video's pixels
  BadgeScale scale{2, 3};
  std::vector<std::string> lines;   // a video's hold a stand-in for "n/N" (badge_line_text)
  bool tiny() const { return scale.num == 0; }
  int line_height() const { return tiny() ? kTinyRows + 1 : kGlyphRows * scale.num / scale.den; }
  int margin() const { return tiny() ? 1 : 2; }   // the box's blank around the text, the top and the left
};

// Pixel width of `s` at the scale `sc`.
int badge_text_width(const std::string& s, BadgeScale sc);
// A badge's line as frame `frame` (from 1) of `frames` shows it: the count written in.
std::string badge_line_text(const std::string& line, uint32_t frame, uint32_t frames);
// The badge of the room video or stamp `name` (case ignored), planned once for all of them
// together; null for a video no location opens or one without a spot.
const Badge* room_video_badge(const std::string& name);
