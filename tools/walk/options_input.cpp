#include "tools/walk/options_input.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/savefile.h"
#include "screens/options.h"

namespace {

// Options screen rows (see OptionRowAt).
constexpr int32_t kSaveRow = 2, kLoadRow = 3, kResumeRow = 1;
// Chooser targets, inside the hit rectangles of the chooser's buttons and list lines.
constexpr int kOkX = 243, kOkY = 367;
constexpr int kDownX = 110, kDownY = 324;
constexpr int kListX = 300, kLoadFirstLineY = 138, kLineStep = 20;
constexpr int kLoadLinesShown = 9;

// Waits, in virtual milliseconds, chosen with room to spare over what each step takes.
constexpr uint64_t kScreenOpens = 1500;     // F6 (or a chooser's click) until the screen takes input
constexpr uint64_t kChooserOpens = 1900;    // options row click until the chooser takes input
constexpr uint64_t kOptionsBack = 2100;     // chooser's OK until the options screen takes input
constexpr uint64_t kBackInPlay = 1500;      // resume until the location is shown again
constexpr uint64_t kLoadedInPlay = 4000;    // load's OK until the saved location is entered
constexpr uint64_t kKeyGap = 150, kClickGap = 300;

// The screens clamp the pointer's top left corner to (16, 16); a large move into that corner makes
// the next move an absolute one.
constexpr int kCorner = 16;

int RowY(int32_t row) {
  int first = -1, last = -1;
  for (int y = 0; y < 480; ++y)
    if (OptionRowAt(y) == row) {
      if (first < 0) first = y;
      last = y;
    }
  return (first + last) / 2;
}

std::string Upper(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// Builds the lines at a running time.
struct Script {
  uint64_t t;
  std::string text;
  void line(const std::string& s) { text += std::to_string(t) + " " + s + "\n"; }
  // Into the corner, then to (x, y), then a click.
  void click(int x, int y) {
    line("move -1000 -1000");
    t += 100;
    line("move " + std::to_string(x - kCorner) + " " + std::to_string(y - kCorner));
    t += 200;
    line("click left");
    t += kClickGap;
  }
  void key(char c) {
    const std::string name = c == '-' ? "0x0c" : std::string(1, char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    line("key " + name);
    t += kKeyGap;
  }
  void wait(uint64_t ms) { t += ms; }
};

bool CheckName(std::string_view name, std::string& error) {
  if (ListableSaveName(name)) return true;
  error = "\"" + std::string(name) + "\" is not a save name the chooser lists (1 to 8 of 0-9, A-Z and '-')";
  return false;
}

}  // namespace

bool ListableSaveName(std::string_view name) { return SaveNameOk(name); }

std::vector<std::string> ChooserOrder(const std::vector<std::string>& names) {
  // The listing is sorted by file name, so "A-.ZEB" comes before "A.ZEB": compare with the
  // extension on.
  std::set<std::string> files;
  for (const std::string& n : names) files.insert(Upper(n) + ".ZEB");
  std::vector<std::string> out;
  for (const std::string& f : files) out.push_back(f.substr(0, f.size() - 4));
  return out;
}

std::vector<std::string> SavesInInstall(const std::string& install_dir) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(install_dir) / "save", ec)) {
    const std::string file = e.path().filename().string();
    const size_t dot = file.rfind('.');
    if (dot == std::string::npos || Upper(file.substr(dot)) != ".ZEB" || !e.is_regular_file()) continue;
    const std::string stem = file.substr(0, dot);
    if (ListableSaveName(stem)) names.push_back(stem);
  }
  return ChooserOrder(names);
}

bool SaveInput(std::string_view name, uint64_t start_ms, OptionsInput& out, std::string& error) {
  if (!CheckName(name, error)) return false;
  Script s{start_ms, {}};
  s.line("key F6");
  s.wait(kScreenOpens);
  s.click(320, RowY(kSaveRow));
  s.wait(kChooserOpens);
  for (char c : Upper(name)) s.key(c);
  s.click(kOkX, kOkY);
  s.wait(kOptionsBack);
  s.click(320, RowY(kResumeRow));
  s.wait(kBackInPlay);
  out.lines = s.text;
  out.end_ms = s.t;
  return true;
}

bool LoadInput(std::string_view name, const std::vector<std::string>& folder, uint64_t start_ms,
               OptionsInput& out, std::string& error) {
  if (!CheckName(name, error)) return false;
  const std::vector<std::string> listed = ChooserOrder(folder);
  const auto it = std::find(listed.begin(), listed.end(), Upper(name));
  if (it == listed.end()) {
    error = "no save \"" + Upper(name) + "\" in the save folder at that point";
    return false;
  }
  const int index = int(it - listed.begin());
  const int scrolls = std::max(0, index - (kLoadLinesShown - 1));
  Script s{start_ms, {}};
  s.line("key F6");
  s.wait(kScreenOpens);
  s.click(320, RowY(kLoadRow));
  s.wait(kChooserOpens);
  for (int i = 0; i < scrolls; ++i) s.click(kDownX, kDownY);
  s.click(kListX, kLoadFirstLineY + kLineStep * (index - scrolls));
  s.click(kOkX, kOkY);
  s.wait(kLoadedInPlay);
  out.lines = s.text;
  out.end_ms = s.t;
  return true;
}
