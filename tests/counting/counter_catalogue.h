// What the counter tests hold the sixteen counters against: each counter's
// slot, board and attack pattern stated independently of the code (plain
// arithmetic on the offset between two squares), the ray whose length the
// ray counters leave in COUNT, and a snapshot of the whole shared state with
// a readable list of what differs between two snapshots.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "counting/counters.h"
#include "shell/game.h"

namespace marv::testing {

using SquareSet = std::set<std::pair<int, int>>;

enum class Board { Chess, Xiangqi, Shogi };

struct BoardSize {
  int files;
  int rows;
};

inline BoardSize sizeOf(Board b) {
  switch (b) {
    case Board::Chess: return {8, 8};
    case Board::Xiangqi: return {9, 10};
    default: return {9, 9};
  }
}

inline bool onBoard(Board b, int f, int r) { return f >= 1 && f <= sizeOf(b).files && r >= 1 && r <= sizeOf(b).rows; }

// --- The patterns, stated from scratch ----------------------------------------

inline bool kingMove(int df, int dr) { return std::max(std::abs(df), std::abs(dr)) == 1; }
inline bool rookLine(int df, int dr) { return (df == 0) != (dr == 0); }
inline bool bishopLine(int df, int dr) { return df != 0 && std::abs(df) == std::abs(dr); }
inline bool knightLeap(int df, int dr) {
  const int a = std::abs(df), b = std::abs(dr);
  return (a == 1 && b == 2) || (a == 2 && b == 1);
}
inline bool diagonalNeighbour(int df, int dr) { return std::abs(df) == 1 && std::abs(dr) == 1; }
inline bool orthogonalNeighbour(int df, int dr) { return std::abs(df) + std::abs(dr) == 1; }

// Xiangqi: palaces are files 4..6 by rows 1..3 and 8..10; the river runs
// between rows 5 and 6.
inline bool topSide(int r) { return r <= 5; }
inline bool inPalace(int f, int r) { return f >= 4 && f <= 6 && ((r >= 1 && r <= 3) || (r >= 8 && r <= 10)); }
inline bool samePalace(int f, int r, int g, int s) {
  return inPalace(f, r) && inPalace(g, s) && topSide(r) == topSide(s);
}
// On a palace diagonal: the centre or a corner.
inline bool advisorPoint(int f, int r) {
  return inPalace(f, r) && std::abs(f - 5) == std::abs(r - (topSide(r) ? 2 : 9));
}
// The elephant's points: an odd file and an odd row counted from its own edge
// of the board, adding up to a multiple of 4 (seven on each side).
inline bool elephantPoint(int f, int r) {
  if (f < 1 || f > 9 || r < 1 || r > 10) return false;
  const int fromOwnEdge = topSide(r) ? r : 11 - r;
  return f % 2 == 1 && fromOwnEdge % 2 == 1 && (f + fromOwnEdge) % 4 == 0;
}

using Attacks = bool (*)(int f, int r, int g, int s);

// Which ray a ray counter walks last, by the kind of its rays.
enum class Rays { None, Orthogonal, Diagonal, All };

struct Counter {
  const char* name;
  Procedure proc;
  int slot;
  Board board;
  Rays rays;
  Attacks attacks;  // does the piece on (f, r) attack (g, s)? both on the board
};

inline const std::array<Counter, 16>& counters() {
  static const std::array<Counter, 16> table{{
      {"KINGCOUNT", KINGCOUNT, 1, Board::Chess, Rays::None,
       [](int f, int r, int g, int s) { return kingMove(g - f, s - r); }},
      {"QUEENCOUNT", QUEENCOUNT, 2, Board::Chess, Rays::All,
       [](int f, int r, int g, int s) { return rookLine(g - f, s - r) || bishopLine(g - f, s - r); }},
      {"BISHOPCOUNT", BISHOPCOUNT, 3, Board::Chess, Rays::Diagonal,
       [](int f, int r, int g, int s) { return bishopLine(g - f, s - r); }},
      {"KNIGHTCOUNT", KNIGHTCOUNT, 4, Board::Chess, Rays::None,
       [](int f, int r, int g, int s) { return knightLeap(g - f, s - r); }},
      {"ROOKCOUNT", ROOKCOUNT, 5, Board::Chess, Rays::Orthogonal,
       [](int f, int r, int g, int s) { return rookLine(g - f, s - r); }},
      {"SEEDCOUNT", SEEDCOUNT, 2, Board::Chess, Rays::None,
       [](int f, int r, int g, int s) { return diagonalNeighbour(g - f, s - r); }},
      {"GENERALCOUNT", GENERALCOUNT, 1, Board::Xiangqi, Rays::None,
       [](int f, int r, int g, int s) { return samePalace(f, r, g, s) && orthogonalNeighbour(g - f, s - r); }},
      {"ADVISORCOUNT", ADVISORCOUNT, 2, Board::Xiangqi, Rays::None,
       [](int f, int r, int g, int s) {
         return samePalace(f, r, g, s) && advisorPoint(f, r) && advisorPoint(g, s) && diagonalNeighbour(g - f, s - r);
       }},
      {"ELEPHANTCOUNT", ELEPHANTCOUNT, 3, Board::Xiangqi, Rays::None,
       [](int f, int r, int g, int s) {
         return elephantPoint(f, r) && topSide(r) == topSide(s) && std::abs(g - f) == 2 && std::abs(s - r) == 2;
       }},
      {"HORSECOUNT", HORSECOUNT, 4, Board::Xiangqi, Rays::None,
       [](int f, int r, int g, int s) { return knightLeap(g - f, s - r); }},
      {"CHARIOTCOUNT", CHARIOTCOUNT, 5, Board::Xiangqi, Rays::Orthogonal,
       [](int f, int r, int g, int s) { return rookLine(g - f, s - r); }},
      {"SHOKINGCOUNT", SHOKINGCOUNT, 1, Board::Shogi, Rays::None,
       [](int f, int r, int g, int s) { return kingMove(g - f, s - r); }},
      {"SHOBISHOPCOUNT", SHOBISHOPCOUNT, 3, Board::Shogi, Rays::Diagonal,
       [](int f, int r, int g, int s) { return bishopLine(g - f, s - r); }},
      {"SHOROOKCOUNT", SHOROOKCOUNT, 5, Board::Shogi, Rays::Orthogonal,
       [](int f, int r, int g, int s) { return rookLine(g - f, s - r); }},
      {"STEEDCOUNT", STEEDCOUNT, 6, Board::Shogi, Rays::Diagonal,
       [](int f, int r, int g, int s) { return bishopLine(g - f, s - r) || orthogonalNeighbour(g - f, s - r); }},
      {"DRAGONCOUNT", DRAGONCOUNT, 7, Board::Shogi, Rays::Orthogonal,
       [](int f, int r, int g, int s) { return rookLine(g - f, s - r) || diagonalNeighbour(g - f, s - r); }},
  }};
  return table;
}

inline const Counter& counterNamed(const std::string& name) {
  for (const Counter& c : counters())
    if (name == c.name) return c;
  std::abort();
}

// Every square the piece of `c` on (f, r) attacks.
inline SquareSet patternOf(const Counter& c, int f, int r) {
  SquareSet set;
  const BoardSize b = sizeOf(c.board);
  for (int g = 1; g <= b.files; ++g)
    for (int s = 1; s <= b.rows; ++s)
      if (!(g == f && s == r) && c.attacks(f, r, g, s)) set.insert({g, s});
  return set;
}

// --- COUNT after a ray counter ------------------------------------------------

// The rays are walked anticlockwise (up-left, left, down-left, down,
// down-right, right, up-right, up), starting after the directions that leave
// the board at once, so the last ray walked is the one just before them. By
// where the piece stands:
//                  inner  left   top    right  bottom  top-left  bottom-left  bottom-right  top-right
//   orthogonal/all up     up     right  down   left    right     up           left          down
//   diagonal       u-r    u-r    d-r    d-l    u-l     d-r       u-r          u-l           d-l
struct Direction {
  int df;
  int dr;
};

inline Direction lastRay(Rays rays, Board b, int f, int r) {
  const BoardSize n = sizeOf(b);
  const bool left = f == 1, right = f == n.files, top = r == 1, bottom = r == n.rows;
  const bool diagonal = rays == Rays::Diagonal;
  if (top && left) return diagonal ? Direction{+1, +1} : Direction{+1, 0};
  if (bottom && left) return diagonal ? Direction{+1, -1} : Direction{0, -1};
  if (bottom && right) return diagonal ? Direction{-1, -1} : Direction{-1, 0};
  if (top && right) return diagonal ? Direction{-1, +1} : Direction{0, +1};
  if (top) return diagonal ? Direction{+1, +1} : Direction{+1, 0};
  if (right) return diagonal ? Direction{-1, +1} : Direction{0, +1};
  if (bottom) return diagonal ? Direction{-1, -1} : Direction{-1, 0};
  return diagonal ? Direction{+1, -1} : Direction{0, -1};  // inner squares and the left edge
}

// COUNT as a ray counter leaves it: the number of squares of its last ray.
inline int countLeft(const Counter& c, int f, int r) {
  const Direction d = lastRay(c.rays, c.board, f, r);
  int k = 0;
  while (onBoard(c.board, f + d.df * (k + 1), r + d.dr * (k + 1))) ++k;
  return k;
}

// --- The whole shared state ---------------------------------------------------

struct NamedScalar {
  const char* name;
  std::int16_t State::*member;
};

inline constexpr NamedScalar kScalars[] = {
    {"X", &State::X},         {"Y", &State::Y},         {"Z", &State::Z},       {"CD1", &State::CD1},
    {"CN", &State::CN},       {"CK", &State::CK},       {"CF", &State::CF},     {"CB1", &State::CB1},
    {"CB2", &State::CB2},     {"CB3", &State::CB3},     {"CB4", &State::CB4},   {"CB5", &State::CB5},
    {"DC1X", &State::DC1X},   {"DC1Y", &State::DC1Y},   {"DC2X", &State::DC2X}, {"DC2Y", &State::DC2Y},
    {"DC3X", &State::DC3X},   {"DC3Y", &State::DC3Y},   {"DC4X", &State::DC4X}, {"DC4Y", &State::DC4Y},
    {"DC5X", &State::DC5X},   {"DC5Y", &State::DC5Y},   {"DC6X", &State::DC6X}, {"DC6Y", &State::DC6Y},
    {"DC7X", &State::DC7X},   {"DC7Y", &State::DC7Y},   {"ROW", &State::ROW},   {"COL", &State::COL},
    {"INDEX", &State::INDEX}, {"COUNT", &State::COUNT},
};

inline constexpr const char* kGridNames[] = {"CHEBO", "XIABO", "SHOBO", "CHESSCOUNT", "XIANGQICOUNT", "SHOGICOUNT"};

// Every scalar, and every cell of every grid with its subscript-0 cells.
struct Snapshot {
  std::vector<int> scalars;
  std::array<std::map<std::pair<int, int>, int>, 6> grids;
  bool operator==(const Snapshot&) const = default;

  // The count grid of `b`, cell by (file, row).
  std::map<std::pair<int, int>, int>& countGrid(Board b) { return grids[3 + static_cast<int>(b)]; }
  int& scalar(const char* name) {
    for (std::size_t i = 0; i < std::size(kScalars); ++i)
      if (std::string(kScalars[i].name) == name) return scalars[i];
    std::abort();
  }
};

template <int W, int H>
std::map<std::pair<int, int>, int> cellsOf(const Grid<W, H>& grid) {
  std::map<std::pair<int, int>, int> cells;
  for (int f = 0; f <= W; ++f)
    for (int r = 0; r <= H; ++r) cells[{f, r}] = grid.get(f, r);
  return cells;
}

inline Snapshot snapshot(const State& s) {
  Snapshot shot;
  for (const NamedScalar& n : kScalars) shot.scalars.push_back(s.*n.member);
  shot.grids = {cellsOf(s.CHEBO),      cellsOf(s.XIABO),        cellsOf(s.SHOBO),
                cellsOf(s.CHESSCOUNT), cellsOf(s.XIANGQICOUNT), cellsOf(s.SHOGICOUNT)};
  return shot;
}

// What differs, one "NAME: expected -> actual" a line; empty when nothing does.
inline std::string differences(const Snapshot& expected, const Snapshot& actual) {
  std::ostringstream out;
  for (std::size_t i = 0; i < expected.scalars.size(); ++i)
    if (expected.scalars[i] != actual.scalars[i])
      out << kScalars[i].name << ": " << expected.scalars[i] << " -> " << actual.scalars[i] << "\n";
  for (std::size_t k = 0; k < 6; ++k)
    for (const auto& [at, value] : expected.grids[k])
      if (actual.grids[k].at(at) != value)
        out << kGridNames[k] << "(" << at.first << ", " << at.second << "): " << value << " -> "
            << actual.grids[k].at(at) << "\n";
  return out.str();
}

template <int W, int H>
void fillGrid(Grid<W, H>& grid, int base) {
  for (int f = 0; f <= W; ++f)
    for (int r = 0; r <= H; ++r) grid.set(f, r, static_cast<std::int16_t>(base + 20 * f + r));
}

// Gives every scalar and every cell (subscript 0 included) its own non-zero
// value, so that a counter that sets instead of adds, writes a cell off the
// board or touches another variable shows up.
inline void fillWithMarkers(State& s) {
  std::int16_t v = 1000;
  for (const NamedScalar& n : kScalars) s.*n.member = v += 37;
  fillGrid(s.CHEBO, 3000);
  fillGrid(s.XIABO, 4000);
  fillGrid(s.SHOBO, 5000);
  fillGrid(s.CHESSCOUNT, 6000);
  fillGrid(s.XIANGQICOUNT, 7000);
  fillGrid(s.SHOGICOUNT, 8000);
}

}  // namespace marv::testing
