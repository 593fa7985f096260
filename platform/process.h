// Running one of our own programs, never through a shell.
#pragma once
#include <string>
#include <vector>

// Runs `program` (a name looked up beside the running executable, then on PATH) with the given
// arguments and the DOS directory `dos_workdir` as its current directory (resolved through
// dosfs; the child gets the same drive table). Waits for it and returns its exit code, or -1 when
// it could not be started.
int process_run(const std::string& program, const std::vector<std::string>& args,
                const char* dos_workdir);

// From now on, SIGTERM, SIGINT and SIGHUP sent to this process are passed on to the child that
// process_run is waiting for (and remembered), instead of ending this process and leaving the
// child behind.
void process_forward_signals();
// The last of those signals received since process_forward_signals, or 0.
int process_signal_received();
