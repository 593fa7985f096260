/*
 * Sets up an installed game on disk, runs the game headless against it and judges the trace it
 * leaves. PrepareDemo fills the DemoInstall that the later calls depend on. RunWalkText parses a
 * walk, writes the saves it starts from, compiles it, then takes the compiled runs in order
 * through RunProgram and CheckRun until one fails. The runs share one install directory, so files
 * left by one are there for the next. RunWalkText returns false when a walk could not be carried
 * out; a walk that ran and failed returns true with `passed` false.
 */
#include "tools/walk/runner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "tools/walk/launch.h"
#include "tools/walk/mksave_state.h"
#include "tools/walk/options_input.h"
#include "tools/walk/walkfile.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a run without a trace is checked against
// empty text.
std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Writing the whole CD with its videos takes long under the sanitizers on a busy machine.
constexpr int kDemoSeconds = 600;

}  // namespace

WalkPrograms ProgramsOfBuild(const std::string& build_dir) {
  WalkPrograms p;
  p.mkcd = build_dir + "/tools/mkcd/mkcd";
  p.zeb = build_dir + "/bin/zeb";
  p.ray = build_dir + "/bin/ray";
  p.setsound = build_dir + "/bin/setsound";
  p.vorlix = build_dir + "/bin/vorlix";
  return p;
}

// Climbs three levels from the running program: /b/tools/walk/x gives /b. When the link cannot be
// read, the current directory stands in.
std::string BuildOfSelf() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return self.parent_path().parent_path().parent_path().string();
}

bool PrepareDemo(const WalkPrograms& programs, const std::string& dir, const std::string& cd, DemoInstall& out,
                 std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // Made absolute because these paths go into the drive map that another process reads.
  out.dir = fs::absolute(dir, ec).string();
  out.cd = cd.empty() ? out.dir + "/cd" : fs::absolute(cd, ec).string();
  out.install = out.dir + "/c/vorlix";
  fs::remove_all(out.dir + "/c", ec);   // a run before this one leaves its saves and trace there
  // The CD and a fresh install of it are written once; each run copies that install.
  const std::string kept = out.cd + ".install/vorlix";
  // Both marker files must exist, or the CD and its install are built again. The kept install lies
  // beside the CD, outside the "c" folder that is wiped above.
  if (!fs::exists(out.cd + "/VORLIX.ID", ec) || !fs::exists(kept + "/ip.dat", ec)) {
    fs::remove_all(out.cd + ".install", ec);
    const Launched mk =
        Launch(programs.mkcd, {"--cd", out.cd, "--install", kept, "--videos"}, {}, out.dir, kDemoSeconds);
    if (mk.exit_code != 0) {
      error = "mkcd failed (" + std::to_string(mk.exit_code) + "): " + mk.err;
      return false;
    }
  }
  fs::create_directories(out.dir + "/c", ec);
  // Success clears `ec`, so the test below speaks for this copy alone. If creating the folder
  // failed, that shows up here as a failed copy.
  fs::copy(kept, out.install, fs::copy_options::recursive, ec);
  if (ec) {
    error = "cannot copy the install directory: " + ec.message();
    return false;
  }
  // Drive C is the folder above the install here, while the save writer maps C to the install
  // directory itself.
  out.drives = "C=" + out.dir + "/c;D=" + out.cd;

  // With the virtual sound device a line ends when its voice does, not after its whole
  // subtitle time.
  const Launched snd = Launch(programs.setsound, {"--device", "default"}, {{"VORLIX_HOST", "headless"}},
                              out.install, 60);
  if (snd.exit_code != 0) {
    error = "setsound failed (" + std::to_string(snd.exit_code) + "): " + snd.err;
    return false;
  }
  return true;
}

ProgramRun RunProgram(const std::string& program, const DemoInstall& demo, const std::vector<std::string>& args,
                      const std::string& input, uint64_t stop_ms, const std::string& frames,
                      const std::string& tag, int timeout_s) {
  // `stop_ms` limits virtual time and is handed to the program; `timeout_s` is the separate limit
  // given to Launch.
  ProgramRun r;
  std::error_code ec;
  fs::create_directories(frames, ec);
  const std::string input_path = frames + "/input-" + tag + ".txt";
  // The unnamed stream closes at the end of this statement, so the input is on disk before the
  // program starts.
  std::ofstream(input_path, std::ios::binary) << input;
  // Otherwise a run that writes no trace would be judged by the trace of the run before it.
  fs::remove(demo.install + "/dlog.txt", ec);
  const EnvList env = {{"VORLIX_HOST", "headless"},     {"VORLIX_TRACE", "1"},
                       {"VORLIX_DRIVES", demo.drives},  {"VORLIX_INPUT", input_path},
                       {"VORLIX_FRAMES", frames},       {"VORLIX_STOP_MS", std::to_string(stop_ms)}};
  const Launched l = Launch(program, args, env, demo.install, timeout_s);
  r.exit_code = l.exit_code;
  r.timed_out = l.timed_out;
  r.out = l.out;
  r.err = l.err;
  r.wall_s = l.wall_s;
  // This is the limit asked for, even when the program ended sooner.
  r.virtual_ms = stop_ms;
  r.trace = Slurp(demo.install + "/dlog.txt");
  return r;
}

WalkRunResult CheckRun(const CompiledWalk& walk, const ProgramRun& run) {
  WalkRunResult r;
  r.walk = walk;
  r.run = run;
  r.verdict = CheckTrace(walk, run.trace);
  // An exit code given by the walk comes first, where 0 counts as given and a negative value does
  // not. Then a walk that quits wants 0, and one that does not wants 124.
  r.want_exit = walk.expected_exit >= 0 ? walk.expected_exit : walk.quits ? 0 : 124;
  r.passed = r.verdict.passed && run.exit_code == r.want_exit && !run.timed_out;
  return r;
}

bool RunWalkText(const WalkPrograms& programs, const DemoInstall& demo, const std::string& walk_text,
                 const std::string& walk_path, const std::string& frames, WalkResult& out, std::string& error) {
  out = WalkResult{};
  const fs::path path(walk_path);
  // State files are looked up here: "walks/a.walk" gives "walks", and a bare "a.walk" or an empty
  // path gives ".".
  const std::string walk_dir = walk_path.empty() ? "." : path.parent_path().empty() ? "." : path.parent_path().string();
  std::vector<WalkStep> steps;
  std::vector<CompiledWalk> walks;
  if (!ParseWalk(walk_text, steps, error)) return false;
  auto read_state = [&walk_dir](const std::string& file, std::string& text, std::string& why) {
    std::ifstream f(walk_dir + "/" + file, std::ios::binary);
    if (!f) {
      why = "cannot read the state file " + file + " beside the walk file";
      return false;
    }
    text.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
  };
  // The start saves first, so that the load chooser lists them.
  for (const WalkStep& s : steps) {
    if (s.action != WalkAction::State) continue;
    std::string text;
    if (!read_state(s.file, text, error) || !WriteStateSave(demo.install, s.text, text, error)) {
      // This is the line in the walk; the text behind it may carry a second number, the line in
      // the state file.
      error = "line " + std::to_string(s.line) + ": " + error;
      return false;
    }
  }
  // The start state named after the walk file, for a walk that says neither `state` nor `handoff`.
  const std::string start_state = walk_path.empty() ? "" : path.stem().string() + "-start.state";
  // One pass gathers what the default start state depends on: whether the walk picks a state
  // itself, which save it loads first, and whether a start with doomend comes before that load.
  bool by_line = false, first_load_seen = false, doomend = false;
  std::string first_load;
  for (const WalkStep& s : steps) {
    // One such step anywhere in the walk turns the default state off, even when it comes after the
    // first load.
    by_line |= s.action == WalkAction::State || s.action == WalkAction::Handoff;
    if (s.action == WalkAction::Load && !first_load_seen) first_load = s.text, first_load_seen = true;
    if (s.action == WalkAction::Start && !first_load_seen && !doomend)
      for (const std::string& a : s.args) doomend |= a == "doomend";
  }
  std::string start_handoff;
  // "intro.walk" looks for "intro-start.state". After a doomend start it becomes the hand-off of
  // the first run; otherwise it is saved under the name the walk loads first, so that this load
  // finds it.
  if (!by_line && !start_state.empty() && fs::exists(walk_dir + "/" + start_state)) {
    std::string text;
    if (!read_state(start_state, text, error)) return false;
    if (doomend) start_handoff = start_state;
    else if (!first_load.empty() && !WriteStateSave(demo.install, first_load, text, error)) return false;
  }
  // Built after the saves above are written, so that the list of saves includes them.
  const WalkWorld world{CdLocations(demo.cd), read_state, SavesInInstall(demo.install), CdVideos(demo.cd)};
  if (!CompileWalk(steps, walk_text, world, walks, error)) return false;
  out.frames = frames;
  std::error_code ec;
  // Cleared only once the walk has compiled, so a walk with a mistake in it leaves the earlier
  // frames. The folder is then shared by the runs, whose number keeps their input files apart.
  fs::remove_all(frames, ec);
  out.passed = true;
  std::string r;
  for (size_t i = 0; i < walks.size() && out.passed; ++i) {
    const CompiledWalk& walk = walks[i];
    // The run's own hand-off wins, and the default one serves the first run only. It is written
    // just before its run, not up front, because every hand-off goes to the same file.
    const std::string handoff = !walk.handoff.empty() ? walk.handoff : i == 0 ? start_handoff : "";
    if (!handoff.empty()) {
      std::string text;
      if (!read_state(handoff, text, error) || !WriteStateHandoff(demo.install, text, error)) return false;
    }
    // The run stops a little after the walk's last wait unless the program ends first.
    const ProgramRun run =
        RunProgram(programs.zeb, demo, walk.zeb_args, walk.input, walk.end_ms + 1000, frames, std::to_string(i + 1));
    out.runs.push_back(CheckRun(walk, run));
    // Refers into the vector, so it holds only until the next push_back, which comes in the next
    // round.
    const WalkRunResult& w = out.runs.back();
    // Counts the walk's own time without the extra second of the stop limit: a walk ending at
    // 60000 may run to 61000 but adds 60000.
    out.virtual_ms += walk.end_ms;
    out.wall_s += run.wall_s;
    if (walks.size() > 1) {
      r += "run " + std::to_string(i + 1) + ": zeb";
      for (const std::string& a : walk.zeb_args) r += " " + a;
      r += "\n";
    }
    if (w.verdict.passed)
      r += "all " + std::to_string(walk.checks.size()) + " checked lines found their dispatch\n";
    else
      r += w.verdict.report + (w.verdict.failed_shot.empty() ? "" : "shots in " + frames + "\n");
    if (run.timed_out) r += "zeb was stopped after running too long\n";
    if (run.exit_code != w.want_exit)
      r += "zeb ended with " + std::to_string(run.exit_code) + ", the walk wants " + std::to_string(w.want_exit) +
           (run.err.empty() ? "" : ": " + run.err) + "\n";
    // A run can fail with a good verdict, through its exit code or a timeout; the line and shot
    // are still taken from the verdict.
    if (!w.passed) {
      out.passed = false;
      out.failed_line = w.verdict.failed_line;
      out.failed_shot = w.verdict.failed_shot;
    }
  }
  char times[160];
  // The factor is virtual time over wall time: 120 s played in 4 s prints 30x. A wall time of zero
  // prints 0x instead of dividing by it.
  std::snprintf(times, sizeof times, "virtual time %.1f s, wall time %.1f s (%.0fx)\n", double(out.virtual_ms) / 1000.0,
                out.wall_s, out.wall_s > 0 ? double(out.virtual_ms) / 1000.0 / out.wall_s : 0.0);
  r += times;
  r += out.passed ? "PASSED\n" : "FAILED\n";
  out.report = r;
  return true;
}
