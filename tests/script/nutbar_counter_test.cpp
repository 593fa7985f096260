// The nut bar's counter (35) through the location test seam: Regina's greeting and conversation 1
// by every choice, her later lines in turn, the drink and the number (item 16), the barmaid's food
// by conversations 2 and 3 to the baked beans and the veggie burger, the photographs and the way
// back to the hall; every scene under the scene checks.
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
#include "tools/mkcd/video_files.h"

namespace {

struct Counter : ::testing::Test {
  Scene scene{18};
  void SetUp() override { WriteNutbarLocations(scene); }
};

using Lines = std::vector<std::string>;

// The voices and captions a run to its end showed.
Lines Shown(Scene& scene) { return Ids(RunWatched(scene)); }

TEST_F(Counter, TheFirstVisitGreetsAndEveryAnswerEndsWithReginaWantingADrink) {
  struct Case {
    int32_t choice;
    Lines lines;
  };
  const Case cases[] = {{1, {"865", "866", "867", "868", "869", "870"}},
                        {2, {"871", "872", "873", "874"}},
                        {3, {"875", "876"}}};
  for (const Case& c : cases) {
    REG_GONE2 = 0;
    REG_WET = 0;
    Enter(35, 1, 41);
    EXPECT_EQ(loopsoundset, 1);
    EXPECT_EQ(Shown(scene), Lines{"864"});
    EXPECT_EQ(REG_GONE2, 1);
    ASSERT_EQ(Dialog, 1);
    EXPECT_EQ(TalkNum, 1);
    EXPECT_EQ(ChoiceCount, 3);
    scene.Choose(c.choice);
    const Lines lines = Shown(scene);
    for (const std::string& l : c.lines)
      EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << c.choice << " " << l;
    EXPECT_EQ(REG_WET, 1) << c.choice;
    EXPECT_EQ(Dialog, 0);
    EXPECT_EQ(Loc, 35);
  }
  // A later visit starts nothing by itself.
  Enter(35, 1, 41);
  EXPECT_TRUE(Shown(scene).empty());
  EXPECT_FALSE(Dispatched(35, 13, 50, 11));
}

TEST_F(Counter, WalkingOutDuringTheGreetingOffersTheConversationAgainNextTime) {
  REG_GONE2 = 0;
  REG_WET = 0;
  Enter(35, 1, 41);
  for (int32_t pass = 0; pass < 20 && REG_GONE2 == 0; ++pass) scene.Run(1);
  ASSERT_EQ(REG_GONE2, 1);
  Enter(41, 2, 35);   // out while she speaks
  RunWatched(scene);
  Enter(35, 1, 41);
  EXPECT_TRUE(Shown(scene).empty()) << "no second greeting";
  ASSERT_EQ(Dialog, 1);
  EXPECT_EQ(TalkNum, 1);
  scene.Choose(3);
  Shown(scene);
  EXPECT_EQ(REG_WET, 1);
}

TEST_F(Counter, TheDrinkSceneAgainHandsTheNumberOverOnlyOnce) {
  // Out after the hand-over, before Regina had gone: talking to her runs the drink scene again.
  REG_GONE2 = 1;
  REG_WET = 2;
  poke_inventory(16);
  Enter(35, 1, 41);
  const Lines lines = Ids(Act(scene, 5, 1));
  EXPECT_EQ(lines, (Lines{"881", "882", "883", "884"}));
  EXPECT_EQ(std::count(InventPockets.begin(), InventPockets.end(), 16), 1);
  EXPECT_EQ(REG_GONE2, 2);
}

TEST_F(Counter, ReginasLaterLinesGoRoundAndBeforeTheFirstTalkShesSilent) {
  REG_GONE2 = 1;
  REG_WET = 1;
  Enter(35, 1, 41);
  REG_WET = 0;   // as while her first conversation runs
  EXPECT_TRUE(Ids(Act(scene, 5, 1)).empty());
  REG_WET = 1;
  DB_TEMP = 0;
  for (const char* line : {"878", "879", "880", "878"})
    EXPECT_EQ(Ids(Act(scene, 5, 1)), Lines{line});
  EXPECT_EQ(DB_TEMP, 1);
  DB_TEMP = 7;   // outside the three: the hero only turns
  EXPECT_TRUE(Ids(Act(scene, 5, 1)).empty());
  EXPECT_EQ(Ids(Act(scene, 1, 1)), Lines{"526"});
}

TEST_F(Counter, TheDrinkGivesTheSuitesNumberAndReginaLeaves) {
  REG_GONE2 = 1;
  REG_WET = 1;
  Enter(35, 1, 41);
  const Lines lines = Shown(scene), drink = Ids(Act(scene, 5, 3));
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(drink, (Lines{"877", "881", "882", "883", "884"}));
  EXPECT_TRUE(Dispatched(35, 13, 12, 400)) << "the number full screen";
  EXPECT_TRUE(Holds(16));
  EXPECT_EQ(REG_WET, 2);
  EXPECT_EQ(REG_GONE2, 2);
  EXPECT_TRUE(Off(1));
  // Back later: no Regina, and the barmaid no longer pours.
  Enter(35, 1, 41);
  EXPECT_TRUE(Off(1));
}

// With sound on, a line waits for a hero animation started before it to end: the hero's endless
// talking video must go with his line, or the line and everything after it wait for ever.
TEST(CounterWithSound, EveryLineOfTheDrinkAndOfReginasConversationIsSpokenToItsEnd) {
  Scene scene{18, {}, true};
  WriteNutbarLocations(scene);
  std::string error;
  ASSERT_TRUE(mkcd_write_videos(scene.cd.dir.path, "nbb_bar", error)) << error;
  REG_GONE2 = 0;
  REG_WET = 0;
  Enter(35, 1, 41);
  EXPECT_EQ(Shown(scene), Lines{"864"});
  scene.Choose(2);
  EXPECT_EQ(Shown(scene), (Lines{"871", "872", "873", "874"}));
  EXPECT_EQ(REG_WET, 1);
  EXPECT_EQ(Ids(Act(scene, 5, 3)), (Lines{"877", "881", "882", "883", "884"}));
  EXPECT_TRUE(Holds(16));
  EXPECT_EQ(REG_GONE2, 2);
}

TEST_F(Counter, TheBarmaidsFoodByEveryWayThroughHerMenus) {
  struct Case {
    std::vector<int32_t> choices;   // menu 2, then menu 3 where it comes
    Lines lines;
    int32_t beans, burger;
  };
  const Case cases[] = {
      {{2}, {"899", "891", "892", "893", "894", "895"}, 1, 0},
      {{1, 1}, {"888", "889", "890", "891", "895"}, 1, 0},
      {{1, 3}, {"888", "889", "899", "891", "895"}, 1, 0},
      {{1, 2}, {"888", "889", "896", "vegburg1", "898"}, 0, 1},
  };
  for (const Case& c : cases) {
    REG_GONE2 = 2;
    REG_WET = 2;
    EATEN_BEANS = 0;
    EATEN_VB = 0;
    Enter(35, 1, 41);
    Lines lines = Ids(Act(scene, 5, 3));
    EXPECT_EQ(lines, (Lines{"886", "887"}));
    for (int32_t choice : c.choices) {
      ASSERT_EQ(Dialog, 1);
      scene.Choose(choice);
      const Lines more = Shown(scene);
      lines.insert(lines.end(), more.begin(), more.end());
    }
    for (const std::string& l : c.lines)
      EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << c.choices.size() << " " << l;
    EXPECT_EQ(EATEN_BEANS, c.beans);
    EXPECT_EQ(EATEN_VB, c.burger);
    EXPECT_EQ(loopsoundset, c.burger == 1 ? 0 : 1) << "the burger stops the bar's loop";
    EXPECT_EQ(zeb_gfx_off, 0);
    EXPECT_EQ(Dialog, 0);
  }
}

TEST_F(Counter, AfterTheBeansTheBarmaidsGreetingDependsOnThePoolHall) {
  struct Case {
    int32_t pool_hall;
    Lines lines;
    int32_t burger;
  };
  const Case cases[] = {{0, {"909", "910"}, 0}, {1, {"911", "912", "913", "914", "vegburg1", "898"}, 1}};
  for (const Case& c : cases) {
    REG_GONE2 = 2;
    EATEN_BEANS = 1;
    EATEN_VB = 0;
    TRIEDENTRY_POOLHALL = c.pool_hall;
    Enter(35, 1, 41);
    EXPECT_EQ(Ids(Act(scene, 5, 3)), c.lines);
    EXPECT_EQ(EATEN_VB, c.burger);
  }
  // After the burger: no barmaid, no loop.
  Enter(35, 1, 41);
  EXPECT_TRUE(Off(3));
  EXPECT_EQ(loopsoundset, 0);
}

TEST_F(Counter, TheBarmaidOnlyTurnsTheHeroWhileThereIsNothingToServe) {
  REG_GONE2 = 1;
  REG_WET = 1;
  Enter(35, 1, 41);
  REG_WET = 0;   // as while Regina's first conversation runs
  EXPECT_TRUE(Ids(Act(scene, 5, 3)).empty());
  EXPECT_EQ(Ids(Act(scene, 1, 3)), Lines{"885"});
}

TEST_F(Counter, ThePhotographsAnswerEveryVerbAndClearTheirLine) {
  struct Case {
    int32_t verb;
    const char* line;
    int32_t step;
  };
  REG_GONE2 = 1;
  REG_WET = 1;   // her first conversation held
  Enter(35, 1, 41);
  for (const Case& c : {Case{1, "861", 1}, Case{5, "862", 2}, Case{4, "863", 3}, Case{3, "863", 4}}) {
    EXPECT_EQ(Ids(Act(scene, c.verb, 2)), Lines{c.line}) << c.verb;
    EXPECT_TRUE(Dispatched(35, 13, c.step, 2)) << "the line is cleared by the step after it";
  }
}

TEST_F(Counter, FloorOneLeadsBackToTheHall) {
  REG_GONE2 = 1;
  REG_WET = 1;   // her first conversation held
  Enter(35, 1, 41);
  WalkTo(scene, 1);
  EXPECT_EQ(Loc, 41);
  EXPECT_EQ(oldroom, 35);
  EXPECT_EQ(HotSpot, 2);
}

}  // namespace
