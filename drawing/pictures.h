// The fourteen piece pictures, each drawn at the origin (X, Y) within
// offsets 4..36 in colour CF. None changes a shared variable.
#pragma once

#include "shell/game.h"

namespace marv {

void KING(Game& g);
void QUEEN(Game& g);
void BISHOP(Game& g);
void KNIGHT(Game& g);
void ROOK(Game& g);
void PAWN(Game& g);
void CANNON(Game& g);
void CHECKER(Game& g);
void DAME(Game& g);
void GENERAL(Game& g);
void TOKIN(Game& g);
void LANCE(Game& g);
void DRAGON(Game& g);
void HORSE(Game& g);

}  // namespace marv
