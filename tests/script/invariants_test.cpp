// The scene checks catch what they are for: a menu choice without a row, a step scheduled without
// a row, the hero left hidden; and pass a scene that has none of these.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/hero.h"
#include "engine/text.h"
#include "script/blocks.h"
#include "script/script.h"
#include "tests/script/example_location.h"
#include "tests/script/invariants.h"

namespace {

constexpr int32_t L = 59;

constexpr std::array<HandlerRow, 6> kFaulty = {{
    {11, 0, 0, [] {}},
    {5, 0, 1, [] { menu(3, {1902, 1903}); }},      // choice 2 of menu 3 has no row
    {9, 3, 1, [] { close_menu(2); }},
    {1, 0, 1, [] { now(L, 7, 7); }},                // step 7 of sequence 7 has no row
    {1, 0, 2, [] { zeb_gfx_off = 1; }},             // the hero is left hidden
    {2, 0, 2, [] { now(L, 1, 1); }},
}};

TEST(SceneInvariants, EachFaultIsReported) {
  Scene scene(L, LocationRows(kFaulty));
  scene.Click(5, 1);
  EXPECT_NONFATAL_FAILURE(RunChecked(scene), "offers choice 2 of menu 3 without a row");
  scene.Choose(1);
  RunChecked(scene);

  scene.Click(1, 1);
  EXPECT_NONFATAL_FAILURE(RunChecked(scene), "step (13, 7, 7) of location 59 ran without a row");
  CallFuncCount = 0;

  scene.Click(1, 2);
  EXPECT_NONFATAL_FAILURE(RunChecked(scene), "the hero is left hidden");
  RunChecked(scene, {.hero_may_stay_hidden = true});
  zeb_gfx_off = 0;
}

TEST(SceneInvariants, TheExampleLocationKeepsThemAll) {
  Scene scene(L, ExampleLocationRows);
  for (const int32_t verb : {1, 5, 4, 2}) {
    scene.Click(verb, verb == 2 ? 2 : 1);
    RunChecked(scene);
    if (Dialog == 1) {
      scene.Choose(2);
      RunChecked(scene);
    }
  }
  EXPECT_NE(RowFor(L, 4, 17, 2), nullptr);   // any item on the box
  EXPECT_EQ(RowFor(L, 4, 17, 3), nullptr);
}

}  // namespace
