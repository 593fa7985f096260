// The renderer on fixed scenes with a fixed camera path (one full turn in 8-step frames):
// whole frames and the cast, span and column stages apart, with per-frame counters and a
// checksum of the picture so that a speed-up that changes the picture shows; and, on the
// scenes a tile map can show, frame by frame against a classic grid raycaster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "bench/ray/grid_caster.h"
#include "platform/dosfs.h"
#include "ray/draw.h"
#include "ray/fixed.h"
#include "ray/level.h"
#include "ray/objects.h"
#include "ray/palette.h"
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

// The maze's solid tiles (24 x 24 tiles of 64 units from 3300, 3300): the border and a pattern.
constexpr int kMazeTiles = 24, kMazeOrigin = 3300;
bool MazeBlock(int tx, int ty) {
  const bool border = tx == 0 || ty == 0 || tx == kMazeTiles - 1 || ty == kMazeTiles - 1;
  const bool block = border || ((tx * 7 + ty * 13) % 5 == 0 && (tx % 2 == 0 || ty % 2 == 0));
  return block && !(tx == 12 && ty == 12);
}
int MazeTexture(int tx, int ty) { return 1 + (tx + ty) % 3; }

RayLevelSpec Scene(int kind) {
  RayLevelSpec s = Base();
  switch (kind) {
    case 0:  // box
      ray_level_add_box(s, 4000, 4000, 4256, 4256, 1);
      break;
    case 1:  // maze: a 24 x 24 tile map of 64-unit tiles, every solid tile edge a line
      for (int ty = 0; ty < kMazeTiles; ++ty)
        for (int tx = 0; tx < kMazeTiles; ++tx) {
          if (!MazeBlock(tx, ty)) continue;
          const int x0 = kMazeOrigin + tx * 64, y0 = kMazeOrigin + ty * 64;
          ray_level_add_box(s, x0, y0, x0 + 64, y0 + 64, MazeTexture(tx, ty));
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

// The scenes as tile maps for the grid caster: the box (256 units square, 4 x 4 open tiles),
// the maze tile for tile, and the long hall (7,100 units square, 111 x 111 open tiles of 7,104
// units). Open tiles are ringed with solid ones in the scene's wall texture.
grid_caster::Map GridMap(int kind) {
  grid_caster::Map m;
  if (kind == 1) {
    m.width = m.height = kMazeTiles;
    m.originX = m.originY = kMazeOrigin;
    for (int ty = 0; ty < kMazeTiles; ++ty)
      for (int tx = 0; tx < kMazeTiles; ++tx)
        m.tiles.push_back(uint8_t(MazeBlock(tx, ty) ? MazeTexture(tx, ty) : 0));
    return m;
  }
  const int open = kind == 0 ? 4 : 111;
  const uint8_t texture = kind == 0 ? 1 : 2;
  m.width = m.height = open + 2;
  m.originX = m.originY = (kind == 0 ? 4000 : 500) - 64;
  for (int ty = 0; ty < m.height; ++ty)
    for (int tx = 0; tx < m.width; ++tx) {
      const bool ring = tx == 0 || ty == 0 || tx == m.width - 1 || ty == m.height - 1;
      m.tiles.push_back(ring ? texture : 0);
    }
  return m;
}

// The loaded level's textures resampled to the grid caster's sizes, and its light table.
grid_caster::Textures GridTextures() {
  grid_caster::Textures t;
  t.walls.resize(4);
  for (int slot = 1; slot < 4; ++slot) {
    const TextureSlot& ts = textureSlot[size_t(slot)];
    for (int c = 0; c < 64; ++c)
      for (int r = 0; r < 64; ++r)
        t.walls[size_t(slot)][size_t(c * 64 + r)] =
            textureData[size_t(slot)][size_t((c * ts.width / 64) << ts.log2Height) + size_t(r * ts.height / 64)];
  }
  t.walls[0] = t.walls[1];
  std::copy_n(textureData[size_t(floorTexture & 0xFF)], 128 * 128, t.floor.begin());
  std::copy_n(textureData[size_t(ceilingTexture & 0xFF)], 128 * 128, t.ceiling.begin());
  t.light = lightTable.data();
  return t;
}

// Ours and the grid caster frame by frame on the same camera path, alternating which goes first,
// each stage timed: the ratio of the two frame times and both stage times per frame in
// microseconds, with both pictures' pixel counts.
void BM_Paired(benchmark::State& state) {
  if (!SetUpWorld()) {
    state.SkipWithError("setup failed");
    return;
  }
  const int kind = int(state.range(0));
  LoadScene(kind);
  grid_caster::Caster grid(GridMap(kind), GridTextures());
  static std::vector<uint8_t> gridView(grid_caster::kViewWidth * grid_caster::kViewHeight);
  using Clock = std::chrono::steady_clock;
  std::array<double, 3> ours{}, theirs{};
  // Each frame's least stage times over all the runs of this scene in the process: on a busy
  // machine a frame now and then loses the processor in the middle of a stage, which the
  // least of several runs leaves out.
  static std::array<std::array<std::array<double, 6>, 256>, 3> least;
  static std::array<bool, 3> leastStarted{};
  if (!leastStarted[size_t(kind)]) {
    for (auto& frame : least[size_t(kind)]) frame.fill(1e30);
    leastStarted[size_t(kind)] = true;
  }
  int64_t f = 0;
  auto timed = [&](int stage, double& total, auto&& work) {
    const auto t0 = Clock::now();
    work();
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    total += us;
    double& best = least[size_t(kind)][size_t(f & 255)][size_t(stage)];
    best = std::min(best, us);
  };
  auto runOurs = [&] {
    timed(0, ours[0], [] { Cast(); });
    timed(1, ours[1], [] { if (spanCount > 0) DrawFlatSpans(); });
    timed(2, ours[2], [] { if (columnCount > 0) DrawColumns(); });
    ClearBillboards();
    benchmark::DoNotOptimize(backBuffer[0]);
  };
  auto runGrid = [&] {
    timed(3, theirs[0], [&] { grid.Cast(playerXFixed / 65536.0, playerYFixed / 65536.0, playerAngle); });
    timed(4, theirs[1], [&] { grid.DrawSpans(gridView.data()); });
    timed(5, theirs[2], [&] { grid.DrawColumns(gridView.data()); });
    benchmark::DoNotOptimize(gridView[0]);
  };
  castCounters = {};
  uint64_t spanPx = 0, colPx = 0;
  for (auto _ : state) {
    Camera(f);
    if (f % 2 == 0) {
      runOurs();
      runGrid();
    } else {
      runGrid();
      runOurs();
    }
    for (int i = 0; i < spanCount; ++i) spanPx += spanRecords[size_t(i)].count;
    for (int i = 0; i < columnCount; ++i) colPx += columnRecords[size_t(i)].count;
    ++f;
  }
  const double n = double(std::max<int64_t>(f, 1));
  const double oursFrame = (ours[0] + ours[1] + ours[2]) / n;
  const double gridFrame = (theirs[0] + theirs[1] + theirs[2]) / n;
  state.counters["ratio"] = oursFrame / gridFrame;
  state.counters["ours_us"] = oursFrame;
  state.counters["grid_us"] = gridFrame;
  state.counters["ours_cast"] = ours[0] / n;
  state.counters["grid_cast"] = theirs[0] / n;
  state.counters["ours_spans"] = ours[1] / n;
  state.counters["grid_spans"] = theirs[1] / n;
  state.counters["ours_cols"] = ours[2] / n;
  state.counters["grid_cols"] = theirs[2] / n;
  std::array<double, 6> leastSum{};
  for (const auto& frame : least[size_t(kind)])
    for (size_t k = 0; k < 6; ++k) leastSum[k] += frame[k] < 1e29 ? frame[k] / 256.0 : 0.0;
  state.counters["least_ratio"] = (leastSum[0] + leastSum[1] + leastSum[2]) / (leastSum[3] + leastSum[4] + leastSum[5]);
  state.counters["least_ours_us"] = leastSum[0] + leastSum[1] + leastSum[2];
  state.counters["least_grid_us"] = leastSum[3] + leastSum[4] + leastSum[5];
  state.counters["least_ours_cast"] = leastSum[0];
  state.counters["least_grid_cast"] = leastSum[3];
  state.counters["ours_cells"] = double(castCounters.cellsVisited) / n;
  state.counters["grid_tiles"] = double(grid.counters.tileSteps) / n;
  state.counters["ours_spanpx"] = double(spanPx) / n;
  state.counters["grid_spanpx"] = double(grid.counters.spanPixels) / n;
  state.counters["ours_colpx"] = double(colPx) / n;
  state.counters["grid_colpx"] = double(grid.counters.columnPixels) / n;
  state.SetLabel(kSceneNames[kind]);
}

// One pass of the water animation (the 128 x 128 water texture shaded by the plasma).
void BM_Water(benchmark::State& state) {
  if (!SetUpWorld()) {
    state.SkipWithError("setup failed");
    return;
  }
  LoadScene(0);
  if (textureData[10] == nullptr || textureData[11] == nullptr) {
    state.SkipWithError("no water texture");
    return;
  }
  SetupPlasma();
  for (auto _ : state) {
    AnimateWater();
    benchmark::DoNotOptimize(textureData[11][0]);
  }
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
BENCHMARK(BM_Water)->Unit(benchmark::kMicrosecond);
// The least_ counters of the last run take the least of every run before it ("last").
BENCHMARK(BM_Paired)->DenseRange(0, 2)->Iterations(256)->Repetitions(9)->ReportAggregatesOnly(true)->ComputeStatistics("last", [](const std::vector<double>& v) { return v.back(); })->Unit(benchmark::kMicrosecond);

// "--checksums" prints, per scene, one hash over every frame of the camera path (all 256
// frames, the whole view, and the lines each frame marks seen) and exits: the exact check that
// a speed-up keeps the pictures.
// "--profile SCENE FRAMES" only renders that many frames of one scene (0-5), for a profiler.
int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--profile") {
    if (!SetUpWorld()) return 1;
    const int kind = std::clamp(std::atoi(argv[2]), 0, 5);
    LoadScene(kind);
    const int64_t frames = std::atoll(argv[3]);
    for (int64_t f = 0; f < frames; ++f) {
      Camera(f);
      Cast();
      if (spanCount > 0) DrawFlatSpans();
      if (columnCount > 0) DrawColumns();
      ClearBillboards();
      benchmark::DoNotOptimize(backBuffer[0]);
    }
    return 0;
  }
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
          // The lines the frame marked seen, which the map shows.
          for (int32_t l = 0; l < lineCount; ++l) {
            h = (h ^ uint64_t(lineTable[size_t(l)].flags & kLineSeen)) * 1099511628211ull;
            lineTable[size_t(l)].flags &= ~kLineSeen;
          }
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
