// Start-up of MAIN: see main_program.h.
#include "shell/main_program.h"

namespace marv {

void startUp(Game& g) {
  State& s = g.st;
  g.rt.setWindowTitle("Marvolentiquaris");
  g.rt.enterFullScreen();

  s.CD1 = 1;
  s.CN = 7;
  s.CK = 7;
  s.CF = 7;
  s.CB1 = 7;
  s.CB2 = 6;
  s.CB3 = 3;
  s.CB4 = 13;
  s.CB5 = 9;

  // Chess and shogi ids run down each file; xiangqi ids along each row.
  s.INDEX = 100;
  for (s.ROW = 1; s.ROW <= 8; ++s.ROW) {
    for (s.COL = 1; s.COL <= 8; ++s.COL) {
      s.CHEBO.set(s.ROW, s.COL, static_cast<std::int16_t>(s.INDEX + 1));
      ++s.INDEX;
    }
  }
  s.INDEX = 100;
  for (s.ROW = 1; s.ROW <= 10; ++s.ROW) {
    for (s.COL = 1; s.COL <= 9; ++s.COL) {
      s.XIABO.set(s.COL, s.ROW, static_cast<std::int16_t>(s.INDEX + 1));
      ++s.INDEX;
    }
  }
  s.INDEX = 100;
  for (s.ROW = 1; s.ROW <= 9; ++s.ROW) {
    for (s.COL = 1; s.COL <= 9; ++s.COL) {
      s.SHOBO.set(s.ROW, s.COL, static_cast<std::int16_t>(s.INDEX + 1));
      ++s.INDEX;
    }
  }
}

void MAIN(Game& g) {
  startUp(g);
  menuLoop(g);
}

}  // namespace marv
