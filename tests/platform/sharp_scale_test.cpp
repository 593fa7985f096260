// The window host's sharp enlargement: whole multiples repeat pixels exactly; any other size
// repeats them by the largest whole factor and blends only across the edges between them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/host.h"

namespace {

TEST(SharpScale, WholeMultiplesRepeatPixelsAndOnlyEdgesAreBlended) {
  struct Case { int from, to; };
  for (const Case c : {Case{640, 640}, Case{640, 1280}, Case{480, 960}, Case{320, 1280}}) {
    std::vector<ScaleTap> taps = sharp_scale_taps(c.from, c.to);
    ASSERT_EQ(taps.size(), size_t(c.to));
    for (int x = 0; x < c.to; ++x) {
      EXPECT_EQ(taps[x].a, x / (c.to / c.from)) << c.from << "->" << c.to << " at " << x;
      EXPECT_EQ(taps[x].w, 0) << c.from << "->" << c.to << " at " << x;
    }
  }
  // 640 to 1500: twice, then 1280 smoothed to 1500. Every output pixel samples one source pixel
  // or two neighbours; the sources run in order from the first to the last; most pixels are
  // not blended, and a blended one sits on an edge.
  std::vector<ScaleTap> taps = sharp_scale_taps(640, 1500);
  int blended = 0;
  for (size_t x = 0; x < taps.size(); ++x) {
    const ScaleTap& t = taps[x];
    ASSERT_GE(t.a, 0);
    ASSERT_LT(t.a, 640);
    if (t.w) {
      ++blended;
      EXPECT_EQ(t.b, t.a + 1) << x;
      EXPECT_LT(t.w, 256) << x;
    } else {
      EXPECT_EQ(t.b, t.a) << x;
    }
    if (x) {
      EXPECT_GE(t.a, taps[x - 1].a) << x;
    }
  }
  EXPECT_EQ(taps.front().a, 0);
  EXPECT_EQ(taps.back().a, 639);
  EXPECT_GT(blended, 0);
  EXPECT_LT(blended, 1500 / 2);
  // Smaller than the picture: plain linear sampling, no pixel left out of range.
  for (const ScaleTap& t : sharp_scale_taps(640, 320)) EXPECT_LT(t.b, 640);
}

}  // namespace
