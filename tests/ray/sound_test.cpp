// The 3D program's sound on the virtual device: the level sets, the volumes, the stealing rule
// and the ambience, checked on the kit's event log.
#include "ray/sound.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/config.h"
#include "platform/dosfs.h"
#include "platform/sound.h"
#include "support.h"
#include "tools/mkcd/wav.h"

namespace {

// Drives the sound module in-process on the virtual backend and reads back what it logged. SetUp
// points the log, the file system and a working DIG.INI at a temporary directory; a test then
// writes its wave files, calls InitSound, loads samples into numbered slots and plays them by
// slot. InitSound is left to the tests so that one can replace DIG.INI first. TearDown shuts the
// sound down before it resets the backend and configuration that other tests share.
struct RaySound : ::testing::Test {
  void SetUp() override {
    platform_config_mut() = PlatformConfig{};
    platform_config_mut().sound_log = tmp.path + "/sound.log";
    sound_select_backend(SoundBackend::Virtual);
    std::string error;
    ASSERT_TRUE(dosfs_init("", tmp.path, error)) << error;
    write_text(tmp.path + "/DIG.INI", "DEVICE=default\n");
  }
  void TearDown() override {
    ShutdownSound();
    soundDisabled = 1;
    sound_select_backend(SoundBackend::ByHost);
    platform_config_mut() = PlatformConfig{};
  }
  // A second-long tone as "SOUND\<name>".
  void Sound(const std::string& name, uint32_t length_ms = 1000) {
    WavSound s;
    s.length_ms = length_ms;
    s.rate = 22050;
    WriteBytes(tmp.path + "/SOUND/" + name, wav_make(s));
  }
  std::vector<std::string> Log() {
    std::ifstream in(tmp.path + "/sound.log");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(l.find(' ') + 1));
    return lines;
  }
  TempDir tmp;
};

TEST_F(RaySound, EffectsStealTheQuietestHandleBelowThemAndDropWhatIsQuieterThanAll) {
  Sound("A.WAV");
  InitSound();
  ASSERT_EQ(soundDisabled, 0);
  int32_t a = LoadSample("SOUND\\A.WAV");
  ASSERT_EQ(a, 1);
  // Done handles go highest first, so handles 5..0 get kit volumes 24, 10, 30, 10, 24, 24.
  for (int32_t volume : {63, 26, 77, 26, 63, 63}) PlayEffect(a, volume, 64);
  std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[0], "start 6 SOUND\\A.WAV vol=24 pan=64 loops=1");
  EXPECT_EQ(log[1], "start 5 SOUND\\A.WAV vol=10 pan=64 loops=1");
  EXPECT_EQ(log[5], "start 1 SOUND\\A.WAV vol=24 pan=64 loops=1");
  PlayEffect(a, 63, 10);   // 24: stops handle 2 (the first 10)
  // Handle 4 still plays at 10, but equal is not quieter, so the request is dropped and the log
  // stays at 8 lines.
  PlayEffect(a, 26, 10);   // 10: nothing is quieter
  log = Log();
  ASSERT_EQ(log.size(), 8u);
  EXPECT_EQ(log[6], "stop 3");
  EXPECT_EQ(log[7], "start 3 SOUND\\A.WAV vol=24 pan=10 loops=1");
}

TEST_F(RaySound, TheAmbienceLoopsOnItsChannelHandleAndRestarts) {
  Sound("SEWER.WAV");
  InitSound();
  int32_t s = LoadSample("SOUND\\SEWER.WAV");
  PlayAmbience(s, 63, 1);
  // A new volume is not applied in place: the running loop is stopped and started again, hence the
  // stop between two starts.
  PlayAmbience(s, 40, 1);   // the options screen's new volume
  PlayAmbience(s, 63, 2);   // no such channel
  EXPECT_EQ(Log(), (std::vector<std::string>{"start 8 SOUND\\SEWER.WAV vol=7 pan=64 loops=0", "stop 8",
                                             "start 8 SOUND\\SEWER.WAV vol=4 pan=64 loops=0"}));
}

TEST_F(RaySound, LevelSetsLoadInTableOrderAndLeaveWhatTheyLackSilent) {
  const char* set0[] = {"ice1.wav", "ICE2.wav", "blodl.wav", "PATTAK.WAV", "MSHATAK.WAV", "TATTAK.WAV",
                        "NUTATAK.WAV", "PEADIEL.WAV", "MUSHDIE.WAV", "TDIEL.WAV", "NUTDIE.WAV",
                        "PUNCH1.WAV", "WHISKB.WAV", "ELEC1.WAV", "SEWER.WAV", "cdpickup.WAV",
                        "steeldr2.wav", "KEYPIKUP.WAV", "BASTARD.WAV", "zebdie1.WAV", "zebdie2.WAV",
                        "zebdie3.WAV", "zebdie4.WAV", "zebdie5.WAV", "powerup.WAV", "violence.wav",
                        "weappick.wav", "CLSATK.WAV", "CAROTATK.WAV", "PIMATK.WAV", "CLSDIE.WAV",
                        "CAROTDIE.WAV", "PIMDIE.WAV", "BLUN1.WAV", "WRHOUSE.WAV"};
  for (const char* n : set0) Sound(n, 20);
  InitSound();
  LoadSoundSet(0);
  EXPECT_EQ(sampleIce1, 1);
  // A repeated file gets a slot of its own: 13 loads come before this one, so it is 14 instead of
  // sharing 1, and the ambience moves on to 16.
  EXPECT_EQ(sampleWeapon[2], 14);   // the same file as sampleIce1, loaded again
  EXPECT_EQ(sampleAmbience, 16);
  EXPECT_EQ(sampleWeaponPickup, 28);
  FreeSoundSet(0);
  EXPECT_EQ(sampleIce1, 0);
  LoadSoundSet(1);
  // Numbers start low again because FreeSoundSet gave the slots back; the last 0 is an entry this
  // set does not fill.
  EXPECT_EQ(sampleEnemyAttack, (std::array<int32_t, 4>{4, 5, 6, 0}));
  EXPECT_EQ(sampleEnemyDeath, (std::array<int32_t, 4>{7, 8, 9, 0}));
  EXPECT_EQ(sampleWeapon, (std::array<int32_t, 4>{10, 11, 12, 0}));
  EXPECT_EQ(sampleAmbience, 13);
  EXPECT_EQ(sampleCdPickup, 0);
  EXPECT_EQ(sampleWeaponPickup, 24);
  // Silent numbers: none, a set's gap, the full-table answer, out of range, an empty slot.
  for (int32_t slot : {0, sampleCdPickup, 50, -1, 49, 1000}) PlayEffect(slot, 63, 64);
  PlayAmbience(0, 63, 1);
  EXPECT_TRUE(Log().empty());
}

TEST_F(RaySound, MissingFullAndBrokenFilesNeverBreakTheGame) {
  Sound("A.WAV");
  WriteBytes(tmp.path + "/SOUND/BAD.WAV", {'R', 'I', 'F', 'F', 9, 0, 0, 0, 'W', 'A', 'V'});
  WriteBytes(tmp.path + "/SOUND/EMPTY.WAV", {});
  InitSound();
  EXPECT_EQ(LoadSample("SOUND\\NONE.WAV"), 0);
  EXPECT_EQ(LoadSample("SOUND\\EMPTY.WAV"), 0);
  int32_t bad = LoadSample("SOUND\\BAD.WAV");
  // The two failed loads took no slot, so this is 1. Loading accepts the cut-off header; only
  // playing finds it unusable, and logs nothing.
  EXPECT_EQ(bad, 1);
  PlayEffect(bad, 63, 64);   // loaded but not playable: ends at once
  for (int i = 2; i <= 49; ++i) EXPECT_EQ(LoadSample("SOUND\\A.WAV"), i);
  // Slots 1 to 49 are taken now; 50 is the answer for a full table and not a slot.
  EXPECT_EQ(LoadSample("SOUND\\A.WAV"), 50);
  FreeSample(7);
  EXPECT_EQ(LoadSample("SOUND\\A.WAV"), 7);
  EXPECT_TRUE(Log().empty());
}

TEST_F(RaySound, WithoutAConfigurationNothingIsReadOrPlayed) {
  Sound("A.WAV");
  for (const char* ini : {"", "DEVICE=none\n"}) {
    SCOPED_TRACE(ini);
    // SetUp wrote a working DIG.INI, which must go first; the empty text then leaves no file at
    // all.
    std::remove((tmp.path + "/DIG.INI").c_str());
    if (*ini) write_text(tmp.path + "/DIG.INI", ini);
    InitSound();
    EXPECT_EQ(soundDisabled, 1);
    EXPECT_EQ(LoadSample("SOUND\\A.WAV"), 1);
    LoadSoundSet(0);
    // With sound off a load answers 1 whether or not the file exists: the set's files were not
    // written here, yet this is 1 and not 0.
    EXPECT_EQ(sampleAmbience, 1);
    PlayEffect(1, 63, 64);
    PlayAmbience(1, 63, 1);
    FreeSample(1);
    ShutdownSound();
  }
  EXPECT_TRUE(Log().empty());
}

}  // namespace
