// The lettering the demo draws on a location picture: each exit's "TO n", each object's name and
// the location's title. The game writes its own text over the picture (subtitle lines from the
// top, dialogue choices from the bottom, the name under the pointer), so the demo's lettering
// keeps to the rows between them (but for an exit without room there, whose label stands on it
// all the same), stays inside what it names and never overlaps other lettering.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkcd/location_files.h"

// Rows the demo's lettering may use: below the ten subtitle lines (16 rows apart, 17 high) and
// above the six dialogue choices (24 rows apart upwards from row 454, 17 high).
constexpr int32_t kLetterTop = 9 * 16 + 17, kLetterBottom = 454 - 5 * 24;

struct LocLabel {
  enum Kind { kExit, kObject, kTitle } kind;
  int32_t owner;                   // the floor area or the object index; -1 for the title
  std::vector<std::string> lines;  // drawn one under the other
  int32_t num, den;                // scale of the font
  int32_t x0, y0, x1, y1;          // the box the lines fill, x1 and y1 exclusive
};

// Pixel height of one line at a scale.
int32_t loc_label_line_height(int32_t num, int32_t den);
// Pixel width of a text at a scale.
int32_t loc_label_width(const std::string& text, int32_t num, int32_t den);

// Where each exit, each named object and the title stand on the picture of `spec`. An exit's
// label lies on its floor area (in the lettering rows where the area has room for it there), an
// object's inside its box; an object whose box does not reach into the lettering rows, or whose
// name is blank, has none. Objects of one name that touch each other are one figure and get one
// label, which may run across boxes of the same height side by side. Writing on an object stands
// in the object's box under its name, on one line, as a further label of that object.
std::vector<LocLabel> location_labels(const LocationSpec& spec);
