// The thirteen counters made of single steps, leaps and rays: each is one
// line of the pattern table below, run by countPattern (pattern_walk.h)
// against its variant's count grid.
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
constexpr Pattern kKing{1, {}, kAllDirections};
constexpr Pattern kQueen{2, kAllDirections, {}};
constexpr Pattern kBishop{3, kDiagonal, {}};
constexpr Pattern kKnight{4, {}, kKnightLeaps};
constexpr Pattern kRook{5, kOrthogonal, {}};
constexpr Pattern kSeed{2, {}, kDiagonal};
constexpr Pattern kHorse{4, {}, kKnightLeaps};
constexpr Pattern kChariot{5, kOrthogonal, {}};
constexpr Pattern kShogiKing{1, {}, kAllDirections};
constexpr Pattern kShogiBishop{3, kDiagonal, {}};
constexpr Pattern kShogiRook{5, kOrthogonal, {}};
constexpr Pattern kPromotedBishop{6, kDiagonal, kOrthogonal};
constexpr Pattern kPromotedRook{7, kOrthogonal, kDiagonal};

}  // namespace

void KINGCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kKing); }
void QUEENCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kQueen); }
void BISHOPCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kBishop); }
void KNIGHTCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kKnight); }
void ROOKCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kRook); }
void SEEDCOUNT(Game& g) { counting::countPattern(g.st, g.st.CHESSCOUNT, kSeed); }

void HORSECOUNT(Game& g) { counting::countPattern(g.st, g.st.XIANGQICOUNT, kHorse); }
void CHARIOTCOUNT(Game& g) { counting::countPattern(g.st, g.st.XIANGQICOUNT, kChariot); }

void SHOKINGCOUNT(Game& g) { counting::countPattern(g.st, g.st.SHOGICOUNT, kShogiKing); }
void SHOBISHOPCOUNT(Game& g) { counting::countPattern(g.st, g.st.SHOGICOUNT, kShogiBishop); }
void SHOROOKCOUNT(Game& g) { counting::countPattern(g.st, g.st.SHOGICOUNT, kShogiRook); }
void STEEDCOUNT(Game& g) { counting::countPattern(g.st, g.st.SHOGICOUNT, kPromotedBishop); }
void DRAGONCOUNT(Game& g) { counting::countPattern(g.st, g.st.SHOGICOUNT, kPromotedRook); }

}  // namespace marv
