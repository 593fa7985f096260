// The save file end to end: the real zeb on the demo CD saves through the options screen over an
// existing save while every file write fails; the old save stays as it was and the game goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/zeb_cd.h"
#include "tests/support/support.h"

namespace {

// F6 at 3 s; from (320, 240) to the save row, the name "game1" typed, OK, then the quit row.
const char kSaveGame1[] =
    "3000 key F6\n4500 move 0 -96\n4700 click left\n6600 key g\n6750 key a\n6900 key m\n7050 key e\n"
    "7200 key 1\n7350 move -77 223\n7550 click left\n9500 move 77 54\n9700 click left\n";

TEST(SaveFileE2E, ASaveOverAnOldOneThatCannotBeWrittenKeepsTheOldOneAndTheGameGoesOn) {
  ZebCd cd;
  RunResult r = cd.zeb({"10"}, kSaveGame1);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string old = read_text(cd.install + "/save/GAME1.ZEB");
  ASSERT_GE(old.size(), 1716u);

  // Elsewhere, the same name again with every write failing after 100 bytes.
  r = cd.zeb({"5"}, kSaveGame1, {{"VORLIX_WRITE_AFTER", "100"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");   // the quit row was still there to click
  EXPECT_NE(r.err.find("Save Error"), std::string::npos) << r.err;
  EXPECT_EQ(read_text(cd.install + "/save/GAME1.ZEB"), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cd.install + "/save"),
                          std::filesystem::directory_iterator()),
            1);

  // The control: without the limit the same input replaces the save (location 5 now).
  r = cd.zeb({"5"}, kSaveGame1);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::string now = read_text(cd.install + "/save/GAME1.ZEB");
  ASSERT_GE(now.size(), 4u);
  EXPECT_EQ(now[0], 5);
}

}  // namespace
