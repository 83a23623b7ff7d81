// The error dialog through xmessage: see error_dialog.h.
#include "screen/error_dialog.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace marv {

namespace {

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Waits for the child, through interruptions; its exit status, or nullopt
// when a signal ended it.
std::optional<int> waitFor(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return std::nullopt;
}

}  // namespace

std::optional<int> runProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return std::nullopt;
  // Everything the child touches is made before the fork: between fork and
  // exec a threaded program may only make async-signal-safe calls.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  // The child reports a failed exec through this pipe; a successful exec
  // closes it empty.
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
  FileDescriptor readEnd(ends[0]);
  FileDescriptor writeEnd(ends[1]);
  const pid_t parent = ::getpid();

  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);
    ::execvp(args[0], args.data());
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd.get(), &error, sizeof error);
    ::_exit(127);
  }
  writeEnd.reset();
  int execError = 0;
  ssize_t got;
  do {
    got = ::read(readEnd.get(), &execError, sizeof execError);
  } while (got < 0 && errno == EINTR);
  const std::optional<int> status = waitFor(child);
  if (got > 0) return std::nullopt;
  return status;
}

std::vector<std::string> xmessageArguments(const ErrorDialogText& text) {
  std::string message;
  for (const std::string& line : text.lines) {
    if (!message.empty()) message += '\n';
    message += line;
  }
  return {"xmessage", "-title",   text.title,
          "-center",  "-buttons", "Yes:" + std::to_string(kDialogYesStatus) + ",No:" + std::to_string(kDialogNoStatus),
          message};
}

bool askWithXmessage(const ErrorDialogText& text, const ProgramLauncher& launch, std::ostream& fallback) {
  const std::optional<int> status = launch(xmessageArguments(text));
  if (status == kDialogYesStatus) return true;
  if (status != kDialogNoStatus) {
    fallback << text.title << '\n';
    for (const std::string& line : text.lines) fallback << line << '\n';
    fallback.flush();
  }
  return false;
}

}  // namespace marv
