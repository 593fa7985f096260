#include "tools/mkcd/options_files.h"

#include <filesystem>

#include "tools/mkcd/canvas.h"
#include "tools/mkcd/wav.h"

namespace {

constexpr int kW = 640, kH = 480;
constexpr int kBlack = 1;
int Ink(int ramp, int shade) { return zeb_ramp(ramp, shade); }

struct Files {
  std::vector<ZebCdFile> list;
  void add(const std::string& name, std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size, 0);
    list.push_back({name, std::move(bytes)});
  }
  void palette(const std::string& name) {
    auto p = zeb_demo_palette();
    list.push_back({name, std::vector<uint8_t>(p.begin(), p.end())});
  }
  void sound(const std::string& name, uint32_t pitch, uint32_t length_ms = 160) {
    WavSound s;
    s.pitch_hz = pitch;
    s.length_ms = length_ms;
    list.push_back({name, wav_make(s)});
  }
};

// The options menu: the rows' strips, their pointer ranges lie around them.
struct MenuRow {
  int strip;
  const char* label;
};
constexpr MenuRow kMenu[10] = {{113, "RESUME"},     {133, "SAVE GAME"},  {153, "LOAD GAME"},
                               {173, "RESTART"},    {212, ""},  {233, "TEXT SPEED"},
                               {274, "VOLUME"},     {320, "TEST SOUND"}, {358, "CREDITS"},
                               {410, "QUIT"}};

// A 256 x 18 strip with its label, normal (dark) or highlighted (bright).
Canvas Strip(const char* label, bool lit) {
  Canvas c(256, 18);
  c.fill(0, 0, 256, 18, lit ? Ink(kYellow, 12) : Ink(kBlue, 4));
  c.frame(0, 0, 256, 18, lit ? Ink(kOrange, 14) : Ink(kBlue, 8));
  c.text_scaled(8, 2, label, 4, 5);
  return c;
}

// A 120 x 18 subtitle switch image; it is the label of its row.
Canvas Switch(bool on, bool lit) {
  Canvas c(120, 18);
  c.fill(0, 0, 120, 18, on ? Ink(kGreen, lit ? 12 : 6) : Ink(kRed, lit ? 12 : 6));
  c.frame(0, 0, 120, 18, kBlack);
  c.text_centred(0, 120, 3, on ? "SUBTITLES ON" : "SUBTITLES OFF", 3, 4);
  return c;
}

Canvas Segment(bool lit) {
  Canvas c(16, 20);
  c.fill(0, 0, 16, 20, lit ? Ink(kYellow, 15) : Ink(kBlue, 2));
  c.frame(0, 0, 16, 20, kBlack);
  return c;
}

// The pointer: an arrow whose tip is the centre, the point the screens test.
Canvas Arrow() {
  Canvas c(32, 32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x <= y * 2 / 3; ++x)
      c.put(16 + x, 16 + y, x == 0 || x == y * 2 / 3 || y == 15 ? kBlack : Ink(kYellow, 14));
  return c;
}

void Options(Files& f) {
  Canvas pic(kW, kH);
  pic.fill(0, 0, kW, kH, Ink(kBlue, 1));
  pic.text_centred(0, kW, 40, "OPTIONS");
  Canvas sheet(kW, kH);
  for (const MenuRow& row : kMenu) {
    pic.blit(Strip(row.label, false), 192, row.strip);
    sheet.blit(Strip(row.label, false), 126, row.strip);
    sheet.blit(Strip(row.label, true), 383, row.strip);
  }
  sheet.blit(Switch(false, false), 1, 1);
  sheet.blit(Switch(true, false), 1, 20);
  sheet.blit(Switch(false, true), 1, 39);
  sheet.blit(Switch(true, true), 1, 58);
  for (int i = 0; i < 10; ++i)
    for (int y : {251, 292}) {
      sheet.blit(Segment(false), 176 + 16 * i, y);
      sheet.blit(Segment(true), 433 + 16 * i, y);
      pic.blit(Segment(false), 242 + 16 * i, y);
    }
  f.palette("file/allo.pal");
  f.add("file/allo.bin", pic.px, size_t(kW * kH));
  f.add("file/oooo.bin", sheet.px, size_t(kW * kH));
  f.add("file/pointer.bin", Arrow().px, 13824);
  f.sound("file/tst.wav", 880, 300);
}

}  // namespace

std::vector<ZebCdFile> options_screen_files() {
  Files f;
  Options(f);
  return f.list;
}

bool mkcd_write_options_files(const MkcdPaths& paths, std::string& error) {
  for (const ZebCdFile& file : options_screen_files())
    if (!mkcd_write_file(paths.cd, file.name, file.bytes, error)) return false;
  if (!paths.install.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(paths.install) / "save", ec);
    if (ec) {
      error = "cannot create the save folder: " + ec.message();
      return false;
    }
  }
  return true;
}
