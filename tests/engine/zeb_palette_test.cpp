// Fades on the emulated DAC: the tables written, one per retrace, and the hero colours.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/palette.h"
#include "engine/startup.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "tests/engine/zeb_fixture.h"

namespace {

using Table = std::array<uint8_t, 768>;

Table Dac() {
  Table t{};
  for (int i = 0; i < 256; ++i) display_dac_get(i, &t[3 * i], &t[3 * i + 1], &t[3 * i + 2]);
  return t;
}

// Watches the DAC from a fast timer: every table it sees change, and when.
struct Seen {
  Table table;
  uint64_t t_ns;
};
std::vector<Seen> seen;
void Watch() {
  Table t = Dac();
  if (seen.empty() || seen.back().table != t) seen.push_back({t, clock_now_ns()});
}

uint64_t RetraceStartsBetween(uint64_t a, uint64_t b) {
  uint64_t n = 0;
  for (uint64_t t = display_next_retrace_edge_ns(a); t <= b; t = display_next_retrace_edge_ns(t))
    if (display_in_retrace_ns(t)) ++n;
  return n;
}

struct FadeWatch {
  int handle;
  uint64_t start;
  FadeWatch() {
    seen.clear();
    handle = clock_timer_register(&Watch);
    clock_timer_set_frequency(handle, 2000);
    clock_timer_start(handle);
    start = clock_now_ns();
    Watch();
  }
  ~FadeWatch() { clock_timer_release(handle); }
};

void SetDac(const Table& t) {
  for (int i = 0; i < 256; ++i) display_dac_set(i, t[3 * i], t[3 * i + 1], t[3 * i + 2]);
}

TEST(Palette, FadeOutWritesThirtyFourStepsOneRetraceEach) {
  ZebTestScreen();
  for (int i = 0; i < 768; ++i) Pal1[size_t(i)] = uint8_t(i % 64);
  SetDac(Pal1);
  PalFadeOff = 0;
  FadeWatch w;
  PaletteFadeOff();
  uint64_t done = clock_now_ns();
  clock_delay_ms(3);
  EXPECT_EQ(RetraceStartsBetween(w.start, done), 34u);
  EXPECT_EQ(PalFadeOff, 1);
  // Tables max(0, v - s) for s = 0, 2, ..., 64; the steps at 64 and 66 are both all black.
  ASSERT_EQ(seen.size(), 33u);
  for (size_t k = 0; k < seen.size(); ++k) {
    for (int i = 0; i < 768; ++i)
      ASSERT_EQ(seen[k].table[size_t(i)], std::max(0, i % 64 - int(2 * k))) << "step " << k;
    if (k > 0) {
      EXPECT_GE(RetraceStartsBetween(seen[k - 1].t_ns, seen[k].t_ns), 1u) << "step " << k;
    }
  }
  EXPECT_EQ(Pal1[63], 63);   // the palette in memory is kept for the fade-in

  // A second fade-out takes no time.
  uint64_t before = clock_now_ns();
  PaletteFadeOff();
  EXPECT_EQ(clock_now_ns(), before);
}

TEST(Palette, FadeInWritesThirtyThreeStepsAndLeavesColourZeroBlack) {
  ZebTestScreen();
  Pal1.fill(40);
  SetDac(Table{});
  PalFadeOff = 1;
  FadeWatch w;
  PaletteFadeOn();
  uint64_t done = clock_now_ns();
  clock_delay_ms(3);
  EXPECT_EQ(RetraceStartsBetween(w.start, done), 33u);
  EXPECT_EQ(PalFadeOff, 0);
  Table expected = Pal1;
  EXPECT_EQ(expected[0], 0);
  EXPECT_EQ(expected[3], 40);
  EXPECT_EQ(Dac(), expected);
  // The picture is video memory seen through the palette.
  std::vector<uint8_t> rgb(640 * 480 * 3);
  int width = 0, height = 0;
  display_snapshot_rgb(rgb.data(), &width, &height);
  EXPECT_EQ(rgb[0], 0);   // video memory is 0 there: colour 0, black
}

TEST(Palette, HeroColoursReplaceEntries192To207) {
  for (int i = 0; i < 768; ++i) ZebPal[size_t(i)] = uint8_t(i % 61);
  Pal1.fill(1);
  SetZebPal();
  for (int i = 0; i < 768; ++i) {
    bool hero = i >= 576 && i < 624;
    ASSERT_EQ(Pal1[size_t(i)], hero ? ZebPal[size_t(i - 477)] : 1) << i;
  }
}

}  // namespace
