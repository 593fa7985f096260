// The scaled, depth-masked hero draw at the largest scale, and checking and loading a location
// file with its perspective tables (file reading and the fade left out).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/herodraw.h"
#include "engine/herofile.h"
#include "engine/locfile.h"
#include "engine/depthscale.h"
#include "engine/screen.h"
#include "engine/sprites.h"
#include "engine/walk.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/zerocomp_encode.h"

namespace {

void BM_ScaledHeroDrawLargest(benchmark::State& state) {
  // A frame of the largest size the lists hold, drawn at twice that size over a half-hiding mask.
  const int w = kMaxHeroW, h = kMaxHeroH;
  std::vector<uint8_t> image(size_t(w + 1) * h);
  for (size_t i = 0; i < image.size(); ++i) image[i] = uint8_t(i % 7 == 0 ? 0 : 192 + i % 16);
  MakeScaleTables(w, h);
  for (int y = 0; y < 480; ++y) std::memset(MaskScreen + y * 640, y % 2 ? 255 : 0, 640);
  ZVALUE = 128;
  SpriteDesc d;
  d.graphics = image.data();
  d.x = 320, d.y = 460, d.width = 2 * w, d.height = 2 * (h - 1);
  for (auto _ : state) {
    ScaleGfxDraw(d);
    benchmark::DoNotOptimize(Screen1[300 * 640 + 320]);
  }
  state.counters["pixels"] = double(d.drawn_width) * d.drawn_height;
}
BENCHMARK(BM_ScaledHeroDrawLargest);

void BM_LoadLocation(benchmark::State& state) {
  const auto specs = demo_location_specs();
  const std::vector<uint8_t> bytes = location_file_bytes(specs[size_t(state.range(0))]);
  for (auto _ : state) {
    LocationFile f;
    std::string error;
    if (!ParseLocationFile(bytes.data(), bytes.size(), f, error)) state.SkipWithError(error.c_str());
    LoadLocationPlanes(bytes.data(), bytes.size(), f);
    ResetWalk(0, 5);
    MakeZTable();
    DoMaskTable();
    CalcScaleHieght();
    DoLocScaleTable();
    CalcScaleWidth();
    benchmark::DoNotOptimize(HeightBuffer[0]);
  }
  state.SetLabel("location " + std::to_string(specs[size_t(state.range(0))].number));
}
BENCHMARK(BM_LoadLocation)->DenseRange(0, 5);

void BM_HeroFileAndScaleTables(benchmark::State& state) {
  const std::vector<uint8_t> file = hero_walk_file_bytes();
  for (auto _ : state) {
    std::string error;
    UnpackHeroFile(file.data(), file.size(), error);
    MakeScaleTables(HeroFrameWidth, HeroFrameHeight);
    HeroFrameUnpack(12);
    benchmark::DoNotOptimize(HeroFrameBuffer[0]);
  }
}
BENCHMARK(BM_HeroFileAndScaleTables);

}  // namespace

BENCHMARK_MAIN();
