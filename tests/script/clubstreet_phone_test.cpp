// The phone box (53) and the skip yard (54) through the location test seam: the phone screen and
// the fifth number, the coin and the card; the landing after a throw-out with its seven lines,
// the skip's replies, the dustbin, the litter and the crowbar; the exits of both.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "screens/overlays.h"
#include "screens/qelbert2.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/clubstreet_scene.h"

namespace {

struct ClubPhone : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteClubStreetLocations(scene); }
  // The prepared overlay results are global, so a number phoned in one test would otherwise still
  // be there in the next.
  void TearDown() override { NextOverlayResults = {}; }
};

// ---- 53: the phone box ----

TEST_F(ClubPhone, ThePhoneBoxShowsTheCardAndTheCoinWhileTheyAreInTheBox) {
  struct Case {
    int32_t card, coin;
  };
  // The third case has the card without the coin, which shows that each object follows its own
  // flag.
  for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{1, 0}}) {
    QEL_PHONE_CARD = c.card;
    QEL_PHONE_COIN = c.coin;
    Enter(53, 0, 51);
    EXPECT_STREQ(ObjectLabel(1), "Telephone");
    EXPECT_STREQ(ObjectLabel(3), "Return box");
    EXPECT_EQ(CANCELOBJECTLIST[2], c.card == 1 ? 0 : 1);
    EXPECT_EQ(CANCELOBJECTLIST[4], c.coin == 1 ? 0 : 1);
    // The return box is on after every set-up, even with the coin gone. Taking the coin turns it
    // off only for that visit.
    EXPECT_EQ(CANCELOBJECTLIST[3], 0);
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{1, 2, 65535, 65535, 65535}));
  }
}

TEST_F(ClubPhone, OnlyTheFifthNumberSetsTheFlagAndSpeaksItsLine) {
  // PHONED_NCS is not cleared between rounds, so the numbers that must leave it at 0 have to come
  // before the first 5.
  for (int32_t reached : {0, 1, 2, 3, 4, 5, 5}) {
    QEL_PHONE_CARD = 1;
    QEL_PHONE_COIN = 0;
    Enter(53, 0, 51);
    // Has to be set before the telephone is used, as it stands for the number reached on the phone
    // screen.
    NextOverlayResults.phoned = reached;
    // A value of -1 is neither answer, so the 1 and 0 expected below prove that this call set
    // both.
    qelcango1 = qelcds = -1;
    const Watched w = Act(scene, 4, 1);
    EXPECT_TRUE(Dispatched(53, 13, 1, 1));
    EXPECT_EQ(qelcango1, 1) << "the card is shown";
    EXPECT_EQ(qelcds, 0) << "the coin is gone";
    EXPECT_EQ(w.Said("792"), reached == 5) << reached;
    // Numbers 1-4 leave no trace; a second call of the fifth keeps the flag.
    EXPECT_EQ(PHONED_NCS, reached == 5 ? 1 : 0) << reached;
    EXPECT_EQ(zeb_gfx_off, 0);
    EXPECT_EQ(Loc, 53);
  }
}

TEST_F(ClubPhone, TheCoinGivesTwoInMoneyOnce) {
  Enter(53, 0, 51);
  EXPECT_TRUE(Act(scene, 1, 3).Said("796"));
  // Kept from before the coin is taken, so the test does not depend on the starting sum. The
  // second attempt must still give two more than this, not four.
  const int32_t money = zebmoney;
  Act(scene, 3, 3);
  EXPECT_EQ(zebmoney, money + 2);
  EXPECT_EQ(QEL_PHONE_COIN, 0);
  EXPECT_TRUE(Dispatched(53, 13, 2, 3));
  EXPECT_EQ(CANCELOBJECTLIST[3], 1);
  // Afterwards the box says nothing and gives nothing, also on a later visit.
  Enter(53, 0, 51);
  EXPECT_TRUE(Act(scene, 1, 3).lines.empty());
  Act(scene, 3, 3);
  EXPECT_EQ(zebmoney, money + 2);
}

TEST_F(ClubPhone, TheCardIsLookedAtAndTakenAsItemTwenty) {
  Enter(53, 0, 51);
  Act(scene, 1, 2);
  // Looking leaves the card in the box; only taking it clears the flag.
  EXPECT_EQ(QEL_PHONE_CARD, 1);
  Act(scene, 3, 2);
  // The taking is a chain of two steps on object 2, and the hero is drawn again by its end.
  EXPECT_TRUE(Dispatched(53, 13, 1, 2) && Dispatched(53, 13, 2, 2));
  EXPECT_EQ(QEL_PHONE_CARD, 0);
  EXPECT_EQ(PocketsWith(20), 1);
  EXPECT_EQ(CANCELOBJECTLIST[2], 1);
  EXPECT_EQ(zeb_gfx_off, 0);
}

TEST_F(ClubPhone, ThePhoneBoxsLookAndExits) {
  Enter(53, 0, 51);
  EXPECT_TRUE(Act(scene, 1, 1).Said("797"));
  struct Case {
    int32_t area, location;
  };
  for (const Case& c : {Case{1, 56}, Case{2, 51}}) {
    NC_TOS_VISITED = 1;
    Enter(53, 0, 51);
    WalkTo(scene, c.area);
    EXPECT_EQ(Loc, c.location) << c.area;
    EXPECT_EQ(oldroom, 53);
  }
}

// ---- 54: the skip yard ----

TEST_F(ClubPhone, EveryLandingSpeaksTheNextOfSevenLinesAndTheHeroGetsUp) {
  struct Case {
    int32_t talk;
    const char* line;
    int32_t next;
  };
  // The line is 798 plus PRE_SKIPTALK: a value of 4 says 802 and leaves 5. After 804 the count
  // returns to 0, so the eighth landing starts over.
  const Case cases[] = {{0, "798", 1}, {1, "799", 2}, {2, "800", 3}, {3, "801", 4},
                        {4, "802", 5}, {5, "803", 6}, {6, "804", 0}};
  for (const Case& c : cases) {
    PRE_SKIPPED = 1;
    // Starts at 2 so that the 1 expected after the entry can be seen to come from the landing.
    PRE_SKIP = 2;
    PRE_SKIPTALK = c.talk;
    Enter(54, 0, 51);
    // Looked at between Enter and the run: the set-up has already cleared the flag and hidden the
    // hero, while the line and step 2, after which he is drawn again, are still to come.
    EXPECT_EQ(PRE_SKIPPED, 0);
    EXPECT_EQ(PRE_SKIP, 1);
    EXPECT_EQ(zeb_gfx_off, 1);
    const Watched w = RunWatched(scene);
    EXPECT_TRUE(w.Said(c.line)) << c.talk;
    EXPECT_EQ(PRE_SKIPTALK, c.next);
    EXPECT_TRUE(Dispatched(54, 13, 2, 2));
    EXPECT_EQ(zeb_gfx_off, 0);
  }
  // An arrival without a throw-out plays nothing.
  PRE_SKIP = 2;
  // The last landing left PRE_SKIPPED at 0, so this is an ordinary arrival and PRE_SKIP keeps its
  // 2.
  Enter(54, 0, 51);
  RunWatched(scene);
  EXPECT_FALSE(Dispatched(54, 13, 1, 2));
  EXPECT_EQ(PRE_SKIP, 2);
}

TEST_F(ClubPhone, TheYardsSetUpByTheBinAndTheLitter) {
  struct Case {
    int32_t upright, junk;
    const char* litter;
  };
  // While the bin stands, objects 3 and 4 are the dustbin and the litter is off. Once it is down,
  // object 3 becomes part of the skip, 4 goes off and 5 comes on. The litter reads Crowbar only
  // while PRE_JUNK is 1.
  const Case cases[] = {{1, 0, "Litter"}, {0, 0, "Litter"}, {0, 1, "Crowbar"}, {0, 2, "Litter"}};
  for (const Case& c : cases) {
    BIN_UPRIGHT = c.upright;
    PRE_JUNK = c.junk;
    Enter(54, 0, 51);
    EXPECT_STREQ(ObjectLabel(5), c.litter);
    EXPECT_STREQ(ObjectLabel(3), c.upright == 1 ? "Dustbin" : "Skip");
    EXPECT_EQ(CANCELOBJECTLIST[4], c.upright == 1 ? 0 : 1);
    EXPECT_EQ(CANCELOBJECTLIST[5], c.upright == 1 ? 1 : 0);
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{0, 65535, 65535, 65535, 65535}));
  }
}

TEST_F(ClubPhone, TheSkipAndTheBinsAnswerByTheBinsState) {
  struct Case {
    int32_t upright, verb, object;
    const char* line;
  };
  // Object 3 answers for what it currently is: a look says 812 while the bin stands, but 805 once
  // it is down, the same line as the skip itself, object 2.
  const Case cases[] = {{1, 1, 1, "820"}, {1, 1, 2, "805"}, {1, 2, 2, "809"}, {1, 5, 2, "810"},
                        {1, 3, 2, "811"}, {1, 1, 3, "812"}, {0, 1, 3, "805"}, {0, 2, 3, "809"},
                        {1, 5, 3, "813"}, {0, 5, 3, "810"}, {1, 3, 3, "815"}, {0, 3, 3, "811"},
                        {1, 1, 4, "812"}, {1, 5, 4, "813"}, {1, 4, 4, "814"}, {1, 3, 4, "815"},
                        {1, 4, 2, "814"}, {1, 4, 3, "814"}};
  for (const Case& c : cases) {
    BIN_UPRIGHT = c.upright;
    Enter(54, 0, 51);
    EXPECT_TRUE(Act(scene, c.verb, c.object).Said(c.line)) << c.upright << " " << c.verb << " " << c.object;
    // None of these verbs moves the bin; the kick that does has its own test.
    EXPECT_EQ(BIN_UPRIGHT, c.upright);
  }
}

TEST_F(ClubPhone, UsingTheSkipOnceTheBinIsDownRunsThroughItsReplies) {
  struct Case {
    int32_t skip;
    const char* line;
    int32_t next;
  };
  // Only state 1 moves on: it says 807 and becomes 2, which repeats 808. A landing sets the state
  // to 1, so 807 can be heard again after a throw-out. State 3 says nothing.
  const Case cases[] = {{0, "806", 0}, {1, "807", 2}, {2, "808", 2}, {3, nullptr, 3}};
  // With the bin down object 3 is the skip too, so both objects must give the same replies.
  for (int32_t object : {2, 3})
    for (const Case& c : cases) {
      BIN_UPRIGHT = 0;
      PRE_SKIP = c.skip;
      Enter(54, 0, 51);
      const Watched w = Act(scene, 4, object);
      if (c.line != nullptr) {
        EXPECT_TRUE(w.Said(c.line)) << object << " " << c.skip;
      } else {
        EXPECT_TRUE(w.lines.empty()) << object << " " << c.skip;
      }
      EXPECT_EQ(PRE_SKIP, c.next);
    }
}

TEST_F(ClubPhone, AKickAtEitherBinKnocksItOverAndShowsTheLitter) {
  for (int32_t object : {3, 4}) {
    BIN_UPRIGHT = 1;
    Enter(54, 0, 51);
    EXPECT_EQ(CANCELOBJECTLIST[5], 1);
    Act(scene, 2, object);
    EXPECT_EQ(BIN_UPRIGHT, 0) << object;
    EXPECT_EQ(CANCELOBJECTLIST[4], 1);
    EXPECT_EQ(CANCELOBJECTLIST[5], 0);
    // The label changes during the visit, without a new set-up.
    EXPECT_STREQ(ObjectLabel(3), "Skip");
    EXPECT_EQ(zeb_gfx_off, 0);
  }
}

TEST_F(ClubPhone, TheLitterHidesTheCrowbarUntilLookedAtAndGivesItOnce) {
  struct Case {
    int32_t junk, verb;
    const char* line;   // nullptr: the verb's default reply
  };
  // Looking in state 0 and taking in state 1 are left out of the table, because both change
  // PRE_JUNK; they are played in order at the end.
  const Case cases[] = {{0, 5, nullptr}, {0, 2, nullptr}, {1, 5, "817"}, {1, 2, "819"}, {2, 5, nullptr},
                        {1, 1, "816"},   {2, 1, "821"},   {0, 4, "822"}, {1, 4, "818"}, {2, 4, "822"},
                        {0, 3, "823"},   {2, 3, "822"}};
  for (const Case& c : cases) {
    BIN_UPRIGHT = 0;
    PRE_JUNK = c.junk;
    Enter(54, 0, 51);
    const Watched w = Act(scene, c.verb, 5);
    if (c.line != nullptr) {
      EXPECT_TRUE(w.Said(c.line)) << c.junk << " " << c.verb;
    } else {
      // A default reply is not fixed here: some line must be heard, but neither of the two that
      // belong to the crowbar.
      for (const char* l : {"817", "819"}) EXPECT_FALSE(w.Said(l));
      EXPECT_FALSE(w.lines.empty()) << "a default reply " << c.junk << " " << c.verb;
    }
    EXPECT_EQ(PRE_JUNK, c.junk);
  }
  // The first look is the close-up that shows the crowbar; then it is taken as item 29.
  BIN_UPRIGHT = 0;
  PRE_JUNK = 0;
  Enter(54, 0, 51);
  // PRE_JUNK goes from 0 to 1 with this look and to 2 with the taking. The label follows it to
  // Crowbar and back to Litter.
  Act(scene, 1, 5);
  EXPECT_EQ(PRE_JUNK, 1);
  EXPECT_STREQ(ObjectLabel(5), "Crowbar");
  Act(scene, 3, 5);
  EXPECT_EQ(PRE_JUNK, 2);
  EXPECT_EQ(PocketsWith(29), 1);
  EXPECT_STREQ(ObjectLabel(5), "Litter");
  // In state 2 a further attempt says 822 and leaves the count of crowbars at one.
  EXPECT_TRUE(Act(scene, 3, 5).Said("822"));
  EXPECT_EQ(PocketsWith(29), 1);
}

TEST_F(ClubPhone, TheYardLeadsToTheStreet) {
  Enter(54, 0, 51);
  // Area 0 is the yard's single exit.
  WalkTo(scene, 0);
  EXPECT_EQ(Loc, 51);
  EXPECT_EQ(oldroom, 54);
}

// ---- 52: a placeholder ----

TEST_F(ClubPhone, LocationFiftyTwoNamesItsObjectAndAnswersNothingElse) {
  Enter(52, 0, 51);
  EXPECT_STREQ(ObjectLabel(1), "An object");
  // A direct call of talk on object 1; 2 again means that the location has no answer.
  EXPECT_EQ(CallFunc(52, 5, 0, 1), 2);
}

}  // namespace
