#include "tools/mkcd/loc_lettering.h"

#include <algorithm>
#include <cstdio>

#include "common/font.h"

namespace {

constexpr int32_t kScreenW = 640, kScreenH = 480;

struct Box {
  int32_t x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The lines of `text` at a scale within `width`: whole words where they fit, a word longer than
// the width broken where it must be. Empty when one character does not fit.
std::vector<std::string> Wrap(const std::string& text, int32_t width, int32_t num, int32_t den) {
  std::vector<std::string> lines;
  std::string line;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(i, end - i);
    i = end;
    if (word.empty()) continue;
    const std::string joined = line.empty() ? word : line + " " + word;
    if (loc_label_width(joined, num, den) <= width) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    while (loc_label_width(word, num, den) > width) {
      size_t n = word.size() - 1;
      while (n > 0 && loc_label_width(word.substr(0, n), num, den) > width) --n;
      if (n == 0) return {};
      lines.push_back(word.substr(0, n));
      word = word.substr(n);
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

int32_t Widest(const std::vector<std::string>& lines, int32_t num, int32_t den) {
  int32_t w = 0;
  for (const std::string& l : lines) w = std::max(w, loc_label_width(l, num, den));
  return w;
}

// The first w x h place inside `room` (searched from (x, y) outwards, rows first) that overlaps
// none of `taken`; false when there is none.
bool Place(const Box& room, int32_t x, int32_t y, int32_t w, int32_t h, const std::vector<Box>& taken,
           Box& out) {
  if (room.x1 - room.x0 < w || room.y1 - room.y0 < h) return false;
  x = std::clamp(x, room.x0, room.x1 - w);
  y = std::clamp(y, room.y0, room.y1 - h);
  // Wide rooms (the title's) are searched on a coarser grid.
  const int32_t step = std::max(2, (room.x1 - room.x0) / 80 & ~1);
  for (int32_t dy = 0; dy <= room.y1 - room.y0; dy += step)
    for (int32_t sy : {y + dy, y - dy}) {
      if (sy < room.y0 || sy + h > room.y1) continue;
      for (int32_t dx = 0; dx <= room.x1 - room.x0; dx += step)
        for (int32_t sx : {x + dx, x - dx}) {
          if (sx < room.x0 || sx + w > room.x1) continue;
          const Box b{sx, sy, sx + w, sy + h};
          if (std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return t.overlaps(b); })) {
            out = b;
            return true;
          }
        }
    }
  return false;
}

// Lays `text` out inside `room` on one line at full size, two thirds or three fifths, else on
// several lines at two thirds, and places it near (x, y) clear of `taken`.
bool Fit(const std::string& text, const Box& room, int32_t x, int32_t y, bool centred,
         const std::vector<Box>& taken, LocLabel& label) {
  static constexpr int32_t kScales[3][2] = {{1, 1}, {2, 3}, {3, 5}};
  for (int32_t wrap = 0; wrap < 2; ++wrap)
    for (const auto& sc : kScales) {
      if (wrap == 1 && !(sc[0] == 2 && sc[1] == 3)) continue;
      std::vector<std::string> lines =
          wrap ? Wrap(text, room.x1 - room.x0, sc[0], sc[1]) : std::vector<std::string>{text};
      if (lines.empty()) continue;
      const int32_t w = Widest(lines, sc[0], sc[1]);
      const int32_t h = int32_t(lines.size()) * loc_label_line_height(sc[0], sc[1]);
      Box b;
      if (!Place(room, centred ? x - w / 2 : x, y, w, h, taken, b)) continue;
      label.lines = lines;
      label.num = sc[0];
      label.den = sc[1];
      label.x0 = b.x0, label.y0 = b.y0, label.x1 = b.x1, label.y1 = b.y1;
      return true;
    }
  return false;
}

}  // namespace

int32_t loc_label_line_height(int32_t num, int32_t den) { return kGlyphRows * num / den; }

int32_t loc_label_width(const std::string& text, int32_t num, int32_t den) {
  int32_t pen = 0;
  for (char c : text) pen += GlyphAdvance(uint8_t(c));
  return pen * num / den;
}

std::vector<LocLabel> location_labels(const LocationSpec& s) {
  std::vector<LocLabel> out;
  std::vector<Box> taken;
  auto keep = [&](const LocLabel& l) {
    out.push_back(l);
    taken.push_back({l.x0, l.y0, l.x1, l.y1});
  };
  // Exits: on the area, so that a click on the label leaves: in its columns and rows, in the
  // lettering rows where the area has room for it there, else lower (or higher) in its own rows.
  for (size_t a = 0; a < s.areas.size(); ++a) {
    const LocFloorArea& area = s.areas[a];
    if (area.label.empty() || area.polygon.empty()) continue;
    Box span{area.polygon[0][0], area.polygon[0][1], area.polygon[0][0], area.polygon[0][1]};
    for (const auto& p : area.polygon) {
      span.x0 = std::min(span.x0, p[0]), span.x1 = std::max(span.x1, p[0]);
      span.y0 = std::min(span.y0, p[1]), span.y1 = std::max(span.y1, p[1]);
    }
    const int32_t x0 = std::max(span.x0, 0) + 2, x1 = std::min(span.x1, kScreenW) - 2;
    const int32_t y0 = std::max(span.y0, 0) + 2, y1 = std::min(span.y1, kScreenH) - 2;
    LocLabel l{LocLabel::kExit, int32_t(a), {}, 1, 1, 0, 0, 0, 0};
    if (Fit(area.label, {x0, std::max(y0, kLetterTop), x1, std::min(y1, kLetterBottom)}, area.waypoint_x, y0, true,
            taken, l) ||
        Fit(area.label, {x0, y0, x1, y1}, area.waypoint_x, y0, true, taken, l))
      keep(l);
  }
  // Objects: inside the box, at its top; a figure of several touching boxes of one name is
  // labelled once, across the boxes when they stand side by side in one band.
  for (size_t i = 0; i < s.objects.size(); ++i) {
    const LocObject& o = s.objects[i];
    if (Blank(o.name)) continue;
    bool named = false;
    for (const LocLabel& l : out)
      if (l.kind == LocLabel::kObject && s.objects[size_t(l.owner)].name == o.name) named = true;
    if (named) continue;
    Box box{o.x0, o.y0, o.x1, o.y1};
    for (const LocObject& p : s.objects)
      if (&p != &o && p.name == o.name && p.y0 == o.y0 && p.y1 == o.y1 && p.x0 <= box.x1 && box.x0 <= p.x1)
        box.x0 = std::min(box.x0, p.x0), box.x1 = std::max(box.x1, p.x1);
    const Box room{std::max(box.x0, 0) + 2, std::max(box.y0 + 2, kLetterTop), std::min(box.x1, kScreenW) - 2,
                   std::min(box.y1 - 2, kLetterBottom)};
    LocLabel l{LocLabel::kObject, int32_t(i), {}, 1, 1, 0, 0, 0, 0};
    if (Fit(o.name, room, room.x0, room.y0, false, taken, l)) keep(l);
  }
  // Writing on an object: inside its own box, under its name, on one line.
  for (const auto& [i, words] : s.writing) {
    if (i >= s.objects.size()) continue;
    const LocObject& o = s.objects[i];
    const Box room{std::max(o.x0, 0) + 2, std::max(o.y0 + 2, kLetterTop), std::min(o.x1, kScreenW) - 2,
                   std::min(o.y1 - 2, kLetterBottom)};
    LocLabel l{LocLabel::kObject, int32_t(i), {}, 1, 1, 0, 0, 0, 0};
    if (Fit(words, room, room.x0, room.y0, false, taken, l) && l.lines.size() == 1) keep(l);
  }
  // The title: in the lettering rows, clear of the objects' boxes where it can be.
  char title[64];
  std::snprintf(title, sizeof title, "LOCATION %d%s%s", int(s.number), s.name.empty() ? "" : " ", s.name.c_str());
  std::vector<Box> with_boxes = taken;
  for (const LocObject& o : s.objects) with_boxes.push_back({o.x0, o.y0, o.x1, o.y1});
  const Box band{4, kLetterTop, kScreenW - 4, kLetterBottom};
  LocLabel t{LocLabel::kTitle, -1, {}, 1, 1, 0, 0, 0, 0};
  if (Fit(title, band, band.x0, band.y0, false, with_boxes, t) || Fit(title, band, band.x0, band.y0, false, taken, t))
    keep(t);
  return out;
}
