#include "engine/depthscale.h"

#include <algorithm>
#include <cmath>

#include "engine/herodraw.h"
#include "engine/locfile.h"
#include "engine/screen.h"
#include "engine/walk.h"

std::array<HeightPair, 480> HeightBuffer{};
int32_t HeightWidthRatio = 44;
std::array<int32_t, 480> ZDepthTable{};

const uint8_t* FloorGrid = LocSubfile.data() + 38;
int32_t FloorHeight = 0, FloorDepth = 0;
int32_t BackHeight = 0, FrontHeight = 0;
int32_t BuffCorrect = 0;
int32_t speedratio = 1;
float lin = 0.0f;
int32_t ZVALUE = 0;

namespace {

int32_t ReadU16(const uint8_t* p) { return int32_t(p[0]) | int32_t(p[1]) << 8; }

// Entries of ZDepthTable built for the current floor (FloorDepth + 8, at most the table).
int32_t DepthEntries() { return std::clamp(FloorDepth + 8, 1, int32_t(ZDepthTable.size())); }

// Float to integer truncation that never meets a value outside int32_t.
int32_t Trunc(float v) {
  if (!(v > -2.0e9f && v < 2.0e9f)) return v > 0 ? 2000000000 : 0;
  return int32_t(v);
}

}  // namespace

int32_t FirstFloorRow() { return ReadU16(LocSubfile.data() + 1); }
int32_t FloorRows() { return ReadU16(LocSubfile.data() + 4); }

void MakeZTable() {
  // The floor tests read the grid at this fixed place whatever was set here before.
  FloorGrid = LocSubfile.data() + 38;
  FloorDepth = 2 * FloorRows();
}

void DoMaskTable() {
  const int32_t m = DepthEntries();
  const float step = 255.0f / float(m);
  ZDepthTable[0] = 0;
  float acc = step;
  for (int32_t j = 1; j < m; ++j) {
    acc += step;
    ZDepthTable[size_t(j)] = Trunc(acc) & 0xFF;
  }
}

void CalcScaleHieght() {
  FloorHeight = 2 * FloorRows();
  const int32_t a = 2 * (int32_t(ScaleInfo[1]) - int32_t(ScaleInfo[4]));
  const int32_t b = 2 * (int32_t(ScaleInfo[3]) - int32_t(ScaleInfo[5]));
  BackHeight = std::min(a, b);
  FrontHeight = std::max(a, b);
  BuffCorrect = 2 * FloorHeight - 2;
}

void DoLocScaleTable() {
  const int32_t rows = std::min(FloorHeight, int32_t(HeightBuffer.size()));
  if (rows > 0) {
    const float ratio = float(FrontHeight - BackHeight) / float(FloorHeight);
    HeightBuffer[size_t(rows - 1)].h = BackHeight;
    float acc = ratio;
    for (int32_t i = rows - 2; i >= 0; --i) {
      acc += ratio;
      HeightBuffer[size_t(i)].h = BackHeight + Trunc(acc);
    }
  }
  // A speed above the front height (or no speed at all) would give a ratio of 0 and a division
  // by zero in every frame; the hero then walks at one point per unit of height instead.
  const float speed = float(SPEEDYVAR);
  int32_t ratio = (speed >= 1.0f) ? Trunc(float(FrontHeight) / speed) : FrontHeight;
  speedratio = std::max(ratio, 1);
  lin = 0.0f;
}

void CalcScaleWidth() {
  const int32_t rows = std::min(FloorHeight, int32_t(HeightBuffer.size()));
  for (int32_t i = 0; i < rows; ++i)
    HeightBuffer[size_t(i)].w = 10 + HeightBuffer[size_t(i)].h * HeightWidthRatio / 100;
}

int32_t DepthIndexForRow(int32_t y) {
  const int64_t j = int64_t(y) - 2 * int64_t(FirstFloorRow());
  return int32_t(std::clamp<int64_t>(j, 0, DepthEntries() - 1));
}

void HeroDepthAt(int32_t y) { ZVALUE = ZDepthTable[size_t(DepthIndexForRow(y))]; }

void ZebPixilsUpdate() {
  const float t = float(ZebHieght) / float(std::max(speedratio, 1));
  const float f = t - float(Trunc(t));
  lin = lin + f;
  Speedy = Trunc(t + lin + 1.0f);
  if (lin > 0.0f) lin = lin - 1.0f;
}
