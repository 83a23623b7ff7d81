// The runtime for tests: no window, a page in memory and a scripted
// keyboard. Each time the game polls and no key waits, the next scripted key
// arrives (as if typed while the game waited); when the script has run dry,
// the poll throws ScriptExhausted, so no test can hang. typeAhead() puts keys
// in the buffer at once, as if typed before the game looked. The error
// dialog records what it was asked and answers from a list (Yes by default).
// A key source can stand behind the script for runs of any length.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/runtime.h"

namespace marv {

// Thrown by pollKey when the scripted keys are used up.
struct ScriptExhausted {};

class HeadlessRuntime : public Runtime {
 public:
  // The clock stands at `secondsSinceMidnight` until set otherwise.
  explicit HeadlessRuntime(double secondsSinceMidnight = 0.0);

  // Keys that arrive one by one while the game waits.
  void script(const std::vector<std::string>& keys);
  // One-character keys, one per character of `keys`.
  void scriptChars(std::string_view keys);
  std::size_t scriptLeft() const { return script_.size(); }
  void clearScript() { script_.clear(); }
  // Keys put in the key buffer now (a 16th is lost, as on a keyboard).
  void typeAhead(const std::vector<std::string>& keys);

  void setClock(double secondsSinceMidnight) { clockSeconds_ = secondsSinceMidnight; }

  // Answers for the next error dialogs, in order; once used up, Yes.
  void answerDialogs(const std::vector<bool>& answers);
  const std::vector<ErrorDialogText>& dialogs() const { return dialogs_; }

  const std::string& windowTitle() const { return title_; }
  bool fullScreen() const { return fullScreen_; }

  // Called with each scripted key right before it arrives in the buffer.
  std::function<void(const std::string&)> onScriptedKey;
  // Asked for the next key once the script has run dry; nullopt ends the run
  // as a dry script does.
  std::function<std::optional<std::string>()> keySource;

 protected:
  void awaitKey() override;
  bool askToContinue(const ErrorDialogText& text) override;
  void showWindowTitle(std::string_view title) override { title_ = title; }
  void showFullScreen() override { fullScreen_ = true; }

 private:
  double clockSeconds_ = 0.0;
  std::deque<std::string> script_;
  std::deque<bool> answers_;
  std::vector<ErrorDialogText> dialogs_;
  std::string title_;
  bool fullScreen_ = false;
};

}  // namespace marv
