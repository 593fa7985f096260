// The flags the crossing and the pool hall share with their neighbours, through the real rows on
// both sides: the nut bar's beans and burger (EATEN_BEANS, EATEN_VB) change the doorman's answer
// step by step, and his refusal (TRIEDENTRY_POOLHALL) changes the barmaid's; the potato bum of the
// street corner (PRE_POTATO_GONE), sent off there, decides the crossing's scenery.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/hero.h"
#include "engine/location.h"
#include "engine/walk.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/text.h"
#include "script/script.h"
#include "script/storyflags.h"
#include "tests/script/corner_scene.h"
#include "tests/script/nutbar_scene.h"
#include "tests/script/poolhall_scene.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/poolhall_locations.h"
#include "tools/mkcd/video_files.h"

namespace {

using Lines = std::vector<std::string>;

struct PoolHallNeighbours : ::testing::Test {
  Scene scene{18};
  void SetUp() override {
    WritePoolhallLocations(scene);
    WriteNutbarLocations(scene);
    DONE_DT_GHE = 1;
  }
  // A knock at the pool hall's door, from the crossing.
  Lines Knock() {
    Enter(17, 1, 16);
    RunWatched(scene);
    return Ids(Do(scene, 4, 4));
  }
  // Talking to the barmaid at the counter, with `choices` made in her menus.
  void Barmaid(std::initializer_list<int32_t> choices) {
    Enter(35, 1, 41);
    Act(scene, 5, 3);
    for (int32_t c : choices) Pick(scene, c);
  }
};

TEST_F(PoolHallNeighbours, TheNutBarsMealsOpenThePoolHallStepByStep) {
  DONE_DDOR = 1;   // the doorman met
  REG_GONE2 = 2;
  REG_WET = 2;
  EXPECT_EQ(Knock(), Lines{"302"});
  EXPECT_EQ(TRIEDENTRY_POOLHALL, 1);
  // The beans at the counter: the doorman's long refusal, once.
  Barmaid({2});
  ASSERT_EQ(EATEN_BEANS, 1);
  ASSERT_EQ(EATEN_VB, 0);
  const Lines long_refusal = Knock();
  ASSERT_FALSE(long_refusal.empty());
  EXPECT_EQ(long_refusal.front(), "303");
  EXPECT_EQ(PRE_TRIEDBEANS, 1);
  EXPECT_EQ(Knock(), Lines{"302"});
  // Turned away after the beans, the hero gets the burger from the barmaid; then the door opens.
  Barmaid({});
  ASSERT_EQ(EATEN_VB, 1);
  const Lines open = Knock();
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(open.back(), "301");
  EXPECT_EQ(Loc, 19);
  EXPECT_EQ(PRE_DDOROPEN, 1);
}

// The bum sits at the corner in a new game, and the crossing's picture shows him (the stamp's first
// frame lies over the background at 188, 280); item 18 used on him at the corner sends him off,
// and the crossing shows the corner empty from then on. The arrival video from the gallery wall
// places the hero either way.
TEST_F(PoolHallNeighbours, ThePotatoBumDecidesTheCrossingsArrivalAndScenery) {
  WriteCornerLocations(scene);
  std::string error;
  for (const DemoVideo& v : poolhall_videos()) {
    if (v.name.find("lso3") == std::string::npos) continue;
    ASSERT_TRUE(mkcd_write_file(scene.cd.dir.path, v.name, demo_video_bytes(v), error)) << error;
  }
  // The stamp's rectangle of the crossing's background (the stamp shows the picture there but for
  // its badge, so the bum is seen as that rectangle differing from the empty corner's).
  const auto corner = [] {
    std::vector<uint8_t> r;
    for (size_t y = 280; y < 480; ++y) r.insert(r.end(), &Screen2[y * 640 + 188], &Screen2[y * 640 + 640]);
    return r;
  };
  const auto from_the_wall = [&] {
    GOTWALLET = 0;
    Enter(13, 4, 8);
    Do(scene, 1, 3);   // the wallet scene at the gallery wall ends at the crossing
    ASSERT_EQ(Loc, 16);
    EXPECT_EQ(ZebyX, 317) << "placed after the arrival video";
    EXPECT_EQ(ZebyY, 338);
  };
  ASSERT_EQ(PRE_POTATO_GONE, 1) << "a new game";
  from_the_wall();
  const std::vector<uint8_t> with_the_bum = corner();
  // At the corner: item 18 on the bum, his trick, and he is gone; back to the crossing.
  STCNR_COUNT = 1;
  Enter(22, 0, 24);
  Carry(18);
  Act(scene, 4, 3, 18);
  Pick(scene, 1);
  ASSERT_EQ(PRE_POTATO_GONE, 0);
  ClearContinuation();
  WalkOnto(22, 7);
  RunWatched(scene);
  ASSERT_EQ(Loc, 16);
  const std::vector<uint8_t> empty = corner();
  EXPECT_NE(empty, with_the_bum) << "the stamp is drawn while the bum is there";
  EXPECT_EQ(ZebyX, WaypointX(5)) << "no arrival video from the corner";
  from_the_wall();
  EXPECT_EQ(corner(), empty) << "no stamp once he is gone";
}

}  // namespace
