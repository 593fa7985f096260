#include "tools/mkcd/screen_files.h"

#include <cstdio>
#include <cstring>

#include "tools/mkcd/canvas.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/wav.h"

namespace {

constexpr int kW = 640, kH = 480;
int Ink(int ramp, int shade) { return zeb_ramp(ramp, shade); }
constexpr int kBlack = 1;

struct Files {
  std::vector<ZebCdFile> list;
  void add(const std::string& name, std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size, 0);
    list.push_back({name, std::move(bytes)});
  }
  void add(const std::string& name, const Canvas& c) { list.push_back({name, c.px}); }
  void palette(const std::string& name) {
    auto p = zeb_demo_palette();
    list.push_back({name, std::vector<uint8_t>(p.begin(), p.end())});
  }
  // A picture and its palette: "dir/stem.pal" and "dir/stem.bin".
  void picture(const std::string& stem, const Canvas& c) {
    palette(stem + ".pal");
    add(stem + ".bin", c);
  }
  // A short tone; every sound gets its own pitch from its place in the list.
  void sound(const std::string& name, uint32_t length_ms = 160) {
    WavSound s;
    s.pitch_hz = 300 + uint32_t(sounds++ * 37 % 900);
    s.length_ms = length_ms;
    list.push_back({name, wav_make(s)});
  }
  int sounds = 0;
};

// A full-screen picture: a dark ground in the ramp, a title at the top.
Canvas Backdrop(int ramp, const char* title) {
  Canvas c(kW, kH);
  c.fill(0, 0, kW, kH, Ink(ramp, 1));
  for (int y = 0; y < kH; y += 40) c.fill(0, y, kW, y + 1, Ink(ramp, 3));
  if (title) c.text(8, 4, title);
  return c;
}

// A raised (or pressed: darker, label one pixel lower) button face with a label.
Canvas Button(int w, int h, int ramp, const char* label, bool pressed, int num = 1, int den = 1) {
  Canvas c(w, h);
  c.fill(0, 0, w, h, Ink(ramp, pressed ? 5 : 10));
  c.frame(0, 0, w, h, Ink(ramp, pressed ? 1 : 14));
  c.frame(1, 1, w - 1, h - 1, Ink(ramp, pressed ? 2 : 12));
  if (label) c.text_centred(0, w, (h - kGlyphRows * num / den) / 2 + (pressed ? 1 : 0), label, num, den);
  return c;
}

// The 32 x 32 pointer of the toolkit's screens: an arrow whose tip is the centre, the point the
// screens test.
Canvas Arrow(int ramp) {
  Canvas c(32, 32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x <= y * 2 / 3; ++x)
      c.put(16 + x, 16 + y, x == 0 || x == y * 2 / 3 || y == 15 ? kBlack : Ink(ramp, 14));
  return c;
}

Canvas Crosshair() {
  Canvas c(32, 32);
  for (int i = 2; i < 30; ++i) {
    if (i < 13 || i > 19) {
      c.put(i, 16, Ink(kRed, 14));
      c.put(16, i, Ink(kRed, 14));
    }
  }
  c.frame(11, 11, 22, 22, Ink(kRed, 12));
  return c;
}

// A pointer file: the arrow first, then zeros to the size the screens read.
std::vector<uint8_t> PointerFile(const Canvas& pointer, size_t size) { return Pad(pointer.px, size); }

// ---- Lift ----

void Lift(Files& f) {
  Canvas pic = Backdrop(kBrown, "LIFT - choose a floor, right button leaves");
  pic.fill(270, 50, 360, 320, Ink(kBrown, 6));
  pic.frame(270, 50, 360, 320, Ink(kBrown, 13));
  static constexpr int kYs[4] = {67, 136, 193, 255};
  static constexpr const char* kFloors[4] = {"4", "3", "2", "1"};
  for (int i = 0; i < 4; ++i) pic.text(240, kYs[i] + 14, kFloors[i]);
  f.picture("lift/all", pic);

  std::vector<uint8_t> buttons;
  Canvas unusable = Button(48, 48, kBrown, "4", false);
  for (int k = 4; k < 44; ++k) {
    unusable.put(k, k, Ink(kRed, 12));
    unusable.put(47 - k, k, Ink(kRed, 12));
  }
  append(buttons, unusable);
  for (const char* floor : kFloors) {
    append(buttons, Button(48, 48, kYellow, floor, false));
    append(buttons, Button(48, 48, kYellow, floor, true));
  }
  f.add("lift/buts.bin", buttons, 20736);
  f.add("lift/pointer.bin", PointerFile(Arrow(kYellow), 13824), 13824);
  f.sound("lift/press.wav");
  f.sound("lift/upress.wav");
}

// ---- Dials ----

Canvas DialFace(int w, int h, int position, int ramp) {
  Canvas c(w, h);
  int cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      c.put(x, y, d2 <= r * r ? (d2 >= (r - 2) * (r - 2) ? Ink(ramp, 2) : Ink(ramp, 13)) : Ink(kBrown, 3));
    }
  // The needle sweeps from lower left (0) over the top to lower right (8).
  static constexpr int kDir[9][2] = {{-7, 7}, {-9, 3}, {-9, -2}, {-6, -7}, {0, -10}, {6, -7}, {9, -2}, {9, 3}, {7, 7}};
  for (int t = 0; t <= 10; ++t)
    for (int dx = 0; dx < 2; ++dx)
      c.put(cx + kDir[position][0] * t * (r - 4) / 100 + dx, cy + kDir[position][1] * t * (r - 4) / 100, kBlack);
  char digit[2] = {char('0' + position), 0};
  c.text_centred(0, w, cy + r / 3, digit, w > 60 ? 1 : 2, w > 60 ? 1 : 3);
  return c;
}

Canvas Lever(int position) {
  Canvas c(36, 108);
  c.fill(0, 0, 36, 108, Ink(kBrown, 4));
  c.fill(16, 8, 20, 100, Ink(kBrown, 1));
  int y = 10 + position * 36;
  c.fill(4, y, 32, y + 16, Ink(kOrange, 12));
  c.frame(4, y, 32, y + 16, kBlack);
  return c;
}

void Dials(Files& f) {
  Canvas pic = Backdrop(kTeal, "GENERATOR - drag the switches, right button leaves");
  pic.text(60, 60, "MAIN");
  pic.text(46, 410, "1");
  pic.text(86, 410, "2");
  pic.text(122, 410, "3");
  pic.text(280, 90, "DIAL 1");
  pic.text(420, 90, "DIAL 2");
  pic.text(550, 90, "DIAL 3");
  pic.text(420, 300, "AVERAGE");
  f.picture("dials/all", pic);

  Canvas clox(286, 855);
  for (int k = 0; k < 9; ++k)
    for (int d = 0; d < 3; ++d) clox.blit(DialFace(95, 95, k, kCyan), 95 * d, 95 * k);
  f.add("dials/clox.bin", clox);
  Canvas sw(108, 324);
  for (int k = 0; k < 3; ++k)
    for (int s = 0; s < 3; ++s) sw.blit(Lever(k), 36 * s, 108 * k);
  f.add("dials/switch.bin", sw);
  Canvas small(396, 43);
  for (int k = 0; k < 9; ++k) small.blit(DialFace(44, 43, k, kYellow), 44 * k, 0);
  f.add("dials/small.bin", small.px, 17248);
  std::vector<uint8_t> bswitch;
  append(bswitch, Button(170, 100, kRed, "MAIN OFF", false));
  append(bswitch, Button(170, 100, kGreen, "MAIN ON", true));
  f.add("dials/bswitch.bin", bswitch, 34000);
  f.add("dials/target.bin", PointerFile(Crosshair(), 13824), 13824);
  std::vector<uint8_t> balls;
  static constexpr int kLamps[6][2] = {{kRed, 2}, {kRed, 8}, {kRed, 15}, {kGreen, 2}, {kGreen, 8}, {kGreen, 15}};
  for (const auto& lamp : kLamps) {
    Canvas b(16, 16);
    b.fill(0, 0, 16, 16, Ink(kBrown, 3));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if ((x - 8) * (x - 8) + (y - 8) * (y - 8) < 42) b.put(x, y, Ink(lamp[0], lamp[1]));
    append(balls, b);
  }
  f.add("dials/balls.bin", balls, 1536);
  f.sound("dials/move.wav");
  f.sound("dials/move2.wav");
  f.sound("dials/done.wav", 400);
  f.sound("wavs/provstrt.wav", 600);
}

// ---- Travel map ----

// Map columns of 80 pixels, selection 0..7.
constexpr const char* kColumnNames[8] = {"EXIT", "WAREHOUSE", "GALLERY", "TOWER BLOCK", "HALL", "DOWNTOWN", "NIGHT CLUB", "NUT BAR"};
constexpr const char* kStripNames[8] = {"NIGHT CLUB", "GALLERY", "NUT BAR", "HALL", "TOWER BLOCK", "WAREHOUSE", "DOWNTOWN", "EXIT"};
struct Stand {
  int circle, x, y;
};
constexpr Stand kStands[8] = {{-1, 0, 0}, {1, 106, 61}, {2, 177, 95}, {0, 322, 13}, {3, 393, 115}, {4, 357, 212}, {5, 288, 249}, {6, 389, 270}};

// A stand's circle in its 54 x 53 block; the map draws the block whole, so the corners carry the
// map's ground colour, which the map keeps plain under every circle.
Canvas Circle(int ramp, int shade) {
  Canvas c(54, 53);
  c.fill(0, 0, 54, 53, Ink(kGreen, 1));
  for (int y = 0; y < 53; ++y)
    for (int x = 0; x < 53; ++x) {
      int d2 = (x - 26) * (x - 26) + (y - 26) * (y - 26);
      if (d2 <= 26 * 26) c.put(x, y, d2 >= 22 * 22 ? Ink(ramp, shade) : Ink(kBlue, 4));
    }
  return c;
}

// The travel map's choices on its later screens go by the half of the screen the mouse is in:
// the left half chooses the hall's left entrance and the way back, the right half the right
// entrance and the trip.
constexpr int kHalf = kW / 2;

// A panel of the fare's row, 81 high: a plain face in the ramp's shade, edged in black, and its
// word at twice the font's size.
Canvas FarePanel(int w, int ramp, int shade, const char* word) {
  Canvas c(w, 81);
  c.fill(0, 0, w, 81, Ink(ramp, shade));
  c.frame(0, 0, w, 81, kBlack);
  c.text_centred(0, w, 24, word, 2, 1);
  return c;
}

// A destination's picture; with the fare's parts: the money box, the fare box with its label
// above it and, in the left half on the row of the fare sign, the way back to the map, drawn as
// the sign's GO is while it is not lit.
Canvas Destination(const char* name, bool with_boxes) {
  Canvas c = Backdrop(kPurple, nullptr);
  c.text_centred(0, kW, 150, name, 2, 1);
  if (with_boxes) {
    c.text(380, 40, "MONEY");
    c.frame(544, 26, 630, 82, Ink(kYellow, 12));
    c.text_centred(188, 270, 352, "FARE");
    c.frame(188, 374, 270, 430, Ink(kYellow, 12));
    c.blit(FarePanel(160, kRed, 4, "BACK"), 16, 360);
  }
  return c;
}

// The fare sign, right of the middle of the screen: GO, lit (1) while the mouse is in the right
// half, where a click pays the fare, dim (0) while it is in the left half, the way back.
Canvas Sign(int lit) { return FarePanel(296, kGreen, lit == 1 ? 13 : 4, "GO"); }

Canvas Coin(int frame) {
  Canvas c(66, 67);
  static constexpr int kHalfWidth[12] = {30, 28, 23, 16, 9, 3, 3, 9, 16, 23, 28, 30};
  int hw = kHalfWidth[frame];
  for (int y = 0; y < 67; ++y)
    for (int x = 0; x < 66; ++x) {
      int dx = x - 33, dy = y - 33;
      if (dx * dx * 30 * 30 + dy * dy * hw * hw <= hw * hw * 30 * 30)
        c.put(x, y, std::abs(dx) >= hw - 2 ? Ink(kOrange, 4) : Ink(kYellow, 12));
    }
  return c;
}

void TravelMap(Files& f) {
  std::vector<uint8_t> circles;
  for (int k = 0; k < 7; ++k) append(circles, Circle(kYellow, 15));
  f.add("hits/circles.bin", circles, 20034);
  std::vector<uint8_t> names;
  for (const char* n : kStripNames) {
    Canvas strip(408, 23);
    strip.fill(0, 0, 408, 23, Ink(kBlue, 3));
    strip.text_centred(0, 408, 3, n);
    append(names, strip);
  }
  f.add("hits/names.bin", names, 75072);
  std::vector<uint8_t> coins;
  for (int k = 0; k < 12; ++k) append(coins, Coin(k));
  f.add("hits/coins.bin", coins, 53064);
  std::vector<uint8_t> digits;
  for (int d = 0; d < 10; ++d) {
    Canvas c(22, 48);
    char s[2] = {char('0' + d), 0};
    c.text_scaled(1, 6, s, 2, 1);
    append(digits, c);
  }
  f.add("hits/digits.bin", digits, 10560);
  std::vector<uint8_t> lights;
  append(lights, Sign(0));
  append(lights, Sign(1));
  f.add("hits/lights.bin", lights, 47952);
  // The hall's entrance choice, two lines of images drawn over the entrance picture: the left
  // entrance's button on the upper line (240 x 47 at (121, 347)) within the left half, the right
  // entrance's on the lower (408 x 48 at (121, 406)) within the right half, so the button pointed
  // at is the one chosen. Images 1 and 2 show the entrances not chosen, dim and sunk; images 3
  // and 4 the chosen one, lit (bright and raised). Outside its button each image repeats the
  // picture under it, so no box shows whether an image is drawn whole or without colour 0.
  const Canvas entrance = Destination("HALL: WHICH ENTRANCE?", false);
  auto line = [&](int y, int w, int h, int button_x, int button_w, int ramp, const char* label, bool lit) {
    Canvas c = entrance.cut(121, y, w, h);
    c.blit(Button(button_w, h, ramp, label, !lit), button_x - 121, 0);
    return c;
  };
  std::vector<uint8_t> ps;
  append(ps, line(347, 240, 47, 124, kHalf - 4 - 124, kCyan, "LEFT ENTRANCE", false));
  append(ps, line(406, 408, 48, kHalf + 4, 200, kCyan, "RIGHT ENTRANCE", false));
  append(ps, line(347, 240, 47, 124, kHalf - 4 - 124, kYellow, "LEFT ENTRANCE", true));
  append(ps, line(406, 408, 48, kHalf + 4, 200, kYellow, "RIGHT ENTRANCE", true));
  f.add("hits/ps.bin", ps, 61728);

  // The title stands left of the tower block's circle and above the warehouse's.
  Canvas map = Backdrop(kGreen, nullptr);
  map.text(8, 4, "TRAVEL MAP");
  map.text(8, 22, "point at a place, click");
  for (int col = 0; col < 8; ++col) {
    map.fill(80 * col, 446, 80 * col + 1, 480, Ink(kGreen, 8));
    map.text_centred(80 * col, 80 * col + 80, 452, kColumnNames[col], 1, 2);
    if (col > 0) map.blit(Circle(kGreen, 9), kStands[col].x, kStands[col].y);
  }
  f.picture("hits/page0", map);
  static constexpr const char* kPictures[][2] = {
      {"hits/warehse", "WAREHOUSE"}, {"hits/cal_gal", "GALLERY"},  {"hits/ttowers", "TOWER BLOCK"},
      {"hits/zebhall", "HALL"},      {"hits/downtown", "DOWNTOWN"}, {"hits/nightcl", "NIGHT CLUB"},
      {"hits/nutbaren", "NUT BAR"}};
  for (const auto& p : kPictures) f.picture(p[0], Destination(p[1], true));
  f.picture("hits/zebhall3", entrance);
  f.picture("hits/void2", Destination("CLOSED", false));
  f.picture("hits/void3", Destination("NOT ENOUGH MONEY", false));
  for (const char* s : {"hits/rollov.wav", "hits/hitbel.wav", "hits/til3.wav", "hits/198a_11.wav", "hits/202_11.wav",
                        "hits/205_11.wav", "hits/200_11.wav", "hits/199_11.wav", "hits/203_11.wav", "hits/201_11.wav",
                        "hits/204_11.wav", "hits/207_11.wav", "wavs/478.wav"})
    f.sound(s);
}

// ---- Phone ----

struct Key {
  int x, y, w, h, stride;
};
// Highlight and pressed images of the twelve keys: where they are drawn and their sheet layout.
constexpr Key kLit[12] = {{375, 93, 23, 22, 24},  {408, 93, 23, 22, 24},  {441, 93, 23, 22, 24},
                          {377, 121, 24, 24, 24}, {410, 121, 24, 24, 24}, {443, 121, 24, 24, 24},
                          {379, 151, 24, 24, 24}, {412, 151, 25, 24, 26}, {445, 151, 26, 24, 26},
                          {381, 182, 26, 27, 26}, {415, 182, 25, 27, 26}, {449, 182, 26, 27, 26}};
constexpr Key kDown[12] = {{366, 91, 39, 35, 40},  {398, 92, 42, 34, 42},  {433, 92, 51, 34, 54},
                           {367, 122, 44, 34, 44}, {401, 123, 43, 34, 44}, {433, 122, 55, 34, 60},
                           {370, 154, 44, 32, 44}, {404, 153, 44, 33, 44}, {438, 152, 53, 34, 58},
                           {372, 177, 43, 46, 44}, {403, 179, 48, 41, 48}, {437, 179, 56, 44, 66}};
constexpr const char* kKeyLabels[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};

// A key image of the sheet layout: w x h drawn, rows `stride` apart.
std::vector<uint8_t> KeyImage(const Key& k, int ramp, const char* label, bool pressed) {
  Canvas face = Button(k.w, k.h, ramp, label, pressed, 2, 3);
  Canvas sheet(k.stride, k.h);
  sheet.blit(face, 0, 0);
  return sheet.px;
}

void Phone(Files& f) {
  Canvas pic = Backdrop(kBrown, "PAY PHONE - dial, the hook hangs up");
  pic.fill(340, 40, 520, 420, Ink(kBrown, 6));
  pic.frame(340, 40, 520, 420, Ink(kBrown, 13));
  pic.fill(352, 56, 462, 82, Ink(kGreen, 2));   // the display
  pic.fill(240, 90, 330, 200, Ink(kBrown, 4));   // the handset's cradle
  pic.text(240, 70, "HOOK");
  pic.fill(291, 121, 301, 146, Ink(kBrown, 12));
  pic.fill(276, 106, 285, 130, Ink(kBrown, 10));
  pic.fill(392, 320, 476, 384, Ink(kBrown, 2));   // the coin return box
  f.picture("hits/nc_phc", pic);
  f.add("hits/telmouse.bin", Arrow(kCyan));

  Canvas pad(134, 127);
  pad.fill(0, 0, 134, 127, Ink(kBrown, 6));
  for (int k = 0; k < 12; ++k) pad.blit(Button(kLit[k].w, kLit[k].h, kBrown, kKeyLabels[k], false, 2, 3), kLit[k].x - 367, kLit[k].y - 91);
  f.add("hits/allkeys.bin", pad);
  std::vector<uint8_t> reds, ins;
  for (int k = 0; k < 12; ++k) {
    auto lit = KeyImage(kLit[k], kRed, kKeyLabels[k], false);
    reds.insert(reds.end(), lit.begin(), lit.end());
    auto down = KeyImage(kDown[k], kYellow, kKeyLabels[k], true);
    ins.insert(ins.end(), down.begin(), down.end());
  }
  f.add("hits/reds.bin", reds, 7242);
  f.add("hits/ins.bin", ins, 21424);
  f.add("hits/rhangup.bin", Button(10, 25, kRed, nullptr, false));
  f.add("hits/hangup.bin", Button(10, 25, kBrown, nullptr, false));
  Canvas coin(64, 47);
  for (int y = 0; y < 47; ++y)
    for (int x = 0; x < 64; ++x)
      if ((x - 32) * (x - 32) * 4 + (y - 23) * (y - 23) * 7 < 3600) coin.put(x, y, Ink(kYellow, 11));
  coin.text_centred(0, 64, 15, "COIN", 2, 3);
  f.add("hits/snaker.bin", coin);
  Canvas card(136, 105);
  card.blit(Button(135, 105, kCyan, "PHONE CARD", false), 0, 0);
  f.add("hits/ticket.bin", card);
  std::vector<uint8_t> nums;
  for (int d = 0; d < 10; ++d) {
    Canvas c(10, 17);
    c.fill(0, 0, 10, 17, Ink(kGreen, 2));
    char s[2] = {char('0' + d), 0};
    c.text_scaled(1, 2, s, 3, 4);
    append(nums, c);
  }
  f.add("hits/nums.bin", nums, 1700);
  for (const char* s : {"hits/phone1.wav", "hits/phone2.wav", "hits/phone3.wav"}) f.sound(s);
  for (const char* s : {"wavs/790.wav", "wavs/791.wav", "wavs/babycry.wav", "wavs/232.wav"}) f.sound(s, 700);
}

// ---- Console ----

struct ConsoleKey {
  const char* label;
  int left, top, sheet_x, sheet_y, x, width;
};
// Key faces sit 16 pixels right of and below their hit rectangles' corners (the pointer's
// drawn corner is the point the console tests).
constexpr ConsoleKey kConsoleKeys[] = {
    {"A", 40, 353, 1, 20, 51, 40},    {"B", 140, 373, 42, 20, 151, 40},  {"C", 75, 373, 83, 20, 86, 40},
    {"D", 100, 353, 124, 20, 111, 40}, {"E", 95, 334, 165, 20, 106, 40}, {"F", 130, 353, 206, 20, 141, 40},
    {"G", 160, 353, 247, 20, 171, 40}, {"H", 190, 354, 288, 20, 201, 40}, {"I", 241, 334, 329, 20, 252, 40},
    {"J", 219, 353, 370, 20, 230, 40}, {"K", 250, 352, 411, 20, 261, 40}, {"L", 283, 353, 452, 20, 294, 40},
    {"M", 202, 372, 493, 20, 213, 40}, {"N", 172, 373, 534, 20, 183, 40}, {"O", 272, 334, 575, 20, 283, 40},
    {"P", 303, 334, 1, 45, 314, 40},   {"Q", 36, 334, 1, 70, 47, 40},     {"R", 123, 334, 1, 95, 134, 40},
    {"S", 68, 353, 1, 120, 79, 40},    {"T", 153, 334, 1, 145, 164, 40},  {"U", 214, 333, 1, 170, 225, 40},
    {"V", 108, 373, 1, 195, 119, 40},  {"W", 64, 333, 1, 220, 75, 40},    {"X", 46, 374, 1, 245, 57, 40},
    {"Y", 183, 333, 1, 270, 194, 40},  {"Z", 14, 373, 1, 295, 25, 40},    {"DEL", 241, 373, 1, 320, 252, 40},
    {"RETURN", 281, 373, 1, 345, 292, 56},
};

// A 16 x 16 console glyph: the text font's glyph scaled into the cell.
Canvas ConsoleGlyph(int code) {
  Canvas g(16, 16);
  if (code == 91) {   // the cursor block
    g.fill(2, 2, 14, 14, Ink(kGreen, 13));
  } else if (code == 92) {   // a switched-off screen
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) g.put(x, y, (x + y) % 4 == 0 ? Ink(kGreen, 1) : kBlack);
  } else if (code >= 93 && code <= 96) {   // the power-up fills, densest first
    int step = code - 91;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) g.put(x, y, (x % step == 0 && y % step == 0) ? Ink(kGreen, 14) : kBlack);
  } else {
    g.fill(0, 0, 16, 16, kBlack);
    char s[2] = {char(code), 0};
    Canvas big(22, kGlyphRows);
    static constexpr uint8_t kTones[6] = {1, 1, 1, 1, 1, 1};
    DrawGlyph(big.px.data(), big.w, big.h, big.w, 0, 0, kTones, code);
    int gw = std::max(1, GlyphAdvance(code));
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 14; ++x)
        if (big.get(x * gw / 14, y * kGlyphRows / 14)) g.put(1 + x, 1 + y, Ink(kGreen, 13));
    (void)s;
  }
  return g;
}

void Console(Files& f) {
  Canvas pic = Backdrop(kTeal, nullptr);
  pic.fill(4, 5, 636, 333, Ink(kTeal, 0));
  pic.frame(4, 5, 636, 333, Ink(kTeal, 12));
  pic.fill(20, 346, 358, 419, Ink(kTeal, 4));   // the keyboard
  pic.text(470, 360, "POWER");
  pic.fill(360, 405, 644, 482, Ink(kBrown, 3));   // the drawer
  pic.text(470, 440, "DISC DRAWER");
  pic.blit(Button(67, 24, kRed, "EXIT", false), 16, 429);
  f.palette("hits/gh_temp.pal");
  f.add("hits/console.bin", pic);

  Canvas keyboard(332, 67);
  keyboard.fill(0, 0, 332, 67, Ink(kTeal, 4));
  Canvas sheet(kW, kH);
  for (const ConsoleKey& k : kConsoleKeys) {
    int face_w = k.width - 10;
    keyboard.blit(Button(face_w, 24, kTeal, k.label, false, 2, 3), k.left + 16 - 23, k.top + 16 - 349);
    Canvas pressed(k.width, 24);
    pressed.fill(0, 0, k.width, 24, Ink(kTeal, 4));
    pressed.blit(Button(face_w, 24, kYellow, k.label, true, 2, 3), 5, 0);
    sheet.blit(pressed, k.sheet_x, k.sheet_y);
  }
  sheet.blit(Button(50, 40, kGreen, "ON", true), 0, 370);
  sheet.blit(Button(50, 40, kRed, "OFF", false), 0, 411);
  static constexpr const char* kFlaps[3] = {"FLAP SHUT", "FLAP HALF", "FLAP OPEN"};
  static constexpr int kFlapX[3] = {373, 187, 1};
  for (int k = 0; k < 3; ++k) sheet.blit(Button(186, 17, kBrown, kFlaps[k], k > 0, 2, 3), kFlapX[k], 1);
  for (int k = 0; k < 5; ++k) {
    char label[24];
    std::snprintf(label, sizeof label, "TRAY OUT %d", k + 1);
    Canvas out = Button(283, 72, kBrown, label, false);
    out.fill(10, 50, 10 + 50 * (k + 1), 66, Ink(kYellow, 10));
    sheet.blit(out, 74, 48 + 72 * k);
    std::snprintf(label, sizeof label, "TRAY IN %d", k + 1);
    Canvas in = Button(283, 72, kBrown, label, true);
    in.fill(10, 50, 10 + 50 * (5 - k), 66, Ink(kCyan, 10));
    sheet.blit(in, 357, 336 - 72 * k);
  }
  f.add("hits/gh_temp.bin", sheet);
  f.add("hits/conmouse.bin", Arrow(kGreen));
  f.add("hits/conkeys.bin", keyboard);
  std::vector<uint8_t> fonts[4];
  for (int g = 0; g < 91; ++g) append(fonts[g / 30], ConsoleGlyph(32 + g));
  for (int k = 0; k < 4; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "hits/confont%d.bin", k + 1);
    f.add(name, fonts[k], k < 3 ? 7680 : 256);
  }
  f.sound("hits/con3.wav");
  for (int v = 1235; v <= 1241; ++v) {
    char name[24];
    std::snprintf(name, sizeof name, "wavs/%d.wav", v);
    f.sound(name, 700);
  }
  f.sound("wavs/cd1.wav", 400);
  f.sound("wavs/cd2.wav", 400);
}

// ---- Button lock ----

struct LockButton {
  int left, top, right, bottom;
};
constexpr LockButton kLockUp[6] = {{222, 272, 250, 298}, {263, 272, 291, 300}, {342, 271, 369, 300},
                                   {385, 274, 411, 301}, {458, 274, 486, 301}, {501, 276, 528, 301}};
constexpr LockButton kLockDown[6] = {{221, 308, 250, 333}, {262, 306, 290, 333}, {341, 308, 370, 334},
                                     {385, 308, 411, 336}, {458, 309, 485, 335}, {501, 310, 527, 334}};
constexpr int kWindows[6][2] = {{225, 201}, {271, 202}, {342, 202}, {388, 203}, {456, 204}, {503, 204}};

Canvas Triangle(int w, int h, bool up, int colour) {
  Canvas c(w, h);
  for (int y = 0; y < h; ++y) {
    int row = up ? y : h - 1 - y;
    int half = row * (w / 2) / std::max(1, h - 1);
    for (int x = w / 2 - half; x <= w / 2 + half; ++x) c.put(x, y, colour);
  }
  return c;
}

void Lock(Files& f) {
  std::vector<uint8_t> nums;
  for (int k = 0; k < 10; ++k) {
    Canvas cell(24, 48);
    cell.fill(0, 0, 24, 48, Ink(kBrown, 13));
    cell.fill(0, 46, 24, 48, Ink(kBrown, 6));
    char s[2] = {char('0' + (9 - k) % 10), 0};
    cell.text_centred(0, 24, 8, s, 3, 2);
    append(nums, cell);
  }
  f.add("bod/nums.bin", nums, 11520);
  Canvas panel(312, 142);
  for (int half = 0; half < 2; ++half) {
    panel.fill(0, 71 * half, 312, 71 * half + 71, Ink(kBrown, 5));
    for (int w = 0; w < 6; ++w)
      for (const LockButton& b : {kLockUp[w], kLockDown[w]}) {
        bool up = b.top < 305;   // the upper row of buttons
        int x0 = b.left - 220, y0 = b.top - 269 + 71 * half, bw = b.right - b.left, bh = b.bottom - b.top;
        panel.blit(Button(bw, bh, half ? kYellow : kOrange, nullptr, half == 1), x0, y0);
        panel.blit(Triangle(bw - 10, bh - 10, up, kBlack), x0 + 5, y0 + 5);
      }
  }
  f.add("bod/buttons.bin", panel);
  // The picture shows the panel with every button up; the screen draws only pressed buttons.
  Canvas panel_up = panel.cut(0, 0, 312, 71);
  f.add("bod/target.bin", PointerFile(Arrow(kOrange), 13824), 13824);
  Canvas pic = Backdrop(kBrown, "DOOR LOCK - set the wheels and press OK");
  for (const auto& w : kWindows) pic.frame(w[0] - 2, w[1] - 2, w[0] + 26, w[1] + 63, Ink(kYellow, 12));
  pic.blit(panel_up, 220, 269);
  pic.blit(Button(76, 25, kGreen, "OK", false), 339, 344);
  f.picture("bod/scn", pic);
  f.sound("bod/move.wav");
  f.sound("bod/mover.wav");
  f.sound("bod/done.wav", 500);
}

}  // namespace

std::vector<ZebCdFile> screen_puzzle_files() {
  Files f;
  Lift(f);
  Dials(f);
  TravelMap(f);
  Phone(f);
  Console(f);
  Lock(f);
  return f.list;
}

bool mkcd_write_screen_files(const std::string& cd_root, std::string& error) {
  for (const ZebCdFile& file : screen_puzzle_files())
    if (!mkcd_write_file(cd_root, file.name, file.bytes, error)) return false;
  return true;
}
