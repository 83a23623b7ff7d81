// Child processes for the tests that run real programs (the game, Xvfb,
// xdotool, ImageMagick): started with an argument vector, never a shell;
// every one a test starts is ended by its process id, also when the test
// fails. Waits poll with a deadline. Leans on POSIX posix_spawn.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace marv::testing {

using Deadline = std::chrono::steady_clock::time_point;
inline Deadline after(std::chrono::milliseconds wait) { return std::chrono::steady_clock::now() + wait; }

// Environment changes for a child: a name with a value sets it, a name with
// nullopt removes it; the rest of this process's environment is kept.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// A running child. When destroyed it is sent SIGTERM, then SIGKILL if it
// does not end within a moment, and reaped.
class ChildProcess {
 public:
  // Starts argv[0] (looked up in PATH). `passFd`, if given, is handed to
  // the child as its descriptor 3. Standard output and error are inherited
  // unless `quiet`, which sends them to /dev/null. Throws std::runtime_error
  // if the program cannot be started.
  ChildProcess(const std::vector<std::string>& argv, const EnvironmentChanges& env = {}, int passFd = -1,
               bool quiet = false);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Whether it has ended (and is reaped).
  bool ended();
  // Waits until it ends or the deadline passes. Its exit status, or nullopt
  // if it still runs or a signal ended it.
  std::optional<int> waitForExit(Deadline deadline);
  // How it ended, for messages: "exit N", "signal N" or "running".
  std::string endDescription() const;
  // Sends SIGTERM, then SIGKILL if needed, and reaps it.
  void stop();

 private:
  bool reap(bool block);

  pid_t pid_ = -1;
  bool reaped_ = false;
  int waitStatus_ = 0;
};

struct CommandResult {
  std::optional<int> status;  // nullopt: killed at the deadline or by a signal
  std::string out;
  std::string err;
};

// Runs a command to its end, collecting its standard output and error; it
// is killed if it has not ended by the deadline.
CommandResult runCommand(const std::vector<std::string>& argv, const EnvironmentChanges& env, Deadline deadline);

// Whether a program of that name is found in PATH.
bool onPath(const std::string& program);

}  // namespace marv::testing
