// Running one of our own programs: explicit argv, explicit working directory, no shell.
#include "process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dosfs.h"

extern char** environ;

namespace {

bool is_executable_file(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A bare name is looked up beside the running executable, then on PATH; a name with a "/" is
// taken as it is.
bool find_program(const std::string& program, std::string& path) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) {
    path = program;
    return is_executable_file(path);
  }
  char self[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    std::string dir(self, size_t(n));
    dir.resize(dir.rfind('/') + 1);
    if (is_executable_file(dir + program)) {
      path = dir + program;
      return true;
    }
  }
  const char* env = std::getenv("PATH");
  std::string list = env ? env : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    std::string dir = list.substr(start, end - start);
    start = end + 1;
    if (dir.empty()) continue;   // an empty entry would mean the host's current folder
    std::string candidate = dir + "/" + program;
    if (is_executable_file(candidate)) {
      path = candidate;
      return true;
    }
  }
  return false;
}

constexpr int kForwarded[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t forwarding = 0;
volatile sig_atomic_t signal_received = 0;
volatile sig_atomic_t child_pid = 0;   // the child being waited for and not yet reaped, or 0

void forward_signal(int sig) {
  signal_received = sig;
  if (child_pid > 0) ::kill(pid_t(child_pid), sig);
}

// Blocks (or unblocks) the forwarded signals, so that child_pid changes between deliveries.
void block_forwarded(bool block) {
  if (!forwarding) return;
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kForwarded) sigaddset(&set, sig);
  ::sigprocmask(block ? SIG_BLOCK : SIG_UNBLOCK, &set, nullptr);
}

}  // namespace

void process_forward_signals() {
  struct sigaction sa {};
  sa.sa_handler = forward_signal;
  sigemptyset(&sa.sa_mask);
  for (int sig : kForwarded) sigaddset(&sa.sa_mask, sig);
  for (int sig : kForwarded) ::sigaction(sig, &sa, nullptr);
  forwarding = 1;
}

int process_signal_received() { return signal_received; }

int process_run(const std::string& program, const std::vector<std::string>& args,
                const char* dos_workdir) {
  std::string exe;
  if (!find_program(program, exe)) return -1;

  std::string workdir;
  if (dos_workdir) {
    if (!dosfs_resolve(dos_workdir, workdir)) return -1;
  } else {
    char cwd[4096];
    if (!dos_getcwd(cwd, sizeof cwd) || !dosfs_resolve(cwd, workdir)) return -1;
  }
  struct stat st;
  if (::stat(workdir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return -1;

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // The child gets our environment with our drive table, so that it sees the same drives even
  // when ours came from the default (C: = the host's current folder).
  std::string drives = dosfs_drive_table();
  std::string table = "VORLIX_DRIVES=" + drives;
  std::vector<char*> envp;
  for (char** e = environ; e && *e; ++e)
    if (drives.empty() || std::strncmp(*e, "VORLIX_DRIVES=", 14) != 0) envp.push_back(*e);
  if (!drives.empty()) envp.push_back(table.data());
  envp.push_back(nullptr);

  // The child starts with no blocked and no ignored signals, whatever the host layer set up.
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (posix_spawnattr_init(&attr) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  int rc = posix_spawn_file_actions_addchdir_np(&actions, workdir.c_str());
  if (rc == 0) rc = posix_spawnattr_setsigmask(&attr, &none);
  if (rc == 0) rc = posix_spawnattr_setsigdefault(&attr, &all);
  if (rc == 0) rc = posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::fflush(nullptr);   // what we printed comes before what the child prints
  pid_t pid = -1;
  // A signal that arrives while the child starts is held until its id is known, then passed on.
  block_forwarded(true);
  if (rc == 0) rc = posix_spawn(&pid, exe.c_str(), &actions, &attr, argv.data(), envp.data());
  if (rc == 0) child_pid = pid;
  block_forwarded(false);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;

  // Wait for the end without reaping, so that a signal passed on meanwhile can never reach
  // another process that got the id after it; then forget the id and reap.
  siginfo_t info;
  while (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) < 0) {
    if (errno != EINTR) break;
  }
  block_forwarded(true);
  child_pid = 0;
  block_forwarded(false);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}
