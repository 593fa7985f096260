// Casting and drawing: wall rows, light levels and flats of known columns, see-through lines,
// billboards, the grid and the collision ray.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ray/draw.h"
#include "ray/fixed.h"
#include "ray/level.h"
#include "ray/objects.h"
#include "ray/player.h"
#include "ray/raycast.h"
#include "ray/screen.h"
#include "support.h"

namespace {

class RayRender : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tmp.path;
    SetUpRay(dir);
  }
  void Load(RayLevelSpec s) { ASSERT_TRUE(LoadSpec(dir, s)); }
  TempDir tmp;
  std::string dir;
};

RayLevelSpec ExactBox() {
  RayLevelSpec s = BoxLevel();
  ray_level_start(s, 4128, 4128, 0);
  return s;
}

// Every queued column record drawn whole into `picture`, far to near, by the texel rule.
void DrawRecordsWhole(std::vector<uint8_t>& picture) {
  for (int32_t i = columnCount - 1; i >= 0; --i) {
    const ColumnRecord& rec = columnRecords[size_t(i)];
    const uint8_t* column = rec.Texels() + (uint32_t(rec.texColumn) << rec.shift);
    uint32_t v = uint32_t(rec.v);
    for (int n = 0; n < rec.count; ++n, v += uint32_t(rec.vStep)) {
      const uint8_t texel = column[(v >> 16) & rec.vMask];
      if (texel != 0) picture[size_t((rec.top + n) * 320 + rec.x)] = rec.Colours()[texel];
    }
  }
}

// Casts the view and draws its spans; answers how many pixels the column pass then draws
// otherwise than every queued record drawn whole, far to near.
int ColumnPassDifferences() {
  std::memset(backBuffer, 5, 64000);
  RenderView();
  DrawFlatSpans();
  std::vector<uint8_t> want(backBuffer, backBuffer + 64000);
  DrawRecordsWhole(want);
  DrawColumns();
  int differing = 0;
  for (size_t i = 0; i < want.size(); ++i) differing += backBuffer[i] != want[i] ? 1 : 0;
  return differing;
}

}  // namespace

TEST_F(RayRender, BoxWallRowsAndTextureOfTheCentreColumn) {
  Load(ExactBox());
  RenderFrame();
  // The east wall 128 units ahead: rows -10..117 on screen, texture column 8 (u = 0.5).
  for (int y = 0; y < 118; ++y) EXPECT_EQ(Pixel(160, y) & 0xF8, 0xC0) << y;
  for (int y = 118; y < 167; ++y) EXPECT_EQ(Pixel(160, y) >> 4, 0xB) << y;  // floor slot 11
  // v runs down the 8-texel texture over the unclipped 128.5 rows: row 117 is the last texel.
  EXPECT_EQ(Pixel(160, 117), 0xC7);
  EXPECT_EQ(Pixel(160, 0), 0xC0 | 0);
}

TEST_F(RayRender, LightLevelsOfWallAndFlats) {
  RayLevelSpec s = ExactBox();
  s.lightTable = EncodingLight();
  Load(s);
  RenderFrame();
  EXPECT_EQ(Pixel(160, 60) >> 3, 27);   // 128 units away: 31 - 4
  EXPECT_EQ(Pixel(160, 166) >> 3, 30);  // bottom floor row
  EXPECT_EQ(Pixel(160, 120) >> 3, 19);  // 10 + (120 - 84) / 4

  // A far room whose walls float at eye height: the ceiling's top row and the floor's first row.
  RayLevelSpec big;
  big.palette = s.palette;
  big.lightTable = EncodingLight();
  ray_level_add_box(big, 1000, 1000, 7000, 7000, 1, 96, 17);
  ray_level_start(big, 4000, 4000, 0);
  big.textures = s.textures;
  Load(big);
  RenderFrame();
  EXPECT_EQ(Pixel(160, 0) >> 3, 31);    // ceiling row 0
  EXPECT_EQ(Pixel(160, 84) >> 3, 10);   // first floor row: darkest
  EXPECT_EQ(Pixel(160, 166) >> 3, 30);
}

TEST_F(RayRender, SeeThroughLineShowsTheWallBehind) {
  RayLevelSpec s = ExactBox();
  ray_level_add_line(s, 4200, 4050, 4200, 4200, 2, 0x0);  // not solid
  ray_level_add_texture(s, 2, 8, 8, [](int, int v) { return v % 2 == 0 ? 0 : 0x40 | v; });
  Load(s);
  RenderFrame();
  int grille = 0, wall = 0;
  for (int y = 0; y < 100; ++y) {
    const uint8_t p = Pixel(160, y);
    if ((p & 0xF0) == 0x40) ++grille;
    if ((p & 0xC0) == 0xC0) ++wall;
  }
  EXPECT_GT(grille, 20);
  EXPECT_GT(wall, 20);
}

TEST_F(RayRender, BillboardsSortByDistanceAndShowThroughTransparentTexels) {
  RayLevelSpec s = ExactBox();
  ray_level_add_texture(s, 3, 8, 8, [](int, int v) { return v < 4 ? 0 : 0x30 | v; });
  ray_level_add_texture(s, 4, 8, 8, [](int, int v) { return 0x40 | v; });
  s.objects.push_back({1, 4228, 4128, 4, 0x20, 64, 0, 0});  // far, lower slot
  s.objects.push_back({2, 4178, 4128, 3, 0x20, 64, 0, 0});  // near
  Load(s);
  RenderView();  // the first frame only sets the view box
  PlaceBillboards();
  EXPECT_EQ(placedCount, 3);
  RenderFrame();
  EXPECT_EQ(Pixel(160, 50) & 0xF0, 0x40);   // far billboard through the near one's clear half
  EXPECT_EQ(Pixel(160, 150) & 0xF0, 0x30);  // the near one's lower half covers
  EXPECT_EQ(Pixel(160, 3) & 0xC0, 0xC0);    // above both: the wall
  ClearBillboards();
  for (const auto& c : worldGrid) ASSERT_EQ(c.sprite[0], 0);
}

TEST_F(RayRender, SeenBitsOnlyForLinesInView) {
  Load(ExactBox());
  RenderFrame();
  EXPECT_NE(lineTable[1].flags & kLineSeen, 0);  // east wall, ahead
  EXPECT_EQ(lineTable[3].flags & kLineSeen, 0);  // west wall, behind
}

TEST_F(RayRender, TallWallCloseUpFillsTheColumnWithoutWrapping) {
  RayLevelSpec s = ExactBox();
  ray_level_add_line(s, 4130, 4100, 4130, 4160, 1, 0x4, 30000, -30000);
  Load(s);
  RenderFrame();
  for (int y = 0; y < 167; ++y) ASSERT_EQ(Pixel(160, y) & 0x80, 0x80) << y;
}

// A frame that would queue more column records than the queue holds drops the surplus: the cast
// goes on (the bands and the column bounds still follow every slice) and writes nothing past the
// queue. The queue starts nearly full here: no scene of the game comes near its size.
TEST_F(RayRender, QueuesDropTheSurplus) {
  RayLevelSpec s = ExactBox();
  for (int k = 0; k < 110; ++k) ray_level_add_line(s, 4140 + k, 4010, 4140 + k, 4250, 2, 0x0);
  ray_level_add_texture(s, 2, 8, 8, [](int, int v) { return v % 2 == 0 ? 0 : 0x40 | v; });
  Load(s);
  ResetFrameQueues();
  columnCount = kMaxColumns - 100;
  for (castColumn = 319; castColumn >= 0; --castColumn)
    CastRay(WrapSub(ColumnAngle[size_t(castColumn)], playerAngle));
  castColumn = 0;
  EXPECT_EQ(columnCount, kMaxColumns);
  EXPECT_TRUE(CloseOpenRuns());
}

// The column pass leaves out rows that nearer slices of fully opaque texture columns cover,
// and draws nothing for the copy of a slice a ray meets again: the picture must still be the
// one that drawing every queued record whole, far to near, gives. Grilles of lines at several
// angles, with opaque and see-through texture columns, over the wall behind.
TEST_F(RayRender, ColumnPassGivesThePictureOfEveryRecordDrawnWhole) {
  RayLevelSpec s = ExactBox();
  // Heights vary so that nearer covers reach over only part of farther slices.
  for (int k = 0; k < 24; ++k)
    ray_level_add_line(s, 4150 + 3 * k, 4020, 4150 + 3 * k, 4240, 2, 0x0, 40 + 50 * (k % 4), 30 * (k % 3));
  for (int k = 0; k < 12; ++k)
    ray_level_add_line(s, 4140, 4030 + 7 * k, 4230 - 5 * k, 4200, 3, 0x0, 150 - 20 * (k % 5), 10 * (k % 4));
  ray_level_add_texture(s, 2, 16, 8, [](int u, int v) { return u % 4 == 0 || v % 4 == 0 ? 0x40 | u : 0; });
  ray_level_add_texture(s, 3, 8, 16, [](int u, int v) { return u < 2 ? 0x20 | v : (v % 5 == 0 ? 0x60 | u : 0); });
  // Behind the player, a texture wider than 128 columns: its columns from 128 on have holes,
  // those below none.
  for (int k = 0; k < 6; ++k) ray_level_add_line(s, 4060 - 4 * k, 4100, 4060 - 4 * k, 4156, 5, 0x0, 96, -12 * k);
  ray_level_add_texture(s, 5, 160, 8, [](int u, int v) { return u < 128 || v % 3 == 0 ? 0x50 | (u & 15) : 0; });
  Load(s);
  for (int32_t angle : {0, 100, 300, 1024, 1900}) {
    SCOPED_TRACE(angle);
    playerAngle = angle;
    viewAngleFixed = angle << 16;
    EXPECT_EQ(ColumnPassDifferences(), 0);
  }
}

// The span and column passes against the texel rule pixel by pixel: the spans' texel at row
// (v >> 17) & 63 and column (u >> 16) & 127 of the flat, and opaque wall slices (drawn without
// the transparency test) of heights that are and are not powers of two, which the column pass
// steps through in different ways. Far walls give short slices, near ones tall slices.
TEST_F(RayRender, SpanAndOpaqueColumnPassesFollowTheTexelRule) {
  for (int height : {2, 8, 24, 64, 128}) {
    SCOPED_TRACE(height);
    RayLevelSpec s = ExactBox();
    ray_level_add_texture(s, 1, 32, height, [](int u, int v) { return 1 + ((u * 7 + v * 13) & 0x7F); });
    ray_level_add_line(s, 4100, 4150, 4140, 4152, 1, 0x0);
    Load(s);
    for (int32_t angle : {0, 77, 512, 1111, 2000}) {
      SCOPED_TRACE(angle);
      playerAngle = angle;
      viewAngleFixed = angle << 16;
      std::memset(backBuffer, 5, 64000);
      RenderView();
      std::vector<uint8_t> want(backBuffer, backBuffer + 64000);
      for (int32_t i = 0; i < spanCount; ++i) {
        const SpanRecord& rec = spanRecords[size_t(i)];
        uint32_t u = uint32_t(rec.u), v = uint32_t(rec.v);
        for (int n = 0; n < rec.count; ++n, u += uint32_t(rec.uStep), v += uint32_t(rec.vStep))
          want[size_t(rec.y * 320 + rec.x + n)] = rec.colours[rec.texels[((v >> 17) & 63) * 256 + ((u >> 16) & 127)]];
      }
      DrawRecordsWhole(want);
      DrawFlatSpans();
      DrawColumns();
      int differing = 0;
      for (size_t i = 0; i < want.size(); ++i) differing += backBuffer[i] != want[i] ? 1 : 0;
      EXPECT_EQ(differing, 0);
    }
  }
}

TEST_F(RayRender, EmptyLevelDrawsNothing) {
  RayLevelSpec s = ExactBox();
  s.lines.clear();
  Load(s);
  std::memset(backBuffer, 77, 64000);
  RenderFrame();
  EXPECT_EQ(columnCount, 0);
  EXPECT_EQ(spanCount, 0);
  EXPECT_EQ(Pixel(160, 100), 77);
}

TEST_F(RayRender, GridCountsPastAByte) {
  RayLevelSpec s = ExactBox();
  for (int k = 0; k < 300; ++k) ray_level_add_line(s, 4100, 4100 + k % 20, 4101 + k % 7, 4110, 1);
  Load(s);
  const GridCell& c = worldGrid[(4100 >> 5) * 256 + (4100 >> 5)];
  ASSERT_EQ(c.count, 300 + 0);
  for (int k = 0; k < 300; ++k) ASSERT_EQ(c.lines[k], 4 + k);
}

TEST_F(RayRender, CollisionRay) {
  RayLevelSpec s = ExactBox();
  ray_level_add_line(s, 4100, 4120, 4100, 4120, 1);  // zero length: never hit
  ray_level_add_line(s, 4020, 4128, 4060, 4128, 1);  // along the westward ray: never hit
  Load(s);
  // East wall 128 units ahead.
  ASSERT_EQ(CastCollisionRay(0), 1);
  EXPECT_EQ(hitDistance, 128 << 16);
  EXPECT_EQ(hitList[hitOrder[0]].id, 1);
  EXPECT_EQ(hitList[hitOrder[0]].slope, 0);
  hitDistance = 12345;
  ASSERT_EQ(CastCollisionRay(1024), 1);  // west wall, the parallel line is skipped
  EXPECT_EQ(hitList[hitOrder[0]].id, 3);
  // A room too big for the 248-unit probe.
  RayLevelSpec big = ExactBox();
  big.lines.clear();
  big.vertices.clear();
  ray_level_add_box(big, 3000, 3000, 5000, 5000, 1);
  Load(big);
  hitDistance = 12345;
  EXPECT_EQ(CastCollisionRay(0), 0);
  EXPECT_EQ(hitDistance, 12345);
}

// A grille of see-through lines two units apart seen across a room closes and opens floor and
// ceiling rows at nearly every slice, tens of thousands of runs a frame, and queues thousands of
// wall slices: no run and no slice is left out of the queues, the column pass draws what every
// record drawn whole far to near draws, and the moves gathered per column draw the same picture
// as moves made row by row.
TEST_F(RayRender, AGrilleSeenAcrossARoomKeepsEveryFloorAndCeilingRun) {
  RayLevelSpec s = ray_demo_level(0);
  s.lines.clear();
  s.vertices.clear();
  s.objects.clear();
  ray_level_add_box(s, 3800, 3800, 4500, 4500, 1);
  for (int k = 0; k < 120; ++k) ray_level_add_line(s, 4150 + 2 * k, 3820, 4150 + 2 * k, 4480, 4, 0x0);
  for (int k = 0; k < 60; ++k) ray_level_add_line(s, 3820, 3900 + 5 * k, 4130, 3900 + 5 * k, 4, 0x0);
  ray_level_start(s, 4100, 4100, 0);
  s.startXFixed += 0x8000;
  s.startYFixed += 0x8000;
  Load(s);
  auto view = [](bool rowByRow) {
    std::memset(backBuffer, 0, 64000);
    EXPECT_TRUE(CastEveryColumn(rowByRow));
    EXPECT_LT(spanCount, kMaxSpans);
    EXPECT_LT(columnCount, kMaxColumns);  // no slice left out
    DrawFlatSpans();
    std::vector<uint8_t> whole(backBuffer, backBuffer + 64000);
    DrawRecordsWhole(whole);
    DrawColumns();
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + 320 * kViewRows, backBuffer));
    return std::vector<uint8_t>(backBuffer, backBuffer + 320 * kViewRows);
  };
  for (int32_t angle = 0; angle < 2048; angle += 64) {
    SCOPED_TRACE(angle);
    playerAngle = angle;
    viewAngleFixed = angle << 16;
    const auto gathered = view(false);
    EXPECT_EQ(gathered, view(true));
  }
}

namespace {

struct View {
  std::vector<uint8_t> pixels;
  std::vector<int32_t> seen;
  int32_t records = 0;
};

// One frame cast with or without leaving out the slices behind an opaque one: gathered
// (RenderView) or with every band move made row by row; the picture and the lines seen.
View CastView(bool everySlice, bool rowByRow) {
  std::memset(backBuffer, 7, 64000);
  CastEverySlice(everySlice);
  PlaceBillboards();
  if (rowByRow)
    (void)CastEveryColumn(true);
  else
    RenderView();
  CastEverySlice(false);
  const int32_t records = columnCount;
  CapturedFrame f = CaptureFrame();
  return {std::move(f.pixels), std::move(f.seen), records};
}

// The view from (x, y) at angle and eye height, cast with every slice and with the slices behind
// an opaque one left out, gathered and row by row: the pictures and the lines seen must agree.
// Adds the records left out to leftOut.
void ExpectTheViewOfEverySlice(int32_t x, int32_t y, int32_t angle, int32_t eye, int32_t& leftOut) {
  PlaceViewer(x, y, angle);
  eyeHeightFixed = eye << 16;
  CastView(true, false);  // leaves the view box both casts below place their billboards from
  for (bool rowByRow : {false, true}) {
    const View every = CastView(true, rowByRow);
    const View some = CastView(false, rowByRow);
    ASSERT_EQ(some.pixels, every.pixels) << (rowByRow ? "row by row" : "gathered");
    ASSERT_EQ(some.seen, every.seen);
    leftOut += every.records - some.records;
  }
}

// Texture 2: every fourth column opaque, the others holed; texture 3 opaque but for its last
// column; texture 4 holed in its upper half.
void AddBehindTextures(RayLevelSpec& s) {
  ray_level_add_texture(s, 2, 16, 16, [](int u, int v) { return u % 4 == 0 || v % 4 == 0 ? 0x40 | u : 0; });
  ray_level_add_texture(s, 3, 8, 16, [](int u, int v) { return u < 7 || v % 3 == 0 ? 0x20 | v : 0; });
  ray_level_add_texture(s, 4, 8, 8, [](int, int v) { return v < 4 ? 0 : 0x30 | v; });
}

}  // namespace

// A slice behind an opaque slice of its column is neither projected nor queued: the picture and
// the lines seen stay those of casting every slice. Grilles of the walls' heights in textures
// with opaque and see-through columns, doors among them, lines of other heights before and
// behind them (low walls and floating ones, whose bands meet the grille's), a short solid wall,
// billboards between the lines (a door and some billboards taller than the walls); in a
// closed room and with no walls around, where rays run out;
// the eye above, within and below the walls' heights; the band moves gathered and row by row.
// Then small scenes of a few lines, each seen from one place.
TEST_F(RayRender, SlicesBehindAnOpaqueOneAreLeftOutAndThePictureStays) {
  int32_t leftOut = 0;
  for (bool closed : {true, false}) {
    RayLevelSpec s = ExactBox();
    if (!closed) {
      s.lines.clear();
      s.vertices.clear();
    }
    for (int k = 0; k < 30; ++k) {
      if (k == 7 || k == 29)  // doors: one taller than the walls
        ray_level_add_line(s, 4140 + 3 * k, 4010, 4140 + 3 * k, 4250, 3, 0x100, k == 7 ? 150 : 96, 0);
      else
        ray_level_add_line(s, 4140 + 3 * k, 4010, 4140 + 3 * k, 4250, k % 5 == 4 ? 3 : 2, 0x0);
    }
    for (int k = 0; k < 8; ++k)
      ray_level_add_line(s, 4235 + 2 * k, 4020, 4235 + 2 * k, 4240, 3, 0x0, 40 + 20 * k, 10 * (k % 3));
    // Low walls and floating ones among and behind the grille.
    for (int k = 0; k < 6; ++k) {
      ray_level_add_line(s, 4160 + 11 * k, 4030, 4160 + 11 * k, 4230, 3, 0x0, -40, -96);
      ray_level_add_line(s, 4165 + 11 * k, 4040, 4165 + 11 * k, 4220, 3, 0x0, 200, 100);
    }
    for (int k = 0; k < 20; ++k)
      ray_level_add_line(s, 4010, 4100 + 3 * k, 4115, 4080 + 4 * k, k % 3 == 0 ? 3 : 2, 0x0, k % 2 == 0 ? 96 : 60,
                         k % 4 == 0 ? 20 : 0);
    ray_level_add_line(s, 4030, 4010, 4030, 4090, 3, 0x4, 50, 0);
    ray_level_add_line(s, 4050, 4020, 4120, 4060, 2, 0x0, 200, -40);
    // A long line listed in the cell of the third place, met there by rays that cross it far
    // away, before a nearer line of its heights in a later cell.
    ray_level_add_line(s, 4062, 4131, 4250, 4127, 3, 0x0);
    ray_level_add_line(s, 4100, 4100, 4100, 4160, 3, 0x0);
    AddBehindTextures(s);
    for (int i = 1; i < 6; ++i)
      s.objects.push_back({i, 4150 + 15 * i, 4060 + 25 * i, i % 2 == 0 ? 4 : 3, 0x20, i % 2 == 0 ? 64 : 150, 0, 0});
    for (int i = 6; i < 12; ++i) s.objects.push_back({i, 4144, 3920 + 30 * i, 3, 0x20, 150, 0, 0});
    Load(s);
    const int32_t places[][2] = {{4128, 4128}, {4200, 4100}, {4060, 4130}};
    for (const auto& p : places)
      for (int32_t eye : {60, 113, 200})
        for (int32_t angle = 0; angle < 2048; angle += 131) {
          SCOPED_TRACE(testing::Message() << (closed ? "closed " : "open ") << p[0] << "," << p[1] << " eye " << eye
                                          << " angle " << angle);
          ASSERT_NO_FATAL_FAILURE(ExpectTheViewOfEverySlice(p[0], p[1], angle, eye, leftOut));
        }
  }
  EXPECT_GT(leftOut, 10000);  // the slices left out were many

  // Small scenes in a level of only these lines, texture 5 opaque.
  struct Line {
    int32_t x0, y0, x1, y1, texture, flags, top, bottom;
  };
  struct Scene {
    const char* what;
    std::vector<Line> lines;
    int32_t x, y, angle, eye;
  };
  const Scene scenes[] = {
      // The band moves held back for left-out slices are made before the next line's moves.
      {"held-back moves before another line's",
       {{4232, 4226, 4124, 4088, 4, 0x4, 96, 20},
        {4212, 4241, 4092, 4107, 5, 0x0, 96, 0},
        {4087, 4227, 4087, 4105, 3, 0x4, -40, -96},
        {4125, 4082, 4107, 4185, 5, 0x200, 96, 0}},
       4125, 4085, 712, 160},
      // A door of the front's heights behind it is drawn: it may open.
      {"door behind the front",
       {{4101, 4167, 4010, 4165, 5, 0x100, 96, 0}, {4056, 4178, 4198, 4103, 5, 0x0, 96, 0}},
       4133, 4199, 1014, 137},
  };
  for (const Scene& scene : scenes) {
    SCOPED_TRACE(scene.what);
    RayLevelSpec s = BoxLevel();
    s.lines.clear();
    s.vertices.clear();
    for (const Line& l : scene.lines)
      ray_level_add_line(s, l.x0, l.y0, l.x1, l.y1, l.texture, l.flags, l.top, l.bottom);
    AddBehindTextures(s);
    ray_level_add_texture(s, 5, 32, 64, [](int u, int v) { return 1 + ((u * 5 + v * 3) & 0x7F); });
    Load(s);
    int32_t sceneLeftOut = 0;  // the scenes pin pictures, not how much is left out
    ASSERT_NO_FATAL_FAILURE(ExpectTheViewOfEverySlice(scene.x, scene.y, scene.angle, scene.eye, sceneLeftOut));
  }
}

// Where a texel spans two rows or more, the column pass fills the rows of one texel and passes
// the rows of a stretch of transparent texels in one step each: near slices of textures whose
// columns hold long stretches, also over the column's end and start, and whole transparent and
// opaque columns, against every queued record drawn whole.
TEST_F(RayRender, NearSlicesWithTransparentStretchesDrawAsEveryRecordWhole) {
  for (int height : {16, 64, 128}) {
    SCOPED_TRACE(height);
    RayLevelSpec s = ExactBox();
    for (int k = 0; k < 6; ++k) ray_level_add_line(s, 4131 + 4 * k, 4040 + 9 * k, 4131 + 4 * k, 4220, 2, 0x0);
    ray_level_add_line(s, 4129, 4135, 4160, 4150, 2, 0x0, 300, -60);
    ray_level_add_texture(s, 2, 8, height, [height](int u, int v) {
      if (u == 6) return 0;
      if (u == 7) return 0x50 | v % 16;
      if (u == 5) return v % 7 == 0 ? 0x45 : 0;
      return v == u + 3 || v == height / 2 + u ? 0x40 | u : 0;
    });
    Load(s);
    for (int32_t eye : {30, 113, 180})
      for (int32_t angle : {0, 40, 200, 2000}) {
        SCOPED_TRACE(testing::Message() << "eye " << eye << " angle " << angle);
        playerAngle = angle;
        viewAngleFixed = angle << 16;
        eyeHeightFixed = eye << 16;
        EXPECT_EQ(ColumnPassDifferences(), 0);
      }
  }
}
