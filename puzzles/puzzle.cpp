// The puzzle skeleton every variant runs: set-up, hiding by rejection
// sampling on cell-id differences, counting, the count display, and the
// input steps as one explicit state machine, then the verdict.
// Leans on the drawing procedures, the counters and the runtime.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "drawing/boards.h"
#include "drawing/glyphs.h"
#include "puzzles/variant.h"

namespace marv {

namespace {

struct PointEntry {
  std::int16_t file;
  std::int16_t row;
};

// The points the xiangqi general, advisor and elephant are drawn from, in the
// order that decides which point a random value yields.
constexpr std::array<PointEntry, 18> kGeneralPoints = {{{4, 10},
                                                        {5, 10},
                                                        {6, 10},
                                                        {4, 9},
                                                        {5, 9},
                                                        {6, 9},
                                                        {4, 8},
                                                        {5, 8},
                                                        {6, 8},
                                                        {4, 3},
                                                        {5, 3},
                                                        {6, 3},
                                                        {4, 2},
                                                        {5, 2},
                                                        {6, 2},
                                                        {4, 1},
                                                        {5, 1},
                                                        {6, 1}}};
constexpr std::array<PointEntry, 10> kAdvisorPoints = {
    {{4, 1}, {6, 1}, {5, 2}, {4, 3}, {6, 3}, {4, 8}, {6, 8}, {5, 9}, {4, 10}, {6, 10}}};
constexpr std::array<PointEntry, 14> kElephantPoints = {
    {{1, 3}, {1, 8}, {3, 1}, {3, 5}, {3, 6}, {3, 10}, {5, 3}, {5, 8}, {7, 1}, {7, 5}, {7, 6}, {7, 10}, {9, 3}, {9, 8}}};

constexpr int kFigureColumnX = 50;
constexpr int kFileCellX = 540;
constexpr int kFileCellY = 186;
constexpr int kRankCellY = 255;
constexpr int kPromptRow = 2;
constexpr int kPromptColour = 2;
constexpr std::string_view kCongratulation =
    "                       C o n g r a t u l a t i o n   ! ! !                      ";
constexpr std::string_view kInaccuracy =
    "                   I n a c c u r a c y   a d m i t t e d . . .                  ";
static_assert(kCongratulation.size() == 80 && kInaccuracy.size() == 80);

// a + floor(m * s / 2^24) from one fresh random value.
std::int16_t pick(Game& g, int a, int m) {
  return static_cast<std::int16_t>(a + static_cast<int>(std::floor(m * g.rt.nextRandom())));
}

enum class Step { Prompt, ChooseFigure, ChooseFile, ChooseRank, Place, Verdict, Leave };

// One run of a puzzle, with the locals of that run.
class PuzzleRun {
 public:
  PuzzleRun(Game& g, const Variant& v) : g_(g), s_(g.st), v_(v) {}

  void play() {
    setUpScreen();
    s_.INDEX = 0;
    hidePieces(g_, v_);
    for (const Figure& f : v_.figures) f.counter(g_);
    showCounts();
    Step step = Step::Prompt;
    while (step != Step::Leave) step = run(step);
  }

 private:
  int figureCount() const { return static_cast<int>(v_.figures.size()); }
  const Figure& figure(int n) const { return v_.figures[static_cast<std::size_t>(n - 1)]; }
  // The figure Z stands for.
  int chosenFigure() const {
    if (!v_.zHoldsSlot) return s_.Z;
    for (int n = 1; n <= figureCount(); ++n)
      if (figure(n).slot == s_.Z) return n;
    return 1;
  }

  void setUpScreen() {
    s_.X = kFigureColumnX;
    for (const Figure& f : v_.figures) {
      s_.Y = f.columnY;
      CELLS(g_);
      f.picture(g_);
    }
    s_.X = kFileCellX;
    s_.Y = kFileCellY;
    CELLS(g_);
    s_.Y = kRankCellY;
    CELLS(g_);
  }

  void showCounts() {
    s_.CN = 1;
    for (s_.ROW = 1; s_.ROW <= v_.rows; ++s_.ROW) {
      for (s_.COL = 1; s_.COL <= v_.files; ++s_.COL) {
        s_.X = static_cast<std::int16_t>(v_.squareLeft(s_.COL) + 15);
        s_.Y = static_cast<std::int16_t>(v_.squareTop(s_.ROW) + 15);
        const int count = v_.count(s_, s_.COL, s_.ROW);
        if (count >= 0 && count <= v_.largestCountShown) smallGlyph(static_cast<char>('0' + count))(g_);
      }
    }
    s_.CN = 7;
  }

  Step run(Step step) {
    switch (step) {
      case Step::Prompt: return prompt();
      case Step::ChooseFigure: return chooseFigure(g_.rt.pollKey());
      case Step::ChooseFile:
      case Step::ChooseRank: return chooseCoordinate(step, g_.rt.pollKey());
      case Step::Place: return place();
      case Step::Verdict: return verdict();
      case Step::Leave: break;
    }
    return Step::Leave;
  }

  Step prompt() {
    g_.rt.moveCursor(kPromptRow);
    g_.rt.setTextColor(kPromptColour);
    g_.rt.printText(v_.prompt);
    s_.CF = 8;
    return Step::ChooseFigure;
  }

  Step chooseFigure(const std::string& key) {
    if (key == kKeyEnter) {
      drawSolution(g_, v_);
    } else if (key == kKeyEscape) {
      return Step::Leave;
    } else if (key.size() == 1 && key[0] >= '1' && key[0] < '1' + figureCount()) {
      const int n = key[0] - '0';
      s_.Z = static_cast<std::int16_t>(v_.zHoldsSlot ? figure(n).slot : n);
      s_.X = kFigureColumnX;
      s_.Y = figure(n).columnY;
      if (placedFile_[static_cast<std::size_t>(n)] == 0) {
        figure(n).picture(g_);
        return Step::ChooseFile;
      }
    }
    return Step::ChooseFigure;
  }

  // A key while a coordinate is awaited: Enter shows the solution, Escape
  // ends the program, a file letter or rank digit is taken and moves on.
  Step chooseCoordinate(Step step, const std::string& key) {
    if (key == kKeyEnter) {
      drawSolution(g_, v_);
    } else if (key == kKeyEscape) {
      g_.rt.exitProgram();
    } else if (key.size() == 1) {
      if (step == Step::ChooseFile && takeFile(key[0])) return Step::ChooseRank;
      if (step == Step::ChooseRank && takeRank(key[0])) return Step::Place;
    }
    return step;
  }

  // Takes a file letter of the board in either case; false for any other key.
  bool takeFile(char c) {
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper < 'A' || upper >= 'A' + v_.files) return false;
    placedFile_[static_cast<std::size_t>(chosenFigure())] = static_cast<std::int16_t>(upper - 'A' + 1);
    echo(kFileCellY, upper);
    return true;
  }

  // Takes a rank digit of the board ("0" for rank 10 where it has one).
  bool takeRank(char c) {
    int rank = 0;
    if (c >= '1' && c <= '0' + std::min(v_.rows, 9)) rank = c - '0';
    if (c == '0' && v_.zeroMeansTenthRank) rank = 10;
    if (rank == 0) return false;
    placedRank_[static_cast<std::size_t>(chosenFigure())] = static_cast<std::int16_t>(rank);
    echo(kRankCellY, c);
    return true;
  }

  // Shows a typed coordinate, large, in its cell.
  void echo(int cellY, char shown) {
    s_.X = kFileCellX;
    s_.Y = static_cast<std::int16_t>(cellY);
    CELLS(g_);
    largeGlyph(shown)(g_);
  }

  Step place() {
    const int n = chosenFigure();
    const int file = placedFile_[static_cast<std::size_t>(n)];
    const int rank = placedRank_[static_cast<std::size_t>(n)];
    s_.X = v_.squareLeft(file);
    s_.Y = v_.squareTop(v_.rowOfRank(rank));
    g_.rt.fillBox(s_.X + 1, s_.Y + 1, s_.X + 39, s_.Y + 39, 0);
    figure(n).picture(g_);
    s_.CF = 7;
    for (int k = 1; k <= figureCount(); ++k)
      if (placedRank_[static_cast<std::size_t>(k)] == 0) return Step::Prompt;
    return Step::Verdict;
  }

  bool answerIsRight() {
    for (int n = 1; n <= figureCount(); ++n) {
      const int slot = figure(n).slot;
      if (placedFile_[static_cast<std::size_t>(n)] != s_.slotFile(slot) ||
          v_.rowOfRank(placedRank_[static_cast<std::size_t>(n)]) != s_.slotRow(slot))
        return false;
    }
    return true;
  }

  Step verdict() {
    g_.rt.moveCursor(kPromptRow);
    g_.rt.setTextColor(kPromptColour);
    if (answerIsRight()) {
      g_.rt.printText(kCongratulation);
    } else {
      g_.rt.printText(kInaccuracy);
      drawSolution(g_, v_);
    }
    while (g_.rt.pollKey().empty()) {
    }
    return Step::Leave;
  }

  Game& g_;
  State& s_;
  const Variant& v_;
  // The file and rank typed for figure 1..5, 0 until typed.
  std::array<std::int16_t, 6> placedFile_{};
  std::array<std::int16_t, 6> placedRank_{};
};

// Draws the square of one hidden piece into its slot.
void drawSquare(Game& g, const Variant& v, const Figure& f) {
  State& s = g.st;
  const auto fromTable = [&](std::span<const PointEntry> points) {
    const CheckedSpan<PointEntry> table(g.rt, points);
    const PointEntry& p = table.get(pick(g, 1, table.last()));
    s.slotFile(f.slot) = p.file;
    s.slotRow(f.slot) = p.row;
  };
  switch (f.squareDraw) {
    case SquareDraw::AnySquare:
      s.slotFile(f.slot) = pick(g, 1, v.files);
      s.slotRow(f.slot) = pick(g, 1, v.rows);
      break;
    case SquareDraw::GeneralPoints: fromTable(kGeneralPoints); break;
    case SquareDraw::AdvisorPoints: fromTable(kAdvisorPoints); break;
    case SquareDraw::ElephantPoints: fromTable(kElephantPoints); break;
  }
}

}  // namespace

void hidePieces(Game& g, const Variant& v) {
  State& s = g.st;
  const CheckedSpan<std::int16_t> diffs(g.rt, v.diffs);
  const int n = static_cast<int>(v.figures.size());
  std::array<std::int16_t, 5> ids{};
  const auto draw = [&](int k) {
    const Figure& f = v.figures[static_cast<std::size_t>(k)];
    drawSquare(g, v, f);
    ids[static_cast<std::size_t>(k)] = v.cellId(s, s.slotFile(f.slot), s.slotRow(f.slot));
  };
  // Whether slot k's id differs from an earlier slot's by a forbidden value;
  // walks the table with INDEX and stops at the first equality. (The walk
  // runs in a local and leaves INDEX where the walk ended.)
  const auto clashes = [&](int k) {
    int index = 1;
    const std::int16_t newId = ids[static_cast<std::size_t>(k)];
    for (; index <= diffs.last(); ++index) {
      const int forbidden = diffs.get(index);
      for (int j = 0; j < k; ++j) {
        if (std::abs(ids[static_cast<std::size_t>(j)] - newId) == forbidden) {
          s.INDEX = static_cast<std::int16_t>(index);
          return true;
        }
      }
    }
    s.INDEX = static_cast<std::int16_t>(index);
    return false;
  };

  s.COUNT = 0;
  int first = 0;
  if (v.keepsFirstSlot) {
    draw(0);
    first = 1;
  }
  for (;;) {  // each pass is one attempt, from RETRY
    bool rejected = false;
    for (int k = first; k < n && !rejected; ++k) {
      draw(k);
      rejected = k > 0 && clashes(k);
    }
    if (!rejected) return;
  }
}

void playPuzzle(Game& g, const Variant& v) { PuzzleRun(g, v).play(); }

void drawSolution(Game& g, const Variant& v) {
  State& s = g.st;
  s.CF = 7;
  for (const Figure& f : v.figures) {
    s.X = v.squareLeft(s.slotFile(f.slot));
    s.Y = v.squareTop(s.slotRow(f.slot));
    g.rt.fillBox(s.X + 1, s.Y + 1, s.X + 39, s.Y + 39, 0);
    f.picture(g);
  }
  s.CF = 8;
}

}  // namespace marv
