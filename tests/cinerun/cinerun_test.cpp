// cinerun end to end under the headless host: what it prints, its exit codes, which frame is on
// the screen at which virtual time, in which mode, with which palette, and the text mode after.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cinerun/cinerun.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "tests/support/support.h"
#include "tools/mkcd/mkcd.h"
#include "tools/mkcd/smk_encode.h"

namespace {

using Env = std::vector<std::pair<std::string, std::string>>;

struct CinerunCd {
  TempDir dir;
  std::string cd, install, drives;
  CinerunCd() {
    cd = dir.path + "/cd";
    install = dir.path + "/c/vorlix";
    RunResult r = run_program(built("tools/mkcd/mkcd"), {"--cd", cd, "--install", install, "--install-only"},
                              {}, dir.path, kDemoCdSeconds);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    drives = r.out.substr(0, r.out.find('\n'));
  }
  RunResult run(const std::vector<std::string>& args, const std::string& input = "") {
    Env env = {{"VORLIX_DRIVES", drives}, {"VORLIX_FRAMES", dir.sub("frames")}, {"VORLIX_STOP_MS", "5000"}};
    if (!input.empty()) {
      write_text(dir.path + "/input.txt", input);
      env.emplace_back("VORLIX_INPUT", dir.path + "/input.txt");
    }
    return run_program(built("cinerun"), args, env, install);
  }
  // A w x h video of 3 frames, 40 ms each: frame n filled with colour 9 + n; the third frame
  // brings a palette in which that colour is blue (in the first it is yellow).
  void video(const std::string& name, uint32_t w, uint32_t h) {
    SmkVideo v;
    v.width = w;
    v.height = h;
    v.frame_period_us = 40'000;
    for (uint32_t f = 0; f < 3; ++f) {
      SmkFrame fr;
      fr.pixels.assign(size_t(w) * h, uint8_t(10 + f));
      auto set = [&](int c, uint8_t r, uint8_t g, uint8_t b) {
        fr.palette[size_t(3 * c)] = r;
        fr.palette[size_t(3 * c + 1)] = g;
        fr.palette[size_t(3 * c + 2)] = b;
      };
      set(10, 63, 0, 0);
      set(11, 0, 63, 0);
      if (f < 2) set(12, 63, 63, 0);
      else set(12, 0, 0, 63);
      v.frames.push_back(fr);
    }
    std::string error;
    ASSERT_TRUE(mkcd_write_file(cd, name, smk_encode(v), error)) << error;
  }
  Image shot(const std::string& name) {
    Image img;
    EXPECT_TRUE(read_png(dir.path + "/frames/" + name + ".png", img)) << name;
    return img;
  }
};

TEST(Cinerun, ShowsFrameNFromItsTimeToTheNextInTheSmallestModeThenTextMode) {
  CinerunCd cd;
  cd.video("smack/misc/clip.smk", 64, 48);
  RunResult r = cd.run({"smack\\misc\\clip.smk"}, "20 shot a\n60 shot b\n100 shot c\n119 shot d\n121 shot e\n");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "D:\\smack\\misc\\clip.smk");
  struct Want {
    const char* shot;
    uint8_t r, g, b;
  } wants[] = {{"a", 255, 0, 0}, {"b", 0, 255, 0}, {"c", 0, 0, 255}, {"d", 0, 0, 255}};
  for (const Want& w : wants) {
    Image img = cd.shot(w.shot);
    ASSERT_EQ(img.width, 320) << w.shot;
    ASSERT_EQ(img.height, 200) << w.shot;
    const uint8_t* p = img.at(10, 10);
    EXPECT_EQ(p[0], w.r) << w.shot;
    EXPECT_EQ(p[1], w.g) << w.shot;
    EXPECT_EQ(p[2], w.b) << w.shot;
    EXPECT_EQ(img.at(100, 100)[0] + img.at(100, 100)[1], 0) << "outside the frame";
  }
  // The last frame holds for its period; at 3 x 40 ms the player is done.
  Image after;
  EXPECT_FALSE(read_png(cd.dir.path + "/frames/e.png", after));
}

TEST(Cinerun, TheSameInputGivesTheSameShots) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    CinerunCd cd;
    cd.video("clip.smk", 64, 48);
    RunResult r = cd.run({"clip.smk"}, "30 shot a\n90 shot b\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::string shots = read_text(cd.dir.path + "/frames/a.png") + read_text(cd.dir.path + "/frames/b.png");
    EXPECT_FALSE(shots.empty());
    if (run == 0) first = shots;
    else EXPECT_EQ(shots, first);
  }
}

TEST(Cinerun, LargerFramesTakeTheNextModeThatHoldsThem) {
  CinerunCd cd;
  cd.video("big.smk", 324, 200);
  RunResult r = cd.run({"big.smk"}, "20 shot a\n");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Image img = cd.shot("a");
  EXPECT_EQ(img.width, 640);
  EXPECT_EQ(img.height, 480);
}

TEST(Cinerun, ExitCodesAndMessages) {
  struct Case {
    const char* what;
    std::string ipdat;   // "" = no ip.dat
    std::vector<std::string> args;
    int code;
    std::string out;
  } cases[] = {
      {"no ip.dat", "", {"x.smk"}, 0, "Vorlix - can only be run from within it's installed directory!\n"},
      {"no argument", "keep", {}, 1, "Usage: cinerun VIDEO"},
      {"no CD line", "[DIRECTORY]\r\nC:\\VORLIX\r\n", {"x.smk"}, 1,
       "Vorlix - ip.dat is damaged: it has no \"[CD DRIVE]\" line followed by the CD path!\n"},
      {"no directory", "junk\r\n", {"x.smk"}, 1,
       "Vorlix - ip.dat is damaged: it has no \"[DIRECTORY]\" line followed by the install directory!\n"},
      {"missing video", "keep", {"smack\\none.smk"}, 1, "D:\\smack\\none.smk\n"},
      {"root without line end", "[DIRECTORY]\r\nC:\\VORLIX\r\n[CD DRIVE]\r\nD:", {"x.smk"}, 1, "D:x.smk\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CinerunCd cd;
    if (c.ipdat.empty()) std::remove((cd.install + "/ip.dat").c_str());
    else if (c.ipdat != "keep") write_text(cd.install + "/ip.dat", c.ipdat);
    RunResult r = cd.run(c.args);
    EXPECT_EQ(r.exit_code, c.code) << r.err;
    EXPECT_EQ(r.out.substr(0, c.out.size()), c.out);
  }
}

// A video that is no regular file (a FIFO would block the open for good, a folder) or whose
// frame table claims more than the file holds (one frame listed at 976 MB in a 3 KB file, from
// the fuzz seeds) is refused at once: its path, then exit 1.
TEST(Cinerun, RefusesAVideoThatIsNoRegularFileOrClaimsMoreThanItHolds) {
  CinerunCd cd;
  write_text(cd.cd + "/past_end.smk",
             read_text(std::string(VORLIX_SOURCE_DIR) + "/fuzz/smk/seeds/frame_past_end.smk"));
  ASSERT_EQ(::mkfifo((cd.cd + "/fifo.smk").c_str(), 0644), 0);
  std::filesystem::create_directory(cd.cd + "/folder.smk");
  for (const char* video : {"past_end.smk", "fifo.smk", "folder.smk"}) {
    SCOPED_TRACE(video);
    Env env = {{"VORLIX_DRIVES", cd.drives}, {"VORLIX_STOP_MS", "5000"}};
    RunResult r = run_program(built("cinerun"), {video}, env, cd.install, 20);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(r.out, "D:\\" + std::string(video) + "\n");
  }
}

// At its end the player prints the modes it set, each with whether the picture it replaced
// showed anything ("13h+" = mode 13h set over a drawn picture).
void PrintModesAtExit(int) {
  for (const DisplayModeSet& m : display_mode_log())
    std::fprintf(stderr, "%xh%s ", unsigned(m.number), m.replaced_drawn ? "+" : "");
  std::fputs("end\n", stderr);
}

// cinerun in this process (for a death test's child), in the install directory.
[[noreturn]] void RunInProcess(const CinerunCd& cd, const char* video) {
  ::setenv("VORLIX_HOST", "headless", 1);
  ::setenv("VORLIX_DRIVES", cd.drives.c_str(), 1);
  if (::chdir(cd.install.c_str()) != 0) std::abort();
  platform_set_exit_hook(PrintModesAtExit);
  char program[] = "cinerun";
  std::string name = video;
  char* argv[] = {program, name.data(), nullptr};
  cinerun_main(2, argv);
}

TEST(Cinerun, AVideoOfNoFramesSetsAModeAndShowsNothing) {
  CinerunCd cd;
  cd.video("clip.smk", 64, 48);
  cd.video("none.smk", 64, 48);
  std::string bytes = read_text(cd.cd + "/none.smk");
  bytes[12] = bytes[13] = bytes[14] = bytes[15] = 0;
  write_text(cd.cd + "/none.smk", bytes);
  // The frames of a video show before text mode returns; a video of none still gets its mode.
  const struct {
    const char* video;
    const char* modes;
  } cases[] = {{"clip.smk", "(^|\n)13h 3h\\+ end"}, {"none.smk", "(^|\n)13h 3h end"}};
  for (const auto& c : cases) {
    EXPECT_EXIT(RunInProcess(cd, c.video), ::testing::ExitedWithCode(0), c.modes) << c.video;
  }
}

}  // namespace
