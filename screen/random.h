// The game's pseudo-random source: a 24-bit linear congruential generator,
// s -> (s * 16598013 + 12820163) mod 2^24, starting at 327680, and the
// time-of-day clock it is seeded from.
#pragma once

#include <cstdint>
#include <functional>

namespace marv {

class RandomSource {
 public:
  static constexpr std::uint32_t kStartState = 327680;
  static constexpr std::uint32_t kMultiplier = 16598013;
  static constexpr std::uint32_t kIncrement = 12820163;
  static constexpr std::uint32_t kMask = (1u << 24) - 1;

  // Advances the state and returns it divided by 2^24: a value in [0, 1).
  double next();
  // Replaces bits 8..23 of the state with a 16-bit mix of the seed's bits
  // and keeps bits 0..7.
  void seed(double seed);

  std::uint32_t state() const { return state_; }
  void setState(std::uint32_t state) { state_ = state & kMask; }

 private:
  std::uint32_t state_ = kStartState;
};

// Seconds since local midnight, as a real number.
using WallClock = std::function<double()>;

// The local wall clock of this machine.
double localSecondsSinceMidnight();

// The clock's time in whole steps of 1/18.2 s, in seconds.
double timeOfDayFrom(const WallClock& clock);

}  // namespace marv
