// The Nutcracker Suite (40) through the location test seam: the set-up by the cans, the hero's
// remarks, the General's three conversations by every choice with his closing line by what
// happened downtown, the cycle of his later lines, the poke, both ways to item 2 and the way back
// to the door; every scene under the scene checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/sound.h"
#include "engine/text.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/nutbar_scene.h"

namespace {

struct Suite : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteNutbarLocations(scene); }
};

using Lines = std::vector<std::string>;

// Enters the suite from the door with the General's talk count and the state of the cans. Both
// flags are set before Enter because the set-up reads them on arrival; the defaults mean no talk
// yet and the cans still there.
void InTheSuite(int32_t talked = 0, int32_t cans = 0) {
  TALKED_TO_GENERAL = talked;
  NBB_NCSI_CANS = cans;
  Enter(40, 0, 39);
}

TEST_F(Suite, TheSetUpMarksTheSuiteEnteredAndShowsTheBeansUntilTaken) {
  for (int32_t cans : {0, 1}) {
    // Cleared before each entry, so that the 1 found afterwards comes from this entry and not from
    // the round before.
    ENTERED_NBB_NCSI = 0;
    InTheSuite(0, cans);
    EXPECT_EQ(ENTERED_NBB_NCSI, 1);
    EXPECT_EQ(loopsoundset, 1);
    EXPECT_EQ(Off(4), cans == 1);
    // Object 3 stays on even when the cans are gone on arrival; only the act of taking them
    // switches it off along with 4.
    EXPECT_FALSE(Off(3));
  }
}

TEST_F(Suite, TheHeroRemarksOnTheRoom) {
  struct Case {
    int32_t verb, object, item;
    const char* line;
  };
  const Case cases[] = {{1, 2, 0, "1030"}, {4, 2, 0, "1031"}, {3, 2, 0, "1032"}, {1, 9, 0, "1033"},
                        {4, 9, 0, "1034"}, {3, 9, 0, "1035"}, {1, 1, 0, "1036"}, {3, 1, 0, "1037"},
                        {1, 6, 0, "1038"}, {5, 6, 0, "1039"}, {4, 6, 0, "1040"}, {3, 6, 0, "1040"},
                        {2, 6, 0, "1041"}, {1, 5, 0, "1042"}, {1, 7, 0, "1043"}, {1, 8, 0, "1044"},
                        {4, 8, 11, "1046"}, {1, 3, 0, "1082"}, {4, 3, 0, "1084"}};
  InTheSuite();
  for (const Case& c : cases) {
    // An item used on an object has to be in the inventory first; 0 means the verb is used without
    // one.
    if (c.item != 0) poke_inventory(c.item);
    EXPECT_EQ(Ids(Act(scene, c.verb, c.object, c.item)), Lines{c.line}) << c.verb << " " << c.object;
  }
}

TEST_F(Suite, TheFirstTalkRunsConversationZeroIntoConversationOneToItsEnd) {
  struct Case {
    int32_t first, second;
    Lines lines;
  };
  // Three pairs cover every choice of both menus once, not all nine combinations. In the first,
  // 1047 and 1048 answer conversation 0, 1055 to 1057 answer conversation 1, and 1062 to 1064 end
  // the talk whatever was chosen.
  const Case cases[] = {
      {1, 1, {"1047", "1048", "1055", "1056", "1057", "1062", "1063", "1064"}},
      {2, 2, {"1049", "1050", "1051", "1052", "1058", "1059", "1060", "1062", "1063", "1064"}},
      {3, 3, {"1053", "1054", "1061", "1062", "1063", "1064"}},
  };
  for (const Case& c : cases) {
    InTheSuite();
    // The first talk opens the menu without a spoken line, and the count is already 1 before any
    // choice is made.
    EXPECT_TRUE(Ids(Act(scene, 5, 8)).empty());
    EXPECT_EQ(TALKED_TO_GENERAL, 1);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 0);
    scene.Choose(c.first);
    // The run stops when conversation 1 opens its menu, so the lines come in two parts and are
    // joined before they are compared.
    Lines lines = Ids(RunWatched(scene));
    ASSERT_EQ(Dialog, 1) << c.first;
    EXPECT_EQ(TalkNum, 1);
    scene.Choose(c.second);
    const Lines more = Ids(RunWatched(scene));
    lines.insert(lines.end(), more.begin(), more.end());
    EXPECT_EQ(lines, c.lines) << c.first;
    EXPECT_TRUE(Dispatched(40, 13, 1170, 8));
    EXPECT_EQ(Dialog, 0);
  }
}

TEST_F(Suite, TheSecondTalkEndsWithTheClosingLineThatDowntownChose) {
  struct Case {
    int32_t choice, qelbert, first_visit;
    Lines lines;
  };
  // The last id of each list is the closing line, and it follows the flags, not the choice: 1075
  // with DT_GHTSA_FIRSTVISIT at 0, otherwise 1076 with QELBERT_IN_GS at 0 and 1077 with it at 1.
  const Case cases[] = {
      {1, 0, 1, {"1066", "1067", "1076"}},
      {2, 1, 1, {"1068", "1069", "1070", "1071", "1077"}},
      {3, 1, 0, {"1072", "1073", "1074", "1075"}},
  };
  for (const Case& c : cases) {
    QELBERT_IN_GS = c.qelbert;
    DT_GHTSA_FIRSTVISIT = c.first_visit;
    InTheSuite(1);
    EXPECT_EQ(Ids(Act(scene, 5, 8)), Lines{"1065"});
    EXPECT_EQ(TALKED_TO_GENERAL, 2);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 2);
    scene.Choose(c.choice);
    EXPECT_EQ(Ids(RunWatched(scene)), c.lines) << c.choice;
    EXPECT_TRUE(Dispatched(40, 13, 119, 8));
  }
}

TEST_F(Suite, LaterTalksSayOneLineEachInTurn) {
  struct Case {
    int32_t talked;
    const char* line;
    int32_t next;
  };
  // From 2 the count climbs to 5 and then drops back to 3, so 1078 is heard once while 1079, 1080
  // and 1081 go round. A count of 6 is left as it is and brings no line.
  const Case cases[] = {{2, "1078", 3}, {3, "1079", 4}, {4, "1080", 5}, {5, "1081", 3}, {6, nullptr, 6}};
  for (const Case& c : cases) {
    InTheSuite(c.talked);
    const Lines lines = Ids(Act(scene, 5, 8));
    if (c.line != nullptr) {
      EXPECT_EQ(lines, Lines{c.line});
    } else {
      EXPECT_TRUE(lines.empty()) << "outside the cycle the hero only turns";
    }
    EXPECT_EQ(TALKED_TO_GENERAL, c.next);
  }
}

TEST_F(Suite, KickingTheGeneralPlaysThePokeAndHisComplaint) {
  InTheSuite();
  EXPECT_EQ(Ids(Act(scene, 2, 8)), Lines{"1045"});
  EXPECT_TRUE(Dispatched(40, 13, 51, 8));
}

TEST_F(Suite, EitherCansObjectGivesItemTwoAndSwitchesBothOff) {
  for (int32_t object : {3, 4}) {
    // The round with object 3 leaves item 2 held and marked as received, so both traces are wiped
    // before object 4 is tried. The tracker counts from 0, which puts item 2 at index 1.
    remove_obj(2);
    InventTracker[1] = 0;   // never received: the engine hands an item over only once
    InTheSuite();
    EXPECT_EQ(Ids(Act(scene, 3, object)), Lines{"1083"});
    EXPECT_EQ(NBB_NCSI_CANS, 1);
    EXPECT_TRUE(Off(3) && Off(4)) << object;
    EXPECT_TRUE(Holds(2)) << object;
    // Both objects give the same result, but only object 3 goes through the close-up; either way
    // the hero must be visible at the end.
    EXPECT_EQ(Dispatched(40, 13, 8, 3), object == 3) << "the close-up";
    EXPECT_EQ(zeb_gfx_off, 0);
  }
}

TEST_F(Suite, FloorZeroStopsTheLoopAndLeadsBackToTheDoor) {
  InTheSuite();
  WalkTo(scene, 0);
  EXPECT_EQ(Loc, 39);
  EXPECT_EQ(oldroom, 40);
  // The way back arrives at hot spot 5 of the door's location, whereas the hall's exits arrive
  // there at 2.
  EXPECT_EQ(HotSpot, 5);
}

}  // namespace
