// Arrays whose every subscript is checked, as the game's arrays are. A
// subscript inside its bounds passes unchanged. Out of bounds, a read takes
// the element whose subscript in that dimension is the lower bound, a store
// is skipped, and the fault handler (the runtime's error dialog) is asked,
// with the source line of the statement that faulted.
#pragma once

#include <array>
#include <cstdint>
#include <source_location>
#include <span>

namespace marv {

class SubscriptFaultHandler {
 public:
  virtual void subscriptOutOfRange(std::source_location where) = 0;

 protected:
  ~SubscriptFaultHandler() = default;
};

// A two-dimensional array of 16-bit signed values with subscripts
// (0..MaxFile, 0..MaxRow), all 0 when made.
template <int MaxFile, int MaxRow>
class Grid {
 public:
  static constexpr int kMaxFile = MaxFile;
  static constexpr int kMaxRow = MaxRow;

  explicit Grid(SubscriptFaultHandler& faults) : faults_(faults) {}
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;

  std::int16_t get(int file, int row, std::source_location where = std::source_location::current()) const {
    bool fault = false;
    const std::int16_t value = cells_[slot(file, row, fault)];
    if (fault) faults_.subscriptOutOfRange(where);
    return value;
  }

  void set(int file, int row, std::int16_t value, std::source_location where = std::source_location::current()) {
    bool fault = false;
    const std::size_t i = slot(file, row, fault);
    if (fault) {
      faults_.subscriptOutOfRange(where);
      return;
    }
    cells_[i] = value;
  }

  // grid(file, row) = grid(file, row) + delta, as one statement.
  void add(int file, int row, int delta, std::source_location where = std::source_location::current()) {
    bool fault = false;
    const std::size_t i = slot(file, row, fault);
    if (fault) {
      faults_.subscriptOutOfRange(where);
      return;
    }
    cells_[i] = static_cast<std::int16_t>(cells_[i] + delta);
  }

 private:
  static std::size_t slot(int file, int row, bool& fault) {
    if (file < 0 || file > MaxFile) {
      file = 0;
      fault = true;
    }
    if (row < 0 || row > MaxRow) {
      row = 0;
      fault = true;
    }
    return static_cast<std::size_t>(file * (MaxRow + 1) + row);
  }

  SubscriptFaultHandler& faults_;
  std::array<std::int16_t, (MaxFile + 1) * (MaxRow + 1)> cells_{};
};

// A one-dimensional view of constant values with subscripts 1..size(),
// checked like a Grid.
template <typename T>
class CheckedSpan {
 public:
  CheckedSpan(SubscriptFaultHandler& faults, std::span<const T> values) : faults_(faults), values_(values) {}

  int last() const { return static_cast<int>(values_.size()); }

  const T& get(int i, std::source_location where = std::source_location::current()) const {
    if (i < 1 || i > last()) {
      faults_.subscriptOutOfRange(where);
      i = 1;
    }
    return values_[static_cast<std::size_t>(i - 1)];
  }

 private:
  SubscriptFaultHandler& faults_;
  std::span<const T> values_;
};

}  // namespace marv
