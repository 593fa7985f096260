// The install file's writer text and its reader agree.
#include "common/ipdat.h"

#include <gtest/gtest.h>

#include "platform/dosfs.h"
#include "tests/support/support.h"

TEST(InstallInfo, DefaultTextIsFortyOneBytesAndReadsBack) {
  const std::string text = InstallInfoText("c:\\vorlix", "D:\\");
  EXPECT_EQ(text, "[DIRECTORY]\r\nc:\\vorlix\r\n[CD DRIVE]\r\nD:\\\r\n");
  EXPECT_EQ(text.size(), 41u);

  TempDir dir;
  std::string error;
  ASSERT_TRUE(dosfs_init("C=" + dir.path, dir.path, error)) << error;
  write_text(dir.path + "/ip.dat", text);
  std::array<char, 70> directory{}, cd{};
  ASSERT_EQ(ReadInstallInfo("ip.dat", directory, cd), InstallInfoResult::Ok);
  EXPECT_STREQ(directory.data(), "c:\\vorlix\\");
  EXPECT_STREQ(cd.data(), "D:\\");
}
