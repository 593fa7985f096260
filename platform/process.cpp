// Running one of our own programs: explicit argv, explicit working directory, no shell.
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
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

// The child's side of spawn_program, after the fork. It ends when this process ends (a launcher
// killed outright takes its program with it): the kernel kills it when its parent dies, and a
// parent that died before that was set shows as a changed parent id. It then starts in `workdir`
// with `stdio_fd` as its standard streams (when not -1) and with no blocked and no caught or
// ignored signals, whatever the host layer set up. Only calls that are safe between fork and exec.
[[noreturn]] void start_child(pid_t parent, const char* workdir, int stdio_fd, const char* exe,
                              char* const* argv, char* const* envp, int report) {
  sigset_t all;
  sigfillset(&all);
  ::sigprocmask(SIG_SETMASK, &all, nullptr);
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(128 + SIGKILL);
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &dfl, nullptr);
  bool ready = ::chdir(workdir) == 0;
  for (int fd = 0; fd < 3 && ready && stdio_fd >= 0; ++fd)
    ready = fd == stdio_fd ? ::fcntl(fd, F_SETFD, 0) == 0 : ::dup2(stdio_fd, fd) == fd;
  if (ready) {
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(exe, argv, envp);
  }
  const int error = errno;
  ssize_t ignored = ::write(report, &error, sizeof error);
  (void)ignored;
  ::_exit(127);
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

namespace {

// Starts `program` as process_run describes; the child's standard input, output and error are
// `stdio_fd` when it is not -1, ours otherwise. Returns the child's id, or -1.
pid_t spawn_program(const std::string& program, const std::vector<std::string>& args,
                    const char* dos_workdir, int stdio_fd) {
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

  // Everything the child needs is made ready before the fork: between fork and exec it only makes
  // system calls. It reports a failed start through the pipe, which a successful exec closes.
  const pid_t parent = ::getpid();
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  std::fflush(nullptr);   // what we printed comes before what the child prints
  // A signal that arrives while the child starts is held until its id is known, then passed on.
  block_forwarded(true);
  // A stop that came before the child could start (between two programs, say) starts nothing.
  const pid_t pid = signal_received ? -1 : ::fork();
  if (pid == 0) {
    ::close(report[0]);
    start_child(parent, workdir.c_str(), stdio_fd, exe.c_str(), argv.data(), envp.data(), report[1]);
  }
  if (pid > 0) child_pid = pid;
  block_forwarded(false);
  ::close(report[1]);
  int child_error = 0;
  ssize_t got = 0;
  if (pid > 0) {
    while ((got = ::read(report[0], &child_error, sizeof child_error)) < 0 && errno == EINTR) {
    }
  }
  ::close(report[0]);
  if (pid > 0 && got > 0) {   // it could not start, and has ended
    block_forwarded(true);
    child_pid = 0;
    block_forwarded(false);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return -1;
  }
  return pid;
}

// Waits for the child's end and returns its exit code (128 + the signal that ended it), or -1.
int wait_program(pid_t pid) {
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

}  // namespace

int process_run(const std::string& program, const std::vector<std::string>& args,
                const char* dos_workdir) {
  const pid_t pid = spawn_program(program, args, dos_workdir, -1);
  return pid < 0 ? -1 : wait_program(pid);
}

bool process_start_piped(const std::string& program, const std::vector<std::string>& args,
                         const char* dos_workdir, PipedProcess& child) {
  // One connected pair of sockets: the child's end becomes its three standard streams (the
  // originals close at its start); ours is read without waiting and written without SIGPIPE.
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
  const pid_t pid = spawn_program(program, args, dos_workdir, ends[1]);
  ::close(ends[1]);
  if (pid < 0) {
    ::close(ends[0]);
    return false;
  }
  child.pid = pid;
  child.fd = ends[0];
  return true;
}

long process_read(PipedProcess& child, char* buffer, size_t size) {
  if (child.fd < 0) return 0;
  for (;;) {
    const ssize_t n = ::recv(child.fd, buffer, size, MSG_DONTWAIT);
    if (n >= 0) return long(n);
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK ? -1 : 0;
  }
}

bool process_write(PipedProcess& child, const std::string& text) {
  size_t done = 0;
  while (child.fd >= 0 && done < text.size()) {
    const ssize_t n = ::send(child.fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return child.fd >= 0;
}

void process_close_input(PipedProcess& child) {
  if (child.fd >= 0) ::shutdown(child.fd, SHUT_WR);
}

int process_wait(PipedProcess& child) {
  if (child.fd >= 0) ::close(child.fd);
  child.fd = -1;
  const pid_t pid = pid_t(child.pid);
  child.pid = -1;
  return pid < 0 ? -1 : wait_program(pid);
}
