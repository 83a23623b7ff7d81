// The sixteen attack counters. Each reads its own hidden-piece slot and adds
// 1 to its variant's count grid at every square the piece attacks on an
// otherwise empty board; a slot off the board adds nothing. The ray counters
// also leave COUNT at the length of the last ray they walked.
#pragma once

#include "shell/game.h"

namespace marv {

// Chess and makruk, into CHESSCOUNT.
void KINGCOUNT(Game& g);    // slot 1: the eight neighbours
void QUEENCOUNT(Game& g);   // slot 2: eight rays
void BISHOPCOUNT(Game& g);  // slot 3: four diagonal rays
void KNIGHTCOUNT(Game& g);  // slot 4: the eight knight leaps
void ROOKCOUNT(Game& g);    // slot 5: four orthogonal rays
void SEEDCOUNT(Game& g);    // slot 2: the four diagonal neighbours

// Xiangqi, into XIANGQICOUNT.
void GENERALCOUNT(Game& g);   // slot 1: orthogonal neighbours inside its palace
void ADVISORCOUNT(Game& g);   // slot 2: palace centre <-> corners
void ELEPHANTCOUNT(Game& g);  // slot 3: two-step diagonals on its side of the river
void HORSECOUNT(Game& g);     // slot 4: the eight knight leaps, never blocked
void CHARIOTCOUNT(Game& g);   // slot 5: four orthogonal rays

// Shogi, into SHOGICOUNT.
void SHOKINGCOUNT(Game& g);    // slot 1: the eight neighbours
void SHOBISHOPCOUNT(Game& g);  // slot 3: four diagonal rays
void SHOROOKCOUNT(Game& g);    // slot 5: four orthogonal rays
void STEEDCOUNT(Game& g);      // slot 6: diagonal rays and orthogonal neighbours
void DRAGONCOUNT(Game& g);     // slot 7: orthogonal rays and diagonal neighbours

}  // namespace marv
