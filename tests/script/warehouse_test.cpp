// The sewer pipe (116) and the warehouse (117-120) through the location test seam: every row's
// key with the story state its condition tests, the hand-over at the sewer (the hand-off file
// written, exit code 40), the warehouse door by doomend (exit code 50, no file), the doorway's
// pass-through with the nested location change, the HIT stand and the wrench.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "screens/overlays.h"
#include "script/script.h"
#include "tests/script/warehouse_scene.h"
#include "tests/support/support.h"
#include "tools/mkcd/warehouse_locations.h"

namespace {

// Each test gets a new scene with the area's files already on its CD, because Enter needs them to
// load a location.
struct Warehouse : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteAreaLocations(scene); }
  // doomend is global and outlives the fixture; a 3 left behind would make the doorway of a later
  // test pass straight through to the bridge.
  void TearDown() override { doomend = 0; }
  std::string HandoffPath() const { return scene.cd.dir.path + "/sound/vek_dont.wav"; }
};

// The first entry is the floor area that leads out: 0 in the doorway (118), 1 at the door (117)
// and on the bridge (120). The same areas are drawn as exits in the location files, which the last
// test checks.
constexpr std::array<int32_t, 5> kExits0 = {0, 65535, 65535, 65535, 65535};
constexpr std::array<int32_t, 5> kExits1 = {1, 65535, 65535, 65535, 65535};

// One event in the sewer with the hero chained or free: the line it gives ("" none, and then no
// refusal either) and the flags it leaves.
TEST_F(Warehouse, SewerPipeAnswersByChainedOrFree) {
  // The first three fields are the state before the event, the next three the event itself, and
  // the rest what it must say and leave behind.
  struct Case {
    int32_t free, pipe_look, outlet, verb, object, item;
    const char* said;
    int32_t free_after, outlet_after;
  };
  // The outlet (object 1, verb 4) shows how a counter picks the line: at 0 it gives 1522 and
  // becomes 1, at 1 it gives 1523 and becomes 2, and at 2 it gives 1524 and stays 2. Chained, the
  // same verb gives no line and leaves the counter at 0.
  const Case cases[] = {
      {0, 0, 0, 1, 2, 0, "1526", 0, 0},  {1, 0, 0, 1, 2, 0, "1525", 1, 0},  {1, 0, 0, 4, 2, 0, "1526", 1, 0},
      {0, 0, 0, 1, 7, 0, "1525", 0, 0},  {1, 0, 0, 4, 7, 0, "1526", 1, 0},  {1, 0, 0, 1, 6, 0, "1518", 1, 0},
      {0, 0, 0, 1, 6, 0, "1526", 0, 0},  {1, 0, 0, 2, 6, 0, "1526", 1, 0},  {0, 0, 0, 4, 6, 0, "", 0, 0},
      {1, 0, 0, 1, 1, 0, "1521", 1, 0},  {0, 0, 0, 1, 1, 0, "1526", 0, 0},  {1, 0, 0, 2, 1, 0, "1526", 1, 0},
      {1, 0, 0, 4, 1, 0, "1522", 1, 1},  {1, 0, 1, 4, 1, 0, "1523", 1, 2},  {1, 0, 2, 4, 1, 0, "1524", 1, 2},
      {0, 0, 0, 4, 1, 0, "", 0, 0},      {1, 0, 0, 1, 5, 0, "1518", 1, 0},  {0, 0, 0, 1, 5, 0, "1526", 0, 0},
      {1, 0, 0, 2, 5, 0, "1526", 1, 0},  {1, 0, 0, 4, 5, 0, "1526", 1, 0},  {0, 0, 0, 4, 5, 0, "", 0, 0},
      {0, 0, 0, 1, 3, 0, "1513", 0, 0},  {1, 0, 0, 1, 3, 0, "1516", 1, 0},  {0, 0, 0, 2, 3, 0, "1515", 0, 0},
      {1, 0, 0, 2, 3, 0, "1526", 1, 0},  {0, 0, 0, 4, 3, 0, "1514", 0, 0},  {1, 0, 0, 4, 3, 0, "1517", 1, 0},
      {0, 0, 0, 4, 3, 11, "", 1, 0},     {1, 0, 0, 4, 3, 11, "", 1, 0},     {1, 1, 0, 1, 4, 0, "1533", 1, 0},
      {1, 0, 0, 1, 4, 0, "1528", 1, 0},  {0, 0, 0, 1, 4, 0, "1526", 0, 0},  {1, 0, 0, 4, 4, 0, "1529", 1, 0},
      {0, 0, 0, 4, 4, 0, "1526", 0, 0},  {0, 0, 0, 2, 4, 0, "1526", 0, 0},
  };
  for (const Case& c : cases) {
    // The whole state is set again for each case, since the case before may have freed the hero or
    // raised the counter. It must come before Enter, whose set-up decides from ZEB_FREE whether
    // the hero is drawn.
    ZEB_FREE = c.free;
    PIPE = 0;
    PIPE_LOOK = c.pipe_look;
    OUTLET_LOOK = c.outlet;
    Enter(116);
    EXPECT_EQ(zeb_gfx_off, c.free == 0 ? 1 : 0) << "the chained hero is part of the wall picture";
    if (c.item != 0) poke_inventory(c.item);
    // ZEB_FREE is read before the run, so a case that starts chained allows a hidden hero at the
    // end, and also passes when item 11 frees him. Act clears the text first; without that, a
    // second 1526 in a row would count as a line already on screen.
    const Watched w = Act(scene, c.verb, c.object, c.item, ZEB_FREE == 0);
    const std::string what = "free " + std::to_string(c.free) + " verb " + std::to_string(c.verb) + " on " +
                             std::to_string(c.object) + " item " + std::to_string(c.item);
    if (c.said[0] == 0) {
      EXPECT_TRUE(w.lines.empty()) << what << ": " << (w.lines.empty() ? "" : w.lines[0]);
    } else {
      ASSERT_FALSE(w.lines.empty()) << what;
      EXPECT_EQ(w.lines[0], std::string("[voice ") + c.said + "]") << what;
    }
    EXPECT_EQ(ZEB_FREE, c.free_after) << what;
    EXPECT_EQ(OUTLET_LOOK, c.outlet_after) << what;
    // No case here kicks the old pipe as a free hero, so the kick counter must stay where it was.
    EXPECT_EQ(PIPE, 0) << what;
    EXPECT_EQ(Loc, 116) << what;
  }
}

TEST_F(Warehouse, FreeingTheHeroTakesItemElevenAndShowsHim) {
  ZEB_FREE = 0;
  Enter(116);
  poke_inventory(11);
  scene.Click(4, 3, 11);
  // The default arguments demand a visible hero at the end, which a hero still chained would fail.
  RunWatched(scene);
  EXPECT_EQ(ZEB_FREE, 1);
  EXPECT_EQ(object_in_inventory(11), 0);
  EXPECT_EQ(zeb_gfx_off, 0);
}

TEST_F(Warehouse, UsingTheInletPipeLooksInAndComesOutAgain) {
  ZEB_FREE = 1;
  Enter(116);
  scene.Click(4, 6);
  const Watched w = RunWatched(scene);
  EXPECT_TRUE(w.Said("1519"));
  EXPECT_TRUE(w.Said("1520"));
  // Looking in is the click's own row; coming out again is a second stage, dispatched as function
  // 13 with step 1.
  EXPECT_TRUE(Dispatched(116, 13, 1, 6));
}

// PIPE counts the kicks: 0 to 1 with the first, 1 to 2 with the second, and a kick at 2 hands
// over. The first one also sets PIPE_LOOK, which changes the answer to looking at the pipe from
// 1528 to 1533.
TEST_F(Warehouse, TwoKicksAtTheOldPipeThenTheThirdWritesTheHandoffFileAndEndsWithForty) {
  ZEB_FREE = 1;
  PIPE = 0;
  PIPE_LOOK = 0;
  Enter(116);
  scene.Click(2, 4);
  Watched w = RunWatched(scene);
  EXPECT_TRUE(w.Said("noway"));
  EXPECT_EQ(PIPE, 1);
  EXPECT_EQ(PIPE_LOOK, 1);
  scene.Click(2, 4);
  w = RunWatched(scene);
  EXPECT_TRUE(w.Said("1530"));
  EXPECT_EQ(PIPE, 2);

  // The story the file must carry (with a display time the game's slider gives).
  DelayOn = 450;
  day = 2;
  zebmoney = 57;
  poke_inventory(22);
  NB_BAR_VISITED = 1;
  std::filesystem::create_directories(scene.cd.dir.path + "/sound");
  // The exit happens in a child process. The file it writes stays on disk, but its changes to the
  // variables are lost here, so this process still holds the state from before the third kick.
  EXPECT_EXIT(
      {
        scene.Click(2, 4);
        RunWatched(scene);
      },
      ::testing::ExitedWithCode(40), "");
  std::ifstream in(HandoffPath(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The size comes first as an assertion, because the comparison and the decoding below make sense
  // just for a complete file.
  ASSERT_EQ(bytes.size(), kHandoffFileBytes + kTrailerBytes);
  // The child set this before saving and the change did not come back, so it is repeated here;
  // otherwise the two images would differ in oldroom.
  oldroom = 116;   // what the scene stored before writing
  EXPECT_EQ(bytes, EncodeSave(CaptureSave(), true));
  SaveImage image;
  std::string error;
  // Equal bytes show that the state was captured; decoding shows that the reader accepts the file
  // as a hand-off too.
  ASSERT_TRUE(DecodeSave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), true, image, error)) << error;
}

// A hand-off file that cannot be written (the "sound" folder read-only) keeps the game at the
// pipe with a line that says why; once the folder is writable again the next kick hands over.
TEST_F(Warehouse, TheThirdKickStaysAtThePipeWhileTheHandoffFileCannotBeWritten) {
  ZEB_FREE = 1;
  // Starting at 2 makes the first click the kick that hands over.
  PIPE = 2;
  Enter(116);
  const std::string sound = scene.cd.dir.path + "/sound";
  std::filesystem::create_directories(sound);
  // Known old contents make it visible if a failed write cuts short or replaces the file.
  write_text(HandoffPath(), "the old file");
  std::filesystem::permissions(sound, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  scene.Click(2, 4);
  const Watched w = RunWatched(scene);
  // The permission comes back before the first assertion, since a failing ASSERT leaves the test
  // at once and would leave the folder read-only.
  std::filesystem::permissions(sound, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  ASSERT_FALSE(w.lines.empty());
  EXPECT_EQ(w.lines.back(), "No 3D section: the game could not be written (read-only)");
  EXPECT_EQ(Loc, 116);
  // The counter keeps its 2, so the next click is again the kick that hands over and no earlier
  // kick has to be repeated.
  EXPECT_EQ(PIPE, 2);
  EXPECT_EQ(read_text(HandoffPath()), "the old file");
  EXPECT_EXIT(
      {
        scene.Click(2, 4);
        RunWatched(scene);
      },
      ::testing::ExitedWithCode(40), "");
  EXPECT_EQ(read_text(HandoffPath()).size(), kHandoffFileBytes + kTrailerBytes);
}

TEST_F(Warehouse, TheWarehouseDoorIsLockedUntilTheSewerLevelIsBehind) {
  for (int32_t d : {0, 1}) {
    doomend = d;
    // The first use says 1753 and sets the flag, and the second finds it set and says 1754. It is
    // cleared for each value of doomend so that both start with the first answer.
    USED_WH_DOOR = 0;
    Enter(117, 0, 120);
    EXPECT_EQ(exitfloorpoint, kExits1);
    EXPECT_TRUE(Act(scene, 4, 1).Said("1753"));
    EXPECT_EQ(USED_WH_DOOR, 1);
    EXPECT_TRUE(Act(scene, 4, 1).Said("1754"));
  }
  // Set without entering again: the door's row reads doomend at the click. At 4 the door neither
  // speaks nor ends the game.
  doomend = 4;
  EXPECT_TRUE(Act(scene, 4, 1).lines.empty());
  EXPECT_EQ(Loc, 117);
}

TEST_F(Warehouse, WithTheSewerLevelBehindTheDoorEndsWithFiftyAndWritesNoFile) {
  for (int32_t d : {2, 3}) {
    doomend = d;
    Enter(117, 0, 120);
    // The child ends with the exit code while this process stays at the door, so the loop can go
    // on to the next value.
    EXPECT_EXIT(
        {
          scene.Click(4, 1);
          RunWatched(scene);
        },
        ::testing::ExitedWithCode(50), "");
    EXPECT_FALSE(std::filesystem::exists(HandoffPath())) << d;
  }
}

TEST_F(Warehouse, KicksAtTheDoorSpeakFromTheSecondOnAndTheOtherVerbsAnswer) {
  ATTACKED_WH_DOOR = 0;
  Enter(117, 0, 120);
  // The first kick is counted but silent; the line comes when the counter is already 1.
  EXPECT_TRUE(Act(scene, 2, 1).lines.empty());
  EXPECT_EQ(ATTACKED_WH_DOOR, 1);
  EXPECT_TRUE(Act(scene, 2, 1).Said("1755"));
  EXPECT_EQ(ATTACKED_WH_DOOR, 2);
  EXPECT_TRUE(Act(scene, 1, 1).Said("1756"));
  EXPECT_TRUE(Act(scene, 5, 1).Said("1757"));
}

TEST_F(Warehouse, TheWayDownFromTheDoorIsClosedOnlyWhileDoomendIsTwo) {
  for (int32_t d : {0, 1, 2, 3}) {
    doomend = d;
    Enter(117, 0, 120);
    // Calls the row for a walk that ended on area 1, the exit, without playing the walk. With
    // doomend 2 the hero stays at the door; with 0, 1 or 3 he goes to the bridge and oldroom names
    // the door.
    CallFunc(117, 6, 0, 1);
    EXPECT_EQ(Loc, d == 2 ? 117 : 120) << d;
    if (d != 2) {
      EXPECT_EQ(oldroom, 117);
    }
  }
}

// The doorway with doomend 3: its set-up enters the bridge inside itself and then declares its
// own exit list, which the bridge keeps; the bridge then walks the hero on to the door.
TEST_F(Warehouse, TheDoorwayPassesThroughToTheBridgeAndTheDoor) {
  doomend = 3;
  Enter(118, 8, 119);
  // Enter has run no pass yet, so the change to 120 happened inside the set-up of 118.
  EXPECT_EQ(Loc, 120);
  EXPECT_TRUE(Dispatched(120, 11, 0, 0));
  EXPECT_EQ(exitfloorpoint, kExits0);   // the doorway's list, left on the bridge
  EXPECT_EQ(zeb_gfx_off, 1);
  // A continuation is now pending. RunWatched does not stop while qelrep is set, so the run below
  // plays the bridge's steps without a click.
  EXPECT_EQ(qelrep, kNow);
  EXPECT_EQ(qela, 120);
  RunWatched(scene);
  // The record still holds the bridge's two steps after the move to 117, so both can be checked at
  // the end.
  EXPECT_TRUE(Dispatched(120, 13, 1, 10));
  EXPECT_TRUE(Dispatched(120, 13, 2, 10));
  EXPECT_EQ(Loc, 117);
  EXPECT_EQ(oldroom, 120);
}

TEST_F(Warehouse, TheDoorwayOtherwise) {
  // Any value but 3 is meant by "otherwise"; with 0 the set-up leaves the hero in the doorway.
  doomend = 0;
  Enter(118, 8, 119);
  EXPECT_EQ(Loc, 118);
  EXPECT_EQ(exitfloorpoint, kExits0);
  EXPECT_STREQ(ObjectLabel(2), "Plank");
  struct Case {
    int32_t verb, object;
    const char* said;
  };
  for (const Case& c : {Case{1, 1, "1133"}, Case{1, 2, "1751"}, Case{3, 2, "1752"}}) {
    EXPECT_TRUE(Act(scene, c.verb, c.object).Said(c.said)) << c.said;
  }
  scene.Click(4, 1);
  RunWatched(scene);
  EXPECT_EQ(Loc, 119);
  EXPECT_EQ(oldroom, 118);
  // The use of object 1 took the hero into the warehouse, so he is put back in the doorway, this
  // time as if from the bridge. Walking onto area 0 then leads to 120.
  Enter(118, 1, 120);
  CallFunc(118, 6, 0, 0);
  EXPECT_EQ(Loc, 120);
  EXPECT_EQ(oldroom, 118);
}

TEST_F(Warehouse, InsideTheWarehouseEveryVerbAnswers) {
  // On day 1 the door (object 4) answers a use with 1744 and a kick with 1745 and keeps the hero
  // inside; from day 2 on it behaves differently, as the next test shows.
  day = 1;
  Enter(119, 1, 118);
  EXPECT_STREQ(ObjectLabel(3), "HIT System");
  // A 1 in this list takes the object out of play, as entry 5 does for the wrench once it is
  // taken.
  EXPECT_EQ(CANCELOBJECTLIST[1], 1);
  struct Case {
    int32_t verb, object;
    const char* said;
  };
  // Taking the wrench (verb 3 on object 5) and using the stand (verb 4 on object 3) are left out,
  // since they change the inventory or the location; each has its own test below.
  const Case cases[] = {{1, 5, "1737"}, {5, 5, "1738"}, {4, 5, "1739"}, {2, 5, "1740"}, {1, 4, "1741"},
                        {5, 4, "1742"}, {3, 4, "1743"}, {1, 3, "24"},   {5, 3, "25"},   {3, 3, "26"},
                        {2, 3, "27"},   {1, 2, "1746"}, {3, 2, "1747"}, {4, 2, "1747"}, {1, 6, "1748"},
                        {3, 6, "1749"}, {4, 6, "1750"}, {4, 4, "1744"}, {2, 4, "1745"}};
  for (const Case& c : cases) {
    // Verbs 3 and 4 on object 2 give the same line, 1747, one after the other. It counts the
    // second time because Act clears the text in between.
    const Watched w = Act(scene, c.verb, c.object);
    ASSERT_FALSE(w.lines.empty()) << c.verb << " on " << c.object;
    EXPECT_EQ(w.lines[0], std::string("[voice ") + c.said + "]") << c.verb << " on " << c.object;
    EXPECT_EQ(Loc, 119);
  }
}

TEST_F(Warehouse, FromDayTwoTheWarehouseDoorLeadsToTheDoorwayAndKickingItDoesNothing) {
  for (int32_t d : {2, 3}) {
    day = d;
    Enter(119, 1, 118);
    EXPECT_TRUE(Act(scene, 2, 4).lines.empty());
    // The door answers in two stages: the click's row, then function 13 with step 1, after which
    // the hero is in 118. doomend must not be 3 here, or the doorway would send him on to the
    // bridge.
    scene.Click(4, 4);
    RunWatched(scene);
    EXPECT_TRUE(Dispatched(119, 13, 1, 4)) << d;
    EXPECT_EQ(Loc, 118) << d;
    EXPECT_EQ(oldroom, 119);
  }
}

TEST_F(Warehouse, TheWrenchLeavesTheFloorOnceItIsInAPocket) {
  TAKEN_WRENCH = 0;
  Enter(119, 0, 118);
  EXPECT_EQ(CANCELOBJECTLIST[5], 0);
  scene.Click(3, 5);
  // The run lasts until the item has been handed over through the inventory. Its arrival is an
  // event of its own, function 15 with item 22, and by then TAKEN_WRENCH is set and the object
  // gone.
  RunWatched(scene);
  EXPECT_EQ(object_in_inventory(22), 1);
  EXPECT_TRUE(Dispatched(119, 15, 0, 22));
  EXPECT_EQ(TAKEN_WRENCH, 1);
  EXPECT_EQ(CANCELOBJECTLIST[5], 1);
  // Entering again runs the set-up, which must cancel the object from TAKEN_WRENCH alone.
  Enter(119, 0, 118);   // and stays gone
  EXPECT_EQ(CANCELOBJECTLIST[5], 1);
}

TEST_F(Warehouse, TheHitStandTravelsFromStandOne) {
  struct Case {
    int32_t destination, location;
  };
  // Destination 2 is a trip to the square, location 2; destination 0 is a map closed without a
  // trip, which leaves the hero at the stand and USED_HITS at 0.
  for (const Case& c : {Case{2, 2}, Case{0, 119}}) {
    USED_HITS = 0;
    zebmoney = 10;
    Enter(119, 0, 118);
    // The map's answer is laid down before the click, so the overlay needs no player to choose.
    NextOverlayResults.destination = c.destination;
    scene.Click(4, 3);
    RunWatched(scene);
    // Enter set oldroom to 118, so the -1 expected after a cancelled trip must have been written
    // during the visit.
    EXPECT_EQ(Loc, c.location);
    // The square plays its arrival from the map and then counts itself as the location left.
    EXPECT_EQ(oldroom, c.location == 2 ? 2 : -1);
    EXPECT_EQ(USED_HITS, c.destination != 0 ? 1 : 0);
  }
}

TEST_F(Warehouse, TheBridgeAnswersAndLeadsUpToTheDoorAndDownToTheDoorway) {
  // With 3 the doorway would send the hero straight back to the bridge, and the last step below
  // could not end in 118.
  doomend = 0;
  Enter(120, 1, 117);
  EXPECT_EQ(exitfloorpoint, kExits1);
  struct Case {
    int32_t verb, object;
    const char* said;
  };
  const Case cases[] = {{1, 2, "1732"}, {5, 2, "1733"}, {3, 2, "1734"}, {4, 2, "1735"},
                        {2, 2, "1736"}, {1, 1, "1741"}, {4, 1, "1735"}};
  for (const Case& c : cases) {
    EXPECT_TRUE(Act(scene, c.verb, c.object).Said(c.said)) << c.said;
  }
  scene.Click(4, 3);
  RunWatched(scene);
  EXPECT_EQ(Loc, 117);
  EXPECT_EQ(oldroom, 120);
  // Using object 3 led up to the door, so the hero is put back on the bridge before he walks down
  // over area 1.
  Enter(120, 0, 118);
  CallFunc(120, 6, 0, 1);
  EXPECT_EQ(Loc, 118);
  EXPECT_EQ(oldroom, 120);
}

}  // namespace

namespace {

// Every entry point a location change or a start by number uses exists in the location's file
// (a start by number enters at hotspot 1), and each exit area is drawn as an exit.
TEST(WarehouseLocationFiles, EntryPointsAndExitAreas) {
  // highest_entry is the largest hotspot used to enter the location, and exits lists the areas
  // that must be exits; an empty list means that none may be.
  struct Case {
    int32_t location, highest_entry;
    std::vector<int32_t> exits;
  };
  const Case cases[] = {{3, 1, {0}},     {4, 1, {}},  {5, 1, {}},  {116, 1, {}},
                        {117, 1, {1}}, {118, 8, {0}}, {119, 1, {}}, {120, 1, {1}}};
  // The list is kept in a variable because spec points into it throughout the loop.
  const std::vector<LocationSpec> specs = warehouse_location_specs();
  for (const Case& c : cases) {
    const LocationSpec* spec = nullptr;
    for (const LocationSpec& s : specs)
      if (s.number == c.location) spec = &s;
    ASSERT_NE(spec, nullptr) << c.location;
    // Hotspots count from 0, so entry 8 of the doorway needs at least 9 areas.
    EXPECT_GT(int32_t(spec->areas.size()), c.highest_entry) << c.location;
    for (size_t a = 0; a < spec->areas.size(); ++a) {
      const bool exit = std::find(c.exits.begin(), c.exits.end(), int32_t(a)) != c.exits.end();
      // Compared both ways: a listed exit that is not drawn with type 1 fails, and so does an area
      // of type 1 that is not listed.
      EXPECT_EQ(spec->areas[a].type == 1, exit) << c.location << " area " << a;
    }
  }
}

}  // namespace
