// The virtual PC end to end: vpcprobe under the headless host, as outside checks run it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "tests/support/support.h"

namespace fs = std::filesystem;

namespace {

using Env = std::vector<std::pair<std::string, std::string>>;

// Each run gets its script as a file and its pictures in the same folder, which is also the
// working folder, so a drives.cfg that a test puts there is in reach of the run. env is taken by
// value: the two entries added here don't reach the caller's list.
RunResult probe(const TempDir& dir, const std::string& mode, const std::string& script, Env env = {}) {
  write_text(dir.path + "/input.txt", script);
  env.push_back({"VORLIX_INPUT", dir.path + "/input.txt"});
  env.push_back({"VORLIX_FRAMES", dir.path});
  return run_program(built("vpcprobe"), {mode}, env, dir.path);
}

// The probe's picture: colour (7x + 13y) & 255, DAC entry i = (i & 63, (i >> 6) * 16, 63 - (i & 63)).
void expect_pattern(const Image& img, int x, int y) {
  // The sum wraps at 256, so neighbours across a bank boundary still differ: (255, 102) gives 3111
  // & 255 = 39 and (256, 102) gives 46.
  int i = (x * 7 + y * 13) & 255;
  // Widens a 6-bit DAC level to 8 bits by repeating its top bits below, so that 63 becomes 255 and
  // not 252; 16 becomes 65.
  auto scale = [](int v) { return (v << 2) | (v >> 4); };
  const uint8_t* p = img.at(x, y);
  EXPECT_EQ(p[0], scale(i & 63)) << x << "," << y;
  EXPECT_EQ(p[1], scale((i >> 6) * 16)) << x << "," << y;
  EXPECT_EQ(p[2], scale(63 - (i & 63))) << x << "," << y;
}

TEST(Vpcprobe, DrawsThroughTheBankWindowAtEveryGranularity) {
  // The granularity is the unit in which a bank number counts: one 64 KB step is 1, 16 or 64 units
  // here. The picture must come out the same for each.
  for (const char* gran : {"64", "4", "1"}) {
    TempDir dir;
    RunResult r = probe(dir, "101h", "100 shot bank\n200 quit\n", {{"VORLIX_GRAN_KB", gran}});
    // 124 is the code of a run ended from outside, by the script's quit or by the stop time. A
    // program that ends by itself on Esc gives 0.
    ASSERT_EQ(r.exit_code, 124) << r.err;
    Image img;
    ASSERT_TRUE(read_png(dir.path + "/bank.png", img));
    // At 640 bytes a row, (255, 102) is offset 102 * 640 + 255 = 65535, the last byte of the first
    // 64 KB, and (256, 102) is the first of the next. Another size would make the points below
    // meaningless, so the test stops here.
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 480);
    // Both sides of every bank boundary, and the corners.
    for (auto [x, y] : {std::pair{255, 102}, {256, 102}, {511, 204}, {512, 204}, {127, 307},
                        {128, 307}, {383, 409}, {384, 409}, {0, 0}, {639, 479}, {639, 101}})
      expect_pattern(img, x, y);
  }
}

TEST(Vpcprobe, Mode13hShotHasTheModesOwnSize) {
  TempDir dir;
  RunResult r = probe(dir, "13h", "50 shot low\n60 quit\n");
  ASSERT_EQ(r.exit_code, 124) << r.err;
  Image img;
  ASSERT_TRUE(read_png(dir.path + "/low.png", img));
  EXPECT_EQ(img.width, 320);
  EXPECT_EQ(img.height, 200);
  // The last pixel of the mode: 2233 + 2587 = 4820, which wraps to colour 212.
  expect_pattern(img, 319, 199);
  expect_pattern(img, 17, 5);
}

TEST(Vpcprobe, SeesFiftyTicksASecondAndTheKeyBytesInOrder) {
  TempDir dir;
  // Script times are in milliseconds. The quit comes at 10000 so that the report of second 9 is
  // still printed.
  RunResult r = probe(dir, "13h", "500 key 0x1D\n1500 key Up\n2500 move 5 -3\n2600 click right\n"
                                  "10000 quit\n");
  ASSERT_EQ(r.exit_code, 124) << r.err;
  EXPECT_NE(r.out.find("second 1 ticks 50\n"), std::string::npos) << r.out;
  // 9 * 50: the count neither loses nor gains ticks over the longer run.
  EXPECT_NE(r.out.find("second 9 ticks 450\n"), std::string::npos) << r.out;
  // A release is the press code with bit 7 set: 1D, then 9D.
  EXPECT_NE(r.out.find("key 1D\nkey 9D\n"), std::string::npos) << r.out;
  // An extended key sends E0 before both press and release. The report of second 2 is part of the
  // searched text, so all four bytes must have come before it.
  EXPECT_NE(r.out.find("key E0\nkey 48\nkey E0\nkey C8\nsecond 2 ticks 100\n"), std::string::npos)
      << r.out;
  // The fields are the two movements and the button mask; the right button is bit 1, hence 2, then
  // 0 on release.
  EXPECT_NE(r.out.find("mouse 5 -3 0\nmouse 0 0 2\nmouse 0 0 0\n"), std::string::npos) << r.out;
}

TEST(Vpcprobe, EndsWhenEscIsHeldOrTheStopTimeComes) {
  TempDir dir;
  // The script has no quit, so only the held Esc can end this run, and it must do so before second
  // 2 is reported.
  RunResult r = probe(dir, "13h", "100 keydown Esc\n2000 keyup Esc\n");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out.find("second 2"), std::string::npos);

  r = probe(dir, "13h", "", {{"VORLIX_STOP_MS", "3000"}});
  EXPECT_EQ(r.exit_code, 124);
  EXPECT_NE(r.out.find("second 3 ticks 150"), std::string::npos) << r.out;
  // The script asks for no shot; last.png comes without one when the run is stopped.
  Image img;
  EXPECT_TRUE(read_png(dir.path + "/last.png", img));
}

TEST(Vpcprobe, BadConfigurationEndsWithAMessageBeforeTheProgramRuns) {
  TempDir dir;
  struct Case { std::string script; Env env; int code; const char* message; };
  std::vector<Case> cases = {
      {"100 key a\n200 fly away\n", {}, 2, "VORLIX_INPUT line 2"},
      {"", {{"VORLIX_DRIVES", "C=" + dir.path + "/missing"}}, 2, "missing"},
      {"", {{"VORLIX_DRIVES", "C"}}, 2, "VORLIX_DRIVES"},
      {"", {{"VORLIX_HOST", "tv"}}, 2, "VORLIX_HOST"},
      {"", {{"VORLIX_GRAN_KB", "zero"}}, 2, "VORLIX_GRAN_KB"},
  };
  // The folder is shared, but probe rewrites input.txt for each case, so no script carries over to
  // the next.
  for (const Case& c : cases) {
    RunResult r = probe(dir, "13h", c.script, c.env);
    EXPECT_EQ(r.exit_code, c.code) << c.script;
    EXPECT_EQ(r.out, "") << "nothing of the program ran";
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// Without VORLIX_DRIVES the drive table file of the current folder is read; VORLIX_DRIVES wins.
TEST(Vpcprobe, TheDriveTableFileOfTheCurrentFolderUnlessVorlixDrivesIsSet) {
  TempDir dir;
  // The line ends in CR LF, and the message below must close its quote right after the folder
  // name: the CR may not become part of the path.
  write_text(dir.path + "/drives.cfg", "C=" + dir.path + "/missing\r\n");
  RunResult r = probe(dir, "13h", "100 quit\n");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("drives.cfg: drive table: folder \"" + dir.path + "/missing\""), std::string::npos) << r.err;
  // The file still names the missing folder, so this run can only succeed if the variable wins.
  r = probe(dir, "13h", "100 quit\n", {{"VORLIX_DRIVES", "C=" + dir.path}});
  EXPECT_EQ(r.exit_code, 124) << r.err;
  // Blanks around the entry are dropped, or the folder would not be found.
  write_text(dir.path + "/drives.cfg", " C=" + dir.path + " \n");
  r = probe(dir, "13h", "100 quit\n");
  EXPECT_EQ(r.exit_code, 124) << r.err;
  // An empty VORLIX_DRIVES is no table: the file's is taken, as every empty variable is unset.
  write_text(dir.path + "/drives.cfg", "C=" + dir.path + "/missing\n");
  r = probe(dir, "13h", "100 quit\n", {{"VORLIX_DRIVES", ""}});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("drives.cfg: drive table: folder"), std::string::npos) << r.err;
}

// A drive table file that is no regular file, or a line longer than any table, is refused at once
// with what is wrong: a pipe would block the start for good and a device would be read until
// memory runs out. A line of 4,096 characters is still read.
TEST(Vpcprobe, OnlyARegularDriveTableFileOfOneLineIsRead) {
  struct Case {
    const char* what;
    // The lambdas return void because ASSERT_EQ needs that; a failed one leaves only the lambda,
    // and the case still runs.
    std::function<void(const std::string& file, const std::string& folder)> make;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {"a pipe", [](const std::string& file, const std::string&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
       2, "drives.cfg: not a regular file"},
      {"a link to a device",
       [](const std::string& file, const std::string&) { ASSERT_EQ(::symlink("/dev/zero", file.c_str()), 0); },
       2, "drives.cfg: not a regular file"},
      {"a folder", [](const std::string& file, const std::string&) { fs::create_directory(file); },
       2, "drives.cfg: not a regular file"},
      {"a line one too long",
       [](const std::string& file, const std::string& folder) {
         // The padding depends on the folder's length: a 30-character entry gets 4067 blanks, 4097
         // in all, with the newline not counted.
         std::string line = "C=" + folder;
         write_text(file, line + std::string(4097 - line.size(), ' ') + "\n");
       },
       2, "drives.cfg: its line is longer than 4096 characters"},
      {"a line of 4096 characters",
       [](const std::string& file, const std::string& folder) {
         std::string line = "C=" + folder;
         write_text(file, line + std::string(4096 - line.size(), ' ') + "\n");
       },
       124, ""},
  };
  for (const Case& c : cases) {
    // A new folder for each case, as mkfifo and symlink fail when the name already exists.
    TempDir dir;
    c.make(dir.path + "/drives.cfg", dir.path);
    write_text(dir.path + "/input.txt", "100 quit\n");
    // Run without probe's help and without VORLIX_DRIVES, so that the file decides.
    RunResult r = run_program(built("vpcprobe"), {"13h"}, {{"VORLIX_INPUT", dir.path + "/input.txt"}}, dir.path, 20);
    EXPECT_EQ(r.exit_code, c.code) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
  }
}

TEST(Vpcprobe, HardwareFailureSwitches) {
  TempDir dir;
  // Unlike a bad configuration, these failures are met by the program itself: it exits with 1 and
  // its message is on standard output.
  RunResult r = probe(dir, "101h", "100 quit\n", {{"VORLIX_FAIL_MOUSE", "1"}});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("Mouse driver not installed"), std::string::npos);
  r = probe(dir, "101h", "100 quit\n", {{"VORLIX_FAIL_VESA", "1"}});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("No VESA detected!"), std::string::npos);
  // VESA is present here and only the mode is missing, which must give its own message.
  r = probe(dir, "101h", "100 quit\n", {{"VORLIX_FAIL_MODE101", "1"}});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.out.find("mode 101h not available"), std::string::npos);
}

}  // namespace
