// A save written by mksave from a state file, loaded by the real zeb on the demo CD through the
// options screen's load chooser (scrolled to it among other saves), enters the state's location;
// a save taken right after holds the same story; a bad state file is refused with its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/inventory.h"
#include "engine/savefile.h"
#include "script/storyflags.h"
#include "tests/engine/zeb_cd.h"
#include "tests/story/save_decode.h"
#include "tests/support/support.h"
#include "tools/walk/options_input.h"

namespace {

namespace fs = std::filesystem;

RunResult Mksave(const ZebCd& cd, const std::string& name, const std::string& state) {
  const std::string file = cd.dir.path + "/" + name + ".state";
  write_text(file, state);
  return run_program(built("tools/walk/mksave"), {cd.install, name, file}, {}, cd.dir.path);
}

// The morning of day 2 in the bedroom, with day 1's items received and some of them carried.
const char kDay2Morning[] =
    "location = 65\nhotspot = 0\nfacing = 0\n"
    "day = 2\nzebmoney = 89\n"
    "pockets = 28 17 39 3 40 36 31:1\n"
    "received = 38 30 46 1 7 5\n"
    "ZEBHALL_LEFT = 1\nGH_CUP_PILLOW = 0\nNOTE_PICK = 1\n";

TEST(StorySaveLoad, AWrittenSaveIsLoadedThroughTheChooserAndASaveRightAfterHoldsTheSameStory) {
  ZebCd cd;
  RunResult r = Mksave(cd, "day2", kDay2Morning);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Nine other saves listed before it (the chooser shows nine lines: it must scroll), each at
  // another location, so that a wrong line would enter the wrong place.
  r = Mksave(cd, "a0", "location = 10\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (int i = 1; i <= 9; ++i)
    fs::copy_file(cd.install + "/save/A0.ZEB", cd.install + "/save/A" + std::to_string(i) + ".ZEB");
  const std::vector<std::string> folder = SavesInInstall(cd.install);
  ASSERT_EQ(folder.size(), 11u);
  ASSERT_EQ(folder.back(), "DAY2");

  OptionsInput load, save;
  std::string error;
  ASSERT_TRUE(LoadInput("day2", folder, 3000, load, error)) << error;
  ASSERT_TRUE(SaveInput("after", load.end_ms, save, error)) << error;
  r = cd.zeb({"5"}, load.lines + save.lines + F6Quit(save.end_ms),
             {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(save.end_ms + 10000)}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");

  // The trace: the bedroom set up after the load, and no decoy location.
  const std::string trace = read_text(cd.install + "/dlog.txt");
  EXPECT_NE(trace.find("Loc: 65, Func: 11, Ewes: 0, Object 0"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("Loc: 10, Func: 11, Ewes: 0, Object 0"), std::string::npos) << trace;

  const SaveImage written = DecodeSaveBytes(read_text(cd.install + "/save/DAY2.ZEB"));
  const SaveImage after = DecodeSaveBytes(read_text(cd.install + "/save/AFTER.ZEB"));
  EXPECT_EQ(after.values[0], 65);   // the location saved in
  // Everything from the pockets to the last flag record, and the trailer's flags and regions;
  // not the settings, which the options screen evens out as it opens (the volume to a step of
  // its slider, the text speed to at least 1).
  constexpr int32_t kEngineAt = 5 + kPockets + 3 * kItemEntries;
  constexpr int32_t kSettingsFirst = kEngineAt + 4, kSettingsLast = kEngineAt + 8;
  for (int32_t i = 5; i < kSaveValues; ++i)
    if (i < kSettingsFirst || i > kSettingsLast) {
      EXPECT_EQ(after.values[size_t(i)], written.values[size_t(i)]) << "save value " << i;
    }
  EXPECT_EQ(after.trailer, written.trailer);
}

TEST(StorySaveLoad, MksaveRefusesABadStateFileWithItsLineAndWritesNothing) {
  ZebCd cd;
  const struct {
    std::vector<std::string> name_and_state;
    const char* want;
  } cases[] = {
      {{"day2", "location = 65\n\n# the pockets\npockets = 3 99\n"}, "line 4: "},
      {{"day2", "location = 65\nfacing = 90\n"}, "line 2: "},
      {{"day2", "location = 65\nNOT_A_FLAG = 1\n"}, "line 2: unknown name"},
      {{"day=2", "location = 65\n"}, "save name"},
  };
  for (const auto& c : cases) {
    RunResult r = Mksave(cd, c.name_and_state[0], c.name_and_state[1]);
    EXPECT_EQ(r.exit_code, 1) << c.want;
    EXPECT_NE(r.err.find(c.want), std::string::npos) << r.err;
  }
  EXPECT_TRUE(fs::is_empty(cd.install + "/save"));
}

TEST(StorySaveLoad, AHandoffFileWrittenByMksaveIsReadBackByTheReturnFromThe3DSection) {
  ZebCd cd;
  write_text(cd.dir.path + "/back.state", "day = 3\nzebmoney = 40\npockets = 28 17 11\n");
  RunResult r = run_program(built("tools/walk/mksave"), {"--handoff", cd.install, cd.dir.path + "/back.state"}, {},
                            cd.dir.path);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The gallery door's scene reads it back and goes on to 92, where the quit row is reached.
  r = cd.zeb({"1", "doomend"}, F6Quit(6000), {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  EXPECT_NE(read_text(cd.install + "/dlog.txt").find("Loc: 1, Func: 11, Ewes: 0, Object 0"), std::string::npos);
}

}  // namespace
