// The counters on the squares the game's rules single out: corners, edges,
// centres, the river and the palaces, the counts by square that the rules
// tabulate, COUNT where a ray counter's last ray is known, other hidden
// pieces that block nothing, and counters that add up.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "screen/headless_runtime.h"
#include "tests/counting/counter_catalogue.h"

namespace marv {
namespace {

using testing::Board;
using testing::Counter;
using testing::counterNamed;
using testing::SquareSet;

// The squares from (f1, r1) to (f2, r2) along a file, a row or a diagonal.
SquareSet line(int f1, int r1, int f2, int r2) {
  // df and dr are the signs of the two differences (-1, 0 or +1), so line(2, 3, 4, 1) steps (+1,
  // -1) through (2, 3), (3, 2) and (4, 1), and line(1, 6, 1, 6) is the one square (1, 6). The two
  // ends must share a file, a row or a diagonal, or the walk never reaches (f2, r2).
  const int df = (f2 > f1) - (f2 < f1), dr = (r2 > r1) - (r2 < r1);
  SquareSet set{{f1, r1}};
  // The step is taken inside insert, so the start square is already in the set and the end square
  // is added last.
  for (int f = f1, r = r1; f != f2 || r != r2;) set.insert({f += df, r += dr});
  return set;
}

// A set union that takes `a` by value, so the caller's set is left as it was; a square on two
// lines is held once.
SquareSet operator+(SquareSet a, const SquareSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Each square with its count, file by file, from a fresh (all 0) state.
std::map<std::pair<int, int>, int> boardCounts(State& s, Board b) {
  // Only non-zero cells are kept, so the result compares directly with ones(); the loops start at
  // 1, so the subscript-0 cells are never read.
  std::map<std::pair<int, int>, int> counts;
  const testing::BoardSize n = testing::sizeOf(b);
  for (int f = 1; f <= n.files; ++f)
    for (int r = 1; r <= n.rows; ++r) {
      // Any board other than chess and xiangqi reads the shogi grid.
      const int v = b == Board::Chess     ? s.CHESSCOUNT.get(f, r)
                    : b == Board::Xiangqi ? s.XIANGQICOUNT.get(f, r)
                                          : s.SHOGICOUNT.get(f, r);
      if (v != 0) counts[{f, r}] = v;
    }
  return counts;
}

// The counts one call of one counter must leave on a fresh state: 1 on each attacked square and
// nothing elsewhere.
std::map<std::pair<int, int>, int> ones(const SquareSet& squares) {
  std::map<std::pair<int, int>, int> counts;
  for (const auto& sq : squares) counts[sq] = 1;
  return counts;
}

// For the tests that build up one state over several calls; each TEST_F gets its own rt and g, so
// grids start at 0.
class CounterCase : public ::testing::Test {
 protected:
  // Slot numbers other than 1..6 reach slot 7 through slotPair's default branch.
  void place(int slot, int f, int r) {
    g.st.slotFile(slot) = static_cast<std::int16_t>(f);
    g.st.slotRow(slot) = static_cast<std::int16_t>(r);
  }
  // counterNamed aborts on an unknown name; the piece goes into the counter's own slot before the
  // counter runs.
  void run(const char* name, int f, int r) {
    const Counter& c = counterNamed(name);
    place(c.slot, f, r);
    c.proc(g);
  }
  // rt is declared before g, so it already exists when g is constructed from it.
  HeadlessRuntime rt;
  Game g{rt};
};

// A step counter must leave COUNT at this value; a ray counter overwrites it with a ray length,
// which is never negative.
constexpr int kEntryCount = -9;  // COUNT on entry: the counters must not depend on it
// A length COUNT can never take, so it can mark "COUNT must still be kEntryCount".
constexpr int kUnchanged = INT_MIN;

struct Case {
  const char* counter;
  int file, row;
  SquareSet targets;
  // As lastRay gives it: QUEENCOUNT on (1, 4) stands on the left edge, its last ray runs up
  // through rows 3, 2 and 1, so COUNT is 3; from (1, 1) it runs right over files 2..8, so COUNT is
  // 7.
  int countAfter = kUnchanged;  // COUNT afterwards, where the walking order fixes it
};

TEST_F(CounterCase, AddsAtTheStatedSquares) {
  const Case cases[] = {
      // Step counters: corner, centre, edge.
      {"KINGCOUNT", 1, 1, {{2, 1}, {1, 2}, {2, 2}}},
      {"KINGCOUNT", 4, 4, {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}},
      {"KINGCOUNT", 8, 5, {{7, 4}, {8, 4}, {7, 5}, {7, 6}, {8, 6}}},
      {"SEEDCOUNT", 8, 1, {{7, 2}}},
      {"SEEDCOUNT", 5, 5, {{4, 4}, {6, 4}, {4, 6}, {6, 6}}},
      {"SHOKINGCOUNT", 1, 1, {{2, 1}, {1, 2}, {2, 2}}},
      {"SHOKINGCOUNT", 1, 5, {{1, 4}, {2, 4}, {2, 5}, {2, 6}, {1, 6}}},
      {"SHOKINGCOUNT", 9, 9, {{8, 8}, {9, 8}, {8, 9}}},
      // Ray counters, with the ray walked last.
      {"QUEENCOUNT", 1, 1, line(2, 1, 8, 1) + line(1, 2, 1, 8) + line(2, 2, 8, 8), 7},
      {"QUEENCOUNT", 1, 4, line(1, 1, 1, 3) + line(1, 5, 1, 8) + line(2, 4, 8, 4) + line(2, 3, 4, 1) + line(2, 5, 5, 8),
       3},
      {"QUEENCOUNT", 4, 5,
       line(1, 5, 3, 5) + line(5, 5, 8, 5) + line(4, 1, 4, 4) + line(4, 6, 4, 8) + line(1, 2, 3, 4) + line(5, 6, 7, 8) +
           line(1, 8, 3, 6) + line(5, 4, 8, 1),
       4},
      {"BISHOPCOUNT", 8, 8, line(1, 1, 7, 7), 7},
      {"BISHOPCOUNT", 1, 4, line(2, 3, 4, 1) + line(2, 5, 5, 8), 3},
      {"BISHOPCOUNT", 2, 7, line(1, 6, 1, 6) + line(1, 8, 1, 8) + line(3, 8, 3, 8) + line(3, 6, 8, 1), 6},
      {"ROOKCOUNT", 8, 1, line(1, 1, 7, 1) + line(8, 2, 8, 8), 7},
      {"ROOKCOUNT", 9, 5, {}},  // off the chess board, though on the xiangqi one
      {"CHARIOTCOUNT", 9, 10, line(1, 10, 8, 10) + line(9, 1, 9, 9), 8},
      {"CHARIOTCOUNT", 5, 10, line(1, 10, 4, 10) + line(6, 10, 9, 10) + line(5, 1, 5, 9), 4},
      {"CHARIOTCOUNT", 9, 5, line(1, 5, 8, 5) + line(9, 1, 9, 4) + line(9, 6, 9, 10), 5},
      {"SHOBISHOPCOUNT", 1, 1, line(2, 2, 9, 9), 8},
      {"SHOBISHOPCOUNT", 9, 1, line(8, 2, 1, 9), 8},
      {"SHOBISHOPCOUNT", 5, 5, line(1, 1, 4, 4) + line(6, 6, 9, 9) + line(1, 9, 4, 6) + line(6, 4, 9, 1), 4},
      {"SHOROOKCOUNT", 1, 1, line(2, 1, 9, 1) + line(1, 2, 1, 9), 8},
      {"SHOROOKCOUNT", 5, 5, line(1, 5, 4, 5) + line(6, 5, 9, 5) + line(5, 1, 5, 4) + line(5, 6, 5, 9), 4},
      {"STEEDCOUNT", 1, 1, line(2, 2, 9, 9) + SquareSet{{2, 1}, {1, 2}}, 8},
      {"STEEDCOUNT", 1, 5, line(2, 4, 5, 1) + line(2, 6, 5, 9) + SquareSet{{1, 4}, {2, 5}, {1, 6}}, 4},
      {"STEEDCOUNT", 5, 5,
       line(1, 1, 4, 4) + line(6, 6, 9, 9) + line(1, 9, 4, 6) + line(6, 4, 9, 1) +
           SquareSet{{4, 5}, {6, 5}, {5, 4}, {5, 6}},
       4},
      {"DRAGONCOUNT", 1, 1, line(1, 2, 1, 9) + line(2, 1, 9, 1) + SquareSet{{2, 2}}, 8},
      {"DRAGONCOUNT", 5, 9, line(1, 9, 4, 9) + line(6, 9, 9, 9) + line(5, 1, 5, 8) + SquareSet{{4, 8}, {6, 8}}, 4},
      {"DRAGONCOUNT", 5, 5,
       line(1, 5, 4, 5) + line(6, 5, 9, 5) + line(5, 1, 5, 4) + line(5, 6, 5, 9) +
           SquareSet{{4, 4}, {6, 4}, {4, 6}, {6, 6}},
       4},
      // Leap counters: corners and edges clip, the river changes nothing.
      {"KNIGHTCOUNT", 1, 1, {{3, 2}, {2, 3}}},
      {"KNIGHTCOUNT", 2, 8, {{1, 6}, {3, 6}, {4, 7}}},
      {"KNIGHTCOUNT", 7, 8, {{5, 7}, {6, 6}, {8, 6}}},
      {"KNIGHTCOUNT", 4, 4, {{2, 3}, {2, 5}, {3, 2}, {3, 6}, {5, 2}, {5, 6}, {6, 3}, {6, 5}}},
      {"HORSECOUNT", 2, 10, {{1, 8}, {3, 8}, {4, 9}}},
      {"HORSECOUNT", 9, 10, {{8, 8}, {7, 9}}},
      {"HORSECOUNT", 5, 5, {{4, 3}, {6, 3}, {3, 4}, {7, 4}, {3, 6}, {7, 6}, {4, 7}, {6, 7}}},
      // Palace and elephant counters.
      {"GENERALCOUNT", 5, 3, {{5, 2}, {4, 3}, {6, 3}}},  // not (5, 4), outside the palace
      {"GENERALCOUNT", 5, 9, {{5, 8}, {4, 9}, {6, 9}, {5, 10}}},
      {"GENERALCOUNT", 4, 10, {{4, 9}, {5, 10}}},
      {"GENERALCOUNT", 4, 4, {}},
      {"GENERALCOUNT", 3, 2, {}},
      {"GENERALCOUNT", 5, 5, {}},
      {"GENERALCOUNT", 5, 7, {}},
      {"ADVISORCOUNT", 6, 10, {{5, 9}}},
      {"ADVISORCOUNT", 5, 2, {{4, 1}, {6, 1}, {4, 3}, {6, 3}}},
      {"ADVISORCOUNT", 5, 1, {}},
      {"ADVISORCOUNT", 4, 2, {}},
      {"ADVISORCOUNT", 5, 4, {}},
      {"ELEPHANTCOUNT", 5, 3, {{3, 1}, {7, 1}, {3, 5}, {7, 5}}},
      {"ELEPHANTCOUNT", 5, 8, {{3, 6}, {7, 6}, {3, 10}, {7, 10}}},
      {"ELEPHANTCOUNT", 7, 5, {{5, 3}, {9, 3}}},  // not (5, 7) or (9, 7), across the river
      {"ELEPHANTCOUNT", 3, 5, {{1, 3}, {5, 3}}},
      {"ELEPHANTCOUNT", 3, 6, {{1, 8}, {5, 8}}},
      {"ELEPHANTCOUNT", 2, 2, {}},
      {"ELEPHANTCOUNT", 5, 5, {}},
      {"ELEPHANTCOUNT", 4, 4, {}},
  };
  // A new runtime and game for each case, so no counts carry over from the case before.
  for (const Case& c : cases) {
    HeadlessRuntime runtime;
    Game game(runtime);
    const Counter& counter = counterNamed(c.counter);
    // Set before the counter runs, so a step counter that touches COUNT at all shows up in the
    // second check.
    game.st.COUNT = kEntryCount;
    game.st.slotFile(counter.slot) = static_cast<std::int16_t>(c.file);
    game.st.slotRow(counter.slot) = static_cast<std::int16_t>(c.row);
    counter.proc(game);
    const std::string where =
        std::string(c.counter) + " on (" + std::to_string(c.file) + ", " + std::to_string(c.row) + ")";
    // The whole board is compared, so an extra square, a missing one or a square added twice
    // fails, not only the listed targets.
    EXPECT_EQ(boardCounts(game.st, counter.board), ones(c.targets)) << where;
    EXPECT_EQ(game.st.COUNT, c.countAfter == kUnchanged ? kEntryCount : c.countAfter) << where;
    // The counter must open no dialog on any of these squares.
    EXPECT_TRUE(runtime.dialogs().empty()) << where;
  }
}

// How many squares one call adds at, by the square the piece stands on.
TEST_F(CounterCase, SquaresAddedBySquareMatchTheTabulatedCounts) {
  // Rows from the top, files from the left.
  const int knight[8][8] = {{2, 3, 4, 4, 4, 4, 3, 2}, {3, 4, 6, 6, 6, 6, 4, 3}, {4, 6, 8, 8, 8, 8, 6, 4},
                            {4, 6, 8, 8, 8, 8, 6, 4}, {4, 6, 8, 8, 8, 8, 6, 4}, {4, 6, 8, 8, 8, 8, 6, 4},
                            {3, 4, 6, 6, 6, 6, 4, 3}, {2, 3, 4, 4, 4, 4, 3, 2}};
  // Indexed [row - 1][file - 1], rows from the top: horse[0][1] is 3, the horse on file 2 of the
  // top row.
  const int horse[10][9] = {{2, 3, 4, 4, 4, 4, 4, 3, 2}, {3, 4, 6, 6, 6, 6, 6, 4, 3}, {4, 6, 8, 8, 8, 8, 8, 6, 4},
                            {4, 6, 8, 8, 8, 8, 8, 6, 4}, {4, 6, 8, 8, 8, 8, 8, 6, 4}, {4, 6, 8, 8, 8, 8, 8, 6, 4},
                            {4, 6, 8, 8, 8, 8, 8, 6, 4}, {4, 6, 8, 8, 8, 8, 8, 6, 4}, {3, 4, 6, 6, 6, 6, 6, 4, 3},
                            {2, 3, 4, 4, 4, 4, 4, 3, 2}};
  // d: distance from the nearest edge; corner: on two edges at once.
  const auto ring = [](int f, int r, int w, int h) { return std::min({f - 1, w - f, r - 1, h - r}); };
  // True only on the four corner squares; ring gives 0 on every edge square, corners included, so
  // the figures test corner first.
  const auto corner = [](int f, int r, int w, int h) { return (f == 1 || f == w) && (r == 1 || r == h); };
  // An elephant on file 5 reaches four points, any other point two, and a square that is not a
  // point nothing: (1, 3) reaches only (3, 1) and (3, 5).
  const auto elephantFigure = [](int f, int r) {
    if (!testing::elephantPoint(f, r)) return 0;
    return f == 5 ? 4 : 2;
  };
  // off is the distance in steps from the palace centre, (5, 2) or (5, 9): 0 at the centre, 1 at a
  // side midpoint, 2 at a corner. (4, 10) gives 1 + 1 = 2, a corner, so the general counts 2 there
  // and the advisor 1.
  const auto palaceFigure = [](int f, int r, int centre, int side, int cornerCount) {
    if (!testing::inPalace(f, r)) return 0;
    // inPalace already holds, so r <= 3 picks the top palace and any other row the bottom one.
    const int off = std::abs(f - 5) + std::abs(r - (r <= 3 ? 2 : 9));
    return off == 0 ? centre : off == 1 ? side : cornerCount;
  };
  struct Figures {
    const char* counter;
    std::function<int(int f, int r)> squares;
  };
  // The ray figures grow by two for each ring inward: QUEENCOUNT counts 21 from any edge square
  // and 27 from (4, 4), where d is 3; BISHOPCOUNT counts 13 there.
  const Figures figures[] = {
      {"KINGCOUNT", [&](int f, int r) { return corner(f, r, 8, 8)      ? 3
                                               : ring(f, r, 8, 8) == 0 ? 5
                                                                       : 8; }},
      {"SEEDCOUNT", [&](int f, int r) { return corner(f, r, 8, 8)      ? 1
                                               : ring(f, r, 8, 8) == 0 ? 2
                                                                       : 4; }},
      {"QUEENCOUNT", [&](int f, int r) { return 21 + 2 * ring(f, r, 8, 8); }},
      {"BISHOPCOUNT", [&](int f, int r) { return 7 + 2 * ring(f, r, 8, 8); }},
      {"ROOKCOUNT", [](int, int) { return 14; }},
      {"KNIGHTCOUNT", [&](int f, int r) { return knight[r - 1][f - 1]; }},
      {"HORSECOUNT", [&](int f, int r) { return horse[r - 1][f - 1]; }},
      {"CHARIOTCOUNT", [](int, int) { return 17; }},
      {"GENERALCOUNT", [&](int f, int r) { return palaceFigure(f, r, 4, 3, 2); }},
      {"ADVISORCOUNT", [&](int f, int r) { return palaceFigure(f, r, 4, 0, 1); }},
      {"ELEPHANTCOUNT", elephantFigure},
      {"SHOKINGCOUNT", [&](int f, int r) { return corner(f, r, 9, 9)      ? 3
                                                  : ring(f, r, 9, 9) == 0 ? 5
                                                                          : 8; }},
      {"SHOBISHOPCOUNT", [&](int f, int r) { return 8 + 2 * ring(f, r, 9, 9); }},
      {"SHOROOKCOUNT", [](int, int) { return 16; }},
      {"STEEDCOUNT",
       [&](int f, int r) {
         // d is 4 at the centre of the 9 x 9 board.
         const int d = ring(f, r, 9, 9);
         // Diagonal rays plus orthogonal neighbours: a corner has 8 + 2, an edge square 8 + 3, an
         // inner square 8 + 2d + 4, which gives 20 on (5, 5).
         return corner(f, r, 9, 9) ? 10 : d == 0 ? 11 : 8 + 2 * d + 4;
       }},
      {"DRAGONCOUNT", [&](int f, int r) { return corner(f, r, 9, 9)      ? 17
                                                 : ring(f, r, 9, 9) == 0 ? 18
                                                                         : 20; }},
  };
  // Every square of the counter's board, each from its own fresh game.
  for (const Figures& fig : figures) {
    const Counter& c = counterNamed(fig.counter);
    const testing::BoardSize n = testing::sizeOf(c.board);
    for (int f = 1; f <= n.files; ++f)
      for (int r = 1; r <= n.rows; ++r) {
        HeadlessRuntime runtime;
        Game game(runtime);
        game.st.slotFile(c.slot) = static_cast<std::int16_t>(f);
        game.st.slotRow(c.slot) = static_cast<std::int16_t>(r);
        c.proc(game);
        int total = 0;
        // The values are summed, not the squares counted, so a square added twice also breaks the
        // figure.
        for (const auto& [square, v] : boardCounts(game.st, c.board)) total += v;
        EXPECT_EQ(total, fig.squares(f, r)) << fig.counter << " on (" << f << ", " << r << ")";
      }
  }
}

// The seed on (4, 6) reaches (3, 5) and (5, 5), which the lord on (4, 4) also reaches, so those
// two hold 2; neither piece reaches the other's square.
TEST_F(CounterCase, TwoCountersAddUp) {
  place(1, 4, 4);  // lord
  place(2, 4, 6);  // seed
  KINGCOUNT(g);
  SEEDCOUNT(g);
  const auto counts = boardCounts(g.st, Board::Chess);
  EXPECT_EQ(counts.at({3, 5}), 2);
  EXPECT_EQ(counts.at({5, 5}), 2);
  EXPECT_EQ(counts.count({4, 4}), 0u);
  EXPECT_EQ(counts.count({4, 6}), 0u);
  // The expected grid is the sum of the catalogue's two patterns, so the whole grid is checked and
  // not only the shared squares.
  std::map<std::pair<int, int>, int> expected = ones(testing::patternOf(counterNamed("KINGCOUNT"), 4, 4));
  for (const auto& sq : testing::patternOf(counterNamed("SEEDCOUNT"), 4, 6)) expected[sq] += 1;
  EXPECT_EQ(counts, expected);
}

// The second call adds onto the first, so each of the eight king squares holds 2, not 1.
TEST_F(CounterCase, ACounterCalledTwiceAddsItsPatternTwice) {
  place(1, 4, 4);
  KINGCOUNT(g);
  KINGCOUNT(g);
  std::map<std::pair<int, int>, int> expected;
  for (const auto& sq : testing::patternOf(counterNamed("KINGCOUNT"), 4, 4)) expected[sq] = 2;
  EXPECT_EQ(boardCounts(g.st, Board::Chess), expected);

  // Slot 5 is read by SHOROOKCOUNT alone here; its 16 squares on the 9 x 9 board each hold 2, (3,
  // 9) among them, and the chess grid above keeps its counts.
  place(5, 3, 3);
  SHOROOKCOUNT(g);
  SHOROOKCOUNT(g);
  EXPECT_EQ(boardCounts(g.st, Board::Shogi).at({3, 9}), 2);
  EXPECT_EQ(boardCounts(g.st, Board::Shogi).size(), 16u);
}

// Hidden pieces on a ray are counted and the ray goes on beyond them.
TEST_F(CounterCase, OtherHiddenPiecesBlockNothing) {
  // The queen's square (1, 4) is counted, and the file goes on to row 8.
  place(2, 1, 4);  // a queen on the rook's file
  run("ROOKCOUNT", 1, 1);
  EXPECT_EQ(boardCounts(g.st, Board::Chess), ones(line(1, 2, 1, 8) + line(2, 1, 8, 1)));

  // Shogi king, bishop and rook: the bishop's ray runs through the rook to the king.
  run("SHOKINGCOUNT", 1, 1);
  run("SHOBISHOPCOUNT", 9, 9);
  run("SHOROOKCOUNT", 5, 5);
  const auto shogi = boardCounts(g.st, Board::Shogi);
  EXPECT_EQ(shogi.at({1, 1}), 1);
  EXPECT_EQ(shogi.at({2, 2}), 2);
  EXPECT_EQ(shogi.at({5, 5}), 1);
  EXPECT_EQ(shogi.count({9, 9}), 0u);
  int total = 0;
  for (const auto& [square, v] : shogi) total += v;
  EXPECT_EQ(total, 27);
}

TEST_F(CounterCase, PromotedPiecesRayThroughOthersAndAddUp) {
  // Three pieces on the dragon's file above it, on rows 3, 2 and 1; each square must still get
  // exactly 1.
  place(1, 5, 3);
  place(3, 5, 2);
  place(5, 5, 1);
  run("DRAGONCOUNT", 5, 5);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.st.SHOGICOUNT.get(5, r), 1) << r;

  // A horse on (6, 6) through the dragon on (5, 5), and both on (4, 4).
  run("STEEDCOUNT", 6, 6);
  // The steed's up-left ray gives 1 on (5, 5) to (1, 1); (4, 4) is also a diagonal neighbour of
  // the dragon, so it holds 2.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.st.SHOGICOUNT.get(k, k), k == 4 ? 2 : 1) << k;
  EXPECT_EQ(g.st.SHOGICOUNT.get(5, 5), 1);
  EXPECT_EQ(g.st.SHOGICOUNT.get(6, 6), 1) << "the dragon's only: a piece never counts its own square";
}

// A whole puzzle's counters, in slot order and backwards, on one placement
// per variant: the grid holds how many pieces attack each square either way.
TEST_F(CounterCase, APuzzlesCountersGiveTheSameGridInAnyOrder) {
  struct Puzzle {
    Board board;
    std::vector<std::pair<const char*, std::pair<int, int>>> pieces;
  };
  const Puzzle puzzles[] = {
      {Board::Chess,
       {{"KINGCOUNT", {2, 7}},
        {"QUEENCOUNT", {5, 2}},
        {"BISHOPCOUNT", {7, 5}},
        {"KNIGHTCOUNT", {3, 1}},
        {"ROOKCOUNT", {8, 8}}}},
      {Board::Chess, {{"KINGCOUNT", {4, 4}}, {"SEEDCOUNT", {1, 8}}, {"KNIGHTCOUNT", {6, 3}}, {"ROOKCOUNT", {2, 2}}}},
      {Board::Xiangqi,
       {{"GENERALCOUNT", {5, 9}},
        {"ADVISORCOUNT", {4, 8}},
        {"ELEPHANTCOUNT", {7, 5}},
        {"HORSECOUNT", {1, 6}},
        {"CHARIOTCOUNT", {9, 1}}}},
      {Board::Shogi,
       {{"SHOKINGCOUNT", {9, 1}},
        {"SHOBISHOPCOUNT", {3, 4}},
        {"SHOROOKCOUNT", {6, 9}},
        {"STEEDCOUNT", {1, 7}},
        {"DRAGONCOUNT", {8, 5}}}},
  };
  for (const Puzzle& p : puzzles) {
    std::map<std::pair<int, int>, int> expected;
    // The expected grid is the sum of the catalogue patterns, each square gaining 1 per piece that
    // attacks it.
    for (const auto& [name, at] : p.pieces)
      for (const auto& sq : testing::patternOf(counterNamed(name), at.first, at.second)) expected[sq] += 1;
    // Counters only add, so the grid must not depend on the order they run in.
    for (const bool backwards : {false, true}) {
      HeadlessRuntime runtime;
      Game game(runtime);
      for (const auto& [name, at] : p.pieces) {
        const Counter& c = counterNamed(name);
        // Every slot is placed before any counter runs, so each counter runs with all the other
        // pieces on the board.
        game.st.slotFile(c.slot) = static_cast<std::int16_t>(at.first);
        game.st.slotRow(c.slot) = static_cast<std::int16_t>(at.second);
      }
      // Backwards, i counts down from the last piece to the first.
      for (std::size_t i = 0; i < p.pieces.size(); ++i)
        counterNamed(p.pieces[backwards ? p.pieces.size() - 1 - i : i].first).proc(game);
      EXPECT_EQ(boardCounts(game.st, p.board), expected) << p.pieces.front().first << (backwards ? " backwards" : "");
      EXPECT_TRUE(runtime.dialogs().empty());
    }
  }
}

}  // namespace
}  // namespace marv
