// The flags the area outside the night club shares with its neighbours, through the real rows on
// both sides: the phone box's fifth number lets the hero talk his way past the suite's guard in
// the nut bar.
#include <gtest/gtest.h>

#include "engine/calllib.h"
#include "engine/location.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "screens/overlays.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/clubstreet_scene.h"

namespace {

struct ClubStreetNeighbours : ::testing::Test {
  Scene scene{18};
  void SetUp() override {
    WriteClubStreetLocations(scene);
    WriteDemoLocations(scene, {39, 40, 41});
  }
  void TearDown() override { NextOverlayResults = {}; }
};

TEST_F(ClubStreetNeighbours, OnlyTheFifthNumberPhonedOpensTheSuiteGuardsFriendlyConversation) {
  struct Case {
    int32_t reached, menu;
  };
  for (const Case& c : {Case{5, 0}, Case{3, 1}}) {
    PHONED_NCS = 0;
    Enter(53, 0, 51);
    NextOverlayResults.phoned = c.reached;
    Act(scene, 4, 1);
    EXPECT_EQ(PHONED_NCS, c.reached == 5 ? 1 : 0);
    // Later, at the door of the suite.
    Enter(39, 2, 41);
    Act(scene, 5, 2, 0, true);
    ASSERT_EQ(Dialog, 1) << c.reached;
    EXPECT_EQ(TalkNum, c.menu) << c.reached;
  }
}

}  // namespace
