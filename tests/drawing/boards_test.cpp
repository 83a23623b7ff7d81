// The four boards: every pixel of each against a model of its background,
// grid, light squares or palace and river bars, and labels; the probes where
// those parts meet; X and Y afterwards; and each board as a golden page.
#include "drawing/boards.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "drawing/glyphs.h"
#include "screen/headless_runtime.h"
#include "shell/main_program.h"
#include "tests/support/golden.h"

namespace marv {
namespace {

struct BoardCase {
  std::string name;
  Procedure draw;
  int files, rows;
  int left, top;       // the board rectangle's top-left corner
  std::string ranks;   // rank labels, top row first
  int fileLabelY;      // origin row of the file letters
  int rankLabelX;      // origin column of the rank digits
  int afterX, afterY;  // X and Y when the board is done
  bool lightSquares;
  bool palacesAndRiver;
};

const std::array<BoardCase, 4> kBoards = {{
    {"chess", CHESSBOARD, 8, 8, 160, 80, "87654321", 405, 145, 145, 375, true, false},
    {"makruk", MAKRUKBOARD, 8, 8, 160, 80, "87654321", 405, 145, 145, 375, false, false},
    {"xiangqi", XIANGQIBOARD, 9, 10, 140, 40, "0987654321", 445, 125, 125, 415, false, true},
    {"shogi", SHOGIBOARD, 9, 9, 140, 60, "987654321", 425, 125, 125, 395, false, false},
}};

void PrintTo(const BoardCase& b, std::ostream* os) { *os << b.name; }

// Colours unlike the start-up ones, so that a literal colour shows.
void giveColours(State& s) {
  s.CD1 = 2;
  s.CN = 15;
  s.CK = 14;
  s.CF = 13;
  s.CB1 = 10;
  s.CB2 = 4;
  s.CB3 = 11;
  s.CB4 = 5;
  s.CB5 = 12;
}

struct Rect {
  int left, top, right, bottom;
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The xiangqi palace bars and the river bar.
constexpr Rect kPalaceBars[] = {{259, 41, 261, 159},  {379, 41, 381, 159},  {259, 159, 381, 161},
                                {259, 319, 261, 439}, {379, 319, 381, 439}, {259, 319, 381, 321}};
constexpr Rect kRiver = {141, 238, 499, 242};

// The colour a pixel inside the board rectangle should have.
int modelColour(const BoardCase& b, const State& s, int x, int y) {
  if (b.palacesAndRiver) {
    for (const Rect& r : kPalaceBars)
      if (r.contains(x, y)) return s.CB4;
    if (kRiver.contains(x, y)) return s.CB5;
  }
  const int dx = x - b.left;
  const int dy = y - b.top;
  if (dx % 40 == 0 || dy % 40 == 0) return s.CB1;
  const int file = dx / 40 + 1;
  const int row = dy / 40 + 1;
  if (b.lightSquares && (file + row) % 2 == 0) return s.CB3;
  return s.CB2;
}

class Board : public ::testing::TestWithParam<BoardCase> {
 protected:
  void SetUp() override { giveColours(s); }
  HeadlessRuntime rt;
  Game game{rt};
  State& s = game.st;
};

TEST_P(Board, EveryPixelIsBackgroundGridExtrasOrLabel) {
  const BoardCase& b = GetParam();
  b.draw(game);

  // The expected page: the model inside the board rectangle, each label
  // glyph at its origin, black elsewhere.
  HeadlessRuntime expectedRt;
  Game expected{expectedRt};
  giveColours(expected.st);
  const int right = b.left + 40 * b.files;
  const int bottom = b.top + 40 * b.rows;
  for (int y = b.top; y <= bottom; ++y)
    for (int x = b.left; x <= right; ++x) expectedRt.setPixel(x, y, modelColour(b, expected.st, x, y));
  expected.st.Y = static_cast<std::int16_t>(b.fileLabelY);
  for (int file = 1; file <= b.files; ++file) {
    expected.st.X = static_cast<std::int16_t>(b.left + 40 * (file - 1) + 15);
    smallGlyph(static_cast<char>('A' + file - 1))(expected);
  }
  expected.st.X = static_cast<std::int16_t>(b.rankLabelX);
  for (int row = 1; row <= b.rows; ++row) {
    expected.st.Y = static_cast<std::int16_t>(b.top + 40 * (row - 1) + 15);
    smallGlyph(b.ranks[static_cast<std::size_t>(row - 1)])(expected);
  }

  int differences = 0;
  std::ostringstream first;
  for (int y = 0; y < kPageHeight; ++y)
    for (int x = 0; x < kPageWidth; ++x)
      if (rt.page().at(x, y) != expectedRt.page().at(x, y) && differences++ < 5)
        first << " (" << x << "," << y << ") is " << rt.page().at(x, y) << " not " << expectedRt.page().at(x, y);
  EXPECT_EQ(differences, 0) << first.str();
}

TEST_P(Board, LeavesXAndYAtTheLastRankLabelAndTheColoursAlone) {
  const BoardCase& b = GetParam();
  s.X = 1;
  s.Y = 2;
  b.draw(game);
  EXPECT_EQ(s.X, b.afterX);
  EXPECT_EQ(s.Y, b.afterY);
  HeadlessRuntime otherRt;
  Game other{otherRt};
  giveColours(other.st);
  const std::int16_t State::*colours[] = {&State::CD1, &State::CN,  &State::CK,  &State::CF, &State::CB1,
                                          &State::CB2, &State::CB3, &State::CB4, &State::CB5};
  for (auto c : colours) EXPECT_EQ(s.*c, other.st.*c);
}

std::string nameOf(const ::testing::TestParamInfo<BoardCase>& row) { return row.param.name; }

INSTANTIATE_TEST_SUITE_P(EachBoard, Board, ::testing::ValuesIn(kBoards), nameOf);

// Single pixels where the parts of a board meet.
struct Probe {
  Procedure draw;
  int x, y;
  std::int16_t State::*colour;
  const char* what;
};

const Probe kProbes[] = {
    {CHESSBOARD, 180, 100, &State::CB3, "square A8 is light"},
    {CHESSBOARD, 180, 380, &State::CB2, "square A1 is dark"},
    {CHESSBOARD, 460, 380, &State::CB3, "square H1 is light"},
    {CHESSBOARD, 200, 120, &State::CB1, "where two light squares meet"},
    {CHESSBOARD, 201, 121, &State::CB3, "first interior pixel of B7"},
    {CHESSBOARD, 239, 159, &State::CB3, "last interior pixel of B7"},
    {MAKRUKBOARD, 180, 100, &State::CB2, "square A8"},
    {MAKRUKBOARD, 220, 140, &State::CB2, "square B7"},
    {XIANGQIBOARD, 140, 240, &State::CB1, "left border at the river"},
    {XIANGQIBOARD, 500, 240, &State::CB1, "right border at the river"},
    {XIANGQIBOARD, 141, 240, &State::CB5, "river's left end"},
    {XIANGQIBOARD, 300, 242, &State::CB5, "river's lowest row"},
    {XIANGQIBOARD, 160, 237, &State::CB2, "row 5 above the river"},
    {XIANGQIBOARD, 160, 238, &State::CB5, "river inside row 5"},
    {XIANGQIBOARD, 160, 243, &State::CB2, "row 6 below the river"},
    {XIANGQIBOARD, 260, 40, &State::CB1, "top border over the palace side"},
    {XIANGQIBOARD, 260, 41, &State::CB4, "palace side's top"},
    {XIANGQIBOARD, 260, 440, &State::CB1, "bottom border under the palace side"},
    {XIANGQIBOARD, 260, 439, &State::CB4, "lower palace side's bottom"},
    {XIANGQIBOARD, 262, 100, &State::CB2, "beside the palace side, inside"},
    {XIANGQIBOARD, 258, 100, &State::CB2, "beside the palace side, outside"},
    {XIANGQIBOARD, 320, 160, &State::CB4, "upper palace's lower side"},
    {XIANGQIBOARD, 320, 200, &State::CB1, "grid inside the board below the palace"},
    {XIANGQIBOARD, 320, 320, &State::CB4, "lower palace's upper side"},
    {SHOGIBOARD, 160, 80, &State::CB2, "square A9"},
    {SHOGIBOARD, 140, 60, &State::CB1, "top-left corner"},
    {SHOGIBOARD, 500, 420, &State::CB1, "bottom-right corner"},
};

TEST(BoardProbes, PartsMeetWhereTheyShould) {
  for (const Probe& p : kProbes) {
    HeadlessRuntime rt;
    Game game{rt};
    giveColours(game.st);
    p.draw(game);
    EXPECT_EQ(rt.page().at(p.x, p.y), game.st.*p.colour) << p.what << " at " << p.x << "," << p.y;
  }
}

// Each board on a black page in the start-up colours.
class BoardGolden : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BoardGolden, MatchesItsPicture) {
  const BoardCase& b = GetParam();
  HeadlessRuntime rt;
  Game game{rt};
  rt.setScreenMode();
  startUp(game);
  b.draw(game);
  EXPECT_TRUE(testing::matchesGolden(rt.page(), "board-" + b.name));
}

INSTANTIATE_TEST_SUITE_P(EachBoard, BoardGolden, ::testing::ValuesIn(kBoards), nameOf);

}  // namespace
}  // namespace marv
