// The thirteen counters made of single steps, leaps and rays: each runs one
// pattern of the table below through countPattern (pattern_walk.h) against
// its variant's count grid.
#include "counting/counters.h"
#include "counting/pattern_walk.h"

namespace marv {

namespace {

using counting::kAllDirections;
using counting::kDiagonal;
using counting::kKnightLeaps;
using counting::kOrthogonal;
using counting::Pattern;

// Each pattern: its slot, its rays to the edge, its single steps or leaps.
// A pattern serves every variant whose piece moves alike from the same slot.
constexpr Pattern kKing{1, {}, kAllDirections};
constexpr Pattern kQueen{2, kAllDirections, {}};
constexpr Pattern kBishop{3, kDiagonal, {}};
constexpr Pattern kKnight{4, {}, kKnightLeaps};  // also the xiangqi horse, never blocked
constexpr Pattern kRook{5, kOrthogonal, {}};     // also the xiangqi chariot
constexpr Pattern kSeed{2, {}, kDiagonal};
constexpr Pattern kPromotedBishop{6, kDiagonal, kOrthogonal};
constexpr Pattern kPromotedRook{7, kOrthogonal, kDiagonal};

}  // namespace

void KINGCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kKing); }
void QUEENCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kQueen); }
void BISHOPCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kBishop); }
void KNIGHTCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kKnight); }
void ROOKCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kRook); }
void SEEDCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kSeed); }

void HORSECOUNT(Game& g) { counting::countPattern(g.st, g.st.XIANGQICOUNT, kKnight); }
void CHARIOTCOUNT(Game& g) { counting::countPattern(g.st, g.st.XIANGQICOUNT, kRook); }

void SHOKINGCOUNT(Game& g) { counting::countPattern(g.st, g.st.SHOGICOUNT, kKing); }
void SHOBISHOPCOUNT(Game& g) { counting::countPattern(g.st, g.st.SHOGICOUNT, kBishop); }
void SHOROOKCOUNT(Game& g) { counting::countPattern(g.st, g.st.SHOGICOUNT, kRook); }
void STEEDCOUNT(Game& g) { counting::countPattern(g.st, g.st.SHOGICOUNT, kPromotedBishop); }
void DRAGONCOUNT(Game& g) { counting::countPattern(g.st, g.st.SHOGICOUNT, kPromotedRook); }

}  // namespace marv
