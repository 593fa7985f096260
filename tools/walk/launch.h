// Runs one of the built programs as a child process with extra environment, in a given folder,
// its output kept in files.
#pragma once
#include <string>
#include <utility>
#include <vector>

using EnvList = std::vector<std::pair<std::string, std::string>>;

struct Launched {
  int exit_code = -1;    // the program's code; 128 + signal when killed; -1 not started
  bool timed_out = false;
  std::string out, err;  // what it wrote on stdout and stderr
  double wall_s = 0;     // real seconds it ran
};

// The current environment with `env` set over it. A program still running after `timeout_s`
// real seconds is killed (timed_out).
Launched Launch(const std::string& program, const std::vector<std::string>& args, const EnvList& env,
                const std::string& cwd, int timeout_s);
