// The gallery on the demo CD through the real zeb: a new story's walk from the courtyard over the
// square to the street, and the return from the 3D section through the gallery door.
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/zeb_cd.h"
#include "tests/engine/zeb_fixture.h"
#include "tests/support/support.h"
#include "tools/mkcd/location_files.h"

namespace {

std::vector<uint8_t> DemoLocation(int number) {
  for (const LocationSpec& s : demo_location_specs())
    if (s.number == number) return location_file_bytes(s);
  return {};
}
uint8_t Scale6(uint8_t v) { return uint8_t((v << 2) | (v >> 4)); }
int BackgroundMismatches(const Image& shot, const std::vector<uint8_t>& file) {
  int wrong = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 640; ++x) {
      const uint8_t c = file[kLocBackBuffer + 772 + size_t(y) * 640 + size_t(x)];
      if (c >= 192 && c < 208) continue;
      const uint8_t* want = &file[kLocBackBuffer + 3 * size_t(c)];
      const uint8_t* px = shot.at(x, y);
      if (px[0] != Scale6(want[0]) || px[1] != Scale6(want[1]) || px[2] != Scale6(want[2])) ++wrong;
    }
  return wrong;
}

bool Traced(const std::string& trace, int loc, int func, int ewes, int object) {
  return trace.find("Loc: " + std::to_string(loc) + ", Func: " + std::to_string(func) + ", Ewes: " +
                    std::to_string(ewes) + ", Object " + std::to_string(object) + "\r\n") != std::string::npos;
}

TEST(GalleryE2E, ANewStoryWalksFromTheCourtyardOverTheSquareToTheStreet) {
  ZebCd cd;
  // The pointer starts each location at (320, 240): the first click lands on the courtyard's exit
  // to the square (floor area 2), the second on the square's exit to the street (area 3).
  const std::string input = "2000 shot courtyard\n2500 move 280 200\n2700 click left\n"
                            "9000 move 288 200\n9200 click left\n" + F6Quit(16000);
  RunResult r = cd.zeb({"0"}, input, {{"VORLIX_TRACE", "1"}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "Thanks for playing.\n\n");
  Image shot;
  ASSERT_TRUE(read_png(cd.dir.path + "/frames/courtyard.png", shot));
  EXPECT_EQ(BackgroundMismatches(shot, DemoLocation(0)), 0);
  const std::string trace = read_text(cd.install + "/dlog.txt");
  EXPECT_TRUE(Traced(trace, 0, 11, 0, 0)) << trace;
  EXPECT_TRUE(Traced(trace, 0, 6, 0, 2)) << trace;
  EXPECT_TRUE(Traced(trace, 0, 13, 101, 300)) << trace;
  EXPECT_TRUE(Traced(trace, 2, 11, 0, 0)) << trace;
  EXPECT_TRUE(Traced(trace, 2, 6, 0, 3)) << trace;
  EXPECT_TRUE(Traced(trace, 2, 13, 30, 200)) << trace;
  EXPECT_TRUE(Traced(trace, 3, 11, 0, 0)) << trace;
  // In that order.
  EXPECT_LT(trace.find("Loc: 0, Func: 6"), trace.find("Loc: 2, Func: 11"));
  EXPECT_LT(trace.find("Loc: 2, Func: 6"), trace.find("Loc: 3, Func: 11"));
}

}  // namespace
