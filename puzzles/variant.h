// The settings that make one puzzle skeleton play chess, makruk, xiangqi or
// shogi: board geometry, grids, figures and their slots, how each hidden
// piece's square is drawn, the forbidden cell-id differences, the counters,
// the keys and the prompt line.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shell/game.h"

namespace marv {

// How the square of a hidden piece is drawn at random.
enum class SquareDraw {
  AnySquare,       // file 1..W, then row 1..H
  GeneralPoints,   // an entry of the xiangqi general's 18 palace points
  AdvisorPoints,   // an entry of the xiangqi advisor's 10 points
  ElephantPoints,  // an entry of the xiangqi elephant's 14 points
};

struct Figure {
  int slot;              // the hidden-piece slot the figure stands for
  Procedure picture;     // drawn in the figure column, when placed and in the solution
  Procedure counter;     // adds the hidden piece's attacks to the count grid
  std::int16_t columnY;  // Y of its cell in the figure column (X is 50)
  SquareDraw squareDraw;
};

struct Variant {
  std::string_view name;
  int files;  // W
  int rows;   // H
  // The top-left pixel of square (f, r), r counted from the top, is
  // (squareX + 40 f, squareY + 40 r).
  int squareX;
  int squareY;
  std::int16_t (*cellId)(const State&, int file, int row);
  std::int16_t (*count)(const State&, int file, int row);
  std::span<const Figure> figures;
  std::span<const std::int16_t> diffs;
  bool keepsFirstSlot;  // a rejection redraws the later slots only (else all of them)
  bool zHoldsSlot;      // Z holds the slot of the figure being placed (else its figure number)
  int largestCountShown;
  bool zeroMeansTenthRank;  // the rank key "0" stands for rank 10
  std::string_view prompt;

  std::int16_t squareLeft(int file) const { return static_cast<std::int16_t>(40 * file + squareX); }
  std::int16_t squareTop(int row) const { return static_cast<std::int16_t>(40 * row + squareY); }
  // The row, counted from the top, of a rank as the player names it (from the bottom).
  int rowOfRank(int rank) const { return rows + 1 - rank; }
};

extern const Variant kChessVariant;
extern const Variant kMakrukVariant;
extern const Variant kXiangqiVariant;
extern const Variant kShogiVariant;

// Fills the variant's slots by rejection sampling on cell-id differences.
// Reads the random source; writes the variant's slots, COUNT (0) and INDEX.
void hidePieces(Game& g, const Variant& v);

// Plays one puzzle of the variant: figure column and coordinate cells,
// hiding, counting, the counts, the placements and the verdict. Returns on
// Escape while a figure is awaited or after the verdict's key; ends the
// program on Escape while a coordinate is awaited.
void playPuzzle(Game& g, const Variant& v);

// Draws every hidden piece of the variant on its square in CF 7 over a
// blacked-out interior, then sets CF to 8.
void drawSolution(Game& g, const Variant& v);

}  // namespace marv
