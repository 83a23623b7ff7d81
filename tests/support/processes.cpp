// Child processes for tests: see processes.h.
#include "tests/support/processes.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

// The POSIX global that holds this process's environment, read by environmentWith.
extern char** environ;

namespace marv::testing {

namespace {

// The sleep between non-blocking checks in waitForExit.
constexpr auto kPollStep = std::chrono::milliseconds(5);
// How long stop waits after SIGTERM before it sends SIGKILL.
constexpr auto kTermGrace = std::chrono::seconds(3);

// Keeps each inherited entry whose name is not in changes, then adds name=value for each change
// that has a value. With HOME=/h and PATH=/p inherited, and changes {DISPLAY: ":1", HOME:
// nullopt}, the result is PATH=/p, DISPLAY=:1. An entry with no '=' counts its whole text as the
// name.
std::vector<std::string> environmentWith(const EnvironmentChanges& changes) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    const std::string name = text.substr(0, text.find('='));
    if (!changes.contains(name)) env.push_back(text);
  }
  for (const auto& [name, value] : changes)
    if (value) env.push_back(name + "=" + *value);
  return env;
}

// The pointers point into texts, which must outlive the array and stay unchanged; the null entry
// ends it, as posix_spawnp requires.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Spawns argv with the given file actions; the child's pid.
pid_t spawn(const std::vector<std::string>& argv, const EnvironmentChanges& changes,
            const posix_spawn_file_actions_t* actions) {
  // The arguments are copied because pointersTo needs mutable strings.
  std::vector<std::string> args = argv;
  std::vector<std::string> env = environmentWith(changes);
  std::vector<char*> argp = pointersTo(args);
  std::vector<char*> envp = pointersTo(env);
  pid_t pid = -1;
  // posix_spawnp looks argv[0] up in PATH and returns an error number instead of setting errno, so
  // strerror is given that number.
  const int error = ::posix_spawnp(&pid, argp[0], actions, nullptr, argp.data(), envp.data());
  if (error != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  return pid;
}

// Owns one posix_spawn_file_actions_t; copying is deleted because two copies would both destroy
// it.
class FileActions {
 public:
  FileActions() { ::posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  void dup2(int from, int to) { ::posix_spawn_file_actions_adddup2(&actions_, from, to); }
  void toNull(int fd) { ::posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", O_WRONLY, 0); }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const EnvironmentChanges& env, int passFd,
                           bool quiet) {
  FileActions actions;
  // The child sees passFd as its descriptor 3, as VirtualDisplay's "-displayfd 3" expects.
  if (passFd >= 0) actions.dup2(passFd, 3);
  if (quiet) {
    actions.toNull(STDOUT_FILENO);
    actions.toNull(STDERR_FILENO);
  }
  pid_ = spawn(argv, env, actions.get());
}

ChildProcess::~ChildProcess() { stop(); }

// Once reaped it never calls waitpid again for that pid. A non-blocking call returns 0 while the
// child runs, which leaves reaped_ false; EINTR is retried.
bool ChildProcess::reap(bool block) {
  if (reaped_) return true;
  int status = 0;
  pid_t got;
  do {
    got = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (got < 0 && errno == EINTR);
  if (got == pid_) {
    reaped_ = true;
    waitStatus_ = status;
  }
  return reaped_;
}

bool ChildProcess::ended() { return reap(false); }

// Polls every kPollStep; nullopt both on the deadline and when a signal ended the child.
std::optional<int> ChildProcess::waitForExit(Deadline deadline) {
  while (!ended()) {
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollStep);
  }
  if (WIFEXITED(waitStatus_)) return WEXITSTATUS(waitStatus_);
  return std::nullopt;
}

std::string ChildProcess::endDescription() const {
  if (!reaped_) return "running";
  if (WIFEXITED(waitStatus_)) return "exit " + std::to_string(WEXITSTATUS(waitStatus_));
  return "signal " + std::to_string(WTERMSIG(waitStatus_));
}

// Does nothing for a child that was never started or is already reaped.
void ChildProcess::stop() {
  if (pid_ < 0 || ended()) return;
  ::kill(pid_, SIGTERM);
  // waitForExit gives nullopt for a child that a signal ended, so reaped_ is checked as well
  // before SIGKILL is sent.
  if (waitForExit(after(kTermGrace)) || reaped_) return;
  ::kill(pid_, SIGKILL);
  reap(true);
}

CommandResult runCommand(const std::vector<std::string>& argv, const EnvironmentChanges& env, Deadline deadline) {
  int out[2];
  int err[2];
  // O_CLOEXEC keeps the parent's pipe ends out of the child, while dup2 puts copies on its
  // descriptors 1 and 2.
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  if (::pipe2(err, O_CLOEXEC) != 0) {
    ::close(out[0]);
    ::close(out[1]);
    throw std::runtime_error("pipe");
  }
  FileActions actions;
  actions.dup2(out[1], STDOUT_FILENO);
  actions.dup2(err[1], STDERR_FILENO);
  pid_t pid = -1;
  try {
    pid = spawn(argv, env, actions.get());
  } catch (...) {
    for (int fd : {out[0], out[1], err[0], err[1]}) ::close(fd);
    throw;
  }
  ::close(out[1]);
  ::close(err[1]);

  CommandResult result;
  // Both pipes are polled together, so a child that fills one pipe while the other is being read
  // does not stall. The parent's write ends were closed above, so each read end reaches
  // end-of-file once the child closes its copies.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  bool late = false;
  while (open > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The remaining time is worked out again each round and passed to poll as its timeout.
    if (left.count() <= 0) {
      late = true;
      break;
    }
    const int ready = ::poll(fds, 2, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      // A read of 0 bytes, or a failure other than EINTR, ends that stream; its fd becomes -1,
      // which poll skips.
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& fd : fds)
    if (fd.fd >= 0) ::close(fd.fd);
  // After the deadline the child is killed; the blocking waitpid below reaps it either way, and
  // status stays nullopt.
  if (late) ::kill(pid, SIGKILL);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!late && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

// Splits PATH at each ':' and checks for an executable file. "/usr/bin::/bin" tries "/usr/bin/x",
// "/x" and "/bin/x"; start <= size lets a trailing ':' give an empty last part as well.
bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string dirs(path);
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string candidate = dirs.substr(start, end - start) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace marv::testing
