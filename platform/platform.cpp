/*
 * Brings the virtual PC up from its configuration and takes it down again. Starting checks
 * everything that can be refused (configuration, input script, drives) before it resets the
 * devices, replaces the host and sets the stop time. The host pointer is shared by start, exit and
 * the accessor, which makes a headless host on demand. A quit request goes to the program's
 * handler, or straight to the exit path when there is none.
 */
#include "platform/platform.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/clock.h"
#include "platform/config.h"
#include "platform/display.h"
#include "platform/dosfs.h"
#include "platform/host.h"
#include "platform/input_script.h"
#include "platform/keyboard.h"
#include "platform/lowmem.h"
#include "platform/mouse.h"
#include "platform/scheduler.h"

namespace {

Host* g_host = nullptr;
void (*g_quit_handler)() = nullptr;
void (*g_exit_hook)(int) = nullptr;
bool g_quit_requested = false;
const char* g_program = "vorlix";

// Without VORLIX_STOP_MS a headless run still ends: ten virtual minutes after its last input.
constexpr uint64_t kHeadlessGraceNs = 600ull * 1'000'000'000;

// Ends the process without platform_exit, so neither the exit hook nor the host's shutdown runs.
[[noreturn]] void fail_start(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", g_program, message.c_str());
  std::exit(2);
}

}  // namespace

Host& host() {
  if (!g_host) g_host = host_create_headless();   // unit tests run without platform_start
  return *g_host;
}

void platform_set_program_name(const char* name) {
  if (name && *name) g_program = name;
}

void platform_log(const char* fmt, ...) {
  std::fprintf(stderr, "%s: ", g_program);
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stderr, fmt, ap);
  va_end(ap);
  std::fputc('\n', stderr);
}

void platform_start(int, char**) {
  std::string error;
  PlatformConfig& cfg = platform_config_mut();
  if (!platform_config_load(cfg, error)) fail_start(error);

  std::vector<InputEvent> script;
  // The script is parsed even when the chosen host will not use it, so a bad one stops the start
  // either way.
  if (!cfg.input.empty()) {
    std::ifstream in(cfg.input, std::ios::binary);
    if (!in) fail_start("VORLIX_INPUT: cannot read \"" + cfg.input + "\"");
    std::stringstream text;
    text << in.rdbuf();
    if (!input_script_parse(text.str(), script, error)) fail_start(error);
    if (cfg.host != HostKind::Headless) platform_log("VORLIX_INPUT is read by the headless host only");
  }

  std::vector<char> cwd(4096);
  if (!getcwd(cwd.data(), cwd.size())) fail_start("cannot read the current directory");
  if (!platform_init_drives(cfg, cwd.data(), error)) fail_start(error);
  dosfs_set_write_limit(cfg.write_after);
  dosfs_set_disk_free(cfg.disk_free);

  lowmem_reset();
  display_reset();
  mouse_reset_state();
  keyboard_reset_state();
  delete g_host;
  // Null while the new host is being made, so nothing can reach the deleted one.
  g_host = nullptr;
  g_host = cfg.host == HostKind::Headless ? host_create_headless() : host_create_sdl();
  clock_reset();

  if (cfg.host == HostKind::Headless) {
    // Pushed before the stop time is set, because the grace period counts from the last input: one
    // at 2 s gives a stop at 602 s.
    for (InputEvent& ev : script) sched_push(ev);
    // A stop at 5 ms becomes 5,000,001 ns, so input due at exactly 5 ms still lies before it. Zero
    // is a valid stop time; a negative value means none was given.
    if (cfg.stop_ms >= 0) sched_set_stop_ns(uint64_t(cfg.stop_ms) * 1'000'000 + 1);
    else sched_set_stop_ns(sched_last_input_ns() + kHeadlessGraceNs);
  } else if (cfg.stop_ms >= 0) {
    sched_set_stop_ns(uint64_t(cfg.stop_ms) * 1'000'000 + 1);
  }
}

void platform_exit(int code) {
  if (g_exit_hook) g_exit_hook(code);
  std::fflush(stdout);
  // Tests the pointer instead of calling host(), which would create a host just to shut it down.
  if (g_host) g_host->shutdown();
  std::exit(code);
}

ExitHook platform_set_exit_hook(ExitHook hook) {
  const ExitHook previous = g_exit_hook;
  g_exit_hook = hook;
  return previous;
}

void platform_set_quit_handler(void (*handler)()) { g_quit_handler = handler; }

void sched_request_quit() {
  if (g_quit_requested) platform_exit(0);   // a second close ends at once
  // Set before the handler runs, so a further request made while it is still working ends the
  // process.
  g_quit_requested = true;
  if (g_quit_handler) g_quit_handler();
  else platform_exit(0);
}
