// The keyboard buffer between the thread that collects key presses and the
// game's logic thread: at most 15 waiting keys, oldest first; a key pressed
// while 15 wait is lost. Thread-safe.
//
// A key is a text: one character for a key with a character code (Enter 13,
// Escape 27, digits, letters as typed), or a zero byte followed by the PC scan
// code for any other key (arrows, function keys, ...).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace marv {

inline constexpr std::size_t kKeyBufferSize = 15;

inline const std::string kKeyEnter = "\r";
inline const std::string kKeyEscape = "\x1b";

// The two-character text of a key without a character code.
inline std::string scanCodeKey(std::uint8_t scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

class KeyBuffer {
 public:
  // Adds a key; returns false (and drops it) when 15 keys already wait.
  bool push(std::string key);
  // The oldest waiting key, taken out of the buffer.
  std::optional<std::string> pop();
  // Drops every waiting key.
  void clear();
  std::size_t size() const;
  // Waits until a key waits or the timeout passes; true if a key waits.
  bool waitForKey(std::chrono::microseconds timeout);

 private:
  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::string> keys_;
};

}  // namespace marv
