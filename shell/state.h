// The game's shared state: every variable and array the procedures share,
// under the names the game gives them, all 16-bit signed and 0 when made.
// One State lives for the whole run (tests make their own); it holds data
// only, so every layer may include this header.
#pragma once

#include <cstdint>

#include "screen/checked_array.h"

namespace marv {

struct State {
  explicit State(SubscriptFaultHandler& faults)
      : CHEBO(faults), XIABO(faults), SHOBO(faults), CHESSCOUNT(faults), XIANGQICOUNT(faults), SHOGICOUNT(faults) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // Drawing origin of glyphs, pictures and cells; the figure being placed.
  std::int16_t X = 0, Y = 0, Z = 0;

  // Colours: cell fill, small glyphs, large glyphs, pictures, cell outline and
  // grid, board background, chess light squares, palace bars, river bar.
  std::int16_t CD1 = 0, CN = 0, CK = 0, CF = 0, CB1 = 0, CB2 = 0, CB3 = 0, CB4 = 0, CB5 = 0;

  // Hidden-piece slots 1..7: file from the left and row from the top.
  std::int16_t DC1X = 0, DC1Y = 0, DC2X = 0, DC2Y = 0, DC3X = 0, DC3Y = 0, DC4X = 0, DC4Y = 0;
  std::int16_t DC5X = 0, DC5Y = 0, DC6X = 0, DC6Y = 0, DC7X = 0, DC7Y = 0;

  // Loop and scratch variables.
  std::int16_t ROW = 0, COL = 0, INDEX = 0, COUNT = 0;

  // Cell ids and attack counts, indexed (file, row from the top) from 0.
  Grid<8, 8> CHEBO;
  Grid<9, 10> XIABO;
  Grid<9, 9> SHOBO;
  Grid<8, 8> CHESSCOUNT;
  Grid<9, 10> XIANGQICOUNT;
  Grid<9, 9> SHOGICOUNT;

  // The file and row variables of slot n (1..7).
  std::int16_t& slotFile(int n) { return *slotPair(n).file; }
  std::int16_t& slotRow(int n) { return *slotPair(n).row; }

 private:
  struct SlotPair {
    std::int16_t* file;
    std::int16_t* row;
  };
  SlotPair slotPair(int n) {
    switch (n) {
      case 1: return {&DC1X, &DC1Y};
      case 2: return {&DC2X, &DC2Y};
      case 3: return {&DC3X, &DC3Y};
      case 4: return {&DC4X, &DC4Y};
      case 5: return {&DC5X, &DC5Y};
      case 6: return {&DC6X, &DC6Y};
      default: return {&DC7X, &DC7Y};
    }
  }
};

}  // namespace marv
