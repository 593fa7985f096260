// A normal frame of zeb (hero-sized sprite, pointer, three text lines, dirty blocks only) composed
// and presented through the banked window, and the host's conversion of a 640 x 480 frame
// through the DAC.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/screen.h"
#include "engine/sprites.h"
#include "engine/text.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "platform/display.h"

namespace {

std::vector<uint8_t> hero(60 * 140), pointer(50 * 35);

void SetUpFrame() {
  setvesa(0x101);
  MakeMultTables();
  banksetup();
  InitSpriteDescs();
  InitTextSlots();
  for (int i = 0; i < 640 * 480; ++i) Screen2[i] = uint8_t(i * 7);
  std::memcpy(Screen1, Screen2, kPlaneSize);
  buf2vesascn();
  for (size_t i = 0; i < hero.size(); ++i) hero[i] = uint8_t(i % 5 ? 200 : 0);
  for (size_t i = 0; i < pointer.size(); ++i) pointer[i] = uint8_t(i % 3 ? 100 : 0);
  // The hero, unscaled here, in layer 0.
  sprtheroprint.graphics = hero.data();
  sprtheroprint.width = 60;
  sprtheroprint.height = 140;
  sprtheroprint.scaled = 0;
  sprtpointprint.graphics = pointer.data();
  Object = 0;
  clickidold = -1;
  const char* lines[3] = {"The quick brown fox jumps over the lazy dog.",
                          "Pack my box with five dozen liquor jugs!",
                          "How vexingly quick daft zebras jump."};
  for (int s = 0; s < 3; ++s) {
    StringNum = s;
    TextX = 40;
    TextY = 16 * s;
    Delay = -1;
    SetText(lines[s], 0);
    TextSlots[size_t(s)].hold = 0;
    TextSlots[size_t(s)].shown = 60;
  }
}

void BM_NormalFrame(benchmark::State& state) {
  SetUpFrame();
  int step = 0;
  for (auto _ : state) {
    // The hero and the pointer move a little every frame, as in play.
    sprtheroprint.x = 200 + (step % 40);
    sprtheroprint.y = 250;
    sprtpointprint.x = 300 + (step % 50);
    sprtpointprint.y = 200 + (step % 30);
    ++step;
    putblox();
    BackReplace();
    SpritePrint();
    UpdateVidScreen();
  }
}
BENCHMARK(BM_NormalFrame);

void BM_DacToRgb640x480(benchmark::State& state) {
  setvesa(0x101);
  std::vector<uint8_t> rgb(640 * 480 * 3);
  int w = 0, h = 0;
  for (auto _ : state) {
    display_snapshot_rgb(rgb.data(), &w, &h);
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BM_DacToRgb640x480);

}  // namespace
