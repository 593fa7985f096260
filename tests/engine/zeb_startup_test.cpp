// Start-up services: the command line, the install file, the asset path, the file reads, the video
// kit's allocator and the keyboard handler.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/startup.h"
#include "platform/dosfs.h"
#include "platform/keyboard.h"
#include "tests/support/support.h"

namespace {

// The start location is read as a C number: a leading 0 means octal ("010" gives 8), 0x means hex,
// leading blanks are skipped and reading stops at the first other character (" 7x" gives 7). The
// second word must match "doomend" exactly, case included, and then also sets gameset to 3.
TEST(Startup, StartLocationAndDoomendArguments) {
  struct Case {
    std::vector<std::string> args;
    int32_t room, doom, set;
  };
  const Case cases[] = {
      {{"zeb"}, 0, 0, 0},           {{"zeb", "5"}, 5, 0, 0},
      {{"zeb", "010"}, 8, 0, 0},    {{"zeb", "0x0A"}, 10, 0, 0},
      {{"zeb", "abc"}, 0, 0, 0},    {{"zeb", " 7x"}, 7, 0, 0},
      {{"zeb", "1", "doomend"}, 1, 1, 3},
      {{"zeb", "1", "DOOMEND"}, 1, 0, 0},
      {{"zeb", "1", "doomend2"}, 1, 0, 0},
      {{"zeb", "99999999999999999999"}, -1, 0, 0},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that a value left by the case before can't pass for this one's
    // result.
    jumperroom = doomend = gameset = 0;
    std::vector<char*> argv;
    for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    ReadStartArguments(int(argv.size()), argv.data());
    std::string label = c.args.size() > 1 ? c.args[1] : "(none)";
    EXPECT_EQ(jumperroom, c.room) << label;
    EXPECT_EQ(doomend, c.doom) << label;
    EXPECT_EQ(gameset, c.set) << label;
  }
}

TEST(Startup, InstallFileGivesTheCdPathEndingInABackslash) {
  TempDir dir;
  std::string error;
  // Drive C: stands for the temporary directory, which is also where bare names such as "ip.dat"
  // are looked up.
  ASSERT_TRUE(dosfs_init("C=" + dir.path, dir.path, error)) << error;
  struct Case {
    std::string text;
    InstallInfoResult result;
    std::string path, cd;
  };
  const std::string long_line(60, 'L');
  // A value is the line after its header. A header with no line after it counts as absent, while
  // an empty line is a value and becomes a lone backslash. The explicit length 18 keeps the zero
  // bytes in the binary case, where a plain C string would end at the first.
  const Case cases[] = {
      {"[DIRECTORY]\r\nC:\\VORLIX\r\n[CD DRIVE]\r\nE:\r\n", InstallInfoResult::Ok, "C:\\VORLIX\\", "E:\\"},
      {"[DIRECTORY]\r\nC:\\VORLIX\\\r\n[CD DRIVE]\r\nE:\\\r\n", InstallInfoResult::Ok, "C:\\VORLIX\\", "E:\\"},
      {"junk\r\n[DIRECTORY]\r\n\r\n[CD DRIVE]\r\nD:\\CD", InstallInfoResult::Ok, "\\", "D:\\CD"},
      // A value line longer than 49 characters is cut and kept without a backslash.
      {"[DIRECTORY]\n" + long_line + "\n[CD DRIVE]\nE:\n", InstallInfoResult::Ok,
       long_line.substr(0, 49), "E:\\"},
      {"[DIRECTORY]\nC:\\V\n", InstallInfoResult::NoCdDrive, "", ""},
      {"[CD DRIVE]\nE:\n", InstallInfoResult::NoDirectory, "", ""},
      {"[DIRECTORY]", InstallInfoResult::NoDirectory, "", ""},
      {"[DIRECTORY]\nC:\\V\n[CD DRIVE]\n", InstallInfoResult::NoCdDrive, "", ""},
      {std::string("\0\xff\x01[DIRECTORY]\n\0\0", 18), InstallInfoResult::NoDirectory, "", ""},
      {std::string(5000, 'x'), InstallInfoResult::NoDirectory, "", ""},
  };
  for (const Case& c : cases) {
    write_text(dir.path + "/ip.dat", c.text);
    path.fill(0);
    cdpath.fill(0);
    EXPECT_EQ(ReadInstallInfo("ip.dat"), c.result) << c.text.substr(0, 40);
    // On failure only the result code is checked; the empty strings in those rows are not compared
    // with the buffers.
    if (c.result != InstallInfoResult::Ok) continue;
    EXPECT_EQ(std::string(path.data()), c.path);
    EXPECT_EQ(std::string(cdpath.data()), c.cd);
  }
  std::remove((dir.path + "/ip.dat").c_str());
  EXPECT_EQ(ReadInstallInfo("ip.dat"), InstallInfoResult::Missing);

  std::snprintf(cdpath.data(), cdpath.size(), "E:\\");
  EXPECT_STREQ(CD("smack\\x.smk"), "E:\\smack\\x.smk");
  std::string very_long(200, 'n');
  // 3 + 200 characters don't fit, so the joined path is cut to leave one byte for the terminator.
  EXPECT_EQ(std::strlen(CD(very_long.c_str())), cdfilepath.size() - 1);
}

TEST(Startup, ShortFileLoadsAndKeepsTheRestOfTheBuffer) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(dosfs_init("C=" + dir.path, dir.path, error)) << error;
  write_text(dir.path + "/short.bin", "abc");
  std::array<uint8_t, 8> buffer;
  buffer.fill('z');
  // Eight bytes are asked for but the file has three, so the last five keep their 'z'. The
  // upper-case name finds the lower-case file.
  read_file_bytes("SHORT.BIN", buffer.data(), 8);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "abczzzzz");
  buffer.fill('z');
  // The offset applies to the file, not the buffer: "bc" lands at the buffer's start.
  read_file_bytes_off("short.bin", 1, buffer.data(), 8);
  EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "bczzzzzz");
}

TEST(Startup, VideoKitBlocksAreAlignedAndFreedWhole) {
  EXPECT_EQ(RADMALLOC(0), nullptr);
  // Any padding added to this size would wrap in 32 bits: 0xFFFFFFFF + 16 gives 15.
  EXPECT_EQ(RADMALLOC(0xFFFFFFFFu), nullptr);
  std::vector<void*> blocks;
  for (uint32_t size = 1; size <= 64; ++size) {
    auto* p = static_cast<uint8_t*>(RADMALLOC(size));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
    // 1 to 16 is the range of a shift to the next multiple of 16 that always leaves a byte in
    // front: a start one below a multiple moves by 1, a start already on one by 16.
    EXPECT_GE(p[-1], 1);
    EXPECT_LE(p[-1], 16);
    std::memset(p, 0xAB, size);   // the whole requested size is usable
    blocks.push_back(p);
  }
  for (void* p : blocks) RADFREE(p);   // the sanitizer build checks each goes back whole
  RADFREE(nullptr);
}

std::vector<int> seen_keys;
// Runs keyint first, so each byte from the keyboard adds a pair: currentkey, then currentkeys, as
// that byte left them.
void RecordingHandler() {
  keyint();
  seen_keys.push_back(currentkey);
  seen_keys.push_back(currentkeys);
}

TEST(Startup, KeyboardHandlerKeepsTheLastByteAndSetsF2Apart) {
  startkeyint();
  EXPECT_EQ(keyboard_get_handler(), &keyint);
  keyboard_set_handler(&RecordingHandler);
  seen_keys.clear();
  keyboard_feed(0x48, true, true);    // Up: E0h, then the plain code
  keyboard_feed(0x3C, false, true);   // F2
  keyboard_feed(0x3C, false, false);
  // Read in pairs: the E0h prefix gives 0, 0 and Up gives 48h, 0. F2's press shows only in
  // currentkeys, but its release, 3Ch + 80h = BCh, shows in currentkey like any other key's.
  EXPECT_EQ(seen_keys, (std::vector<int>{0, 0, 0x48, 0, 0, 0x3C, 0xBC, 0}));
  stopkeyint();
  EXPECT_EQ(keyboard_get_handler(), nullptr);
  stopkeyint();   // nothing kept any more: the vector is left alone
  EXPECT_EQ(keyboard_get_handler(), nullptr);
}

// A slow reader still gets every key typed since it last looked, in order, press codes only;
// the buffer keeps 16 and is emptied when forgotten.
TEST(Startup, KeysTypedBetweenTwoLooksAreKeptInOrder) {
  startkeyint();
  // The typed keys outlive a single test, so any left from an earlier one must go first.
  ForgetTypedKeys();
  for (uint8_t code : {0x1E, 0x30}) {   // A, B: each pressed and released
    keyboard_feed(code, false, true);
    keyboard_feed(code, false, false);
  }
  keyboard_feed(0x48, true, true);   // Up: the prefix is no key of its own
  keyboard_feed(0x48, true, false);
  EXPECT_EQ(currentkey, 0xC8) << "the last byte only";
  // Zero means the buffer is empty, which ends the loop.
  std::vector<int> taken;
  while (uint8_t code = TakeTypedKey()) taken.push_back(code);
  EXPECT_EQ(taken, (std::vector<int>{0x1E, 0x30, 0x48}));
  for (int i = 0; i < 20; ++i) {
    keyboard_feed(uint8_t(0x02 + i % 10), false, true);
    keyboard_feed(uint8_t(0x02 + i % 10), false, false);
  }
  int kept = 0;
  uint8_t first = TakeTypedKey();
  for (kept = first ? 1 : 0; TakeTypedKey() != 0;) ++kept;
  // Codes 02h to 0Bh come round twice, 20 presses in all. Had the oldest been dropped to make
  // room, the first would be 06h; so the last four presses are the ones lost.
  EXPECT_EQ(first, 0x02);
  EXPECT_EQ(kept, 16);
  keyboard_feed(0x1E, false, true);
  ForgetTypedKeys();
  EXPECT_EQ(TakeTypedKey(), 0);
  keyboard_feed(0x1E, false, false);
  stopkeyint();
}

}  // namespace
