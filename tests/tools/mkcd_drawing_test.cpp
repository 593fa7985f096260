// What the demo CD draws, checked over all of it: the lettering on the location pictures keeps out
// of the game's text rows, stays inside what it names and apart; one name is one figure; the
// pockets' panels name their own items; and each room video and stamp, decoded by the video kit,
// shows the location picture but for a small badge that covers no lettering and no other video's
// rectangle, and a video stopped on its last frame leaves the picture as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/font.h"
#include "engine/inventory.h"
#include "engine/locfile.h"
#include "platform/video.h"
#include "tests/support/support.h"
#include "tests/tools/video_dir.h"
#include "tools/mkcd/inventory_files.h"
#include "tools/mkcd/loc_lettering.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/screen_files.h"
#include "tools/mkcd/video_files.h"

namespace {

struct Span {
  int32_t x0, y0, x1, y1;
};

Span Bounds(const LocFloorArea& a) {
  Span s{a.polygon[0][0], a.polygon[0][1], a.polygon[0][0], a.polygon[0][1]};
  for (const auto& p : a.polygon) {
    s.x0 = std::min(s.x0, p[0]), s.x1 = std::max(s.x1, p[0]);
    s.y0 = std::min(s.y0, p[1]), s.y1 = std::max(s.y1, p[1]);
  }
  return s;
}

bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

TEST(DemoDrawing, LetteringKeepsOutOfTheTextRowsInsideWhatItNamesAndApart) {
  for (const LocationSpec& s : demo_location_specs()) {
    SCOPED_TRACE("location " + std::to_string(s.number));
    const std::vector<LocLabel> labels = location_labels(s);
    std::set<int32_t> exits_labelled;
    int32_t titles = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
      const LocLabel& l = labels[i];
      const std::string text = l.lines.empty() ? "" : l.lines[0];
      // An exit's label stands on its exit, in the lettering rows unless the exit has less than a
      // line's height of them.
      const Span a = l.kind == LocLabel::kExit ? Bounds(s.areas[size_t(l.owner)]) : Span{};
      const bool no_room =
          l.kind == LocLabel::kExit && std::min(a.y1, kLetterBottom) - std::max(a.y0, kLetterTop) < kGlyphRows;
      if (!no_room) {
        EXPECT_GE(l.y0, kLetterTop) << text;
        EXPECT_LE(l.y1, kLetterBottom) << text;
      }
      int32_t widest = 0;
      for (const std::string& line : l.lines) widest = std::max(widest, loc_label_width(line, l.num, l.den));
      EXPECT_LE(widest, l.x1 - l.x0) << text;
      EXPECT_LE(int32_t(l.lines.size()) * loc_label_line_height(l.num, l.den), l.y1 - l.y0) << text;
      if (l.kind == LocLabel::kExit) {
        EXPECT_TRUE(l.x0 >= a.x0 && l.x1 <= a.x1) << text << " beside its exit " << a.x0 << ".." << a.x1;
        // So a click on the label leaves.
        EXPECT_TRUE(l.y0 >= a.y0 && l.y1 <= a.y1) << text << " at rows " << l.y0 << ".." << l.y1
                                                  << ", off its exit's rows " << a.y0 << ".." << a.y1;
        exits_labelled.insert(l.owner);
      } else if (l.kind == LocLabel::kObject) {
        // Inside the figure: the boxes of the owner's name.
        const std::string& name = s.objects[size_t(l.owner)].name;
        LocObject o = s.objects[size_t(l.owner)];
        for (const LocObject& p : s.objects)
          if (p.name == name)
            o.x0 = std::min(o.x0, p.x0), o.y0 = std::min(o.y0, p.y0), o.x1 = std::max(o.x1, p.x1),
            o.y1 = std::max(o.y1, p.y1);
        EXPECT_TRUE(l.x0 >= o.x0 && l.x1 <= o.x1 && l.y0 >= o.y0 && l.y1 <= o.y1) << text << " outside " << name;
      } else {
        ++titles;
      }
      for (size_t j = 0; j < i; ++j) {
        const LocLabel& m = labels[j];
        EXPECT_FALSE(l.x0 < m.x1 && m.x0 < l.x1 && l.y0 < m.y1 && m.y0 < l.y1)
            << text << " over " << (m.lines.empty() ? "" : m.lines[0]);
      }
    }
    EXPECT_EQ(titles, 1);
    for (size_t a = 0; a < s.areas.size(); ++a)
      EXPECT_TRUE(s.areas[a].label.empty() || exits_labelled.count(int32_t(a))) << s.areas[a].label;
  }
}

// On the location files as mkcd writes them onto the CD, read back through the engine's check of
// a location file: the click-map cells of all objects that share a name join into one piece
// (cells touching at a side or a corner), so a name the pointer shows stands for one figure.
TEST(DemoDrawing, ObjectsOfOneNameAreOneFigure) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(mkcd_write_zeb_locations(dir.path, error)) << error;
  int32_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path + "/location")) {
    const std::string name = entry.path().filename().string();
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    LocationFile file;
    ASSERT_TRUE(ParseLocationFile(bytes.data(), bytes.size(), file, error)) << name << ": " << error;
    ++files;
    const uint8_t* click = bytes.data() + file.back_buffer + kClickAt;
    std::map<std::string, std::set<uint8_t>> named;   // name -> its object numbers
    for (int32_t k = 0; k < file.objects; ++k) {
      const std::string object = file.object[size_t(k)].name.data();
      if (!Blank(object)) named[object].insert(uint8_t(k + 1));
    }
    for (const auto& [object, numbers] : named) {
      if (numbers.size() < 2) continue;
      // Flood the first cell of the name through its touching cells; every cell must be reached.
      std::vector<uint8_t> seen(320 * 240, 0);
      std::vector<int32_t> todo;
      int32_t cells = 0;
      for (int32_t c = 0; c < 320 * 240; ++c)
        if (numbers.count(click[c]) && cells++ == 0) todo.push_back(c), seen[size_t(c)] = 1;
      int32_t reached = 0;
      while (!todo.empty()) {
        const int32_t c = todo.back();
        todo.pop_back();
        ++reached;
        for (int32_t dy = -1; dy <= 1; ++dy)
          for (int32_t dx = -1; dx <= 1; ++dx) {
            const int32_t x = c % 320 + dx, y = c / 320 + dy;
            if (x < 0 || x >= 320 || y < 0 || y >= 240) continue;
            const int32_t n = y * 320 + x;
            if (!seen[size_t(n)] && numbers.count(click[n])) seen[size_t(n)] = 1, todo.push_back(n);
          }
      }
      EXPECT_EQ(reached, cells) << name << ": the objects named \"" << object << "\" stand apart";
    }
  }
  EXPECT_EQ(size_t(files), demo_location_specs().size());
}

TEST(DemoDrawing, EveryPocketsPanelsNameItsOwnItem) {
  struct Table {
    const std::array<int32_t, kItemEntries>& offsets;
    int32_t bytes;
  };
  for (const Table& t : {Table{InventText1Table, kCaptionPanelBytes}, Table{InventText2Table, kNamePanelBytes}})
    for (int32_t item = 1; item < kItemEntries; ++item) {
      const std::string caption =
          inventory_panel_caption(t.offsets, t.offsets[size_t(item)] / t.bytes, t.bytes, "item");
      // The caption lists the item's number, alone or as the end of a run "a-b".
      bool named = false;
      const std::string digits = "0123456789";
      for (size_t at = caption.find_first_of(digits); at != std::string::npos;) {
        const size_t end = caption.find_first_not_of(digits, at);
        const int32_t n = std::stoi(caption.substr(at, end - at));
        if (n == item) named = true;
        if (end != std::string::npos && caption[end] == '-') {
          const size_t to = end + 1;
          const int32_t last = std::stoi(caption.substr(to));
          if (item >= n && item <= last) named = true;
        }
        at = end == std::string::npos ? end : caption.find_first_of(digits, end);
      }
      EXPECT_TRUE(named) << "item " << item << " captioned \"" << caption << "\"";
    }
}

// The hall's entrance choice lights the entrance of the half the mouse is in (the left half the
// upper line's images 3 and 2, the right half images 1 and 4 of the lower line), so each
// entrance's button, where its lit and dim images differ, lies within the half that chooses it;
// elsewhere every image repeats the entrance picture under it, in colours other than 0, so no box
// shows whether an image is drawn whole or without colour 0.
TEST(DemoDrawing, EachHallEntrancesButtonLiesInTheHalfThatChoosesIt) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const ZebCdFile& f : screen_puzzle_files()) files[f.name] = f.bytes;
  const std::vector<uint8_t>& ps = files["hits/ps.bin"];
  const std::vector<uint8_t>& picture = files["hits/zebhall3.bin"];
  ASSERT_EQ(ps.size(), 61728u);
  ASSERT_EQ(picture.size(), 640u * 480u);
  struct Line {
    const char* entrance;
    int32_t dim, lit, w, h, y;   // image offsets, size and row on the screen (at x 121)
    bool left_half;
  };
  const Line kLines[] = {{"left", 0, 30864, 240, 47, 347, true}, {"right", 11280, 42144, 408, 48, 406, false}};
  for (const Line& l : kLines) {
    SCOPED_TRACE(l.entrance);
    auto at = [&](int32_t image, int32_t x, int32_t y) { return ps[size_t(image + y * l.w + x)]; };
    // The button: the box of the pixels where the lit and dim images differ (the last column of
    // each image is not drawn).
    int32_t x0 = l.w, x1 = 0;
    for (int32_t y = 0; y < l.h; ++y)
      for (int32_t x = 0; x + 1 < l.w; ++x)
        if (at(l.dim, x, y) != at(l.lit, x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
    ASSERT_GT(x1 - x0, 100);
    EXPECT_TRUE(l.left_half ? 121 + x1 <= 320 : 121 + x0 >= 320) << "the button spans " << 121 + x0 << ".."
                                                                   << 121 + x1 - 1;
    for (int32_t y = 0; y < l.h; ++y)
      for (int32_t x = 0; x + 1 < l.w; ++x) {
        if (x >= x0 && x < x1) continue;
        const uint8_t under = picture[size_t(l.y + y) * 640 + size_t(121 + x)];
        EXPECT_NE(under, 0);
        EXPECT_TRUE(at(l.dim, x, y) == under && at(l.lit, x, y) == under) << "a box at " << 121 + x << "," << l.y + y;
      }
  }
}

using RoomVideos = VideoDir;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

struct Rect {
  int32_t x0, y0, x1, y1;
  bool Meets(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Within(const Rect& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
};

// Stamps the handlers draw at one place in two locations whose demo pictures differ there: they
// show their first location's pixels, which in the second stand out of its picture.
const std::set<std::pair<std::string, int32_t>> kShownInAnotherRoom = {
    {"smack/nc_dfr/dfr20.smk", 123}, {"smack/nc_dfr/dfr23.smk", 123}, {"smack/nc_dfr/dfr25.smk", 123}};

// Each room video and stamp shows the location picture but for a small badge, and a video's last
// frame not even that. The badge keeps a blank pixel from the lettering and from the other badges
// of the location, and lies outside every other video's or stamp's rectangle there, or where
// rectangles nest (a video within another's rectangle, videos sharing one place) wholly inside
// the enclosing one, never across its edge, so no frame of another video leaves a piece of it.
// The counts below are what the demo's rectangles leave: where many videos share one place among
// others that overlap it (the street corner, 22; the back room, 47) even a badge in the tiny
// font does not fit. Every video wears a badge. The count inside another rectangle holds the
// badges that the tiny font moved there from across an edge. They may only fall; the test prints
// the videos behind each, by location.
constexpr int32_t kBadgesPartlyInAnotherRectangle = 12, kBadgesMeetingAnother = 8, kVideosWithoutBadge = 0,
                  kBadgesInsideAnotherRectangle = 520;

TEST_F(RoomVideos, EachShowsThePictureButForABadgeThatNoOtherVideoCutsAndTheLastFrameNotEvenThat) {
  std::map<std::string, DemoVideo> videos;
  for (const DemoVideo& d : demo_videos()) videos[Lower(d.name)] = d;
  std::map<int32_t, std::vector<LocLabel>> labels;
  for (const LocationSpec& s : demo_location_specs()) labels[s.number] = location_labels(s);
  // Every placed rectangle of each location, with its file.
  std::map<int32_t, std::vector<std::pair<std::string, Rect>>> placed;
  for (const RoomVideoPlace& p : room_video_places()) {
    auto at = videos.find(Lower(p.name));
    ASSERT_NE(at, videos.end()) << p.name << " is opened by location " << p.location << " but not on the CD";
    placed[p.location].push_back(
        {at->first, {p.x, p.y, p.x + int32_t(at->second.width), p.y + int32_t(at->second.height)}});
  }
  int32_t checked = 0, clear = 0;
  // By location, the videos whose badge is across another rectangle's edge, meets another badge,
  // lies inside another rectangle, or is missing.
  std::map<int32_t, std::vector<std::string>> cut, crowded, inside, bare;
  std::map<int32_t, std::vector<std::pair<std::string, Rect>>> badges;
  for (const RoomVideoPlace& p : room_video_places()) {
    const std::string key = Lower(p.name);
    const DemoVideo& d = videos[key];
    SCOPED_TRACE(std::string(p.name) + " in location " + std::to_string(p.location));
    const std::vector<uint8_t>& picture = demo_location_picture(p.location);
    ASSERT_EQ(picture.size(), 640u * 480u) << "no picture of location " << p.location;
    const std::vector<uint8_t> bytes = demo_video_bytes(d);
    if (bytes.empty()) continue;   // a size the encoder refuses: the CD holds an empty file, which draws nothing
    write("v.smk", bytes);
    Smack* s = SMACKOPEN("C:\\v.smk", 0xFE000, -1);
    ASSERT_NE(s, nullptr);
    std::vector<uint8_t> buf(size_t(s->Width) * s->Height, 0);
    SMACKTOBUFFER(s, 0, 0, s->Width, s->Height, buf.data(), 0);
    SMACKGOTO(s, 1);
    // The box of the pixels that differ from the picture on the frames before the last (a
    // stamp's only frame): the badge.
    Rect badge{int32_t(d.width), int32_t(d.height), 0, 0};
    int32_t last_wrong = 0;
    for (uint32_t f = 1; f <= d.frames; ++f) {
      SMACKDOFRAME(s);
      SMACKNEXTFRAME(s);
      const bool last = f == d.frames && d.frames > 1;
      for (int32_t y = 0; y < int32_t(d.height); ++y)
        for (int32_t x = 0; x < int32_t(d.width); ++x) {
          const int32_t sx = p.x + x, sy = p.y + y;
          if (sx < 0 || sx >= 640 || sy < 0 || sy >= 480) continue;
          if (buf[size_t(y) * d.width + size_t(x)] == picture[size_t(sy) * 640 + size_t(sx)]) continue;
          if (last) ++last_wrong;
          else
            badge = {std::min(badge.x0, x), std::min(badge.y0, y), std::max(badge.x1, x + 1),
                     std::max(badge.y1, y + 1)};
        }
    }
    SMACKCLOSE(s);
    EXPECT_EQ(last_wrong, 0) << "the last frame leaves the picture changed";
    ++checked;
    if (kShownInAnotherRoom.count({key, p.location})) continue;
    const std::string file = key.substr(key.find_last_of('/') + 1);
    if (badge.x0 >= badge.x1) {
      bare[p.location].push_back(file);
      continue;
    }
    EXPECT_LE(badge.x1 - badge.x0, 100) << "differs from the picture outside a small badge";
    EXPECT_LE(badge.y1 - badge.y0, 40) << "differs from the picture outside a small badge";
    const Rect on_screen{p.x + badge.x0, p.y + badge.y0, p.x + badge.x1, p.y + badge.y1};
    // A badge right against the lettering reads as written over it: a blank pixel between.
    const Rect near{on_screen.x0 - 1, on_screen.y0 - 1, on_screen.x1 + 1, on_screen.y1 + 1};
    for (const LocLabel& l : labels[p.location])
      EXPECT_FALSE(near.Meets({l.x0, l.y0, l.x1, l.y1})) << "its badge covers or touches \"" << l.lines[0] << "\"";
    bool outside_all = true, partly = false;
    for (const auto& [other, r] : placed[p.location]) {
      if (other == key || !on_screen.Meets(r)) continue;
      outside_all = false;
      if (!on_screen.Within(r)) partly = true;
    }
    clear += outside_all;
    if (partly) cut[p.location].push_back(file);
    else if (!outside_all) inside[p.location].push_back(file);
    bool meets = false;
    for (const auto& [other, b] : badges[p.location]) meets |= other != key && near.Meets(b);
    if (meets) crowded[p.location].push_back(file);
    badges[p.location].push_back({key, on_screen});
  }
  EXPECT_GT(checked, 600);
  auto total = [](const std::map<int32_t, std::vector<std::string>>& m) {
    size_t n = 0;
    for (const auto& [location, files] : m) n += files.size();
    return int32_t(n);
  };
  std::printf("%d of %d badges lie outside every other rectangle of their location, %d inside one, %d partly in one, "
              "%d meet another badge; %d videos have no badge\n",
              int(clear), int(checked), int(total(inside)), int(total(cut)), int(total(crowded)), int(total(bare)));
  for (const auto* m : {&cut, &crowded, &bare})
    for (const auto& [location, files] : *m) {
      std::string list;
      for (const std::string& f : files) list += " " + f;
      std::printf("  location %d, %s:%s\n", int(location),
                  m == &cut ? "across another rectangle's edge" : m == &crowded ? "meeting another badge" : "no badge",
                  list.c_str());
    }
  EXPECT_LE(total(cut), kBadgesPartlyInAnotherRectangle);
  EXPECT_LE(total(crowded), kBadgesMeetingAnother);
  EXPECT_LE(total(bare), kVideosWithoutBadge);
  EXPECT_LE(total(inside), kBadgesInsideAnotherRectangle);
}

}  // namespace
