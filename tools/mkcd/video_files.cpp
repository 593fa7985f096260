/*
 * Builds the demo CD's videos as synthetic pictures with sound and writes them under the CD root.
 * demo_videos() joins a fixed full-screen list with the lists of the location areas;
 * mkcd_write_videos() filters the result and hands each entry to demo_video_bytes(). That function
 * paints frame by frame, either a crop of a location's picture with a badge or colour bands with
 * title, counter and moving shape, then adds palette and tone and passes the whole SmkVideo to
 * smk_encode(). The drawing helpers share one layout: palette indices, row by row, width times
 * height bytes.
 */
#include "tools/mkcd/video_files.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <map>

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
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/poolhall_locations.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/room_video_badges.h"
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
    // t spreads the index over the 6-bit range 0..63. Colour 255 is (63, 57, 0) in A and (0, 57,
    // 63) in B: red runs the other way in B and green stays the same.
    const int t = i * 63 / 255;
    p[size_t(3 * i)] = uint8_t(second ? 63 - t : t);
    p[size_t(3 * i + 1)] = uint8_t((i * 7) % 64);
    p[size_t(3 * i + 2)] = uint8_t(second ? t : (63 - t) / 2);
  }
  return p;
}

void Text(std::vector<uint8_t>& px, uint32_t w, uint32_t h, int x, int y, const std::string& s,
          uint8_t colour) {
  // The first tone is the glyph's outline, drawn in colour 1 so that colour 0 is never used; the
  // other five share one colour, which leaves the letters unshaded.
  const uint8_t tones[6] = {1, colour, colour, colour, colour, colour};
  for (char c : s) {
    DrawGlyph(px.data(), int(w), int(h), int(w), x, y, tones, uint8_t(c));
    x += GlyphAdvance(uint8_t(c));
  }
}

// The right and bottom edges are exclusive, and the rectangle is cut to the picture on all four
// sides, so a caller may pass a position that is negative or runs past the edge.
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
// Built on the first call and kept until the program ends, so the pointers ClueCardOf() returns
// stay valid. The numbers are taken from the shared clue tables, not typed here, so a card follows
// a change made there.
const std::vector<ClueCard>& ClueCards() {
  static const std::vector<ClueCard> cards = {
      {"smack/NBB_NCSN/NBB_NCSN.smk", "NUTCRACKER SUITE", kPhoneNumbers[kSuiteCall - 1]},
      {"smack/GH_LABCM/GH_LABCM.smk", "CLONING ROOM DOOR", combination_text(kCloningRoomLock)},
  };
  return cards;
}
constexpr uint8_t kCardPaper = 254, kCardInk = 255;

// The path must match exactly, case included. A video renamed in demo_videos() but not in
// ClueCards() would lose its card without any error.
const ClueCard* ClueCardOf(const std::string& video) {
  for (const ClueCard& c : ClueCards())
    if (video == c.video) return &c;
  return nullptr;
}

void DrawClueCard(std::vector<uint8_t>& px, uint32_t w, uint32_t h, const ClueCard& card) {
  // The height is 12 above the heading, one glyph row-set for it, a gap of 6, two for the doubled
  // number and 18 below: three times kGlyphRows plus 36. The width fits the wider of the two lines
  // plus 20 on each side.
  Canvas c(std::max(Canvas::text_width(card.heading), 2 * Canvas::text_width(card.number.c_str())) + 40,
           3 * kGlyphRows + 36);
  c.text_centred(0, c.w, 12, card.heading);
  c.text_centred(0, c.w, 12 + kGlyphRows + 6, card.number.c_str(), 2, 1);
  const int x0 = (int(w) - c.w) / 2, y0 = (int(h) - c.h) / 2;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const uint8_t v = c.get(x, y);   // the font's outline (1) and the card's ground are the paper
      const int sx = x0 + x, sy = y0 + y;
      // A card larger than the video gets a negative x0 or y0; this test cuts off what falls
      // outside.
      if (sx >= 0 && sy >= 0 && sx < int(w) && sy < int(h))
        px[size_t(sy) * w + size_t(sx)] = v > 1 ? kCardInk : kCardPaper;
    }
}

}  // namespace

// The area lists are appended as they come, with no check for repeated names, so a path found in
// two lists would be encoded and written twice.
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

// Location pictures keep 162 black and 181 white in every palette.
constexpr uint8_t kDark = 162, kLight = 181;

// The badges' tiny font: each glyph five rows, top first, a row an octal digit whose 4 is the left
// pixel and 1 the right. Lower case is drawn in capitals; a character it lacks, as '?'.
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
  // toupper() is undefined for negative values other than EOF, hence the cast to unsigned char.
  // The '?' entry has to stay in the table, because the fallback below looks it up with at(),
  // which throws for a missing key.
  auto at = glyphs.find(char(std::toupper(static_cast<unsigned char>(c))));
  return at == glyphs.end() ? glyphs.at('?') : at->second;
}

// A frame of a room video or stamp: the location picture under its rectangle; every frame but the
// last (a stamp's only frame) also carries the badge.
std::vector<uint8_t> RoomFrame(const DemoVideo& d, const RoomVideoPlace& p, const std::vector<uint8_t>& picture,
                               uint32_t f) {
  // Pixels whose place lies outside the 640 x 480 location picture keep this 0.
  std::vector<uint8_t> px(size_t(d.width) * d.height, 0);
  for (uint32_t y = 0; y < d.height; ++y)
    for (uint32_t x = 0; x < d.width; ++x) {
      const int32_t sx = p.x + int32_t(x), sy = p.y + int32_t(y);
      if (sx >= 0 && sx < 640 && sy >= 0 && sy < 480)
        px[size_t(y) * d.width + x] = picture[size_t(sy) * 640 + size_t(sx)];
    }
  const Badge* b = room_video_badge(d.name);
  // In a 20-frame video, frames 0 to 18 carry the badge and frame 19 is the bare picture. With one
  // frame the first test fails, so a stamp keeps its badge.
  if ((f + 1 == d.frames && d.frames > 1) || !b) return px;
  Box(px, d.width, d.height, b->x, b->y, b->w, b->h, kDark);
  for (size_t k = 0; k < b->lines.size(); ++k) {
    const std::string text = badge_line_text(b->lines[k], f + 1, d.frames);
    const int x0 = b->x + b->margin(), y0 = b->y + b->margin() + int(k) * b->line_height();
    if (b->tiny()) {
      for (size_t i = 0; i < text.size(); ++i) {
        // Each row digit is tested against 4, 2 and 1 from left to right: 6 lights the left and
        // middle pixels. These writes are not clipped as Box() is, so the badge's text must lie
        // inside the video.
        const char* rows = TinyGlyph(text[i]);
        for (int yy = 0; yy < kTinyRows; ++yy)
          for (int xx = 0; xx < 3; ++xx)
            if ((rows[yy] - '0') & (4 >> xx))
              px[size_t(y0 + yy) * d.width + size_t(x0 + int(i) * kTinyAdvance + xx)] = kLight;
      }
      continue;
    }
    const uint8_t tones[6] = {kDark, kLight, kLight, kLight, kLight, kLight};
    const int num = b->scale.num, den = b->scale.den;
    // The line is first drawn at full size into a buffer of its own, where 0 means untouched, and
    // then scaled into the frame. lw recovers the buffer's width from its size.
    std::vector<uint8_t> line(size_t(std::max(1, badge_text_width(text, {1, 1}) + 2)) * kGlyphRows, 0);
    const int lw = int(line.size()) / kGlyphRows;
    int pen = 0;
    for (char c : text) {
      DrawGlyph(line.data(), lw, kGlyphRows, lw, pen, 0, tones, uint8_t(c));
      pen += GlyphAdvance(uint8_t(c));
    }
    // Nearest-pixel scaling: at a scale of 1/2, target row 3 reads source row 6. Untouched pixels
    // are skipped so that the badge's dark ground shows through, and text reaching past the
    // badge's width less 4 is cut off.
    for (int yy = 0; yy < b->line_height(); ++yy)
      for (int xx = 0; xx < badge_text_width(text, b->scale) && xx < b->w - 4; ++xx)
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
  // A name containing "money" gets a plain area for the digits and neither the moving shape nor a
  // card-like overlay of its own; its title and counter remain.
  const bool money = d.name.find("money") != std::string::npos;
  const RoomVideoPlace* place = room_video_place(d.name);
  const std::vector<uint8_t>* picture = place ? &demo_location_picture(place->location) : nullptr;
  // With an empty location picture the video falls back to the colour bands, as one without a
  // place does; RoomFrame() would index into the empty vector.
  if (picture && picture->empty()) picture = nullptr;
  std::vector<uint8_t> base(size_t(d.width) * d.height);
  for (uint32_t y = 0; y < d.height; ++y)   // bands of colour, never colour 0
    for (uint32_t x = 0; x < d.width; ++x) base[size_t(y) * d.width + x] = uint8_t(16 + (y / 32) * 8 + (x / 160));
  if (money) Box(base, d.width, d.height, 410, 250, 90, 40, 200);   // where the digits go
  std::string title = d.name;
  std::replace(title.begin(), title.end(), '/', '\\');
  Text(base, d.width, d.height, 20, 20, title, 250);
  // 11025 * 66670 / 1000000 gives 735 whole samples a frame; the product, about 735 million, still
  // fits in 32 bits.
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
        // The height swings 60 pixels either way, between 180 and 300 in a 480-line video. In a
        // low video it can go negative, which Box() clips.
        const int y = int(d.height / 2 + 60 * std::sin(f * 0.2));
        Box(fr.pixels, d.width, d.height, x, y, 64, 48, uint8_t(230 + f % 8));
      }
    }
    // A 56-frame video changes palette at frame 28. Without the first test a single frame would
    // get palette B, since 1 / 2 is 0.
    fr.palette = Palette(d.frames > 1 && f >= d.frames / 2);
    // The card comes after the shape, so it covers it, and after Palette(), whose entries 254 and
    // 255 it replaces in each frame. That keeps the card near-black with white lettering across
    // the palette change.
    if (const ClueCard* card = ClueCardOf(d.name)) {
      DrawClueCard(fr.pixels, d.width, d.height, *card);
      for (int k = 0; k < 3; ++k) {
        fr.palette[3 * kCardPaper + k] = 4;
        fr.palette[3 * kCardInk + k] = 63;
      }
    }
    // One semitone up per frame: 220 Hz at frame 0, 440 at frame 12, and back to 220 at frame 24.
    const double hz = 220.0 * std::pow(2.0, double(f % 24) / 12.0);
    for (uint32_t i = 0; i < samples; ++i)
      fr.audio.push_back(int16_t(6000 * std::sin(2 * M_PI * hz * (double(f) * samples + i) / kAudioRate)));
    v.frames.push_back(std::move(fr));
  }
  return smk_encode(v);
}

// The filter is a case-sensitive part of the '/'-separated path. If nothing matches, nothing is
// written and the result is still true. The first failed write ends the run, and files written
// before it stay.
bool mkcd_write_videos(const std::string& cd_root, const std::string& filter, std::string& error) {
  for (const DemoVideo& d : demo_videos()) {
    if (!filter.empty() && d.name.find(filter) == std::string::npos) continue;
    if (!mkcd_write_file(cd_root, d.name, demo_video_bytes(d), error)) return false;
  }
  return true;
}
