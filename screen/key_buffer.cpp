// The keyboard buffer: see key_buffer.h.
#include "screen/key_buffer.h"

namespace marv {

bool KeyBuffer::push(std::string key) {
  {
    std::lock_guard lock(mutex_);
    // With 15 keys waiting, the key is dropped and no waiter is woken.
    if (keys_.size() >= kKeyBufferSize) return false;
    keys_.push_back(std::move(key));
  }
  // The notification comes after the lock is released, so a woken waiter can take the mutex at
  // once.
  arrived_.notify_all();
  return true;
}

std::optional<std::string> KeyBuffer::pop() {
  std::lock_guard lock(mutex_);
  if (keys_.empty()) return std::nullopt;
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void KeyBuffer::clear() {
  std::lock_guard lock(mutex_);
  keys_.clear();
}

std::size_t KeyBuffer::size() const {
  std::lock_guard lock(mutex_);
  return keys_.size();
}

bool KeyBuffer::waitForKey(std::chrono::microseconds timeout) {
  std::unique_lock lock(mutex_);
  // The predicate is checked again after each wakeup, and a key already waiting returns true
  // without waiting.
  return arrived_.wait_for(lock, timeout, [this] { return !keys_.empty(); });
}

}  // namespace marv
