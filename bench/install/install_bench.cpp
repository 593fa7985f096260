// The installer's frame: the work picture copied, the pointer drawn and the whole screen presented
// through the 64 KB window, as every pass of every screen does; and a README page drawn.
#include <benchmark/benchmark.h>

#include <cstring>

#include "install/draw.h"
#include "install/finish.h"
#include "install/screen.h"
#include "install/text.h"
#include "platform/config.h"

namespace {

void SetUp() {
  platform_config_mut().gran_kb = 64;
  ResetDrawing();
  SetVesaMode(0x101);
  for (size_t i = 0; i < WorkBuffer.size(); ++i) WorkBuffer[i] = uint8_t(i * 7);
  SetPointerPos(320, 240);
}

void BM_ShowFrame(benchmark::State& state) {
  SetUp();
  for (auto _ : state) {
    ShowFrame();
    benchmark::DoNotOptimize(DisplayBuffer.data());
  }
}
BENCHMARK(BM_ShowFrame);

void BM_ReadmePage(benchmark::State& state) {
  SetUp();
  static char lines[20][100];
  for (int i = 0; i < 20; ++i) {
    std::memset(lines[i], 'a' + i, 90);
    lines[i][90] = 0;
    ReadmeLines[size_t(i)] = lines[i];
  }
  ReadmeLineCount = 20;
  SetTextShades(0, 238, 228, 186, 126, 79);
  for (auto _ : state) {
    DrawReadmePage(0);
    benchmark::DoNotOptimize(WorkBuffer.data());
  }
  ReadmeLineCount = 0;
}
BENCHMARK(BM_ReadmePage);

}  // namespace
