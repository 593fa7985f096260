// The mixer's cost: five channels playing at once (three effects, the ambient loop and a voice)
// with one of them fading at 17 Hz, on SDL's dummy audio driver, which mixes in real time and
// throws the sound away. Reported as the process's CPU time per second of sound (audio thread
// included), beside the 20 ms frame budget.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/dosfs.h"
#include "platform/sound.h"
#include "tools/mkcd/wav.h"

namespace {

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void BM_FiveChannelsAndAFade(benchmark::State& state) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  char dir[] = "/tmp/vorlix-mixerbench-XXXXXX";
  if (!mkdtemp(dir)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::string error;
  dosfs_init("", dir, error);
  if (FILE* f = std::fopen((std::string(dir) + "/dig.ini").c_str(), "wb")) {
    std::fputs("DEVICE=default\r\n", f);
    std::fclose(f);
  }
  sound_select_backend(SoundBackend::Mixer);
  SoundDriver driver = 0;
  if (AIL_install_DIG_INI(&driver) != SOUND_DIG_INSTALLED) {
    state.SkipWithError("SDL's dummy audio driver is not available");
    return;
  }
  // The game's samples: 11,025 Hz, 8 bits, mono, a second long, looping.
  std::vector<std::vector<uint8_t>> files;
  for (uint32_t pitch : {220u, 330u, 440u, 550u, 660u}) {
    WavSound s;
    s.length_ms = 1000;
    s.pitch_hz = pitch;
    files.push_back(wav_make(s));
  }
  std::vector<SoundSample> channels;
  for (size_t i = 0; i < size_t(state.range(0)); ++i) {
    SoundSample h = AIL_allocate_sample_handle(driver);
    AIL_set_sample_file(h, files[i].data(), int32_t(files[i].size()));
    AIL_set_sample_loop_count(h, 0);
    AIL_set_sample_volume(h, 99);
    AIL_set_sample_pan(h, int32_t(i * 30));
    AIL_start_sample(h);
    channels.push_back(h);
  }
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    // One second of sound; the voice channel's volume steps down and back at 17 Hz.
    auto start = std::chrono::steady_clock::now();
    double c0 = ProcessCpuSeconds();
    for (int step = 0; step < 17; ++step) {
      if (!channels.empty()) AIL_set_sample_volume(channels.back(), 99 - 9 * (step % 11));
      std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 * (step + 1) / 17));
    }
    cpu += ProcessCpuSeconds() - c0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["cpu_per_sound_second_ms"] = 1000 * cpu / wall;
  state.counters["core_percent"] = 100 * cpu / wall;
  AIL_shutdown();
  sound_select_backend(SoundBackend::ByHost);
}
// 0 channels: the open device alone (the audio thread's own cost); 5: the game's worst case.
BENCHMARK(BM_FiveChannelsAndAFade)->Arg(0)->Arg(5)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
