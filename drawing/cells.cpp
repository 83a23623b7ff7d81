// The cell frame that pieces and large glyphs are shown in. Leans on the
// runtime's fillBox and drawBox.
#include "drawing/boards.h"

namespace marv {

void CELLS(Game& g) {
  const State& s = g.st;
  g.rt.fillBox(s.X, s.Y, s.X + 40, s.Y + 40, s.CD1);
  g.rt.drawBox(s.X - 1, s.Y - 1, s.X + 41, s.Y + 41, s.CB1);
}

}  // namespace marv
