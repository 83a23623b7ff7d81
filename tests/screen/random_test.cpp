// The random source to the bit, seeding, and the time-of-day clock.
#include "screen/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace marv {
namespace {

// 2^24: next() divides the 24-bit state by this, so every result lies in [0, 1).
constexpr double kTwo24 = 16777216.0;

TEST(RandomSource, FirstValuesFromTheStartState) {
  // From the start state 327680, each next() returns the new state divided by 2^24, so the state
  // after the call and the returned value always agree.
  RandomSource random;
  EXPECT_EQ(random.state(), 327680u);
  const std::uint32_t expected[] = {11837123, 8949370, 9722709, 4858052};
  for (std::uint32_t s : expected) {
    EXPECT_EQ(random.next(), s / kTwo24);
    EXPECT_EQ(random.state(), s);
  }
}

TEST(RandomSource, StateZeroStepsToTheIncrementAndTheLargestResultIsBelowOne) {
  // From state 0 the multiply contributes nothing, so the result is the increment alone. From
  // 12895468 the result is (2^24 - 1) / 2^24, giving 1 + floor(8 x) = 1 + 7 = 8 and never 9.
  RandomSource random;
  random.setState(0);
  EXPECT_EQ(random.next(), 12820163 / kTwo24);
  random.setState(12895468);  // the state that steps to 2^24 - 1
  const double largest = random.next();
  EXPECT_EQ(largest, (kTwo24 - 1) / kTwo24);
  EXPECT_LT(largest, 1.0);
  // A pick of 1 + floor(8 x) from the largest value is 8.
  EXPECT_EQ(1 + static_cast<int>(std::floor(8 * largest)), 8);
}

TEST(RandomSource, SeedingKeepsTheLowEightBitsAndReplacesTheRest) {
  // Each seed keeps the low byte 0xEF of 0xABCDEF and replaces the bits above it. These four seeds
  // give four distinct high parts, and equal seeds give equal states.
  const double seeds[] = {0.0, 1 / 18.2, 43200.0, 86399.9};
  std::set<std::uint32_t> highBits;
  for (double seed : seeds) {
    RandomSource random;
    random.setState(0xABCDEF);
    random.seed(seed);
    EXPECT_EQ(random.state() & 0xFFu, 0xEFu) << seed;
    EXPECT_LE(random.state(), RandomSource::kMask);
    highBits.insert(random.state() >> 8);
  }
  EXPECT_EQ(highBits.size(), std::size(seeds)) << "different seeds must give different states";
  RandomSource a;
  RandomSource b;
  a.seed(1234.5);
  b.seed(1234.5);
  EXPECT_EQ(a.state(), b.state());
}

TEST(TimeOfDay, CountsInStepsOfOneEighteenPointTwoOfASecond) {
  struct Case {
    double clock;
    double ticks;
  };
  // The clock is floored to whole ticks of 1/18.2 s. For example, 0.05 s × 18.2 = 0.91 gives 0
  // ticks, 0.055 s gives 1.001 and so 1 tick, and 3600.03 s gives 65520.5 and so 65520 ticks; the
  // result is ticks / 18.2.
  const Case cases[] = {{0.0, 0}, {0.05, 0}, {0.055, 1}, {1.0, 18}, {3600.03, 65520}, {86399.99, 1572479}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(timeOfDayFrom([&] { return c.clock; }), c.ticks / 18.2) << c.clock;
  }
}

TEST(TimeOfDay, TheLocalClockLiesWithinOneDay) {
  const double now = localSecondsSinceMidnight();
  EXPECT_GE(now, 0.0);
  EXPECT_LT(now, 86401.0);
}

}  // namespace
}  // namespace marv
