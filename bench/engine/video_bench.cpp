// The video kit and the location slots: a 640x480 frame decoded, drawn to the screen with its
// palette and converted by the host (worst case: every block full and a new palette; typical: a
// tenth of the blocks change), as a share of the 66.7 ms period of a 15 fps video; a 124x252
// slot video decoded, composed and presented, alone and seven at once, as a share of the 20 ms
// tick; the wrap of a short endless video; a frame's sound decoded and queued.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sprites.h"
#include "platform/display.h"
#include "platform/dosfs.h"
#include "platform/sound.h"
#include "platform/video.h"
#include "tools/mkcd/smk_encode.h"

namespace {

std::string Dir() {
  static const std::string dir = [] {
    char tmpl[] = "/tmp/vorlix-videobench-XXXXXX";
    if (!mkdtemp(tmpl)) std::abort();
    std::string error;
    if (!dosfs_init(std::string("C=") + tmpl, tmpl, error)) std::abort();
    return std::string(tmpl);
  }();
  return dir;
}

// `frames` frames of w x h: noise everywhere (changed = 1.0) or a tenth of the blocks changing
// from frame to frame; a new palette every frame when asked.
std::string Write(const std::string& name, uint32_t w, uint32_t h, uint32_t frames, double changed,
                  bool new_palette, uint32_t audio_rate = 0) {
  SmkVideo v;
  v.width = w;
  v.height = h;
  v.frame_period_us = 66'670;
  v.audio_rate = audio_rate;
  uint32_t seed = 1;
  auto rnd = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
  std::vector<uint8_t> px(size_t(w) * h);
  for (auto& p : px) p = uint8_t(1 + rnd() % 250);
  const uint32_t blocks = (w / 4) * (h / 4);
  for (uint32_t f = 0; f < frames; ++f) {
    SmkFrame fr;
    for (uint32_t b = 0; b < blocks; ++b) {
      if (f > 0 && double(rnd() % 1000) >= changed * 1000) continue;
      uint32_t bx = b % (w / 4), by = b / (w / 4);
      for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 0; x < 4; ++x) px[size_t(by * 4 + y) * w + bx * 4 + x] = uint8_t(1 + rnd() % 250);
    }
    fr.pixels = px;
    for (size_t i = 0; i < 768; ++i) fr.palette[i] = uint8_t((i + (new_palette ? f : 0)) % 64);
    if (audio_rate) fr.audio.assign(audio_rate / 15, int16_t(f * 100));
    v.frames.push_back(std::move(fr));
  }
  std::vector<uint8_t> bytes = smk_encode(v);
  FILE* out = std::fopen((Dir() + "/" + name).c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
  return "C:\\" + name;
}

void Share(benchmark::State& state, double period_ms) {
  // Elapsed time per iteration as a percentage of the period.
  state.counters["pct_of_period"] = benchmark::Counter(
      double(state.iterations()) * (period_ms / 1000.0) / 100.0,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FullScreenFrame(benchmark::State& state) {
  const bool worst = state.range(0) == 1;
  static const std::string worst_name = Write("worst.smk", 640, 480, 16, 1.0, true);
  static const std::string typical_name = Write("typical.smk", 640, 480, 16, 0.1, false);
  Smack* s = SMACKOPEN((worst ? worst_name : typical_name).c_str(), 0xFE460, -1);
  SVGADETECT(1);
  SVGASETUP(640, 480);
  SVGASETGRAPH();
  SMACKTOSCREEN(s, 0, 0, SVGABYTESPS(), SVGAWINTBL(), SVGASETBANK());
  std::vector<uint8_t> rgb(640 * 480 * 3);
  for (auto _ : state) {
    SMACKNEXTFRAME(s);   // decode
    SMACKDOFRAME(s);     // draw into video memory
    if (s->NewPalette) SVGASetPalette(s->Palette);
    int w = 0, h = 0;
    display_snapshot_rgb(rgb.data(), &w, &h);   // what the host converts for the window
    benchmark::DoNotOptimize(rgb.data());
  }
  Share(state, 66.67);
  SMACKCLOSE(s);
}
BENCHMARK(FullScreenFrame)->Arg(1)->Arg(0)->ArgName("worst")->Unit(benchmark::kMicrosecond);

void SlotVideos(benchmark::State& state) {
  static const std::string name = Write("slot.smk", 124, 252, 16, 0.1, false);
  const int n = int(state.range(0));
  MakeMultTables();
  banksetup();
  for (int k = 1; k <= n; ++k) {
    OpenSmack(k, name.c_str(), 70 * (k - 1), 100);
    SetSmallFrames(k, 70 * (k - 1), 100, 124, 252);
    onNa[size_t(k)] = onNb[size_t(k)] = 1;
  }
  for (auto _ : state) {
    for (int k = 1; k <= n; ++k) {   // a slot's step with the frame due
      SMACKDOFRAME(smkR[size_t(k)]);
      SMACKNEXTFRAME(smkR[size_t(k)]);
    }
    BackReplace();
    UpdateVidScreen();
    putblox();
  }
  Share(state, 20.0);
  for (int k = 1; k <= n; ++k) {
    onNa[size_t(k)] = onNb[size_t(k)] = 0;
    closesmk(k);
  }
}
BENCHMARK(SlotVideos)->Arg(1)->Arg(7)->ArgName("videos")->Unit(benchmark::kMicrosecond);

void EndlessWrap(benchmark::State& state) {
  static const std::string name = Write("short.smk", 64, 64, 2, 1.0, false);
  Smack* s = SMACKOPEN(name.c_str(), 0xFE460, -1);
  for (auto _ : state) {
    SMACKNEXTFRAME(s);   // every second step reopens the decoder at the first frame
    SMACKNEXTFRAME(s);
  }
  SMACKCLOSE(s);
}
BENCHMARK(EndlessWrap)->Unit(benchmark::kMicrosecond);

void FrameSound(benchmark::State& state) {
  static const std::string name = Write("sound.smk", 64, 64, 16, 0.1, false, 22050);
  sound_select_backend(SoundBackend::Virtual);
  sound_install_default_device();
  SMACKSOUNDUSEMSS(1, 50);
  Smack* s = SMACKOPEN(name.c_str(), 0xFE460, -1);
  std::vector<uint8_t> buf(64 * 64);
  SMACKTOBUFFER(s, 0, 0, 64, 64, buf.data(), 0);
  for (auto _ : state) {
    SMACKNEXTFRAME(s);   // the picture and the frame's samples decoded and converted
    SMACKDOFRAME(s);     // the samples queued
  }
  SMACKCLOSE(s);
  SMACKSOUNDUSEMSS(0, 0);
  AIL_shutdown();
}
BENCHMARK(FrameSound)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::filesystem::remove_all(Dir());
  return 0;
}
