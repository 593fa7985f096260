// The real install under the headless host: a CD written by mkcd, an empty C: folder, the CD
// root current; the mouse and keys come from an input script.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/support.h"

namespace fs = std::filesystem;

namespace {

using Env = std::vector<std::pair<std::string, std::string>>;
const std::string kClosing = "\nType VORLIX to start the fun!\n";
const std::string kFailed = "\nThe installation did not complete.\n";
const std::string kDiskFull = "Insufficient disk space to complete installation!\n";

// Places on the screens, strictly inside their hit regions.
constexpr std::pair<int, int> kMenuInstall{116, 380}, kMenuQuit{532, 380}, kDialogOk{207, 363},
    kDialogCancel{433, 363}, kField{300, 300}, kAskOk{257, 308}, kAskCancel{383, 308},
    kMessageOk{317, 308}, kExit{319, 443};

// An input script: the pointer starts at (320, 240) and moves one pixel per mickey.
class Script {
 public:
  Script& at(std::pair<int, int> p) {
    line("move " + std::to_string(p.first - x_) + " " + std::to_string(p.second - y_));
    x_ = p.first;
    y_ = p.second;
    return *this;
  }
  Script& click(std::pair<int, int> p) {
    at(p);
    line("click left", 500);
    return *this;
  }
  Script& down(std::pair<int, int> p) {
    at(p);
    line("down left", 300);
    return *this;
  }
  Script& up() { return line("up left", 300); }
  Script& key(const std::string& name) { return line("key " + name, 200); }
  // Types `text` on a US keyboard; Backspace `erase` times first.
  Script& type(const std::string& text, int erase = 0) {
    for (int i = 0; i < erase; ++i) key("backspace");
    for (char c : text) {
      std::string name;
      bool shift = false;
      if (c >= 'a' && c <= 'z') name = std::string(1, c);
      else if (c >= 'A' && c <= 'Z') name = std::string(1, char(c + 32)), shift = true;
      else if (c >= '0' && c <= '9') name = std::string(1, c);
      else if (c == '\\') name = "0x2b";
      else if (c == ':') name = "0x27", shift = true;
      else if (c == '.') name = "0x34";
      else if (c == ' ') name = "space";
      if (shift) line("keydown lshift", 20);
      line("key " + name, 150);
      if (shift) line("keyup lshift", 100);
    }
    return key("enter");
  }
  Script& shot(const std::string& name) { return line("shot " + name, 100); }
  Script& quit() { return line("quit", 500); }
  std::string text() const { return s_; }

 private:
  Script& line(const std::string& event, int after = 100) {
    s_ += std::to_string(t_) + " " + event + "\n";
    t_ += after;
    return *this;
  }
  int t_ = 400, x_ = 320, y_ = 240;
  std::string s_;
};

Script InstallAndExit() {
  Script s;
  s.click(kMenuInstall).click(kDialogOk).click(kExit);
  return s;
}

// Every file under `root` with its bytes, by path relative to `root`.
std::vector<std::pair<std::string, std::string>> Tree(const std::string& root) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files.push_back({fs::relative(e.path(), root).string(), read_text(e.path())});
  std::sort(files.begin(), files.end());
  return files;
}

bool AnyTemporary(const std::string& root) {
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.path().string().find(".$$$") != std::string::npos) return true;
  return false;
}

// A CD written by mkcd, an empty C: folder and a folder for shots.
struct InstallCd {
  TempDir dir;
  std::string cd, c, frames, bin;
  InstallCd() {
    cd = dir.path + "/cd";
    c = dir.sub("c");
    frames = dir.sub("frames");
    RunResult r = run_program(built("tools/mkcd/mkcd"), {"--cd", cd}, {}, dir.path, kDemoCdSeconds);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "D=" + fs::canonical(cd).string() + "\n");
  }
  // install copied beside a stand-in setsound that notes where it ran, or runs `script`.
  std::string WithStandIn(const std::string& script = "echo ran > setsound.ran\n") {
    bin = dir.sub("bin");
    fs::copy_file(built("install"), bin + "/install", fs::copy_options::overwrite_existing);
    write_text(bin + "/setsound", "#!/bin/sh\n" + script);
    ::chmod((bin + "/setsound").c_str(), 0755);
    return bin + "/install";
  }
  RunResult Run(const Script& script, Env env = {}, std::string program = "", std::string cwd = "") {
    write_text(dir.path + "/input.txt", script.text());
    env.emplace_back("VORLIX_INPUT", dir.path + "/input.txt");
    env.emplace_back("VORLIX_FRAMES", frames);
    bool drives = false, stop = false;
    for (auto& [k, v] : env) drives |= k == "VORLIX_DRIVES", stop |= k == "VORLIX_STOP_MS";
    if (!drives) env.emplace_back("VORLIX_DRIVES", "C=" + c + ";D=" + cd);
    if (!stop) env.emplace_back("VORLIX_STOP_MS", "60000");
    return run_program(program.empty() ? built("install") : program, {}, env, cwd.empty() ? cd : cwd,
                       kDemoCdSeconds);
  }
  Image Shot(const std::string& name) {
    Image img;
    EXPECT_TRUE(read_png(frames + "/" + name + ".png", img)) << name;
    return img;
  }
  // The RGB of a palette index through the CD's palette (6-bit levels scaled as the host does).
  std::array<uint8_t, 3> Colour(int index) {
    const std::string pal = read_text(cd + "/instdat/p1.bin");
    std::array<uint8_t, 3> rgb{};
    for (int k = 0; k < 3; ++k) {
      const int v = uint8_t(pal[size_t(3 * index + k)]);
      rgb[size_t(k)] = uint8_t((v << 2) | (v >> 4));
    }
    return rgb;
  }
  bool Is(const Image& img, int x, int y, int index) {
    const uint8_t* p = img.at(x, y);
    const auto c = Colour(index);
    return p[0] == c[0] && p[1] == c[1] && p[2] == c[2];
  }
  // The index of an instdat picture's pixel.
  int Pixel(const std::string& file, size_t offset) { return uint8_t(read_text(cd + "/instdat/" + file)[offset]); }
};

TEST(InstallE2e, InstallOkExitCopiesTheListAndWritesIpDat) {
  InstallCd t;
  Script s;
  s.shot("menu").down(kMenuInstall).shot("pressed").up().shot("dialog").click(kDialogOk).at({600, 40}).shot("finish");
  s.click(kExit);
  RunResult r = t.Run(s);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "c:" + kClosing);
  const std::string vorlix = t.c + "/vorlix";
  EXPECT_EQ(read_text(vorlix + "/ip.dat"), "[DIRECTORY]\r\nc:\\vorlix\r\n[CD DRIVE]\r\nD:\\\r\n");
  EXPECT_EQ(fs::file_size(vorlix + "/ip.dat"), 41u);
  // The drive table the installer ran with, for the game started in the install directory.
  EXPECT_EQ(read_text(vorlix + "/drives.cfg"),
            "C=" + fs::canonical(t.c).string() + ";D=" + fs::canonical(t.cd).string() + "\n");
  for (const char* sub : {"smack", "save", "hands", "sound"}) EXPECT_TRUE(fs::is_directory(vorlix + "/" + sub)) << sub;
  EXPECT_NE(r.err.find(fs::canonical(vorlix).string() + "\n"), std::string::npos) << r.err;
  if (fs::exists(built("setsound"))) {
    EXPECT_TRUE(fs::exists(vorlix + "/dig.ini"));
  } else {
    EXPECT_NE(r.err.find("setsound could not be started"), std::string::npos) << r.err;
  }
  EXPECT_FALSE(AnyTemporary(t.c));

  // Every listed file byte for byte, and the same tree as mkcd --install writes.
  std::string list = read_text(t.cd + "/install.ini");
  int listed = 0;
  for (size_t p = 0; p < list.size();) {
    size_t e = list.find("\r\n", p);
    std::string name = list.substr(p, e - p);
    p = e + 2;
    std::replace(name.begin(), name.end(), '\\', '/');
    EXPECT_EQ(read_text(vorlix + "/" + name), read_text(t.cd + "/" + name)) << name;
    ++listed;
  }
  EXPECT_GT(listed, 10);
  RunResult m = run_program(built("tools/mkcd/mkcd"), {"--cd", t.dir.path + "/cd2", "--install", t.dir.path + "/c2/vorlix"},
                            {}, t.dir.path, kDemoCdSeconds);
  ASSERT_EQ(m.exit_code, 0) << m.err;
  auto without_ini = [](std::vector<std::pair<std::string, std::string>> v) {
    // The drive table holds host folders, which differ between the two trees.
    std::erase_if(v, [](const auto& f) { return f.first == "ip.dat" || f.first == "dig.ini" || f.first == "drives.cfg"; });
    return v;
  };
  EXPECT_EQ(without_ini(Tree(vorlix)), without_ini(Tree(t.dir.path + "/c2/vorlix")));

  // The menu: the base fills, the big buttons and the pressed look while held.
  Image menu = t.Shot("menu"), pressed = t.Shot("pressed"), dialog = t.Shot("dialog"), finish = t.Shot("finish");
  EXPECT_TRUE(t.Is(menu, 0, 300, 239));
  EXPECT_TRUE(t.Is(menu, 638, 463, 239));
  EXPECT_TRUE(t.Is(menu, 639, 300, t.Pixel("gf2.bin", 300 * 640 + 639)));
  EXPECT_TRUE(t.Is(menu, 5, 470, t.Pixel("gf2.bin", 470 * 640 + 5)));
  EXPECT_TRUE(t.Is(menu, 15, 470, 239));
  const size_t big = 166 * 125;
  for (auto [x, y] : {std::pair{40, 330}, {100, 385}, {190, 440}}) {
    const size_t at = size_t((y - 320) * 166 + (x - 33));
    EXPECT_TRUE(t.Is(menu, x, y, t.Pixel("gf7.bin", big + at))) << x << "," << y;
    EXPECT_TRUE(t.Is(pressed, x, y, t.Pixel("gf7.bin", at))) << x << "," << y;
    EXPECT_TRUE(t.Is(menu, x + 416, y, t.Pixel("gf7.bin", 3 * big + at))) << x << "," << y;
  }
  // The dialog: its panel's corners, the field outline and the OK button.
  EXPECT_TRUE(t.Is(dialog, 148, 238, 48));
  EXPECT_TRUE(t.Is(dialog, 492, 402, 48));
  EXPECT_TRUE(t.Is(dialog, 495, 405, 214));
  EXPECT_TRUE(t.Is(dialog, 159, 290, 48));
  EXPECT_TRUE(t.Is(dialog, 176, 341, t.Pixel("gf8.bin", 2944 + 65)));
  // The finish page: the logo, the page colour, 20 README lines and nothing below them.
  EXPECT_TRUE(t.Is(finish, 250, 10, t.Pixel("gf4.bin", 7 * 162 + 6)));
  EXPECT_TRUE(t.Is(finish, 44, 93, 255));
  EXPECT_TRUE(t.Is(finish, 10, 10, 239));
  auto inked = [&](int row) {   // glyph rows 1..12 of a line at `row`
    int n = 0;
    for (int y = row + 1; y < row + 13; ++y)
      for (int x = 45; x < 575; ++x) n += !t.Is(finish, x, y, 255);
    return n;
  };
  EXPECT_GT(inked(95 + 15 * 19), 0);
  EXPECT_EQ(inked(95 + 15 * 20), 0);
}

TEST(InstallE2e, ShotsAreAlikeAtEveryGranularity) {
  InstallCd t;
  Script s;
  s.shot("menu").click(kMenuInstall).shot("dialog").click(kDialogOk).shot("finish").click(kExit);
  std::vector<std::vector<uint8_t>> first;
  for (const char* gran : {"64", "4", "1"}) {
    fs::remove_all(t.c + "/vorlix");
    RunResult r = t.Run(s, {{"VORLIX_GRAN_KB", gran}});
    ASSERT_EQ(r.out, "c:" + kClosing) << gran;
    std::vector<std::vector<uint8_t>> shots;
    for (const char* name : {"menu", "dialog", "finish"}) shots.push_back(t.Shot(name).rgb);
    if (first.empty()) {
      first = shots;
    } else {
      EXPECT_TRUE(shots == first) << gran;
    }
  }
}

TEST(InstallE2e, SetsoundRunsInTheInstallDirectoryOnlyAfterAnInstallation) {
  InstallCd t;
  const std::string program = t.WithStandIn();
  RunResult r = t.Run(Script().click(kMenuQuit).click(kAskOk), {}, program);
  EXPECT_EQ(r.out, kClosing);
  EXPECT_TRUE(fs::is_empty(t.c));
  r = t.Run(InstallAndExit(), {}, program);
  EXPECT_EQ(r.out, "c:" + kClosing);
  EXPECT_EQ(read_text(t.c + "/vorlix/setsound.ran"), "ran\n");
}

// A sound set-up killed or failing while it asks leaves the installation complete (code 0, the
// closing line, ip.dat) and says after the closing line how to run it again.
TEST(InstallE2e, ASoundSetUpThatDoesNotFinishIsToldAfterTheClosingLine) {
  InstallCd t;
  const struct {
    const char* what;
    const char* script;
    bool told;
  } cases[] = {
      {"killed", "kill -KILL $$\n", true},
      {"stopped", "kill -TERM $$\n", true},
      {"failed", "exit 1\n", true},
      {"finished", "exit 0\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(t.c + "/vorlix");
    const std::string program = t.WithStandIn(c.script);
    RunResult r = t.Run(InstallAndExit(), {}, program);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string told = "\nThe sound set-up did not finish; run setsound in " +
                             fs::canonical(t.c + "/vorlix").string() + " to set up the sound.\n";
    EXPECT_EQ(r.out, "c:" + kClosing + (c.told ? told : ""));
    EXPECT_EQ(read_text(t.c + "/vorlix/ip.dat"), "[DIRECTORY]\r\nc:\\vorlix\r\n[CD DRIVE]\r\nD:\\\r\n");
  }
}

// A program that cannot start ends with its message and the failure line, code 1; only a quit
// and a finished installation end with the closing line and 0.
TEST(InstallE2e, StartUpFailuresEndWithTheFailureLine) {
  InstallCd t;
  const std::string program = t.WithStandIn();
  struct Case { std::string hide; Env env; std::string message; };
  std::vector<Case> cases = {
      {"VORLIX.ID", {}, "INSTALL.EXE must be run from the Vorlix CD root directory!\n"},
      {"", {{"VORLIX_FAIL_MOUSE", "1"}}, "Mouse driver is not installed....  Please install a DOS mouse driver!\n"},
      {"", {{"VORLIX_FAIL_VESA", "1"}}, "No VESA detected!\n"},
      {"", {{"VORLIX_FAIL_MODE101", "1"}}, "Mode 257 support has not been detected!\n"},
      {"", {{"VORLIX_ALLOC_CAP", "307199"}}, "Error: couldn't allocate backgnd buffer\n"},
      {"", {{"VORLIX_DRIVES", ""}}, "Error: VORLIX_DRIVES must map C: and D:\n"},
  };
  for (const char* f : {"gf2", "p1", "gf1", "ft1", "gf8", "gf9", "gf3", "gf4", "gf7"})
    cases.push_back({std::string("instdat/") + f + ".bin", {}, std::string("Error: couldn't open instdat\\") + f + ".bin\n"});
  for (const Case& c : cases) {
    if (!c.hide.empty()) fs::rename(t.cd + "/" + c.hide, t.dir.path + "/hidden");
    RunResult r = t.Run(InstallAndExit(), c.env, program);
    if (!c.hide.empty()) fs::rename(t.dir.path + "/hidden", t.cd + "/" + c.hide);
    EXPECT_EQ(r.exit_code, 1) << c.message;
    EXPECT_EQ(r.out, c.message + kFailed);
    EXPECT_TRUE(fs::is_empty(t.c)) << c.message;
  }
  // A CD folder whose DOS path is longer than ip.dat's readers take.
  const std::string deep = "D:\\" + std::string("abcdefgh\\abcdefgh\\abcdefgh\\abcdefgh\\abcdefgh\\abcdefgh");
  std::string folder = t.cd;
  for (int i = 0; i < 6; ++i) folder += "/abcdefgh";
  fs::create_directories(folder);
  write_text(folder + "/VORLIX.ID", "");
  RunResult r = t.Run(InstallAndExit(), {}, program, folder);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.out, "Error: the CD path " + deep + " is longer than 48 characters\n" + kFailed);
}

TEST(InstallE2e, CancelledScreensCreateNothing) {
  InstallCd t;
  Script s;
  s.click(kMenuQuit).shot("quit").click(kAskCancel).shot("menu").click(kMenuInstall).click(kDialogCancel)
      .click(kMenuQuit).click(kAskOk);
  RunResult r = t.Run(s);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, kClosing);
  EXPECT_TRUE(fs::is_empty(t.c));
  Image quit = t.Shot("quit"), menu = t.Shot("menu");
  EXPECT_TRUE(t.Is(quit, 198, 238, 48));   // the question's panel (200, 240)-(440, 350)
  EXPECT_TRUE(t.Is(quit, 442, 352, 48));
  EXPECT_TRUE(t.Is(menu, 40, 330, t.Pixel("gf7.bin", 166 * 125 + 10 * 166 + 7)));
}

// Each typed path shows its panels in turn, creates nothing and stays in the field.
TEST(InstallE2e, BadPathsShowTheirPanels) {
  InstallCd t;
  write_text(t.c + "/afile", "");
  struct Case { std::string path; std::vector<int> panels; };   // left column of each panel face
  const Case cases[] = {
      {"c:\\abcdefghi", {125, 210}}, {"c:\\", {125, 210}}, {"c:\\a\\\\b", {125, 210}}, {"vorlix", {210}},
      {"d:\\games", {175}}, {"c:\\missing\\vorlix", {175}}, {"c:\\afile", {175}},
  };
  for (const Case& c : cases) {
    Script s;
    s.click(kMenuInstall).click(kField).type(c.path, 9).click(kDialogOk);
    for (size_t i = 0; i < c.panels.size(); ++i) s.shot("panel" + std::to_string(i)).click(kMessageOk);
    s.shot("again").click(kDialogCancel).click(kMenuQuit).click(kAskOk);
    RunResult r = t.Run(s);
    EXPECT_EQ(r.out, kClosing) << c.path;
    for (size_t i = 0; i < c.panels.size(); ++i) {
      Image p = t.Shot("panel" + std::to_string(i));
      const int x1 = c.panels[i];
      EXPECT_TRUE(t.Is(p, x1 - 2, 238, 48)) << c.path << " " << i;
      EXPECT_TRUE(t.Is(p, 640 - x1 + 2, 352, 48)) << c.path << " " << i;
      EXPECT_FALSE(t.Is(p, x1 - 3, 238, 48)) << c.path << " " << i;
    }
    Image again = t.Shot("again");
    EXPECT_TRUE(t.Is(again, 148, 238, 48)) << c.path;   // the dialog once more
    EXPECT_EQ(Tree(t.c).size(), 1u) << c.path;          // only the file that was there
    EXPECT_TRUE(fs::is_directory(t.cd + "/instdat"));
    EXPECT_FALSE(fs::exists(t.cd + "/games"));
  }
}

TEST(InstallE2e, AnExistingDirectoryIsConfirmedAndUnlistedFilesStay) {
  InstallCd t;
  const std::string vorlix = t.c + "/vorlix";
  fs::create_directories(vorlix);
  write_text(vorlix + "/mine.txt", "mine");
  write_text(vorlix + "/keys.pcc", "old");
  Script s;
  s.click(kMenuInstall).click(kDialogOk).shot("ask").click(kAskCancel).shot("dialog").click(kDialogOk)
      .click(kAskOk).click(kExit);
  RunResult r = t.Run(s);
  EXPECT_EQ(r.out, "c:" + kClosing);
  Image ask = t.Shot("ask");
  EXPECT_TRUE(t.Is(ask, 178, 238, 48));   // "Overwrite directory?": (180, 240)-(460, 350)
  EXPECT_TRUE(t.Is(t.Shot("dialog"), 148, 238, 48));
  EXPECT_EQ(read_text(vorlix + "/mine.txt"), "mine");
  EXPECT_EQ(read_text(vorlix + "/keys.pcc"), read_text(t.cd + "/keys.pcc"));
  EXPECT_EQ(fs::file_size(vorlix + "/ip.dat"), 41u);
}

// Each failure of the copy: its message and the failure line instead of the closing one, a
// failing exit code, no new ip.dat, every file its source or its old self, no temporary, no
// setsound. A disk without room for the copy is refused before anything is copied. A drive table
// that cannot be written (a folder of its name) comes before ip.dat, which stays the old one.
TEST(InstallE2e, CopyFailuresLeaveNoNewIpDatAndNoHalfFiles) {
  InstallCd t;
  const std::string program = t.WithStandIn();
  const std::string list = read_text(t.cd + "/install.ini");
  const std::string first = list.substr(0, list.find("\r\n"));
  struct Case { std::string ini; bool readonly; Env env; std::string message; bool panel; std::string folder; };
  const Case cases[] = {
      {first + "\r\n\r\n" + list, false, {}, "ERROR: File not found: \"\" !\n", false, ""},
      {list + "nothere.dat\r\n", false, {}, "ERROR: File not found: \"nothere.dat\" !\n", false, ""},
      {"", false, {}, "Error: Couldn't open install.ini\n", false, ""},
      {list, true, {}, "Cannot create file c:\\vorlix\\keys.pcc!\n", false, ""},
      {list, false, {{"VORLIX_WRITE_AFTER", "3000"}}, kDiskFull, true, ""},
      {list, false, {{"VORLIX_DISK_FREE", "0"}}, kDiskFull + "It needs", true, ""},
      {list, false, {}, "Error: couldn't create drives.cfg\n", false, "drives.cfg"},
  };
  for (const Case& c : cases) {
    const std::string vorlix = t.c + "/vorlix";
    fs::remove_all(vorlix);
    fs::create_directories(vorlix);
    write_text(vorlix + "/ip.dat", "old ip.dat");
    write_text(vorlix + "/keys.pcc", "old keys");
    if (c.readonly) ::chmod((vorlix + "/keys.pcc").c_str(), 0444);
    if (!c.folder.empty()) fs::create_directory(vorlix + "/" + c.folder);
    if (c.ini.empty()) fs::remove(t.cd + "/install.ini");
    else write_text(t.cd + "/install.ini", c.ini);
    Script s;
    s.click(kMenuInstall).click(kDialogOk).click(kAskOk);
    if (c.panel) s.shot("full").click(kMessageOk);
    RunResult r = t.Run(s, c.env, program);
    EXPECT_EQ(r.exit_code, 1) << c.message;
    EXPECT_EQ(r.out.substr(0, c.message.size()), c.message);
    EXPECT_TRUE(r.out.ends_with(kFailed)) << r.out;
    if (c.message.ends_with("It needs")) {
      EXPECT_NE(r.out.find("nothing was copied"), std::string::npos) << r.out;
      EXPECT_EQ(Tree(vorlix).size(), 2u) << r.out;   // ip.dat and keys.pcc as they were
    } else {
      EXPECT_EQ(r.out, c.message + kFailed);
    }
    EXPECT_EQ(read_text(vorlix + "/ip.dat"), "old ip.dat") << c.message;
    EXPECT_FALSE(fs::exists(vorlix + "/setsound.ran")) << c.message;
    EXPECT_FALSE(AnyTemporary(t.c)) << c.message;
    for (const auto& [name, bytes] : Tree(vorlix)) {
      if (name == "ip.dat") continue;
      if (name == "keys.pcc" && bytes == "old keys") continue;
      EXPECT_EQ(bytes, read_text(t.cd + "/" + name)) << c.message << " " << name;
    }
    if (c.panel) {
      EXPECT_TRUE(t.Is(t.Shot("full"), 138, 238, 48));   // (140, 240)-(500, 350)
    }
    ::chmod((vorlix + "/keys.pcc").c_str(), 0644);
  }
  write_text(t.cd + "/install.ini", list);
}

// A reinstall over the same files needs room for one temporary only: with exactly the largest
// file's size free it replaces everything (a link planted as a temporary is not followed); with
// a byte less it is refused at once and every installed file stays as it was.
TEST(InstallE2e, AReinstallInPlaceNeedsRoomForTheLargestTemporaryOnly) {
  InstallCd t;
  ASSERT_EQ(t.Run(InstallAndExit()).out, "c:" + kClosing);
  const std::string vorlix = t.c + "/vorlix";
  const std::string list = read_text(t.cd + "/install.ini");
  uintmax_t largest = 0;
  for (size_t p = 0, e; (e = list.find("\r\n", p)) != std::string::npos; p = e + 2) {
    std::string name = list.substr(p, e - p);
    std::replace(name.begin(), name.end(), '\\', '/');
    largest = std::max(largest, fs::file_size(t.cd + "/" + name));
  }
  ASSERT_GT(largest, 41u);   // larger than ip.dat
  std::string keys = read_text(t.cd + "/keys.pcc");
  keys[0] = char(keys[0] ^ 1);   // an older copy of the same size
  write_text(vorlix + "/keys.pcc", keys);
  write_text(t.dir.path + "/outside", "precious");
  fs::create_symlink(t.dir.path + "/outside", vorlix + "/keys.pcc.$$$");
  const auto before = Tree(vorlix);
  Script refused, fits;
  refused.click(kMenuInstall).click(kDialogOk).click(kAskOk).click(kMessageOk);
  fits.click(kMenuInstall).click(kDialogOk).click(kAskOk).click(kExit);

  RunResult r = t.Run(refused, {{"VORLIX_DISK_FREE", std::to_string(largest - 1)}});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(r.out.starts_with(kDiskFull)) << r.out;
  EXPECT_TRUE(Tree(vorlix) == before);

  r = t.Run(fits, {{"VORLIX_DISK_FREE", std::to_string(largest)}});
  EXPECT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.out, "c:" + kClosing);
  EXPECT_EQ(read_text(vorlix + "/keys.pcc"), read_text(t.cd + "/keys.pcc"));
  EXPECT_EQ(read_text(t.dir.path + "/outside"), "precious");
}

// The copy's fullest moment counts in the list's order: a new file A (500 bytes) listed before B
// (500 bytes over an old 1,000) needs 1,000 bytes free while B's temporary is written, though the
// whole installation shrinks the directory. With less it is refused before anything is copied.
TEST(InstallE2e, ARoomCheckCountsTheFullestMomentInTheListsOrder) {
  InstallCd t;
  const std::string vorlix = t.c + "/vorlix";
  write_text(t.cd + "/a.dat", std::string(500, 'a'));
  write_text(t.cd + "/b.dat", std::string(500, 'b'));
  write_text(t.cd + "/install.ini", "a.dat\r\nb.dat\r\n");
  struct Case { int free; bool fits; };
  for (const Case& c : {Case{500, false}, Case{999, false}, Case{1000, true}}) {
    fs::remove_all(vorlix);
    fs::create_directories(vorlix);
    write_text(vorlix + "/b.dat", std::string(1000, 'o'));
    // ip.dat and the drive table as they will be written, so that they need no room of their own.
    write_text(vorlix + "/ip.dat", std::string(41, 'i'));
    write_text(vorlix + "/drives.cfg",
               "C=" + fs::canonical(t.c).string() + ";D=" + fs::canonical(t.cd).string() + "\n");
    const auto before = Tree(vorlix);
    Script s;
    s.click(kMenuInstall).click(kDialogOk).click(kAskOk).click(c.fits ? kExit : kMessageOk);
    RunResult r = t.Run(s, {{"VORLIX_DISK_FREE", std::to_string(c.free)}});
    if (c.fits) {
      EXPECT_EQ(r.out, "c:" + kClosing) << c.free;
      EXPECT_EQ(read_text(vorlix + "/b.dat"), std::string(500, 'b'));
    } else {
      EXPECT_EQ(r.exit_code, 1) << c.free;
      EXPECT_TRUE(r.out.starts_with(kDiskFull + "It needs 1000 bytes")) << r.out;
      EXPECT_TRUE(Tree(vorlix) == before) << c.free;
    }
  }
}

// Temporaries that interrupted installations left beside the files they copied (files, links to
// a file outside, in any case spelling, under every name a temporary takes) are gone after a
// complete reinstall, and no link among them was followed.
TEST(InstallE2e, AReinstallRemovesTheTemporariesOfInterruptedOnes) {
  InstallCd t;
  ASSERT_EQ(t.Run(InstallAndExit()).out, "c:" + kClosing);
  const std::string vorlix = t.c + "/vorlix";
  write_text(t.dir.path + "/outside", "precious");
  std::vector<std::string> names = {"ip.dat", "DRIVES.CFG"};
  const std::string list = read_text(t.cd + "/install.ini");
  for (size_t p = 0, e; (e = list.find("\r\n", p)) != std::string::npos; p = e + 2) {
    std::string name = list.substr(p, e - p);
    std::replace(name.begin(), name.end(), '\\', '/');
    names.push_back(name);
  }
  int planted = 0;
  for (const std::string& name : names)
    for (const char* suffix : {".$$$", ".$01", ".$99"}) {
      const std::string path = vorlix + "/" + name + suffix;
      if (planted++ % 2) fs::create_symlink(t.dir.path + "/outside", path);
      else write_text(path, "half a file");
    }
  Script again;
  again.click(kMenuInstall).click(kDialogOk).click(kAskOk).click(kExit);
  RunResult r = t.Run(again);
  EXPECT_EQ(r.out, "c:" + kClosing);
  std::vector<std::string> left;
  for (const auto& e : fs::recursive_directory_iterator(vorlix))
    if (e.path().filename().string().find(".$") != std::string::npos) left.push_back(e.path().string());
  EXPECT_TRUE(left.empty()) << left.size() << " of " << planted << ", first " << left[0];
  EXPECT_EQ(read_text(t.dir.path + "/outside"), "precious");
}

}  // namespace
