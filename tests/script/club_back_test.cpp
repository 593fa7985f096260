// The night club's back room (47), entrance hall (48) and washroom corridor (123) through the
// location test seam: the plate, the valve and the way into the corridor, the toilets, the
// biscuits and the DJ; the Shifty Mushroom's arrival, menus, refusals and deal, and the hall's
// exits held back by item 27; the corridor's scene, rows and exits; every scene under the scene
// checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/frameloop.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/savefile.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/club_scene.h"

namespace {

// Each test gets a new fixture, so the Scene is new and the club's locations are written before
// the body runs. The loops inside a test share that one Scene and the global story flags, which is
// why each round sets again the flags it depends on.
struct Back : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteClubLocations(scene); }
  // Enters `location` as coming from `from`, and runs its set-up's scene.
  Watched EnterRoom(int32_t location, int32_t from, bool hero_hidden = false) {
    Enter(location, 2, from);
    return RunWatched(scene, hero_hidden);
  }
  // Takes choice `k` of the menu now open and runs until the script stops again. The result holds
  // only the lines that follow the choice, not those that led up to the menu.
  Watched Pick(int32_t k, bool hero_hidden = false) {
    StringsOff();
    scene.Choose(k);
    return RunWatched(scene, hero_hidden);
  }
};

// An entry of 1 takes the object out of play. Other values count as in play.
bool Off(int32_t object) { return CANCELOBJECTLIST[size_t(object)] == 1; }
// Gives the expected lines the same type as Ids() returns, so the two compare directly. V({}) is
// the empty list and means that nothing is said.
std::vector<std::string> V(std::initializer_list<const char*> ids) { return {ids.begin(), ids.end()}; }

// Location 47.

TEST_F(Back, TheBackRoomsSetUpNamesThePlateByItsState) {
  // The flag has to be set before the entry, because the set-up picks the label of object 7 from
  // it.
  for (int32_t open : {0, 1}) {
    NC_DFC_PLATE_OPEN = open;
    EnterRoom(47, 46);
    EXPECT_STREQ(ObjectLabel(7), open == 0 ? "Metal Plate" : "Water Valve");
    EXPECT_STREQ(ObjectLabel(1), "Dancing Disco Biscuit");
    EXPECT_STREQ(ObjectLabel(8), "The DJ");
    EXPECT_EQ(loopsoundset, 1);
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{7, 65535, 65535, 65535, 65535}));
    for (int32_t object = 1; object <= 8; ++object) EXPECT_FALSE(Off(object)) << object;
  }
}

// Verb 1 looks, 4 uses and 2 kicks, all on object 7. Looks at the shut plate count up, 0 to 1 to 2
// to 3, with a different answer each time. On the open valve the first bare hand or kick says 659
// and sets NC_DFC_VALVE_USED, and a later kick says 661. Having item 22 in the inventory changes
// the answer to 815, and the kick then leaves the flag at 0.
TEST_F(Back, ThePlateAnswersLooksHandsAndKicksByItsState) {
  struct Case {
    int32_t verb, open, looked, valve_used, turned;
    bool wrench;
    std::vector<std::string> said;
    int32_t looked_after, valve_used_after;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 0, false, V({"648", "loc47row3"}), 1, 0},
      {1, 0, 1, 0, 0, false, V({"650", "loc47row4", "loc47row4: line 2", "652"}), 2, 0},
      {1, 0, 2, 0, 0, false, V({"653"}), 3, 0},
      {1, 1, 3, 0, 0, false, V({"658"}), 3, 0},
      {1, 1, 3, 0, 1, false, V({}), 3, 0},
      {4, 0, 0, 0, 0, false, V({"654"}), 0, 0},
      {4, 1, 0, 0, 0, false, V({"659"}), 0, 1},
      {4, 1, 0, 1, 0, true, V({"815"}), 0, 1},
      {2, 0, 0, 0, 0, false, V({"656"}), 0, 0},
      {2, 1, 0, 0, 0, false, V({"659"}), 0, 1},
      {2, 1, 0, 1, 0, false, V({"661"}), 0, 1},
      {2, 1, 0, 0, 0, true, V({"815"}), 0, 0},
  };
  for (const Case& c : cases) {
    NC_DFC_PLATE_OPEN = c.open;
    NC_DFC_TIMES_LOOKED = c.looked;
    NC_DFC_VALVE_USED = c.valve_used;
    NC_DFC_VALVE_TURNED = c.turned;
    // The inventory carries over between rounds, so item 22 is taken out before a row may ask for
    // it. Without this the row that expects 659 from a kick would still hold the wrench of an
    // earlier row and not test the bare kick.
    remove_obj(22);
    if (c.wrench) poke_inventory(22);
    EnterRoom(47, 46);
    const Watched w = Act(scene, c.verb, 7);
    const std::string what = std::to_string(c.verb) + " open " + std::to_string(c.open);
    EXPECT_EQ(Ids(w), c.said) << what;
    EXPECT_EQ(NC_DFC_TIMES_LOOKED, c.looked_after) << what;
    EXPECT_EQ(NC_DFC_VALVE_USED, c.valve_used_after) << what;
    // None of these actions opens or shuts the plate or leaves the room. That takes an item used
    // on it, as in the next test.
    EXPECT_EQ(NC_DFC_PLATE_OPEN, c.open);
    EXPECT_EQ(Loc, 47);
  }
}

TEST_F(Back, TheKeyOpensThePlateAndTheWrenchTurnsTheValveIntoTheCorridor) {
  // The order matters: item 22 is refused with 655 while the plate is shut, item 19 opens it, and
  // only then does the same item 22 turn the valve. Item 39 shows that the open valve still
  // refuses other things.
  EnterRoom(47, 46);
  // Other items are refused on the spot.
  Carry(22);
  EXPECT_EQ(Ids(Act(scene, 4, 7, 22)), V({"655"}));
  Carry(19);
  EXPECT_EQ(Ids(Act(scene, 4, 7, 19)), V({"657"}));
  EXPECT_EQ(NC_DFC_PLATE_OPEN, 1);
  EXPECT_STREQ(ObjectLabel(7), "Water Valve");
  EXPECT_FALSE(Holds(19)) << "the key is used up";
  EXPECT_EQ(zeb_gfx_off, 0);
  Carry(39);
  EXPECT_EQ(Ids(Act(scene, 4, 7, 39)), V({"660"}));
  Carry(22);
  // This one action runs on through the change of room, so its lines include 662, which the
  // corridor says on arrival from location 47. HotSpot is 3 on this way in, but 1 when the back
  // room's set-up sends the hero on by itself.
  const Watched turned = Act(scene, 4, 7, 22);
  EXPECT_EQ(NC_DFC_VALVE_TURNED, 1);
  EXPECT_EQ(Loc, 123);
  EXPECT_EQ(oldroom, 47);
  EXPECT_EQ(HotSpot, 3);
  EXPECT_EQ(NC_DFC_BISC_DEAD, 1) << "the corridor records the scene";
  EXPECT_EQ(Ids(turned), V({"662"}));
}

TEST_F(Back, TheToiletsTheBiscuitsAndTheDJ) {
  EnterRoom(47, 46);
  EXPECT_EQ(Ids(Act(scene, 1, 5)), V({"666"}));
  EXPECT_EQ(Ids(Act(scene, 1, 6)), V({"666"}));
  // The two doors share one count: object 5 says 667, object 6 goes on with 668, and from the
  // third use both say 669. The count stops at 2, so four uses leave NC_DFC_DOOR1_USED at 2.
  const char* doors[] = {"667", "668", "669", "669"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Ids(Act(scene, 4, i % 2 == 0 ? 5 : 6)), V({doors[i]})) << i;
  EXPECT_EQ(NC_DFC_DOOR1_USED, 2);
  for (int32_t b = 1; b <= 4; ++b) {
    EXPECT_EQ(Ids(Act(scene, 1, b)), V({"670"})) << b;
    EXPECT_EQ(Ids(Act(scene, 2, b)), V({"677"})) << b;
    EXPECT_TRUE(ison(1)) << "the kick's answer is given at the first biscuit";
  }
  // The longer first answer is given once for all the biscuits together: talking to number 3 sets
  // the flag, so number 2 gives only 672. The threat below works the same way, first on number 4
  // and then on number 2.
  EXPECT_EQ(Ids(Act(scene, 5, 3)), V({"loc47row34", "672"}));
  EXPECT_EQ(NC_DFC_BISCUIT_TALK, 1);
  EXPECT_EQ(Ids(Act(scene, 5, 2)), V({"672"}));
  // An item on a biscuit: a threat the first time; with no item, only the walk.
  Carry(39);
  EXPECT_EQ(Ids(Act(scene, 4, 4, 39)), V({"673", "loc47row37", "675"}));
  EXPECT_EQ(NC_DFC_BISCUIT_ATTACKED, 1);
  EXPECT_EQ(Ids(Act(scene, 4, 2, 39)), V({"676"}));
  // -1 means that no item is in hand. Item 39 is still set from the threat above and has to be put
  // away for the bare use to be tested.
  InventPocketTaken = -1;
  EXPECT_TRUE(Act(scene, 4, 3).lines.empty());
  EXPECT_EQ(Ids(Act(scene, 1, 8)), V({"664"}));
  EXPECT_EQ(Ids(Act(scene, 2, 8)), V({"665"}));
}

TEST_F(Back, TheBackRoomsFloorLeadsToTheDanceFloor) {
  EnterRoom(47, 46);
  WalkTo(scene, 7);
  EXPECT_TRUE(Dispatched(47, 13, 1, 70));
  EXPECT_EQ(Loc, 46);
  EXPECT_EQ(oldroom, 47);
  // HotSpot is checked along with the room because the dance floor is entered with different
  // values: 9 from here, but 1 from the hall and from the corridor.
  EXPECT_EQ(HotSpot, 9);
}

TEST_F(Back, OnceTheBiscuitsAreDeadTheBackRoomSendsTheHeroOnToTheCorridor) {
  // Set before the entry, since it is the back room's set-up that reads it and passes the hero on.
  // No action is needed in between.
  NC_DFC_BISC_DEAD = 1;
  const Watched w = EnterRoom(47, 46);
  EXPECT_EQ(Loc, 123);
  EXPECT_EQ(HotSpot, 1);
  EXPECT_EQ(Ids(w), V({"662"})) << "the corridor plays the scene again";
  EXPECT_EQ(NC_DFC_BISC_DEAD, 1);
  // The back room's exit list is left behind over the corridor's; its floor rows still lead
  // where they lead.
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{7, 65535, 65535, 65535, 65535}));
  // Area 11 is not in the exit list just checked, yet the walk still leaves the corridor for the
  // dance floor.
  WalkTo(scene, 11);
  EXPECT_EQ(Loc, 46);
  EXPECT_EQ(HotSpot, 1);
  EXPECT_EQ(loopsoundset, 0) << "no ambient loop once the biscuits are dead";
}

// Location 48.

TEST_F(Back, TheMushroomsFirstMenuEndsWithThePointerOnUseAndTheDoorOutOfReach) {
  struct Case {
    int32_t choice;
    std::vector<std::string> said;
  };
  const Case cases[] = {{1, V({"loc48row5", "682", "689"})},
                        {2, V({"loc48row8", "684", "689"})},
                        {3, V({"loc48row11", "686", "loc48row13", "688", "689"})}};
  for (const Case& c : cases) {
    // The arrival raises this flag to 1, so each round puts it back to 0 to get the first visit
    // and its menu again.
    ENTERED_NIGHTCLUB = 0;
    const Watched arrival = EnterRoom(48, 51, true);
    EXPECT_EQ(Ids(arrival), V({"680"}));
    EXPECT_EQ(ENTERED_NIGHTCLUB, 1);
    EXPECT_EQ(SHROOM_GONE, 0);
    EXPECT_STREQ(ObjectLabel(5), "Shifty Mushroom");
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 0);
    EXPECT_STREQ(scene.Slot(10), "[caption loc48menu0a]");
    EXPECT_EQ(Ids(Pick(c.choice, true)), c.said) << c.choice;
    EXPECT_TRUE(Off(3));
    EXPECT_TRUE(Off(4));
    // Mode 4 has the number of the use verb, so the next click offers an item to the mushroom.
    EXPECT_EQ(ScriptMode, 4);
    EXPECT_EQ(zeb_gfx_off, 1) << "the hero stays hidden until the deal";
    // A null entry is a closed video. None of these four may stay open once the choice has run to
    // its end.
    for (int32_t v : {10, 11, 12, 13}) EXPECT_EQ(smkR[size_t(v)], nullptr) << v;
  }
}

// The answers alternate: 690a on the even turns and one of six others on the odd ones, which makes
// a round of twelve. The thirteenth try shows the wrap: HAGGLE goes from 11 to 0 after turn 11,
// counted from 0, and turn 12 says 690a again and leaves it at 1.
TEST_F(Back, TheMushroomsTwelveRefusalsCycle) {
  EnterRoom(48, 51, true);
  Pick(1, true);
  Carry(39);
  const char* refusals[] = {"690a", "694", "690a", "691", "690a", "693", "690a",
                            "690",  "690a", "695", "690a", "692", "690a"};
  for (int i = 0; i < 13; ++i) {
    const int32_t item = i % 3 == 0 ? 0 : 39;   // no item is refused like any other
    if (item == 0) InventPocketTaken = -1;
    else Carry(39);
    EXPECT_EQ(Ids(Act(scene, 4, 6, item, true)), V({refusals[i]})) << i;
    EXPECT_EQ(HAGGLE, (i + 1) % 12) << i;
    EXPECT_EQ(ScriptMode, 4);
  }
}

TEST_F(Back, TheDealRunsEachLastChoiceToItsEndAndOpensTheWay) {
  struct Case {
    int32_t choice;
    std::vector<std::string> said;
  };
  const Case cases[] = {{1, V({"loc48row25", "702", "loc48row27"})},
                        {2, V({"loc48row28", "704", "loc48row30", "702"})},
                        {3, V({"loc48row32", "704", "loc48row30", "702"})}};
  for (const Case& c : cases) {
    // Setting this one flag to 0 is enough to bring the mushroom back, even though the round
    // before ended with SHROOM_GONE at 1.
    ENTERED_NIGHTCLUB = 0;
    EnterRoom(48, 51, true);
    Pick(2, true);
    // Needed in every round, because the deal takes the item away.
    Carry(27);
    const Watched deal = Act(scene, 4, 6, 27, true);
    EXPECT_EQ(Ids(deal), V({"696", "loc48row19", "loc48row19: line 2", "loc48row20", "700"}));
    EXPECT_FALSE(Holds(27)) << "the item is sold";
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 1);
    // This run is watched with the hero no longer marked as hidden, since the end of the deal
    // brings him back. All three choices say 702 on the way, the last two by way of 704.
    EXPECT_EQ(Ids(Pick(c.choice)), c.said) << c.choice;
    EXPECT_EQ(SHROOM_GONE, 1);
    EXPECT_EQ(zeb_gfx_off, 0);
    // For the rest of this visit object 5 stays in play under the booth's name. On a later visit
    // it is off, and object 4 gives the same two answers, 711 and 712.
    EXPECT_STREQ(ObjectLabel(5), "Ticket booth");
    EXPECT_TRUE(Off(6));
    EXPECT_FALSE(Off(3));
    EXPECT_FALSE(Off(4));
    EXPECT_EQ(Ids(Act(scene, 1, 5)), V({"711"}));
    EXPECT_EQ(Ids(Act(scene, 5, 5)), V({"712"}));
  }
}

// A row with `entered` 0 plays the first visit, where the set-up raises ENTERED_NIGHTCLUB to 1.
// Held back, the hero stays in 48 and the flag stays 1. When he gets out it becomes 2, so walking
// to area 2 without the item takes it from 0 to 1 to 2 and ends in room 46. `hotspot` is compared
// only when he leaves, so the 0 in the held rows has no effect.
TEST_F(Back, ItemTwentySevenHoldsTheHeroInTheHallOnlyWhileTheMushroomWaitsForIt) {
  struct Case {
    int32_t entered;     // before the set-up
    bool item27;
    int32_t verb, what;  // a walk to area `what` (verb 0) or the door used
    int32_t to, hotspot;
  };
  const Case cases[] = {
      {0, true, 0, 0, 48, 0},   {0, true, 0, 2, 48, 0},  {0, true, 4, 3, 48, 0},
      {0, false, 0, 0, 51, 9},  {0, false, 0, 2, 46, 1}, {0, false, 4, 3, 51, 9},
      // A game saved in the hall before the deal and loaded again: the mushroom is gone, so
      // the item no longer holds the hero back.
      {1, true, 0, 0, 51, 9},   {1, true, 0, 2, 46, 1},  {1, true, 4, 3, 51, 9},
      {2, true, 0, 2, 46, 1},
  };
  for (const Case& c : cases) {
    ENTERED_NIGHTCLUB = c.entered;
    remove_obj(27);
    if (c.item27) poke_inventory(27);
    InventPocketTaken = -1;
    const bool first = c.entered == 0;
    EnterRoom(48, 51, first);
    // The first visit opens with a menu, which must be finished before the hero can be sent
    // anywhere.
    if (first) Pick(1, true);
    if (c.verb == 0) {
      WalkTo(scene, c.what, first && c.to == 48);
    } else {
      // The end of the menu switched the door off. This puts it back in play, so that the refusal
      // to leave comes from item 27 and not from a door that can't be clicked.
      if (first) objectoff(3, 0);   // the door clicked all the same
      Act(scene, c.verb, c.what, 0, first && c.to == 48);
    }
    const std::string what = std::to_string(c.entered) + " " + std::to_string(c.verb) + " " + std::to_string(c.what);
    EXPECT_EQ(Loc, c.to) << what;
    if (c.to != 48) {
      EXPECT_EQ(ENTERED_NIGHTCLUB, 2) << what;
      EXPECT_EQ(HotSpot, c.hotspot) << what;
      EXPECT_EQ(oldroom, 48) << what;
    } else {
      EXPECT_EQ(ENTERED_NIGHTCLUB, 1) << what;
    }
  }
}

TEST_F(Back, ASaveInTheHallBeforeTheDealLoadsIntoAHallThatCanBeLeft) {
  ENTERED_NIGHTCLUB = 0;
  poke_inventory(27);
  EnterRoom(48, 51, true);
  Pick(3, true);
  scene.cd.dir.sub("SAVE");
  ASSERT_TRUE(SeamSave("CLUBHALL"));
  WorkoutCharOffsets();
  // Changed after the save so that the load has to restore the 1 stored there. If the 0 survived,
  // the set-up would play the first visit with the mushroom present, and the checks on SHROOM_GONE
  // and object 5 would fail.
  ENTERED_NIGHTCLUB = 0;
  ASSERT_TRUE(SeamLoad("CLUBHALL"));
  transfer = 0;
  RunWatched(scene);
  ASSERT_EQ(Loc, 48);
  EXPECT_TRUE(Holds(27));
  EXPECT_EQ(SHROOM_GONE, 1);
  EXPECT_TRUE(Off(5));
  EXPECT_FALSE(Off(3));
  // The item is still held here, so this walk shows that holding it is not enough to block the way
  // out once the mushroom is gone.
  WalkTo(scene, 2);
  EXPECT_EQ(Loc, 46);
}

TEST_F(Back, TheHallsPostersDoorAndBoothOnALaterVisit) {
  ENTERED_NIGHTCLUB = 2;
  EnterRoom(48, 46);
  EXPECT_EQ(SHROOM_GONE, 1);
  EXPECT_TRUE(Off(5));
  EXPECT_TRUE(Off(6));
  EXPECT_EQ(loopsoundset, 1);
  EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{0, 2, 65535, 65535, 65535}));
  EXPECT_EQ(Ids(Act(scene, 1, 2)), V({"710"}));
  EXPECT_EQ(Ids(Act(scene, 1, 4)), V({"711"}));
  EXPECT_EQ(Ids(Act(scene, 5, 4)), V({"712"}));
  EXPECT_EQ(Ids(Act(scene, 4, 4)), V({"712"}));
  // Looking at the door has two answers and then none: 713 raises FOYER_DOOR to 1, 713a to 2, and
  // the third look is silent and leaves it at 2.
  EXPECT_EQ(Ids(Act(scene, 1, 3)), V({"713"}));
  EXPECT_EQ(Ids(Act(scene, 1, 3)), V({"713a"}));
  EXPECT_TRUE(Act(scene, 1, 3).lines.empty());
  EXPECT_EQ(FOYER_DOOR, 2);
}

// Location 123.

TEST_F(Back, TheCorridorPlaysItsSceneOnlyOnArrivalFromTheBackRoom) {
  // The room the hero comes from decides whether the scene plays, not the flag: from 47 it plays
  // even with the flag already 1, and from 46 it does not play with the flag at 0, which then
  // stays 0.
  struct Case {
    int32_t from, dead_before;
    std::vector<std::string> said;
    int32_t dead_after;
  };
  const Case cases[] = {{47, 0, V({"662"}), 1}, {47, 1, V({"662"}), 1}, {46, 0, V({}), 0}, {57, 1, V({}), 1}};
  WriteClubVideos(scene, {"NC_DFR/dfr27", "NC_DFR/dfr26", "NC_DFR/nc_dfr3", "NC_DFR/dfr4."});
  for (const Case& c : cases) {
    NC_DFC_BISC_DEAD = c.dead_before;
    const Watched w = EnterRoom(123, c.from);
    EXPECT_EQ(Ids(w), c.said) << c.from;
    EXPECT_EQ(NC_DFC_BISC_DEAD, c.dead_after) << c.from;
    // Objects 1 to 4 are off on every arrival, including the one from 46 where the flag is still
    // 0.
    for (int32_t object = 1; object <= 4; ++object) EXPECT_TRUE(Off(object)) << object;
    EXPECT_STREQ(ObjectLabel(7), "Water Valve");
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{7, 11, 65535, 65535, 65535}));
    // From 47 both entries must be nonzero. From the other rooms it is enough that one of them is
    // zero.
    EXPECT_EQ(onNa[3] != 0 && onNa[4] != 0, c.from == 47) << "the scene's two loops run on";
  }
}

TEST_F(Back, TheCorridorsToiletsAndValve) {
  EnterRoom(123, 46);
  const Watched women = Act(scene, 4, 6);
  EXPECT_EQ(Ids(women), V({"678"})) << "the scream has no subtitle";
  EXPECT_TRUE(Dispatched(123, 13, 5, 6));
  Carry(22);
  // Item 22 gets an answer of its own here, and the hero walks to the valve for it. Item 39 gets
  // the same 660 as at the open valve in the back room.
  EXPECT_EQ(Ids(Act(scene, 4, 7, 22)), V({"663"}));
  EXPECT_TRUE(ison(7));
  Carry(39);
  EXPECT_EQ(Ids(Act(scene, 4, 7, 39)), V({"660"}));
  InventPocketTaken = -1;
  const Watched nothing = Act(scene, 4, 7);
  EXPECT_TRUE(nothing.lines.empty()) << "no line and no refusal";
}

TEST_F(Back, TheCorridorsWaysOutStopTheScenesLoopsFirst) {
  struct Case {
    int32_t from, verb, what, to, hotspot;
  };
  // Each way out is tried after an arrival from 47, which leaves the two loops running, and after
  // one from another room, where the scene has not played.
  const Case cases[] = {{47, 4, 5, 57, 2}, {46, 4, 5, 57, 2}, {47, 0, 7, 48, 1},
                        {46, 0, 7, 48, 1}, {47, 0, 11, 46, 1}, {57, 0, 11, 46, 1}};
  for (const Case& c : cases) {
    // Area 7 leads to the hall. With the flag at 2 the hall is set up as on a later visit, without
    // the mushroom's arrival and menu.
    ENTERED_NIGHTCLUB = 2;
    EnterRoom(123, c.from);
    if (c.verb == 0) WalkTo(scene, c.what);
    else Act(scene, c.verb, c.what);
    EXPECT_EQ(Loc, c.to) << c.from << " " << c.what;
    EXPECT_EQ(HotSpot, c.hotspot) << c.from << " " << c.what;
    EXPECT_EQ(oldroom, 123);
  }
}

TEST_F(Back, TheItemOnTheMushroomsOtherHalfGetsTheDefaultReply) {
  // Only object 6 takes item 27; object 5 is the same figure and has no row for it.
  const std::vector<std::string> defaults = V({"[voice 1769]", "[voice 1777]", "[voice 1786]", "[voice 1788]",
                                               "[voice 1790]", "[voice 1791]", "[voice 1805]", "[voice 1822]",
                                               "[voice 1828]"});
  for (int32_t choice : {1, 2, 3}) {
    ENTERED_NIGHTCLUB = 0;
    EnterRoom(48, 51, true);
    Pick(choice, true);
    Carry(27);
    const Watched w = Act(scene, 4, 5, 27, true);
    // Stops the test unless exactly one line was said, because the next check reads the first one.
    ASSERT_EQ(w.lines.size(), 1u) << choice;
    // The default reply can be any of the nine, so the test asks only that the line is in the
    // list.
    EXPECT_NE(std::find(defaults.begin(), defaults.end(), w.lines[0]), defaults.end()) << choice << ": " << w.lines[0];
    // Unlike the deal on object 6, this leaves the item with the hero, so it can still be sold.
    EXPECT_TRUE(Holds(27)) << choice;
  }
}

}  // namespace
