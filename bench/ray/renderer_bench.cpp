// The renderer on fixed scenes with a fixed camera path (one full turn in 8-step frames):
// whole frames and the cast, span and column stages apart, with per-frame counters and a
// checksum of the picture so that a speed-up that changes the picture shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "platform/dosfs.h"
#include "ray/draw.h"
#include "ray/fixed.h"
#include "ray/level.h"
#include "ray/objects.h"
#include "ray/player.h"
#include "ray/pool.h"
#include "ray/raycast.h"
#include "ray/screen.h"
#include "ray/startup.h"
#include "tools/mkcd/ray_files.h"

namespace {

RayLevelSpec Base() {
  RayLevelSpec s = ray_demo_level(0);
  s.lines.clear();
  s.vertices.clear();
  s.objects.clear();
  return s;
}

RayLevelSpec Scene(int kind) {
  RayLevelSpec s = Base();
  switch (kind) {
    case 0:  // box
      ray_level_add_box(s, 4000, 4000, 4256, 4256, 1);
      break;
    case 1:  // maze: a 24 x 24 tile map of 64-unit tiles, every solid tile edge a line
      for (int ty = 0; ty < 24; ++ty)
        for (int tx = 0; tx < 24; ++tx) {
          const bool border = tx == 0 || ty == 0 || tx == 23 || ty == 23;
          const bool block = border || ((tx * 7 + ty * 13) % 5 == 0 && (tx % 2 == 0 || ty % 2 == 0));
          if (!block || (tx == 12 && ty == 12)) continue;
          const int x0 = 3300 + tx * 64, y0 = 3300 + ty * 64;
          ray_level_add_box(s, x0, y0, x0 + 64, y0 + 64, 1 + (tx + ty) % 3);
        }
      break;
    case 2:  // long sight lines: a 7000-unit hall
      ray_level_add_box(s, 500, 500, 7600, 7600, 2);
      break;
    case 3:  // many see-through lines
      ray_level_add_box(s, 3800, 3800, 4500, 4500, 1);
      for (int k = 0; k < 120; ++k) ray_level_add_line(s, 4150 + 2 * k, 3820, 4150 + 2 * k, 4480, 4, 0x0);
      for (int k = 0; k < 60; ++k) ray_level_add_line(s, 3820, 3900 + 5 * k, 4130, 3900 + 5 * k, 4, 0x0);
      break;
    case 4:  // 255 billboards
      ray_level_add_box(s, 3600, 3600, 4600, 4600, 1);
      for (int i = 1; i < 256; ++i)
        s.objects.push_back({i, 3700 + (i % 16) * 50 + 3, 3700 + (i / 16) * 50 + 3, 20, 0x20, 64, 0, 0});
      break;
    default:  // dense: near the line limit
      ray_level_add_box(s, 1000, 1000, 7000, 7000, 1);
      for (int k = 0; s.lines.size() < 3340; ++k) {
        const int x = 1100 + (k * 37) % 5800, y = 1100 + (k * 53) % 5800;
        ray_level_add_line(s, x, y, x + 20 + k % 40, y + 10 + k % 30, 1 + k % 3);
      }
      break;
  }
  ray_level_start(s, kind == 1 ? 3300 + 12 * 64 + 32 : 4100, kind == 1 ? 3300 + 12 * 64 + 32 : 4100, 0);
  s.startXFixed += 0x8000;
  s.startYFixed += 0x8000;
  return s;
}

const char* kSceneNames[] = {"box", "maze", "long", "seethrough", "billboards", "dense"};

bool SetUpWorld() {
  static bool done = false;
  if (done) return true;
  const std::string dir = (std::filesystem::temp_directory_path() / "ray_bench").string();
  std::filesystem::create_directories(dir);
  std::string error;
  if (!dosfs_init("", dir, error) || InitMemPool(5120000) == 0 || !AllocFixedBuffers()) return false;
  BuildTables();
  poolMark = poolUsed;
  for (int k = 0; k < 6; ++k) {
    const auto bytes = ray_level_bytes(Scene(k));
    std::ofstream(dir + "/" + kSceneNames[k] + ".lvl", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  done = true;
  return true;
}

void LoadScene(int kind) {
  ResetObjects();
  LoadLevel((std::string(kSceneNames[kind]) + ".lvl").c_str());
  eyeHeightFixed = 113 << 16;
}

// Camera step f of the path: one full turn in 256 frames of 8 steps.
void Camera(int64_t f) {
  playerAngle = int32_t((f * 8) & 2047);
  viewAngleFixed = playerAngle << 16;
}

void Cast() {
  PlaceBillboards();
  RenderView();
}

uint64_t Checksum() {
  uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < 320 * 167; ++i) h = (h ^ backBuffer[i]) * 1099511628211ull;
  return h;
}

void Counters(benchmark::State& state, int64_t frames, uint64_t spanPixels, uint64_t columnPixels) {
  const double n = double(std::max<int64_t>(frames, 1));
  state.counters["cells/frame"] = double(castCounters.cellsVisited) / n;
  state.counters["linetests/frame"] = double(castCounters.linesTested) / n;
  state.counters["hits/frame"] = double(castCounters.hits) / n;
  state.counters["spanpx/frame"] = double(spanPixels) / n;
  state.counters["colpx/frame"] = double(columnPixels) / n;
}

void BM_Frame(benchmark::State& state) {
  if (!SetUpWorld()) {
    state.SkipWithError("setup failed");
    return;
  }
  const int kind = int(state.range(0));
  LoadScene(kind);
  std::fill(backBuffer, backBuffer + 64000, uint8_t(0));
  castCounters = {};
  int64_t f = 0;
  uint64_t spanPx = 0, colPx = 0, sum = 0;
  for (auto _ : state) {
    Camera(f);
    Cast();
    for (int i = 0; i < spanCount; ++i) spanPx += spanRecords[size_t(i)].count;
    for (int i = 0; i < columnCount; ++i) colPx += columnRecords[size_t(i)].count;
    if (spanCount > 0) DrawFlatSpans();
    if (columnCount > 0) DrawColumns();
    ClearBillboards();
    benchmark::DoNotOptimize(backBuffer[0]);
    if (f == 37) sum = Checksum();
    ++f;
  }
  Counters(state, f, spanPx, colPx);
  state.counters["checksum37"] = double(sum % 1000000007ull);
  state.SetLabel(kSceneNames[kind]);
}

// One stage timed alone; the others run paused.
template <int Stage>
void BM_Stage(benchmark::State& state) {
  if (!SetUpWorld()) {
    state.SkipWithError("setup failed");
    return;
  }
  const int kind = int(state.range(0));
  LoadScene(kind);
  int64_t f = 0;
  auto timed = [&](int stage, auto&& work) {
    if (stage == Stage) state.ResumeTiming();
    work();
    if (stage == Stage) state.PauseTiming();
  };
  for (auto _ : state) {
    state.PauseTiming();
    Camera(f++);
    timed(0, [] { Cast(); });
    timed(1, [] { if (spanCount > 0) DrawFlatSpans(); });
    timed(2, [] { if (columnCount > 0) DrawColumns(); });
    ClearBillboards();
    benchmark::DoNotOptimize(backBuffer[0]);
    state.ResumeTiming();
  }
  state.SetLabel(kSceneNames[kind]);
}

double P95(const std::vector<double>& v) {
  std::vector<double> s = v;
  std::sort(s.begin(), s.end());
  return s[std::min(s.size() - 1, size_t(double(s.size()) * 0.95))];
}

}  // namespace

#define SCENES DenseRange(0, 5)->Iterations(256)->Repetitions(9)->ReportAggregatesOnly(true)->ComputeStatistics("p95", P95)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_Frame)->SCENES;
BENCHMARK(BM_Stage<0>)->Name("BM_Cast")->SCENES;
BENCHMARK(BM_Stage<1>)->Name("BM_Spans")->SCENES;
BENCHMARK(BM_Stage<2>)->Name("BM_Columns")->SCENES;

// "--checksums" prints, per scene, one hash over every frame of the camera path (all 256
// frames, the whole view) and exits: the exact check that a speed-up keeps the pictures.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--checksums") {
      if (!SetUpWorld()) return 1;
      for (int kind = 0; kind < 6; ++kind) {
        LoadScene(kind);
        std::fill(backBuffer, backBuffer + 64000, uint8_t(0));
        uint64_t h = 1469598103934665603ull;
        for (int64_t f = 0; f < 256; ++f) {
          Camera(f);
          Cast();
          if (spanCount > 0) DrawFlatSpans();
          if (columnCount > 0) DrawColumns();
          ClearBillboards();
          h = (h ^ Checksum()) * 1099511628211ull;
        }
        std::printf("%-10s %016llx\n", kSceneNames[kind], static_cast<unsigned long long>(h));
      }
      return 0;
    }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
