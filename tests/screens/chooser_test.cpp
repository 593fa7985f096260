// The save and load choosers: the listing of the save folder and its texts in-process, and the
// choosers themselves through screenprobe on the demo CD with save folders written for each case.
#include <gtest/gtest.h>

#include <sys/time.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/dosfs.h"
#include "screens/choosers.h"
#include "tests/screens/probe.h"
#include "tests/support/support.h"
#include "tools/mkcd/options_files.h"

namespace {

// Seconds since the epoch of a UTC time on 14 December 1997.
time_t December14(int hour, int minute) {
  // tm counts years from 1900 and months from 0, so 97 and 11 mean December 1997. timegm reads the
  // fields as UTC whatever TZ says, unlike mktime.
  struct tm tm{};
  tm.tm_year = 97;
  tm.tm_mon = 11;
  tm.tm_mday = 14;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  return timegm(&tm);
}

// The time is set after the write, which would otherwise leave the current time on the file. A
// failed ASSERT here returns from this helper only: the test is marked as failed but goes on.
void WriteSave(const std::string& folder, const std::string& name, time_t when) {
  const std::string path = folder + "/" + name;
  write_text(path, std::string(16, 'x'));
  const struct timeval times[2] = {{when, 0}, {when, 0}};
  ASSERT_EQ(::utimes(path.c_str(), times), 0) << path;
}

// The listing in UTC, as the tests' fixture times are given.
struct UtcListing {
  TempDir dir;
  std::string saves;
  char names[kMaxSaves][kSaveNameSlot] = {};
  int32_t dates[kMaxSaves] = {}, times[kMaxSaves] = {};
  std::string old_tz;
  bool had_tz = false;
  // The old TZ is copied into a string because the pointer from getenv need not survive the setenv
  // below. The folder is only named here, not created, so a test can also list a missing one.
  UtcListing() {
    if (const char* tz = std::getenv("TZ")) {
      had_tz = true;
      old_tz = tz;
    }
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    saves = dir.path + "/save";
  }
  // Puts the process-wide time zone back for the tests that follow; had_tz tells a TZ that was
  // unset from one that was set but empty.
  ~UtcListing() {
    if (had_tz) ::setenv("TZ", old_tz.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }
  // Maps C: to the temporary folder on every call, then fills the three arrays in parallel: entry
  // i of names, dates and times describes one file. Returns the number of entries, and the slots
  // from there on keep their old contents.
  int32_t list() {
    std::string error;
    EXPECT_TRUE(dosfs_init("C=" + dir.path, dir.path, error)) << error;
    return directory(names, dates, times);
  }
};

// A DOS time word holds the hour from bit 11 and the minute from bit 5, so 13:15 is 26624 + 480 =
// 27104. The date word holds years since 1980 from bit 9, the month from bit 5 and then the day:
// 14 December 1997 is 8704 + 384 + 14 = 9102. The hour after midnight is shown as 0, not 12, while
// noon stays 12.
TEST(ChooserTexts, TimesAndDatesFromTheDosWords) {
  struct Case {
    int hour, minute;
    const char* text;
  } cases[] = {{0, 5, "0:05AM"}, {0, 0, "0:00AM"}, {11, 59, "11:59AM"}, {12, 30, "12:30PM"}, {13, 15, "1:15PM"}, {23, 1, "11:01PM"}};
  for (const Case& c : cases) EXPECT_EQ(ChooserTime(c.hour << 11 | c.minute << 5), c.text) << c.text;
  EXPECT_EQ(ChooserDate((1997 - 1980) << 9 | 12 << 5 | 14), "14/12/1997");
  EXPECT_EQ(ChooserDate(0 << 9 | 1 << 5 | 1), "1/1/1980");
}

// A result of 0 means the key adds nothing to the name. 0xA2 is a release code (0x22 with the top
// bit set), so letting go of a letter key must not type it again. ChosenSaveName gives an empty
// string both for an empty stem and for a path without folder and extension.
TEST(ChooserTexts, KeysOfTheNameLineAndTheChosenName) {
  struct Key {
    uint8_t scan;
    char c;
  } keys[] = {{0x02, '1'}, {0x0B, '0'}, {0x0C, '-'}, {0x0D, '='}, {0x10, 'Q'}, {0x19, 'P'}, {0x1E, 'A'},
              {0x26, 'L'}, {0x2C, 'Z'}, {0x32, 'M'}, {0x01, 0},   {0x0E, 0},   {0x1C, 0},   {0x39, 0},
              {0x27, 0},   {0x33, 0},   {0x1A, 0},   {0xA2, 0},   {0x3B, 0}};
  for (const Key& k : keys) EXPECT_EQ(ChooserKeyChar(k.scan), k.c) << int(k.scan);
  EXPECT_EQ(ChosenSaveName("SAVE\\GAME1.ZEB"), "GAME1");
  EXPECT_EQ(ChosenSaveName("SAVE\\.ZEB"), "");
  EXPECT_EQ(ChosenSaveName("GAME1"), "");
}

TEST(ChooserListing, TimesAndDatesOfFixtureFilesInUtc) {
  UtcListing l;
  std::filesystem::create_directories(l.saves);
  WriteSave(l.saves, "A.ZEB", December14(0, 5));
  WriteSave(l.saves, "B.ZEB", December14(12, 30));
  WriteSave(l.saves, "C.ZEB", December14(13, 15));
  WriteSave(l.saves, "D.SAV", December14(13, 15));   // not a save
  WriteSave(l.saves, "A=B.ZEB", December14(13, 15));   // a name no load can open
  ASSERT_EQ(l.list(), 3);
  const char* expected[3][2] = {{"A", "0:05AM"}, {"B", "12:30PM"}, {"C", "1:15PM"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ(l.names[i], expected[i][0]);
    EXPECT_EQ(ChooserTime(l.times[i]), expected[i][1]);
    EXPECT_EQ(ChooserDate(l.dates[i]), "14/12/1997");
  }
}

TEST(ChooserListing, AMissingFolderListsNothing) {
  UtcListing l;
  EXPECT_EQ(l.list(), 0);
}

// The 260 generated names alone exceed the limit of 255, so the listing has to stop at its array
// size. With the 11 further names in four variants each, the folder holds 304 files.
TEST(ChooserListing, OfThreeHundredFilesOnlyValidNamesAndAtMost255) {
  UtcListing l;
  std::filesystem::create_directories(l.saves);
  const time_t when = December14(12, 0);
  std::set<std::string> valid;
  for (int i = 0; i < 260; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, i % 2 ? "g%03d.zeb" : "G-%03d-.ZEB", i);   // lower case lists too
    WriteSave(l.saves, name, when);
  }
  // The literal with \x8f is split in two because a hex escape takes every hex digit that follows,
  // and the E of "EL" would be read as part of it.
  const char* invalid[] = {"LONGERNAME.ZEB", "averylongsavename.zeb", "A_B.ZEB", "A+B.ZEB", "SP\xc3\x8f" "EL.ZEB",
                           "\xe6\x97\xa5.zeb", "A B.ZEB", "GAME.SAV", ".ZEB", "A.B.ZEB", "A=B.ZEB"};
  for (int k = 0; k < 4; ++k)
    for (const char* bad : invalid) {
      std::string name = bad;
      if (k) name = std::to_string(k) + name;
      WriteSave(l.saves, name, when);
    }
  ASSERT_GE(std::distance(std::filesystem::directory_iterator(l.saves), {}), 300);
  const int32_t n = l.list();
  EXPECT_EQ(n, kMaxSaves);
  std::set<std::string> seen;
  for (int32_t i = 0; i < n; ++i) {
    const std::string name = l.names[i];
    EXPECT_TRUE(name.size() >= 1 && name.size() <= 8) << name;
    // Files written as g001.zeb must come out in capitals, since lower-case letters are not in the
    // accepted set.
    EXPECT_EQ(name.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-"), std::string::npos) << name;
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
}

// ---- The choosers through screenprobe ----

constexpr int kOkX = 243, kOkY = 367, kCancelX = 473, kCancelY = 367;
constexpr int kArrowX = 110, kUpY = 144, kDownY = 324;
constexpr int kNameY = 138;
int LoadRow(int k) { return 138 + 20 * k; }
// The save list starts 28 pixels lower than the load list, as the name line takes the place at
// 138. Rows are 20 pixels apart, so SaveRow(2) is 206.
int SaveRow(int k) { return 166 + 20 * k; }

struct ChooserProbe : Probe {
  std::string saves;
  // The probe runs as a separate program, so UTC is passed in its environment instead of being set
  // in this process.
  ChooserProbe() {
    extra.emplace_back("TZ", "UTC");
    saves = install + "/save";
  }
  // Saves S00..S(n-1), one minute apart.
  void Saves(int n) {
    // i is both the number in the name and the minute, so n has to stay at 60 or below for the
    // times to remain within the hour.
    for (int i = 0; i < n; ++i) {
      char name[24];
      std::snprintf(name, sizeof name, "S%02d.ZEB", i);
      WriteSave(saves, name, December14(10, i));
    }
  }
};

// Takes the input by value and returns the extended copy, so calls can be nested and chained
// inside the case tables.
Input Keys(Input in, const std::vector<std::string>& keys) {
  for (const std::string& k : keys) in.key(k);
  return in;
}

// With twelve saves, eleven presses of the down arrow bring S11 to the top; the other three of the
// 14 must change nothing. The same surplus on the way up checks the stop at S00.
TEST(Choosers, ArrowsScrollUntilTheLastEntryIsAloneOnTopAndBackToEntryZero) {
  ChooserProbe p;
  p.Saves(12);
  Input down, up;
  for (int i = 0; i < 14; ++i) down.click(kArrowX, kDownY, 200);
  // Copied before the picks are added to down, so up starts from the fully scrolled list with
  // nothing chosen yet.
  up = down;
  down.click(300, LoadRow(0)).click(300, LoadRow(1)).click(kOkX, kOkY);   // row 1 shows nothing
  p.expect({"load"}, down, "load 1 SAVE\\S11.ZEB");
  for (int i = 0; i < 14; ++i) up.click(kArrowX, kUpY, 200);
  up.click(300, LoadRow(0)).click(kOkX, kOkY);
  p.expect({"load"}, up, "load 1 SAVE\\S00.ZEB");
  // The save list shows eight rows below its name line and scrolls the same way.
  Input save;
  for (int i = 0; i < 14; ++i) save.click(kArrowX, kDownY, 200);
  save.click(300, SaveRow(0)).click(kOkX, kOkY);
  p.expect({"save"}, save, "save 1 SAVE\\S11.ZEB");
}

// After a plain OK on an empty name, typing still reaches the line, whereas after Escape it is
// ignored until the line is clicked: q is lost and w is kept. In the Backspace case the codes 0x0c
// and 0x0d type - and =, and the = is then removed, which leaves 1-Z.
TEST(Choosers, TheSaveChoosersNameLine) {
  ChooserProbe p;
  p.Saves(3);
  struct Case {
    const char* what;
    Input input;
    const char* out;
  } cases[] = {
      {"OK with nothing typed stays", Keys(Input().click(kOkX, kOkY), {"g", "a", "m", "e", "1"}).click(kOkX, kOkY),
       "save 1 SAVE\\GAME1.ZEB"},
      {"a ninth character, Backspace at the start and other keys are ignored",
       Keys(Input(), {"backspace", "f1", "tab", "space", "enter", "up", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})
           .click(kOkX, kOkY),
       "save 1 SAVE\\ABCDEFGH.ZEB"},
      {"Backspace takes the last character back", Keys(Input(), {"1", "0x0c", "0x0d", "backspace", "z"}).click(kOkX, kOkY),
       "save 1 SAVE\\1-Z.ZEB"},
      {"Escape with nothing typed, then OK, stays; keys wait for a click on the name line",
       Keys(Keys(Input(), {"esc"}).click(kOkX, kOkY), {"q"}).click(300, kNameY).key("w").click(kOkX, kOkY),
       "save 1 SAVE\\W.ZEB"},
      {"a picked entry is saved under its name; keys after it are ignored",
       Keys(Input().click(300, SaveRow(1)), {"x", "y"}).click(kOkX, kOkY), "save 1 SAVE\\S01.ZEB"},
      {"the first entry too", Input().click(300, SaveRow(0)).click(kOkX, kOkY), "save 1 SAVE\\S00.ZEB"},
      {"cancel", Keys(Input(), {"a"}).click(kCancelX, kCancelY), "save 0 -"},
  };
  // The cases share one probe and its save folder, so a case that changed the folder could shift
  // the rows that later ones pick.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.expect({"save"}, c.input, c.out);
  }
}

// The press decides the outcome and the release only ends the chooser, so moving off the button in
// between does not call it off. With five saves, row 7 lies past the last entry and leaves OK
// without a pick.
TEST(Choosers, OkOnlyWithAPickedEntryAndTheEndComesAtTheRelease) {
  ChooserProbe p;
  p.Saves(5);
  struct Case {
    const char* what;
    std::vector<std::string> call;
    Input input;
    const char* out;
  } cases[] = {
      {"OK without a pick only animates", {"load"},
       Input().click(kOkX, kOkY).click(300, LoadRow(3)).click(kOkX, kOkY), "load 1 SAVE\\S03.ZEB"},
      {"released outside OK", {"load"},
       Input().click(300, LoadRow(2)).at(kOkX, kOkY).down().at(600, 30).up(), "load 1 SAVE\\S02.ZEB"},
      {"released outside cancel", {"save"}, Input().at(kCancelX, kCancelY).down().at(20, 460).up(), "save 0 -"},
      {"a click below the list picks nothing", {"load"},
       Input().click(300, LoadRow(7)).click(kOkX, kOkY).click(kCancelX, kCancelY), "load 0 -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.expect(c.call, c.input, c.out);
  }
}

TEST(Choosers, AnEmptyFolderCanOnlyBeCancelledOrSavedUnderATypedName) {
  ChooserProbe p;
  // Removes the folder itself, not just its files; the choosers must treat that as an empty list
  // and not as an error.
  std::filesystem::remove_all(p.saves);
  p.expect({"load"}, Input().click(300, LoadRow(0)).click(kOkX, kOkY).click(kCancelX, kCancelY), "load 0 -");
  p.expect({"save"}, Keys(Input(), {"n"}).click(kOkX, kOkY), "save 1 SAVE\\N.ZEB");
}

// The "+" puts two calls into one run, so the second line of output also shows that the program
// carries on after the first failure. -1 is distinct from 0 for cancel and 1 for a chosen name.
TEST(Choosers, AMissingFileOfAChooserGivesMinusOne) {
  ChooserProbe p;
  std::filesystem::remove(p.cd + "/file/f.bin");
  p.expect({"save", "+", "load"}, Input(), "save -1 -\nload -1 -");
}

TEST(Choosers, ThePickedEntryIsDrawnInTheHighlightedColours) {
  ChooserProbe p;
  p.Saves(3);
  Input in;
  // The pointer is moved away from the list before the shot, so that it does not cover the rows
  // being counted.
  in.click(300, LoadRow(1)).at(600, 30).wait(200).shot("picked").click(kCancelX, kCancelY);
  p.expect({"load"}, in, "load 0 -");
  Image shot;
  ASSERT_TRUE(read_png(p.dir.path + "/frames/picked.png", shot));
  std::vector<uint8_t> pal;
  for (const ZebCdFile& f : options_screen_files())
    if (f.name == "file/alll.pal") pal = f.bytes;
  // Count the pixels of each row's band in an ink colour of either set (the outline aside).
  auto count = [&](int row, const std::vector<int>& set) {
    // The band is the row's full 20 pixels: row 1, centred on 158, covers 148 to 167, so
    // neighbouring rows never share a line.
    int n = 0;
    for (int y = LoadRow(row) - 10; y < LoadRow(row) + 10; ++y)
      for (int x = 200; x < 576; ++x)
        for (int i : set) n += ShowsColour(shot, x, y, pal, i);
    return n;
  };
  // The zero counts matter as much as the others: a picked row must have lost its normal inks
  // completely, and an unpicked one must show none of the lit ones.
  const std::vector<int> normal = {164, 162, 159, 157, 156}, lit = {167, 189, 188, 186, 184};
  EXPECT_GT(count(0, normal), 50);
  EXPECT_EQ(count(0, lit), 0);
  EXPECT_GT(count(1, lit), 50);
  EXPECT_EQ(count(1, normal), 0);
  EXPECT_EQ(count(3, normal) + count(3, lit), 0);   // no fourth entry
}

}  // namespace
