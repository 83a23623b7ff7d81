// Every counter from every square of its board, against the pattern stated
// independently in counter_catalogue.h: exactly the attacked squares gain 1,
// and nothing else of the shared state changes (other grids, the cells with
// subscript 0, the other slots, X, Y, the colours), but COUNT for the ray
// counters, which is left at the length of the last ray walked.
#include <gtest/gtest.h>

#include "screen/headless_runtime.h"
#include "tests/counting/counter_catalogue.h"

namespace marv {
namespace {

using testing::Counter;
using testing::counters;

class EveryCounterFromEverySquare : public ::testing::TestWithParam<Counter> {};

// The other six slots stand on squares of the same board near the piece,
// many on its lines, so that reading a wrong slot or stopping a ray at a
// hidden piece changes the result.
void placeOtherSlots(State& s, const Counter& c, int f, int r) {
  const testing::BoardSize b = testing::sizeOf(c.board);
  for (int n = 1; n <= 7; ++n) {
    if (n == c.slot) continue;
    s.slotFile(n) = static_cast<std::int16_t>((f - 1 + n) % b.files + 1);
    s.slotRow(n) = static_cast<std::int16_t>(n % 2 ? r : (r - 1 + n) % b.rows + 1);
  }
}

TEST_P(EveryCounterFromEverySquare, AddsOneAtItsPatternAndChangesNothingElse) {
  const Counter& c = GetParam();
  const testing::BoardSize b = testing::sizeOf(c.board);
  for (int f = 1; f <= b.files; ++f) {
    for (int r = 1; r <= b.rows; ++r) {
      HeadlessRuntime rt;
      Game g(rt);
      testing::fillWithMarkers(g.st);
      placeOtherSlots(g.st, c, f, r);
      g.st.slotFile(c.slot) = static_cast<std::int16_t>(f);
      g.st.slotRow(c.slot) = static_cast<std::int16_t>(r);

      testing::Snapshot expected = testing::snapshot(g.st);
      for (const auto& square : testing::patternOf(c, f, r)) expected.countGrid(c.board)[square] += 1;
      if (c.rays != testing::Rays::None) expected.scalar("COUNT") = testing::countLeft(c, f, r);

      c.proc(g);
      EXPECT_EQ(testing::differences(expected, testing::snapshot(g.st)), "")
          << c.name << " on (" << f << ", " << r << ")";
      EXPECT_TRUE(rt.dialogs().empty()) << c.name << " on (" << f << ", " << r << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Counters, EveryCounterFromEverySquare, ::testing::ValuesIn(counters()),
                         [](const ::testing::TestParamInfo<Counter>& p) { return std::string(p.param.name); });

// The independent statements themselves, on the figures the game's rules
// give: a wrong statement would let a wrong counter pass above.
TEST(CounterCatalogue, ElephantPointsAreTheFourteenOfTheBoard) {
  testing::SquareSet points;
  for (int f = 0; f <= 10; ++f)
    for (int r = 0; r <= 11; ++r)
      if (testing::elephantPoint(f, r)) points.insert({f, r});
  const testing::SquareSet topSide{{3, 1}, {7, 1}, {1, 3}, {5, 3}, {9, 3}, {3, 5}, {7, 5}};
  const testing::SquareSet bottomSide{{3, 6}, {7, 6}, {1, 8}, {5, 8}, {9, 8}, {3, 10}, {7, 10}};
  testing::SquareSet both = topSide;
  both.insert(bottomSide.begin(), bottomSide.end());
  EXPECT_EQ(points, both);
}

TEST(CounterCatalogue, AdvisorPointsAreThePalaceCentresAndCorners) {
  testing::SquareSet points;
  for (int f = 0; f <= 10; ++f)
    for (int r = 0; r <= 11; ++r)
      if (testing::advisorPoint(f, r)) points.insert({f, r});
  EXPECT_EQ(points,
            (testing::SquareSet{{4, 1}, {6, 1}, {5, 2}, {4, 3}, {6, 3}, {4, 8}, {6, 8}, {5, 9}, {4, 10}, {6, 10}}));
}

}  // namespace
}  // namespace marv
