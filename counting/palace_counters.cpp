// The xiangqi general, advisor and elephant counters. These pieces keep to a
// few points (a palace, one side of the river), so each counter looks its
// slot's point up in a constant table of the points it attacks from there;
// a slot on no line of its table, on the board or off it, adds nothing. The
// tables check their own shape at compile time. Leans on the checked Grid
// and pattern_walk.h's Square.
#include <array>
#include <cstddef>

#include "counting/counters.h"
#include "counting/pattern_walk.h"

namespace marv {

namespace {

using counting::magnitude;
using counting::Square;

// From one point, the points attacked: the first `targets` entries of `to`,
// the rest unused ({0, 0}).
struct Line {
  Square from;
  int targets;
  std::array<Square, 4> to;
};

// The general: one orthogonal step that stays inside its palace.
constexpr std::array<Line, 18> kGeneralLines{{
    {{4, 1}, 2, {{{5, 1}, {4, 2}}}},
    {{5, 1}, 3, {{{4, 1}, {6, 1}, {5, 2}}}},
    {{6, 1}, 2, {{{5, 1}, {6, 2}}}},
    {{4, 2}, 3, {{{4, 1}, {5, 2}, {4, 3}}}},
    {{5, 2}, 4, {{{5, 1}, {4, 2}, {6, 2}, {5, 3}}}},
    {{6, 2}, 3, {{{6, 1}, {5, 2}, {6, 3}}}},
    {{4, 3}, 2, {{{4, 2}, {5, 3}}}},
    {{5, 3}, 3, {{{5, 2}, {4, 3}, {6, 3}}}},
    {{6, 3}, 2, {{{6, 2}, {5, 3}}}},
    {{4, 8}, 2, {{{5, 8}, {4, 9}}}},
    {{5, 8}, 3, {{{4, 8}, {6, 8}, {5, 9}}}},
    {{6, 8}, 2, {{{5, 8}, {6, 9}}}},
    {{4, 9}, 3, {{{4, 8}, {5, 9}, {4, 10}}}},
    {{5, 9}, 4, {{{5, 8}, {4, 9}, {6, 9}, {5, 10}}}},
    {{6, 9}, 3, {{{6, 8}, {5, 9}, {6, 10}}}},
    {{4, 10}, 2, {{{4, 9}, {5, 10}}}},
    {{5, 10}, 3, {{{5, 9}, {4, 10}, {6, 10}}}},
    {{6, 10}, 2, {{{6, 9}, {5, 10}}}},
}};

// The advisor: along a palace diagonal, between the centre and a corner.
constexpr std::array<Line, 10> kAdvisorLines{{
    {{4, 1}, 1, {{{5, 2}}}},
    {{6, 1}, 1, {{{5, 2}}}},
    {{4, 3}, 1, {{{5, 2}}}},
    {{6, 3}, 1, {{{5, 2}}}},
    {{5, 2}, 4, {{{4, 1}, {6, 1}, {4, 3}, {6, 3}}}},
    {{4, 8}, 1, {{{5, 9}}}},
    {{6, 8}, 1, {{{5, 9}}}},
    {{4, 10}, 1, {{{5, 9}}}},
    {{6, 10}, 1, {{{5, 9}}}},
    {{5, 9}, 4, {{{4, 8}, {6, 8}, {4, 10}, {6, 10}}}},
}};

// The elephant: two diagonal steps, never across the river.
constexpr std::array<Line, 14> kElephantLines{{
    {{3, 1}, 2, {{{1, 3}, {5, 3}}}},
    {{7, 1}, 2, {{{5, 3}, {9, 3}}}},
    {{1, 3}, 2, {{{3, 1}, {3, 5}}}},
    {{5, 3}, 4, {{{3, 1}, {7, 1}, {3, 5}, {7, 5}}}},
    {{9, 3}, 2, {{{7, 1}, {7, 5}}}},
    {{3, 5}, 2, {{{1, 3}, {5, 3}}}},
    {{7, 5}, 2, {{{5, 3}, {9, 3}}}},
    {{3, 6}, 2, {{{1, 8}, {5, 8}}}},
    {{7, 6}, 2, {{{5, 8}, {9, 8}}}},
    {{1, 8}, 2, {{{3, 6}, {3, 10}}}},
    {{5, 8}, 4, {{{3, 6}, {7, 6}, {3, 10}, {7, 10}}}},
    {{9, 8}, 2, {{{7, 6}, {7, 10}}}},
    {{3, 10}, 2, {{{1, 8}, {5, 8}}}},
    {{7, 10}, 2, {{{5, 8}, {9, 8}}}},
}};

// --- What the tables can check of themselves ---------------------------------

constexpr bool onXiangqiBoard(Square s) { return s.file >= 1 && s.file <= 9 && s.row >= 1 && s.row <= 10; }
constexpr bool topSide(Square s) { return s.row <= 5; }
constexpr bool inPalace(Square s) { return s.file >= 4 && s.file <= 6 && (s.row <= 3 || s.row >= 8); }
constexpr bool samePalace(Square a, Square b) { return inPalace(a) && inPalace(b) && topSide(a) == topSide(b); }
constexpr Square acrossTheRiver(Square s) { return {s.file, 11 - s.row}; }

// The line of `from`, or nullptr.
template <std::size_t N>
constexpr const Line* lineOf(const std::array<Line, N>& table, Square from) {
  for (const Line& line : table)
    if (line.from == from) return &line;
  return nullptr;
}

constexpr bool lists(const Line& line, Square s) {
  for (int i = 0; i < line.targets; ++i)
    if (line.to[static_cast<std::size_t>(i)] == s) return true;
  return false;
}

// Every line: a distinct point of the board, 1..4 distinct targets on the
// board each related to it by `attacks`, unused entries empty; and as many
// targets as `attacks` allows from there on the board (none left out).
template <std::size_t N, typename Attacks>
constexpr bool linesHold(const std::array<Line, N>& table, Attacks attacks) {
  for (const Line& line : table) {
    if (!onXiangqiBoard(line.from) || lineOf(table, line.from) != &line) return false;
    if (line.targets < 1 || line.targets > 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
      const Square t = line.to[i];
      if (static_cast<int>(i) >= line.targets) {
        if (!(t == Square{0, 0})) return false;
        continue;
      }
      if (!onXiangqiBoard(t) || !attacks(line.from, t)) return false;
      for (std::size_t j = 0; j < i; ++j)
        if (line.to[j] == t) return false;
    }
    int possible = 0;
    for (int file = 1; file <= 9; ++file)
      for (int row = 1; row <= 10; ++row)
        if (attacks(line.from, Square{file, row})) ++possible;
    if (possible != line.targets) return false;
  }
  return true;
}

// The pieces attack each other both ways, and both halves of the board
// read alike.
template <std::size_t N>
constexpr bool mutualAndMirrored(const std::array<Line, N>& table) {
  for (const Line& line : table) {
    const Line* mirror = lineOf(table, acrossTheRiver(line.from));
    if (mirror == nullptr || mirror->targets != line.targets) return false;
    for (int i = 0; i < line.targets; ++i) {
      const Square t = line.to[static_cast<std::size_t>(i)];
      const Line* back = lineOf(table, t);
      if (back == nullptr || !lists(*back, line.from)) return false;
      if (!lists(*mirror, acrossTheRiver(t))) return false;
    }
  }
  return true;
}

constexpr bool generalStep(Square a, Square b) {
  return samePalace(a, b) && magnitude(a.file - b.file) + magnitude(a.row - b.row) == 1;
}
constexpr bool isPalaceCentre(Square s) { return s == Square{5, 2} || s == Square{5, 9}; }
constexpr bool advisorStep(Square a, Square b) {
  return samePalace(a, b) && magnitude(a.file - b.file) == 1 && magnitude(a.row - b.row) == 1 &&
         (isPalaceCentre(a) || isPalaceCentre(b));
}
constexpr bool elephantJump(Square a, Square b) {
  return topSide(a) == topSide(b) && magnitude(a.file - b.file) == 2 && magnitude(a.row - b.row) == 2 &&
         lineOf(kElephantLines, a) != nullptr && lineOf(kElephantLines, b) != nullptr;
}

static_assert(linesHold(kGeneralLines, generalStep) && mutualAndMirrored(kGeneralLines));
static_assert(linesHold(kAdvisorLines, advisorStep) && mutualAndMirrored(kAdvisorLines));
static_assert(linesHold(kElephantLines, elephantJump) && mutualAndMirrored(kElephantLines));

// --- The one routine that reads them -----------------------------------------

// Adds 1 in XIANGQICOUNT at each target of the line of slot n's point; no
// line, nothing added. Reads slot n only; changes nothing else.
template <std::size_t N>
void addLineOf(State& s, const std::array<Line, N>& table, int n) {
  const Line* line = lineOf(table, Square{s.slotFile(n), s.slotRow(n)});
  if (line == nullptr) return;
  for (int i = 0; i < line->targets; ++i) {
    const Square t = line->to[static_cast<std::size_t>(i)];
    s.XIANGQICOUNT.add(t.file, t.row, 1);
  }
}

}  // namespace

void GENERALCOUNT(Game& g) { addLineOf(g.st, kGeneralLines, 1); }
void ADVISORCOUNT(Game& g) { addLineOf(g.st, kAdvisorLines, 2); }
void ELEPHANTCOUNT(Game& g) { addLineOf(g.st, kElephantLines, 3); }

}  // namespace marv
