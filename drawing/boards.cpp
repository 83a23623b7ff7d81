// The four empty boards with their coordinate labels. One routine draws any
// board from its layout: the background, the grid, the variant's extras over
// the grid, the file letters below and the rank digits to the left, using X
// and Y as its loop variables. Leans on the runtime's fillBox and drawLine
// and on the small glyphs.
#include "drawing/boards.h"

#include <array>
#include <cstdint>

#include "drawing/glyphs.h"

namespace marv {

namespace {

constexpr int kPitch = 40;       // pixels from one grid line to the next
constexpr int kLabelInset = 15;  // from a square's grid corner to its label's origin
constexpr int kLabelGap = 5;     // from the board's bottom edge to the file letters' origin

std::int16_t coordinate(int v) { return static_cast<std::int16_t>(v); }

// The chess board's light squares, those whose file + row is even: from each
// corner (X, Y) two squares on the diagonal, interiors only.
void lightSquares(Game& g) {
  State& s = g.st;
  for (s.Y = 320; s.Y >= 80; s.Y = coordinate(s.Y - 2 * kPitch)) {
    for (s.X = 400; s.X >= 160; s.X = coordinate(s.X - 2 * kPitch)) {
      g.rt.fillBox(s.X + 1, s.Y + 1, s.X + 39, s.Y + 39, s.CB3);
      g.rt.fillBox(s.X + 41, s.Y + 41, s.X + 79, s.Y + 79, s.CB3);
    }
  }
}

struct Bar {
  std::int16_t State::*colour;
  int x1, y1, x2, y2;
};

// The xiangqi palaces (files 4..6 of rows 1..3 and 8..10), marked on their
// inner sides by 3-pixel bars centred on the grid lines that stop one pixel
// inside the border, and the river between rows 5 and 6.
constexpr std::array<Bar, 7> kXiangqiBars = {{
    {&State::CB4, 259, 159, 381, 161},  // upper palace: lower side
    {&State::CB4, 259, 41, 261, 159},   // left side
    {&State::CB4, 379, 41, 381, 159},   // right side
    {&State::CB4, 259, 319, 381, 321},  // lower palace: upper side
    {&State::CB4, 259, 319, 261, 439},  // left side
    {&State::CB4, 379, 319, 381, 439},  // right side
    {&State::CB5, 141, 238, 499, 242},  // the river
}};

void xiangqiBars(Game& g) {
  for (const Bar& b : kXiangqiBars) g.rt.fillBox(b.x1, b.y1, b.x2, b.y2, g.st.*b.colour);
}

struct BoardLayout {
  int files, rows;
  int left, top;  // the board's top-left grid corner
  void (*extras)(Game&);
};

constexpr BoardLayout kChess = {8, 8, 160, 80, lightSquares};
constexpr BoardLayout kMakruk = {8, 8, 160, 80, nullptr};
constexpr BoardLayout kXiangqi = {9, 10, 140, 40, xiangqiBars};
constexpr BoardLayout kShogi = {9, 9, 140, 60, nullptr};

// Draws the board; leaves X, Y at the origin of the last rank digit (the
// bottom row's).
void drawBoard(Game& g, const BoardLayout& b) {
  State& s = g.st;
  Runtime& rt = g.rt;
  const int right = b.left + kPitch * b.files;
  const int bottom = b.top + kPitch * b.rows;

  rt.fillBox(b.left, b.top, right, bottom, s.CB2);
  for (s.X = coordinate(b.left); s.X <= right; s.X = coordinate(s.X + kPitch))
    rt.drawLine(s.X, b.top, s.X, bottom, s.CB1);
  for (s.Y = coordinate(b.top); s.Y <= bottom; s.Y = coordinate(s.Y + kPitch))
    rt.drawLine(b.left, s.Y, right, s.Y, s.CB1);
  if (b.extras) b.extras(g);

  s.Y = coordinate(bottom + kLabelGap);
  for (int file = 1; file <= b.files; ++file) {
    s.X = coordinate(b.left + kPitch * (file - 1) + kLabelInset);
    smallGlyph(static_cast<char>('A' + file - 1))(g);
  }
  // Ranks count from the bottom; a tenth rank is written 0.
  s.X = coordinate(b.left - kLabelInset);
  for (int row = 1; row <= b.rows; ++row) {
    s.Y = coordinate(b.top + kPitch * (row - 1) + kLabelInset);
    smallGlyph(static_cast<char>('0' + (b.rows + 1 - row) % 10))(g);
  }
}

}  // namespace

void CHESSBOARD(Game& g) { drawBoard(g, kChess); }
void MAKRUKBOARD(Game& g) { drawBoard(g, kMakruk); }
void XIANGQIBOARD(Game& g) { drawBoard(g, kXiangqi); }
void SHOGIBOARD(Game& g) { drawBoard(g, kShogi); }

}  // namespace marv
