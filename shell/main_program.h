// MAIN, the game's logic from its first statement: start-up, then the menu
// loop, which it never leaves; the program ends by ProgramEnd.
#pragma once

#include "shell/game.h"

namespace marv {

// Names the window, goes full screen, gives the colours their values and
// numbers the squares of the three cell-id grids (ROW the outer and COL the
// inner loop, INDEX the running id). Draws nothing.
void startUp(Game& g);

// One pass of the menu: readies the state for a puzzle and draws the menu.
void menuPass(Game& g);

// The menu loop: a pass, then the key loop, for the rest of the run.
[[noreturn]] void menuLoop(Game& g);

[[noreturn]] void MAIN(Game& g);

}  // namespace marv
