// The sound set-up program: its choices, its answers to each command line, and a write that
// never leaves a broken "dig.ini".
#include "setsound/setsound.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tests/support/support.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kHeader =
    "; Sound set-up: the audio device the games play through (\"default\", \"none\" or a device "
    "name)\r\n";

struct Answer {
  int code;
  std::string out, err;
};

Answer Setsound(const std::vector<std::string>& args, const SetsoundHost& host, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  int code = setsound_main(args, host, in, out, err);
  return {code, out.str(), err.str()};
}

TEST(Setsound, EachCommandLineWritesWhatItNamesOrNothing) {
  TempDir tmp;
  SetsoundHost host;
  host.folder = tmp.path;
  host.devices = {"Speakers", "USB Headset", "default", "bad\nname"};
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool interactive;
    std::string input;
    int code;
    std::string device;   // "" = dig.ini keeps its old text
  } cases[] = {
      {"named device", {"--device", "USB Headset"}, false, "", 0, "USB Headset"},
      {"default in any case", {"--device", "DEFAULT"}, false, "", 0, "default"},
      {"none", {"--device", "none"}, false, "", 0, "none"},
      {"not a terminal: default", {}, false, "", 0, "default"},
      {"menu: second choice", {}, true, "2\n", 0, "Speakers"},
      {"menu: retries a bad answer", {}, true, "x\n0\n9\n4\n", 0, "none"},
      {"menu: no answer", {}, true, "", 1, ""},
      {"menu: Enter alone is the default", {}, true, "\n", 0, "default"},
      {"asked without a terminal", {"--ask"}, false, "3\n", 0, "USB Headset"},
      {"asked: no answer", {"--ask"}, false, "", 1, ""},
      {"unknown option", {"--bogus"}, false, "", 2, ""},
      {"device without a name", {"--device"}, false, "", 2, ""},
      {"name with a line break", {"--device", "a\nDEVICE=b"}, false, "", 2, ""},
      {"name with blanks around", {"--device", " x "}, false, "", 2, ""},
      {"too many words", {"--device", "a", "b"}, false, "", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_text(tmp.path + "/DIG.INI", "DEVICE=old\r\n");
    host.interactive = c.interactive;
    Answer r = Setsound(c.args, host, c.input);
    EXPECT_EQ(r.code, c.code);
    std::string expect = c.device.empty() ? "DEVICE=old\r\n" : kHeader + std::string("DEVICE=") + c.device + "\r\n";
    EXPECT_EQ(read_text(tmp.path + "/DIG.INI"), expect);
    if (c.code == 2) {
      EXPECT_NE(r.err.find("usage: setsound"), std::string::npos);
    }
    // One file, under the name it had; no temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path), fs::directory_iterator()), 1);
  }
}

TEST(Setsound, TheMenuAndTheListShowEveryUsableDeviceBetweenDefaultAndNone) {
  SetsoundHost host;
  host.devices = {"Speakers", "default", "NONE", "bad\nname", "USB Headset"};
  Answer list = Setsound({"--list"}, host);
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out, "default\nSpeakers\nUSB Headset\nnone\n");
  TempDir tmp;
  host.folder = tmp.path;
  host.interactive = true;
  Answer menu = Setsound({}, host, "3\n");
  EXPECT_EQ(menu.code, 0);
  EXPECT_NE(menu.out.find("dig.ini written: DEVICE=USB Headset\n"), std::string::npos);
  EXPECT_NE(menu.out.find("  1. default (the system's default device)\n  2. Speakers\n  3. USB Headset\n"
                          "  4. none (no sound)\n"),
            std::string::npos);
  EXPECT_EQ(read_text(tmp.path + "/dig.ini"), kHeader + std::string("DEVICE=USB Headset\r\n"));
}

// A folder without its owner-write bit is read-only, for root too.
TEST(Setsound, AFolderThatCannotBeWrittenKeepsTheOldFile) {
  TempDir tmp;
  write_text(tmp.path + "/dig.ini", "DEVICE=old\r\n");
  ::chmod(tmp.path.c_str(), 0555);
  SetsoundHost host;
  host.folder = tmp.path;
  Answer r = Setsound({"--device", "none"}, host);
  ::chmod(tmp.path.c_str(), 0755);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("setsound: cannot write"), std::string::npos);
  EXPECT_EQ(read_text(tmp.path + "/dig.ini"), "DEVICE=old\r\n");
}

// A write killed half-way leaves a temporary beside "dig.ini"; the next write clears it, and only
// it: the other files named "dig.ini." and more (a player's backup, a leftover of another
// program) are not its own.
TEST(Setsound, AWriteClearsTheTemporariesOfKilledWritesAndNothingElse) {
  TempDir tmp;
  const std::vector<std::string> kept = {"dig.ini.Ab12Cd", "dig.ini.backup"};
  for (const std::string& name : kept) write_text(tmp.path + "/" + name, "kept\r\n");
  for (const char* name : {"dig.ini.$$$", "DIG.INI.$01"}) write_text(tmp.path + "/" + name, "DEVICE=hal");
  SetsoundHost host;
  host.folder = tmp.path;
  Answer r = Setsound({"--device", "none"}, host);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(read_text(tmp.path + "/dig.ini"), kHeader + std::string("DEVICE=none\r\n"));
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(tmp.path)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"dig.ini", "dig.ini.Ab12Cd", "dig.ini.backup"}));
  for (const std::string& name : kept) EXPECT_EQ(read_text(tmp.path + "/" + name), "kept\r\n");
}

// The program itself: not a terminal, so it writes the default device without asking; a bad
// option leaves the file alone.
TEST(Setsound, TheProgramNeverWaitsWithoutATerminal) {
  TempDir tmp;
  RunResult r = run_program(built("setsound"), {}, {}, tmp.path, 20);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(read_text(tmp.path + "/dig.ini"), kHeader + std::string("DEVICE=default\r\n"));
  r = run_program(built("setsound"), {"-x"}, {}, tmp.path, 20);
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(read_text(tmp.path + "/dig.ini"), kHeader + std::string("DEVICE=default\r\n"));
  r = run_program(built("setsound"), {"--list"}, {}, tmp.path, 20);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "default\nnone\n");   // the headless host has no named devices
}

}  // namespace
