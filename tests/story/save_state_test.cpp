// The state files that mksave turns into player saves, and the input of the walkthrough's save and
// load actions: the names a state may set and their ranges, the bad lines refused with their
// number and nothing written, and the chooser's order that the load input relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/daycycle.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "script/storyflags.h"
#include "tests/story/save_decode.h"
#include "tests/support/support.h"
#include "tools/walk/mksave_state.h"
#include "tools/walk/options_input.h"

namespace {

namespace fs = std::filesystem;

// An install directory as the game needs it for a save.
struct Install {
  TempDir dir;
  std::string path = dir.path;
  Install() {
    write_text(path + "/ip.dat", "x");
    fs::create_directory(path + "/save");
  }
  std::string Save(const std::string& stem) const { return path + "/save/" + stem + ".ZEB"; }
};

TEST(StoryMksave, NamedValuesLandWhereTheGameKeepsThemAndTheRestIsANewGame) {
  std::string error;
  ASSERT_TRUE(ApplyState("# day 2, at the bedroom\n"
                         "location = 65\n hotspot = 2\nfacing = 39   # towards the door\n"
                         "day = 2\nzebmoney = 89\ndayhits = 1\nscriptsnewday = 1\n"
                         "CodeManual_Taken = 1\n"
                         "pockets = 28 0 39 3 31:1 40 3\n"
                         "received = 7 30\n"
                         "GEN_POWER = 1\npizza_hot = -3\n",
                         false, error))
      << error;
  EXPECT_EQ(Loc, 65);
  EXPECT_EQ(Room, 65);
  EXPECT_EQ(Hspot, 2);
  EXPECT_EQ(Dir, 39);
  EXPECT_EQ(Speedok, 8);
  EXPECT_EQ(day, 2);
  EXPECT_EQ(zebmoney, 89);
  EXPECT_EQ(dayhits, 1);
  EXPECT_EQ(scriptsnewday, 1);
  EXPECT_EQ(CodeManual_Taken, 1);
  EXPECT_EQ(Code1_Taken, 0);
  EXPECT_EQ(GEN_POWER, 1);
  EXPECT_EQ(pizza_hot, -3);
  EXPECT_EQ(QELBERT_TEST_VAR, 666);   // not named: its new-game value
  EXPECT_EQ(text_on, 1);              // no sound set up: subtitles on, as the game starts
  EXPECT_EQ(sfvol, 255);

  const std::vector<int32_t> pockets(InventPockets.begin(), InventPockets.begin() + 8);
  EXPECT_EQ(pockets, (std::vector<int32_t>{28, 0, 39, 3, 31, 40, 3, 0}));   // one item may fill two
  EXPECT_EQ(InventLife[31 - 1], 0);    // one use left
  EXPECT_EQ(InventLife[37 - 1], 255);  // not named: its new-game value
  // Items the story handed over are received; those a new game starts with are not, so that a
  // scene may still hand them.
  for (int32_t item : {3, 31, 40, 7, 30}) EXPECT_EQ(InventTracker[size_t(item - 1)], item) << item;
  for (int32_t item : {28, 39, 1}) EXPECT_EQ(InventTracker[size_t(item - 1)], 0) << item;

  // Nothing named: exactly a new game at 92.
  ASSERT_TRUE(ApplyState("", true, error)) << error;
  EXPECT_EQ(Loc, 92);
  EXPECT_EQ(Hspot, 1);
  EXPECT_EQ(day, 1);
  EXPECT_EQ(zebmoney, 2);
  EXPECT_EQ(GEN_POWER, 0);
  EXPECT_EQ(text_on, 0);   // sound set up: subtitles off
  EXPECT_EQ(InventPockets[0], 28);
  EXPECT_EQ(InventTracker[3 - 1], 0);
}

TEST(StoryMksave, EachBadLineIsRefusedWithItsNumber) {
  const struct {
    const char* text;
    const char* want;   // expected in the message, after "line N: "
    int line;
  } cases[] = {
      {"location = 65\nGEN_POWR = 1\n", "unknown name \"GEN_POWR\"", 2},
      {"AM_SOUND = 3\n", "unknown name", 1},
      {"location = 131\n", "out of range", 1},
      {"\n\nlocation = -1\n", "out of range", 3},
      {"facing = 14\n", "out of range", 1},
      {"hotspot = 32\n", "out of range", 1},
      {"day = 4\n", "out of range", 1},
      {"zebmoney = 12abc\n", "out of range", 1},
      {"dayhits = 10\n", "out of range", 1},
      {"GEN_POWER = 4294967296\n", "not a 32-bit integer", 1},
      {"location 65\n", "NAME = VALUE", 1},
      {"location =\n", "NAME = VALUE", 1},
      {"day = 2\nday = 3\n", "named twice", 2},
      {"pockets = 3 48\n", "not an item", 1},
      {"pockets = 3 x\n", "not an item", 1},
      {"pockets = 3 31:0\n", "uses left", 1},
      {"pockets = 3 0:2\n", "uses left", 1},
      {"received = 7:2\n", "uses left", 1},
      {"received = 0\n", "not an item", 1},
      {"pockets = 3 5\nreceived = 5\n", "item 5 is named twice", 2},
      {"received = 5\npockets = 3 5\n", "item 5 is named twice", 2},
      {"received = 5 7 5\n", "item 5 is named twice", 1},
      {"pockets = 29:1 3 29:2\n", "uses left of item 29 are given twice", 1},
      {"pockets = 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 18 19 20 21 22 23 24 25 26 27 29 30 31 32 33\n",
       "more than 30 pockets", 1},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ApplyState(c.text, false, error)) << c.text;
    EXPECT_EQ(error.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << c.text << " -> " << error;
    EXPECT_NE(error.find(c.want), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(StoryMksave, TheSaveHoldsTheStateAndABadStateWritesNothing) {
  Install install;
  std::string error;
  ASSERT_TRUE(WriteStateSave(install.path, "day2", "location = 65\nday = 2\npockets = 28 17 39 2\n", error)) << error;
  const std::string bytes = read_text(install.Save("DAY2"));
  ASSERT_EQ(bytes.size(), kSaveFileBytes + kTrailerBytes);
  const SaveImage image = DecodeSaveBytes(bytes);
  EXPECT_EQ(image.values[0], 65);
  EXPECT_EQ(image.values[2], 65);
  EXPECT_EQ(image.values[5 + 3], 2);   // the fourth pocket

  // A bad line, a name the chooser cannot list, or a folder that is not an install: the old save
  // stays as it was and nothing else is written.
  EXPECT_FALSE(WriteStateSave(install.path, "day2", "location = 65\nday = 9\n", error));
  EXPECT_NE(error.find("line 2: "), std::string::npos) << error;
  for (const char* name : {"a=b", "", "toolong12", "day.2", "a b"}) {
    EXPECT_FALSE(WriteStateSave(install.path, name, "day = 2\n", error)) << name;
    EXPECT_NE(error.find("save name"), std::string::npos) << error;
  }
  TempDir not_install;
  EXPECT_FALSE(WriteStateSave(not_install.path, "day2", "day = 2\n", error));
  EXPECT_EQ(read_text(install.Save("DAY2")), bytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(install.path + "/save"), fs::directory_iterator()), 1);
}

TEST(StoryMksave, TheHandoffFileHoldsTheStateWithoutThePosition) {
  Install install;
  fs::create_directory(install.path + "/sound");
  std::string error;
  ASSERT_TRUE(WriteStateHandoff(install.path, "location = 116\nday = 3\nzebmoney = 40\npockets = 28 17 11 12\n", error))
      << error;
  const std::string bytes = read_text(install.path + "/sound/vek_dont.wav");
  ASSERT_EQ(bytes.size(), kHandoffFileBytes + kTrailerBytes);
  SaveImage image;
  ASSERT_TRUE(DecodeSave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), true, image, error)) << error;
  EXPECT_EQ(image.values[5 + 2], 11);   // the third pocket
  EXPECT_EQ(zebmoney, 40);

  // A bad state leaves the file as it was.
  EXPECT_FALSE(WriteStateHandoff(install.path, "pockets = 99\n", error));
  EXPECT_NE(error.find("line 1: "), std::string::npos) << error;
  EXPECT_EQ(read_text(install.path + "/sound/vek_dont.wav"), bytes);
}

TEST(StorySaveInput, NamesTheChooserListsAndItsOrder) {
  for (const char* good : {"DAY1", "day2", "a-b", "12345678", "-"}) EXPECT_TRUE(ListableSaveName(good)) << good;
  for (const char* bad : {"", "a=b", "123456789", "a.b", "a_b", "a b", "\xc3\xa9"})
    EXPECT_FALSE(ListableSaveName(bad)) << bad;
  // Sorted by the file name as the listing is: "A-.ZEB" before "A.ZEB"; case and repeats merge.
  EXPECT_EQ(ChooserOrder({"b", "A", "a-", "DAY10", "day1", "B"}),
            (std::vector<std::string>{"A-", "A", "B", "DAY1", "DAY10"}));

  OptionsInput in;
  std::string error;
  EXPECT_FALSE(SaveInput("a=b", 1000, in, error));
  EXPECT_FALSE(LoadInput("day3", {"DAY1", "DAY2"}, 1000, in, error));
  EXPECT_NE(error.find("DAY3"), std::string::npos) << error;
  ASSERT_TRUE(SaveInput("a-1", 1000, in, error)) << error;
  EXPECT_EQ(in.lines.rfind("1000 key F6\n", 0), 0u) << in.lines;
  EXPECT_NE(in.lines.find(" key a\n"), std::string::npos);
  EXPECT_NE(in.lines.find(" key 0x0c\n"), std::string::npos);   // '-'
  EXPECT_GT(in.end_ms, 1000u);
}

}  // namespace
