// The story flags: one list with 264 flags, their new-game values, the save order against the
// list's saved marks, and the new-game reset.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/sound.h"
#include "script/storyflags.h"

namespace {

TEST(StoryFlags, TheListAndTheSaveOrderAgree) {
  std::set<std::string> names;
  std::set<const int32_t*> saved;
  for (const StoryFlag& f : kStoryFlags) {
    names.insert(f.name);
    if (f.save == FlagSave::kSaved) saved.insert(f.value);
  }
  EXPECT_EQ(names.size(), 264u);
  EXPECT_EQ(saved.size(), 235u);
  const std::set<const int32_t*> in_order(kSaveOrder.begin(), kSaveOrder.end());
  EXPECT_EQ(kSaveOrder.size(), 238u);
  EXPECT_EQ(in_order, saved);
  EXPECT_EQ(kSaveOrder[0], &GOT_DUSTER);
  EXPECT_EQ(kSaveOrder[237], &FIRST_TAXICALL_AWNB);
  EXPECT_EQ(&AM_SOUND, kStoryFlags[147].value);   // the engine's ambient slot is one of them
}

TEST(StoryFlags, ANewGameResetsEverythingButTheAmbientSlot) {
  for (const StoryFlag& f : kStoryFlags) *f.value = 7;
  ResetStoryFlags();
  int ones = 0;
  for (const StoryFlag& f : kStoryFlags) {
    if (f.value == &AM_SOUND) {
      EXPECT_EQ(AM_SOUND, 7);
      continue;
    }
    EXPECT_EQ(*f.value, f.new_game) << f.name;
    if (f.new_game == 1) ++ones;
  }
  EXPECT_EQ(ones, 25);   // 24 flags and the day
  EXPECT_EQ(day, 1);
  EXPECT_EQ(PREV_COMMENT, 10);
  EXPECT_EQ(QELBERT_TEST_VAR, 666);
  EXPECT_EQ(ADD_TEST_VAR, 3);
  // Flags that carry story progress are not inherited from the previous game.
  EXPECT_EQ(PICKLED_THINGS, 0);
  EXPECT_EQ(LOOKGRATE, 0);
  EXPECT_EQ(TVE_OPEN, 0);
}

}  // namespace
