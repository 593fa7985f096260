// The save and hand-off files: the byte layout, the round trip with the trailer, the checked load
// that refuses bad files without changing anything, the names, and a failed write that keeps the
// old save.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/daycycle.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "platform/dosfs.h"
#include "script/script.h"
#include "tests/support/support.h"
#include "tools/mkcd/location_files.h"

namespace {

namespace fs = std::filesystem;

// Copies through memcpy because a record's offset need not be aligned for an int32_t. It checks no
// bounds, so offset + 4 must lie within the bytes.
int32_t At(const std::string& bytes, size_t offset) {
  int32_t v = 0;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}
// Overwrites four bytes in place and never grows the string, so a test must make the string long
// enough first.
void Put(std::string& bytes, size_t offset, int32_t v) { std::memcpy(bytes.data() + offset, &v, 4); }

// Searches again from one character past each hit, so overlapping matches count too.
int Occurrences(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

// The save offset of a story flag's first record.
size_t FlagAt(const int32_t* flag) {
  // Flag records start at 756 with four bytes each, so index 8 gives 756 + 32 = 788. A flag listed
  // twice yields its earlier record, which is the one a load lets the later copy override.
  for (size_t i = 0; i < kSaveOrder.size(); ++i)
    if (kSaveOrder[i] == flag) return 756 + 4 * i;
  // 0 is also the offset of the location record, so a flag absent from kSaveOrder would make a
  // test edit the location instead.
  return 0;
}
// Offsets within the save file. The hand-off file lacks the first 20 bytes, so the same record
// lies 20 lower there.
constexpr size_t kMoneyAt = 724, kDelayOnAt = 744, kDelaySkipAt = 748, kDoomendAt = 1712;

// An install folder as drive C: with its "SAVE" and "sound" folders, and a known game state.
struct SaveTest : ::testing::Test {
  TempDir dir;
  // A failed ASSERT here makes gtest skip the test body, so no test runs on a half-built folder or
  // game state.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(dosfs_init("C=" + dir.path, dir.path, error)) << error;
    dos_mkdir("C:\\SAVE");
    dos_mkdir("C:\\sound");
    // The saved location's file, which a load checks the entry against: four waypoints.
    fs::create_directories(dir.path + "/location");
    // Four waypoints make hotspots 0 to 3 valid entries; the Hspot of 3 set below is the last one
    // a load accepts.
    const std::vector<uint8_t> loc = location_file_bytes(loc_strip_room(22, 4, {}));
    write_text(dir.path + "/location/dfile022.dat", std::string(loc.begin(), loc.end()));
    // The write limit outlives a test, so it is lifted here as well as in TearDown; -1 means no
    // limit.
    dosfs_set_write_limit(-1);
    // The two resets must come before the assignments that follow, since they would undo some of
    // them. WorkoutCharOffsets, for one, puts WaitingItem back to 0.
    ResetStoryFlags();
    WorkoutCharOffsets();
    // A successful load sets this to 1, so starting from 0 lets the tests see that a refused load
    // left it alone.
    gameset = 0;
    Loc = Room = 22;
    Hspot = 3;
    Dir = 39;
    Speedok = 5;
    // Pockets are indexed by position and hold item numbers, while the tracker and life tables are
    // indexed by item number less one. Item 31 in pocket 5 therefore lands at 20 + 5 * 4 = 40, 140
    // + 30 * 4 = 260 and 332 + 30 * 4 = 452.
    InventPockets[5] = 31;
    InventTracker[31 - 1] = 31;
    InventLife[31 - 1] = 1;
    zebmoney = 123;
    day = 2;
    dayhits = 4;
    scriptsnewday = 1;
    oldroom = 21;
    text_on = texton = 1;
    sfvol = 200;
    // Both values must lie in the ranges a load accepts, 450 to 950 here and 0 to 10 for
    // delayskip, or every save made from this state would be refused.
    DelayOn = 700;
    delayskip = 3;
    CodeManual_Taken = 1;
    Code1_Taken = 1;
    doomend = 1;
    CRMAS = 9;
    NoDuster = 8;
    TT_LL_DAY = 7;
    GIFTS = 5;
    TIMES_USED = 6;   // a flag without a record: the trailer keeps it
    // The cell is 32050, below the 76800 at which a load refuses it. This too has no record and
    // comes back only through the trailer.
    CHANGECLICKAREA[31 - 1] = {320 * 100 + 50, 22};
    CallFuncCount = 0;
  }
  // Needed because a test may end with the limit still set, as the failed-write test does.
  void TearDown() override { dosfs_set_write_limit(-1); }
  // Reads by the host's path, so the case must match the name on disk, unlike the names given to
  // savegame and loadgame.
  std::string File(const std::string& rel) { return read_text(dir.path + "/" + rel); }
};

// Checks offsets as plain numbers instead of through the encoder's own constants, so a change that
// moves a record fails here even if saving and loading still agree with each other.
TEST_F(SaveTest, SaveFileHoldsTheRecordsAtTheirOffsetsAndTheHandoffFileIsItsMiddle) {
  ASSERT_TRUE(savegame("game1"));
  // The name was given as "game1"; the file on disk carries it in upper case.
  const std::string save = File("SAVE/GAME1.ZEB");
  ASSERT_EQ(save.size(), kSaveFileBytes + kTrailerBytes);
  // The records up to 20 are the entry: location, hotspot, room, facing and speed. Then come 30
  // pockets (20 to 140) and three tables of 48 entries, 192 bytes each, at 140, 332 and 524. Flags
  // written twice appear with both offsets, such as CRMAS at 788 and 1252.
  const struct {
    size_t offset;
    int32_t value;
  } records[] = {{0, 22}, {4, 3}, {8, 22}, {12, 39}, {16, 5}, {20, 28}, {40, 31}, {140 + 30 * 4, 31},
                 {332 + 30 * 4, 1}, {524 + 47 * 4, 99000}, {716, 4}, {720, 1}, {724, 123}, {728, 21},
                 {732, 1}, {736, 1}, {740, 200}, {744, 700}, {748, 3}, {752, 1}, {788, 9},
                 {1252, 9}, {836, 8}, {1172, 8}, {968, 7}, {1376, 7}, {1672, 2}, {1708, 1}, {1712, 1}};
  for (const auto& r : records) EXPECT_EQ(At(save, r.offset), r.value) << "offset " << r.offset;
  EXPECT_EQ(save.substr(kSaveFileBytes, 4), "VXTR");

  doomsave();
  const std::string handoff = File("sound/vek_dont.wav");
  ASSERT_EQ(handoff.size(), kHandoffFileBytes + kTrailerBytes);
  // The hand-off file drops the five entry records, 5 * 4 = 20 bytes, and keeps what follows.
  // Money thus moves from 724 to 704 and day from 1672 to 1652, as checked below.
  EXPECT_EQ(handoff.substr(0, kHandoffFileBytes), save.substr(20, kHandoffFileBytes));
  EXPECT_EQ(handoff.substr(kHandoffFileBytes), save.substr(kSaveFileBytes));
  EXPECT_EQ(At(handoff, 704), 123);
  EXPECT_EQ(At(handoff, 1652), 2);
}

// The load only applies the file and asks for the location change: the leaving event is that
// change's, sent to the location the load put into Loc.
TEST_F(SaveTest, SaveThenLoadRestoresTheGameAndLeavesTheLocationChangeToTheFrameLoop) {
  // Taken before the state is changed, as the reference for both the records and the trailer after
  // the load.
  const SaveImage saved = CaptureSave();
  ASSERT_TRUE(savegame("ROUND"));
  // Play on elsewhere: every value changes.
  Loc = 7;
  Room = 7;
  Hspot = 0;
  Dir = 0;
  Speedok = 4;
  ResetStoryFlags();
  WorkoutCharOffsets();
  zebmoney = 1;
  day = 1;
  sfvol = 10;
  GIFTS = 0;
  TIMES_USED = 0;
  doomend = 0;

  // Asks in lower case for what was saved in upper case: both spellings must lead to the same
  // file.
  ASSERT_TRUE(loadgame("round"));
  EXPECT_EQ(CallFuncCount, 0);
  const SaveImage loaded = CaptureSave();
  EXPECT_EQ(loaded.values, saved.values);
  EXPECT_EQ(loaded.trailer, saved.trailer);
  EXPECT_EQ(TIMES_USED, 6);
  EXPECT_EQ(CHANGECLICKAREA[31 - 1].cell, 320 * 100 + 50);
  // These are the requested entry, which the load fills from the records while leaving the change
  // itself to be done later. The speed has to arrive both as the integer Speed and as the float
  // speeds.
  EXPECT_EQ(gameset, 1);
  EXPECT_EQ(RoomNum, 22);
  EXPECT_EQ(HotSpot, 3);
  EXPECT_EQ(Direction, 39);
  EXPECT_EQ(Speed, 5);
  EXPECT_EQ(speeds, 5.0f);
}

// Records are applied in file order, so with 5 at 788 and 6 at 1252 the flag ends as 6.
TEST_F(SaveTest, TheLaterCopyOfATwiceWrittenFlagWinsAndAFileWithoutTrailerLoadsDefaults) {
  SaveImage image = CaptureSave();
  // Makes EncodeSave leave the trailer out, so the junk added below directly follows the records.
  image.has_trailer = false;
  std::string bytes = EncodeSave(image, false);
  Put(bytes, 788, 5);
  Put(bytes, 1252, 6);
  // Extra bytes that do not begin with the trailer's tag are ignored. With the tag in place they
  // would have to pass the trailer's checks, as the "tag only" case in the next test shows.
  bytes += "junk that is not ours";
  write_text(dir.path + "/SAVE/OLD.ZEB", bytes);
  ASSERT_TRUE(loadgame("OLD"));
  EXPECT_EQ(CRMAS, 6);
  // The running game still held 6 and cell 32050 before this load, so the defaults prove that the
  // load resets what the file does not supply.
  EXPECT_EQ(TIMES_USED, 0);
  EXPECT_EQ(CHANGECLICKAREA[31 - 1].cell, -1);
}

// Each case spoils a fresh copy of a good file in one place, so the refusal can only come from
// that edit. DecodeSave is tried directly first, then the whole load through a file.
TEST_F(SaveTest, BadFilesAreRefusedAndNothingChanges) {
  const std::string good = EncodeSave(CaptureSave(), false);
  const std::string handoff_good = EncodeSave(CaptureSave(), true);
  // The trailer holds its tag at +0, the version at +4, the number of values at +8 and the values
  // from +12. Value n is therefore at trailer + 12 + 4 * n, and the first two are a region's cell
  // and location.
  const size_t trailer = kSaveFileBytes;
  using Edit = std::function<void(std::string&)>;
  // Many cases sit just past a limit, so a check that is off by one shows up: DelayOn 449 and 951
  // frame the range 450 to 950. In the counted day items a bit stands for an item number across
  // two 32-bit words, so bit 17 of a second word is item 32 + 17 = 49.
  const struct {
    const char* what;
    bool handoff;
    Edit edit;
  } cases[] = {
      {"empty", false, [](std::string& b) { b.clear(); }},
      {"one short", false, [](std::string& b) { b.resize(kSaveFileBytes - 1); }},
      {"garbage", false, [](std::string& b) { b.assign(kSaveFileBytes, '\xff'); }},
      {"location 131", false, [](std::string& b) { Put(b, 0, 131); }},
      {"room -1", false, [](std::string& b) { Put(b, 8, -1); }},
      {"hotspot 32", false, [](std::string& b) { Put(b, 4, 32); }},
      {"facing 14", false, [](std::string& b) { Put(b, 12, 14); }},
      {"facing 104", false, [](std::string& b) { Put(b, 12, 104); }},
      {"speed 0", false, [](std::string& b) { Put(b, 16, 0); }},
      {"pocket item 48", false, [](std::string& b) { Put(b, 20 + 29 * 4, 48); }},
      {"tracker -1", false, [](std::string& b) { Put(b, 140, -1); }},
      {"pointer offset", false, [](std::string& b) { Put(b, 524, 99001); }},
      {"text_on 2", false, [](std::string& b) { Put(b, 732, 2); }},
      {"texton -1", false, [](std::string& b) { Put(b, 736, -1); }},
      {"sfvol 256", false, [](std::string& b) { Put(b, 740, 256); }},
      {"money -5", false, [](std::string& b) { Put(b, kMoneyAt, -5); }},
      {"money above a million", false, [](std::string& b) { Put(b, kMoneyAt, 1'000'001); }},
      {"dayhits -1", false, [](std::string& b) { Put(b, 716, -1); }},
      {"dayhits 49", false, [](std::string& b) { Put(b, 716, 49); }},
      {"day state 3", false, [](std::string& b) { Put(b, 720, 3); }},
      {"DelayOn 449", false, [](std::string& b) { Put(b, kDelayOnAt, 449); }},
      {"DelayOn 951", false, [](std::string& b) { Put(b, kDelayOnAt, 951); }},
      {"delayskip -1", false, [](std::string& b) { Put(b, kDelaySkipAt, -1); }},
      {"delayskip 11", false, [](std::string& b) { Put(b, kDelaySkipAt, 11); }},
      {"CodeManual_Taken 2", false, [](std::string& b) { Put(b, 752, 2); }},
      {"Code1_Taken -1", false, [](std::string& b) { Put(b, 1708, -1); }},
      {"day 0", false, [](std::string& b) { Put(b, FlagAt(&day), 0); }},
      {"day 4", false, [](std::string& b) { Put(b, FlagAt(&day), 4); }},
      {"doomend 4", false, [](std::string& b) { Put(b, kDoomendAt, 4); }},
      {"doomend -1", false, [](std::string& b) { Put(b, kDoomendAt, -1); }},
      {"counter -1", false, [](std::string& b) { Put(b, FlagAt(&STCNR_COUNT), -1); }},
      {"counter -5", false, [](std::string& b) { Put(b, FlagAt(&ATTACKED_WH_DOOR), -5); }},
      {"tag only", false, [trailer](std::string& b) { b.resize(trailer + 4); }},
      {"trailer cut", false, [](std::string& b) { b.resize(b.size() - 1); }},
      {"trailer version", false, [trailer](std::string& b) { Put(b, trailer + 4, 2); }},
      {"trailer length", false, [trailer](std::string& b) { Put(b, trailer + 8, 1000); }},
      {"region cell", false, [trailer](std::string& b) { Put(b, trailer + 12, 76800); }},
      {"region location", false, [trailer](std::string& b) { Put(b, trailer + 16, 131); }},
      {"day item 0 counted", false,
       [trailer](std::string& b) { Put(b, trailer + 12 + 4 * kTrailerDayBitsAt, 1); }},
      {"day item 49 counted", false,
       [trailer](std::string& b) { Put(b, trailer + 12 + 4 * (kTrailerDayBitsAt + 3), 1 << 17); }},
      {"waiting item 48", false, [trailer](std::string& b) { Put(b, trailer + 12 + 4 * kTrailerWaitingAt, 48); }},
      {"hand-off short", true, [](std::string& b) { b.resize(kHandoffFileBytes - 1); }},
      {"hand-off pocket", true, [](std::string& b) { Put(b, 0, 99); }},
      {"hand-off money -5", true, [](std::string& b) { Put(b, kMoneyAt - 20, -5); }},
      {"hand-off day 4", true, [](std::string& b) { Put(b, FlagAt(&day) - 20, 4); }},
      {"hand-off delayskip 11", true, [](std::string& b) { Put(b, kDelaySkipAt - 20, 11); }},
      {"hand-off trailer cut", true, [](std::string& b) { b.resize(kHandoffFileBytes + 20); }},
  };
  for (const auto& c : cases) {
    std::string bytes = c.handoff ? handoff_good : good;
    c.edit(bytes);
    // The image starts with the game's current values, not empty, so a decode that writes part of
    // the file before refusing it changes something the comparison can see.
    SaveImage image = CaptureSave();
    const SaveImage before = image;
    std::string error;
    EXPECT_FALSE(DecodeSave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), c.handoff,
                            image, error))
        << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    EXPECT_EQ(image.values, before.values) << c.what;
    // loadgame reads only saves, so the hand-off cases end with the decoder. Their own load,
    // doomload, ends the process on an unreadable file.
    if (c.handoff) continue;
    write_text(dir.path + "/SAVE/BAD.ZEB", bytes);
    EXPECT_FALSE(loadgame("BAD")) << c.what;
    EXPECT_NE(SaveFileMessage.find("File Load Error"), std::string::npos) << c.what;
    // The comparison also covers the cases before this one: had one of them altered the game,
    // later cases would start from a different state.
    EXPECT_EQ(CaptureSave().values, before.values) << c.what;
    EXPECT_EQ(gameset, 0) << c.what;
    EXPECT_EQ(CallFuncCount, 0) << c.what;
  }
  EXPECT_FALSE(loadgame("MISSING"));
}

// Counted items must be saved along with dayhits. With the number alone, picking up the same item
// after a load would raise it again.
TEST_F(SaveTest, TheCountedDayItemsAndTheWaitingItemSurviveASaveAndAnOlderTrailerStillLoads) {
  day = 1;
  dayhits = 0;
  // Items 38 and 5 have their bits in different 32-bit words, 38 being bit 6 of the second, so
  // both words of the day must survive the save.
  for (int32_t item : {38, 5}) {
    NewObject = item;
    do_day_check();
  }
  NewObject = 0;
  WaitingItem = 12;
  ASSERT_TRUE(savegame("DAYS"));
  const std::string with_bits = File("SAVE/DAYS.ZEB");
  // Clears WaitingItem in memory, as the next line verifies, so the 12 found after the load can
  // only have come from the file.
  WorkoutCharOffsets();
  ASSERT_EQ(WaitingItem, 0);
  ASSERT_TRUE(loadgame("DAYS"));
  EXPECT_EQ(dayhits, 2);
  EXPECT_EQ(WaitingItem, 12);
  // An item counted before the save is not counted again after the load.
  NewObject = 38;
  do_day_check();
  EXPECT_EQ(dayhits, 2);
  // An item not yet counted must still raise the number; otherwise the unchanged 2 above could
  // just mean that counting had stopped.
  NewObject = 30;
  do_day_check();
  EXPECT_EQ(dayhits, 3);

  // The trailer as first written: 124 values, without the day items and the waiting item.
  std::string older = with_bits.substr(0, kSaveFileBytes + 12 + 4 * size_t(kTrailerValuesFirst));
  // The stated number of values must match the shortened trailer. 124 values take 496 bytes after
  // the 12-byte head, and what follows them is not read as part of the trailer.
  Put(older, kSaveFileBytes + 8, kTrailerValuesFirst);
  older += "more bytes";
  write_text(dir.path + "/SAVE/OLDER.ZEB", older);
  ASSERT_TRUE(loadgame("OLDER"));
  EXPECT_EQ(CHANGECLICKAREA[31 - 1].cell, 320 * 100 + 50);
  EXPECT_EQ(TIMES_USED, 6);
  // Values the older trailer does not have take their defaults instead of keeping those of the
  // game that was running.
  EXPECT_EQ(WaitingItem, 0);
  EXPECT_EQ(CountedDayItems(1), 0u);
  // Cut inside its own 124 values it is refused.
  older.resize(kSaveFileBytes + 12 + 4 * 100);
  write_text(dir.path + "/SAVE/OLDER.ZEB", older);
  EXPECT_FALSE(loadgame("OLDER"));
}

// An empty path means the name is refused. Names of one to eight letters, digits or hyphens pass
// and come out in upper case; dots, slashes, spaces, wildcards and bytes beyond ASCII do not,
// which keeps a save inside its folder.
TEST_F(SaveTest, NamesAreThoseTheNameFieldAllows) {
  const struct {
    const char* name;
    const char* path;
  } cases[] = {{"GAME1", "SAVE\\GAME1.ZEB"}, {"game-1", "SAVE\\GAME-1.ZEB"}, {"game-=1", ""}, {"12345678", "SAVE\\12345678.ZEB"},
               {"", ""}, {"123456789", ""}, {"A.B", ""}, {"..", ""}, {"A/B", ""}, {"A\\B", ""},
               {"A B", ""}, {"\xc4X", ""}, {"A*", ""}};
  for (const auto& c : cases) EXPECT_EQ(SaveFilePath(c.name), c.path) << c.name;
  EXPECT_FALSE(savegame("../X"));
  EXPECT_FALSE(loadgame("A.B"));
}

TEST_F(SaveTest, SaveAndLoadFindAUsersCopyInAnyCase) {
  // fs::remove deletes only an empty folder, which this still is because nothing has been saved
  // yet.
  fs::remove(dir.path + "/SAVE");
  fs::create_directory(dir.path + "/save");
  ASSERT_TRUE(savegame("Mine"));
  ASSERT_TRUE(fs::exists(dir.path + "/save/MINE.ZEB"));
  fs::rename(dir.path + "/save/MINE.ZEB", dir.path + "/save/mine.zeb");
  zebmoney = 5;
  ASSERT_TRUE(savegame("MINE"));
  // One entry means the second save replaced mine.zeb. A new MINE.ZEB beside it would leave two
  // files that answer to the same name.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path + "/save"), fs::directory_iterator()), 1);
  zebmoney = 0;
  ASSERT_TRUE(loadgame("mine"));
  EXPECT_EQ(zebmoney, 5);
}

// Temporaries that interrupted writes left beside a save and the hand-off file (files, links to a
// file outside, dangling links, in any case spelling) take every name a temporary can have: the
// next save and hand-off remove them all, follow none of the links, and land in place.
TEST_F(SaveTest, StaleTemporariesAreRemovedAndTheSaveAndHandoffLandOverThem) {
  const std::string outside = dir.sub("outside") + "/victim";
  write_text(outside, "precious");
  struct Case { const char* dos_path; std::string folder, name; bool handoff; };
  const Case cases[] = {{"SAVE\\STALE.ZEB", dir.path + "/SAVE", "STALE.ZEB", false},
                        {kHandoffFile, dir.path + "/sound", "vek_dont.wav", true}};
  // The same planting is done for both folders, each with links that lead to the outside file.
  for (const Case& c : cases) plant_stale_temporaries(c.folder, c.name, outside);
  ASSERT_TRUE(savegame("STALE")) << SaveFileMessage;
  ASSERT_TRUE(doomsave());
  for (const Case& c : cases) {
    // File takes a path relative to the temporary folder, so its path and the slash after it are
    // cut off the front. The state has not changed since the save, so encoding it again gives the
    // expected bytes.
    EXPECT_EQ(File(c.folder.substr(dir.path.size() + 1) + "/" + c.name), EncodeSave(CaptureSave(), c.handoff));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(c.folder)) left.push_back(e.path().filename().string());
    // The folder must hold the finished file and nothing else, so a single leftover temporary
    // fails the test.
    EXPECT_EQ(left, std::vector<std::string>{c.name}) << c.folder;
  }
  // Writing through one of the planted links would have replaced this text.
  EXPECT_EQ(read_text(outside), "precious");
}

// The edges of what the game writes load: the slider's ends and their display times, the last
// day, the warehouse's 3D progress, an empty purse, a counter stopped at its largest value.
TEST_F(SaveTest, ValuesAtTheEdgesOfWhatTheGameWritesLoad) {
  // The accepting side of limits whose refusals are tested above: DelayOn 450 loads where 449 does
  // not, and day 3 where 4 does not.
  const struct {
    const char* what;
    size_t offset;
    int32_t value;
  } cases[] = {
      {"DelayOn 450", kDelayOnAt, 450}, {"DelayOn 950", kDelayOnAt, 950}, {"delayskip 0", kDelaySkipAt, 0},
      {"delayskip 10", kDelaySkipAt, 10}, {"day 3", FlagAt(&day), 3},    {"doomend 3", kDoomendAt, 3},
      {"money 0", kMoneyAt, 0},           {"counter at the top", FlagAt(&STCNR_COUNT), INT32_MAX},
  };
  const std::string good = EncodeSave(CaptureSave(), false);
  for (const auto& c : cases) {
    std::string bytes = good;
    Put(bytes, c.offset, c.value);
    write_text(dir.path + "/SAVE/EDGE.ZEB", bytes);
    gameset = 0;
    EXPECT_TRUE(loadgame("EDGE")) << c.what << ": " << SaveFileMessage;
    // Encoding the game again shows that the value reached it unchanged, not pulled back into some
    // narrower range.
    EXPECT_EQ(At(EncodeSave(CaptureSave(), false), c.offset), c.value) << c.what;
  }
}

// The entry hotspot must be a waypoint of the saved location, and the location's file must be
// there: checked before anything changes, not at the location change.
TEST_F(SaveTest, ASaveWhoseEntryTheSavedLocationCannotTakeIsRefusedBeforeAnythingChanges) {
  // Hotspot 31 passes the plain range check, which stops only at 32, so it takes the location's
  // own waypoint count to refuse it. SetUp writes a file for location 22 alone, so 23 has none.
  const struct {
    const char* what;
    int32_t room, hotspot;
    const char* message;
  } cases[] = {
      {"hotspot past the waypoints", 22, 4, "4 waypoints"},
      {"hotspot 31", 22, 31, "4 waypoints"},
      {"no location file", 23, 0, "dfile023.dat"},
  };
  std::string good = EncodeSave(CaptureSave(), false);
  for (const auto& c : cases) {
    std::string bytes = good;
    // Location and room are changed together, so the two records still agree and the case turns on
    // the entry alone.
    Put(bytes, 0, c.room);
    Put(bytes, 8, c.room);
    Put(bytes, 4, c.hotspot);
    write_text(dir.path + "/SAVE/PAST.ZEB", bytes);
    const SaveImage before = CaptureSave();
    EXPECT_FALSE(loadgame("PAST")) << c.what;
    EXPECT_NE(SaveFileMessage.find("File Load Error"), std::string::npos) << c.what;
    EXPECT_NE(SaveFileMessage.find(c.message), std::string::npos) << SaveFileMessage;
    EXPECT_EQ(CaptureSave().values, before.values) << c.what;
    EXPECT_EQ(gameset, 0) << c.what;
    EXPECT_EQ(CallFuncCount, 0) << c.what;
  }
  Put(good, 4, 3);   // the last waypoint
  write_text(dir.path + "/SAVE/LAST.ZEB", good);
  EXPECT_TRUE(loadgame("LAST")) << SaveFileMessage;
}

TEST_F(SaveTest, AMissingSaveFolderIsMadeAgainWhenSaving) {
  fs::remove_all(dir.path + "/SAVE");
  ASSERT_TRUE(savegame("AGAIN")) << SaveFileMessage;
  EXPECT_TRUE(fs::exists(dir.path + "/SAVE/AGAIN.ZEB"));
  ASSERT_TRUE(loadgame("AGAIN")) << SaveFileMessage;
}

TEST_F(SaveTest, AFailedWriteKeepsTheOldSaveAndTheGameGoesOn) {
  ASSERT_TRUE(savegame("KEEP"));
  const std::string old = File("SAVE/KEEP.ZEB");
  zebmoney = 999;
  // With this limit the write stops partway, at a point where writing straight into the old file
  // would already have destroyed it.
  dosfs_set_write_limit(100);
  EXPECT_FALSE(savegame("KEEP"));
  EXPECT_NE(SaveFileMessage.find("Save Error"), std::string::npos);
  EXPECT_EQ(File("SAVE/KEEP.ZEB"), old);
  // A single entry shows that the failed write also cleared away its temporary.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path + "/SAVE"), fs::directory_iterator()), 1);
  EXPECT_EQ(zebmoney, 999);
}

// Why a save or the hand-off file could not be written, in a word or two, on screen and on
// stderr: "disk full" only for a full disk. The old file stays, and once the fault is mended
// the next write succeeds.
TEST_F(SaveTest, AWriteThatFailsSaysWhyAndTheHandoffFailureIsALineOnScreen) {
  ASSERT_TRUE(savegame("KEEP"));
  doomsave();
  const std::string old_save = File("SAVE/KEEP.ZEB"), old_handoff = File("sound/vek_dont.wav");
  // Makes the game differ from both files on disk, so any write that got through would show when
  // they are compared with the old contents.
  zebmoney = 999;
  const std::string save = dir.path + "/SAVE", sound = dir.path + "/sound";
  // Lies in the same temporary folder as the files, because fs::rename cannot move anything
  // between file systems.
  const std::string aside = dir.sub("aside");
  // Moves both folders aside and puts `make(path)` in their place; the mend moves them back.
  auto replace_folders = [&](const std::function<void(const std::string&)>& make) {
    fs::rename(save, aside + "/SAVE");
    fs::rename(sound, aside + "/sound");
    make(save);
    make(sound);
  };
  auto restore_folders = [&] {
    fs::remove_all(save);
    fs::remove_all(sound);
    fs::rename(aside + "/SAVE", save);
    fs::rename(aside + "/sound", sound);
  };
  // Moves both files aside and puts `make(path)` in their place; the mend moves them back.
  const std::string files[] = {save + "/KEEP.ZEB", sound + "/vek_dont.wav"};
  auto replace_files = [&](const std::function<void(const std::string&)>& make) {
    for (const std::string& f : files) {
      fs::rename(f, aside + "/" + fs::path(f).filename().string());
      make(f);
    }
  };
  auto restore_files = [&] {
    for (const std::string& f : files) {
      // For a symbolic link this removes the link itself, not the moved-aside file it points to.
      fs::remove_all(f);
      fs::rename(aside + "/" + fs::path(f).filename().string(), f);
    }
  };
  auto permissions = [&](fs::perm_options how) {
    fs::permissions(save, fs::perms::owner_write, how);
    fs::permissions(sound, fs::perms::owner_write, how);
  };
  // Every name a temporary of both files can take, as folders: nothing can clear them.
  auto temporaries = [&](const std::function<void(const std::string&)>& each) {
    // The first name ends in .$$$ and the others in two digits, so i = 7 gives KEEP.ZEB.$07 and i
    // = 57 gives KEEP.ZEB.$57: 100 names for each file.
    for (const std::string& f : files)
      for (int i = 0; i < 100; ++i)
        each(f + (i == 0 ? std::string(".$$$") : ".$" + std::to_string(i / 10) + std::to_string(i % 10)));
  };
  // The mend has to undo its fault completely, since all cases share the same two folders and the
  // next one starts from them.
  struct Case {
    const char* what;
    std::function<void()> fault, mend;
    const char* reason;
  };
  // In the link case each link points at the moved-aside original. A write that followed it would
  // alter the old contents, and the comparison after the mend would catch that.
  const Case cases[] = {
      {"full disk", [] { dosfs_set_write_limit(100); }, [] { dosfs_set_write_limit(-1); }, "disk full"},
      {"read-only folders", [&] { permissions(fs::perm_options::remove); },
       [&] { permissions(fs::perm_options::add); }, "read-only"},
      {"the folders are files", [&] { replace_folders([](const std::string& p) { write_text(p, "x"); }); },
       restore_folders, "not a folder"},
      {"the folders are missing", [&] { replace_folders([](const std::string&) {}); }, restore_folders,
       "no folder"},
      {"the files are folders", [&] { replace_files([](const std::string& p) { fs::create_directory(p); }); },
       restore_files, "cannot replace"},
      {"the files are links",
       [&] { replace_files([&](const std::string& p) { fs::create_symlink(aside + "/" + fs::path(p).filename().string(), p); }); },
       restore_files, "cannot replace"},
      {"every temporary name taken", [&] { temporaries([](const std::string& p) { fs::create_directory(p); }); },
       [&] { temporaries([](const std::string& p) { fs::remove(p); }); }, "cannot write"},
  };
  for (const Case& c : cases) {
    c.fault();
    ::testing::internal::CaptureStderr();
    // A missing save folder is made again, so that save goes through; the hand-off's is not.
    const bool saved = savegame("KEEP");
    // Empties the on-screen lines between the two writes, so the text found in slot 0 below is the
    // one this hand-off put there.
    StringsOff();
    EXPECT_FALSE(doomsave()) << c.what;
    const std::string err = ::testing::internal::GetCapturedStderr();
    if (std::string(c.reason) == "no folder") {
      EXPECT_TRUE(saved) << c.what;
      fs::remove_all(save);
    } else {
      EXPECT_FALSE(saved) << c.what;
      // Read after both writes. A case gives the save and the hand-off the same fault, so one
      // expected reason fits whichever wrote it last.
      EXPECT_EQ(SaveFileReason, c.reason) << c.what;
      EXPECT_NE(SaveFileMessage.find(std::string("(") + c.reason + ")"), std::string::npos) << SaveFileMessage;
      EXPECT_EQ(Occurrences(SaveFileMessage, c.reason), 1) << SaveFileMessage;
    }
    EXPECT_EQ(std::string(TextSlots[0].buffer.data()),
              std::string("No 3D section: the game could not be written (") + c.reason + ")");
    // A timer other than zero shows that the line was really put up for display, not just left in
    // the buffer.
    EXPECT_NE(TextSlots[0].timer, 0) << c.what;
    EXPECT_NE(err.find(std::string("(") + c.reason + ")\n"), std::string::npos) << c.what << ": " << err;
    // The reason once a line, on stderr as on screen.
    for (size_t from = 0, end; (end = err.find('\n', from)) != std::string::npos; from = end + 1) {
      // Takes the text up to each newline. Only lines that start with "zeb: " are held to naming
      // the reason once.
      const std::string line = err.substr(from, end - from);
      if (line.starts_with("zeb: ")) {
        EXPECT_EQ(Occurrences(line, c.reason), 1) << line;
      }
    }
    if (std::string(c.reason) != "disk full") {
      EXPECT_EQ(err.find("disk full"), std::string::npos) << err;
    }
    // Must come before the files are read: until the mend, the real files may be moved aside or
    // replaced.
    c.mend();
    EXPECT_EQ(File("SAVE/KEEP.ZEB"), old_save) << c.what;
    EXPECT_EQ(File("sound/vek_dont.wav"), old_handoff) << c.what;
  }
  EXPECT_EQ(zebmoney, 999);
  EXPECT_TRUE(doomsave());
  // The money is 999 now and was 123 in the old file, so different bytes prove that this write
  // really happened.
  EXPECT_NE(File("sound/vek_dont.wav"), old_handoff);
  EXPECT_TRUE(savegame("KEEP"));
}

// The return from the 3D section without a readable hand-off file ends zeb with a code of its own.
TEST_F(SaveTest, AnUnreadableHandoffFileEndsTheReturnWithItsOwnExitCode) {
  // The empty string stands for no file at all, since nothing is written for it. It must come
  // first, because the second round leaves a file of five bytes behind.
  for (const char* content : {"", "short"}) {
    if (*content) write_text(dir.path + "/sound/vek_dont.wav", content);
    // EXPECT_EXIT runs doomload in a child process, so its exit does not end the test program. It
    // checks both the exit code and that stderr names the file.
    EXPECT_EXIT(doomload(), ::testing::ExitedWithCode(kExitHandoffUnreadable), "vek_dont.wav") << content;
  }
}

}  // namespace
