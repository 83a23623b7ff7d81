// The runtime of a game that runs on a logic thread of its own beside a
// presenting thread (the window's). The presenting thread starts the game,
// feeds keys(), copies the page with copyPageIfChanged(), takes the game's
// window requests (title, full screen) and watches for the end; it may ask
// the game to end, which the game's next wait for a key obeys. The two
// threads meet only in the page, the key buffer and the small state below,
// each behind its own lock.
//
// While no key waits, pollKey waits up to 1 ms for one (woken at once when
// a key arrives), so the game's busy loops cost almost nothing. The error
// dialog asks through xmessage (error_dialog.h), through a launcher a test
// may replace. Leans on Runtime and the error dialog; knows no window.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "screen/error_dialog.h"
#include "screen/runtime.h"

namespace marv {

// What the game asked of the window since the presenting thread last looked.
struct WindowRequests {
  std::optional<std::string> title;
  bool fullScreen = false;
};

inline constexpr auto kKeyWait = std::chrono::milliseconds(1);
inline constexpr int kInternalErrorStatus = 70;

class ThreadedRuntime : public Runtime {
 public:
  using GameBody = std::function<void(Runtime&)>;

  // `launch` starts the dialog program; `diagnostics` takes the dialog's
  // fallback text and the report of an unexpected failure of the game.
  explicit ThreadedRuntime(WallClock clock = localSecondsSinceMidnight, ProgramLauncher launch = runProgram,
                           std::ostream* diagnostics = nullptr);
  // Ends a game still running as endGame() does and joins its thread.
  ~ThreadedRuntime() override;

  // Runs `game` on the logic thread, once. ProgramEnd out of it ends the run
  // with its status; any other exception is reported on the diagnostics
  // stream and ends the run with kInternalErrorStatus.
  void startGame(GameBody game);
  // The run's exit status once the game has ended, else nullopt.
  std::optional<int> endStatus() const;
  // Asks the game to end with status 0: its next wait for a key throws
  // ProgramEnd{0}, wherever it waits. For a closed window.
  void endGame();
  // Waits up to `timeout` for the game to end; if it did, joins its thread
  // and returns true.
  bool joinGame(std::chrono::milliseconds timeout);
  // The window requests made since the last call, which clears them.
  WindowRequests takeWindowRequests();

 protected:
  // Throws ProgramEnd{0} after endGame(); otherwise waits up to kKeyWait
  // for a key.
  void awaitKey() override;
  bool askToContinue(const ErrorDialogText& text) override;
  void showWindowTitle(std::string_view title) override;
  void showFullScreen() override;

 private:
  void finish(int status);
  void throwIfEnding() const;

  ProgramLauncher launch_;
  std::ostream* diagnostics_;

  std::atomic<bool> ending_ = false;
  mutable std::mutex mutex_;
  std::condition_variable ended_;
  WindowRequests requests_;
  std::optional<int> status_;
  std::thread logic_;
};

}  // namespace marv
