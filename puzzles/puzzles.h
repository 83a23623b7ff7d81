// The four puzzles and their solution procedures.
#pragma once

#include "shell/game.h"

namespace marv {

// Each puzzle is entered right after clearScreen and its board; it returns
// to the menu on Escape while a figure is awaited or on any key after its
// verdict, and ends the program on Escape while a coordinate is awaited.
void CHESS(Game& g);
void MAKRUK(Game& g);
void XIANGQI(Game& g);
void SHOGI(Game& g);

// Each draws the variant's hidden pieces on their squares in CF 7, each over
// a blacked-out interior, and leaves CF at 8.
void CHESSSOLUTION(Game& g);
void MAKRUKSOLUTION(Game& g);
void XIANGQISOLUTION(Game& g);
void SHOGISOLUTION(Game& g);

}  // namespace marv
