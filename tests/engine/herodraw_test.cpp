// The scale lists, the scaled draw with the depth test and clipping, and the hero walk file.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/herodraw.h"
#include "engine/herofile.h"
#include "engine/depthscale.h"
#include "engine/screen.h"
#include "engine/sprites.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/zerocomp_encode.h"

namespace {

// Reads back the list for one drawn size. The table entry at size - 1 is where that list starts,
// and the list holds one source column or row offset for each drawn pixel.
std::vector<int> List(bool across, int size) {
  const int start = across ? ScaleXTable[size_t(size - 1)] : ScaleYTable[size_t(size - 1)];
  std::vector<int> out;
  for (int i = 0; i < size; ++i) out.push_back(across ? ScaleXLists[size_t(start + i)] : ScaleYLists[size_t(start + i)]);
  return out;
}

TEST(ScaleTables, MarksSpreadEvenly) {
  for (int b = 2; b <= 200; ++b)
    for (int n = 1; n < b; ++n) {
      MarkScaleSteps(b, n);
      std::vector<int> marks;
      for (int c = 0; c < b; ++c)
        if (ScaleMarks[size_t(c)]) marks.push_back(c);
      std::vector<int> expected;
      // Mark k sits at k * b / n - 1 in whole numbers. For b = 10 and n = 4 that is 1, 4, 6 and 9,
      // so the last mark is always the last position.
      for (int k = 1; k <= n; ++k) expected.push_back(k * b / n - 1);
      ASSERT_EQ(marks, expected) << "b " << b << " n " << n;
    }
}

TEST(ScaleTables, ListsOfAWorkedWidth) {
  // A frame of width 10 and height 12. Width 5 keeps the columns 1, 3, 5, 7 and 9, the marks of 5
  // steps in 10.
  MakeScaleTables(10, 12);
  EXPECT_EQ(List(true, 1), (std::vector<int>{9}));
  EXPECT_EQ(List(true, 5), (std::vector<int>{1, 3, 5, 7, 9}));
  EXPECT_EQ(List(true, 10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Width 11 uses the grow list of 12 entries, of which the first 11 are drawn.
  std::vector<int> grow;
  for (int i = 0; i < 12; ++i) grow.push_back(ScaleXLists[size_t(ScaleXTable[10] + i)]);
  EXPECT_EQ(grow, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));
  // Rows are byte offsets of rows of W + 1 bytes.
  EXPECT_EQ(List(false, 11), (std::vector<int>{0, 11, 22, 33, 44, 55, 66, 77, 88, 99, 110}));
}

TEST(ScaleTables, LargestFrameFitsAndLargerBuildsNothing) {
  MakeScaleTables(kMaxHeroW, kMaxHeroH);
  // The longest lists are twice the frame's width and twice its height less one, so these are the
  // last table entries in use.
  EXPECT_GE(ScaleXTable[2 * kMaxHeroW - 1], 0);
  EXPECT_GE(ScaleYTable[2 * (kMaxHeroH - 1) - 1], 0);
  // One column too many leaves ScaleW at 0, and a draw after that must do nothing and report the
  // address -1.
  MakeScaleTables(kMaxHeroW + 1, 10);
  EXPECT_EQ(ScaleW, 0);
  SpriteDesc d;
  std::vector<uint8_t> image(1000, 1);
  d.graphics = image.data();
  d.x = 100, d.y = 100, d.width = 10, d.height = 10;
  ScaleGfxDraw(d);
  EXPECT_EQ(d.last_address, -1);
}

// The tables, planes and ZVALUE are global. SetUp rebuilds the tables and clears both planes,
// because an earlier test may have left tables of another frame size or none; ZVALUE is set by the
// tests themselves.
class ScaledDraw : public ::testing::Test {
 protected:
  static constexpr int W = 20, H = 20;
  void SetUp() override {
    MakeScaleTables(W, H);
    // Each source pixel encodes its own place: 1 + row x (W + 1) + column.
    image.assign(size_t(W + 1) * H, 0);
    // The remainder by 255 plus 1 stays within 1 to 255, so no source pixel is 0, the transparent
    // value. Place 255 starts again at 1.
    for (int r = 0; r < H; ++r)
      for (int c = 0; c <= W; ++c) image[size_t(r * (W + 1) + c)] = uint8_t(1 + (r * (W + 1) + c) % 255);
    std::memset(Screen1, 0, size_t(kPlaneSize));
    std::memset(MaskScreen, 0, size_t(kPlaneSize));
    d = SpriteDesc{};
    d.graphics = image.data();
    d.scaled = 1;
  }
  std::vector<uint8_t> image;
  // Its graphics pointer refers to the memory of image, so image must not be reallocated between
  // SetUp and a draw.
  SpriteDesc d;
};

TEST_F(ScaledDraw, PixelsFollowTheListsAndTheDepthMask) {
  // Mask: left half of the screen nearer than the hero, right half behind him.
  for (int y = 0; y < 480; ++y) std::memset(MaskScreen + y * 640, 255, 320);
  ZVALUE = 128;
  d.x = 320, d.y = 200, d.width = 10, d.height = 15;
  ScaleGfxDraw(d);
  // x is the middle of the figure and y lies 8 lines above its lower edge: left is 315 and top is
  // 193. The ten columns run from 315 to 324, so five fall in each half of the mask.
  const int left = 320 - 5, top = 200 - 15 + 8;
  ASSERT_EQ(d.last_address, top * 640 + left);
  EXPECT_EQ(HeroDrawX, left);
  EXPECT_EQ(HeroDrawY, top);
  const std::vector<int> cols = List(true, 10), rows = List(false, 15);
  for (int r = 0; r < 15; ++r)
    for (int c = 0; c < 10; ++c) {
      const uint8_t got = Screen1[(top + r) * 640 + left + c];
      const uint8_t want = image[size_t(rows[size_t(r)] + cols[size_t(c)])];
      // A mask value above ZVALUE hides the pixel: 255 against 128 on the left, 0 against 128 on
      // the right.
      EXPECT_EQ(got, left + c >= 320 ? want : 0) << r << "," << c;
    }
  // Nothing outside the rectangle.
  EXPECT_EQ(Screen1[(top - 1) * 640 + 330], 0);
  EXPECT_EQ(Screen1[(top + 15) * 640 + 330], 0);
  // The greatest depth is never hidden.
  ZVALUE = 255;
  // The mask is still 255 on the left, which is not greater than 255, so the corner hidden before
  // is now drawn.
  ScaleGfxDraw(d);
  EXPECT_EQ(Screen1[top * 640 + left], image[size_t(rows[0] + cols[0])]);
}

TEST_F(ScaledDraw, TransparentPixelsKeepTheScreen) {
  // Assigning the same size keeps the storage, so d.graphics stays valid while all pixels become
  // transparent.
  image.assign(image.size(), 0);
  std::memset(Screen1, 7, size_t(kPlaneSize));
  ZVALUE = 255;
  d.x = 100, d.y = 100, d.width = 20, d.height = 19;
  ScaleGfxDraw(d);
  // The rectangle covers columns 90 to 109 and rows 89 to 107, so this pixel lies inside it.
  EXPECT_EQ(Screen1[100 * 640 + 100], 7);
}

TEST_F(ScaledDraw, ClippingSkipsListEntries) {
  ZVALUE = 255;
  d.x = 5, d.y = 10, d.width = 40, d.height = 30;   // left edge -15, top -12
  ScaleGfxDraw(d);
  ASSERT_EQ(d.last_address, 0);
  // Of 40 columns 15 are cut off, leaving 25, and of 30 rows 12 are cut off, leaving 18. Drawing
  // starts at list entries 15 and 12, not at the lists' beginning, or the picture would slide
  // along the edge.
  EXPECT_EQ(d.drawn_width, 25);
  EXPECT_EQ(d.drawn_height, 18);
  EXPECT_EQ(d.last_skip, 640 - 25);
  const std::vector<int> cols = List(true, 40), rows = List(false, 30);
  EXPECT_EQ(Screen1[0], image[size_t(rows[12] + cols[15])]);
  EXPECT_EQ(Screen1[3 * 640 + 7], image[size_t(rows[15] + cols[22])]);

  d.x = 630, d.y = 475, d.width = 40, d.height = 30;   // right and bottom
  ScaleGfxDraw(d);
  // The left edge is 630 - 20 = 610 and the top 475 - 30 + 8 = 453, which leaves 30 columns and 27
  // rows on the screen.
  EXPECT_EQ(d.drawn_x, 610);
  EXPECT_EQ(d.drawn_width, 30);
  EXPECT_EQ(d.drawn_height, 480 - 453);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-100, 100}, {800, 100}, {100, -50}, {100, 600}}) {
    d.x = x, d.y = y;
    ScaleGfxDraw(d);
    // A figure wholly outside is reported by the address -1.
    EXPECT_EQ(d.last_address, -1) << x << "," << y;
  }
}

TEST_F(ScaledDraw, SizesOutsideTheListsAreClamped) {
  ZVALUE = 255;
  d.x = 320, d.y = 300;
  // Zero and negative sizes have no list and are raised; sizes above 40 wide or 38 high, twice the
  // frame's 20 and 19, are lowered. Without this the table would be read outside its bounds.
  for (const auto& [w, h] : std::vector<std::pair<int, int>>{{0, 0}, {-5, -5}, {100000, 100000}}) {
    d.width = w, d.height = h;
    ScaleGfxDraw(d);
    EXPECT_GE(d.drawn_width, 1);
    EXPECT_LE(d.drawn_width, 2 * W);
    EXPECT_LE(d.drawn_height, 2 * (H - 1));
  }
}

TEST(HeroScale, RowsOutsideTheScreenAndEmptyEntries) {
  // The buffer is global, so it is emptied first and just its two end entries are given sizes.
  HeightBuffer.fill({0, 0});
  HeightBuffer[0] = {150, 76};
  HeightBuffer[479] = {20, 18};
  SpriteDesc d;
  d.width = 5, d.height = 6;
  d.y = 300;   // entry of width 0: unchanged
  HeroScaleAt(d);
  EXPECT_EQ(d.width, 5);
  // 479 - 5000 is below 0 and takes entry 0; y = -70 further down gives 549 and takes entry 479.
  d.y = 5000;
  HeroScaleAt(d);
  EXPECT_EQ(d.height, 150);
  EXPECT_EQ(ZebHieght, 150);
  d.y = -70;
  HeroScaleAt(d);
  EXPECT_EQ(d.height, 20);
}

// Builds a hero file whose frames can be told apart: the first pixel is the frame number plus 1
// and the last but one is 9. Rows are w + 1 bytes, while the file's size field holds w.
std::vector<uint8_t> SmallHeroFile(uint32_t frames, uint32_t w, uint32_t h) {
  std::vector<std::vector<uint8_t>> coded;
  for (uint32_t f = 0; f < frames; ++f) {
    std::vector<uint8_t> pix(size_t(w + 1) * h, 0);
    pix[0] = uint8_t(f + 1);
    pix[pix.size() - 2] = 9;
    coded.push_back(zerocomp_code_frame(pix, int(w + 1), int(h), int(w + 1), true));
  }
  return zerocomp_strip_bytes(0, 0, w, h, coded);
}

TEST(HeroFile, FramesDecodeExactlyWithSkipsWrittenAsZero) {
  const auto file = SmallHeroFile(104, 3, 2);
  std::string error;
  ASSERT_TRUE(UnpackHeroFile(file.data(), file.size(), error)) << error;
  EXPECT_EQ(HeroFrameWidth, 3);
  EXPECT_EQ(HeroFrameHeight, 2);
  HeroFrameBuffer.fill(0xAA);
  // Frame 64 begins with 65. The earlier fill of 0xAA shows that skipped pixels are really written
  // as 0, and that the ninth byte, just past the 4 x 2 frame, is not touched.
  HeroFrameUnpack(52 + 12);
  const std::vector<uint8_t> got(HeroFrameBuffer.begin(), HeroFrameBuffer.begin() + 9);
  EXPECT_EQ(got, (std::vector<uint8_t>{65, 0, 0, 0, 0, 0, 9, 0, 0xAA}));
  HeroFrameUnpack(104);   // no such frame: nothing written
  HeroFrameUnpack(-1);
  EXPECT_EQ(HeroFrameBuffer[0], 65);
}

TEST(HeroFile, TheDemoFigureLoads) {
  const auto file = hero_walk_file_bytes();
  std::string error;
  ASSERT_TRUE(UnpackHeroFile(file.data(), file.size(), error)) << error;
  EXPECT_EQ(HeroFrameWidth, kHeroFileWidthField);
  EXPECT_EQ(HeroFrameHeight, kHeroFileHeight);
  // Each facing's standing frame differs from the others.
  std::vector<std::vector<uint8_t>> standing;
  // The walk has eight facings of 13 frames each, which makes the 104 a file needs; the standing
  // frame is the last of each group.
  for (int facing = 0; facing <= 91; facing += 13) {
    HeroFrameUnpack(facing + 12);
    standing.emplace_back(HeroFrameBuffer.begin(), HeroFrameBuffer.begin() + 40 * 80);
    for (uint8_t p : standing.back()) ASSERT_TRUE(p == 0 || (p >= 192 && p <= 207));
  }
  for (size_t i = 0; i < standing.size(); ++i)
    for (size_t j = i + 1; j < standing.size(); ++j) EXPECT_NE(standing[i], standing[j]) << i << " " << j;
}

TEST(HeroFile, MalformedFilesAreRefusedWithAMessage) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  auto truncated = SmallHeroFile(104, 3, 2);
  truncated.resize(truncated.size() - 3);
  auto huge_size = SmallHeroFile(104, 3, 2);
  // The frame sizes start at byte 20 with four bytes each, low byte first, so this is the top byte
  // of entry 50.
  huge_size[20 + 4 * 50 + 3] = 0x7F;   // frame 50 claims ~2 GB
  auto too_big = SmallHeroFile(104, 3, 2);
  too_big.resize(kHeroFileMaxSize + 1);
  std::vector<uint8_t> many_frames = SmallHeroFile(104, 3, 2);
  // The count becomes 0x40000068. Four times that in 32 bits wraps to 416, the size of the real
  // table of 104 entries, so a length check in 32 bits would let the file pass.
  many_frames[3] = 0x40;               // a billion frames
  const Case cases[] = {
      {"empty", {}, "too short"},
      {"header only", std::vector<uint8_t>(24, 0), "frames"},
      {"103 frames", SmallHeroFile(103, 3, 2), "104 needed"},
      {"too wide", SmallHeroFile(104, 94, 2), "frame size"},
      {"too tall", SmallHeroFile(104, 3, 201), "frame size"},
      {"one row", SmallHeroFile(104, 3, 1), "frame size"},
      {"truncated frame", truncated, "past the end"},
      {"frame size past the end", huge_size, "past the end"},
      {"larger than the buffer", too_big, "larger than the hero buffer"},
      {"frame table past the end", many_frames, "too short"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(UnpackHeroFile(c.bytes.data(), c.bytes.size(), error)) << c.what;
    // Comparing a part of the message makes sure the file was refused for the intended fault and
    // not for an earlier one.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
