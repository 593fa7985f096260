// vorlix: copied beside stand-in zeb and ray scripts that log their arguments and end with the
// codes a test gives them, every row of the flow; and the real zeb started by the real vorlix.
#include "launcher/launcher.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/support.h"

namespace fs = std::filesystem;

namespace {

// A folder with vorlix and the two stand-ins, and an install directory holding ip.dat. The n-th
// program started ends with the n-th code of codes.txt (0 when there is none).
struct StandIns {
  TempDir dir;
  std::string bin, install;
  StandIns() {
    bin = dir.sub("bin");
    install = dir.sub("c/vorlix");
    fs::copy_file(built("vorlix"), bin + "/vorlix");
    const std::string script =
        "#!/bin/sh\n"
        "echo \"$(basename \"$0\") $*\" >> log.txt\n"
        "n=$(wc -l < log.txt)\n"
        "code=$(sed -n \"${n}p\" codes.txt)\n"
        // hold: runs until a signal ends it; catchN: ends with N on a signal. Both tell the test
        // their own id and vorlix's through the pipe once they run.
        "case \"$code\" in\n"
        "  hold) echo \"$$ $PPID\" > ready.fifo; exec sleep 60;;\n"
        "  catch*) trap \"exit ${code#catch}\" TERM INT HUP; echo \"$$ $PPID\" > ready.fifo;"
        " while :; do sleep 0.05; done;;\n"
        "esac\n"
        "exit \"${code:-0}\"\n";
    for (const char* name : {"zeb", "ray"}) {
      write_text(bin + "/" + name, script);
      ::chmod((bin + "/" + name).c_str(), 0755);
    }
    write_text(install + "/ip.dat", "[DIRECTORY]\r\nC:\\vorlix\r\n[CD DRIVE]\r\nD:\\\r\n");
  }
  RunResult Run(const std::vector<int>& codes, std::vector<std::pair<std::string, std::string>> env = {}) {
    std::vector<std::string> lines;
    for (int c : codes) lines.push_back(std::to_string(c));
    return RunLines(lines, std::move(env));
  }
  RunResult RunLines(const std::vector<std::string>& codes, std::vector<std::pair<std::string, std::string>> env = {}) {
    std::string text;
    for (const std::string& c : codes) text += c + "\n";
    write_text(install + "/codes.txt", text);
    fs::remove(install + "/log.txt");
    bool drives = false;
    for (auto& [k, v] : env) drives |= k == "VORLIX_DRIVES";
    if (!drives) env.emplace_back("VORLIX_DRIVES", "C=" + dir.path + "/c");
    return run_program(bin + "/vorlix", {}, env, install);
  }
  std::string Log() { return read_text(install + "/log.txt"); }
};

TEST(Launcher, EveryRowOfTheFlow) {
  struct Case { std::vector<int> codes; std::string log; int exit_code; };
  const Case cases[] = {
      {{0}, "zeb 92\n", 0},
      {{124}, "zeb 92\n", 124},
      {{40, 114, 0}, "zeb 92\nray 93\nzeb 1 doomend\n", 0},
      {{50, 114}, "zeb 92\nray 226\n", 0},
      {{40, 111, 3, 186}, "zeb 92\nray 93\nray 93\nray 93\n", 186},
      {{50, 111, 3, 255}, "zeb 92\nray 226\nray 226\nray 226\n", 255},
      {{40, 114, 50, 114}, "zeb 92\nray 93\nzeb 1 doomend\nray 226\n", 0},
      {{40, 114, 40, 1}, "zeb 92\nray 93\nzeb 1 doomend\nray 93\n", 1},
      {{40, 0}, "zeb 92\nray 93\n", 0},
      {{50, 124}, "zeb 92\nray 226\n", 124},
  };
  StandIns t;
  for (const Case& c : cases) {
    RunResult r = t.Run(c.codes);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.log;
    EXPECT_EQ(t.Log(), c.log);
    EXPECT_EQ(r.out, "");
  }
}

// zeb back from the 3D section without a readable hand-off file ends with 41: vorlix ends with
// it too and says which file and how to go on.
TEST(Launcher, AnUnreadableHandoffFileAfterTheSewerLevelSaysWhichFileAndHowToGoOn) {
  StandIns t;
  const std::string file = t.install + "/sound/vek_dont.wav";
  fs::create_directories(t.install + "/sound");
  for (const char* state : {"missing", "damaged"}) {
    if (std::string(state) == "damaged") write_text(file, "short");
    RunResult r = t.Run({40, 114, 41});
    EXPECT_EQ(r.exit_code, 41);
    EXPECT_EQ(t.Log(), "zeb 92\nray 93\nzeb 1 doomend\n");
    EXPECT_EQ(r.err, "vorlix: the story could not go on after the 3D section: " + file + " is " + state +
                         ". Start vorlix again and load a saved game from the options screen (F6).\n");
  }
  EXPECT_EQ(t.Run({0}).err, "");   // a quit says nothing
}

TEST(Launcher, RefusesABadStart) {
  StandIns t;
  RunResult r = t.Run({0}, {{"VORLIX_DRIVES", "C=" + t.dir.path + "/missing"}});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("VORLIX_DRIVES"), std::string::npos) << r.err;
  fs::remove(t.install + "/ip.dat");
  r = t.Run({0});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err, "vorlix: start me in the install directory\n");
  EXPECT_FALSE(fs::exists(t.install + "/log.txt"));
  write_text(t.install + "/ip.dat", "");
  r = run_program(t.bin + "/vorlix", {"92"}, {{"VORLIX_DRIVES", "C=" + t.dir.path + "/c"}}, t.install);
  EXPECT_EQ(r.exit_code, 2);
  fs::remove(t.bin + "/ray");
  r = t.Run({40});
  EXPECT_EQ(r.exit_code, 127);
  EXPECT_EQ(r.err, "vorlix: cannot start ray\n");
  EXPECT_EQ(t.Log(), "zeb 92\n");
}

// A signal that stops vorlix is passed on to the running program, and vorlix ends with it: with
// 128 + the signal when the signal ended the program, with the program's own code when it
// caught the signal, and with 128 + the signal when the program answered it with a hand-over;
// nothing runs after it and no program is left running.
TEST(Launcher, PassesAStopSignalOnAndEndsWithTheProgram) {
  struct Case { std::vector<std::string> codes; int sig; int exit_code; std::string log; };
  const Case cases[] = {
      {{"hold"}, SIGTERM, 128 + SIGTERM, "zeb 92\n"},
      {{"hold"}, SIGINT, 128 + SIGINT, "zeb 92\n"},
      {{"hold"}, SIGHUP, 128 + SIGHUP, "zeb 92\n"},
      {{"40", "hold"}, SIGTERM, 128 + SIGTERM, "zeb 92\nray 93\n"},
      {{"catch7", "0"}, SIGTERM, 7, "zeb 92\n"},
      {{"catch40", "0"}, SIGTERM, 128 + SIGTERM, "zeb 92\n"},
      {{"40", "catch114", "0"}, SIGHUP, 128 + SIGHUP, "zeb 92\nray 93\n"},
  };
  StandIns t;
  const std::string fifo = t.install + "/ready.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const Case& c : cases) {
    RunResult r;
    std::thread run([&] { r = t.RunLines(c.codes); });
    // The program opens the pipe once it runs; reading it waits for that.
    pid_t program = 0, vorlix = 0;
    if (FILE* f = std::fopen(fifo.c_str(), "r")) {
      if (std::fscanf(f, "%d %d", &program, &vorlix) != 2) program = vorlix = 0;
      std::fclose(f);
    }
    if (vorlix > 0) ::kill(vorlix, c.sig);
    run.join();
    ASSERT_GT(program, 0) << c.log;
    EXPECT_EQ(r.exit_code, c.exit_code) << c.log;
    EXPECT_EQ(t.Log(), c.log);
    const bool left_running = ::kill(program, 0) == 0;
    EXPECT_FALSE(left_running) << c.log;
    if (left_running) ::kill(program, SIGKILL);
  }
}

// The stop comes in the gap between two programs: after one has ended with a code that starts the
// next, and before the next is started. vorlix (run here in a child of the test, with the
// stand-ins on PATH) starts nothing more and ends with 128 + the signal.
int g_stop_signal = 0;
size_t g_steps_before_stop = 0;

void StopBeforeAStep(const LaunchStep&) {
  if (g_steps_before_stop-- == 0) ::raise(g_stop_signal);
}

TEST(Launcher, AStopBetweenTwoProgramsStartsNothingMore) {
  struct Case { std::vector<int> codes; size_t steps_before_stop; int sig; std::string log; };
  const Case cases[] = {
      {{40, 0}, 1, SIGTERM, "zeb 92\n"},
      {{40, 114, 0}, 2, SIGINT, "zeb 92\nray 93\n"},
      {{50, 111, 0}, 2, SIGHUP, "zeb 92\nray 226\n"},
      {{0}, 0, SIGTERM, ""},
  };
  StandIns t;
  for (const Case& c : cases) {
    std::string codes;
    for (int code : c.codes) codes += std::to_string(code) + "\n";
    write_text(t.install + "/codes.txt", codes);
    fs::remove(t.install + "/log.txt");
    const std::string path = t.bin + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    auto run = [&] {
      ::setenv("PATH", path.c_str(), 1);
      ::setenv("VORLIX_DRIVES", ("C=" + t.dir.path + "/c").c_str(), 1);
      ::setenv("VORLIX_HOST", "headless", 1);
      if (::chdir(t.install.c_str()) != 0) std::_Exit(99);
      g_stop_signal = c.sig;
      g_steps_before_stop = c.steps_before_stop;
      launcher_set_before_step(StopBeforeAStep);
      char name[] = "vorlix";
      char* argv[] = {name, nullptr};
      std::_Exit(vorlix_main(1, argv));
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(128 + c.sig), "") << c.log;
    EXPECT_EQ(fs::exists(t.install + "/log.txt") ? t.Log() : "", c.log);
  }
}

// vorlix killed outright (SIGKILL: no signal to pass on) takes the running program with it.
TEST(Launcher, KilledOutrightItLeavesNoProgramRunning) {
  StandIns t;
  const std::string fifo = t.install + "/ready.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::vector<std::string>& codes : {std::vector<std::string>{"hold"}, {"40", "hold"}}) {
    RunResult r;
    std::thread run([&] { r = t.RunLines(codes); });
    pid_t program = 0, vorlix = 0;
    if (FILE* f = std::fopen(fifo.c_str(), "r")) {
      if (std::fscanf(f, "%d %d", &program, &vorlix) != 2) program = vorlix = 0;
      std::fclose(f);
    }
    const int watch = program > 0 ? int(::syscall(SYS_pidfd_open, program, 0)) : -1;
    if (vorlix > 0) ::kill(vorlix, SIGKILL);
    ASSERT_GE(watch, 0) << codes.size();
    // The program's end makes the handle readable; a program left running never does.
    pollfd p{watch, POLLIN, 0};
    const bool ended = ::poll(&p, 1, 20'000) == 1;
    EXPECT_TRUE(ended) << codes.size();
    if (!ended) ::kill(program, SIGKILL);
    ::close(watch);
    run.join();
    EXPECT_EQ(r.exit_code, 128 + SIGKILL) << codes.size();
  }
}

TEST(Launcher, NextStepTable) {
  LaunchStep next;
  int code = -1;
  EXPECT_EQ(FirstStep(), (LaunchStep{"zeb", {"92"}}));
  ASSERT_TRUE(NextStep({"zeb", {"1", "doomend"}}, 50, next, code));
  EXPECT_EQ(next, (LaunchStep{"ray", {"226"}}));
  EXPECT_FALSE(NextStep({"ray", {"226"}}, 114, next, code));
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(NextStep({"ray", {"93"}}, 186, next, code));
  EXPECT_EQ(code, 186);
}

// The real vorlix in mkcd's install directory starts the real zeb at the opening location, with
// the drive table mkcd left there and no VORLIX_DRIVES; ray started there alone runs too.
TEST(Launcher, StartsZebAtTheOpeningLocation) {
  TempDir dir;
  const std::string cd = dir.path + "/cd", install = dir.path + "/c/vorlix";
  RunResult m = run_program(built("tools/mkcd/mkcd"), {"--cd", cd, "--install", install}, {}, dir.path, kDemoCdSeconds);
  ASSERT_EQ(m.exit_code, 0) << m.err;
  const std::string drives = m.out.substr(0, m.out.find('\n'));
  ASSERT_EQ(read_text(install + "/drives.cfg"), drives + "\n");
  write_text(dir.path + "/input.txt", "2500 shot shown\n");
  auto run = [&](const std::string& program, const std::vector<std::string>& args, const std::string& frames,
                 bool with_drives) {
    std::vector<std::pair<std::string, std::string>> env = {
        {"VORLIX_STOP_MS", "3000"}, {"VORLIX_INPUT", dir.path + "/input.txt"}, {"VORLIX_FRAMES", dir.sub(frames)}};
    if (with_drives) env.emplace_back("VORLIX_DRIVES", drives);
    return run_program(program, args, env, install);
  };
  RunResult r = run(built("vorlix"), {}, "vorlix", false);
  EXPECT_EQ(r.exit_code, 124) << r.err;
  RunResult z = run(built("zeb"), {"92"}, "zeb", true);
  EXPECT_EQ(z.exit_code, 124) << z.err;
  RunResult y = run(built("ray"), {"93"}, "ray", false);
  EXPECT_EQ(y.exit_code, 124) << y.err;
  Image a, b;
  ASSERT_TRUE(read_png(dir.path + "/vorlix/shown.png", a));
  ASSERT_TRUE(read_png(dir.path + "/zeb/shown.png", b));
  EXPECT_TRUE(a.rgb == b.rgb);
}

}  // namespace
