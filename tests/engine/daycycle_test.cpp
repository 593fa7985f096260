// The story's days, the taxi's destination, the money digits and the click-region removal.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/daycycle.h"
#include "engine/inventory.h"
#include "script/storyflags.h"

namespace {

// Hands over the items one at a time as the game would, through the global NewObject, running the
// day check after each. NewObject ends at 0 so that no later check sees the last item again.
void Receive(std::initializer_list<int32_t> items) {
  for (int32_t item : items) {
    NewObject = item;
    do_day_check();
  }
  NewObject = 0;
}

// The story state is global and outlives a test, so each test starts by clearing it. The four
// counters and flags are set here by hand.
struct DayTest : ::testing::Test {
  void SetUp() override {
    ResetStoryFlags();
    WorkoutCharOffsets();
    dayhits = scriptsnewday = CodeManual_Taken = Code1_Taken = 0;
  }
};

TEST_F(DayTest, DayOneEndsAtTheChangeAfterItsNineItemsAndEachCountsOnce) {
  // Eight of the nine items of day one; item 5 is held back, so the first a_new_dawn must leave
  // the day as it is.
  Receive({38, 30, 46, 3, 1, 40, 36, 7});
  a_new_dawn();
  EXPECT_EQ(day, 1);
  Receive({38, 12});   // counted before / not a day item
  EXPECT_EQ(dayhits, 8);
  // The ninth item, given twice, raises the count from 8 to 9 and no further.
  Receive({5, 5});
  EXPECT_EQ(dayhits, 9);
  a_new_dawn();
  EXPECT_EQ(day, 2);
  EXPECT_EQ(scriptsnewday, 2);
  EXPECT_EQ(dayhits, 0);
}

TEST_F(DayTest, DayTwoCountsItemsSixAndThirtySevenFromDayOne) {
  // Items 37 and 6 belong to day two. Arriving early they set their two flags but do not add to
  // dayhits, which stops at day one's nine.
  Receive({37, 6, 38, 30, 46, 3, 1, 40, 36, 7, 5});
  EXPECT_EQ(dayhits, 9);
  EXPECT_EQ(CodeManual_Taken, 1);
  EXPECT_EQ(Code1_Taken, 1);
  a_new_dawn();
  ASSERT_EQ(day, 2);
  scriptsnewday = 0;   // the location change has gone to the morning
  a_new_dawn();        // the first change of day 2 counts the two
  EXPECT_EQ(dayhits, 2);
  EXPECT_EQ(day, 2);
  // Item 2 counts once and makes three; item 11 below makes four, and only then does the day
  // change.
  Receive({2, 2});
  a_new_dawn();
  EXPECT_EQ(day, 2);
  Receive({11});
  a_new_dawn();
  EXPECT_EQ(day, 3);
  // Day two's items no longer count once day three has begun.
  Receive({2, 11});
  EXPECT_EQ(dayhits, 0);
}

TEST_F(DayTest, TaxiNeverDrawsTheExcludedStandsAndStaysBelowItsCount) {
  // The seed is static so that the lambda can read it without a capture and it stays alive if
  // TaxiSeedSource is called after this test.
  static uint32_t seed = 0;
  TaxiSeedSource = [] { return seed; };
  // n is the number of stands open in that state: on day 2 it is 5, or 6 once the bar has been
  // visited.
  const struct {
    int32_t day, bar, n;
  } cases[] = {{1, 0, 4}, {2, 0, 5}, {2, 1, 6}, {3, 0, 6}};
  for (const auto& c : cases) {
    day = c.day;
    NB_BAR_VISITED = c.bar;
    std::array<int32_t, 6> seen{};
    for (seed = 0; seed < 300; ++seed) {
      const int32_t r = TaxiRandDest(2, 3);
      ASSERT_TRUE(r >= 0 && r < c.n && r != 2 && r != 3) << r;
      ++seen[size_t(r)];
    }
    // Over 300 seeds each permitted stand has to turn up at least once, so a draw that merely
    // avoids 2 and 3 by favouring one stand fails.
    for (int32_t r = 0; r < c.n; ++r)
      if (r != 2 && r != 3) {
        EXPECT_GT(seen[size_t(r)], 0) << "day " << c.day << " never drew " << r;
      }
  }
  day = 4;
  // On day 4 the answer is 0 even though 0 is one of the two excluded stands.
  EXPECT_EQ(TaxiRandDest(0, 1), 0);
}

// A digit of -1 stands for a suppressed leading zero. 105 keeps its middle zero, 50 gives -1, 5,
// 0, and an amount of 0 still shows its last digit. 1250 is held to 999 and -40 to 0.
TEST(MoneyTest, DigitsAreSuppressedInFrontAndTheDisplayIsHeldTo0To999) {
  const struct {
    int32_t money;
    std::array<int32_t, 3> digits;
  } cases[] = {{105, {1, 0, 5}}, {7, {-1, -1, 7}}, {50, {-1, 5, 0}}, {0, {-1, -1, 0}},
               {999, {9, 9, 9}}, {1250, {9, 9, 9}}, {-40, {-1, -1, 0}}};
  for (const auto& c : cases) EXPECT_EQ(MoneyDigits(c.money), c.digits) << c.money;
}

// A click map drawn from rows of characters ('.' = 0, digits = ids) at the top left of the map;
// the rest is `rest`.
std::array<uint8_t, 76800> Map(const std::vector<std::string>& rows, uint8_t rest = 0) {
  std::array<uint8_t, 76800> m{};
  m.fill(rest);
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) m[y * 320 + x] = rows[y][x] == '.' ? 0 : uint8_t(rows[y][x] - '0');
  return m;
}
// The inverse of Map for the top left w x h cells, so that a failed comparison prints as readable
// rows.
std::vector<std::string> Rows(const std::array<uint8_t, 76800>& m, size_t w, size_t h) {
  std::vector<std::string> rows(h);
  for (size_t y = 0; y < h; ++y)
    for (size_t x = 0; x < w; ++x) rows[y].push_back(m[y * 320 + x] == 0 ? '.' : char('0' + m[y * 320 + x]));
  return rows;
}

// The cell is an index into rows of 320, so 320 + 2 is row 1, column 2. In the second case the
// region has 1 on its left and 3 on its right, so it becomes 0. In the U shape the removal goes
// down the left arm and along the bottom but does not climb the right arm, whose upper two cells
// keep their 4.
TEST(ClickRegionTest, TheRegionTakesTheIdAroundItOrBecomesEmpty) {
  const struct {
    const char* what;
    std::vector<std::string> before;
    int32_t cell;
    std::vector<std::string> after;
  } cases[] = {
      {"neighbours agree", {"11111", "12221", "12221", "11111"}, 320 + 2, {"11111", "11111", "11111", "11111"}},
      {"neighbours differ", {"33333", "12223", "12223", "33333"}, 320 + 2, {"33333", "1...3", "1...3", "33333"}},
      {"the row's start is 0", {"2211", "2211"}, 0, {"..11", "..11"}},
      {"U shape: one seed each way", {"4.4.", "4.4.", "444."}, 0, {"..4.", "..4.", "...."}},
      {"an empty cell", {"1.1"}, 1, {"1.1"}},
  };
  for (const auto& c : cases) {
    auto m = Map(c.before);
    RemoveClickRegion(m, c.cell);
    EXPECT_EQ(Rows(m, c.before[0].size(), c.before.size()), c.after) << c.what;
  }
}

TEST(ClickRegionTest, ARegionAlongTheMapsEdgesStaysInsideTheMap) {
  std::array<uint8_t, 76800> m{};
  m.fill(7);
  // Cell 319 is the end of the first row and 76799 the last cell of the map. With a single region
  // filling the map there is no neighbour to take an id from, so everything becomes 0.
  RemoveClickRegion(m, 319);
  for (uint8_t v : m) ASSERT_EQ(v, 0);
  m.fill(7);
  RemoveClickRegion(m, 76799);
  for (uint8_t v : m) ASSERT_EQ(v, 0);
  // The indexes just past either end have no cell; these calls only have to return.
  RemoveClickRegion(m, 76800);
  RemoveClickRegion(m, -1);
}

}  // namespace
