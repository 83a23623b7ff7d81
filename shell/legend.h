// The menu legend, the last drawing step of a menu pass.
#pragma once

#include "shell/game.h"

namespace marv {

// Draws the cells, pictures and names of the four panels. Expects CF 7 and
// the text colours 11 on 0; sets X and Y before every cell and picture and
// leaves them at the last picture (528, 242).
void drawLegend(Game& g);

}  // namespace marv
