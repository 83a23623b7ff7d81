// Playing a puzzle with scripted keys: placements, the solution on Enter,
// the verdict lines, ignored keys, Escape in every input step, and what the
// puzzle leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/boards.h"
#include "drawing/glyphs.h"
#include "drawing/pictures.h"
#include "puzzles/puzzles.h"
#include "puzzles/variant.h"
#include "tests/support/drawn.h"
#include "tests/support/game_fixture.h"
#include "tests/support/golden.h"

namespace marv {
namespace {

using testing::drawnBy;
using testing::kCongratulation;
using testing::kInaccuracy;
using testing::PixelSet;
using testing::rowShows;

// These are plain coordinates; this file never compares or sorts them.
struct Square {
  int file;
  int row;
};

// Each case holds the variant, the procedure that draws its board, and the puzzle procedure that
// play() runs.
struct VariantCase {
  const Variant* variant;
  Procedure board;
  Procedure puzzle;
};

const VariantCase kVariants[] = {{&kChessVariant, CHESSBOARD, CHESS},
                                 {&kMakrukVariant, MAKRUKBOARD, MAKRUK},
                                 {&kXiangqiVariant, XIANGQIBOARD, XIANGQI},
                                 {&kShogiVariant, SHOGIBOARD, SHOGI}};

class PuzzlePlay : public testing::GameTest {
 protected:
  // Readies the state as a menu pass does, draws the board, and works out
  // where the puzzle will hide its pieces from this random state.
  void enter(const VariantCase& c, std::uint32_t state) {
    v = c.variant;
    // The clearing covers the largest grid, 9 by 10. Chess stays within 8 by 8 and shogi within 9
    // by 9.
    for (int f = 1; f <= 9; ++f)
      for (int r = 1; r <= 10; ++r) {
        if (f <= 8 && r <= 8) s.CHESSCOUNT.set(f, r, 0);
        s.XIANGQICOUNT.set(f, r, 0);
        if (r <= 9) s.SHOGICOUNT.set(f, r, 0);
      }
    rt.setScreenMode();
    rt.setTextColor(11, 0);
    s.CF = 7;
    rt.clearScreen();
    c.board(game);
    rt.random().setState(state);
    // A separate runtime and game run hidePieces from the same state. This gives the hidden
    // squares while leaving the real runtime's random state set to state for the puzzle.
    HeadlessRuntime other;
    Game scratch(other);
    startUp(scratch);
    other.random().setState(state);
    hidePieces(scratch, *v);
    hidden.clear();
    for (const Figure& f : v->figures) hidden.push_back({scratch.st.slotFile(f.slot), scratch.st.slotRow(f.slot)});
  }

  int figures() const { return static_cast<int>(v->figures.size()); }
  std::vector<int> inFigureOrder() const {
    std::vector<int> order;
    for (int n = 1; n <= figures(); ++n) order.push_back(n);
    return order;
  }
  // Ranks count from the bottom: in chess row 5 is rank 4, and in xiangqi row 1 is rank 10, typed
  // as "0".
  std::string rankKey(int row) const {
    const int rank = v->rows + 1 - row;
    return rank == 10 ? "0" : std::string(1, static_cast<char>('0' + rank));
  }
  // The three keys that place figure n (1-based) on a square.
  std::vector<std::string> placeKeys(int n, Square q, bool upper = false) const {
    const char letter = static_cast<char>((upper ? 'A' : 'a') + q.file - 1);
    return {std::string(1, static_cast<char>('0' + n)), std::string(1, letter), rankKey(q.row)};
  }
  std::vector<std::string> rightAnswer(const std::vector<int>& order) const {
    std::vector<std::string> keys;
    for (int n : order) {
      // Even-numbered figures are typed in upper case, so both cases are tried in every answer.
      auto k = placeKeys(n, hidden[static_cast<std::size_t>(n - 1)], n % 2 == 0);
      keys.insert(keys.end(), k.begin(), k.end());
    }
    return keys;
  }
  // Squares are 40 pixels apart, so file 1 begins 40 pixels past the variant's origin.
  int squareX(int file) const { return v->squareX + 40 * file; }
  int squareY(int row) const { return v->squareY + 40 * row; }

  // Whether the interior of square q shows exactly `picture` in `colour` on black.
  ::testing::AssertionResult showsPicture(const Page& page, Square q, Procedure picture, int colour) const {
    const int x = squareX(q.file);
    const int y = squareY(q.row);
    const PixelSet drawn = drawnBy(picture, x, y);
    // Only pixels 1 to 39 inside the square are compared, which leaves its border out. Pixels the
    // picture does not draw must be 0.
    for (int py = y + 1; py <= y + 39; ++py)
      for (int px = x + 1; px <= x + 39; ++px) {
        const int want = drawn.count({px, py}) ? colour : 0;
        if (page.at(px, py) != want)
          return ::testing::AssertionFailure()
                 << "(" << px << ", " << py << ") is " << page.at(px, py) << ", not " << want;
      }
    return ::testing::AssertionSuccess();
  }

  // Runs the puzzle until it returns to the menu (or throws).
  void play(const VariantCase& c) { c.puzzle(game); }

  const Variant* v = nullptr;
  std::vector<Square> hidden;
};

TEST_F(PuzzlePlay, ARightAnswerInAnyOrderAndEitherCaseEarnsTheCongratulation) {
  for (const VariantCase& c : kVariants) {
    snapshots.clear();
    enter(c, 4242);
    // For five figures, reversing and rotating gives 4, 3, 2, 1, 5. For makruk's four it gives 3,
    // 2, 1, 4.
    std::vector<int> order = inFigureOrder();
    std::reverse(order.begin(), order.end());
    std::rotate(order.begin(), order.begin() + 1, order.end());
    auto keys = rightAnswer(order);
    keys.push_back("x");  // leaves after the verdict
    rt.script(keys);
    ASSERT_NO_THROW(play(c)) << v->name;
    // The last snapshot is the page the verdict key was read from.
    const Page& atVerdict = snapshots.back();
    EXPECT_TRUE(rowShows(atVerdict, 2, 1, kCongratulation, 2, 0)) << v->name;
    // A right answer leaves each placed figure in colour 8 on its hidden square.
    for (int n = 1; n <= figures(); ++n)
      EXPECT_TRUE(showsPicture(atVerdict, hidden[static_cast<std::size_t>(n - 1)],
                               v->figures[static_cast<std::size_t>(n - 1)].picture, 8))
          << v->name << " figure " << n;
    EXPECT_EQ(s.CN, 7);
    EXPECT_TRUE(rt.dialogs().empty());
  }
}

TEST_F(PuzzlePlay, AWrongAnswerAdmitsTheInaccuracyAndShowsTheSolution) {
  for (const VariantCase& c : kVariants) {
    snapshots.clear();
    enter(c, 777);
    const std::vector<int> order = inFigureOrder();
    auto keys = rightAnswer(order);
    // Figure 2 goes to figure 1's square, after figure 1 stands there: both wrong for figure 2.
    const auto wrong = placeKeys(2, hidden[0]);
    // Keys 3 to 5 are figure 2's triple in figure order.
    std::copy(wrong.begin(), wrong.end(), keys.begin() + 3);
    keys.push_back(kKeyEscape);  // any key leaves after the verdict, Escape too
    rt.script(keys);
    ASSERT_NO_THROW(play(c)) << v->name;
    const Page& atVerdict = snapshots.back();
    EXPECT_TRUE(rowShows(atVerdict, 2, 1, kInaccuracy, 2, 0)) << v->name;
    for (int n = 1; n <= figures(); ++n)
      EXPECT_TRUE(showsPicture(atVerdict, hidden[static_cast<std::size_t>(n - 1)],
                               v->figures[static_cast<std::size_t>(n - 1)].picture, 7))
          << v->name << " hidden piece " << n;
    EXPECT_EQ(s.CF, 8);
  }
}

TEST_F(PuzzlePlay, EnterInEachInputStepDrawsTheSolutionAndTheStepGoesOn) {
  for (const VariantCase& c : kVariants) {
    snapshots.clear();
    enter(c, 31337);
    const std::vector<int> order = inFigureOrder();
    const auto answer = rightAnswer(order);
    // Enter is pressed where the figure, the file and the rank are awaited, before the rest of the
    // answer is typed.
    std::vector<std::string> keys = {kKeyEnter, answer[0], kKeyEnter, answer[1], kKeyEnter};
    keys.insert(keys.end(), answer.begin() + 2, answer.end());
    keys.push_back("q");
    rt.script(keys);
    ASSERT_NO_THROW(play(c)) << v->name;
    // After the first Enter, every hidden piece shows in light grey.
    for (int n = 1; n <= figures(); ++n)
      EXPECT_TRUE(showsPicture(pageBeforeKey(1), hidden[static_cast<std::size_t>(n - 1)],
                               v->figures[static_cast<std::size_t>(n - 1)].picture, 7))
          << v->name;
    EXPECT_TRUE(rowShows(snapshots.back(), 2, 1, kCongratulation, 2, 0)) << v->name;
  }
}

TEST_F(PuzzlePlay, KeysThatAStepDoesNotTakeChangeNothing) {
  const VariantCase& chess = kVariants[0];
  enter(chess, 99);
  // Chess takes figures 1 to 5 and files a to h, so "6" to "0" and "i" or "j" fall outside.
  const auto answer = rightAnswer({1, 2, 3, 4, 5});
  const std::vector<std::string> ignoredForFigure = {
      "6", "7", "8", "9", "0", "a", " ", scanCodeKey(72), scanCodeKey(59), std::string(1, '\0')};
  const std::vector<std::string> ignoredForFile = {"i", "j", "I", "9", "1", scanCodeKey(75)};
  const std::vector<std::string> ignoredForRank = {"9", "0", "a", "E", scanCodeKey(80)};
  std::vector<std::string> keys = ignoredForFigure;
  keys.push_back(answer[0]);
  keys.insert(keys.end(), ignoredForFile.begin(), ignoredForFile.end());
  keys.push_back(answer[1]);
  keys.insert(keys.end(), ignoredForRank.begin(), ignoredForRank.end());
  keys.insert(keys.end(), answer.begin() + 2, answer.end());
  keys.push_back("z");
  rt.script(keys);
  play(chess);
  // Each run of ignored keys leaves the page as it was when the run began.
  const auto unchanged = [&](std::size_t from, std::size_t count) {
    for (std::size_t k = from + 1; k <= from + count; ++k)
      EXPECT_TRUE(testing::changed(pageBeforeKey(from), pageBeforeKey(k)).empty()) << "key " << k;
  };
  // The three runs start at keys 0, 10 + 1 = 11 and 10 + 2 + 6 = 18. Each is offset by the answer
  // keys typed before it.
  unchanged(0, ignoredForFigure.size());
  unchanged(ignoredForFigure.size() + 1, ignoredForFile.size());
  unchanged(ignoredForFigure.size() + 2 + ignoredForFile.size(), ignoredForRank.size());
  EXPECT_TRUE(rowShows(snapshots.back(), 2, 1, kCongratulation, 2, 0));
}

TEST_F(PuzzlePlay, TheKeyOfAPlacedFigureIsRefusedAndThePromptIsNotPrintedAgain) {
  const VariantCase& shogi = kVariants[3];
  enter(shogi, 5);
  const auto answer = rightAnswer({1, 2, 3, 4, 5});
  std::vector<std::string> keys(answer.begin(), answer.begin() + 3);
  keys.push_back("1");  // figure 1 is placed
  keys.push_back("9");  // no such figure
  keys.insert(keys.end(), answer.begin() + 3, answer.end());
  keys.push_back("z");
  rt.script(keys);
  play(shogi);
  // Keys 3 and 4 ("1" and "9") leave the page before key 5 exactly as it was before key 3.
  EXPECT_TRUE(testing::changed(pageBeforeKey(3), pageBeforeKey(5)).empty());
  EXPECT_TRUE(rowShows(snapshots.back(), 2, 1, kCongratulation, 2, 0));
}

TEST_F(PuzzlePlay, EscapeReturnsToTheMenuFromFigureChoiceAndEndsTheProgramFromACoordinate) {
  for (const VariantCase& c : kVariants) {
    enter(c, 8);
    const auto answer = rightAnswer({1, 2});
    // Escape comes at the figure choice here. The puzzle returns, and the unread key is left in
    // the script.
    rt.script({answer[0], answer[1], answer[2], kKeyEscape, "never read"});
    EXPECT_NO_THROW(play(c)) << v->name;
    EXPECT_EQ(rt.scriptLeft(), 1u);

    // After one or two keys, the puzzle is waiting for a file or a rank. Escape there must throw
    // ProgramEnd with status 0.
    for (int keysBefore : {1, 2}) {
      enter(c, 8);
      std::vector<std::string> keys(answer.begin(), answer.begin() + keysBefore);
      keys.push_back(kKeyEscape);
      keys.push_back("never read");
      rt.script(keys);
      try {
        c.puzzle(game);
        ADD_FAILURE() << v->name << ": Escape while a coordinate is awaited returned";
      } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.status, 0);
      }
      // The unread key is cleared before the next run scripts its own keys.
      rt.clearScript();
    }
  }
}

TEST_F(PuzzlePlay, AKeyTypedAheadEndsThePuzzleRightAfterTheVerdict) {
  const VariantCase& makruk = kVariants[1];
  enter(makruk, 1000);
  auto keys = rightAnswer({4, 3, 2, 1});
  keys.push_back("y");
  rt.typeAhead(keys);  // thirteen keys, all waiting before the puzzle starts
  EXPECT_NO_THROW(play(makruk));
  // The queue is empty afterwards, so all 13 keys were read, including the "y" that follows the
  // verdict.
  EXPECT_EQ(rt.keys().size(), 0u);
}

TEST_F(PuzzlePlay, TwoFiguresOnOneSquareAreJudgedWrong) {
  const VariantCase& xiangqi = kVariants[2];
  enter(xiangqi, 2024);
  auto keys = rightAnswer({1, 2, 3, 4, 5});
  const auto onGeneral = placeKeys(5, hidden[0]);
  // The last triple, figure 5's, is replaced by the general's square.
  std::copy(onGeneral.begin(), onGeneral.end(), keys.end() - 3);
  keys.push_back("z");
  rt.script(keys);
  play(xiangqi);
  EXPECT_TRUE(rowShows(snapshots.back(), 2, 1, kInaccuracy, 2, 0));
}

TEST_F(PuzzlePlay, PlacingAFigureMarksItAndEchoesTheCoordinates) {
  const VariantCase& chess = kVariants[0];
  enter(chess, 1);
  rt.script({"2", "e", "4", "q"});
  // "q" is no figure, so the puzzle keeps waiting until the script runs out.
  EXPECT_THROW(play(chess), ScriptExhausted);
  const Page& page = snapshots.back();  // after the placement, waiting for the next figure
  // e4 is file 5, row 5: the queen in dark grey on a black interior.
  EXPECT_TRUE(showsPicture(page, {5, 5}, QUEEN, 8));
  // The figure column shows the queen in dark grey, the others light grey.
  const auto inColumn = [&](Procedure picture, int y, int colour) {
    for (auto [x, py] : drawnBy(picture, 50, y))
      if (page.at(x, py) != colour) return false;
    return true;
  };
  // The figure column sits at x 50, with each picture at its own height.
  EXPECT_TRUE(inColumn(QUEEN, 151, 8));
  EXPECT_TRUE(inColumn(KING, 82, 7));
  EXPECT_TRUE(inColumn(ROOK, 358, 7));
  // The coordinate cells show a large E and a large 4 in 7 on the cell's blue.
  const auto inCell = [&](Procedure glyph, int y) {
    // The cell spans x 540 to 580. Drawn pixels must be 7, and every other pixel the cell's 1.
    const PixelSet drawn = drawnBy(glyph, 540, y);
    for (int py = y; py <= y + 40; ++py)
      for (int x = 540; x <= 580; ++x)
        if (page.at(x, py) != (drawn.count({x, py}) ? 7 : 1)) return false;
    return true;
  };
  EXPECT_TRUE(inCell(LETTERE, 186));
  EXPECT_TRUE(inCell(LETTER4, 255));
  EXPECT_TRUE(rowShows(page, 2, 1, kChessVariant.prompt, 2, 0));
  EXPECT_EQ(s.CF, 8);
}

TEST_F(PuzzlePlay, MakrukFiguresStandForSlotsOneTwoFourAndFive) {
  const VariantCase& makruk = kVariants[1];
  enter(makruk, 3);
  rt.script({"5", "3"});
  EXPECT_THROW(play(makruk), ScriptExhausted);
  // Figure 3 selects Z = 4, while "5" changed nothing on the page.
  EXPECT_EQ(s.Z, 4);
  EXPECT_TRUE(testing::changed(pageBeforeKey(0), pageBeforeKey(1)).empty()) << "5 is no makruk figure";
}

TEST_F(PuzzlePlay, XiangqiTakesZeroForTheTenthRank) {
  const VariantCase& xiangqi = kVariants[2];
  enter(xiangqi, 3);
  // "c0" puts figure 4 at file 3, row 1. "I9" puts figure 5 at file 9, row 2, because rank 9 of 10
  // is row 2.
  rt.script({"4", "c", "0", "5", "I", "9", "q"});
  EXPECT_THROW(play(xiangqi), ScriptExhausted);
  EXPECT_TRUE(showsPicture(snapshots.back(), {3, 1}, KNIGHT, 8));
  EXPECT_TRUE(showsPicture(snapshots.back(), {9, 2}, ROOK, 8));
}

TEST_F(PuzzlePlay, TheCountsShowOnEverySquareInBlueAndTheHiddenSquaresShowZero) {
  for (const VariantCase& c : kVariants) {
    snapshots.clear();
    enter(c, 600613);
    rt.script({"q"});
    EXPECT_THROW(play(c), ScriptExhausted);
    // The first snapshot is the page from which the first key was read, which shows the counts.
    const Page& page = snapshots.front();
    for (int file = 1; file <= v->files; ++file) {
      for (int row = 1; row <= v->rows; ++row) {
        const int count = v->count(s, file, row);
        ASSERT_GE(count, 0);
        ASSERT_LE(count, v->largestCountShown);
        const int x = squareX(file) + 15;
        const int y = squareY(row) + 15;
        // Each count's small digit is drawn 15 pixels into its square. Only the digit's own pixels
        // are checked, for blue (1).
        const PixelSet digit = drawnBy(smallGlyph(static_cast<char>('0' + count)), x, y);
        for (auto [px, py] : digit) ASSERT_EQ(page.at(px, py), 1) << v->name << " " << file << "," << row;
      }
    }
    // A square holding a hidden piece must show a count of 0.
    for (const Square& q : hidden) EXPECT_EQ(v->count(s, q.file, q.row), 0) << v->name;
    EXPECT_EQ(s.CN, 7);
  }
}

}  // namespace
}  // namespace marv

namespace marv {
namespace {

// Golden pages of each puzzle at a fixed random state: after the counts,
// after Enter, and at each verdict.
TEST_F(PuzzlePlay, MatchesTheGoldenPages) {
  for (const VariantCase& c : kVariants) {
    const std::string name = std::string(c.variant->name);
    snapshots.clear();
    enter(c, 271828);
    const std::vector<int> order = inFigureOrder();
    auto keys = rightAnswer(order);
    // With Enter first, the page before key 1 shows the solution.
    keys.insert(keys.begin(), kKeyEnter);
    keys.push_back("x");
    rt.script(keys);
    play(c);
    EXPECT_TRUE(testing::matchesGolden(pageBeforeKey(0), "puzzle-" + name + "-counts"));
    EXPECT_TRUE(testing::matchesGolden(pageBeforeKey(1), "puzzle-" + name + "-solution"));
    EXPECT_TRUE(testing::matchesGolden(snapshots.back(), "puzzle-" + name + "-right"));

    snapshots.clear();
    enter(c, 271828);
    keys = rightAnswer(order);
    // Keys 1 and 4 are the file letters of figures 1 and 2.
    std::swap(keys[1], keys[4]);  // figures 1 and 2 swap files
    keys.push_back("x");
    rt.script(keys);
    play(c);
    EXPECT_TRUE(testing::matchesGolden(snapshots.back(), "puzzle-" + name + "-wrong"));
  }
}

}  // namespace
}  // namespace marv
