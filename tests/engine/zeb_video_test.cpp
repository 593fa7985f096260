// Location videos, full-screen videos, background animations and hero animations, in process on
// a CD folder written for each test: which frames land where and when, the slots' end actions,
// the hero's hiding and return, and the handles' lifetimes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/anims.h"
#include "engine/calllib.h"
#include "engine/frameloop.h"
#include "engine/fullvideo.h"
#include "engine/hero.h"
#include "engine/heroanim.h"
#include "engine/inventory.h"
#include "engine/location.h"
#include "engine/locfile.h"
#include "engine/palette.h"
#include "engine/pointer.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/smack.h"
#include "engine/sound.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/mouse.h"
#include "platform/scheduler.h"
#include "platform/video.h"
#include "script/script.h"
#include "tests/engine/zeb_fixture.h"
#include "tests/engine/zeb_location_fixture.h"
#include "tools/mkcd/location_files.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/smk_encode.h"

namespace {

// A w x h video of `frames` frames, 20 ms each; frame i is filled with colour base + i.
void WriteVideo(const std::string& root, const std::string& name, uint32_t w, uint32_t h,
                uint32_t frames, uint8_t base = 10) {
  SmkVideo v;
  v.width = w;
  v.height = h;
  v.frame_period_us = 20'000;
  for (uint32_t f = 0; f < frames; ++f) {
    SmkFrame fr;
    fr.pixels.assign(size_t(w) * h, uint8_t(base + f));
    for (size_t i = 0; i < 768; ++i) fr.palette[i] = uint8_t((i + f) % 64);
    v.frames.push_back(fr);
  }
  std::string error;
  ASSERT_TRUE(mkcd_write_file(root, name, smk_encode(v), error)) << error;
}

// Counts the kit's live blocks through the memory hooks, and which handles were freed in order.
int g_live = 0;
std::vector<void*> g_freed;
void* CountingAlloc(uint32_t n) {
  ++g_live;
  return std::calloc(1, n);
}
void CountingFree(void* p) {
  if (!p) return;
  --g_live;
  g_freed.push_back(p);
  std::free(p);
}

struct VideoTest : ::testing::Test {
  LocationCd cd;
  std::vector<VideoDraw> draws;
  void SetUp() override {
    SMACKSETMEMORY(CountingAlloc, CountingFree);
    g_live = 0;
    g_freed.clear();
    video_record_draws(&draws);
    SVGADETECT(1);
    SVGASETUP(640, 480);
    for (int32_t k = 1; k <= kAnimSlots; ++k) StopSmack(k);
    frameNa.fill(0);
    frameNb.fill(0);
    SlotHandle.fill(nullptr);
    smkR.fill(nullptr);
    RoomVideoOpen.fill(0);
    S1s = 0;
    AniString = 0;
    NoSetForInvent = 0;
    NewObject = 0;
    RoomChange = 0;
    TextWithAni = 0;
    AniZebOff = AnimDelayOff = 0;
    transfer = 0;
  }
  void TearDown() override {
    CloseSmack();
    CloseSmacks();
    video_record_draws(nullptr);
    SMACKSETMEMORY(nullptr, nullptr);
  }
  std::string Path(const std::string& name) { return "D:\\" + name; }
  // Passes of PrintAnim until `passes` were made, each waiting for the next frame time.
  void Passes(int n) {
    for (int i = 0; i < n; ++i) {
      PrintAnim();
      clock_delay_ms(20);
    }
  }
};

TEST_F(VideoTest, SlotsDecodeOneFramePerDuePassAndEndAsTheirLimitSays) {
  WriteVideo(cd.dir.path, "v.smk", 16, 16, 5);
  struct Case {
    int32_t frames;
    int passes;
    std::vector<int32_t> counters;   // after each pass
    int decodes;
    int end_pass;                    // the pass whose end actions made the continuation due, 0 none
    int off_pass;                    // the first pass after which the slot is off, 0 never
  } cases[] = {
      {3, 4, {1, 2, 3, 3}, 3, 3, 4},
      {kEndlessFrames, 6, {2, 2, 2, 2, 2, 2}, 6, 0, 0},
      {0, 2, {0, 0}, 0, 0, 1},
      {-4, 1, {0}, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    OpenSmack(2, Path("v.smk").c_str(), 100, 50);
    ASSERT_NE(smkR[2], nullptr);
    draws.clear();
    qelrep = 3;
    qelrepn = 2;
    qelrepgo = 0;
    PlaySmack2(smkR[2], 0, c.frames, 0, 0, 0, 0);
    int end_pass = 0, off_pass = 0;
    for (int p = 1; p <= c.passes; ++p) {
      Passes(1);
      EXPECT_EQ(frameNa[2], c.counters[size_t(p - 1)]) << "pass " << p;
      if (qelrepgo == 1 && end_pass == 0) end_pass = p;
      if (onNa[2] == 0 && off_pass == 0) off_pass = p;
    }
    EXPECT_EQ(int(draws.size()), c.decodes);
    EXPECT_EQ(end_pass, c.end_pass);
    EXPECT_EQ(off_pass, c.off_pass);
    StopSmack(2);
    closesmk(2);
  }
  qelrep = 0;
}

TEST_F(VideoTest, EveryPlainSlotButTheFifthClearsTheSpeechBoundToIt) {
  WriteVideo(cd.dir.path, "v.smk", 16, 16, 2);
  for (int32_t slot : {2, 5}) {
    OpenSmack(1, Path("v.smk").c_str(), 0, 0);
    AniString = 1;
    SetText("words", 0);
    PlaySmackSlot(slot, smkR[1], 0, 1, 0, 0, 0, 0);
    Passes(1);
    EXPECT_EQ(AniString, slot == 5 ? 1 : 0) << slot;
    StopSmack(slot);
    closesmk(1);
  }
}

TEST_F(VideoTest, ReopeningFreesTheOldVideoAndAnOpenHighVideoEndsTheGame) {
  WriteVideo(cd.dir.path, "v.smk", 16, 16, 2);
  OpenSmack(3, Path("v.smk").c_str(), 0, 0);
  const int one_video = g_live;
  OpenSmack(3, Path("v.smk").c_str(), 0, 0);
  EXPECT_EQ(g_live, one_video);   // the first handle was closed, not leaked
  OpenSmackBuf(4, Path("v.smk").c_str(), 10, 20, 16, 16, 6);
  OpenSmackBuf(4, Path("v.smk").c_str(), 10, 20, 16, 16, 6);
  EXPECT_EQ(g_live, 2 * one_video);
  EXPECT_EQ(sprtsmack[6].graphics, smkbuffer[4]);
  // Out-of-range numbers are ignored.
  OpenSmackBuf(13, Path("v.smk").c_str(), 0, 0, 16, 16, 1);
  OpenSmackBuf(4, Path("v.smk").c_str(), 0, 0, 16, 16, 13);
  OpenSmack(21, Path("v.smk").c_str(), 0, 0);
  EXPECT_EQ(g_live, 2 * one_video);
  // A frame buffer that cannot be had refuses the open.
  OpenSmackBuf(5, Path("v.smk").c_str(), 0, 0, 0, 16, 7);
  EXPECT_EQ(smkR[5], nullptr);
  EXPECT_EQ(RoomVideoOpen[5], 0);

  for (int32_t n : {14, 19}) {
    std::string message = n == 19 ? "Smacker 19 is already open!!!" : "Smacker 14 is allready open!!!";
    EXPECT_EXIT(
        {
          dup2(2, 1);   // the message goes to stdout
          OpenSmack(n, Path("v.smk").c_str(), 0, 0);
          OpenSmack(n, Path("v.smk").c_str(), 0, 0);
        },
        ::testing::ExitedWithCode(0), message);
  }
}

TEST_F(VideoTest, CloseSmacksClosesThirteenBeforeFourteen) {
  WriteVideo(cd.dir.path, "v.smk", 8, 8, 1);
  for (int32_t n = 1; n <= kRoomVideos; ++n) OpenSmack(n, Path("v.smk").c_str(), 0, 0);
  std::vector<void*> handles(smkR.begin(), smkR.end());
  g_freed.clear();
  CloseSmacks();
  std::vector<int32_t> order;
  for (void* p : g_freed)
    for (int32_t n = 1; n <= kRoomVideos; ++n)
      if (handles[size_t(n)] == p) order.push_back(n);
  EXPECT_EQ(order, (std::vector<int32_t>{20, 19, 18, 17, 16, 15, 13, 14, 12, 11, 10, 9, 8, 7, 6, 5,
                                         4, 3, 2, 1}));
  EXPECT_EQ(g_live, 0);
}

TEST_F(VideoTest, ClosingAPlayingVideoFreesItOnceNoSlotPlaysIt) {
  WriteVideo(cd.dir.path, "v.smk", 16, 16, 3);
  OpenSmackBuf(2, Path("v.smk").c_str(), 40, 40, 16, 16, 2);
  PlaySmack3(smkR[2], 1, kEndlessFrames, 0, 0, 0, 0);
  SetSmackSprt(3, sptsmack[2]);
  Passes(1);
  closesmk(2);
  EXPECT_EQ(smkR[2], nullptr);
  EXPECT_EQ(RoomVideoOpen[2], 0);
  EXPECT_GT(g_live, 0);
  draws.clear();
  Passes(2);   // the slot plays on
  EXPECT_EQ(draws.size(), 2u);
  EXPECT_NE(sprtsmack[2].graphics, nullptr);
  StopSmack(3);
  EXPECT_EQ(g_live, 0);
  EXPECT_EQ(sprtsmack[2].graphics, nullptr);   // the descriptor draws nothing freed
}

TEST_F(VideoTest, SlotRectanglesRefreshOneRowMoreClippedToTheScreen) {
  struct Case {
    int32_t x, y, w, h;
    int32_t rows;   // rows copied
  } cases[] = {{100, 50, 40, 30, 31}, {0, 440, 64, 40, 40}, {356, 140, 200, 340, 340}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    for (int32_t i = 0; i < kPlaneSize; ++i) Screen2[i] = uint8_t(1 + i % 200);
    std::memset(Screen1, 0, size_t(kPlaneSize));
    BlockCount.fill(0);
    SetSmallFrames(2, c.x, c.y, c.w, c.h);
    onNa[2] = onNb[2] = 1;
    BackReplace();
    UpdateVidScreen();
    int copied = 0;
    for (int32_t i = 0; i < kPlaneSize; ++i) copied += Screen1[i] != 0;
    EXPECT_EQ(copied, c.w * c.rows);
    EXPECT_EQ(Screen1[c.y * 640 + c.x], Screen2[c.y * 640 + c.x]);
    EXPECT_EQ(BlockCount[size_t((c.y / 16) * 40 + c.x / 16)], 2);
    onNa[2] = onNb[2] = 0;
  }
}

TEST_F(VideoTest, FirstFrameLoopShowsEveryStartedSlotAtItsFirstFrame) {
  WriteVideo(cd.dir.path, "a.smk", 16, 16, 4, 20);
  WriteVideo(cd.dir.path, "b.smk", 32, 16, 4, 40);
  OpenSmack(1, Path("a.smk").c_str(), 0, 0);
  OpenSmack(2, Path("b.smk").c_str(), 100, 0);
  PlaySmack2(smkR[1], 0, kEndlessFrames, 0, 0, 0, 0);
  PlaySmack3(smkR[2], 0, 10, 0, 0, 0, 0);
  PlaySmack4(nullptr, 0, 10, 0, 0, 0, 0);   // a closed video does not hold the location back
  EXPECT_EQ(CheckFirstFrame(), 0);
  int passes = 0;
  while (CheckFirstFrame() == 0 && passes < 50) {
    PrintAnim();
    ++passes;
  }
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(Screen2[0], 20);
  EXPECT_EQ(Screen2[100], 40);
}

TEST_F(VideoTest, StampsWriteTheFirstFrameAndAMissingFileChangesNothing) {
  WriteVideo(cd.dir.path, "s.smk", 8, 8, 3, 30);
  SetBackground(Path("missing.smk").c_str(), 10, 10);
  EXPECT_EQ(Screen2[10 * 640 + 10], 0);
  SetBackground(Path("s.smk").c_str(), 10, 10);
  EXPECT_EQ(Screen2[10 * 640 + 10], 30);
  EXPECT_EQ(Screen1[17 * 640 + 17], 30);
  EXPECT_EQ(Vram(12, 12), 30);
  SetBackgroundSprite(Path("s.smk").c_str(), 300, 200, 8, 8);
  EXPECT_EQ(Screen2[200 * 640 + 300], 30);
  EXPECT_EQ(g_live, 0);
}

TEST_F(VideoTest, HeroAnimationHidesTheHeroAndBringsHimBackAtItsEnd) {
  WriteVideo(cd.dir.path, "h.smk", 16, 16, 5);
  struct Case {
    const char* file;
    int32_t text_with_ani, room_change;
    int passes;            // until the end actions ran
    int32_t soundqon_while, zeb_off_after, room_change_after;
  } cases[] = {
      {"h.smk", 0, 0, 5, 1, 0, 0},
      {"h.smk", 1, 0, 5, 0, 0, 0},
      {"h.smk", 0, 2, 5, 1, 1, 3},
      {"missing.smk", 0, 0, 1, 1, 0, 0},   // no video: the slot ends at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ZebOff = 0;
    TextWithAni = c.text_with_ani;
    RoomChange = c.room_change;
    PlaySmack(Path(c.file).c_str(), 0, 0, 16, 16, 0, 5, 1, 300, 400, 26);
    EXPECT_EQ(ZebOff, 1);
    EXPECT_EQ(ZebyX, 300);
    EXPECT_EQ(ZebyY, 400);
    EXPECT_EQ(TurnFrame, 26);
    EXPECT_EQ(TravOn, -1);
    EXPECT_EQ(soundqon, c.soundqon_while);
    Passes(c.passes - 1);
    EXPECT_EQ(ZebOff, 1);
    Passes(1);
    EXPECT_EQ(ZebOff, c.zeb_off_after);
    EXPECT_EQ(RoomChange, c.room_change_after);
    EXPECT_EQ(soundqon, 0);
    EXPECT_EQ(S1s, 0);
    Passes(1);
    EXPECT_EQ(onNa[1], 0);
    EXPECT_EQ(g_live, 0);
  }
  // StopSmack(1) shows the hero at once.
  PlaySmack(Path("h.smk").c_str(), 0, 0, 16, 16, 0, kEndlessFrames, 1, 300, 400, 26);
  StopSmack(1);
  EXPECT_EQ(ZebOff, 0);
}

TEST_F(VideoTest, SlotOneTakingARoomVideoClosesTheHerosOwnFirst) {
  WriteVideo(cd.dir.path, "h.smk", 16, 16, 2);
  OpenSmack(6, Path("h.smk").c_str(), 0, 0);
  const int room_video = g_live;
  PlaySmack(Path("h.smk").c_str(), 0, 0, 16, 16, 0, kEndlessFrames, 0, 0, 0, 0);
  StopSmack(1);
  PlaySmack1(smkR[6], 0, 2, 0, 0, 0, 0);
  EXPECT_EQ(g_live, room_video);
  EXPECT_EQ(S1s, 0);
  Passes(3);   // the end does not close the room video's handle
  EXPECT_EQ(g_live, room_video);
  EXPECT_EQ(smkR[6], smk2);
}

TEST_F(VideoTest, AParkedRequestStartsThroughZebGoSmackWithEventTen) {
  WriteVideo(cd.dir.path, "h.smk", 16, 16, 2);
  RoomChange = 2;
  std::string long_name = Path("h.smk");
  SetSmack(long_name.c_str(), 20, 30, 16, 16, 0, 2, 1, 50, 60, 13);
  EXPECT_EQ(setsmackflag, 1);
  EXPECT_EQ(RoomChange, 0);
  Loc = 7;
  CallFuncCount = 0;
  AniZebOff = 2;
  ZebGoSmack();
  ASSERT_EQ(CallFuncCount, 1);
  EXPECT_EQ(CallFuncRecord[0].Loc, 7);
  EXPECT_EQ(CallFuncRecord[0].Func, 10);
  EXPECT_EQ(AniZebOff, 0);
  EXPECT_EQ(onNa[1], 1);
  EXPECT_EQ(SMACKAMIM[1].x, 20);
  EXPECT_EQ(SMACKAMIM[1].height, 17);
  AniZebOff = 1;
  AnimDelayOff = 1;
  ZebGoSmack();
  EXPECT_EQ(AniZebOff, 0);
  EXPECT_EQ(CallFuncCount, 1);
}

// ---- Full-screen videos ----

TEST_F(VideoTest, CommonPlayerDecodesTheLastFrameTwiceThenWrapsAndCuts) {
  WriteVideo(cd.dir.path, "f.smk", 64, 48, 5);
  struct Case {
    int32_t count;
    std::vector<uint32_t> frames;
  } cases[] = {{7, {1, 2, 3, 4, 5, 5, 1}}, {3, {1, 2, 3}}};
  for (const Case& c : cases) {
    draws.clear();
    transfer = 1;
    l_button = 1;   // ignored without click_out, and cleared at the end
    EXPECT_EQ(StdPlaySmackVid(Path("f.smk").c_str(), c.count, 0, 0, 0), 0);
    std::vector<uint32_t> frames;
    for (const VideoDraw& d : draws) frames.push_back(d.frame);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(l_button, 0);
    EXPECT_EQ(transfer, 1);   // the game work was suspended only during the video
    uint8_t r, g, b;
    display_dac_get(0, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0);
  }
  EXPECT_EQ(StdPlaySmackVid(Path("missing.smk").c_str(), 5, 0, 0, 0), 0);
}

TEST_F(VideoTest, AContinuationWaitingForAVideoBecomesDueAfterTheCutAwaysOnly) {
  WriteVideo(cd.dir.path, "f.smk", 64, 48, 2);
  for (int which = 0; which < 3; ++which) {
    Pal1.fill(9);
    qelrep = 4;
    qelrepgo = 0;
    if (which == 0) playvid(Path("f.smk").c_str(), 2);
    if (which == 1) playvids(Path("f.smk").c_str(), 2);
    if (which == 2) playvid(Path("missing.smk").c_str(), 2);
    EXPECT_EQ(qelrepgo, which == 1 ? 0 : 1) << which;
    if (which != 1) {   // playvid puts the location's palette back, colour 0 black
      EXPECT_EQ(Pal1[3], 9);
      EXPECT_EQ(Pal1[0], 0);
    }
  }
  qelrep = 0;
}

TEST_F(VideoTest, AClickDuringTheThirdIntroVideoEndsTheIntroThere) {
  // Videos told apart by their widths; the fourth must never open.
  WriteVideo(cd.dir.path, "smack/intro/B1.smk", 16, 16, 3);
  WriteVideo(cd.dir.path, "smack/intro/B2.smk", 32, 16, 3);
  WriteVideo(cd.dir.path, "smack/intro/B3.smk", 48, 16, 3);
  WriteVideo(cd.dir.path, "smack/intro/B4.smk", 64, 16, 3);
  initint();   // the timer reads the mouse, also while the game work is suspended
  // 56 frames of 20 ms each and a fade of about 0.57 s after each: B3 plays from about 3.4 s
  // to 4.5 s.
  InputEvent press;
  press.kind = InputEvent::Kind::MouseButton;
  press.t_ns = clock_now_ns() + 3900000000ull;
  press.a = 0;
  press.b = 1;
  sched_push(press);
  press.b = 0;
  press.t_ns += 100'000'000;
  sched_push(press);
  Pal1.fill(7);
  EXPECT_EQ(intro(), 1);
  std::vector<uint32_t> widths;
  for (const VideoDraw& d : draws)
    if (widths.empty() || widths.back() != d.width) widths.push_back(d.width);
  EXPECT_EQ(widths, (std::vector<uint32_t>{16, 32, 48}));
  EXPECT_EQ(Pal1[5], 7);   // the palette from before the intro
  ShutdownSoundKit();
}

TEST_F(VideoTest, WithoutItsVideosTheIntroRunsToItsEnd) {
  EXPECT_EQ(intro(), 0);
  EXPECT_TRUE(draws.empty());
}

TEST_F(VideoTest, AnInformationPictureWithoutItsVideoStillWaitsForAClick) {
  initint();
  write_text(cd.dir.path + "/gfx/palette/invent.pal", std::string(768, '\x05'));
  InputEvent press;
  press.kind = InputEvent::Kind::MouseButton;
  press.t_ns = clock_now_ns() + 300'000'000ull;
  press.a = 1;
  press.b = 1;
  sched_push(press);
  const uint64_t t0 = clock_now_ns();
  playinfo(Path("missing.smk").c_str(), 1, "");
  EXPECT_GE(clock_now_ns(), t0 + 300'000'000ull);
  // The inventory's palette is back (colour 0, the border, stays black through the fade).
  EXPECT_EQ(Pal1[3], 5);
  EXPECT_EQ(Pal1[767], 5);
  EXPECT_EQ(r_button, 0);
  EXPECT_EQ(frominfo, 0);
  ShutdownSoundKit();
}

// ---- Background animations ----

// A location with five animated objects whose strips are 4 frames of a w x h block in colour
// 50 + frame at (x, y).
LocationSpec FiveAnimated() {
  LocationSpec s = CorridorSpec(20);
  s.objects.clear();
  for (int i = 0; i < 5; ++i) {
    LocObject o;
    o.name = "anim";
    o.x0 = 10 + 20 * i;
    o.y0 = 10;
    o.x1 = 20 + 20 * i;
    o.y1 = 20;
    o.animation = loc_block_strip(100 + 30 * i, 60, 8, 6, 4, 50);
    s.objects.push_back(o);
  }
  s.object_records = 5;
  return s;
}

struct AnimTest : ::testing::Test {
  LocationCd cd;
  std::vector<uint8_t> bytes;
  LocationFile file;
  void SetUp() override {
    bytes = location_file_bytes(FiveAnimated());
    std::string error;
    ASSERT_TRUE(ParseLocationFile(bytes.data(), bytes.size(), file, error)) << error;
    SetAnimationTables(bytes.data() + file.object_buffer, bytes.size() - file.object_buffer, file);
  }
};

TEST_F(AnimTest, OnlyTheFirstFourAnimatedObjectsGetRecords) {
  EXPECT_EQ(AnimCount, 4);
  for (int32_t o = 1; o <= 4; ++o) EXPECT_EQ(AnimRecordForObject(o), &AMIM_1[size_t(o - 1)]);
  EXPECT_EQ(AnimRecordForObject(5), nullptr);
  EXPECT_EQ(AnimRecordForObject(48), nullptr);
  AniThere = 0;
  SetAnimation(5, 1, 1, 0);   // ignored
  EXPECT_EQ(AMIM_1[0].x, 100);
  EXPECT_EQ(AMIM_1[0].width, 8);
  EXPECT_EQ(AMIM_1[0].height, 6);
}

TEST_F(AnimTest, ModesStepFramesByTick) {
  struct Case {
    int32_t mode, delay, start;
    std::vector<int32_t> shown;   // drawing copy's frame after each tick and hand-over
    int32_t state_after;
  } cases[] = {
      {1, 3, 0, {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0}, 1},
      {0, 1, 0, {1, 2, 3, 3, 3, 3}, -1},
      {3, 1, 2, {1, 0, 0, 0}, -1},
      {4, 1, 2, {2, 2, 2}, 4},
      {1, 0, 0, {0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    AMIM_1[0].tick_counter = 7;   // a stale counter from before does not stall the start
    AniThere = 0;
    SetAnimation(1, c.delay, c.mode, c.start);
    AnimationFullCopy();
    std::vector<int32_t> shown;
    for (size_t t = 0; t < c.shown.size(); ++t) {
      IntDoAnimations();
      IntDoTableTransfer();
      shown.push_back(AMIM_1I[0].current_frame);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(AMIM_1[0].state, c.state_after == 4 ? 4 : c.state_after == 1 ? c.mode : -1);
  }
}

TEST_F(AnimTest, AOnceAnimationStandingInForTheHeroShowsHimAgainAtItsEnd) {
  AniThere = 0;
  SetZebAnimation(2, 1, 0, 0);
  EXPECT_EQ(ZebOff, 1);
  EXPECT_EQ(ZEBONOFFSWITCH, 0);
  for (int t = 0; t < 3; ++t) IntDoAnimations();
  EXPECT_EQ(ZebOff, 1);
  IntDoAnimations();
  EXPECT_EQ(ZebOff, 0);
}

TEST_F(AnimTest, FramesDrawTransparentlyAndClipToTheScreen) {
  std::memset(Screen1, 0, size_t(kPlaneSize));
  AniThere = 0;
  SetAnimation(1, 1, 4, 2);
  AnimationFullCopy();
  PrintAnimations();
  int drawn = 0;
  for (int32_t i = 0; i < kPlaneSize; ++i) drawn += Screen1[i] != 0;
  EXPECT_EQ(drawn, 8 * 6);
  EXPECT_EQ(Screen1[60 * 640 + 100], 52);
  // Partly off the right and bottom edges: nothing wraps into the next row or past the plane.
  std::memset(Screen1, 0, size_t(kPlaneSize));
  AMIM_1I[0].x = 636;
  AMIM_1I[0].y = 477;
  PrintAnimations();
  drawn = 0;
  for (int32_t i = 0; i < kPlaneSize; ++i) drawn += Screen1[i] != 0;
  EXPECT_EQ(drawn, 4 * 3);
  EXPECT_EQ(Screen1[477 * 640 + 0], 0);
}

// A strip whose width or height field (stored less one) leaves no room for the one added is
// refused; the largest that fits is taken, and drawing it stays on the screen.
TEST(AnimTables, StripSizesThatOverflowTheRecordAreRefused) {
  struct Case { uint32_t width, height; bool taken; };
  const Case cases[] = {{7, 5, true},           {0x7FFFFFFE, 5, true}, {0x7FFFFFFF, 5, false},
                        {0xFFFFFFFF, 5, false}, {7, 0x7FFFFFFF, false}, {7, 0xFFFFFFFE, false}};
  for (const Case& c : cases) {
    std::vector<uint8_t> strip = loc_block_strip(100, 60, 8, 6, 4, 50);
    std::memcpy(strip.data() + 12, &c.width, 4);
    std::memcpy(strip.data() + 16, &c.height, 4);
    LocationFile file;
    file.objects = 1;
    file.object[0].animated = true;
    file.object[0].anim = 0;
    file.object[0].anim_size = uint32_t(strip.size());
    SetAnimationTables(strip.data(), strip.size(), file);
    ASSERT_EQ(AnimCount, c.taken ? 1 : 0) << c.width << " x " << c.height;
    if (!c.taken) continue;
    EXPECT_EQ(AMIM_1[0].width, int32_t(c.width + 1));
    AMIM_1I[0].state = 4;
    PrintAnimations();
  }
}

TEST_F(AnimTest, ANewLocationResetsEveryRecord) {
  AniThere = 0;
  SetAnimation(1, 1, 1, 0);
  LocationSpec one = CorridorSpec(21);
  std::vector<uint8_t> b = location_file_bytes(one);
  LocationFile f;
  std::string error;
  ASSERT_TRUE(ParseLocationFile(b.data(), b.size(), f, error)) << error;
  SetAnimationTables(b.data() + f.object_buffer, b.size() - f.object_buffer, f);
  EXPECT_EQ(AnimCount, 0);
  for (const AnimRecord& r : AMIM_1) EXPECT_EQ(r.state, -1);
  EXPECT_EQ(AnimRecordForObject(1), nullptr);
}

}  // namespace
