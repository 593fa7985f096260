/*
 * Shows the closing screen of an installation and leaves the program from it. LoadReadme packs the
 * text file into one store as zero-terminated lines, with ReadmeLines pointing into it, and
 * DrawReadmePage paints up to twenty of them. FinishInstall draws the fixed parts once, then
 * repaints button and page on every pass until Exit is clicked or the window closes.
 */
#include "install/finish.h"

#include <cstring>
#include <string>

#include "common/smallfont.h"
#include "install/draw.h"
#include "install/installer.h"
#include "install/screen.h"
#include "install/text.h"
#include "install/widgets.h"
#include "platform/clock.h"
#include "platform/dosfs.h"
#include "platform/memory.h"

char* ReadmeText = nullptr;
std::array<const char*, kReadmeMaxLines> ReadmeLines{};
int32_t ReadmeLineCount = 0;

namespace {

constexpr int kPieceRead = 255;          // at most 254 characters a read
constexpr int kTabSpaces = 6;
constexpr size_t kPrintable = 99;        // what the text buffer holds
constexpr int32_t kPageLeft = 45, kLastColumn = 671;
constexpr int32_t kButtonImageBytes = 64 * 46;
const char kNoReadme[] = "Error. Could not open README file.";

// The line as the page prints it: tabs expanded, other codes filtered, cut to what fits.
std::string PageLine(const char* piece) {
  std::string line;
  for (const char* p = piece; *p && *p != '\n'; ++p) {
    const auto c = uint8_t(*p);
    if (c == '\t') line.append(kTabSpaces, ' ');
    else line.push_back(c < 32 || c > 123 ? ' ' : char(c));
  }
  // Column 671 ends a 672-wide row of the work buffer, and a glyph past it would run on into the
  // next row. A glyph of advance 7 at x = 665 ends at 671 and stays; at 666 the line is cut before
  // it.
  std::string cut;
  int32_t x = kPageLeft;
  for (char c : line) {
    const int32_t w = SmallGlyphAdvance(uint8_t(c));
    if (cut.size() == kPrintable || x + w - 1 > kLastColumn) break;
    cut.push_back(c);
    x += w;
  }
  return cut;
}

}  // namespace

void FreeReadme() {
  // The constant message was never allocated, so it must not reach platform_free; it is recognised
  // by its address.
  if (ReadmeText != kNoReadme) platform_free(ReadmeText);
  ReadmeText = nullptr;
  ReadmeLineCount = 0;
}

void LoadReadme(const char* name) {
  FreeReadme();
  ReadmeText = static_cast<char*>(platform_alloc(kReadmeStore));
  DosFile* f = ReadmeText ? dos_fopen(name, "rt") : nullptr;
  if (!f) {
    if (!ReadmeText) ReadmeText = const_cast<char*>(kNoReadme);
    else std::memcpy(ReadmeText, kNoReadme, sizeof kNoReadme);
    ReadmeLines[0] = ReadmeText;
    ReadmeLineCount = 1;
    return;
  }
  size_t used = 0;
  char piece[kPieceRead];
  // A source line longer than one read arrives as several pieces, and each piece becomes a page
  // line of its own.
  while (ReadmeLineCount < kReadmeMaxLines && dos_fgets(piece, kPieceRead, f)) {
    const std::string line = PageLine(piece);
    // The 1 is for the terminator. A line that does not fit whole is left out and ends the
    // reading.
    if (used + line.size() + 1 > size_t(kReadmeStore)) break;
    std::memcpy(ReadmeText + used, line.c_str(), line.size() + 1);
    ReadmeLines[size_t(ReadmeLineCount++)] = ReadmeText + used;
    used += line.size() + 1;
  }
  dos_fclose(f);
}

void DrawReadmePage(int32_t first) {
  SetFillColour(255);
  // Printing paints just the set cells of a glyph, so the page colour has to go down before the
  // text.
  FillRect(44, 93, 575, 408);
  for (int32_t i = first; i < first + 20 && i < ReadmeLineCount; ++i) {
    // Rows lie 15 pixels apart: line first + 3 is printed at y = 95 + 45 = 140.
    SetTextPos(kPageLeft, 95 + 15 * (i - first));
    SetText(ReadmeLines[size_t(i)]);
    PrintTextSmall();
  }
}

void FinishInstall() {
  SetFillColour(239);
  FillRect(0, 0, 640, 464);
  DrawPanel(43, 92, 591, 408);
  SetText("Installation successful.");
  SetTextPos(246, 74);
  PrintTextSmall();
  // Set after the title is printed, so these shades apply to the README lines and not to the
  // title.
  SetTextShades(0, 238, 228, 186, 126, 79);
  SetBlitPos(244, 3);
  Blit(LogoImage, 162, 69);
  Button exit;
  CreateButton(exit, 287, 420, 351, 466, ExitImages, ExitImages + kButtonImageBytes, 1);
  LoadReadme("readme.txt");
  for (;;) {
    ShowFrame();
    const int32_t clicked = GetClickedRegion();
    DrawButton(exit, GetPressedRegion());
    DrawReadmePage(0);
    // A closed window leaves as Exit does.
    if (IsButton(exit, clicked) || QuitRequested) break;
    // EndPass quits only while Installed is 0, and MainMenu returns only once it is not, so this
    // loop has to test QuitRequested itself.
    EndPass();
  }
  DeleteButton(exit);
  // The drive command: the install drive and directory become current; no shell is run.
  const std::string drive = InstallDir.substr(0, 2);
  const char letter = drive[0];
  // Setting bit 20h makes the letter lower case: 'C' becomes 'c', which gives drive 2.
  dos_setdrive((letter | 0x20) - 'a');
  dos_chdir(InstallDir.c_str());
  ExitInstaller(drive);
}
