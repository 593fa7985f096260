/*
 * Draws the installer's pictures in memory as raw palette indices, writes them to the CD with
 * their palette and a README, and lists and copies the files that install puts in place. The
 * picture builders share Picture and the index constants, and install_palette gives those indices
 * their colours, so the two must change together. mkcd_write_installer_files gathers the builders'
 * bytes in one table and writes it in order. The list from mkcd_install_list holds backslash
 * paths; install_ini_text turns it into text, and mkcd_copy_listed turns the backslashes back to
 * open the files.
 */
#include "tools/mkcd/install_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/font.h"
#include "platform/config.h"
#include "tools/mkcd/mkcd.h"

namespace fs = std::filesystem;

namespace {

// Palette indices the pictures use.
enum : uint8_t {
  kBlack = 0, kFrameInner = 16, kFrameMiddle = 32, kFrameOuter = 48, kShadow = 214, kFace = 239,
  kPage = 255, kSkyTop = 1, kSkyBottom = 15, kButtonFace = 100, kButtonPressed = 101,
  kBigInstall = 102, kBigInstallPressed = 103, kBigQuit = 104, kBigQuitPressed = 105,
  // kTile has no entry in kNamed, so it keeps its grid colour: 107 gives levels 27, 45, 21.
  kLogoBand = 106, kTile = 107,
};
// Label tones in the large font: the dark outline and the installer's text shades.
constexpr uint8_t kLabelTones[6] = {0, 240, 241, 242, 243, 244};

// One byte per pixel, row after row without padding or header, so a reader of the written file
// must already know the width and height.
struct Picture {
  int w, h;
  std::vector<uint8_t> px;
  Picture(int width, int height, uint8_t colour) : w(width), h(height), px(size_t(width) * size_t(height), colour) {}
  // x1 and y1 are exclusive, and whatever lies outside the picture is skipped.
  void fill(int x0, int y0, int x1, int y1, uint8_t c) {
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w, x1); ++x) px[size_t(y) * size_t(w) + size_t(x)] = c;
  }
  // The line is one pixel thick and lies inside the box; a thicker border takes a second call with
  // the box drawn in by one.
  void frame(int x0, int y0, int x1, int y1, uint8_t c) {
    fill(x0, y0, x1, y0 + 1, c);
    fill(x0, y1 - 1, x1, y1, c);
    fill(x0, y0, x0 + 1, y1, c);
    fill(x1 - 1, y0, x1, y1, c);
  }
  static int width_of(const std::string& s) {
    int w = 0;
    // The cast keeps characters above 127 from becoming negative glyph numbers where char is
    // signed.
    for (char c : s) w += GlyphAdvance(uint8_t(c));
    return w;
  }
  // Text in the large font, centred on column cx.
  void label(int cx, int y, const std::string& s) {
    int x = cx - width_of(s) / 2;
    for (char c : s) {
      DrawGlyph(px.data(), w, h, w, x, y, kLabelTones, uint8_t(c));
      x += GlyphAdvance(uint8_t(c));
    }
  }
};

void append(std::vector<uint8_t>& out, const Picture& p) { out.insert(out.end(), p.px.begin(), p.px.end()); }

// A framed button face with a centred label; the pressed look is darker and its label one pixel
// lower and to the right.
Picture ButtonPicture(int w, int h, const std::string& text, bool pressed, uint8_t face) {
  Picture p(w, h, face);
  p.frame(0, 0, w, h, pressed ? kFrameInner : kFrameOuter);
  p.frame(1, 1, w - 1, h - 1, kFrameMiddle);
  p.label(w / 2 + (pressed ? 1 : 0), (h - kGlyphRows) / 2 + (pressed ? 1 : 0), text);
  return p;
}

std::vector<uint8_t> Background() {
  Picture p(640, 480, kSkyTop);
  // Fifteen shades over 480 rows give bands of 32: row 0 gets index 1, row 32 index 2 and row 479
  // index 15.
  for (int y = 0; y < 480; ++y) p.fill(0, y, 640, y + 1, uint8_t(kSkyTop + y * (kSkyBottom - kSkyTop + 1) / 480));
  p.label(320, 60, "Vorlix Setup");
  p.label(320, 100, "from the synthetic CD");
  return p.px;
}

std::vector<uint8_t> PointerArrow() {
  Picture p(16, 16, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x <= y * 2 / 3 && x < 11; ++x) {
      const bool edge = x == 0 || x == y * 2 / 3 || y == 15;
      p.px[size_t(y * 16 + x)] = edge ? kShadow : kPage;
    }
  return p.px;
}

std::vector<uint8_t> ButtonSet(bool pressed) {
  static const char* const kLabels[5] = {"Btn", "OK", "Cancel", "Exit", "Read"};
  std::vector<uint8_t> out;
  for (const char* label : kLabels)
    append(out, ButtonPicture(64, 46, label, pressed, pressed ? kButtonPressed : kButtonFace));
  return out;
}

// The order is part of the format: for both buttons the pressed picture precedes the released one,
// each taking 166 * 125 = 20750 bytes.
std::vector<uint8_t> BigButtons() {
  std::vector<uint8_t> out;
  append(out, ButtonPicture(166, 125, "INSTALL", true, kBigInstallPressed));
  append(out, ButtonPicture(166, 125, "INSTALL", false, kBigInstall));
  append(out, ButtonPicture(166, 125, "QUIT", true, kBigQuitPressed));
  append(out, ButtonPicture(166, 125, "QUIT", false, kBigQuit));
  return out;
}

std::vector<uint8_t> Logo() {
  Picture p(162, 69, kLogoBand);
  p.frame(0, 0, 162, 69, kFrameOuter);
  p.label(81, 26, "VORLIX");
  std::vector<uint8_t> out = p.px;
  // The picture takes 162 * 69 = 11178 bytes; 22 zero bytes fill the file up to its size.
  out.resize(11200, 0);
  return out;
}

// Eight 16 x 16 tiles, each a frame with a diagonal.
std::vector<uint8_t> ScrollTiles() {
  std::vector<uint8_t> out;
  for (int t = 0; t < 8; ++t) {
    Picture p(16, 16, kTile);
    p.frame(0, 0, 16, 16, kFrameOuter);
    // Each tile's diagonal starts two columns further right and wraps at 16: in tile 3, row 12
    // lands on (12 + 6) & 15 = 2. It is drawn after the frame and so cuts through it.
    for (int i = 0; i < 16; ++i) p.px[size_t(i * 16 + ((i + 2 * t) & 15))] = kFrameInner;
    append(out, p);
  }
  return out;
}

// 91 glyph boxes of 6 x 7 side by side.
std::vector<uint8_t> TinyFont() {
  Picture p(546, 7, 0);
  // Each box is five columns wide, leaving the sixth at 0 as a gap; the colours cycle through
  // 1..15 and so never vanish into the 0 background.
  for (int g = 0; g < 91; ++g) p.frame(g * 6, 0, g * 6 + 5, 7, uint8_t(1 + g % 15));
  return p.px;
}

std::string Readme() {
  std::string s;
  auto line = [&](const std::string& l) { s += l + "\r\n"; };
  line("Vorlix - the synthetic CD");
  line("=========================");
  line("");
  line("This CD holds pictures, sounds and videos drawn by a program, so that");
  line("every part of the game can be tried without the original disc.");
  line("");
  line("Starting the game:");
  line("\tType VORLIX in the install directory.");
  line("");
  line("Controls:");
  line("  Left button   walk, take, use");
  line("  Right button  choose a verb");
  line("  F6            options");
  line("");
  line("A long line follows, longer than the page can show, so that it is cut at the right edge of the page: "
       "what is past the edge is never printed.");
  line("Odd characters {are} shown as spaces: | ~ and the rest.");
  line("");
  // The numbers in these lines are their real positions in the file, so a line added or removed
  // above means renumbering them.
  line("Line 18 of the README.");
  line("Line 19 of the README.");
  line("Line 20 of the README: the last one the page shows.");
  line("Line 21 of the README: never shown.");
  line("Line 22 of the README: never shown.");
  return s;
}

}  // namespace

std::array<uint8_t, 768> install_palette() {
  std::array<uint8_t, 768> pal{};
  // An 8 x 8 x 4 grid gives 256 distinct colours; the named entries take colours whose blue
  // level lies off the grid, so they stay distinct from every other entry.
  for (int i = 0; i < 256; ++i) {
    pal[size_t(3 * i)] = uint8_t((i & 7) * 9);
    pal[size_t(3 * i + 1)] = uint8_t(((i >> 3) & 7) * 9);
    pal[size_t(3 * i + 2)] = uint8_t(((i >> 6) & 3) * 21);
  }
  struct Named { int index; uint8_t r, g, b; };
  static constexpr Named kNamed[] = {
      {kFrameInner, 20, 20, 22}, {kFrameMiddle, 34, 34, 36}, {kFrameOuter, 48, 48, 50},
      {kShadow, 10, 10, 13}, {kFace, 52, 50, 40}, {238, 8, 8, 40}, {240, 60, 60, 30},
      {241, 56, 50, 20}, {242, 50, 40, 12}, {243, 44, 30, 8}, {244, 38, 20, 4}, {228, 16, 16, 46},
      {186, 26, 26, 50}, {126, 36, 36, 53}, {79, 46, 46, 58}, {kPage, 62, 62, 59},
      {kButtonFace, 40, 44, 55}, {kButtonPressed, 28, 32, 44}, {kBigInstall, 20, 46, 25},
      {kBigInstallPressed, 12, 32, 17}, {kBigQuit, 50, 22, 19}, {kBigQuitPressed, 36, 14, 11},
      {kLogoBand, 30, 18, 47},
  };
  for (int i = 0; i < 15; ++i) {   // the sky: dark blue to light blue
    // The sky's blues are the odd levels 23 to 51, which miss the grid's 0, 21, 42 and 63, so no
    // shade equals a grid colour.
    pal[size_t(3 * (kSkyTop + i))] = uint8_t(4 + i);
    pal[size_t(3 * (kSkyTop + i) + 1)] = uint8_t(8 + 2 * i);
    pal[size_t(3 * (kSkyTop + i) + 2)] = uint8_t(23 + 2 * i);
  }
  // This must follow the grid loop, which would otherwise overwrite these entries.
  for (const Named& n : kNamed) {
    pal[size_t(3 * n.index)] = n.r;
    pal[size_t(3 * n.index + 1)] = n.g;
    pal[size_t(3 * n.index + 2)] = n.b;
  }
  return pal;
}

bool mkcd_write_installer_files(const std::string& cd_root, std::string& error) {
  const std::array<uint8_t, 768> pal = install_palette();
  const std::string readme = Readme();
  struct File { const char* name; std::vector<uint8_t> bytes; };
  const File files[] = {
      {"instdat/gf2.bin", Background()},
      {"instdat/p1.bin", std::vector<uint8_t>(pal.begin(), pal.end())},
      {"instdat/gf1.bin", PointerArrow()},
      {"instdat/ft1.bin", TinyFont()},
      {"instdat/gf8.bin", ButtonSet(false)},
      {"instdat/gf9.bin", ButtonSet(true)},
      {"instdat/gf3.bin", ScrollTiles()},
      {"instdat/gf4.bin", Logo()},
      {"instdat/gf7.bin", BigButtons()},
      {"readme.txt", std::vector<uint8_t>(readme.begin(), readme.end())},
  };
  // The first failure ends the run with the writer's error; files already written stay on the
  // disc.
  for (const File& f : files)
    if (!mkcd_write_file(cd_root, f.name, f.bytes, error)) return false;
  return true;
}

std::vector<std::string> mkcd_install_list(const std::string& folder) {
  std::vector<std::string> list;
  std::error_code ec;
  // With the error code given, a folder that cannot be opened yields an empty list instead of an
  // exception.
  for (const auto& e : fs::recursive_directory_iterator(folder, ec)) {
    if (!e.is_regular_file()) continue;
    std::string rel = fs::relative(e.path(), folder).generic_string();
    // The path is still relative with forward slashes here, so "ip.dat" is left out only at the
    // top of the folder, while "sub/ip.dat" is listed.
    if (rel == "ip.dat" || rel == "dig.ini" || rel == kDriveTableFile) continue;
    std::replace(rel.begin(), rel.end(), '/', '\\');
    list.push_back(rel);
  }
  // Directory order is unspecified; sorting makes the list the same on each run.
  std::sort(list.begin(), list.end());
  return list;
}

std::string install_ini_text(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& name : list) text += name + "\r\n";
  return text;
}

bool mkcd_copy_listed(const std::string& from, const std::string& to,
                      const std::vector<std::string>& list, std::string& error) {
  for (std::string name : list) {
    std::replace(name.begin(), name.end(), '\\', '/');
    std::ifstream in(fs::path(from) / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    // The test is on the input stream, not on the string stream, which also fails when an empty
    // file gives it nothing; an empty file is thus still copied.
    if (!in || !mkcd_write_file(to, name, data.data(), data.size(), error)) {
      // A message from the writer is kept, so error should be empty on entry or a read failure
      // goes unreported in it.
      if (error.empty()) error = "cannot read \"" + (fs::path(from) / name).string() + "\"";
      return false;
    }
  }
  return true;
}
