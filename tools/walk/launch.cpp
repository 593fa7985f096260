/*
 * Runs a child process to its end and gathers its exit status, output and run time. The argument
 * and environment arrays are built before the fork, so the child only changes folder, redirects
 * and execs. Its output goes to two temporary files, read back and deleted after it ends. A
 * watchdog thread bounds the run while the caller blocks in waitpid.
 */
#include "tools/walk/launch.h"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/stopwatch.h"

extern char** environ;

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

}  // namespace

Launched Launch(const std::string& program, const std::vector<std::string>& args, const EnvList& env,
                const std::string& cwd, int timeout_s) {
  Launched r;
  std::vector<std::string> envs;
  for (char** e = environ; *e; ++e) {
    const std::string s = *e;
    bool replaced = false;
    // The "=" keeps the match to whole names: setting HOME drops "HOME=/root" but keeps
    // "HOMEPAGE=x".
    for (const auto& kv : env) replaced |= s.rfind(kv.first + "=", 0) == 0;
    if (!replaced) envs.push_back(s);
  }
  for (const auto& kv : env) envs.push_back(kv.first + "=" + kv.second);
  std::vector<char*> envp;
  // Pointers are taken only once envs has stopped growing, since a reallocation would leave them
  // dangling.
  for (std::string& s : envs) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_s{program};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : argv_s) argv.push_back(s.data());
  argv.push_back(nullptr);

  char out_tmpl[] = "/tmp/walk-out-XXXXXX", err_tmpl[] = "/tmp/walk-err-XXXXXX";
  const int out_fd = mkstemp(out_tmpl), err_fd = mkstemp(err_tmpl);
  if (out_fd < 0 || err_fd < 0) {
    if (out_fd >= 0) close(out_fd), unlink(out_tmpl);
    if (err_fd >= 0) close(err_fd), unlink(err_tmpl);
    r.err = "cannot make the output files";
    return r;
  }
  const uint64_t start = stopwatch_now_us();
  const pid_t pid = fork();
  if (pid == 0) {
    // The folder changes before the exec, so a relative program path is resolved from cwd. Setup
    // failures surface as exit code 126, a failed exec as 127.
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    if (dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) _exit(126);
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  close(out_fd);
  close(err_fd);
  if (pid < 0) {
    unlink(out_tmpl);
    unlink(err_tmpl);
    r.err = "cannot start " + program;
    return r;
  }
  // A watchdog kills the child when it outlives its time; the wait itself blocks.
  std::mutex m;
  std::condition_variable cv;
  bool done = false, killed = false;
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> lock(m);
    // The predicate ends the wait at once if the child finished before this thread got here.
    if (!cv.wait_for(lock, std::chrono::seconds(timeout_s), [&] { return done; })) {
      killed = true;
      kill(pid, SIGKILL);
    }
  });
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  {
    std::lock_guard<std::mutex> lock(m);
    done = true;
  }
  cv.notify_all();
  watchdog.join();
  r.wall_s = double(stopwatch_now_us() - start) / 1e6;
  r.timed_out = killed;
  // A child ended by SIGKILL (9) gives 137.
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = Slurp(out_tmpl);
  r.err = Slurp(err_tmpl);
  unlink(out_tmpl);
  unlink(err_tmpl);
  return r;
}
