// The four variants' settings, and the puzzle and solution procedures as
// thin entries into the one skeleton.
#include <array>

#include "counting/counters.h"
#include "drawing/pictures.h"
#include "puzzles/puzzles.h"
#include "puzzles/variant.h"

namespace marv {

namespace {

// Each wraps one grid of the shared State so the skeleton can read a variant's cell ids and attack
// counts through plain function pointers; makruk reuses the chess pair.
std::int16_t chessCellId(const State& s, int f, int r) { return s.CHEBO.get(f, r); }
std::int16_t xiangqiCellId(const State& s, int f, int r) { return s.XIABO.get(f, r); }
std::int16_t shogiCellId(const State& s, int f, int r) { return s.SHOBO.get(f, r); }
std::int16_t chessCount(const State& s, int f, int r) { return s.CHESSCOUNT.get(f, r); }
std::int16_t xiangqiCount(const State& s, int f, int r) { return s.XIANGQICOUNT.get(f, r); }
std::int16_t shogiCount(const State& s, int f, int r) { return s.SHOGICOUNT.get(f, r); }

// The absolute cell-id differences of two squares on one square, file, row
// or diagonal, or a knight's leap apart, under each grid's numbering.
constexpr std::array<std::int16_t, 31> kChessDiffs = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 14, 15, 16, 17, 18,
                                                      21, 24, 27, 28, 32, 35, 36, 40, 42, 45, 48, 49, 54, 56, 63};
// The shogi table below is this one without its last entry, 81.
constexpr std::array<std::int16_t, 35> kXiangqiDiffs = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                        16, 17, 18, 19, 20, 24, 27, 30, 32, 36, 40, 45,
                                                        48, 50, 54, 56, 60, 63, 64, 70, 72, 80, 81};
constexpr std::array<std::int16_t, 34> kShogiDiffs = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                      16, 17, 18, 19, 20, 24, 27, 30, 32, 36, 40, 45,
                                                      48, 50, 54, 56, 60, 63, 64, 70, 72, 80};

// True when each value is strictly greater than the one before, so a repeated value fails: {0, 1,
// 1} stops at i = 2 because 1 >= 1. An empty or one-entry table passes.
constexpr bool ascending(std::span<const std::int16_t> values) {
  for (std::size_t i = 1; i < values.size(); ++i)
    if (values[i - 1] >= values[i]) return false;
  return true;
}
// Any edit that breaks strict order in a difference table stops the build. hidePieces walks each
// table from its first entry and stops at the first forbidden difference it finds, so the order
// also decides where INDEX is left.
static_assert(ascending(kChessDiffs) && ascending(kXiangqiDiffs) && ascending(kShogiDiffs));

// Key n selects entry n, which names its slot, the picture and counter procedures and the Y of its
// figure-column cell; the cells step down by 69 pixels from 82.
const std::array<Figure, 5> kChessFigures = {{
    {1, KING, KINGCOUNT, 82, SquareDraw::AnySquare},
    {2, QUEEN, QUEENCOUNT, 151, SquareDraw::AnySquare},
    {3, BISHOP, BISHOPCOUNT, 220, SquareDraw::AnySquare},
    {4, KNIGHT, KNIGHTCOUNT, 289, SquareDraw::AnySquare},
    {5, ROOK, ROOKCOUNT, 358, SquareDraw::AnySquare},
}};

// Four figures on slots 1, 2, 4 and 5, with no slot 3, so key 3 picks slot 4; the cells start at
// 117.
const std::array<Figure, 4> kMakrukFigures = {{
    {1, KING, KINGCOUNT, 117, SquareDraw::AnySquare},
    {2, QUEEN, SEEDCOUNT, 186, SquareDraw::AnySquare},
    {4, KNIGHT, KNIGHTCOUNT, 255, SquareDraw::AnySquare},
    {5, ROOK, ROOKCOUNT, 324, SquareDraw::AnySquare},
}};

// The chess pictures with the xiangqi counters; the first three figures draw their squares from
// the fixed point tables.
const std::array<Figure, 5> kXiangqiFigures = {{
    {1, KING, GENERALCOUNT, 82, SquareDraw::GeneralPoints},
    {2, QUEEN, ADVISORCOUNT, 151, SquareDraw::AdvisorPoints},
    {3, BISHOP, ELEPHANTCOUNT, 220, SquareDraw::ElephantPoints},
    {4, KNIGHT, HORSECOUNT, 289, SquareDraw::AnySquare},
    {5, ROOK, CHARIOTCOUNT, 358, SquareDraw::AnySquare},
}};

const std::array<Figure, 5> kShogiFigures = {{
    {1, KING, SHOKINGCOUNT, 82, SquareDraw::AnySquare},
    {3, BISHOP, SHOBISHOPCOUNT, 151, SquareDraw::AnySquare},
    {5, ROOK, SHOROOKCOUNT, 220, SquareDraw::AnySquare},
    {6, HORSE, STEEDCOUNT, 289, SquareDraw::AnySquare},
    {7, DRAGON, DRAGONCOUNT, 358, SquareDraw::AnySquare},
}};

}  // namespace

// Square (f, r) has its top-left pixel at (40 f + 120, 40 r + 40), so (1, 1) is at (160, 80). The
// first slot is drawn once, and a rejection redraws slots 2 to 5 only.
const Variant kChessVariant = {
    .name = "chess",
    .files = 8,
    .rows = 8,
    .squareX = 120,
    .squareY = 40,
    .cellId = chessCellId,
    .count = chessCount,
    .figures = kChessFigures,
    .diffs = kChessDiffs,
    .keepsFirstSlot = true,
    .zHoldsSlot = false,
    .largestCountShown = 5,
    .zeroMeansTenthRank = false,
    .prompt = "      Select figure number (1, 2, 3, 4, 5) and set coordinates (A-H, 1-8).",
};
// Because zHoldsSlot is set, Z holds the slot rather than the key: key 3 sets Z to 4, and
// chosenFigure maps 4 back to figure 3. Counts up to 4 are shown.
const Variant kMakrukVariant = {
    .name = "makruk",
    .files = 8,
    .rows = 8,
    .squareX = 120,
    .squareY = 40,
    .cellId = chessCellId,
    .count = chessCount,
    .figures = kMakrukFigures,
    .diffs = kChessDiffs,
    .keepsFirstSlot = true,
    .zHoldsSlot = true,
    .largestCountShown = 4,
    .zeroMeansTenthRank = false,
    .prompt = "       Select figure number (1, 2, 3, 4) and set coordinates (A-H, 1-8).",
};
// The key 0 gives rank 10, which rowOfRank turns into row 10 + 1 - 10 = 1. Each rejection redraws
// every slot, the general's included.
const Variant kXiangqiVariant = {
    .name = "xiangqi",
    .files = 9,
    .rows = 10,
    .squareX = 100,
    .squareY = 0,
    .cellId = xiangqiCellId,
    .count = xiangqiCount,
    .figures = kXiangqiFigures,
    .diffs = kXiangqiDiffs,
    .keepsFirstSlot = false,
    .zHoldsSlot = false,
    .largestCountShown = 5,
    .zeroMeansTenthRank = true,
    .prompt = "      Select figure number (1, 2, 3, 4, 5) and set coordinates (A-I, 1-0).",
};
const Variant kShogiVariant = {
    .name = "shogi",
    .files = 9,
    .rows = 9,
    .squareX = 100,
    .squareY = 20,
    .cellId = shogiCellId,
    .count = shogiCount,
    .figures = kShogiFigures,
    .diffs = kShogiDiffs,
    .keepsFirstSlot = true,
    .zHoldsSlot = false,
    .largestCountShown = 5,
    .zeroMeansTenthRank = false,
    .prompt = "      Select figure number (1, 2, 3, 4, 5) and set coordinates (A-I, 1-9).",
};

// The menu's entries: each plays one whole puzzle of its variant.
void CHESS(Game& g) { playPuzzle(g, kChessVariant); }
void MAKRUK(Game& g) { playPuzzle(g, kMakrukVariant); }
void XIANGQI(Game& g) { playPuzzle(g, kXiangqiVariant); }
void SHOGI(Game& g) { playPuzzle(g, kShogiVariant); }

// Each draws its variant's answer, as on Enter or a wrong verdict.
void CHESSSOLUTION(Game& g) { drawSolution(g, kChessVariant); }
void MAKRUKSOLUTION(Game& g) { drawSolution(g, kMakrukVariant); }
void XIANGQISOLUTION(Game& g) { drawSolution(g, kXiangqiVariant); }
void SHOGISOLUTION(Game& g) { drawSolution(g, kShogiVariant); }

}  // namespace marv
