// The test runtime: see headless_runtime.h.
#include "screen/headless_runtime.h"

namespace marv {

// The lambda reads clockSeconds_ each time the base class asks for the time, so setClock() changes
// what timeOfDay() returns. It is only called after construction, when clockSeconds_ is already
// set.
HeadlessRuntime::HeadlessRuntime(double secondsSinceMidnight)
    : Runtime([this] { return clockSeconds_; }), clockSeconds_(secondsSinceMidnight) {}

void HeadlessRuntime::script(const std::vector<std::string>& keys) {
  script_.insert(script_.end(), keys.begin(), keys.end());
}

void HeadlessRuntime::scriptChars(std::string_view keys) {
  for (const char c : keys) script_.emplace_back(1, c);
}

void HeadlessRuntime::typeAhead(const std::vector<std::string>& keys) {
  for (const auto& key : keys) this->keys().push(key);
}

void HeadlessRuntime::answerDialogs(const std::vector<bool>& answers) {
  answers_.insert(answers_.end(), answers.begin(), answers.end());
}

// When the script is empty, keySource refills it one key at a time. With no key source, or one
// that answers nullopt, ScriptExhausted is thrown out through pollKey().
void HeadlessRuntime::awaitKey() {
  if (script_.empty()) {
    std::optional<std::string> next = keySource ? keySource() : std::nullopt;
    if (!next) throw ScriptExhausted{};
    script_.push_back(std::move(*next));
  }
  std::string key = std::move(script_.front());
  script_.pop_front();
  if (onScriptedKey) onScriptedKey(key);
  keys().push(std::move(key));
}

// Each dialog is recorded before it is answered, so dialogs() also lists those answered Yes by
// default.
bool HeadlessRuntime::askToContinue(const ErrorDialogText& text) {
  dialogs_.push_back(text);
  if (answers_.empty()) return true;
  const bool answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace marv
