// Hiding the pieces: the forbidden-difference tables, the rule on every
// accepted set, the exact random draws, and exhaustive counts of the
// placements each variant accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "puzzles/variant.h"
#include "screen/headless_runtime.h"
#include "shell/main_program.h"

namespace marv {
namespace {

// Coordinates are 1-based files and rows, as squaresOf builds them; the defaulted equality and
// ordering let whole placements be compared with EXPECT_EQ and squares be kept in std::set.
struct Square {
  int file;
  int row;
  bool operator==(const Square&) const = default;
  auto operator<=>(const Square&) const = default;
};

// Cell ids as each grid numbers its squares, stated afresh for the tests.
int chessId(Square q) { return 100 + 8 * (q.file - 1) + q.row; }
// Xiangqi counts along the rows with a stride of 9, while chess and shogi count down the files:
// file 2, row 1 is 102 in xiangqi but 109 in chess.
int xiangqiId(Square q) { return 100 + 9 * (q.row - 1) + q.file; }
int shogiId(Square q) { return 100 + 9 * (q.file - 1) + q.row; }

// The same file, the same row, a diagonal, or a knight's leap. A square paired with itself also
// passes, since df is 0.
bool inLineOrLeap(Square a, Square b) {
  const int df = std::abs(a.file - b.file);
  const int dr = std::abs(a.row - b.row);
  return df == 0 || dr == 0 || df == dr || (df == 1 && dr == 2) || (df == 2 && dr == 1);
}

// Pairs a variant with the id function its difference table was built from. Makruk reuses the
// chess numbering.
struct Geometry {
  const Variant* variant;
  int (*id)(Square);
};

const Geometry kGeometries[] = {
    {&kChessVariant, chessId}, {&kMakrukVariant, chessId}, {&kXiangqiVariant, xiangqiId}, {&kShogiVariant, shogiId}};

// The order is file-major (file 1, rows 1..rows, then file 2). acceptedPerFirstSquare's counts
// line up index for index with this order.
std::vector<Square> squaresOf(const Variant& v) {
  std::vector<Square> all;
  for (int f = 1; f <= v.files; ++f)
    for (int r = 1; r <= v.rows; ++r) all.push_back({f, r});
  return all;
}

// The id differences of two squares in line or a leap apart, from the geometry.
std::set<int> derivedDiffs(const Geometry& geo) {
  // Every square is also paired with itself, so difference 0 always lands in the set. This makes a
  // repeated square forbidden wherever the set is used.
  std::set<int> diffs;
  for (Square a : squaresOf(*geo.variant))
    for (Square b : squaresOf(*geo.variant))
      if (inLineOrLeap(a, b)) diffs.insert(std::abs(geo.id(a) - geo.id(b)));
  return diffs;
}

// Two checks per variant: the table holds no duplicate entries, since the set and the vector are
// the same size, and it equals the differences derived from the geometry.
TEST(HidingRule, EachDifferenceTableHoldsExactlyTheDifferencesOfSquaresInLineOrALeapApart) {
  for (const Geometry& geo : kGeometries) {
    const std::set<int> table(geo.variant->diffs.begin(), geo.variant->diffs.end());
    EXPECT_EQ(table.size(), geo.variant->diffs.size()) << geo.variant->name;
    EXPECT_EQ(table, derivedDiffs(geo)) << geo.variant->name;
  }
  EXPECT_EQ(kChessVariant.diffs.size(), 31u);
  EXPECT_EQ(kMakrukVariant.diffs.size(), 31u);
  EXPECT_EQ(kXiangqiVariant.diffs.size(), 35u);
  EXPECT_EQ(kShogiVariant.diffs.size(), 34u);
}

// The xiangqi point lists, written out again here: the order decides which
// point a random value yields.
const std::vector<Square> kGeneralPoints = {{4, 10}, {5, 10}, {6, 10}, {4, 9}, {5, 9}, {6, 9}, {4, 8}, {5, 8}, {6, 8},
                                            {4, 3},  {5, 3},  {6, 3},  {4, 2}, {5, 2}, {6, 2}, {4, 1}, {5, 1}, {6, 1}};
// As with the general points, the index a random value picks depends on this order.
const std::vector<Square> kAdvisorPoints = {{4, 1}, {6, 1}, {5, 2}, {4, 3},  {6, 3},
                                            {4, 8}, {6, 8}, {5, 9}, {4, 10}, {6, 10}};
const std::vector<Square> kElephantPoints = {{1, 3}, {1, 8}, {3, 1}, {3, 5}, {3, 6},  {3, 10}, {5, 3},
                                             {5, 8}, {7, 1}, {7, 5}, {7, 6}, {7, 10}, {9, 3},  {9, 8}};

// Where each figure's square may come from.
std::vector<Square> candidates(const Variant& v, int figureIndex) {
  // Only the three palace and elephant draws use fixed lists. Any other figure may stand anywhere
  // on the grid.
  switch (v.figures[static_cast<std::size_t>(figureIndex)].squareDraw) {
    case SquareDraw::GeneralPoints: return kGeneralPoints;
    case SquareDraw::AdvisorPoints: return kAdvisorPoints;
    case SquareDraw::ElephantPoints: return kElephantPoints;
    case SquareDraw::AnySquare: break;
  }
  return squaresOf(v);
}

// The constructor runs startUp once. Each hide() then reseeds the runtime's random source, hides
// the pieces, and reads back one square per figure, in figure order.
class Hiding : public ::testing::Test {
 protected:
  Hiding() { startUp(game); }
  std::vector<Square> hide(const Variant& v, std::uint32_t state) {
    rt.random().setState(state);
    hidePieces(game, v);
    std::vector<Square> hidden;
    for (const Figure& f : v.figures) hidden.push_back({s.slotFile(f.slot), s.slotRow(f.slot)});
    return hidden;
  }
  // rt must be declared before game, because game is constructed from rt and members are
  // initialised in declaration order. s is a reference into game.
  HeadlessRuntime rt;
  Game game{rt};
  State& s = game.st;
};

TEST_F(Hiding, EveryAcceptedSetKeepsTheRuleAndEachPieceOnItsPoints) {
  for (const Geometry& geo : kGeometries) {
    const Variant& v = *geo.variant;
    const std::set<int> forbidden = derivedDiffs(geo);
    // There are 300 reseeded hides per variant. The multiplier spreads the starting states across
    // the range.
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
      const auto hidden = hide(v, seed * 55711u + 7u);
      for (std::size_t i = 0; i < hidden.size(); ++i) {
        const auto allowed = candidates(v, static_cast<int>(i));
        // The piece must sit on one of its own candidate squares.
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), hidden[i]), allowed.end()) << v.name << " seed " << seed;
        for (std::size_t j = 0; j < i; ++j) {
          // Each new piece is checked against every earlier one, both by geometry and by id
          // difference.
          EXPECT_FALSE(inLineOrLeap(hidden[i], hidden[j])) << v.name << " seed " << seed;
          EXPECT_FALSE(forbidden.count(std::abs(geo.id(hidden[i]) - geo.id(hidden[j])))) << v.name << " seed " << seed;
        }
      }
    }
  }
  EXPECT_TRUE(rt.dialogs().empty());
  EXPECT_EQ(s.COUNT, 0);
}

// Values planted in slots the variant leaves out must come through a hide unchanged.
TEST_F(Hiding, MakrukAndShogiLeaveTheSlotsTheyDoNotUseAlone) {
  s.DC3X = 77;
  s.DC3Y = -5;
  hide(kMakrukVariant, 1234);
  EXPECT_EQ(s.DC3X, 77);
  EXPECT_EQ(s.DC3Y, -5);
  s.DC2X = 11;
  s.DC4Y = 12;
  hide(kShogiVariant, 1234);
  EXPECT_EQ(s.DC2X, 11);
  EXPECT_EQ(s.DC4Y, 12);
}

// Replays the random sequence from `state` with the hiding procedure written
// out afresh: every pick is a + floor(m * s / 2^24) from one value, the file
// before the row, each new square tested against every earlier one at once.
std::vector<Square> replay(const Geometry& geo, std::uint32_t state, std::uint32_t& finalState) {
  const Variant& v = *geo.variant;
  const std::set<int> forbidden = derivedDiffs(geo);
  // A separate RandomSource starts from the same state, so the replay never disturbs the fixture's
  // runtime.
  RandomSource random;
  random.setState(state);
  // With s = 0.5 and m = 10, pick(1, 10) gives 1 + floor(5) = 6.
  const auto pick = [&](int a, int m) { return a + static_cast<int>(std::floor(m * random.next())); };
  const auto draw = [&](int k) -> Square {
    const auto points = candidates(v, k);
    // A list that is not the size of the whole grid is a point list. It is indexed by pick(1,
    // size) - 1, so the 10 advisor points map to indices 0..9.
    if (points.size() != static_cast<std::size_t>(v.files * v.rows))
      return points[static_cast<std::size_t>(pick(1, static_cast<int>(points.size())) - 1)];
    // The file goes into a local first, which fixes that its random value is taken before the
    // row's.
    const int file = pick(1, v.files);
    return {file, pick(1, v.rows)};
  };
  const int n = static_cast<int>(v.figures.size());
  std::vector<Square> hidden;
  // A kept first square is drawn once, outside the retry loop, and is never redrawn.
  if (v.keepsFirstSlot) hidden.push_back(draw(0));
  const std::size_t kept = hidden.size();
  // On a forbidden difference the loop stops after that draw. The resize throws away everything
  // past the kept square, and the next pass redraws from there. The rejected draws still use up
  // random values.
  for (bool accepted = false; !accepted;) {
    hidden.resize(kept);
    accepted = true;
    for (int k = static_cast<int>(kept); k < n && accepted; ++k) {
      const Square q = draw(k);
      for (const Square& earlier : hidden)
        if (forbidden.count(std::abs(geo.id(q) - geo.id(earlier)))) accepted = false;
      hidden.push_back(q);
    }
  }
  // The state after the last draw lets the test check that no extra values were taken.
  finalState = random.state();
  return hidden;
}

TEST_F(Hiding, TakesExactlyTheRandomDrawsOfTheRule) {
  for (const Geometry& geo : kGeometries) {
    // The states include 0 and 16777215, the two ends of a 24-bit state.
    for (std::uint32_t state : {0u, 327680u, 12345678u, 16777215u, 999999u}) {
      std::uint32_t expectedFinal = 0;
      const auto expected = replay(geo, state, expectedFinal);
      EXPECT_EQ(hide(*geo.variant, state), expected) << geo.variant->name << " from " << state;
      EXPECT_EQ(rt.random().state(), expectedFinal) << geo.variant->name << " from " << state;
      // The last test walked the whole table without a match.
      EXPECT_EQ(s.INDEX, static_cast<int>(geo.variant->diffs.size()) + 1) << geo.variant->name;
    }
  }
}

TEST_F(Hiding, TheFirstSlotKeepsTheFirstSquareDrawn) {
  for (const Geometry& geo : kGeometries) {
    const Variant& v = *geo.variant;
    // The first random value picks the file and the second the row, with nothing drawn before
    // them.
    if (!v.keepsFirstSlot) continue;  // xiangqi redraws all five
    for (std::uint32_t state = 1; state < 40; ++state) {
      RandomSource random;
      random.setState(state * 100003u);
      const int file = 1 + static_cast<int>(std::floor(v.files * random.next()));
      const int row = 1 + static_cast<int>(std::floor(v.rows * random.next()));
      EXPECT_EQ(hide(v, state * 100003u)[0], (Square{file, row})) << v.name;
    }
  }
}

// At the largest value, chess gives 1 + floor(8 · (2^24 − 1)/2^24) = 1 + 7 = 8, and shogi gives 9.
// At the value 0 both give file 1.
TEST_F(Hiding, TheLargestAndSmallestRandomValuesPickTheEndsOfTheRange) {
  struct Case {
    std::uint32_t state;  // the state before the value drawn
    const Variant* variant;
    int file;
  };
  // 12895468 steps to 2^24 - 1, 13497921 steps to 0.
  const Case cases[] = {{12895468, &kChessVariant, 8},
                        {12895468, &kShogiVariant, 9},
                        {13497921, &kChessVariant, 1},
                        {13497921, &kShogiVariant, 1}};
  for (const Case& c : cases) {
    rt.random().setState(c.state);
    hidePieces(game, *c.variant);
    EXPECT_EQ(s.DC1X, c.file) << c.variant->name << " from " << c.state;
  }
}

// Counts, for every square of the first piece, the ordered choices of the
// other pieces' squares that the rule accepts.
std::vector<int> acceptedPerFirstSquare(const Geometry& geo, const std::vector<Square>& firstSquares) {
  const Variant& v = *geo.variant;
  const std::set<int> forbidden = derivedDiffs(geo);
  const int n = static_cast<int>(v.figures.size());
  // pools[k] holds figure k's candidates. Entry 0 is never read, because the caller supplies the
  // first square.
  std::vector<std::vector<Square>> pools;
  for (int k = 0; k < n; ++k) pools.push_back(candidates(v, k));
  std::vector<int> counts;
  std::vector<Square> chosen;
  // Since 0 is in the forbidden set, a square already chosen is rejected as well.
  const auto fits = [&](Square q) {
    for (const Square& c : chosen)
      if (forbidden.count(std::abs(geo.id(q) - geo.id(c)))) return false;
    return true;
  };
  // The std::function lets the lambda call itself. It adds up the accepted completions
  // depth-first, pushing and popping chosen around each branch.
  std::function<int(int)> count = [&](int k) -> int {
    if (k == n) return 1;
    int total = 0;
    for (Square q : pools[static_cast<std::size_t>(k)]) {
      if (!fits(q)) continue;
      chosen.push_back(q);
      total += count(k + 1);
      chosen.pop_back();
    }
    return total;
  };
  for (Square first : firstSquares) {
    // Resetting chosen for each first square keeps earlier branches from leaking in. count(1)
    // starts with the second figure.
    chosen = {first};
    counts.push_back(count(1));
  }
  return counts;
}

TEST(HidingCounts, EveryKingSquareAdmitsTheStatedNumbersOfPlacements) {
  struct Case {
    const Geometry& geo;
    int fewest;
    std::set<Square> fewestAt;
    int most;
    std::set<Square> mostAt;
  };
  // Xiangqi, kGeometries[2], has its own test below, because its general may stand only on the
  // palace points.
  const Case cases[] = {
      {kGeometries[0], 384, {{2, 2}, {2, 3}, {7, 6}, {7, 7}}, 1392, {{1, 1}, {1, 2}, {8, 7}, {8, 8}}},
      {kGeometries[1], 504, {{3, 3}, {6, 6}}, 1290, {{1, 1}, {1, 2}, {8, 7}, {8, 8}}},
      {kGeometries[3], 6048, {{2, 2}, {2, 3}, {8, 7}, {8, 8}}, 19944, {{1, 1}, {1, 2}, {9, 8}, {9, 9}}},
  };
  for (const Case& c : cases) {
    const auto squares = squaresOf(*c.geo.variant);
    const auto counts = acceptedPerFirstSquare(c.geo, squares);
    const int fewest = *std::min_element(counts.begin(), counts.end());
    const int most = *std::max_element(counts.begin(), counts.end());
    std::set<Square> fewestAt;
    std::set<Square> mostAt;
    // counts[i] belongs to squares[i], since both follow squaresOf's order. Ties go into the sets,
    // so every square with the extreme count is checked.
    for (std::size_t i = 0; i < squares.size(); ++i) {
      if (counts[i] == fewest) fewestAt.insert(squares[i]);
      if (counts[i] == most) mostAt.insert(squares[i]);
    }
    EXPECT_EQ(fewest, c.fewest) << c.geo.variant->name;
    EXPECT_EQ(fewestAt, c.fewestAt) << c.geo.variant->name;
    EXPECT_EQ(most, c.most) << c.geo.variant->name;
    EXPECT_EQ(mostAt, c.mostAt) << c.geo.variant->name;
  }
}

TEST(HidingCounts, XiangqiAcceptsExactlyTheStatedSets) {
  const Geometry& geo = kGeometries[2];
  // Only the 18 general points serve as first squares. The rows 8 to 10 hold half of the 5480
  // sets.
  const auto counts = acceptedPerFirstSquare(geo, kGeneralPoints);
  int total = 0;
  int generalBelow = 0;
  for (std::size_t i = 0; i < kGeneralPoints.size(); ++i) {
    total += counts[i];
    if (kGeneralPoints[i].row >= 8) generalBelow += counts[i];
  }
  EXPECT_EQ(total, 5480);
  EXPECT_EQ(generalBelow, 2740);
}

TEST_F(Hiding, TheXiangqiGeneralAndAdvisorTakeOppositePalacesAndTheElephantNeverAPalacePoint) {
  std::set<Square> elephantSquares;
  for (std::uint32_t seed = 0; seed < 400; ++seed) {
    const auto hidden = hide(kXiangqiVariant, seed * 40503u + 1u);
    // One piece has row ≤ 3 and the other does not, so they stand in opposite palaces.
    EXPECT_NE(hidden[0].row <= 3, hidden[1].row <= 3) << "seed " << seed;
    elephantSquares.insert(hidden[2]);
  }
  EXPECT_FALSE(elephantSquares.count({5, 3}));
  EXPECT_FALSE(elephantSquares.count({5, 8}));
  // Two of the 14 elephant points never appear and the set holds 12, so over 400 seeds every other
  // elephant point appears at least once.
  EXPECT_EQ(elephantSquares.size(), 12u);
}

}  // namespace
}  // namespace marv
