#include "tools/mkcd/video_files.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <climits>
#include <cstdio>
#include <map>
#include <set>

#include "common/font.h"
#include "tools/mkcd/canvas.h"
#include "tools/mkcd/clues.h"
#include "tools/mkcd/clubstreet_locations.h"
#include "tools/mkcd/corner_locations.h"
#include "tools/mkcd/club_locations.h"
#include "tools/mkcd/downtown_locations.h"
#include "tools/mkcd/nutbar_locations.h"
#include "tools/mkcd/gallery_locations.h"
#include "tools/mkcd/hall_ground_locations.h"
#include "tools/mkcd/hall_upper_locations.h"
#include "tools/mkcd/lab_locations.h"
#include "tools/mkcd/loc_lettering.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/poolhall_locations.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/smk_encode.h"
#include "tools/mkcd/tower_locations.h"
#include "tools/mkcd/warehouse_locations.h"

namespace {

constexpr uint32_t kPeriodUs = 66'670;   // 15 frames a second
constexpr uint32_t kAudioRate = 11025;

// Two palettes of 6-bit colours: the first half of a video uses A, the second B. Colour 0 stays
// black and is never painted.
std::array<uint8_t, 768> Palette(bool second) {
  std::array<uint8_t, 768> p{};
  for (int i = 1; i < 256; ++i) {
    const int t = i * 63 / 255;
    p[size_t(3 * i)] = uint8_t(second ? 63 - t : t);
    p[size_t(3 * i + 1)] = uint8_t((i * 7) % 64);
    p[size_t(3 * i + 2)] = uint8_t(second ? t : (63 - t) / 2);
  }
  return p;
}

void Text(std::vector<uint8_t>& px, uint32_t w, uint32_t h, int x, int y, const std::string& s,
          uint8_t colour) {
  const uint8_t tones[6] = {1, colour, colour, colour, colour, colour};
  for (char c : s) {
    DrawGlyph(px.data(), int(w), int(h), int(w), x, y, tones, uint8_t(c));
    x += GlyphAdvance(uint8_t(c));
  }
}

void Box(std::vector<uint8_t>& px, uint32_t w, uint32_t h, int x0, int y0, int bw, int bh, uint8_t c) {
  for (int y = std::max(y0, 0); y < std::min<int>(y0 + bh, int(h)); ++y)
    for (int x = std::max(x0, 0); x < std::min<int>(x0 + bw, int(w)); ++x) px[size_t(y) * w + size_t(x)] = c;
}

// Full-screen videos that show a number the story needs (the Suite's number that Regina hands
// over, whose video the inventory's item 16 plays again; the cloning manual's page, which item 37
// plays again): a heading and the number at twice the font's size on a card in the middle of
// every frame, in two colours that both palettes of the video keep.
struct ClueCard {
  const char* video;
  const char* heading;
  std::string number;
};
const std::vector<ClueCard>& ClueCards() {
  static const std::vector<ClueCard> cards = {
      {"smack/NBB_NCSN/NBB_NCSN.smk", "NUTCRACKER SUITE", kPhoneNumbers[kSuiteCall - 1]},
      {"smack/GH_LABCM/GH_LABCM.smk", "CLONING ROOM DOOR", combination_text(kCloningRoomLock)},
  };
  return cards;
}
constexpr uint8_t kCardPaper = 254, kCardInk = 255;

const ClueCard* ClueCardOf(const std::string& video) {
  for (const ClueCard& c : ClueCards())
    if (video == c.video) return &c;
  return nullptr;
}

void DrawClueCard(std::vector<uint8_t>& px, uint32_t w, uint32_t h, const ClueCard& card) {
  Canvas c(std::max(Canvas::text_width(card.heading), 2 * Canvas::text_width(card.number.c_str())) + 40,
           3 * kGlyphRows + 36);
  c.text_centred(0, c.w, 12, card.heading);
  c.text_centred(0, c.w, 12 + kGlyphRows + 6, card.number.c_str(), 2, 1);
  const int x0 = (int(w) - c.w) / 2, y0 = (int(h) - c.h) / 2;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const uint8_t v = c.get(x, y);   // the font's outline (1) and the card's ground are the paper
      const int sx = x0 + x, sy = y0 + y;
      if (sx >= 0 && sy >= 0 && sx < int(w) && sy < int(h)) px[size_t(sy) * w + size_t(sx)] = v > 1 ? kCardInk : kCardPaper;
    }
}

}  // namespace

std::vector<DemoVideo> demo_videos() {
  std::vector<DemoVideo> v;
  auto full = [&](const std::string& name, uint32_t frames) { v.push_back({name, 640, 480, frames}); };
  for (const char* b : {"B1", "B2", "B3", "B4", "B5"}) full(std::string("smack/intro/") + b + ".smk", 56);
  full("smack/intro/B6.smk", 112);
  full("smack/intro/intro2.smk", 650);
  full("smack/intro/l1.smk", 319);
  full("smack/intro/l2.smk", 153);
  full("smack/intro/l3.smk", 224);
  full("smack/intro/l4.smk", 238);
  full("smack/intro/l5.smk", 110);
  full("smack/hits/HITS_LE1.smk", 180);
  full("smack/GH_MATC/GH_MATC.smk", 70);
  full("smack/TT_Note/TT_Note1.smk", 412);
  full("smack/GH_D2N/GH_D2N1.smk", 510);
  full("smack/GH_D3N/GH_D3N1.smk", 885);
  full("smack/NBB_NCSN/NBB_NCSN.smk", 60);
  full("smack/NC_TBC/NC_TBC.smk", 165);
  full("smack/GH_LABCM/GH_LABCM.smk", 40);
  full("smack/NBB_CUC/NBB_CUC.smk", 121);
  full("smack/day/knacker.smk", 186);
  full("smack/day/morning1.smk", 119);
  full("smack/day/morning2.smk", 119);
  full("smack/gh_brac/bra1.smk", 176);
  full("smack/gh_brac/bra2.smk", 176);
  full("smack/gh_br2/cbr2tsm.smk", 61);
  full("smack/gh_br2/cbr2lrn.smk", 34);
  full("smack/misc/juggle.smk", 216);
  full("smack/misc/chainsaw.smk", 296);
  full("smack/inhits/coin.smk", 155);
  full("smack/inhits/inhitsc.smk", 90);
  // The videos the story's locations open, one line per area.
  for (const DemoVideo& d : warehouse_videos()) v.push_back(d);
  for (const DemoVideo& d : hall_upper_videos()) v.push_back(d);
  for (const DemoVideo& d : hall_ground_videos()) v.push_back(d);
  for (const DemoVideo& d : lab_videos()) v.push_back(d);
  for (const DemoVideo& d : downtown_videos()) v.push_back(d);
  for (const DemoVideo& d : gallery_videos()) v.push_back(d);
  for (const DemoVideo& d : club_videos()) v.push_back(d);
  for (const DemoVideo& d : tower_videos()) v.push_back(d);
  for (const DemoVideo& d : nutbar_videos()) v.push_back(d);
  for (const DemoVideo& d : poolhall_videos()) v.push_back(d);
  for (const DemoVideo& d : corner_videos()) v.push_back(d);
  for (const DemoVideo& d : clubstreet_videos()) v.push_back(d);
  return v;
}

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// A room video's badge: its name and the frame count "n/N" (a stamp's: its name and the thing it
// shows), white on black in a box of the video's own pixels, in the font at two thirds or, where
// that does not fit, at half, on two lines, on one, or broken over more where the video is narrow,
// at the last with a short name; where none of these finds a spot that does no harm (the narrowest
// videos, the gaps between rectangles that nest), in a tiny font of its own 3 x 5 capitals.
// At every place of the video it keeps a gap from the location's
// lettering. Of the spots left it takes the one that does least harm there: outside every other
// video's or stamp's rectangle of the location wherever the video's rectangle leaves room, else
// wholly inside as few as it can (rectangles that nest, videos sharing one place); only where the
// rectangles leave no such spot does it cross another rectangle's edge (that video's last frame
// would leave a piece of it) or, worse, come near another badge. The smallest videos choose first.
struct BadgeScale {
  int num, den;
};
constexpr BadgeScale kBadgeScales[] = {{2, 3}, {1, 2}};
constexpr BadgeScale kTiny{0, 1};   // stands for the tiny font
// Blank pixels kept to the lettering (the tiny font's badges, which go where little room is, keep
// one), to another badge.
constexpr int kLetteringGap = 2, kTinyLetteringGap = 1, kBadgeGap = 1;
constexpr char kCount = '\x01';                   // stands in a badge's line for "n/N"
constexpr int kBadgeMostW = 100, kBadgeMostH = 40;   // a badge is never larger
// Location pictures keep 162 black and 181 white in every palette.
constexpr uint8_t kDark = 162, kLight = 181;

// The tiny font: 3 x 5 pixels a glyph, 4 a character with the gap; each glyph five rows, top
// first, a row an octal digit whose 4 is the left pixel and 1 the right. Lower case is drawn in
// capitals; a character it lacks, as '?'.
constexpr int kTinyAdvance = 4, kTinyRows = 5;
const char* TinyGlyph(char c) {
  static const std::map<char, const char*> glyphs = {
      {'0', "75557"}, {'1', "26227"}, {'2', "71747"}, {'3', "71317"}, {'4', "55711"}, {'5', "74717"},
      {'6', "74757"}, {'7', "71122"}, {'8', "75757"}, {'9', "75717"}, {'A', "25755"}, {'B', "65656"},
      {'C', "34443"}, {'D', "65556"}, {'E', "74647"}, {'F', "74644"}, {'G', "34553"}, {'H', "55755"},
      {'I', "72227"}, {'J', "11152"}, {'K', "55655"}, {'L', "44447"}, {'M', "57755"}, {'N', "65555"},
      {'O', "25552"}, {'P', "65644"}, {'Q', "25563"}, {'R', "65655"}, {'S', "34216"}, {'T', "72222"},
      {'U', "55557"}, {'V', "55552"}, {'W', "55775"}, {'X', "55255"}, {'Y', "55222"}, {'Z', "71247"},
      {'/', "11244"}, {'-', "00700"}, {'_', "00007"}, {'.', "00002"}, {' ', "00000"}, {'\'', "22000"},
      {'$', "36236"}, {'?', "71302"}};
  auto at = glyphs.find(char(std::toupper(static_cast<unsigned char>(c))));
  return at == glyphs.end() ? glyphs.at('?') : at->second;
}

struct Badge {
  int x = 0, y = 0, w = 0, h = 0;   // in the video's pixels
  BadgeScale scale{2, 3};
  std::vector<std::string> lines;
  bool tiny() const { return scale.num == 0; }
  int line_height() const { return tiny() ? kTinyRows + 1 : kGlyphRows * scale.num / scale.den; }
  int margin() const { return tiny() ? 1 : 2; }   // the box's blank around the text, the top and the left
};

int BadgeTextWidth(const std::string& s, BadgeScale sc) {
  if (sc.num == 0) return s.empty() ? 0 : int(s.size()) * kTinyAdvance - 1;
  int n = 0;
  for (char c : s) n += GlyphAdvance(uint8_t(c));
  return n * sc.num / sc.den;
}

std::string WithCount(const std::string& line, uint32_t frame, uint32_t frames) {
  const std::string count = std::to_string(frame) + "/" + std::to_string(frames);
  std::string out;
  for (char c : line) out += c == kCount ? count : std::string(1, c);
  return out;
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
                                                : std::vector<BadgeScale>(std::begin(kBadgeScales), std::end(kBadgeScales));
    for (const auto* texts : {&whole, &broken})
      for (const BadgeScale& sc : scales)
        for (const std::vector<std::string>& lines : *texts) {
          Badge b;
          b.scale = sc;
          b.lines = lines;
          for (const std::string& l : lines)
            for (uint32_t f = 1; f <= (l.find(kCount) == std::string::npos ? 1 : frames); ++f)
              b.w = std::max(b.w, BadgeTextWidth(WithCount(l, f, frames), sc) + 2 * b.margin());
          // Below the last line the normal font's lines keep a blank row of their own.
          b.h = int(lines.size()) * b.line_height() + (b.tiny() ? 1 : 3);
          if (b.w <= kBadgeMostW && b.h <= kBadgeMostH) out.push_back(b);
        }
  }
  // The tiny font's badges go where room is short: the smallest first, leaving the most to others.
  if (tiny) std::stable_sort(out.begin(), out.end(), [](const Badge& a, const Badge& b) { return a.w * a.h < b.w * b.h; });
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

struct BadgePlanner {
  std::map<std::string, DemoVideo> videos;
  std::map<int32_t, const LocationSpec*> specs;
  std::map<int32_t, std::vector<Rect>> lettering;
  std::map<int32_t, std::vector<std::pair<std::string, Rect>>> rects, badges;
  std::map<std::string, std::vector<const RoomVideoPlace*>> places;
  std::map<std::string, Badge> out;
  std::set<std::string> tiny_first;   // videos that try the tiny font before the normal one

  // What a badge at (x, y) of the video `key` costs at all its places `at`: 1 for each other
  // video's or stamp's rectangle it lies in, kFault for each such rectangle whose edge it crosses
  // (that video's last frame would leave a piece of it), ten times that for each other badge it
  // comes near; -1 where it is off the screen or near the lettering. It stops counting at `enough`.
  static constexpr int kFault = 1000;
  int Cost(const std::string& key, const std::vector<const RoomVideoPlace*>& at, const Badge& b, int x, int y,
           int enough) {
    int cost = 0;
    for (const RoomVideoPlace* p : at) {
      if (cost >= enough) return cost;
      const Rect r{p->x + x, p->y + y, p->x + x + b.w, p->y + y + b.h};
      if (r.x0 < 0 || r.y0 < 0 || r.x1 > 640 || r.y1 > 480) return -1;
      for (const Rect& t : lettering[p->location])
        if (t.Grown(b.tiny() ? kTinyLetteringGap : kLetteringGap).Meets(r)) return -1;
      for (const auto& [owner, t] : badges[p->location])
        if (owner != key && t.Grown(kBadgeGap).Meets(r) && (cost += 10 * kFault) >= enough) return cost;
      for (const auto& [owner, t] : rects[p->location])
        if (owner != key && t.Meets(r) && (cost += r.Within(t) ? 1 : kFault) >= enough) return cost;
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
    for (const RoomVideoPlace* p : at)
      badges[p->location].push_back({key, {p->x + best.x, p->y + best.y, p->x + best.x + best.w, p->y + best.y + best.h}});
    out[key] = best;
    return least;
  }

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

const Badge* BadgeOf(const std::string& name) {
  static const std::map<std::string, Badge> badges = BadgePlanner().out;
  auto at = badges.find(Lower(name));
  return at == badges.end() ? nullptr : &at->second;
}

// A frame of a room video or stamp: the location picture under its rectangle; every frame but the
// last (a stamp's only frame) also carries the badge.
std::vector<uint8_t> RoomFrame(const DemoVideo& d, const RoomVideoPlace& p, const std::vector<uint8_t>& picture,
                               uint32_t f) {
  std::vector<uint8_t> px(size_t(d.width) * d.height, 0);
  for (uint32_t y = 0; y < d.height; ++y)
    for (uint32_t x = 0; x < d.width; ++x) {
      const int32_t sx = p.x + int32_t(x), sy = p.y + int32_t(y);
      if (sx >= 0 && sx < 640 && sy >= 0 && sy < 480) px[size_t(y) * d.width + x] = picture[size_t(sy) * 640 + size_t(sx)];
    }
  const Badge* b = BadgeOf(d.name);
  if ((f + 1 == d.frames && d.frames > 1) || !b) return px;
  Box(px, d.width, d.height, b->x, b->y, b->w, b->h, kDark);
  for (size_t k = 0; k < b->lines.size(); ++k) {
    const std::string text = WithCount(b->lines[k], f + 1, d.frames);
    const int x0 = b->x + b->margin(), y0 = b->y + b->margin() + int(k) * b->line_height();
    if (b->tiny()) {
      for (size_t i = 0; i < text.size(); ++i) {
        const char* rows = TinyGlyph(text[i]);
        for (int yy = 0; yy < kTinyRows; ++yy)
          for (int xx = 0; xx < 3; ++xx)
            if ((rows[yy] - '0') & (4 >> xx)) px[size_t(y0 + yy) * d.width + size_t(x0 + int(i) * kTinyAdvance + xx)] = kLight;
      }
      continue;
    }
    const uint8_t tones[6] = {kDark, kLight, kLight, kLight, kLight, kLight};
    const int num = b->scale.num, den = b->scale.den;
    std::vector<uint8_t> line(size_t(std::max(1, BadgeTextWidth(text, {1, 1}) + 2)) * kGlyphRows, 0);
    const int lw = int(line.size()) / kGlyphRows;
    int pen = 0;
    for (char c : text) {
      DrawGlyph(line.data(), lw, kGlyphRows, lw, pen, 0, tones, uint8_t(c));
      pen += GlyphAdvance(uint8_t(c));
    }
    for (int yy = 0; yy < b->line_height(); ++yy)
      for (int xx = 0; xx < BadgeTextWidth(text, b->scale) && xx < b->w - 4; ++xx)
        if (uint8_t c = line[size_t(yy * den / num) * size_t(lw) + size_t(xx * den / num)])
          px[size_t(y0 + yy) * d.width + size_t(x0 + xx)] = c;
  }
  return px;
}

}  // namespace

std::vector<uint8_t> demo_video_bytes(const DemoVideo& d) {
  SmkVideo v;
  v.width = d.width;
  v.height = d.height;
  v.frame_period_us = kPeriodUs;
  v.audio_rate = kAudioRate;
  const bool money = d.name.find("money") != std::string::npos;
  const RoomVideoPlace* place = room_video_place(d.name);
  const std::vector<uint8_t>* picture = place ? &demo_location_picture(place->location) : nullptr;
  if (picture && picture->empty()) picture = nullptr;
  std::vector<uint8_t> base(size_t(d.width) * d.height);
  for (uint32_t y = 0; y < d.height; ++y)   // bands of colour, never colour 0
    for (uint32_t x = 0; x < d.width; ++x) base[size_t(y) * d.width + x] = uint8_t(16 + (y / 32) * 8 + (x / 160));
  if (money) Box(base, d.width, d.height, 410, 250, 90, 40, 200);   // where the digits go
  std::string title = d.name;
  std::replace(title.begin(), title.end(), '/', '\\');
  Text(base, d.width, d.height, 20, 20, title, 250);
  const uint32_t samples = kAudioRate * kPeriodUs / 1'000'000;
  for (uint32_t f = 0; f < d.frames; ++f) {
    SmkFrame fr;
    if (picture) {
      fr.pixels = RoomFrame(d, *place, *picture, f);
    } else {
      fr.pixels = base;
      char count[32];
      std::snprintf(count, sizeof count, "%u/%u", f + 1, d.frames);
      Text(fr.pixels, d.width, d.height, 20, 60, count, 240);
      if (!money) {
        // The shape moves across the picture; in a picture no wider than itself it stays put.
        const int x = d.width > 64 ? int((f * 8) % (d.width - 64)) : 0;
        const int y = int(d.height / 2 + 60 * std::sin(f * 0.2));
        Box(fr.pixels, d.width, d.height, x, y, 64, 48, uint8_t(230 + f % 8));
      }
    }
    fr.palette = Palette(d.frames > 1 && f >= d.frames / 2);
    if (const ClueCard* card = ClueCardOf(d.name)) {
      DrawClueCard(fr.pixels, d.width, d.height, *card);
      for (int k = 0; k < 3; ++k) {
        fr.palette[3 * kCardPaper + k] = 4;
        fr.palette[3 * kCardInk + k] = 63;
      }
    }
    const double hz = 220.0 * std::pow(2.0, double(f % 24) / 12.0);
    for (uint32_t i = 0; i < samples; ++i)
      fr.audio.push_back(int16_t(6000 * std::sin(2 * M_PI * hz * (double(f) * samples + i) / kAudioRate)));
    v.frames.push_back(std::move(fr));
  }
  return smk_encode(v);
}

bool mkcd_write_videos(const std::string& cd_root, const std::string& filter, std::string& error) {
  for (const DemoVideo& d : demo_videos()) {
    if (!filter.empty() && d.name.find(filter) == std::string::npos) continue;
    if (!mkcd_write_file(cd_root, d.name, demo_video_bytes(d), error)) return false;
  }
  return true;
}
