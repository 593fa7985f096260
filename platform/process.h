// Running one of our own programs, never through a shell.
#pragma once
#include <string>
#include <vector>

// Runs `program` (a name looked up beside the running executable, then on PATH) with the given
// arguments and the DOS directory `dos_workdir` as its current directory (resolved through
// dosfs; the child gets the same drive table). Waits for it and returns its exit code, or -1 when
// it could not be started. The program ends when this process ends, also when this process is
// killed outright.
int process_run(const std::string& program, const std::vector<std::string>& args,
                const char* dos_workdir);

// A program started by process_start_piped: its standard input, output and error all go through
// `fd`, which this side holds.
struct PipedProcess {
  int pid = -1;
  int fd = -1;
};
// Starts `program` as process_run does, but does not wait: what it reads comes from
// process_write and what it writes (errors too) goes to process_read. False when it could not be
// started.
bool process_start_piped(const std::string& program, const std::vector<std::string>& args,
                         const char* dos_workdir, PipedProcess& child);
// What the program wrote since the last call, at most `size` bytes, without waiting: the count,
// 0 once it has ended its output (at its end), -1 when nothing has come yet.
long process_read(PipedProcess& child, char* buffer, size_t size);
// Sends `text` to the program's input; false when it no longer takes it.
bool process_write(PipedProcess& child, const std::string& text);
// Ends the program's input: its next read finds the end.
void process_close_input(PipedProcess& child);
// Lets go of the program's streams, waits for its end and returns its exit code as process_run
// does.
int process_wait(PipedProcess& child);

// From now on, SIGTERM, SIGINT and SIGHUP sent to this process are passed on to the child that
// process_run is waiting for (and remembered), instead of ending this process and leaving the
// child behind. Once one of them has been received, process_run starts nothing more and returns
// -1 (it looks after holding them back, so a signal that comes just before a start is not missed).
void process_forward_signals();
// The last of those signals received since process_forward_signals, or 0.
int process_signal_received();
