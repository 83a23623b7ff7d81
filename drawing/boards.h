// The cell frame and the four boards.
#pragma once

#include "shell/game.h"

namespace marv {

// Fills (X, Y)..(X + 40, Y + 40) in CD1 and draws the one-pixel outline from
// (X - 1, Y - 1) to (X + 41, Y + 41) in CB1. Changes no shared variable.
void CELLS(Game& g);

// Each board: background in CB2, grid in CB1, its extras, then the file
// letters and rank digits in CN. X and Y are its loop variables and are left
// at the origin of the last rank digit.
void CHESSBOARD(Game& g);
void MAKRUKBOARD(Game& g);
void XIANGQIBOARD(Game& g);
void SHOGIBOARD(Game& g);

}  // namespace marv
