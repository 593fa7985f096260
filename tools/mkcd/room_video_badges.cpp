#include "tools/mkcd/room_video_badges.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "tools/mkcd/loc_lettering.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/video_files.h"

namespace {

constexpr BadgeScale kBadgeScales[] = {{2, 3}, {1, 2}};
constexpr BadgeScale kTiny{0, 1};   // stands for the tiny font
// Blank pixels kept to the lettering (the tiny font's badges, which go where little room is, keep
// one), to another badge.
constexpr int kLetteringGap = 2, kTinyLetteringGap = 1, kBadgeGap = 1;
constexpr char kCount = '\x01';                   // stands in a badge's line for "n/N"
constexpr int kBadgeMostW = 100, kBadgeMostH = 40;   // a badge is never larger

// What a spot costs at each place of its video, for each other video's or stamp's rectangle there
// that it lies wholly inside (rectangles that nest, videos sharing one place), for each such
// rectangle whose edge it crosses (that video's last frame would leave a piece of it: a fault)
// and, worse, for each other badge it comes near. A spot that costs kFault or more does harm.
constexpr int kInsideCost = 1;
constexpr int kFault = 1000;
constexpr int kNearBadgeCost = 10 * kFault;
constexpr int kScreenW = 640, kScreenH = 480;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// `text` in `pieces` lines of about equal length, broken at spaces where it has them.
std::vector<std::string> Broken(const std::string& text, size_t pieces) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t k = pieces; k > 0 && from < text.size(); --k) {
    size_t end = k == 1 ? text.size() : from + (text.size() - from + k - 1) / k;
    const size_t space = text.rfind(' ', end);
    if (k > 1 && space != std::string::npos && space > from) end = space;
    std::string piece = text.substr(from, end - from);
    from = end;
    while (from < text.size() && text[from] == ' ') ++from;
    if (!piece.empty()) out.push_back(piece);
  }
  return out;
}

// The badges a video may wear, the most readable first: `name` with `second` (kCount for a video)
// on two lines or on one, at two thirds and then at half the font's size; then broken over more
// lines; then the same with `short_name` instead of the name; then all of these in the tiny font
// (`tiny`), the smallest first. None is larger than kBadgeMost.
std::vector<Badge> BadgeLayouts(const std::string& name, const std::string& short_name, const std::string& second,
                                uint32_t frames, bool tiny) {
  std::vector<Badge> out;
  for (const std::string& n : {name, short_name}) {
    if (&n == &short_name && short_name == name) break;
    std::vector<std::vector<std::string>> whole, broken;
    if (second.empty()) {
      whole.push_back({n});
      for (size_t pieces = 2; pieces <= 3; ++pieces) broken.push_back(Broken(n, pieces));
    } else {
      whole.push_back({n, second});
      whole.push_back({n + " " + second});
      for (size_t pieces = 2; pieces <= 3; ++pieces) {
        std::vector<std::string> lines = Broken(n, pieces);
        for (const std::string& l : Broken(second, second[0] == kCount ? 1 : pieces)) lines.push_back(l);
        broken.push_back(lines);
      }
    }
    const std::vector<BadgeScale> scales = tiny ? std::vector<BadgeScale>{kTiny}
                                                : std::vector<BadgeScale>(std::begin(kBadgeScales),
                                                                          std::end(kBadgeScales));
    for (const auto* texts : {&whole, &broken})
      for (const BadgeScale& sc : scales)
        for (const std::vector<std::string>& lines : *texts) {
          Badge b;
          b.scale = sc;
          b.lines = lines;
          for (const std::string& l : lines)
            for (uint32_t f = 1; f <= (l.find(kCount) == std::string::npos ? 1 : frames); ++f)
              b.w = std::max(b.w, badge_text_width(badge_line_text(l, f, frames), sc) + 2 * b.margin());
          // Below the last line the normal font's lines keep a blank row of their own.
          b.h = int(lines.size()) * b.line_height() + (b.tiny() ? 1 : 3);
          if (b.w <= kBadgeMostW && b.h <= kBadgeMostH) out.push_back(b);
        }
  }
  // The tiny font's badges go where room is short: the smallest first, leaving the most to others.
  if (tiny)
    std::stable_sort(out.begin(), out.end(), [](const Badge& a, const Badge& b) { return a.w * a.h < b.w * b.h; });
  return out;
}

// A file's name without its folder and extension.
std::string Stem(const std::string& path) {
  const std::string file = path.substr(path.find_last_of('/') + 1);
  return file.substr(0, file.find('.'));
}

struct Rect {
  int x0, y0, x1, y1;
  bool Meets(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Within(const Rect& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
  Rect Grown(int by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

// The name of the object a stamp lies over most (what the stamp shows a state of), or "".
std::string ObjectUnder(const LocationSpec& s, const Rect& r) {
  std::string best;
  long most = 0;
  for (const LocObject& o : s.objects) {
    if (o.name.find_first_not_of(' ') == std::string::npos) continue;
    const long w = std::min(r.x1, o.x1) - std::max(r.x0, o.x0), h = std::min(r.y1, o.y1) - std::max(r.y0, o.y0);
    if (w > 0 && h > 0 && w * h > most) most = w * h, best = o.name;
  }
  return best;
}

// Places the badges of all room videos and stamps together. At every place of a video its badge
// keeps a gap from the location's lettering; of the spots left it takes the one that costs least:
// outside every other rectangle of the location wherever the video's rectangle leaves room, else
// wholly inside as few as it can; only where the rectangles leave no such spot does it cross
// another rectangle's edge or come near another badge. The smallest videos choose first.
struct BadgePlanner {
  std::map<std::string, DemoVideo> videos;
  std::map<int32_t, const LocationSpec*> specs;
  std::map<int32_t, std::vector<Rect>> lettering;
  std::map<int32_t, std::vector<std::pair<std::string, Rect>>> rects, badges;
  std::map<std::string, std::vector<const RoomVideoPlace*>> places;
  std::map<std::string, Badge> out;
  std::set<std::string> tiny_first;   // videos that try the tiny font before the normal one

  // What a badge at (x, y) of the video `key` costs at all its places `at` (kInsideCost,
  // kFault, kNearBadgeCost); -1 where it is off the screen or near the lettering. It stops
  // counting at `enough`.
  int Cost(const std::string& key, const std::vector<const RoomVideoPlace*>& at, const Badge& b, int x, int y,
           int enough) {
    int cost = 0;
    for (const RoomVideoPlace* p : at) {
      if (cost >= enough) return cost;
      const Rect r{p->x + x, p->y + y, p->x + x + b.w, p->y + y + b.h};
      if (r.x0 < 0 || r.y0 < 0 || r.x1 > kScreenW || r.y1 > kScreenH) return -1;
      for (const Rect& t : lettering[p->location])
        if (t.Grown(b.tiny() ? kTinyLetteringGap : kLetteringGap).Meets(r)) return -1;
      for (const auto& [owner, t] : badges[p->location])
        if (owner != key && t.Grown(kBadgeGap).Meets(r) && (cost += kNearBadgeCost) >= enough) return cost;
      for (const auto& [owner, t] : rects[p->location])
        if (owner != key && t.Meets(r) && (cost += r.Within(t) ? kInsideCost : kFault) >= enough) return cost;
    }
    return cost;
  }

  // Places the badge of `key`; returns what it costs, -1 where it finds no spot.
  int Place(const std::string& key) {
    const DemoVideo& d = videos[key];
    const std::vector<const RoomVideoPlace*>& at = places[key];
    const std::string name = Stem(d.name);
    // The short name: without the start that every video of its folder whose name begins with the
    // same letter shares.
    const std::string folder = Lower(d.name.substr(0, d.name.find_last_of('/') + 1));
    size_t shared = name.size() - 1;
    for (const auto& [other, v] : videos)
      if (other.compare(0, folder.size(), folder) == 0 && other != key &&
          Lower(Stem(v.name))[0] == std::tolower(static_cast<unsigned char>(name[0]))) {
        const std::string o = Lower(Stem(v.name));
        size_t k = 0;
        while (k < shared && k < o.size() && o[k] == std::tolower(static_cast<unsigned char>(name[k]))) ++k;
        shared = k;
      }
    const std::string short_name = name.substr(shared);
    std::string second(1, kCount);
    if (d.frames == 1) {
      const RoomVideoPlace& p = *at[0];
      second = specs.count(p.location)
                   ? ObjectUnder(*specs[p.location], {p.x, p.y, p.x + int(d.width), p.y + int(d.height)})
                   : "";
      if (second.size() > 12) second.resize(12);
    }
    Badge best;
    int least = -1;
    // The tiny font only where the normal one finds no harmless spot (or, for tiny_first, the
    // other way round); the tiny font where it comes last looks at every pixel, for the narrow gaps.
    const bool first = tiny_first.count(key) > 0;
    for (const bool tiny : {first, !first}) {
      if (tiny != first && least >= 0 && least < kFault) break;
      const int step = tiny && !first ? 1 : 2;
      for (const Badge& layout : BadgeLayouts(name, short_name, second, d.frames, tiny)) {
        for (int y = 0; y + layout.h <= int(d.height) && least != 0; y += step)
          for (int x = 0; x + layout.w <= int(d.width) && least != 0; x += step) {
            const int cost = Cost(key, at, layout, x, y, least < 0 ? INT_MAX : least);
            if (cost < 0 || (least >= 0 && cost >= least)) continue;
            least = cost;
            best = layout;
            best.x = x, best.y = y;
          }
        if (least == 0) break;
      }
    }
    if (least < 0) return least;
    for (const RoomVideoPlace* p : at) {
      const Rect r{p->x + best.x, p->y + best.y, p->x + best.x + best.w, p->y + best.y + best.h};
      badges[p->location].push_back({key, r});
    }
    out[key] = best;
    return least;
  }

  // The videos, the locations' lettering and the rectangles of every location.
  BadgePlanner() {
    for (const DemoVideo& d : demo_videos()) videos[Lower(d.name)] = d;
    static const std::vector<LocationSpec> all = demo_location_specs();
    for (const LocationSpec& s : all) specs[s.number] = &s;
    for (const auto& [number, spec] : specs)
      for (const LocLabel& l : location_labels(*spec)) lettering[number].push_back({l.x0, l.y0, l.x1, l.y1});
    for (const RoomVideoPlace& p : room_video_places()) {
      const std::string key = Lower(p.name);
      auto v = videos.find(key);
      if (v == videos.end()) continue;
      places[key].push_back(&p);
      rects[p.location].push_back({key, {p.x, p.y, p.x + int(v->second.width), p.y + int(v->second.height)}});
    }
  }

  // Places every badge, into `out`.
  void PlaceAll() {
    // The smallest videos, with the fewest spots, first.
    std::vector<std::string> order;
    for (const auto& [key, at] : places) order.push_back(key);
    std::stable_sort(order.begin(), order.end(), [&](const std::string& a, const std::string& b) {
      return videos[a].width * videos[a].height < videos[b].width * videos[b].height;
    });
    // Where badges come out across an edge or near each other, the whole neighbourhood (the
    // videos whose rectangles meet theirs) takes the tiny font first and all are placed again;
    // the round with the fewest such badges stays.
    std::map<int32_t, std::vector<std::pair<std::string, Rect>>> kept_badges;
    std::map<std::string, Badge> kept;
    size_t fewest = SIZE_MAX;
    for (int round = 0; round < 3; ++round) {
      badges.clear();
      out.clear();
      std::set<std::string> faulted;
      for (const std::string& key : order)
        if (const int cost = Place(key); cost < 0 || cost >= kFault) faulted.insert(key);
      if (faulted.size() < fewest) fewest = faulted.size(), kept_badges = badges, kept = out;
      const size_t before = tiny_first.size();
      for (const std::string& key : faulted) {
        tiny_first.insert(key);
        for (const RoomVideoPlace* p : places[key]) {
          const Rect r{p->x, p->y, p->x + int(videos[key].width), p->y + int(videos[key].height)};
          for (const auto& [owner, t] : rects[p->location])
            if (t.Meets(r)) tiny_first.insert(owner);
        }
      }
      if (tiny_first.size() == before) break;
    }
    badges = kept_badges;
    out = kept;
  }
};

}  // namespace

int badge_text_width(const std::string& s, BadgeScale sc) {
  if (sc.num == 0) return s.empty() ? 0 : int(s.size()) * kTinyAdvance - 1;
  int n = 0;
  for (char c : s) n += GlyphAdvance(uint8_t(c));
  return n * sc.num / sc.den;
}

std::string badge_line_text(const std::string& line, uint32_t frame, uint32_t frames) {
  const std::string count = std::to_string(frame) + "/" + std::to_string(frames);
  std::string out;
  for (char c : line) out += c == kCount ? count : std::string(1, c);
  return out;
}

const Badge* room_video_badge(const std::string& name) {
  static const std::map<std::string, Badge> badges = [] {
    BadgePlanner planner;
    planner.PlaceAll();
    return planner.out;
  }();
  auto at = badges.find(Lower(name));
  return at == badges.end() ? nullptr : &at->second;
}
