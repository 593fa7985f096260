/*
 * Runs the built mkcd program in a fresh temporary folder for each test and checks its exit code,
 * its output and the files it leaves. The drive table it prints must equal the drives.cfg it
 * writes, so captured output serves as the expected file content. The sound test at the end calls
 * the writer in process and feeds its bytes to the platform's wave parser.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/support.h"
#include "tools/mkcd/mkcd.h"

namespace {

TEST(Mkcd, WritesTheMarkerIpDatAndDigIniAndPrintsTheDriveTable) {
  TempDir dir;
  std::string cd = dir.path + "/cd", install = dir.path + "/c/vorlix";
  RunResult r = run_program(built("tools/mkcd/mkcd"), {"--cd", cd, "--install", install}, {}, dir.path, kDemoCdSeconds);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The install folder's parent becomes C: and its own name the DOS directory, so c/vorlix gives
  // C=.../c here and C:\vorlix in ip.dat.
  EXPECT_EQ(r.out, "C=" + dir.path + "/c;D=" + cd + "\n");
  EXPECT_TRUE(std::filesystem::exists(cd + "/VORLIX.ID"));
  std::string ipdat = read_text(install + "/ip.dat");
  EXPECT_EQ(ipdat, "[DIRECTORY]\r\nC:\\vorlix\r\n[CD DRIVE]\r\nD:\\\r\n");
  // 13 + 11 + 12 + 5 bytes, counting two for each CR LF.
  EXPECT_EQ(ipdat.size(), 41u);
  EXPECT_NE(read_text(install + "/dig.ini").find("DEVICE=none"), std::string::npos);
  EXPECT_EQ(read_text(install + "/drives.cfg"), r.out);
}

TEST(Mkcd, RefusesAnInstallFolderWithoutADosNameAndBadArguments) {
  TempDir dir;
  RunResult r = run_program(built("tools/mkcd/mkcd"),
                            {"--cd", dir.path + "/cd", "--install", dir.path + "/long install name"},
                            {}, dir.path);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("not a DOS name"), std::string::npos);
  r = run_program(built("tools/mkcd/mkcd"), {"--cd"}, {}, dir.path);
  // An option without its value exits with 2, while the unusable folder name above exits with 1.
  EXPECT_EQ(r.exit_code, 2);
}

TEST(Mkcd, WritesEveryFileAnewSoACopyMadeWithHardLinksKeepsItsContent) {
  namespace fs = std::filesystem;
  TempDir dir;
  const std::string cd = dir.path + "/cd", install = dir.path + "/c/vorlix", copy = dir.path + "/copy";
  const std::vector<std::string> args = {"--cd", cd, "--install", install};
  RunResult first = run_program(built("tools/mkcd/mkcd"), args, {}, dir.path, kDemoCdSeconds);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  const auto linked = fs::copy_options::recursive | fs::copy_options::create_hard_links;
  fs::create_directories(copy);
  fs::copy(cd, copy + "/cd", linked);
  fs::copy(dir.path + "/c", copy + "/c", linked);
  // Without real hard links the checks below would pass even if mkcd wrote in place.
  ASSERT_TRUE(fs::equivalent(cd + "/VORLIX.ID", copy + "/cd/VORLIX.ID"));

  // Onto the same folders: no file of the copy is written through.
  RunResult again = run_program(built("tools/mkcd/mkcd"), args, {}, dir.path, kDemoCdSeconds);
  ASSERT_EQ(again.exit_code, 0) << again.err;
  size_t files = 0;
  std::string shared;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(copy)) {
    if (!e.is_regular_file()) continue;
    ++files;
    // Swaps the copy's root for the temporary one, so copy/cd/VORLIX.ID is compared with
    // cd/VORLIX.ID.
    const std::string mine = dir.path + e.path().string().substr(copy.size());
    // Once mkcd has replaced a file, the copy holds the old one's only link.
    if (fs::equivalent(e.path(), mine) || fs::hard_link_count(e.path()) != 1) shared += "  " + mine + "\n";
  }
  // Keeps an almost empty walk from passing as nothing shared.
  EXPECT_GT(files, 100u);
  EXPECT_TRUE(shared.empty()) << "written in place, through the copy's links:\n" << shared;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir.path))
    EXPECT_EQ(e.path().string().find(".mkcd-new"), std::string::npos) << e.path() << " was left behind";

  // With a change: the install directory's drive table names another CD; the copy's names the first.
  fs::create_hard_link(install + "/drives.cfg", dir.path + "/drives.old");
  RunResult moved = run_program(built("tools/mkcd/mkcd"),
                                {"--cd", dir.path + "/cd2", "--install", install, "--install-only"}, {}, dir.path);
  ASSERT_EQ(moved.exit_code, 0) << moved.err;
  EXPECT_EQ(read_text(install + "/drives.cfg"), moved.out);
  // This link was made to the second run's file, which holds the first run's table because both
  // runs had the same arguments.
  EXPECT_EQ(read_text(dir.path + "/drives.old"), first.out);
  EXPECT_EQ(read_text(copy + "/c/vorlix/drives.cfg"), first.out);
}

}  // namespace

#include "platform/sound.h"
#include "tools/mkcd/wav.h"

namespace {

TEST(MkcdWav, WrittenSoundsReadBackWithTheirLength) {
  struct Case { WavShape shape; uint16_t bits; uint32_t rate, ms; };
  for (Case c : {Case{WavShape::Tone, 8, 11025, 100}, Case{WavShape::Noise, 16, 22050, 250},
                 Case{WavShape::Tone, 16, 8000, 1}}) {
    WavSound s;
    s.shape = c.shape;
    s.bits = c.bits;
    s.rate = c.rate;
    s.length_ms = c.ms;
    std::vector<uint8_t> file = wav_make(s);
    WaveInfo info;
    ASSERT_TRUE(sound_parse_wave(file.data(), file.size(), info)) << c.rate;
    // The division rounds down: 11025 Hz for 100 ms is 1102 frames, not 1102.5, and 8000 Hz for 1
    // ms is 8.
    EXPECT_EQ(info.frames, uint64_t(c.rate) * c.ms / 1000);
    EXPECT_EQ(info.bits, c.bits);
    EXPECT_EQ(info.rate, c.rate);
    EXPECT_EQ(info.file_size, file.size());
  }
}

}  // namespace
