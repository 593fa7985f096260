// The sound kit under the headless host: the virtual device plays each sample for exactly its
// length in virtual time, so status, loop counts and pauses are checked to the millisecond.
#include "platform/sound.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/config.h"
#include "platform/dosfs.h"
#include "platform/host.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kMs = 1'000'000;

void put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
  put16(v, x & 0xFFFF);
  put16(v, x >> 16);
}
void set32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + size_t(i)] = uint8_t(x >> (8 * i));
}

// A PCM RIFF WAVE file: "RIFF" size "WAVE", "fmt " (16 bytes) at 12, "data" at 36, samples at 44.
std::vector<uint8_t> wave(uint32_t rate, uint32_t frames, uint16_t bits = 8, uint16_t channels = 1) {
  uint32_t block = uint32_t(channels) * bits / 8;
  std::vector<uint8_t> v = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  put32(v, 16);
  put16(v, 1);
  put16(v, channels);
  put32(v, rate);
  put32(v, rate * block);
  put16(v, uint16_t(block));
  put16(v, bits);
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  put32(v, frames * block);
  for (uint32_t i = 0; i < frames * block; ++i) v.push_back(uint8_t(128 + (i % 32) - 16));
  set32(v, 4, uint32_t(v.size() - 8));
  return v;
}

std::vector<uint8_t> wave_100ms() { return wave(8000, 800); }

struct Sound : ::testing::Test {
  void SetUp() override {
    platform_config_mut() = PlatformConfig{};
    host().wait_until(host().now_ns() + 1);
    clock_reset();
    AIL_shutdown();
    sound_select_backend(SoundBackend::Virtual);
    char tmpl[] = "/tmp/sound_test_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
    driver = 0;
    std::string err;
    ASSERT_TRUE(dosfs_init("C=" + dir, dir, err)) << err;
    t0 = host().now_ns();
  }
  void TearDown() override {
    AIL_shutdown();
    sound_select_backend(SoundBackend::ByHost);
    platform_config_mut() = PlatformConfig{};
    std::string err;
    dosfs_init("C=/", "/", err);
    fs::remove_all(dir);
  }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
  }
  SoundDriver install() {
    write("dig.ini", "DEVICE=default\r\n");
    SoundDriver d = 0;
    EXPECT_EQ(AIL_install_DIG_INI(&d), SOUND_DIG_INSTALLED);
    return d;
  }
  SoundSample loaded(const std::vector<uint8_t>& file, int32_t loops = 1) {
    SoundSample h = AIL_allocate_sample_handle(driver ? driver : (driver = install()));
    EXPECT_NE(h, 0);
    AIL_init_sample(h);
    std::vector<uint8_t> copy = file;   // freed before the sample plays
    EXPECT_EQ(AIL_set_sample_file(h, copy.data(), int32_t(copy.size())), 1);
    AIL_set_sample_loop_count(h, loops);
    return h;
  }
  // Moves virtual time to `ms` after the start of the test, timers running.
  void at(uint64_t ms) {
    uint64_t now = host().now_ns(), target = t0 + ms * kMs;
    ASSERT_LE(now, target);
    clock_delay_ms(uint32_t((target - now) / kMs));
    host().wait_until(target);
  }
  std::string read_log() {
    std::ifstream in(dir + "/sound.log", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string dir;
  uint64_t t0 = 0;
  SoundDriver driver = 0;
};

TEST_F(Sound, StatusFollowsTheSampleThroughStartPauseResumeAndEnd) {
  SoundSample h = loaded(wave_100ms());
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);   // initialised, never started
  AIL_stop_sample(h);
  AIL_resume_sample(h);
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);   // neither starts a sample

  AIL_start_sample(h);
  EXPECT_EQ(AIL_sample_status(h), SOUND_PLAYING);
  EXPECT_EQ(sound_next_end_ns(), t0 + 100 * kMs);
  at(40);
  AIL_stop_sample(h);
  EXPECT_EQ(AIL_sample_status(h), SOUND_STOPPED);
  EXPECT_EQ(sound_next_end_ns(), UINT64_MAX);
  at(1000);   // a pause does not count as playing
  EXPECT_EQ(AIL_sample_status(h), SOUND_STOPPED);
  AIL_resume_sample(h);
  EXPECT_EQ(sound_next_end_ns(), t0 + 1060 * kMs);
  at(1059);
  EXPECT_EQ(AIL_sample_status(h), SOUND_PLAYING);
  at(1060);   // 40 + 60 ms played: the natural end
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);
  AIL_stop_sample(h);
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);

  AIL_start_sample(h);   // a finished sample starts again from the beginning
  at(1100);
  AIL_start_sample(h);   // and so does a playing one
  at(1199);
  EXPECT_EQ(AIL_sample_status(h), SOUND_PLAYING);
  AIL_end_sample(h);
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);
  AIL_start_sample(h);
  AIL_stop_sample(h);
  AIL_end_sample(h);   // a paused sample ends too
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);
  AIL_start_sample(h);
  AIL_init_sample(h);   // init ends it and forgets the file
  AIL_start_sample(h);
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);

  for (SoundSample bad : {0, -1, kSoundSamples + 1, h + 1}) {   // h + 1 is not allocated
    AIL_start_sample(bad);
    EXPECT_EQ(AIL_sample_status(bad), SOUND_DONE) << bad;
  }
}

TEST_F(Sound, TheLoopCountSetsHowLongASamplePlays) {
  struct Case { uint32_t rate, frames; int32_t loops; uint64_t ms; int32_t status; };
  const Case cases[] = {
      {8000, 800, 1, 99, SOUND_PLAYING},   {8000, 800, 1, 100, SOUND_DONE},
      {8000, 800, 2, 150, SOUND_PLAYING},  {8000, 800, 2, 201, SOUND_DONE},
      {8000, 800, 3, 299, SOUND_PLAYING},  {8000, 800, 3, 300, SOUND_DONE},
      {8000, 800, -4, 101, SOUND_DONE},    // below 0 plays once
      {8000, 800, 0, 3'600'000, SOUND_PLAYING},   // endless: an hour later still playing
      // 1103 frames at 11025 Hz last 100.045 ms: twice is past 200 ms
      {11025, 1103, 2, 200, SOUND_PLAYING}, {11025, 1103, 2, 201, SOUND_DONE},
      {22050, 2205, 1, 100, SOUND_DONE},
  };
  for (const Case& c : cases) {
    SetUp();
    SoundSample h = loaded(wave(c.rate, c.frames), c.loops);
    AIL_start_sample(h);
    at(c.ms);
    EXPECT_EQ(AIL_sample_status(h), c.status) << c.rate << " Hz, " << c.frames << " frames, "
                                              << c.loops << " loops, at " << c.ms << " ms";
    TearDown();
  }
}

TEST_F(Sound, StereoAndSixteenBitSamplesLastTheirFramesNotTheirBytes) {
  SoundSample h = loaded(wave(8000, 800, 16, 2));
  AIL_start_sample(h);
  at(99);
  EXPECT_EQ(AIL_sample_status(h), SOUND_PLAYING);
  at(100);
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);
}

TEST_F(Sound, VolumeAndPanAreStoredExactlyAndInitResetsThem) {
  SoundSample h = loaded(wave_100ms());
  EXPECT_EQ(AIL_sample_volume(h), 127);
  EXPECT_EQ(sound_sample_pan(h), 64);
  for (int32_t v = 0; v <= 127; ++v) {
    AIL_set_sample_volume(h, v);
    AIL_set_sample_pan(h, 127 - v);
    ASSERT_EQ(AIL_sample_volume(h), v);
    ASSERT_EQ(sound_sample_pan(h), 127 - v);
  }
  AIL_set_sample_volume(h, 255 * 255 >> 9);   // zeb's loudest: 127
  EXPECT_EQ(AIL_sample_volume(h), 127);
  AIL_set_sample_volume(h, -3);
  EXPECT_EQ(AIL_sample_volume(h), 0);
  AIL_set_sample_volume(h, 500);
  EXPECT_EQ(AIL_sample_volume(h), 127);
  AIL_set_sample_volume(h, 33);
  AIL_set_sample_loop_count(h, 0);
  AIL_init_sample(h);
  EXPECT_EQ(AIL_sample_volume(h), 127);
  EXPECT_EQ(sound_sample_loop_count(h), 1);
  EXPECT_EQ(AIL_sample_volume(0), 0);
}

TEST_F(Sound, MalformedAndTruncatedFilesNeverCrashAndEndAtOnce) {
  const std::vector<uint8_t> good = wave_100ms();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool plays;
  };
  auto with = [&](size_t at, uint32_t value, size_t width = 4) {
    std::vector<uint8_t> v = good;
    for (size_t i = 0; i < width; ++i) v[at + i] = uint8_t(value >> (8 * i));
    return v;
  };
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + long(n)); };
  std::vector<uint8_t> no_data = cut(36);
  set32(no_data, 4, 28);
  std::vector<Case> cases = {
      {"empty", {}, false},
      {"RIFF alone", cut(4), false},
      {"header alone", cut(12), false},
      {"cut inside fmt", cut(30), false},
      {"cut inside the data chunk's header", cut(40), false},
      {"no data chunk", no_data, false},
      {"not RIFF", with(0, 'X', 1), false},
      {"not WAVE", with(8, 'X', 1), false},
      {"fmt renamed", with(12, 'X', 1), false},
      {"fmt shorter than 16", with(16, 8), false},
      {"fmt size past the end", with(16, 0xFFFFFFFFu), false},
      {"no channels", with(22, 0, 2), false},
      {"no rate", with(24, 0), false},
      // No sound is recorded under 4000 Hz: a rate below it is damage, whatever the byte rate says.
      {"20 Hz", wave(20, 3500), false},
      {"3999 Hz", with(24, 3999), false},
      {"4000 Hz", wave(4000, 400), true},
      {"12 bits", with(34, 12, 2), false},
      {"floating point", with(20, 3, 2), false},
      {"ADPCM of 8 bits", with(20, 17, 2), false},
      {"empty data", with(40, 0), false},
      {"data size past the end", with(40, 0xFFFFFFFFu), true},   // plays what is there
      {"RIFF size past the end", with(4, 0xFFFFFFFFu), true},
      {"cut inside the samples", cut(44 + 400), true},
  };
  for (const Case& c : cases) {
    SetUp();
    SoundSample h = AIL_allocate_sample_handle(install());
    // An exactly sized heap copy, so that a read past its end is caught by the sanitizers.
    std::vector<uint8_t> bytes = c.bytes;
    bytes.shrink_to_fit();
    EXPECT_EQ(AIL_set_sample_file(h, bytes.empty() ? nullptr : bytes.data(), int32_t(bytes.size())),
              c.plays ? 1 : 0) << c.what;
    WaveInfo info;
    EXPECT_EQ(sound_parse_wave(bytes.data(), bytes.size(), info) && info.frames > 0, c.plays) << c.what;
    AIL_start_sample(h);
    EXPECT_EQ(AIL_sample_status(h), c.plays ? SOUND_PLAYING : SOUND_DONE) << c.what;
    TearDown();
  }
}

// A file's length from its header alone: its frames over its rate, cut to the bytes present; a
// chunk before "fmt " is stepped over. A header the player refuses, or whose block align and
// byte rate disagree with its format, channels and rate (damaged), gives no length.
TEST_F(Sound, AFilesLengthComesFromItsHeaderWithoutPlayingIt) {
  const std::vector<uint8_t> good = wave_100ms();   // 8000 bytes a second
  auto with = [&](size_t at, uint32_t value, size_t width = 4) {
    std::vector<uint8_t> v = good;
    for (size_t i = 0; i < width; ++i) v[at + i] = uint8_t(value >> (8 * i));
    return v;
  };
  std::vector<uint8_t> listed(good.begin(), good.begin() + 12);
  listed.insert(listed.end(), {'L', 'I', 'S', 'T'});
  put32(listed, 5);
  listed.insert(listed.end(), {'a', 'b', 'c', 'd', 'e', 0});   // odd length: one pad byte
  listed.insert(listed.end(), good.begin() + 12, good.end());
  set32(listed, 4, uint32_t(listed.size() - 8));
  // IMA ADPCM, mono, 10100 Hz: two blocks of 256 bytes, 505 frames each (100 ms); the rate's
  // worth of blocks is exactly 5120 bytes a second.
  auto adpcm = [](uint32_t byte_rate) {
    std::vector<uint8_t> v = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    put32(v, 20);
    put16(v, 17);
    put16(v, 1);
    put32(v, 10100);
    put32(v, byte_rate);
    put16(v, 256);
    put16(v, 4);
    put16(v, 2);
    put16(v, 505);
    v.insert(v.end(), {'d', 'a', 't', 'a'});
    put32(v, 512);
    v.resize(v.size() + 512, 0x11);
    set32(v, 4, uint32_t(v.size() - 8));
    return v;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;   // empty: no file
    int64_t ms;                   // -1: no length
  } cases[] = {
      {"whole", good, 100},
      {"cut inside the samples", std::vector<uint8_t>(good.begin(), good.begin() + 44 + 400), 50},
      {"data size past the end", with(40, 0xFFFFFFFFu), 100},
      {"a chunk before fmt", listed, 100},
      {"byte rate rounded by writer", with(28, 8001), 100},
      {"16-bit stereo", wave(8000, 800, 16, 2), 100},
      {"floating point", with(20, 3, 2), -1},
      {"no channels", with(22, 0, 2), -1},
      {"no rate", with(24, 0), -1},
      {"20 Hz", wave(20, 3500), -1},
      {"3999 Hz", wave(3999, 400), -1},
      {"4000 Hz", wave(4000, 400), 100},
      {"twice the byte rate", with(28, 16000), -1},
      {"byte rate 1", with(28, 1), -1},
      {"no byte rate", with(28, 0), -1},
      {"block align of two frames", with(32, 2, 2), -1},
      {"ADPCM", adpcm(5120), 100},
      {"ADPCM, byte rate 1", adpcm(1), -1},
      {"not WAVE", with(8, 'X', 1), -1},
      {"header alone", std::vector<uint8_t>(good.begin(), good.begin() + 12), -1},
      {"no file", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir + "/v.wav");
    if (!c.bytes.empty()) write("v.wav", std::string(c.bytes.begin(), c.bytes.end()));
    uint64_t ns = 1;
    EXPECT_EQ(sound_wave_file_length_ns("C:\\V.WAV", ns), c.ms >= 0);
    EXPECT_EQ(int64_t(ns), c.ms >= 0 ? c.ms * int64_t(kMs) : 0);
  }
  uint64_t ns = 0;
  EXPECT_FALSE(sound_wave_file_length_ns(nullptr, ns));
}

TEST_F(Sound, ATruncatedSampleLastsAsLongAsTheDataPresent) {
  std::vector<uint8_t> half = wave_100ms();
  half.resize(44 + 400);   // 50 ms of the 100 ms the header announces
  SoundSample h = loaded(half);
  AIL_start_sample(h);
  at(49);
  EXPECT_EQ(AIL_sample_status(h), SOUND_PLAYING);
  at(50);
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);
}

TEST_F(Sound, AWholeFileOfUnknownSizeIsBoundedByItsBlock) {
  SoundSample h = AIL_allocate_sample_handle(install());
  std::vector<uint8_t> file = wave_100ms();
  // As ray passes its samples: a block of AIL_mem_alloc_lock and the size -1. The header claims
  // more than the block holds; only the block is read.
  set32(file, 4, 1'000'000);
  set32(file, 40, 1'000'000);
  auto* block = static_cast<uint8_t*>(AIL_mem_alloc_lock(uint32_t(file.size())));
  ASSERT_NE(block, nullptr);
  std::memcpy(block, file.data(), file.size());
  EXPECT_EQ(AIL_set_sample_file(h, block, -1), 1);
  AIL_mem_free_lock(block);   // the sample keeps what it needs
  AIL_start_sample(h);
  at(99);
  EXPECT_EQ(AIL_sample_status(h), SOUND_PLAYING);
  at(100);
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);
  EXPECT_EQ(AIL_set_sample_file(h, nullptr, -1), 0);
}

TEST_F(Sound, DigIniResults) {
  struct Case { const char* name; const char* text; int32_t result; };
  const Case cases[] = {
      {nullptr, nullptr, SOUND_DIG_NO_FILE},
      {"dig.ini", "DEVICE=none\r\n", SOUND_DIG_NONE},
      {"DIG.INI", "; written by setup\r\n[sound]\r\n  device = NONE  \r\n", SOUND_DIG_NONE},
      {"dig.ini", "DEVICE=default\r\n", SOUND_DIG_INSTALLED},
      {"Dig.Ini", "DEVICE=Default\n", SOUND_DIG_INSTALLED},
      {"dig.ini", "DEVICE=none\r\nDEVICE=default\r\n", SOUND_DIG_INSTALLED},   // the last counts
      {"dig.ini", "DEVICE=Gravis Ultrasound\r\n", SOUND_DIG_NOT_FOUND},
      {"dig.ini", "", SOUND_DIG_INSTALLED},                  // no DEVICE line: the default
      {"dig.ini", "\x01\xff=\n==\nDEVICE\n", SOUND_DIG_INSTALLED},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.name) write(c.name, c.text);
    SoundDriver d = 77;
    EXPECT_EQ(AIL_install_DIG_INI(&d), c.result) << (c.text ? c.text : "no file");
    EXPECT_EQ(d != 0, c.result == SOUND_DIG_INSTALLED);
    EXPECT_EQ(sound_driver_installed(), c.result == SOUND_DIG_INSTALLED);
    EXPECT_EQ(AIL_allocate_sample_handle(d) != 0, c.result == SOUND_DIG_INSTALLED);
    TearDown();
  }
}

TEST_F(Sound, HandlesRunOutAfterSixteenAndComeBackAfterShutdown) {
  SoundDriver d = install();
  std::vector<SoundSample> got;
  for (int i = 0; i < kSoundSamples; ++i) got.push_back(AIL_allocate_sample_handle(d));
  for (int i = 0; i < kSoundSamples; ++i) EXPECT_EQ(got[size_t(i)], i + 1);
  EXPECT_EQ(AIL_allocate_sample_handle(d), 0);
  AIL_shutdown();
  EXPECT_EQ(AIL_allocate_sample_handle(d), 0);   // no driver any more
  EXPECT_EQ(AIL_sample_status(1), SOUND_DONE);
  EXPECT_EQ(AIL_allocate_sample_handle(install()), 1);
}

TEST_F(Sound, FileAndMemoryHelpersFailSafely) {
  write("SOUND.WAV", "0123456789");
  EXPECT_EQ(AIL_file_size("missing.wav"), -1);
  EXPECT_EQ(AIL_file_size("sound.wav"), 10);
  // ray's loading of a missing file: a block of (unsigned)-1 bytes, then a read into null.
  EXPECT_EQ(AIL_mem_alloc_lock(uint32_t(AIL_file_size("missing.wav"))), nullptr);
  EXPECT_EQ(AIL_mem_alloc_lock(0), nullptr);
  EXPECT_EQ(AIL_file_read("missing.wav", nullptr), nullptr);

  auto* whole = static_cast<char*>(AIL_file_read("Sound.wav", nullptr));
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(std::string(whole, 10), "0123456789");
  AIL_mem_free_lock(whole);

  char buf[10];
  EXPECT_EQ(AIL_file_read("sound.wav", buf), buf);
  EXPECT_EQ(std::string(buf, 10), "0123456789");
  void* small = AIL_mem_alloc_lock(9);
  EXPECT_EQ(AIL_file_read("sound.wav", small), nullptr);   // would overrun the block
  AIL_mem_free_lock(small);
  write("EMPTY.WAV", "");
  EXPECT_EQ(AIL_file_read("empty.wav", nullptr), nullptr);   // no block of 0 bytes

  platform_config_mut().alloc_cap = 1000;
  EXPECT_EQ(AIL_mem_alloc_lock(1001), nullptr);
  AIL_mem_free_lock(nullptr);
  AIL_mem_free_lock(buf);   // not a block of the kit: left alone
}

uint32_t g_ticks;
void tick() { ++g_ticks; }

TEST_F(Sound, TimersAndDelaysRunOnTheClockAndShutdownStopsEveryTimer) {
  g_ticks = 0;
  int32_t t = AIL_register_timer(tick);
  ASSERT_GE(t, 0);
  AIL_set_timer_frequency(t, 50);
  AIL_start_timer(t);
  AIL_delay(10);   // 160 ms
  EXPECT_EQ(host().now_ns() - t0, 160 * kMs);
  EXPECT_EQ(g_ticks, 8u);
  AIL_stop_timer(t);
  AIL_delay(5);
  EXPECT_EQ(g_ticks, 8u);
  AIL_start_timer(t);
  AIL_delay(-1);
  AIL_delay(0);
  EXPECT_EQ(host().now_ns() - t0, 240 * kMs);
  AIL_shutdown();
  clock_delay_ms(1000);
  EXPECT_EQ(g_ticks, 8u);
  EXPECT_GE(AIL_register_timer(tick), 0);
}

SoundSample g_watched;
int32_t g_seen_in_handler;
void end_watched() {
  g_seen_in_handler = AIL_sample_status(g_watched);
  AIL_end_sample(g_watched);
}

TEST_F(Sound, AStatusReadIsAnInterruptPoint) {
  // As zeb's fade: a timer callback ends the sample; a spin loop on the status sees it.
  g_watched = loaded(wave_100ms(), 0);
  g_seen_in_handler = 0;
  AIL_start_sample(g_watched);
  int32_t t = AIL_register_timer(end_watched);
  AIL_set_timer_frequency(t, 17);
  AIL_start_timer(t);
  host().wait_until(t0 + 100 * kMs);   // time passes without an interrupt point
  EXPECT_EQ(g_seen_in_handler, 0);
  EXPECT_EQ(AIL_sample_status(g_watched), SOUND_DONE);
  EXPECT_EQ(g_seen_in_handler, SOUND_PLAYING);
}

TEST(SoundScales, VolumeMapsLinearlyAndPanFadesTheFarSide) {
  struct V { int32_t kit; int mixer; };
  for (V v : {V{0, 0}, V{1, 1}, V{63, 63}, V{64, 65}, V{126, 127}, V{127, 128}, V{-1, 0}, V{300, 128}})
    EXPECT_EQ(sound_mixer_volume(v.kit), v.mixer) << v.kit;
  for (int32_t k = 1; k <= 127; ++k) EXPECT_GE(sound_mixer_volume(k), sound_mixer_volume(k - 1));

  struct P { int32_t pan; int left, right; };
  for (P p : {P{0, 255, 0}, P{32, 255, 127}, P{64, 255, 255}, P{96, 125, 255}, P{127, 0, 255}}) {
    uint8_t l = 1, r = 1;
    sound_mixer_pan(p.pan, &l, &r);
    EXPECT_EQ(int(l), p.left) << p.pan;
    EXPECT_EQ(int(r), p.right) << p.pan;
  }
}

// The event log names the DOS file a sample was read from and stamps each event with the
// virtual time; a played-out sample's end is stamped with the moment it ran out.
TEST_F(Sound, TheEventLogRecordsEachEventWithItsTime) {
  platform_config_mut().sound_log = dir + "/sound.log";
  std::vector<uint8_t> file = wave_100ms();
  write("beep.wav", std::string(file.begin(), file.end()));
  SoundSample a = AIL_allocate_sample_handle(driver = install());
  SoundSample b = AIL_allocate_sample_handle(driver);
  auto* block = static_cast<uint8_t*>(AIL_mem_alloc_lock(uint32_t(AIL_file_size("C:\\BEEP.WAV"))));
  ASSERT_EQ(AIL_file_read("C:\\BEEP.WAV", block), block);
  ASSERT_EQ(AIL_set_sample_file(a, block, -1), 1);
  AIL_set_sample_volume(a, 99);   // not playing: not logged
  AIL_set_sample_pan(a, 10);
  AIL_start_sample(a);
  std::vector<uint8_t> copy = file;   // not read by the kit: no name
  ASSERT_EQ(AIL_set_sample_file(b, copy.data(), int32_t(copy.size())), 1);
  AIL_set_sample_loop_count(b, 0);
  at(10);
  AIL_start_sample(b);
  at(30);
  AIL_set_sample_volume(a, 50);
  AIL_stop_sample(a);
  at(50);
  AIL_resume_sample(a);
  at(200);   // a ends at 120 (100 ms played, 20 ms paused), b loops on
  AIL_end_sample(b);
  AIL_end_sample(a);   // already over: nothing
  // Freed and used for other bytes: the old name does not stick to them.
  AIL_mem_free_lock(block);
  auto ms = [&](uint64_t t) { return std::to_string((t0 + t * kMs) / kMs); };
  EXPECT_EQ(read_log(), ms(0) + " start 1 C:\\BEEP.WAV vol=99 pan=10 loops=1\n" +
                            ms(10) + " start 2 - vol=127 pan=64 loops=0\n" +
                            ms(30) + " volume 1 50\n" + ms(30) + " pause 1\n" +
                            ms(50) + " resume 1\n" + ms(120) + " end 1\n" +
                            ms(200) + " stop 2\n");
}

// Under the headless host a stream plays what is queued for exactly its length, back to back;
// run dry, it waits for more; paused, it keeps what it has.
TEST_F(Sound, AStreamPlaysWhatIsQueuedInVirtualTime) {
  EXPECT_EQ(sound_stream_open(8000, 1, 8), 0);   // no driver yet
  driver = install();
  EXPECT_EQ(sound_stream_open(8000, 3, 8), 0);
  EXPECT_EQ(sound_stream_open(8000, 1, 12), 0);
  EXPECT_EQ(sound_stream_open(0, 1, 8), 0);
  SoundStream st = sound_stream_open(8000, 2, 16);   // 4 bytes a frame
  ASSERT_EQ(st, kSoundSamples + 1);
  std::vector<uint8_t> pcm(4 * 800 + 3);   // 100 ms and a partial frame
  EXPECT_TRUE(sound_stream_queue(st, pcm.data(), pcm.size()));
  EXPECT_EQ(sound_stream_queued_ns(st), 100 * kMs);
  at(40);
  EXPECT_EQ(sound_stream_queued_ns(st), 60 * kMs);
  EXPECT_EQ(sound_stream_played_ns(st), 40 * kMs);
  sound_stream_pause(st, true);
  at(70);
  EXPECT_EQ(sound_stream_queued_ns(st), 60 * kMs);
  EXPECT_TRUE(sound_stream_queue(st, pcm.data(), 4 * 400));   // 50 ms more, waiting too
  sound_stream_pause(st, false);
  at(150);
  EXPECT_EQ(sound_stream_queued_ns(st), 30 * kMs);
  at(300);   // dry since 180
  EXPECT_EQ(sound_stream_queued_ns(st), 0u);
  EXPECT_EQ(sound_stream_played_ns(st), 150 * kMs);
  EXPECT_TRUE(sound_stream_queue(st, pcm.data(), 4 * 800));
  at(320);
  EXPECT_EQ(sound_stream_queued_ns(st), 80 * kMs);
  sound_stream_clear(st);
  EXPECT_EQ(sound_stream_queued_ns(st), 0u);
  EXPECT_EQ(sound_stream_played_ns(st), 170 * kMs);

  std::vector<SoundStream> more;
  for (int i = 1; i < kSoundStreams; ++i) more.push_back(sound_stream_open(22050, 1, 8));
  EXPECT_EQ(more.back(), kSoundSamples + kSoundStreams);
  EXPECT_EQ(sound_stream_open(22050, 1, 8), 0);   // all open
  sound_stream_close(st);
  EXPECT_FALSE(sound_stream_queue(st, pcm.data(), pcm.size()));
  EXPECT_EQ(sound_stream_queued_ns(st), 0u);
  EXPECT_EQ(sound_stream_open(11025, 1, 16), st);   // its handle comes back
  AIL_shutdown();
  EXPECT_EQ(sound_stream_queued_ns(more[0]), 0u);
}

// The real mixer over SDL's dummy audio driver: no sound card and no window needed. Only what
// does not depend on the audio thread's timing is checked.
TEST_F(Sound, TheMixerBackEndKeepsTheSameStatusesAndFreesTheProgramsBuffer) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  sound_select_backend(SoundBackend::Mixer);
  write("dig.ini", "DEVICE=no such device\r\n");
  SoundDriver d = 0;
  EXPECT_EQ(AIL_install_DIG_INI(&d), SOUND_DIG_NOT_FOUND);
  write("dig.ini", "DEVICE=default\r\n");
  int32_t r = AIL_install_DIG_INI(&d);
  if (r != SOUND_DIG_INSTALLED) GTEST_SKIP() << "SDL's dummy audio driver is not available";
  EXPECT_TRUE(sound_mixer_open());
  SoundSample h = AIL_allocate_sample_handle(d);
  auto* block = static_cast<uint8_t*>(AIL_mem_alloc_lock(uint32_t(wave(8000, 800 * 600).size())));
  std::vector<uint8_t> file = wave(8000, 800 * 600);   // a minute
  std::memcpy(block, file.data(), file.size());
  EXPECT_EQ(AIL_set_sample_file(h, block, -1), 1);
  AIL_mem_free_lock(block);   // the sanitizers catch any later read of it
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);
  AIL_set_sample_volume(h, 90);
  AIL_set_sample_pan(h, 10);
  AIL_start_sample(h);
  EXPECT_EQ(AIL_sample_status(h), SOUND_PLAYING);
  EXPECT_EQ(AIL_sample_volume(h), 90);
  AIL_stop_sample(h);
  EXPECT_EQ(AIL_sample_status(h), SOUND_STOPPED);
  AIL_resume_sample(h);
  EXPECT_EQ(AIL_sample_status(h), SOUND_PLAYING);
  AIL_end_sample(h);
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);
  std::vector<uint8_t> bad = {'R', 'I', 'F', 'F'};
  EXPECT_EQ(AIL_set_sample_file(h, bad.data(), int32_t(bad.size())), 0);
  AIL_start_sample(h);
  EXPECT_EQ(AIL_sample_status(h), SOUND_DONE);
  AIL_shutdown();
  EXPECT_FALSE(sound_mixer_open());
}

// With no audio device that opens, "DEVICE=default" is a run without sound, told apart from
// "none" so that the program can say so; the audio libraries print nothing of their own (ALSA's
// error lines are kept out: with a configuration that defines no device it cannot open one).
TEST_F(Sound, WithoutAnAudioDeviceTheDefaultIsNoDeviceAndTheLibrariesPrintNothing) {
  write("empty.conf", "");
  const std::string empty_conf = dir + "/empty.conf";
  sound_select_backend(SoundBackend::Mixer);
  write("dig.ini", "DEVICE=default\r\n");
  for (const char* driver : {"no_such_driver", "alsa"}) {
    SCOPED_TRACE(driver);
    ::setenv("SDL_AUDIODRIVER", driver, 1);
    ::setenv("ALSA_CONFIG_PATH", empty_conf.c_str(), 1);
    SoundDriver d = 1;
    ::testing::internal::CaptureStderr();
    const int32_t r = AIL_install_DIG_INI(&d);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("ALSA_CONFIG_PATH");
    EXPECT_EQ(r, SOUND_DIG_NO_DEVICE);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(err, "");
    EXPECT_FALSE(sound_driver_installed());
    AIL_shutdown();
  }
}

}  // namespace
