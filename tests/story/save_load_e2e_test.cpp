// A save written by mksave from a state file, loaded by the real zeb on the demo CD through the
// options screen's load chooser (scrolled to it among other saves), enters the state's location;
// a save taken right after (over what 100 interrupted saves left) holds the same story; a bad
// state file is refused with its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/inventory.h"
#include "engine/savefile.h"
#include "screens/options.h"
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

  // What 100 interrupted saves of AFTER left in the folder: the save removes it all.
  write_text(cd.dir.path + "/outside", "precious");
  plant_stale_temporaries(cd.install + "/save", "AFTER.ZEB", cd.dir.path + "/outside");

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

  for (const auto& e : fs::directory_iterator(cd.install + "/save"))
    EXPECT_EQ(e.path().filename().string().find(".$"), std::string::npos) << e.path();
  EXPECT_EQ(read_text(cd.dir.path + "/outside"), "precious");
  EXPECT_EQ(SavesInInstall(cd.install).size(), 12u);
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

// Saves the game never writes, each loaded through the options screen's chooser: every one is
// refused with the load failure line, the game goes on where it was, and a save taken after them
// equals the one taken before.
TEST(StorySaveLoad, SavesTheGameNeverWritesAreRefusedThroughTheChooserAndChangeNothing) {
  ZebCd cd;
  RunResult r = Mksave(cd, "base", "location = 5\n");   // location 5 has five waypoints
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string base = read_text(cd.install + "/save/BASE.ZEB");
  fs::remove(cd.install + "/save/BASE.ZEB");
  size_t flag = 0;
  while (kSaveOrder[flag] != &STCNR_COUNT) ++flag;
  const struct {
    const char* name;
    size_t offset;
    int32_t value;
  } bad[] = {
      {"HOTSPOT", 4, 31},         {"MONEY", 724, -5},      {"DELAYON", 744, 449},
      {"SLIDER", 748, 11},        {"DAY", 1672, 4},        {"DOOMEND", 1712, 4},
      {"COUNTER", 756 + 4 * flag, -1},
  };
  for (const auto& b : bad) {
    std::string bytes = base;
    const auto u = uint32_t(b.value);
    for (size_t k = 0; k < 4; ++k) bytes[b.offset + k] = char((u >> (8 * k)) & 0xFF);
    write_text(cd.install + "/save/" + b.name + ".ZEB", bytes);
  }

  int resume_y = 0, rows = 0;
  for (int y = 0; y < 480; ++y)
    if (OptionRowAt(y) == 1) resume_y += y, ++rows;
  resume_y /= rows;
  OptionsInput before;
  std::string error;
  ASSERT_TRUE(SaveInput("before", 3000, before, error)) << error;
  std::string input = before.lines;
  uint64_t t = before.end_ms;
  std::vector<std::string> folder = SavesInInstall(cd.install);
  folder.push_back("BEFORE");
  for (const auto& b : bad) {
    OptionsInput load;
    ASSERT_TRUE(LoadInput(b.name, folder, t, load, error)) << error;
    // Refused, the options screen stays up: its resume row goes back to the location.
    t = load.end_ms;
    input += load.lines + std::to_string(t) + " move -1000 -1000\n" + std::to_string(t + 100) + " move 304 " +
             std::to_string(resume_y - 16) + "\n" + std::to_string(t + 300) + " click left\n";
    t += 2000;
  }
  OptionsInput after;
  ASSERT_TRUE(SaveInput("after", t, after, error)) << error;
  input += after.lines + F6Quit(after.end_ms);
  r = cd.zeb({"5"}, input, {{"VORLIX_TRACE", "1"}, {"VORLIX_STOP_MS", std::to_string(after.end_ms + 10000)}});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  for (const auto& b : bad)
    EXPECT_NE(r.err.find(std::string("File Load Error: SAVE\\") + b.name + ".ZEB"), std::string::npos)
        << b.name << "\n" << r.err;
  const std::string trace = read_text(cd.install + "/dlog.txt");
  size_t setups = 0;
  for (size_t at = trace.find("Func: 11,"); at != std::string::npos; at = trace.find("Func: 11,", at + 1)) ++setups;
  EXPECT_EQ(setups, 1u) << "only the start's set-up of location 5\n" << trace;
  const std::string saved_before = read_text(cd.install + "/save/BEFORE.ZEB");
  ASSERT_EQ(saved_before.size(), kSaveFileBytes + kTrailerBytes);
  EXPECT_EQ(read_text(cd.install + "/save/AFTER.ZEB"), saved_before);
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
