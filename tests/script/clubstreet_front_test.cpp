// Outside the night club through the location test seam: the alley (49) with the talking biscuit
// and the hammer; the front street (51) with the door biscuits' three conversations, the refusals
// and the throw-out, the cover the crowbar lifts and the way into the club; the exits of both.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/clubstreet_scene.h"
#include "tests/script/invariants.h"

namespace {

// Every test gets its own Scene with the area's location files. Flags are set before Enter,
// because the set-up reads them to decide which objects are on.
struct ClubFront : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteClubStreetLocations(scene); }
};

// ---- 49: the alley ----

TEST_F(ClubFront, TheAlleysSetUpShowsTheHammerAndTheBiscuitUntilTakenOrKicked) {
  struct Case {
    int32_t hammer, kicked;
  };
  // The two flags run opposite ways: NUTHAMMER is 1 while the hammer is there, ATTACK_BIC is 1
  // once the biscuit is gone. The first case therefore shows both objects and the second hides
  // both.
  for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
    NUTHAMMER = c.hammer;
    ATTACK_BIC = c.kicked;
    Enter(49, 0, 51);
    EXPECT_STREQ(ObjectLabel(3), "Nutcracker Hammer");
    EXPECT_STREQ(ObjectLabel(4), "Disco Biscuit");
    // An entry of 1 turns the object off. The labels checked above are set in either case.
    EXPECT_EQ(CANCELOBJECTLIST[3], c.hammer == 1 ? 0 : 1);
    EXPECT_EQ(CANCELOBJECTLIST[4], c.kicked == 0 ? 0 : 1);
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{2, 65535, 65535, 65535, 65535}));
  }
}

TEST_F(ClubFront, TheAlleysObjectsAnswerEachVerb) {
  struct Case {
    int32_t verb, object;
    const char* line;
  };
  // The verbs are 1 look, 2 kick, 3 take, 4 use and 5 talk; the same numbers serve throughout the
  // file.
  const Case cases[] = {{1, 4, "714"}, {1, 1, "724"}, {1, 2, "725"}, {3, 2, "726"}, {1, 3, "727"}};
  for (const Case& c : cases) {
    Enter(49, 0, 51);
    EXPECT_TRUE(Act(scene, c.verb, c.object).Said(c.line)) << c.verb << " " << c.object;
  }
}

TEST_F(ClubFront, TheBiscuitsFirstTalkPlaysItsSceneAndLaterTalksCycleThroughFiveReplies) {
  Enter(49, 0, 51);
  Watched w = Act(scene, 5, 4);
  for (const char* l : {"loc49row3", "loc49row4", "loc49row5", "loc49row6"}) EXPECT_TRUE(w.Said(l)) << l;
  EXPECT_EQ(TALK_BISCO, 1);
  struct Case {
    int32_t state;
    const char* line;
    int32_t next;
  };
  // In states 1 to 5 the line is 718 plus the state, so state 3 says 721 and moves on to 4. State
  // 5 goes back to 1, not 0, which keeps the opening scene from playing again.
  const Case cases[] = {{1, "719", 2}, {2, "720", 3}, {3, "721", 4}, {4, "722", 5}, {5, "723", 1}, {6, nullptr, 6}};
  for (const Case& c : cases) {
    TALK_BISCO = c.state;
    Enter(49, 0, 51);
    w = Act(scene, 5, 4);
    if (c.line != nullptr) {
      EXPECT_TRUE(w.Said(c.line)) << c.state;
      // Dispatched takes location, function, step and object. The replies run as step 20 of
      // function 13 on the biscuit.
      EXPECT_TRUE(Dispatched(49, 13, 20, 4)) << c.state;
    } else {
      EXPECT_TRUE(w.lines.empty()) << "a state past the replies says nothing";
    }
    EXPECT_EQ(TALK_BISCO, c.next) << c.state;
  }
}

TEST_F(ClubFront, AKickKnocksTheBiscuitOffItsStoolForGood) {
  Enter(49, 0, 51);
  const Watched w = Act(scene, 2, 4);
  EXPECT_TRUE(Dispatched(49, 13, 10, 4) && Dispatched(49, 13, 15, 4));
  EXPECT_TRUE(w.Said("loc49row10"));
  EXPECT_EQ(ATTACK_BIC, 1);
  // The kick turns the object off at once. The second entry below shows that the set-up does the
  // same from ATTACK_BIC, so the biscuit does not come back.
  EXPECT_EQ(CANCELOBJECTLIST[4], 1);
  Enter(49, 0, 51);
  EXPECT_EQ(CANCELOBJECTLIST[4], 1);
}

TEST_F(ClubFront, TheHammerIsTakenOnceAndTheAlleyLeadsToTheStreet) {
  Enter(49, 0, 51);
  Act(scene, 3, 3);
  EXPECT_EQ(PocketsWith(46), 1);
  // Taking the hammer clears the flag that the set-up reads, so a later visit does not offer it
  // again.
  EXPECT_EQ(NUTHAMMER, 0);
  EXPECT_EQ(CANCELOBJECTLIST[3], 1);
  WalkTo(scene, 2);
  EXPECT_EQ(Loc, 51);
  EXPECT_EQ(oldroom, 49);
}

// ---- 51: the front street ----

TEST_F(ClubFront, TheStreetsSetUpShowsTheDoorBiscuitsAndTheCoverUntilTheCoverIsTaken) {
  for (int32_t taken : {0, 1}) {
    TAKEN_VEG_COVER = taken;
    Enter(51, 0, 49);
    // One flag governs the cover and both door biscuits, and its value is also the expected entry:
    // 0 leaves all three on, 1 turns them off.
    for (int32_t object : {3, 7, 8}) EXPECT_EQ(CANCELOBJECTLIST[size_t(object)], taken) << object;
    EXPECT_STREQ(ObjectLabel(7), "Derek");
    EXPECT_STREQ(ObjectLabel(8), "Shirley");
    // Area 0 is a real exit here, so unused entries have to hold 65535 and not 0.
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{0, 7, 8, 65535, 65535}));
  }
}

TEST_F(ClubFront, TheStreetsLinesByVerbAndObject) {
  struct Case {
    int32_t verb, object, taken, day;
    const char* line;
  };
  // The grate is looked at from the drain pipe, and its second look row never runs; the door is
  // used before the cover is taken or on a later day.
  const Case cases[] = {{1, 6, 0, 1, "730"}, {1, 1, 0, 1, "731"}, {4, 1, 0, 1, "732"}, {1, 3, 0, 1, "771"},
                        {1, 8, 0, 1, "769"}, {5, 8, 0, 1, "770"}, {1, 7, 0, 1, "733"}, {4, 6, 0, 1, "773"},
                        {4, 4, 0, 1, "10"},  {4, 4, 1, 2, "10"},  {1, 5, 0, 1, "loc51row4"}};
  for (const Case& c : cases) {
    TAKEN_VEG_COVER = c.taken;
    day = c.day;
    Enter(51, 0, 49);
    const Watched w = Act(scene, c.verb, c.object);
    EXPECT_TRUE(w.Said(c.line)) << c.verb << " " << c.object;
    EXPECT_FALSE(w.Said("772"));
    // Even the door leaves the hero in the street in these cases. It opens only with the cover
    // taken and on day 1, which the test of the cover checks.
    EXPECT_EQ(Loc, 51);
  }
}

TEST_F(ClubFront, DereksFirstThreeTalksOpenTheirMenusAndEveryLaterOneEndsInTheSkipYard) {
  struct Case {
    int32_t talks;
    std::vector<const char*> lines;
    int32_t menu;
    std::array<const char*, 3> choices;
  };
  // The count of earlier talks picks the menu and goes up when the talk opens, before a choice is
  // made. Only the first talk has lines listed ahead of its menu.
  const Case cases[] = {{0, {"734", "735"}, 0, {"736", "740", "744"}},
                        {1, {}, 1, {"747", "751", "755"}},
                        {2, {}, 2, {"758", "762", "764"}}};
  for (const Case& c : cases) {
    TALK_NC_MDE = c.talks;
    Enter(51, 0, 49);
    const Watched w = Act(scene, 5, 7);
    for (const char* l : c.lines) EXPECT_TRUE(w.Said(l)) << l;
    EXPECT_EQ(TALK_NC_MDE, c.talks + 1);
    ASSERT_EQ(Dialog, 1) << c.talks;
    EXPECT_EQ(TalkNum, c.menu);
    // The three choices stand in text slots 10 to 12. For the first menu slot 10 must read [voice
    // 736], the line that choice then speaks.
    for (size_t k = 0; k < 3; ++k)
      EXPECT_EQ(std::string(scene.Slot(10 + int32_t(k))), std::string("[voice ") + c.choices[k] + "]");
  }
  // The fourth talk, and a kick at either biscuit: a refusal, then the throw-out.
  struct Refusal {
    int32_t verb, object;
  };
  for (const Refusal& r : {Refusal{5, 7}, Refusal{2, 7}, Refusal{2, 8}}) {
    // With 3 talks done no menu is left. PRE_SKIPTALK at 0 makes the landing in the yard speak its
    // first line, 798, which is checked below.
    TALK_NC_MDE = 3;
    PRE_SKIPTALK = 0;
    Enter(51, 0, 49);
    const Watched w = Act(scene, r.verb, r.object);
    EXPECT_TRUE(RAND_NC_MDE >= 0 && RAND_NC_MDE <= 2);
    // The refusal is drawn at random, so the test reads the draw afterwards: a RAND_NC_MDE of 1
    // must have said 767.
    EXPECT_TRUE(w.Said(std::to_string(766 + RAND_NC_MDE))) << r.verb << " " << r.object;
    EXPECT_TRUE(Dispatched(51, 13, 24, 100) && Dispatched(51, 13, 25, 100));
    EXPECT_EQ(Loc, 54);
    EXPECT_EQ(oldroom, 51);
    EXPECT_EQ(PRE_SKIPPED, 0) << "the yard has played the landing";
    EXPECT_EQ(PRE_SKIP, 1);
    // The same run goes on through the change of location, so the lines heard in the street and in
    // the yard are both in w.
    EXPECT_TRUE(w.Said("798"));
    EXPECT_EQ(zeb_gfx_off, 0);
  }
}

TEST_F(ClubFront, EveryChoiceOfTheDoorBiscuitsMenusRunsToItsEnd) {
  struct Case {
    int32_t talks, choice;
    std::vector<const char*> lines;
    bool thrown_out;
  };
  // Three choices end in the yard: the third of the first two menus and the first of the last. The
  // other six leave the hero in the street.
  const Case cases[] = {
      {0, 1, {"736", "737", "735", "738", "739"}, false},
      {0, 2, {"740", "741", "742", "743"}, false},
      {0, 3, {"744", "745", "746"}, true},
      {1, 1, {"747", "748", "735", "749", "750"}, false},
      {1, 2, {"751", "752", "735", "753", "754"}, false},
      {1, 3, {"755", "756", "757"}, true},
      {2, 1, {"758"}, true},
      {2, 2, {"762", "763"}, false},
      {2, 3, {"764", "765"}, false},
  };
  for (const Case& c : cases) {
    TALK_NC_MDE = c.talks;
    // Cleared so that a throw-out in an earlier case cannot pass for one in this case.
    PRE_SKIPPED = 0;
    Enter(51, 0, 49);
    Act(scene, 5, 7);
    ASSERT_EQ(Dialog, 1);
    scene.Choose(c.choice);
    // Holds only what follows the choice; the lines that opened the talk were returned by Act and
    // dropped.
    const Watched w = RunWatched(scene);
    for (const char* l : c.lines) EXPECT_TRUE(w.Said(l)) << c.talks << " " << c.choice << " " << l;
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(Loc, c.thrown_out ? 54 : 51) << c.talks << " " << c.choice;
    // Checked both ways: step 25 must run for a throw-out and must not run for the other choices.
    EXPECT_EQ(Dispatched(51, 13, 25, 100), c.thrown_out);
  }
}

TEST_F(ClubFront, KickingTheDoorStopsTheBiscuitsTalkOnlyWhileTheyStandThere) {
  for (int32_t taken : {0, 1}) {
    TAKEN_VEG_COVER = taken;
    Enter(51, 0, 49);
    StringsOff();
    scene.Click(2, 4);
    // Step 252 has no row: the chain ends there.
    RunChecked(scene, {.rowless_step = {51, 252, 100}});
    // With the cover still there the kick runs steps 153 and 252. Once it is taken neither runs,
    // and the allowance for the missing row goes unused.
    EXPECT_EQ(Dispatched(51, 13, 153, 100), taken == 0);
    EXPECT_EQ(Dispatched(51, 13, 252, 100), taken == 0);
    EXPECT_EQ(qelrep, 0);
    EXPECT_EQ(Loc, 51);
  }
}

TEST_F(ClubFront, TheCrowbarLiftsTheCoverOnceAndStaysInTwoPockets) {
  Enter(51, 0, 49);
  Carry(29);
  const Watched w = Act(scene, 4, 3, 29);
  EXPECT_EQ(NC_MDE_CROWBAR_USED, 1);
  for (const char* l : {"853a", "854", "855a", "858", "859a", "860"}) EXPECT_TRUE(w.Said(l)) << l;
  EXPECT_TRUE(Dispatched(51, 13, 7, 3));
  EXPECT_EQ(zeb_gfx_off, 0);
  // The crowbar keeps its extra use, and the scene gives it back once more.
  EXPECT_EQ(PocketsWith(29), 2);
  // Lifting and taking are separate steps: this one sets NC_MDE_CROWBAR_USED only, and the cover
  // still has to be picked up.
  EXPECT_EQ(TAKEN_VEG_COVER, 0);
  Carry(29);
  EXPECT_TRUE(Act(scene, 4, 3, 29).Said("815"));
  EXPECT_EQ(PocketsWith(29), 2) << "a second use takes nothing and gives nothing";
}

TEST_F(ClubFront, TheCoverIsTakenOnlyOnceLiftedAndLeadsIntoTheClub) {
  // Not lifted: taken neither by hand nor by use.
  for (int32_t verb : {3, 4}) {
    // Relies on NC_MDE_CROWBAR_USED still being 0, so this loop has to stay ahead of the cases
    // that set it.
    Enter(51, 0, 49);
    EXPECT_TRUE(Act(scene, verb, 3).Said("815")) << verb;
    EXPECT_EQ(TAKEN_VEG_COVER, 0);
  }
  // Lifted: the cover (item 27), the door biscuits' talk for one who was never inside, and the
  // entrance hall.
  struct Case {
    int32_t verb, entered;
  };
  // Taking and using both work once the cover is lifted. The third case differs only in
  // ENTERED_NIGHTCLUB, which leaves out the talk.
  for (const Case& c : {Case{3, 0}, Case{4, 0}, Case{3, 1}}) {
    NC_MDE_CROWBAR_USED = 1;
    TAKEN_VEG_COVER = 0;
    ENTERED_NIGHTCLUB = c.entered;
    // Emptied for each case, or the covers taken in earlier rounds would be counted with this one.
    InventPockets.fill(0);
    Enter(51, 0, 49);
    StringsOff();
    scene.Click(c.verb, 3);
    const Watched w = RunWatched(scene, false, 12000);   // the long talk at the hole
    EXPECT_EQ(TAKEN_VEG_COVER, 1);
    EXPECT_EQ(PocketsWith(27), 1);
    const bool talk = c.entered == 0;
    for (const char* l : {"779", "780", "781", "782", "783", "784", "786", "787", "789"})
      EXPECT_EQ(w.Said(l), talk) << c.verb << " " << c.entered << " " << l;
    // Step 335 is reached with or without the talk, and the hero ends in the entrance hall either
    // way.
    EXPECT_TRUE(Dispatched(51, 13, 335, 3));
    EXPECT_EQ(Loc, 48);
    EXPECT_EQ(oldroom, 51);
  }
  // Afterwards the biscuits and the cover are gone; the door leads in on day 1 only.
  day = 1;
  // Builds on the last case, which left TAKEN_VEG_COVER at 1. The street is entered from 49, so an
  // oldroom of 51 could come only from the door.
  Enter(51, 0, 49);
  EXPECT_EQ(CANCELOBJECTLIST[3], 1);
  Act(scene, 4, 4);
  EXPECT_EQ(Loc, 48);
  EXPECT_NE(oldroom, 51) << "the door does not count as leaving the street";
}

TEST_F(ClubFront, TheStreetsExits) {
  struct Case {
    int32_t area, location;
  };
  for (const Case& c : {Case{8, 53}, Case{7, 54}, Case{0, 49}}) {
    // Each walk ends in another location, so the street has to be entered again for the next area.
    Enter(51, 0, 49);
    WalkTo(scene, c.area);
    EXPECT_EQ(Loc, c.location) << c.area;
    EXPECT_EQ(oldroom, 51);
  }
}

// ---- 50: a placeholder ----

TEST_F(ClubFront, LocationFiftyNamesItsObjectAndAnswersNothingElse) {
  Enter(50, 0, 49);
  EXPECT_STREQ(ObjectLabel(1), "An object");
  // Calls the look at object 1 directly, at step 0. The result 2 is that of a call to which the
  // location has no answer.
  EXPECT_EQ(CallFunc(50, 1, 0, 1), 2);
}

}  // namespace
