// The street corner (22) through the location test seam: the set-up by the bum's state, the first
// arrival's exchange at the stand, the pager and the taxi of stand 4 with its two menus and the
// ride, the bum's speech, menu and random lines, the trick with item 18 and the button (item 44),
// and the exits.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/calllib.h"
#include "engine/daycycle.h"
#include "engine/hero.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/verbs.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/corner_scene.h"

namespace {

// Plays the street corner from entry to exit by setting story flags, entering the location,
// running frame passes and checking which lines were said and which handler events ran. The flags
// are globals shared by the cases, so a case sets the ones it depends on before it enters. A menu
// answer is given with Choose after a run has stopped with Dialog at 1, and a second run then
// plays the answer out. Tests that need neither the first arrival's exchange nor the taxi's
// arrival begin with Revisit.
struct StreetCorner : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteCornerLocations(scene); }
  void TearDown() override { TaxiSeedSource = saved_seed; }
  // Initialised when the fixture is built, before the test body runs, so it holds the source that
  // was in place before a test swaps in its own.
  uint32_t (*saved_seed)() = TaxiSeedSource;
};

// A later visit on foot: no exchange at the stand, no arrival by taxi.
void Revisit() {
  // A non-zero count marks the first visit as past; the set-up then raises it to 2. Room 24 is,
  // with 16, one of the two neighbours whose arrivals count as on foot.
  STCNR_COUNT = 1;
  Enter(22, 0, 24);
}

// Choice k + 1 of the menu on screen ("" when none).
std::string Choice(const Scene& scene, int32_t k) { return scene.Slot(10 + k); }

TEST_F(StreetCorner, TheSetUpShowsTheBumTheButtonOrNeitherByHisState) {
  struct Case {
    int32_t gone;
    bool bum, button;
  };
  // PRE_POTATO_GONE has three states: 1 the bum is there, 0 he has left the button behind, 2 the
  // button has been taken too.
  const Case cases[] = {{1, true, false}, {0, false, true}, {2, false, false}};
  for (const Case& c : cases) {
    PRE_POTATO_GONE = c.gone;
    // Cleared so that the 1 checked below can only come from this case's set-up.
    DT_STCNR_VIS = 0;
    Revisit();
    EXPECT_EQ(DT_STCNR_VIS, 1);
    EXPECT_EQ(STCNR_COUNT, 2) << "every set-up counts the visit";
    // An entry of 1 takes the object out of play and 0 leaves it in. With state 1, entries 3 and 4
    // are therefore 0 and entry 7 is 1.
    for (int32_t object : {3, 4}) EXPECT_EQ(CANCELOBJECTLIST[size_t(object)], c.bum ? 0 : 1) << c.gone;
    EXPECT_EQ(CANCELOBJECTLIST[7], c.button ? 0 : 1) << c.gone;
    for (int32_t object : {1, 5, 6, 8}) EXPECT_EQ(CANCELOBJECTLIST[size_t(object)], 1) << object;
    EXPECT_EQ(CANCELOBJECTLIST[2], 0);
    EXPECT_STREQ(ObjectLabel(2), "Lionel's Pager");
    EXPECT_STREQ(ObjectLabel(4), "Potato Bum");
    EXPECT_STREQ(ObjectLabel(7), "Button");
    EXPECT_EQ(exitfloorpoint, (std::array<int32_t, 5>{1, 7, 65535, 65535, 65535}));
    EXPECT_EQ(qelrep, 0) << "a later visit on foot schedules nothing";
  }
}

// The visit counter stops at its largest value instead of overflowing.
TEST_F(StreetCorner, TheVisitCounterStopsAtItsLargestValue) {
  // Adding one here would overflow a signed integer, which is undefined behaviour in C++.
  STCNR_COUNT = INT32_MAX;
  Enter(22, 0, 24);
  EXPECT_EQ(STCNR_COUNT, INT32_MAX);
}

TEST_F(StreetCorner, TheFirstArrivalOnFootOpensTheExchangeAndEachAnswerRunsToItsEnd) {
  struct Case {
    int32_t from, choice;
    std::vector<const char*> lines;
    int32_t last_step, last_sequence;
  };
  // Each origin is paired with one answer, so two runs cover both neighbours on foot and both
  // answers.
  const Case cases[] = {
      {24, 1, {"loc22row4", "loc22row5", "loc22row6", "loc22row7", "loc22row8", "loc22row9"}, 7, 1},
      {16, 2, {"loc22row11", "loc22row12"}, 4, 2},
  };
  for (const Case& c : cases) {
    STCNR_COUNT = 0;
    Enter(22, 0, c.from);
    // The hero is hidden as soon as the corner is entered, before a pass has run, and must be
    // shown again once the exchange is over.
    EXPECT_EQ(zeb_gfx_off, 1);
    RunWatched(scene);
    // The last two arguments are the step and the sequence of a scheduled event (Func 13); here
    // step 1 of sequence 1.
    EXPECT_TRUE(Dispatched(22, 13, 1, 1));
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 0);
    EXPECT_EQ(Choice(scene, 0), "[caption loc22row4]");
    EXPECT_EQ(Choice(scene, 1), "[caption loc22row11]");
    scene.Choose(c.choice);
    const Watched w = RunWatched(scene);
    for (const char* l : c.lines) EXPECT_TRUE(w.Said(l)) << c.choice << " " << l;
    // Reaching the last step shows that the chain was not cut short: step 7 of sequence 1 for the
    // first answer, step 4 of sequence 2 for the second.
    EXPECT_TRUE(Dispatched(22, 13, c.last_step, c.last_sequence)) << c.choice;
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(zeb_gfx_off, 0);
    EXPECT_EQ(Loc, 22);
  }
}

TEST_F(StreetCorner, AnyOtherArrivalPlaysTheTaxiArrivalAndThePagerThenRefuses) {
  // First visit by taxi (oldroom -2) and a first visit from elsewhere: the arrival, no menu.
  for (int32_t from : {-2, 12}) {
    // Reset for each origin, because the previous arrival has already raised the count.
    STCNR_COUNT = 0;
    Enter(22, 0, from);
    RunWatched(scene);
    EXPECT_TRUE(Dispatched(22, 13, 1, 950)) << from;
    EXPECT_FALSE(Dispatched(22, 13, 1, 1)) << from;
    EXPECT_EQ(Dialog, 0);
    // Act takes the verb, the object and, where needed, the item: 1 looks, 3 picks up, 4 uses, 5
    // talks. This uses the pager, object 2.
    const Watched w = Act(scene, 4, 2);
    EXPECT_TRUE(w.Said("87")) << from;
    EXPECT_FALSE(w.Said("88")) << from;
  }
}

TEST_F(StreetCorner, ThePagerCallsTheTaxiOnlyOnALaterVisitOnFootAndTheMenuFollowsTheNutBar) {
  struct Case {
    int32_t count, from, nut_bar;
    bool taxi;
    std::vector<const char*> menu;
  };
  // A visited nut bar slips 1287 in before 1288, which moves the refusal from choice 4 to choice
  // 5. The last case is a later visit but by taxi, so a raised count alone is not enough to call
  // one.
  const Case cases[] = {
      {1, 24, 0, true, {"1287a", "1276", "1277", "1288"}},
      {1, 16, 1, true, {"1287a", "1276", "1277", "1287", "1288"}},
      {1, -2, 0, false, {}},
  };
  for (const Case& c : cases) {
    STCNR_COUNT = c.count;
    NB_BAR_VISITED = c.nut_bar;
    Enter(22, 0, c.from);
    RunWatched(scene);
    EXPECT_TRUE(Act(scene, 1, 2).Said("86"));
    const Watched w = Act(scene, 4, 2);
    EXPECT_EQ(w.Said("88"), c.taxi) << c.from;
    EXPECT_EQ(w.Said("87"), !c.taxi) << c.from;
    if (!c.taxi) {
      EXPECT_EQ(Dialog, 0);
      continue;
    }
    EXPECT_TRUE(Dispatched(22, 13, 3, 80));
    ASSERT_EQ(Dialog, 1);
    // TalkNum names the menu and is not its length: the bum's first menu is number 1 and has three
    // choices.
    EXPECT_EQ(TalkNum, c.nut_bar == 0 ? 4 : 5);
    for (size_t k = 0; k < c.menu.size(); ++k) EXPECT_EQ(Choice(scene, int32_t(k)), std::string("[voice ") + c.menu[k] + "]");
    // The slot after the last expected choice must be empty, which rules out an extra entry.
    EXPECT_EQ(Choice(scene, int32_t(c.menu.size())), "");
  }
}

// At namespace scope because TaxiSeedSource is a plain function pointer, and a lambda converts to
// one only if it captures nothing.
uint32_t g_seed = 1;

TEST_F(StreetCorner, TheTaxiGoesToAnotherStandNeverWhereItWasAskedNorBackHere) {
  TaxiSeedSource = [] { return g_seed; };
  // Where each stand lies by its index: 0 gallery, 1 hall, 2 tower block, 3 night club, 5 nut bar.
  constexpr int32_t kStand[6] = {3, 77, 109, 56, 22, 7};
  struct Case {
    int32_t day, nut_bar, choice, chosen;
  };
  // The choice is not the stand's index: choices 1, 2, 3 and 4 store 1, 2, 0 and 5. Choice 4 means
  // the nut bar only when NB_BAR_VISITED is 1; otherwise it declines the ride.
  const Case cases[] = {{1, 0, 1, 1}, {2, 0, 2, 2}, {1, 0, 3, 0}, {3, 1, 4, 5}, {3, 1, 1, 1}};
  std::set<int32_t> all;
  for (const Case& c : cases) {
    std::set<int32_t> reached;
    // Eight fixed seeds keep the run repeatable while still varying the draw.
    for (g_seed = 1; g_seed <= 8; ++g_seed) {
      day = c.day;
      NB_BAR_VISITED = c.nut_bar;
      Revisit();
      RepNow(22, 3, 0, 80);   // the taxi has drawn up: straight to its menu
      RunWatched(scene, true);
      ASSERT_EQ(TalkNum, c.nut_bar == 0 ? 4 : 5);
      scene.Choose(c.choice);
      RunWatched(scene, true);
      EXPECT_EQ(TAXILOC_CHOSEN, c.chosen);
      // The value -2 tells the next location that the hero came by taxi.
      EXPECT_EQ(oldroom, -2);
      EXPECT_NE(Loc, 22) << "day " << c.day << " choice " << c.choice;
      // Asking for the hall (choice 1, index 1) must not end in 77, nor in 22, which is index 4 of
      // the table.
      EXPECT_NE(Loc, kStand[c.chosen]) << "day " << c.day << " choice " << c.choice;
      EXPECT_TRUE(Dispatched(22, 13, 1, 4000));
      reached.insert(Loc);
      all.insert(Loc);
    }
    // A destination that ignored the seed would leave a single entry here.
    EXPECT_GE(reached.size(), 2u) << "day " << c.day << " choice " << c.choice;
  }
  for (int32_t at : all) EXPECT_TRUE(at == 3 || at == 77 || at == 109 || at == 56 || at == 7) << at;
}

TEST_F(StreetCorner, DecliningTheRideSendsTheTaxiAwayAndShowsTheHero) {
  struct Case {
    int32_t nut_bar, choice, sequence;
  };
  for (const Case& c : {Case{0, 4, 3636}, Case{1, 5, 6363}}) {
    // A marker: none of the rides tested above stores 3, so finding it afterwards shows that
    // declining left the choice alone.
    TAXILOC_CHOSEN = 3;
    NB_BAR_VISITED = c.nut_bar;
    Revisit();
    RepNow(22, 3, 0, 80);
    RunWatched(scene, true);
    scene.Choose(c.choice);
    const Watched w = RunWatched(scene);
    EXPECT_TRUE(w.Said("1288"));
    EXPECT_TRUE(Dispatched(22, 13, 1, c.sequence));
    EXPECT_FALSE(Dispatched(22, 13, 1, 4000));
    EXPECT_EQ(TAXILOC_CHOSEN, 3);
    EXPECT_EQ(Loc, 22);
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(zeb_gfx_off, 0);
  }
}

TEST_F(StreetCorner, LookingAtTheBumAddsALineOnceThePickledThingsAreKnown) {
  // Objects 3 and 4 both stand for the bum and must answer alike.
  for (int32_t object : {3, 4})
    for (int32_t pickled : {0, 1}) {
      PICKLED_THINGS = pickled;
      Revisit();
      const Watched w = Act(scene, 1, object);
      EXPECT_TRUE(w.Said("399")) << object;
      EXPECT_EQ(w.Said("400"), pickled == 1) << object << " " << pickled;
    }
}

TEST_F(StreetCorner, TheBumsFirstTalkEndsInAMenuWhoseAnswersRunToTheirEnd) {
  struct Case {
    int32_t choice;
    std::vector<const char*> lines;
    int32_t last_step, last_sequence;
  };
  const Case cases[] = {
      {1, {"loc22row47", "loc22row48", "loc22row49", "loc22row50"}, 4, 3},
      {2, {"loc22row51", "loc22row52", "loc22row53", "loc22row54"}, 4, 200},
      {3, {"loc22row56", "loc22row57"}, 3, 200},
  };
  for (const Case& c : cases) {
    // The first talk sets this to 1, and a later case would then get a random line instead of the
    // menu.
    DT_STCNR_TALK = 0;
    Revisit();
    const Watched first = Act(scene, 5, 4);
    EXPECT_EQ(DT_STCNR_TALK, 1);
    EXPECT_TRUE(first.Said("loc22row45"));
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 1);
    const char* choices[] = {"loc22row47", "loc22row51", "loc22row56"};
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(Choice(scene, k), std::string("[caption ") + choices[k] + "]");
    scene.Choose(c.choice);
    const Watched w = RunWatched(scene);
    for (const char* l : c.lines) EXPECT_TRUE(w.Said(l)) << c.choice << " " << l;
    // The second and third answers finish in sequence 200, which also closes the random lines; the
    // first finishes in sequence 3.
    EXPECT_TRUE(Dispatched(22, 13, c.last_step, c.last_sequence)) << c.choice;
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(zeb_gfx_off, 0);
  }
}

TEST_F(StreetCorner, LaterTalksGiveOneOfFiveLinesDrawnAnewEachTime) {
  const char* kLines[5] = {"412", "413", "414", "415", "416"};
  DT_STCNR_TALK = 1;
  Revisit();
  std::set<int32_t> drawn;
  for (int32_t i = 0; i < 12; ++i) {
    const Watched w = Act(scene, 5, 3);
    // The bounds are asserted, not just expected, because the value indexes kLines below.
    ASSERT_GE(RND_CHOICE, 0);
    ASSERT_LE(RND_CHOICE, 4);
    EXPECT_TRUE(w.Said(kLines[RND_CHOICE])) << RND_CHOICE;
    EXPECT_TRUE(Dispatched(22, 13, 2, 200));
    EXPECT_EQ(Dialog, 0);
    drawn.insert(RND_CHOICE);
  }
  // Twelve draws must give at least three different lines; a choice drawn once and kept would give
  // one.
  EXPECT_GE(drawn.size(), 3u);
}

TEST_F(StreetCorner, ItemEighteenTricksTheBumAwayAndLeavesTheButtonToBeTaken) {
  struct Case {
    int32_t object, choice;
    std::vector<const char*> lines;
  };
  const Case cases[] = {{3, 1, {"loc22row66", "loc22row67", "loc22row68"}},
                        {4, 2, {"loc22row70", "loc22row71", "loc22row72", "loc22row73"}},
                        {3, 3, {"loc22row75", "loc22row77"}}};
  for (const Case& c : cases) {
    // The previous case left this at 0, so the bum has to be put back before the set-up runs.
    PRE_POTATO_GONE = 1;
    Revisit();
    // Given again in each case, since the trick uses the item up.
    Carry(18);
    const Watched trick = Act(scene, 4, c.object, 18);
    EXPECT_TRUE(trick.Said("loc22row64"));
    EXPECT_EQ(object_in_inventory(18), 0) << "its one use is spent";
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 2);
    scene.Choose(c.choice);
    const Watched w = RunWatched(scene);
    for (const char* l : c.lines) EXPECT_TRUE(w.Said(l)) << c.choice << " " << l;
    EXPECT_EQ(PRE_POTATO_GONE, 0);
    EXPECT_EQ(CANCELOBJECTLIST[3], 1);
    EXPECT_EQ(CANCELOBJECTLIST[4], 1);
    // The button comes into play in the same visit, without a new set-up.
    EXPECT_EQ(CANCELOBJECTLIST[7], 0);
    EXPECT_EQ(zeb_gfx_off, 0);
  }
  // The button the last answer left: a look, then the pick-up gives item 44.
  const Watched look = Act(scene, 1, 7);
  EXPECT_TRUE(look.Said("427"));
  EXPECT_TRUE(Dispatched(22, 13, 2, 500));
  // Relies on the last case above having left the state at 0 with the hero still at the corner;
  // the pick-up moves it on to 2.
  Act(scene, 3, 7);
  EXPECT_EQ(object_in_inventory(44), 1);
  EXPECT_EQ(PRE_POTATO_GONE, 2);
  // Back again: neither the bum nor the button.
  Revisit();
  for (int32_t object : {3, 4, 7}) EXPECT_EQ(CANCELOBJECTLIST[size_t(object)], 1) << object;
}

TEST_F(StreetCorner, TheExitsLeadToTheTvShopsFrontAndTheCrossing) {
  struct Case {
    int32_t area, location;
  };
  // Areas 1 and 7 are the two exit areas the set-up lists, and they lead to the same rooms whose
  // arrivals count as on foot.
  for (const Case& c : {Case{1, 24}, Case{7, 16}}) {
    Revisit();
    ClearContinuation();
    WalkOnto(22, c.area);
    EXPECT_EQ(Loc, c.location) << c.area;
    EXPECT_EQ(oldroom, 22);
  }
}

// With sound on, a line whose voice file is not on the CD is passed over: the scene goes on once
// its subtitle has been typed and read.
TEST(StreetCornerSound, AMissingVoiceFilePlaysAsFinished) {
  // Builds its own scene, because the fixture's has sound off, and so must write the location
  // files itself.
  Scene scene(18, {}, true);
  WriteCornerLocations(scene);
  DT_STCNR_TALK = 1;
  STCNR_COUNT = 1;
  Enter(22, 0, 24);
  const Watched w = Act(scene, 5, 3);
  EXPECT_TRUE(Dispatched(22, 13, 2, 200)) << "the talking loop ended after the line";
  EXPECT_EQ(w.lines.size(), 1u);
  // Nothing may stay scheduled, or the scene would still be waiting on the missing voice.
  EXPECT_EQ(qelrep, 0);
}

}  // namespace
