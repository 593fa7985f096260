// The dispatch tables of both halves (row counts, set-up rows first), the matching rule, the
// forwarding to the second dispatcher, the range guard and the trace file.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/dosfs.h"
#include "script/dispatch.h"
#include "script/script.h"
#include "tests/support/support.h"

namespace {

// Rows per location 0..58 as the location descriptions count them.
constexpr std::array<int32_t, kFirstHalfLocations> kFirstHalfCounts = {
    29, 8,  100, 61, 1,  4, 20, 37, 6,  5,  12, 5,  28, 12, 27, 94, 5,  91, 5,  32,
    58, 5,  86,  29, 13, 13, 4, 8,  5,  5,  5,  5,  5,  5,  5,  75, 5,  90, 1,  50,
    65, 26, 3,   5,  85, 53, 16, 42, 48, 16, 1, 101, 1, 14, 27, 1,  41, 21, 2};

// Rows per location 60..130. The placeholders and location 60 (rows 0-39) are given as numbers;
// the others are counted from the location descriptions until each is written.
constexpr std::array<int32_t, kSecondHalfLocations> kSecondHalfCounts = {
    40, 5,  5,  45, 5,  43, 5,  5,  5,  48, 5,  47, 5,  5,  5,  19, 5,  13, 5,  34, 19, 4,  23, 5,
    22, 23, 11, 22, 5,  5,  10, 1,  52, 5,  20, 9,  5,  14, 12, 5,  5,  32, 5,  5,  5,  57, 24, 5,
    32, 30, 22, 15, 9,  44, 21, 5,  22, 9,  7,  24, 13, 5,  5,  14, 5,  5,  5,  5,  5,  4,  2};

TEST(DispatchTables, EveryLocationHasItsRowCountAndStartsWithItsSetUp) {
  const auto t1 = table();
  int32_t next = 0;
  for (int32_t loc = 0; loc < kFirstHalfLocations; ++loc) {
    const LocationRow& r = t1[size_t(loc)];
    EXPECT_EQ(r.count, kFirstHalfCounts[size_t(loc)]) << "location " << loc;
    EXPECT_EQ(r.first, next) << "location " << loc;
    EXPECT_EQ(r.last, r.first + r.count - 1) << "location " << loc;
    next = r.last + 1;
    const HandlerRow& setup = FirstHalfRows[size_t(loc)].front();
    EXPECT_TRUE(setup.Func == 11 && setup.Ewes == 0 && setup.Object == 0) << "location " << loc;
  }
  EXPECT_EQ(next, 1622);

  const auto t2 = tablea();
  next = 0;
  for (int32_t i = 0; i < kSecondHalfLocations; ++i) {
    const LocationRow& r = t2[size_t(i)];
    EXPECT_EQ(r.count, kSecondHalfCounts[size_t(i)]) << "location " << 60 + i;
    EXPECT_EQ(r.first, next) << "location " << 60 + i;
    next = r.last + 1;
    const HandlerRow& setup = SecondHalfRows[size_t(i)].front();
    EXPECT_TRUE(setup.Func == 11 && setup.Ewes == 0 && setup.Object == 0) << "location " << 60 + i;
  }
  EXPECT_EQ(t2[0].first, 0);
  EXPECT_EQ(t2[0].last, 39);
  EXPECT_EQ(t2[1].first, 40);
  EXPECT_EQ(t2[1].last, 44);
}

int calls_a = 0, calls_b = 0;
void BodyA() { ++calls_a; }
void BodyB() { ++calls_b; }

TEST(DispatchRows, FirstMatchWinsAndAnyMatchesEverything) {
  const HandlerRow rows[] = {
      {11, 0, 0, BodyA},
      {4, kAnyKey, 3, BodyA},   // use any item (or none) on object 3
      {4, 0, 3, BodyB},         // hidden behind the row above
      {1, 0, 5, BodyA},
      {1, 0, 5, BodyB},         // duplicate key: never runs
      {2, 0, 6, nullptr},       // matches and does nothing
  };
  struct Case {
    int32_t func, ewes, object, result, a, b;
  };
  const Case cases[] = {
      {4, 0, 3, 0, 1, 0}, {4, 17, 3, 0, 1, 0}, {1, 0, 5, 0, 1, 0},
      {2, 0, 6, 0, 0, 0}, {5, 0, 5, 2, 0, 0},  {4, 0, 4, 2, 0, 0},
  };
  for (const Case& c : cases) {
    calls_a = calls_b = 0;
    EXPECT_EQ(DispatchRows(rows, c.func, c.ewes, c.object), c.result) << c.func << "," << c.ewes << "," << c.object;
    EXPECT_EQ(calls_a, c.a);
    EXPECT_EQ(calls_b, c.b);
  }
  EXPECT_EQ(DispatchRows({}, 1, 0, 1), 1);
}

TEST(CallFunc, LocationsWithoutRowsAndOutsideTheTablesAnswerNoHandlers) {
  for (int32_t loc : {59, -1, -60, 131, 1000, INT32_MIN, INT32_MAX}) EXPECT_EQ(CallFunc(loc, 1, 0, 1), 1) << loc;
  EXPECT_EQ(CallFunc(130, 1, 0, 2), 0);   // the row without a body
  EXPECT_EQ(CallFunc(130, 1, 0, 1), 2);
  EXPECT_EQ(CallFunc(68, 12, 0, 0), 2);   // a new game's leaving event finds nothing
  EXPECT_EQ(CallFunc(92, 99, 0, 0), 2);   // a location not written yet matches no verb
  EXPECT_EQ(CallFunc(92, 11, 0, 0), 0);   // but has its set-up row
}

TEST(CallFunc, TraceWritesOneLinePerDispatchAndTwoForTheSecondHalf) {
  TempDir dir;
  std::string error;
  ASSERT_TRUE(dosfs_init("C=" + dir.path, dir.path, error)) << error;
  close_debug_file();
  CallFunc(5, 1, 0, 2);
  EXPECT_FALSE(dos_exists("dlog.txt"));   // nothing is written while the trace is closed

  ASSERT_NE(open_debug_file(), nullptr);
  CallFunc(5, 1, 0, 2);
  CallFunc(60, 4, 31, 2);
  CallFunc(59, 13, 2, 100);
  close_debug_file();
  EXPECT_EQ(read_text(dir.path + "/dlog.txt"),
            "Loc: 5, Func: 1, Ewes: 0, Object 2\r\n"   // a text file: DOS line ends
            "Loc: 60, Func: 4, Ewes: 31, Object 2\r\n"
            "Loc: 0, Func: 4, Ewes: 31, Object 2\r\n"
            "Loc: 59, Func: 13, Ewes: 2, Object 100\r\n");
}

}  // namespace
