#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/support.h"
#include "tools/mkcd/mkcd.h"

namespace {

TEST(Mkcd, WritesTheMarkerIpDatAndDigIniAndPrintsTheDriveTable) {
  TempDir dir;
  std::string cd = dir.path + "/cd", install = dir.path + "/c/vorlix";
  RunResult r = run_program(built("tools/mkcd/mkcd"), {"--cd", cd, "--install", install}, {}, dir.path, kDemoCdSeconds);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "C=" + dir.path + "/c;D=" + cd + "\n");
  EXPECT_TRUE(std::filesystem::exists(cd + "/VORLIX.ID"));
  std::string ipdat = read_text(install + "/ip.dat");
  EXPECT_EQ(ipdat, "[DIRECTORY]\r\nC:\\vorlix\r\n[CD DRIVE]\r\nD:\\\r\n");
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
  EXPECT_EQ(r.exit_code, 2);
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
    EXPECT_EQ(info.frames, uint64_t(c.rate) * c.ms / 1000);
    EXPECT_EQ(info.bits, c.bits);
    EXPECT_EQ(info.rate, c.rate);
    EXPECT_EQ(info.file_size, file.size());
  }
}

}  // namespace
