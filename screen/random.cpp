// The random source and the time of day: see random.h.
#include "screen/random.h"

#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>

namespace marv {

double RandomSource::next() {
  // The product is taken in 64 bits: state < 2^24 and multiplier < 2^25, so it stays below 2^49
  // before the mask keeps the low 24 bits.
  state_ = static_cast<std::uint32_t>((std::uint64_t{state_} * kMultiplier + kIncrement) & kMask);
  return static_cast<double>(state_) / static_cast<double>(1u << 24);
}

void RandomSource::seed(double seed) {
  const auto bits = std::bit_cast<std::uint64_t>(seed);
  // The four 16-bit quarters of the double's bit pattern are XORed together, and the result is cut
  // to 16 bits.
  const auto mixed = static_cast<std::uint32_t>((bits ^ (bits >> 16) ^ (bits >> 32) ^ (bits >> 48)) & 0xFFFFu);
  state_ = (state_ & 0xFFu) | (mixed << 8);
}

double localSecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const auto sinceEpoch = now.time_since_epoch();
  // tm holds whole seconds only, so the part of the second is taken from the epoch duration.
  const double fraction =
      std::chrono::duration<double>(sinceEpoch - std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch)).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

double timeOfDayFrom(const WallClock& clock) {
  constexpr double kTicksPerSecond = 18.2;
  // Whole ticks only: 1.0 s is 18.2 ticks, which is floored to 18, giving about 0.989 s.
  return std::floor(clock() * kTicksPerSecond) / kTicksPerSecond;
}

}  // namespace marv
