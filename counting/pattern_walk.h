// The two routines every step, leap and ray counter is built on, and the
// pattern table that drives them: a piece's single steps (or leaps) and its
// rays to the board's edge. The board is the count grid's squares
// 1..kMaxFile by 1..kMaxRow; nothing here forms a subscript off it. Leans on
// the checked Grid (screen/checked_array.h), the shared State and moves.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "counting/moves.h"
#include "screen/checked_array.h"
#include "shell/state.h"

namespace marv::counting {

struct Square {
  int file;
  int row;
  friend constexpr bool operator==(Square, Square) = default;
};

// What a piece attacks on an empty board: rays to the edge in `rays`, single
// steps or leaps in `steps`, and the hidden-piece slot it stands in.
struct Pattern {
  int slot;
  std::span<const Step> rays;
  std::span<const Step> steps;
};

template <int W, int H>
constexpr bool onBoard(const Grid<W, H>&, int file, int row) {
  return file >= 1 && file <= W && row >= 1 && row <= H;
}

// How many squares lie beyond `from` in direction `d` up to the edge it runs
// to; 0 when `from` stands on that edge.
template <int W, int H>
constexpr int rayLength(const Grid<W, H>&, Square from, Step d) {
  int length = W + H;
  if (d.df < 0) length = std::min(length, from.file - 1);
  if (d.df > 0) length = std::min(length, W - from.file);
  if (d.dr < 0) length = std::min(length, from.row - 1);
  if (d.dr > 0) length = std::min(length, H - from.row);
  return length;
}

// Adds 1 at (file + df, row + dr) for each of `steps` that lands on the
// board and skips the others. `from` must be on the board. Reads and changes
// nothing else.
template <int W, int H>
void addSteps(Grid<W, H>& grid, Square from, std::span<const Step> steps) {
  for (const Step s : steps) {
    const int file = from.file + s.df;
    const int row = from.row + s.dr;
    if (onBoard(grid, file, row)) grid.add(file, row, 1);
  }
}

// Walks each of `directions` that has a ray from `from` (on the board) and
// adds 1 at every square of it up to the edge: `count` is set to 0 before a
// ray and raised by 1 per square, the square added being `count` steps out.
// The rays go in the cyclic order of `directions`, from the first one that
// follows those that would leave the board at once (from the first of all
// when none would), so `count` is left at the length of the ray just before
// the blocked ones; with no ray at all it is untouched.
template <int W, int H>
void walkRays(Grid<W, H>& grid, Square from, std::span<const Step> directions, std::int16_t& count) {
  const std::size_t n = directions.size();
  const auto hasRay = [&](std::size_t i) { return rayLength(grid, from, directions[i % n]) > 0; };
  std::size_t start = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (hasRay(i) && !hasRay(i + n - 1)) {
      start = i;
      break;
    }
  }
  for (std::size_t k = 0; k < n; ++k) {
    const Step d = directions[(start + k) % n];
    const int length = rayLength(grid, from, d);
    if (length == 0) continue;
    for (count = 0; count < length;) {
      ++count;
      grid.add(from.file + d.df * count, from.row + d.dr * count, 1);
    }
  }
}

// The square of slot n when it lies on the board, else nothing.
template <int W, int H>
std::optional<Square> slotSquare(State& s, const Grid<W, H>& grid, int n) {
  const int file = s.slotFile(n);
  const int row = s.slotRow(n);
  if (!onBoard(grid, file, row)) return std::nullopt;
  return Square{file, row};
}

// One call of a step, leap or ray counter: reads slot `p.slot` and, when it is
// on the board, walks the rays (with COUNT) and then adds the steps into
// `grid`. A slot off the board adds nothing and leaves COUNT as it was; a
// pattern without rays never touches COUNT.
template <int W, int H>
void countPattern(State& s, Grid<W, H>& grid, const Pattern& p) {
  const std::optional<Square> from = slotSquare(s, grid, p.slot);
  if (!from) return;
  walkRays(grid, *from, p.rays, s.COUNT);
  addSteps(grid, *from, p.steps);
}

}  // namespace marv::counting
