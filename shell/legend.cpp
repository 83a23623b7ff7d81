// The menu legend: in each panel a column of cells with a piece picture in
// each and the piece's name beside it; the shogi panel has two columns.
// Within a panel all cells come first, then all pictures, then all names.
// Leans on CELLS and the picture procedures.
#include "shell/legend.h"

#include <array>
#include <span>

#include "drawing/boards.h"
#include "drawing/pictures.h"

namespace marv {

namespace {

struct LegendEntry {
  Procedure picture;
  const char* name;
};

struct LegendColumn {
  std::int16_t x;
  int nameColumn;
  std::span<const LegendEntry> entries;
};

constexpr int kFirstY = 50;
constexpr int kStepY = 48;
constexpr int kFirstNameRow = 5;
constexpr int kNameRowStep = 3;

const std::array<LegendEntry, 6> kChess = {
    {{KING, "King"}, {QUEEN, "Queen"}, {BISHOP, "Bishop"}, {KNIGHT, "Knight"}, {ROOK, "Rook"}, {PAWN, "Pawn"}}};
const std::array<LegendEntry, 6> kMakruk = {
    {{KING, "Lord"}, {QUEEN, "Seed"}, {BISHOP, "Noble"}, {KNIGHT, "Horse"}, {ROOK, "Boat"}, {CHECKER, "Shell"}}};
const std::array<LegendEntry, 7> kXiangqi = {{{KING, "General"},
                                              {QUEEN, "Advisor"},
                                              {BISHOP, "Elephant"},
                                              {KNIGHT, "Horse"},
                                              {ROOK, "Chariot"},
                                              {CANNON, "Cannon"},
                                              {PAWN, "Soldier"}}};
const std::array<LegendEntry, 6> kShogiLeft = {
    {{KING, "King"}, {QUEEN, "Gold"}, {GENERAL, "Silver"}, {BISHOP, "Bishop"}, {KNIGHT, "Knight"}, {ROOK, "Rook"}}};
const std::array<LegendEntry, 5> kShogiRight = {
    {{LANCE, "Lance"}, {PAWN, "Pawn"}, {HORSE, "Horse"}, {DRAGON, "Dragon"}, {TOKIN, "Tokin"}}};

// The panels, each with its columns.
const std::array<LegendColumn, 1> kChessPanel = {{{10, 9, kChess}}};
const std::array<LegendColumn, 1> kMakrukPanel = {{{136, 25, kMakruk}}};
const std::array<LegendColumn, 1> kXiangqiPanel = {{{262, 41, kXiangqi}}};
const std::array<LegendColumn, 2> kShogiPanel = {{{408, 59, kShogiLeft}, {528, 74, kShogiRight}}};
const std::array<std::span<const LegendColumn>, 4> kPanels = {kChessPanel, kMakrukPanel, kXiangqiPanel, kShogiPanel};

// The origin of a column's k-th cell and picture.
void moveTo(State& s, const LegendColumn& column, std::size_t k) {
  s.X = column.x;
  s.Y = static_cast<std::int16_t>(kFirstY + kStepY * static_cast<int>(k));
}

void drawPanel(Game& g, std::span<const LegendColumn> columns) {
  State& s = g.st;
  for (const LegendColumn& column : columns) {
    for (std::size_t k = 0; k < column.entries.size(); ++k) {
      moveTo(s, column, k);
      CELLS(g);
    }
  }
  for (const LegendColumn& column : columns) {
    for (std::size_t k = 0; k < column.entries.size(); ++k) {
      moveTo(s, column, k);
      column.entries[k].picture(g);
    }
  }
  for (const LegendColumn& column : columns) {
    for (std::size_t k = 0; k < column.entries.size(); ++k) {
      g.rt.moveCursor(kFirstNameRow + kNameRowStep * static_cast<int>(k), column.nameColumn);
      g.rt.printText(column.entries[k].name);
    }
  }
}

}  // namespace

void drawLegend(Game& g) {
  for (const auto& panel : kPanels) drawPanel(g, panel);
}

}  // namespace marv
