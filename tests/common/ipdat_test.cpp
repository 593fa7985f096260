// The install file's writer text and its reader agree.
#include "common/ipdat.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dosfs.h"
#include "tests/support/support.h"

TEST(InstallInfo, DefaultTextIsFortyOneBytesAndReadsBack) {
  const std::string text = InstallInfoText("c:\\vorlix", "D:\\");
  // The two headings and two values each end in CR LF: 13 + 11 + 12 + 5 = 41 bytes.
  EXPECT_EQ(text, "[DIRECTORY]\r\nc:\\vorlix\r\n[CD DRIVE]\r\nD:\\\r\n");
  EXPECT_EQ(text.size(), 41u);

  TempDir dir;
  std::string error;
  // The temporary directory becomes drive C and the current place, so the bare name ip.dat used
  // below is found in it.
  ASSERT_TRUE(dosfs_init("C=" + dir.path, dir.path, error)) << error;
  write_text(dir.path + "/ip.dat", text);
  std::array<char, 70> directory{}, cd{};
  ASSERT_EQ(ReadInstallInfo("ip.dat", directory, cd), InstallInfoResult::Ok);
  // The reader adds the closing backslash that the directory was written without. The drive
  // already ends in one and comes back unchanged.
  EXPECT_STREQ(directory.data(), "c:\\vorlix\\");
  EXPECT_STREQ(cd.data(), "D:\\");
}

TEST(InstallInfo, WriterReplacesTheFileWholeOrNotAtAll) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(dosfs_init("C=" + dir.path, dir.path, error)) << error;
  write_text(dir.path + "/ip.dat", "old");
  ASSERT_TRUE(WriteInstallInfo("C:\\ip.dat", "c:\\vorlix", "D:\\"));
  EXPECT_EQ(read_text(dir.path + "/ip.dat"), InstallInfoText("c:\\vorlix", "D:\\"));

  // A write cut short (a full disk) leaves the older file and no temporary.
  dosfs_set_write_limit(10);
  // Ten bytes are fewer than the text needs, so the write fails partway.
  EXPECT_FALSE(WriteInstallInfo("ip.dat", "c:\\other", "D:\\"));
  dosfs_set_write_limit(-1);
  EXPECT_EQ(read_text(dir.path + "/ip.dat"), InstallInfoText("c:\\vorlix", "D:\\"));
  EXPECT_FALSE(dos_exists("ip.dat.$$$"));

  EXPECT_FALSE(WriteInstallInfo("C:\\missing\\ip.dat", "c:\\x", "D:\\"));
}

TEST(InstallInfo, WriterNeverFollowsALinkPlantedAsItsTemporary) {
  TempDir dir;
  std::string error;
  // The drive is the subdirectory c, which leaves the file "outside" beyond the drive's root.
  ASSERT_TRUE(dosfs_init("C=" + dir.path + "/c", dir.sub("c"), error)) << error;
  write_text(dir.path + "/outside", "precious");
  // The link carries the name the writer uses for its temporary. Opening it for writing in the
  // ordinary way would overwrite the file it points to.
  std::filesystem::create_symlink(dir.path + "/outside", dir.path + "/c/ip.dat.$$$");
  ASSERT_TRUE(WriteInstallInfo("C:\\ip.dat", "c:\\vorlix", "D:\\"));
  EXPECT_EQ(read_text(dir.path + "/outside"), "precious");
  EXPECT_EQ(read_text(dir.path + "/c/ip.dat"), InstallInfoText("c:\\vorlix", "D:\\"));
}
