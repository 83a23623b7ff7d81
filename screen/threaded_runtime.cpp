// The runtime of a game on its own logic thread: see threaded_runtime.h.
#include "screen/threaded_runtime.h"

#include <exception>
#include <iostream>
#include <utility>

namespace marv {

// Runs the game body on its own thread and stores its exit status under mutex_, which wakes
// joinGame through ended_. The presenting thread reads endStatus and drains the window requests
// under that same lock. endGame only sets an atomic flag. awaitKey and askToContinue check that
// flag, so the game leaves through ProgramEnd at its next key wait or dialog answer.
ThreadedRuntime::ThreadedRuntime(WallClock clock, ProgramLauncher launch, std::ostream* diagnostics)
    : Runtime(std::move(clock)), launch_(std::move(launch)), diagnostics_(diagnostics ? diagnostics : &std::cerr) {}

ThreadedRuntime::~ThreadedRuntime() {
  // The game must be asked to end before the join, or a game polling keys forever would keep the
  // join from returning.
  endGame();
  if (logic_.joinable()) logic_.join();
}

void ThreadedRuntime::startGame(GameBody game) {
  logic_ = std::thread([this, body = std::move(game)] {
    try {
      body(*this);
      finish(0);
    } catch (const ProgramEnd& end) {
      finish(end.status);
    } catch (const std::exception& error) {
      *diagnostics_ << std::string(kDefaultProgramName) << ": internal error: " << error.what() << std::endl;
      finish(kInternalErrorStatus);
    } catch (...) {
      *diagnostics_ << std::string(kDefaultProgramName) << ": internal error" << std::endl;
      finish(kInternalErrorStatus);
    }
  });
}

void ThreadedRuntime::finish(int status) {
  {
    std::lock_guard lock(mutex_);
    // The status is written under the lock before notifying, so a waiter's predicate cannot miss
    // it.
    status_ = status;
  }
  ended_.notify_all();
}

std::optional<int> ThreadedRuntime::endStatus() const {
  std::lock_guard lock(mutex_);
  return status_;
}

void ThreadedRuntime::endGame() { ending_ = true; }

bool ThreadedRuntime::joinGame(std::chrono::milliseconds timeout) {
  {
    std::unique_lock lock(mutex_);
    // The predicate covers spurious wakeups and also a finish that came before this wait began.
    if (!ended_.wait_for(lock, timeout, [this] { return status_.has_value(); })) return false;
  }
  if (logic_.joinable()) logic_.join();
  return true;
}

WindowRequests ThreadedRuntime::takeWindowRequests() {
  std::lock_guard lock(mutex_);
  // The pending requests are swapped for empty ones, so each title or full-screen request is
  // applied once.
  return std::exchange(requests_, {});
}

void ThreadedRuntime::throwIfEnding() const {
  if (ending_) throw ProgramEnd{0};
}

void ThreadedRuntime::awaitKey() {
  // The flag is checked on both sides of the wait, so an end asked for during the wait of up to 1
  // ms is seen without waiting again.
  throwIfEnding();
  keys().waitForKey(kKeyWait);
  throwIfEnding();
}

bool ThreadedRuntime::askToContinue(const ErrorDialogText& text) {
  const bool yes = askWithXmessage(text, launch_, *diagnostics_);
  throwIfEnding();
  return yes;
}

void ThreadedRuntime::showWindowTitle(std::string_view title) {
  std::lock_guard lock(mutex_);
  requests_.title = std::string(title);
}

void ThreadedRuntime::showFullScreen() {
  std::lock_guard lock(mutex_);
  requests_.fullScreen = true;
}

}  // namespace marv
