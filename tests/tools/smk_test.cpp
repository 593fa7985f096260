// The SMK2 writer against the video kit: what the writer puts in, FFmpeg (behind the kit's calls)
// must give back exactly; and the kit's calls behave as the programs rely on, on the headless
// virtual clock.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/config.h"
#include "platform/display.h"
#include "platform/dosfs.h"
#include "platform/sound.h"
#include "platform/video.h"
#include "tools/mkcd/smk_encode.h"
#include "tests/tools/video_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kMs = 1'000'000;

// A picture with noisy 4x4 blocks and solid ones, different in every frame.
SmkFrame make_frame(uint32_t w, uint32_t h, uint32_t f, uint32_t palette_seed) {
  SmkFrame fr;
  fr.pixels.resize(size_t(w) * h);
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      bool solid = ((x / 4) + (y / 4) + f) % 3 == 0;
      fr.pixels[size_t(y) * w + x] =
          uint8_t(solid ? (x / 4 * 5 + y / 4 * 11 + f * 3) : (x * 7 + y * 13 + f * 29 + (x * y) % 5));
    }
  for (int i = 0; i < 768; ++i) fr.palette[size_t(i)] = uint8_t((i * 5 + palette_seed * 17) % 64);
  return fr;
}

SmkVideo make_video(uint32_t w, uint32_t h, uint32_t frames, uint32_t period_us = 50'000) {
  SmkVideo v;
  v.width = w;
  v.height = h;
  v.frame_period_us = period_us;
  for (uint32_t f = 0; f < frames; ++f) v.frames.push_back(make_frame(w, h, f, f / 2));   // palette changes every 2
  return v;
}

struct Video : VideoDir {
  Smack* open_video(const SmkVideo& v, const std::string& name = "v.smk") {
    std::vector<uint8_t> bytes = smk_encode(v);
    EXPECT_FALSE(bytes.empty());
    write(name, bytes);
    return SMACKOPEN(("C:\\" + name).c_str(), 0xFE000, -1);
  }
};

// Decodes the current frame into a buffer of exactly the frame's size.
std::vector<uint8_t> picture(Smack* s) {
  std::vector<uint8_t> buf(size_t(s->Width) * s->Height, 0xEE);
  SMACKTOBUFFER(s, 0, 0, s->Width, s->Height, buf.data(), 0);
  SMACKDOFRAME(s);
  return buf;
}

std::vector<uint8_t> expected_palette(const SmkFrame& f) {
  std::vector<uint8_t> p(768);
  for (size_t i = 0; i < 768; ++i) p[i] = smk_palette_8bit(f.palette[i]);
  return p;
}

TEST(SmkEncode, RefusesInconsistentDescriptions) {
  SmkVideo good = make_video(8, 8, 1);
  EXPECT_FALSE(smk_encode(good).empty());
  struct Case {
    const char* what;
    void (*spoil)(SmkVideo&);
  } cases[] = {
      {"no frames", [](SmkVideo& v) { v.frames.clear(); }},
      {"zero width", [](SmkVideo& v) { v.width = 0; }},
      {"width not a multiple of 4", [](SmkVideo& v) {
         v.width = 6;
         v.frames[0].pixels.resize(48);
       }},
      {"height not a multiple of 4", [](SmkVideo& v) {
         v.height = 10;
         v.frames[0].pixels.resize(80);
       }},
      {"short picture", [](SmkVideo& v) { v.frames[0].pixels.pop_back(); }},
      {"8-bit palette value", [](SmkVideo& v) { v.frames[0].palette[5] = 64; }},
      {"period not in 10 us", [](SmkVideo& v) { v.frame_period_us = 33'333; }},
  };
  for (const Case& c : cases) {
    SmkVideo v = good;
    c.spoil(v);
    EXPECT_TRUE(smk_encode(v).empty()) << c.what;
  }
}

TEST(SmkEncode, PaletteComponentsScaleToTheFullEightBitRangeAndShiftBack) {
  EXPECT_EQ(smk_palette_8bit(0), 0);
  EXPECT_EQ(smk_palette_8bit(63), 255);
  for (uint8_t v = 0; v < 64; ++v) EXPECT_EQ(smk_palette_8bit(v) >> 2, v) << int(v);
}

TEST_F(Video, EveryFrameDecodesBackToItsPixelsAndPalette) {
  struct Case {
    uint32_t w, h, frames;
  } cases[] = {{4, 4, 1}, {8, 4, 1}, {8, 8, 3}, {12, 4, 4}, {64, 48, 5}, {320, 200, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " x" << c.frames);
    SmkVideo v = make_video(c.w, c.h, c.frames);
    Smack* s = open_video(v);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Width, c.w);
    EXPECT_EQ(s->Height, c.h);
    EXPECT_EQ(s->Frames, c.frames);
    EXPECT_EQ(s->MSPerFrame, 50u);
    for (uint32_t f = 0; f < c.frames; ++f) {
      SCOPED_TRACE(f);
      EXPECT_EQ(s->FrameNum, f);
      // The palette describes the frame about to be decoded, before and after DOFRAME.
      bool brings_palette = f == 0 || v.frames[f].palette != v.frames[f - 1].palette;
      EXPECT_EQ(s->NewPalette != 0, brings_palette);
      std::vector<uint8_t> pal(s->Palette, s->Palette + 768);
      EXPECT_EQ(pal, expected_palette(v.frames[f]));
      EXPECT_EQ(picture(s), v.frames[f].pixels);
      EXPECT_EQ(std::vector<uint8_t>(s->Palette, s->Palette + 768), expected_palette(v.frames[f]));
      SMACKNEXTFRAME(s);
    }
    // After the last frame the video starts again at its first.
    EXPECT_EQ(s->FrameNum, 0u);
    EXPECT_NE(s->NewPalette, 0u);
    EXPECT_EQ(picture(s), v.frames[0].pixels);
    SMACKCLOSE(s);
  }
}

TEST_F(Video, DeltaFramesKeepTheBlocksThatDidNotChange) {
  // A still background of 160x64 with a 4x4 square moving one block a frame, and one frame
  // identical to the one before (every block a skip run, longer than the longest run code).
  SmkVideo v;
  v.width = 160;
  v.height = 64;
  v.frame_period_us = 50'000;
  for (uint32_t f = 0; f < 6; ++f) {
    SmkFrame fr = make_frame(160, 64, 0, 0);
    uint32_t at = f == 3 ? 2 : f;
    for (uint32_t y = 0; y < 4; ++y)
      for (uint32_t x = 0; x < 4; ++x) fr.pixels[size_t(20 + y) * 160 + at * 4 + x] = 200;
    v.frames.push_back(fr);
  }
  Smack* s = open_video(v);
  ASSERT_NE(s, nullptr);
  for (int pass = 0; pass < 2; ++pass)   // and again after the wrap
    for (const SmkFrame& f : v.frames) {
      EXPECT_EQ(picture(s), f.pixels);
      SMACKNEXTFRAME(s);
    }
  SMACKCLOSE(s);
}

TEST_F(Video, AudioTrackLeavesThePicturesIntact) {
  SmkVideo v = make_video(16, 8, 3);
  v.audio_rate = 22050;
  for (size_t f = 0; f < v.frames.size(); ++f) v.frames[f].audio.assign(1103, int16_t(100 * f));
  Smack* s = open_video(v);
  ASSERT_NE(s, nullptr);
  for (const SmkFrame& f : v.frames) {
    EXPECT_EQ(picture(s), f.pixels);
    SMACKNEXTFRAME(s);
  }
  SMACKCLOSE(s);
}

TEST_F(Video, DoFrameRedrawsTheSameFrameAndGotoRewinds) {
  SmkVideo v = make_video(8, 8, 4);
  Smack* s = open_video(v);
  ASSERT_NE(s, nullptr);
  SMACKNEXTFRAME(s);
  EXPECT_EQ(picture(s), v.frames[1].pixels);
  EXPECT_EQ(picture(s), v.frames[1].pixels);   // a second DOFRAME, no NEXTFRAME between
  SMACKNEXTFRAME(s);
  SMACKGOTO(s, 1);
  EXPECT_EQ(s->FrameNum, 0u);
  EXPECT_NE(s->NewPalette, 0u);
  EXPECT_EQ(picture(s), v.frames[0].pixels);
  SMACKGOTO(s, 3);
  EXPECT_EQ(s->FrameNum, 2u);
  EXPECT_EQ(picture(s), v.frames[2].pixels);
  SMACKCLOSE(s);
}

TEST_F(Video, WaitFollowsTheFrameClockWithoutCatchingUp) {
  SmkVideo v = make_video(4, 4, 3, 40'000);   // 40 ms a frame
  Smack* s = open_video(v);
  ASSERT_NE(s, nullptr);
  uint64_t t0 = clock_now_ns();
  EXPECT_EQ(SMACKWAIT(s), 0u);   // the first frame is due at once
  SMACKDOFRAME(s);
  SMACKNEXTFRAME(s);
  int spins = 0;
  while (SMACKWAIT(s)) {   // a waiting loop yields; the clock wakes it when the frame is due
    platform_yield();
    ++spins;
  }
  EXPECT_EQ(spins, 1);
  EXPECT_EQ(clock_now_ns(), t0 + 40 * kMs);
  // On time: the next frame is due one period after the last due time.
  SMACKNEXTFRAME(s);
  clock_delay_ms(38);
  EXPECT_EQ(SMACKWAIT(s), 1u);
  while (SMACKWAIT(s)) platform_yield();
  EXPECT_EQ(clock_now_ns(), t0 + 80 * kMs);
  // Late by far: one frame at once, the next a full period later, not a burst.
  clock_delay_ms(1000);
  EXPECT_EQ(SMACKWAIT(s), 0u);
  uint64_t late = clock_now_ns();
  SMACKNEXTFRAME(s);
  EXPECT_EQ(s->FrameNum, 0u);   // wrapped
  EXPECT_EQ(SMACKWAIT(s), 1u);
  clock_delay_ms(40);
  EXPECT_GE(clock_now_ns(), late + 40 * kMs);
  EXPECT_EQ(SMACKWAIT(s), 0u);
  // Goto makes its frame due at once.
  SMACKNEXTFRAME(s);
  SMACKGOTO(s, 1);
  EXPECT_EQ(SMACKWAIT(s), 0u);
  SMACKCLOSE(s);
}

TEST_F(Video, FramesAreOpaqueAndClippedToTheTarget) {
  SmkVideo v = make_video(8, 8, 1);
  const std::vector<uint8_t>& px = v.frames[0].pixels;
  Smack* s = open_video(v);
  ASSERT_NE(s, nullptr);
  struct Case {
    uint32_t left, top, pitch, rows;
  } cases[] = {{0, 0, 8, 8}, {3, 2, 16, 12}, {10, 1, 14, 10}, {0, 6, 8, 10}, {20, 0, 16, 8}, {0, 9, 8, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.left << "," << c.top << " pitch " << c.pitch << " rows " << c.rows);
    // An exactly sized buffer: a write outside it is caught by the sanitizers too.
    std::vector<uint8_t> buf(size_t(c.pitch) * c.rows, 0xEE);
    SMACKTOBUFFER(s, c.left, c.top, c.pitch, c.rows, buf.data(), 0);
    SMACKDOFRAME(s);
    for (uint32_t y = 0; y < c.rows; ++y)
      for (uint32_t x = 0; x < c.pitch; ++x) {
        bool inside = x >= c.left && x < c.left + 8 && y >= c.top && y < c.top + 8;
        uint8_t want = inside ? px[(y - c.top) * 8 + (x - c.left)] : 0xEE;
        ASSERT_EQ(buf[size_t(y) * c.pitch + x], want) << x << "," << y;
      }
    // One rectangle covering the frame, reported once.
    EXPECT_EQ(SMACKTOBUFFERRECT(s, 0), 1u);
    EXPECT_EQ(s->LastRectX, c.left);
    EXPECT_EQ(s->LastRectY, c.top);
    EXPECT_EQ(s->LastRectW, 8u);
    EXPECT_EQ(s->LastRectH, 8u);
    EXPECT_EQ(SMACKTOBUFFERRECT(s, 0), 0u);
  }
  SMACKCLOSE(s);
}

TEST_F(Video, ToScreenDrawsIntoMode13hWithItsPalette) {
  SmkVideo v = make_video(16, 8, 2);
  Smack* s = open_video(v);
  ASSERT_NE(s, nullptr);
  SVGADETECT(1);
  ASSERT_EQ(SVGASETUP(s->Width, s->Height), 1u);
  ASSERT_EQ(SVGABYTESPS(), 320u);
  SMACKTOSCREEN(s, 310, 196, SVGABYTESPS(), SVGAWINTBL(), SVGASETBANK());   // clipped right and below
  SVGASETGRAPH();
  ASSERT_EQ(display_mode(), 0x13);
  if (s->NewPalette) SVGASetPalette(s->Palette);
  SMACKDOFRAME(s);
  const uint8_t* vram = display_vram();
  for (uint32_t y = 0; y < 4; ++y)
    for (uint32_t x = 0; x < 10; ++x) ASSERT_EQ(vram[(196 + y) * 320 + 310 + x], v.frames[0].pixels[y * 16 + x]);
  EXPECT_EQ(vram[200 * 320], 0);   // nothing below the mode's last row
  uint8_t r, g, b;
  display_dac_get(7, &r, &g, &b);
  EXPECT_EQ(r, v.frames[0].palette[21]);
  EXPECT_EQ(g, v.frames[0].palette[22]);
  EXPECT_EQ(b, v.frames[0].palette[23]);
  SVGACLEAR(0);
  EXPECT_EQ(display_vram()[196 * 320 + 310], 0);
  SVGASETTEXT();
  EXPECT_EQ(display_mode(), 3);
  SMACKCLOSE(s);
}

TEST_F(Video, SetupTakesTheFirstOfferedModeThatHoldsTheFrame) {
  struct Case {
    uint32_t w, h;
    bool vesa, fail_vesa, fail_101;
    uint32_t ok;
    uint32_t pitch;
  } cases[] = {
      {320, 200, true, false, false, 1, 320},   {321, 200, true, false, false, 1, 640},
      {640, 400, true, false, false, 1, 640},   {640, 481, true, false, false, 1, 800},
      {640, 480, true, false, true, 1, 800},    {640, 480, false, false, false, 0, 0},
      {640, 480, true, true, false, 0, 0},      {1280, 1024, true, false, false, 1, 1280},
      {1281, 10, true, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    platform_config_mut().fail_vesa = c.fail_vesa;
    platform_config_mut().fail_mode101 = c.fail_101;
    SVGADETECT(c.vesa ? 1 : 0);
    EXPECT_EQ(SVGASETUP(c.w, c.h), c.ok);
    EXPECT_EQ(SVGABYTESPS(), c.pitch);
  }
}

TEST_F(Video, JunkAndTruncatedFilesGiveNullNeverACrash) {
  std::vector<uint8_t> good = smk_encode(make_video(8, 8, 3));
  std::vector<std::vector<uint8_t>> bad = {
      {}, {'S', 'M', 'K'}, {'S', 'M', 'K', '2'}, std::vector<uint8_t>(300, 0xFF),
  };
  std::vector<uint8_t> smk4 = good;
  smk4[3] = '4';
  bad.push_back(smk4);
  std::vector<uint8_t> huge = good;
  huge[5] = 0x40;   // width 16392
  bad.push_back(huge);
  std::vector<uint8_t> slow = good;   // a period of 10.00001 s
  uint32_t units = uint32_t(-1000001);
  std::memcpy(slow.data() + 16, &units, 4);
  bad.push_back(slow);
  std::vector<uint8_t> tables_cut(good.begin(), good.begin() + 104 + 3 * 5 - 1);   // frame types cut
  bad.push_back(tables_cut);
  std::vector<uint8_t> many_frames = good;   // frame tables far beyond the end of the file
  many_frames[14] = 0x10;
  bad.push_back(many_frames);
  std::vector<uint8_t> frame_past_end = good;   // the first frame listed at 976 MB
  frame_past_end[107] = 0x3D;
  bad.push_back(frame_past_end);
  std::vector<uint8_t> last_frame_past_end = good;   // the last frame 4 bytes longer than the file holds
  uint32_t last_size = 0;
  std::memcpy(&last_size, last_frame_past_end.data() + 104 + 8, 4);
  last_size += 4;
  std::memcpy(last_frame_past_end.data() + 104 + 8, &last_size, 4);
  bad.push_back(last_frame_past_end);
  std::vector<uint8_t> trees_past_end = good;   // decoding trees of 1 GB
  trees_past_end[55] = 0x40;
  bad.push_back(trees_past_end);
  for (size_t i = 0; i < bad.size(); ++i) {
    write("bad.smk", bad[i]);
    EXPECT_EQ(SMACKOPEN("C:\\bad.smk", 0, -1), nullptr) << i;
  }
  EXPECT_EQ(SMACKOPEN("C:\\missing.smk", 0, -1), nullptr);
  // Every cut of a good file, and every byte spoiled in turn: null or a handle that plays.
  for (size_t cut = 0; cut < good.size(); ++cut) {
    write("cut.smk", std::vector<uint8_t>(good.begin(), good.begin() + ptrdiff_t(cut)));
    Smack* s = SMACKOPEN("C:\\cut.smk", 0, -1);
    for (int f = 0; s && f < 4; ++f) {
      picture(s);
      SMACKNEXTFRAME(s);
    }
    SMACKCLOSE(s);
  }
  for (size_t at = 0; at < good.size(); ++at) {
    std::vector<uint8_t> spoilt = good;
    spoilt[at] ^= 0xA5;
    write("spoilt.smk", spoilt);
    Smack* s = SMACKOPEN("C:\\spoilt.smk", 0, -1);
    for (int f = 0; s && f < 4; ++f) {
      picture(s);
      SMACKNEXTFRAME(s);
    }
    SMACKCLOSE(s);
  }
}

TEST_F(Video, PeriodFieldZeroIsATenthOfASecondAndTenSecondsIsTheLongest) {
  std::vector<uint8_t> bytes = smk_encode(make_video(8, 8, 2));
  struct Case {
    int32_t field;
    uint32_t ms;
  } cases[] = {{0, 100}, {40, 40}, {10000, 10000}, {-1000000, 10000}, {-6667, 66}};
  for (const Case& c : cases) {
    std::memcpy(bytes.data() + 16, &c.field, 4);
    write("p.smk", bytes);
    Smack* s = SMACKOPEN("C:\\p.smk", 0, -1);
    ASSERT_NE(s, nullptr) << c.field;
    EXPECT_EQ(s->MSPerFrame, c.ms) << c.field;
    SMACKCLOSE(s);
  }
}

TEST_F(Video, AVideoOfNoFramesOpensAndDrawsNothing) {
  std::vector<uint8_t> bytes = smk_encode(make_video(8, 8, 1));
  std::memset(bytes.data() + 12, 0, 4);
  write("none.smk", bytes);
  Smack* s = SMACKOPEN("C:\\none.smk", 0, -1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Frames, 0u);
  std::vector<uint8_t> buf(64, 0xEE);
  SMACKTOBUFFER(s, 0, 0, 8, 8, buf.data(), 0);
  SMACKDOFRAME(s);
  SMACKNEXTFRAME(s);
  SMACKGOTO(s, 1);
  SMACKDOFRAME(s);
  EXPECT_EQ(buf, std::vector<uint8_t>(64, 0xEE));
  SMACKCLOSE(s);
}

TEST_F(Video, TheLastFrameDrawnHoldsForItsPeriodAndTheClockWakesExactlyAtEachDueTime) {
  // A player's loop: draw, step unless last, wait. Frame n shows from (n-1)P to nP.
  Smack* s = open_video(make_video(4, 4, 3, 40'000));
  ASSERT_NE(s, nullptr);
  uint64_t t0 = clock_now_ns();
  std::vector<uint64_t> shown;
  for (uint32_t n = 1; n <= s->Frames; ++n) {
    shown.push_back(clock_now_ns() - t0);
    SMACKDOFRAME(s);
    if (n != s->Frames) SMACKNEXTFRAME(s);
    while (SMACKWAIT(s)) platform_yield();
  }
  EXPECT_EQ(shown, (std::vector<uint64_t>{0, 40 * kMs, 80 * kMs}));
  EXPECT_EQ(clock_now_ns() - t0, 120 * kMs);
  EXPECT_EQ(video_next_due_ns(), UINT64_MAX);   // nothing more falls due
  SMACKCLOSE(s);
}

TEST_F(Video, AFrameTheDemuxerDropsShowsThePictureBeforeItAndTheCountGoesOn) {
  // An 8-bit raw audio chunk under 4 bytes makes FFmpeg drop its whole frame.
  SmkVideo v = make_video(8, 8, 4);
  v.audio_rate = 11025;
  v.audio_bits = 8;
  for (auto& f : v.frames) f.audio.assign(64, 1000);
  v.frames[1].audio.assign(2, 1000);
  Smack* s = open_video(v);
  ASSERT_NE(s, nullptr);
  std::vector<std::vector<uint8_t>> want = {v.frames[0].pixels, v.frames[0].pixels, v.frames[2].pixels,
                                            v.frames[3].pixels, v.frames[0].pixels};
  for (size_t f = 0; f < want.size(); ++f) {
    EXPECT_EQ(s->FrameNum, f % 4) << f;
    EXPECT_EQ(picture(s), want[f]) << f;
    SMACKNEXTFRAME(s);
  }
  SMACKCLOSE(s);
}

// Under the headless host's virtual device: a frame's sound is queued when the frame is first
// drawn, at the handle's volume and pan, a redraw adds none, a goto cuts it and the close ends
// the stream.
TEST_F(Video, EachFramesSoundPlaysFromItsFirstDrawUntilTheVideoCloses) {
  platform_config_mut().sound_log = dir + "/sound.log";
  sound_select_backend(SoundBackend::Virtual);
  ASSERT_TRUE(sound_install_default_device());
  SMACKSOUNDUSEMSS(1, 50);
  SmkVideo v = make_video(8, 8, 3, 50'000);
  v.audio_rate = 8000;
  for (auto& f : v.frames) f.audio.assign(400, 1000);   // 50 ms a frame
  Smack* s = open_video(v);
  ASSERT_NE(s, nullptr);
  SMACKVOLUMEPAN(s, 0xFE000, 16384, 0x8000);
  const SoundStream out = kSoundSamples + 1;
  const uint64_t t0 = clock_now_ns();
  std::vector<uint8_t> buf(64);
  SMACKTOBUFFER(s, 0, 0, 8, 8, buf.data(), 0);
  EXPECT_EQ(sound_stream_queued_ns(out), 0u);
  SMACKDOFRAME(s);
  EXPECT_EQ(sound_stream_queued_ns(out), 50 * kMs);
  SMACKDOFRAME(s);   // drawn again: no more sound
  EXPECT_EQ(sound_stream_queued_ns(out), 50 * kMs);
  SMACKNEXTFRAME(s);
  while (SMACKWAIT(s)) platform_yield();
  SMACKDOFRAME(s);
  EXPECT_EQ(sound_stream_played_ns(out), 50 * kMs);
  EXPECT_EQ(sound_stream_queued_ns(out), 50 * kMs);
  SMACKGOTO(s, 1);
  EXPECT_EQ(sound_stream_queued_ns(out), 0u);
  clock_delay_ms(10);
  SMACKCLOSE(s);
  std::ifstream in(dir + "/sound.log");
  std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto ms = [&](uint64_t t) { return std::to_string((t0 + t * kMs) / kMs); };
  EXPECT_EQ(log, ms(0) + " start 17 - vol=127 pan=64 loops=1\n" + ms(0) + " volume 17 63\n" +
                     ms(60) + " stop 17\n");
  SMACKSOUNDUSEMSS(0, 0);
  AIL_shutdown();
  sound_select_backend(SoundBackend::ByHost);
}

TEST_F(Video, WithoutADriverVideosAreSilent) {
  sound_select_backend(SoundBackend::Virtual);
  SmkVideo v = make_video(8, 8, 2, 50'000);
  v.audio_rate = 8000;
  for (auto& f : v.frames) f.audio.assign(400, 1000);
  Smack* s = open_video(v);
  ASSERT_NE(s, nullptr);
  picture(s);
  EXPECT_EQ(sound_stream_queued_ns(kSoundSamples + 1), 0u);
  SMACKCLOSE(s);
  // The light start opens the default device for the first video with sound.
  MSSLiteStart();
  s = open_video(v);
  picture(s);
  EXPECT_EQ(sound_stream_queued_ns(kSoundSamples + 1), 50 * kMs);
  SMACKCLOSE(s);
  MSSLiteStop();
  EXPECT_FALSE(sound_driver_installed());
  sound_select_backend(SoundBackend::ByHost);
}

// The same through the real mixer over SDL's dummy audio driver (no sound card needed): the
// frames' sound goes into a mixer stream and the close ends it.
TEST_F(Video, FramesSoundMixesOnTheRealMixerToo) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  sound_select_backend(SoundBackend::Mixer);
  if (!sound_install_default_device() || !sound_mixer_open()) {
    sound_select_backend(SoundBackend::ByHost);
    GTEST_SKIP() << "SDL's dummy audio driver is not available";
  }
  SMACKSOUNDUSEMSS(1, 50);
  SmkVideo v = make_video(8, 8, 4, 50'000);
  v.audio_rate = 22050;
  for (auto& f : v.frames) f.audio.assign(1102, 3000);
  Smack* s = open_video(v);
  ASSERT_NE(s, nullptr);
  std::vector<uint8_t> buf(64);
  SMACKTOBUFFER(s, 0, 0, 8, 8, buf.data(), 0);
  for (int f = 0; f < 6; ++f) {   // past the last frame: the sound wraps with the picture
    SMACKDOFRAME(s);
    SMACKNEXTFRAME(s);
  }
  EXPECT_GT(sound_stream_queued_ns(kSoundSamples + 1) + sound_stream_played_ns(kSoundSamples + 1), 0u);
  SMACKCLOSE(s);
  EXPECT_EQ(sound_stream_queued_ns(kSoundSamples + 1), 0u);
  SMACKSOUNDUSEMSS(0, 0);
  AIL_shutdown();
  sound_select_backend(SoundBackend::ByHost);
}

int g_live_blocks = 0;
int g_allocs = 0;
void* counting_alloc(uint32_t n) {
  ++g_allocs;
  ++g_live_blocks;
  return std::calloc(1, n);
}
void counting_free(void* p) {
  if (p) --g_live_blocks;
  std::free(p);
}

TEST_F(Video, HandlesAndFrameBuffersComeFromTheProgramsHooks) {
  SMACKSETMEMORY(counting_alloc, counting_free);
  g_live_blocks = g_allocs = 0;
  Smack* s = open_video(make_video(8, 8, 2));
  ASSERT_NE(s, nullptr);
  EXPECT_GE(g_allocs, 2);
  EXPECT_GT(g_live_blocks, 0);
  SMACKVOLUMEPAN(s, 0xFE000, 20000, 0x8000);
  EXPECT_EQ(smack_volume(s), 20000u);
  EXPECT_EQ(smack_pan(s), 0x8000u);
  SMACKCLOSE(s);
  EXPECT_EQ(g_live_blocks, 0);
  SMACKCLOSE(nullptr);
  SMACKSETMEMORY(nullptr, nullptr);
}

}  // namespace
