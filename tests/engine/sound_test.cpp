// The adventure's sound on the virtual device: slots, effect channels, the ambient loop, the
// voice queue with its finish check, the fade, and the deferred frees. Checked on the kit's
// event log where it can be (kit handle = channel + 1).
#include "engine/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/heroanim.h"
#include "engine/runtime.h"
#include "engine/startup.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "platform/config.h"
#include "platform/dosfs.h"
#include "platform/host.h"
#include "platform/sound.h"
#include "tests/support/support.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/wav.h"

namespace {

struct ZebSound : ::testing::Test {
  void SetUp() override {
    platform_config_mut() = PlatformConfig{};
    platform_config_mut().sound_log = tmp.path + "/sound.log";
    clock_reset();
    sound_select_backend(SoundBackend::Virtual);
    std::string error;
    ASSERT_TRUE(dosfs_init("C=" + tmp.path, tmp.path, error)) << error;
    std::snprintf(cdpath.data(), cdpath.size(), "C:\\");
    write_text(tmp.path + "/dig.ini", "DEVICE=default\n");
    for (int n : {1, 2, 3}) Wav("wavs/" + std::to_string(n) + ".wav", 60 + 40 * uint32_t(n));
    Wav("wavs/long.wav", 1000);
    pnosound = text_on = texton = 0;
    initsound();
    ASSERT_EQ(pnosound, 0);
    StartFadeTimer();
  }
  static void StartFadeTimer() {
    int32_t fade = AIL_register_timer(&SOUNDFADE);
    AIL_set_timer_frequency(fade, 17);
    AIL_start_timer(fade);
  }
  void TearDown() override {
    ShutdownSoundKit();
    loopsoundset = soundplay = voiceoff = fadeon = soundqon = 0;
    qelrep = qelrepgo = qelrepn = 0;
    chsm.fill(-1);
    startsound.fill(255);
    smplstore1.fill(255);
    voicevol = sfvol = afvol = 255;
    TextSlots[0].timer = 0;
    sound_select_backend(SoundBackend::ByHost);
    platform_config_mut() = PlatformConfig{};
  }
  void Wav(const std::string& name, uint32_t ms) {
    WavSound s;
    s.length_ms = ms;
    std::string error;
    ASSERT_TRUE(mkcd_write_file(tmp.path, name, wav_make(s), error)) << error;
  }
  // `sound` with its header's byte rate spoiled to 1 (by it, 300 ms would last 0.9 hours).
  void WavOfByteRate1(const std::string& name, const WavSound& sound) {
    std::vector<uint8_t> bytes = wav_make(sound);
    bytes[28] = 1;
    bytes[29] = bytes[30] = bytes[31] = 0;
    std::string error;
    ASSERT_TRUE(mkcd_write_file(tmp.path, name, bytes, error)) << error;
  }
  // 3.5 KB whose header says 20 Hz (and a byte rate to match): by it, a line of three minutes.
  void Wav20Hz(const std::string& name) {
    WavSound s;
    s.rate = 20;
    s.length_ms = 175'000;
    std::string error;
    ASSERT_TRUE(mkcd_write_file(tmp.path, name, wav_make(s), error)) << error;
  }
  // The log without the times, and the times alone.
  std::vector<std::string> Log() {
    std::vector<std::string> lines;
    std::ifstream in(tmp.path + "/sound.log");
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(l.find(' ') + 1));
    return lines;
  }
  std::vector<uint64_t> Times() {
    std::vector<uint64_t> t;
    std::ifstream in(tmp.path + "/sound.log");
    for (std::string l; std::getline(in, l);) t.push_back(std::stoull(l));
    return t;
  }
  // One pass of the frame loop's sound steps, then a tick of 20 ms.
  void Pass() {
    gameloopplay();
    check_sample_repeat();
    if (voiceoff == 1) stopthevoice();
    clock_delay_ms(20);
  }
  // Queues `file` as a line with "Hello" on show and a continuation waiting for it; the pass
  // (20 ms each, the line starting at pass 0) at which the continuation becomes due, -1 when not
  // within `limit` passes.
  int DuePass(const char* file, int limit) {
    std::snprintf(TextSlots[0].buffer.data(), kTextBuffer, "Hello");
    TextSlots[0].text = TextSlots[0].buffer.data();
    TextSlots[0].timer = 900;
    TextSlots[0].typed = 0;
    PlaySnd(file, 1, 1, 200);
    qelrep = 1;
    qelrepn = 1;
    qelrepgo = 0;
    int due = -1;
    for (int pass = 0; pass < limit && due < 0; ++pass) {
      Pass();
      if (qelrepgo == 1) due = pass;
    }
    qelrep = 0;
    return due;
  }
  int32_t Loaded() {
    int32_t n = 0;
    for (uint8_t* p : sampleptr) n += p != nullptr;
    return n;
  }
  TempDir tmp;
};

TEST_F(ZebSound, QueuedLinesPlayInTurnAndTheFinishCheckReportsThem) {
  for (int n : {1, 2, 3}) PlaySnd(("C:\\wavs\\" + std::to_string(n) + ".wav").c_str(), 1, 1, 200);
  std::vector<int> finished;
  struct Seen {
    uint64_t ms;
    bool queued;
    int32_t soundplay;
  };
  std::vector<Seen> seen;
  for (int pass = 0; pass < 40; ++pass) {
    gameloopplay();
    bool queued = soundlist[0].ch != kQueueFree;
    if (voicefinished(1) == 1) finished.push_back(pass);
    seen.push_back({clock_now_us() / 1000, queued, soundplay});
    clock_delay_ms(20);
  }
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 6u);
  std::vector<uint64_t> t = Times();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(log[size_t(2 * i)], "start 5 C:\\wavs\\" + std::to_string(i + 1) + ".wav vol=99 pan=64 loops=1");
    EXPECT_EQ(log[size_t(2 * i + 1)], "end 5");
    if (i > 0) {   // one or two passes after the previous line fell silent
      uint64_t gap = t[size_t(2 * i)] - t[size_t(2 * i - 1)];
      EXPECT_GE(gap, 1u);
      EXPECT_LE(gap, 40u);
    }
  }
  // Line 2 follows line 1 between its two silent checks, so line 1's end is not reported and line
  // 2's is at its first silent check; line 3's at its second.
  ASSERT_EQ(finished.size(), 2u);
  // soundplay is 1 exactly while a line waits behind one that plays (from the pass after the
  // one that started it).
  for (const Seen& p : seen) {
    bool playing = false;
    for (size_t i = 0; i + 1 < t.size(); i += 2) playing |= t[i] < p.ms && p.ms < t[i + 1];
    EXPECT_EQ(p.soundplay, p.queued && playing ? 1 : 0) << "at " << p.ms;
  }
  EXPECT_EQ(Loaded(), 0);   // every line's slot is freed, also the unreported one
}

// A continuation waiting for a voice runs at the line's second silent check. A line that is not
// heard (no file, or one the player refuses, as it does a rate under 4000 Hz) takes as long as its
// subtitle takes to type out and read; the queue goes on meanwhile. A byte rate that disagrees
// with the rest of the header does not keep the player from playing the samples, for as long as
// they last.
TEST_F(ZebSound, AContinuationWaitingForALineRunsWhenItEndsOrWouldHaveEnded) {
  write_text(tmp.path + "/wavs/junk.wav", "not a wave file");
  WavSound w;
  w.length_ms = 300;
  std::vector<uint8_t> floating = wav_make(w);
  floating[20] = 3;   // a format the kit does not play
  std::string error;
  ASSERT_TRUE(mkcd_write_file(tmp.path, "wavs/float.wav", floating, error)) << error;
  WavOfByteRate1("wavs/rate1.wav", w);
  Wav20Hz("wavs/20hz.wav");
  // "Hello": 5 typewriter steps of 40 ms, then 1.5 s and 5 x 50 ms: 1950 ms.
  struct Case {
    const char* file;
    int passes;   // the pass at which the continuation becomes due (a pass is 20 ms)
  } cases[] = {{"C:\\wavs\\1.wav", 6},     {"C:\\wavs\\float.wav", 99}, {"C:\\wavs\\none.wav", 99},
               {"C:\\wavs\\junk.wav", 99}, {"C:\\wavs\\rate1.wav", 16}, {"C:\\wavs\\20hz.wav", 99}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The line is over from the pass after its length, and its end is reported one pass later.
    EXPECT_EQ(DuePass(c.file, 200), c.passes);
    EXPECT_EQ(soundlist[0].ch, kQueueFree);
    EXPECT_EQ(soundplay, 0);
  }
  EXPECT_EQ(Loaded(), 0);
  // Only the lines that play are heard.
  for (const std::string& line : Log())
    if (line.rfind("start", 0) == 0) {
      EXPECT_TRUE(line.find("start 5 C:\\wavs\\1.wav") == 0 || line.find("start 5 C:\\wavs\\rate1.wav") == 0)
          << line;
    }
}

// Without sound every line is unheard: it takes its file's length, but never more than a minute,
// or its reading time where that is longer; a damaged header (one that says 20 Hz too) gives the
// reading time.
TEST_F(ZebSound, WithoutSoundALineTakesItsFilesLengthAtMostAMinuteOrItsReadingTime) {
  ShutdownSoundKit();
  write_text(tmp.path + "/dig.ini", "DEVICE=none\n");
  initsound();
  ASSERT_EQ(pnosound, 1);
  WavSound w;
  w.rate = 8000;
  w.length_ms = 100'000;
  std::string error;
  ASSERT_TRUE(mkcd_write_file(tmp.path, "wavs/100s.wav", wav_make(w), error)) << error;
  WavOfByteRate1("wavs/rate1.wav", w);
  Wav20Hz("wavs/20hz.wav");
  struct Case {
    const char* file;
    int pause;    // typewriter steps of pause still to come (40 ms each)
    int passes;   // as above
  } cases[] = {{"C:\\wavs\\1.wav", 0, 6},
               {"C:\\wavs\\rate1.wav", 0, 99},
               {"C:\\wavs\\none.wav", 0, 99},
               {"C:\\wavs\\20hz.wav", 0, 99},
               {"C:\\wavs\\100s.wav", 0, 3001},
               // A reading time of 1950 ms + 2000 x 40 ms = 81.95 s, longer than the minute.
               {"C:\\wavs\\100s.wav", 2000, 4099}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.file << " pause " << c.pause);
    TextPause = c.pause;
    EXPECT_EQ(DuePass(c.file, 6000), c.passes);
    EXPECT_EQ(soundplay, 0);
  }
  TextPause = 0;
}

TEST_F(ZebSound, EffectsTakeAFinishedChannelElseTheQuietestBelowThemNeverTheLoop) {
  // Effect volumes that give kit volumes 60, 40 and 127 with sfvol 255.
  constexpr int32_t k60 = 121, k40 = 81, k127 = 255;
  struct Case {
    const char* name;
    bool ambient;
    std::vector<int32_t> before;   // effects already playing, in order
    int32_t volume;
    const char* expect;            // the new effect's start line, or "" when dropped
  } cases[] = {
      {"free channel 0", false, {}, 255, "start 1 C:\\wavs\\long.wav vol=127 pan=30 loops=1"},
      {"next free", false, {k60}, 255, "start 2 C:\\wavs\\long.wav vol=127 pan=30 loops=1"},
      {"loop keeps 0", true, {}, 255, "start 2 C:\\wavs\\long.wav vol=127 pan=30 loops=1"},
      {"quietest of 1 and 2", true, {k60, k40}, 255, "start 3 C:\\wavs\\long.wav vol=127 pan=30 loops=1"},
      {"tie: lower channel", true, {k40, k40}, 255, "start 2 C:\\wavs\\long.wav vol=127 pan=30 loops=1"},
      {"only below the effect", true, {k60, k40}, k40, ""},
      {"both full", true, {k127, k127}, 255, ""},
      {"all three busy", false, {k60, k40, k60}, k127, "start 2 C:\\wavs\\long.wav vol=127 pan=30 loops=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stopas(0);
    loopsoundset = 0;
    stopallsound();   // also frees what the channels played
    int32_t fx = loadsample("C:\\wavs\\long.wav");
    int32_t loop = loadsample("C:\\wavs\\long.wav");
    if (c.ambient) {
      loopsoundset = 1;
      playas(loop, 40, 0);   // kit volume 19: quieter than every effect
    }
    for (int32_t v : c.before) playfx(fx, v, 64);
    size_t n = Log().size();
    playfx(fx, c.volume, 30);
    std::vector<std::string> log = Log();
    std::string started;
    for (size_t i = n; i < log.size(); ++i)
      if (log[i].rfind("start", 0) == 0) started = log[i];
    EXPECT_EQ(started, c.expect);
    EXPECT_EQ(soundplay, c.ambient ? 1 : 0);
    soundplay = 0;
  }
  // No slot, no sample: nothing plays.
  size_t n = Log().size();
  for (int32_t slot : {kNoSample, -1, 50, 17}) {
    playfx(slot, 255, 64);
    playas(slot, 255, 0);
  }
  EXPECT_EQ(Log().size(), n);
}

TEST_F(ZebSound, ARightClickFadesTheVoiceInTenStepsAndFreesItOnTheMainFlow) {
  PlaySnd("C:\\wavs\\long.wav", 1, 1, 200);
  PlaySnd("C:\\wavs\\1.wav", 1, 1, 200);   // waits behind it: the cut drops it
  Pass();
  Pass();
  voiceoff = 1;
  Pass();
  EXPECT_EQ(voiceoff, 0);
  EXPECT_EQ(soundlist[0].ch, kQueueFree);
  clock_delay_ms(700);
  EXPECT_EQ(fadeon, 0);
  EXPECT_EQ(Loaded(), 1);   // the fade ended the voice; its memory goes at the next pass
  Pass();
  EXPECT_EQ(Loaded(), 0);
  std::vector<std::string> log = Log();
  std::vector<uint64_t> t = Times();
  ASSERT_EQ(log.size(), 12u);
  EXPECT_EQ(log[0], "start 5 C:\\wavs\\long.wav vol=99 pan=64 loops=1");
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(log[size_t(i)], "volume 5 " + std::to_string(99 - 9 * i));
    if (i > 1) {
      EXPECT_NEAR(double(t[size_t(i)] - t[size_t(i - 1)]), 1000.0 / 17, 1.0);
    }
  }
  EXPECT_EQ(log[11], "stop 5");
}

// At a location change the slots are cleared: what still plays is heard to its end and freed
// then; a channel's stale slot number never frees the sample that reused the slot.
TEST_F(ZebSound, ClearingSlotsLetsPlayingSoundsEndAndStaleNumbersFreeNothing) {
  PlaySnd("C:\\wavs\\1.wav", 1, 1, 200);   // 100 ms in slot 0
  Pass();                                    // t 0 -> 20
  int32_t fx = loadsample("C:\\wavs\\2.wav");   // 140 ms in slot 1, from t 20 to 160
  EXPECT_EQ(fx, 1);
  playfx(fx, 255, 64);
  clearallsamples();
  EXPECT_EQ(Loaded(), 2);                    // both still play
  for (int i = 0; i < 4; ++i) Pass();        // t 20..80
  EXPECT_EQ(Loaded(), 2);
  Pass();                                    // t 100: the voice has ended, its slot is freed
  EXPECT_EQ(Loaded(), 1);
  // Slot 0 is loaded again while channel 4 still names it: its finish check frees nothing.
  EXPECT_EQ(loadsample("C:\\wavs\\3.wav"), 0);
  Pass();                                    // t 120: the voice's end is reported
  EXPECT_EQ(Loaded(), 2);
  Pass();
  Pass();                                    // t 160: the effect has ended
  EXPECT_EQ(Loaded(), 1);
  EXPECT_NE(sampleptr[0], nullptr);
  for (const std::string& line : Log()) EXPECT_EQ(line.find("stop"), std::string::npos) << line;
}

TEST_F(ZebSound, SlotsFromOneWhileTheLoopPlaysAndOneHundredWhenNoneIsHad) {
  loopsoundset = 1;
  EXPECT_EQ(loadsample("C:\\wavs\\1.wav"), 1);
  loopsoundset = 0;
  EXPECT_EQ(loadsample("C:\\wavs\\1.wav"), 0);
  EXPECT_EQ(loadsample("C:\\wavs\\missing.wav"), kNoSample);
  for (int i = 2; i < kSampleSlots; ++i) EXPECT_EQ(loadsample("C:\\wavs\\1.wav"), i);
  EXPECT_EQ(loadsample("C:\\wavs\\1.wav"), kNoSample);
  killsample(7);
  killsample(kNoSample);
  killsample(-1);
  EXPECT_EQ(loadsample("C:\\wavs\\2.wav"), 7);
}

TEST_F(ZebSound, VolumeFactorsScaleTheKitVolume) {
  voicevol = 25;   // the slider at 1
  PlaySnd("C:\\wavs\\1.wav", 1, 1, 200);
  Pass();
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log()[0], "start 5 C:\\wavs\\1.wav vol=9 pan=64 loops=1");
}

// The loop is paused while a screen is open; a volume changed there reaches it when it resumes,
// silence included.
TEST_F(ZebSound, APausedLoopResumesAtTheVolumeSetMeanwhile) {
  loopsoundset = 1;
  AM_SOUND = loadsample("C:\\wavs\\long.wav");
  playas(AM_SOUND, 200, 0);
  struct Case {
    int32_t factor;
    const char* volume;
  } cases[] = {{0, "volume 1 0"}, {125, "volume 1 48"}, {255, "volume 1 99"}};
  for (const Case& c : cases) {
    haltas(0);
    afvol = c.factor;
    continueas(0);
    const std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], c.volume);
    EXPECT_EQ(log.back(), "resume 1");
  }
}

// With sound off nothing is heard, but the voice queue, its finish check and the right click's cut
// keep the pace they have with sound: a line holds its channel for its file's length.
TEST_F(ZebSound, WithSoundOffLinesAreNotHeardButTakeTheTimeTheyWouldPlay) {
  // Per pass: whether voice 1's end was reported, soundplay, and the queue's head taken.
  auto play = [this] {
    std::string passes;
    for (int n : {1, 2, 3}) PlaySnd(("C:\\wavs\\" + std::to_string(n) + ".wav").c_str(), 1, 1, 200);
    PlaySnd("C:\\wavs\\long.wav", 1, 1, 200);
    for (int pass = 0; pass < 90; ++pass) {
      if (pass == 40) voiceoff = 1;   // a right click during the long line: cut after the fade
      gameloopplay();
      passes += std::to_string(voicefinished(1)) + std::to_string(soundplay) +
                (soundlist[0].ch == kQueueFree ? "." : "q") + " ";
      if (voiceoff == 1) stopthevoice();
      clock_delay_ms(20);
    }
    return passes;
  };
  const std::string heard = play();
  ShutdownSoundKit();
  const size_t events = Log().size();
  write_text(tmp.path + "/dig.ini", "DEVICE=none\n");
  pnosound = text_on = texton = 0;
  initsound();
  StartFadeTimer();
  EXPECT_EQ(pnosound, 1);
  EXPECT_EQ(text_on, 1);   // subtitles instead of voices
  EXPECT_EQ(loadsample("C:\\wavs\\1.wav"), kNoSample);
  EXPECT_EQ(play(), heard);
  // Ends are reported (a line followed at once by the next is not), the cut line's among them.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), ' '), 90);
  int reported = 0;
  for (size_t i = 0; i < heard.size(); i += 4) reported += heard[i] == '1';
  EXPECT_GE(reported, 2) << heard;
  ShutdownSoundKit();
  EXPECT_EQ(Log().size(), events);   // nothing was played
  pnosound = 0;
}

TEST_F(ZebSound, AConfiguredCardThatCannotBeFoundEndsTheProgram) {
  ShutdownSoundKit();
  write_text(tmp.path + "/dig.ini", "DEVICE=some card\n");
  // The message goes to stdout; the program ends through its shutdown path with code 0.
  EXPECT_EXIT(initsound(), testing::ExitedWithCode(0), "");
  pnosound = 0;
}

// The default device wanted and no audio device on the host: the game says once that it plays
// silent with subtitles, and does so; a game set up for no sound says nothing.
TEST_F(ZebSound, WithoutAnAudioDeviceTheGameSaysOnceThatItPlaysSilentWithSubtitles) {
  struct Case {
    const char* dig;
    const char* out;
  } cases[] = {{"DEVICE=default\n", "No sound device was found: the game plays silent, with subtitles.\n"},
               {"DEVICE=none\n", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dig);
    ShutdownSoundKit();
    write_text(tmp.path + "/dig.ini", c.dig);
    sound_select_backend(SoundBackend::Mixer);
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    pnosound = text_on = texton = 0;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    initsound();
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(err, "");
    EXPECT_EQ(pnosound, 1);
    EXPECT_EQ(text_on, 1);
  }
}

}  // namespace
