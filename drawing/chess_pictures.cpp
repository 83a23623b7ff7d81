// The six chess pictures, which also stand for the like pieces of makruk,
// xiangqi and shogi: king, queen, bishop, knight, rook and pawn, each on the
// common plinth, drawn in CF. Leans on drawStrokes.
#include <algorithm>
#include <iterator>

#include "drawing/picture_rules.h"
#include "drawing/pictures.h"

namespace marv {

namespace {
namespace strokes {

using namespace stroke_notation;

// A crown: a pointed centre lobe between two side lobes on a band, a body narrowing to a waist, a flared foot.
constexpr Stroke KING[] = {
    F(8, 32, 32, 36),  L(12, 31, 28, 31), L(13, 30, 27, 30), L(14, 29, 26, 29), L(15, 28, 25, 28), F(16, 10, 24, 27),
    L(15, 24, 25, 24), L(14, 23, 26, 23), L(13, 22, 27, 22), L(12, 21, 28, 21), L(11, 20, 29, 20), L(10, 19, 30, 19),
    L(9, 18, 31, 18),  L(8, 17, 32, 17),  L(7, 16, 33, 16),  L(6, 15, 34, 15),  L(5, 14, 35, 14),  F(4, 12, 36, 13),
    F(4, 10, 14, 11),  L(5, 9, 13, 9),    L(6, 8, 12, 8),    L(7, 7, 11, 7),    F(26, 10, 36, 11), L(27, 9, 35, 9),
    L(28, 8, 34, 8),   L(29, 7, 33, 7),   F(17, 8, 23, 9),   F(18, 6, 22, 7),   F(19, 4, 21, 5)};

// A crown of five knobs on stalks, the outer two on the ends of a band; below it a waist and a flared foot.
constexpr Stroke QUEEN[] = {
    F(8, 32, 32, 36),  L(9, 31, 31, 31), L(10, 30, 30, 30), L(11, 29, 29, 29), F(12, 14, 28, 28), L(11, 24, 29, 24),
    L(10, 23, 30, 23), L(9, 22, 31, 22), L(8, 21, 32, 21),  L(7, 20, 33, 20),  F(6, 18, 34, 19),  F(6, 10, 7, 17),
    F(5, 11, 8, 14),   F(4, 12, 9, 13),  F(33, 10, 34, 17), F(32, 11, 35, 14), F(31, 12, 36, 13), F(12, 6, 13, 13),
    F(11, 7, 14, 10),  F(10, 8, 15, 9),  F(27, 6, 28, 13),  F(26, 7, 29, 10),  F(25, 8, 30, 9),   F(19, 4, 21, 13),
    F(18, 5, 22, 8),   F(17, 6, 23, 7)};

// A mitre: a knob on a pointed oval, a stem and a flared foot.
constexpr Stroke BISHOP[] = {F(8, 32, 32, 36),  F(18, 6, 22, 31),  F(19, 4, 21, 5),   L(12, 31, 28, 31),
                             L(13, 30, 27, 30), L(14, 29, 26, 29), L(15, 28, 25, 28), L(16, 27, 24, 27),
                             L(17, 26, 23, 26), F(17, 8, 23, 21),  F(16, 10, 24, 19), F(15, 12, 25, 17),
                             F(14, 14, 26, 15)};

// A horse's head facing left: a wedge widening down to the muzzle, the back of the neck, the neck.
constexpr Stroke KNIGHT[] = {
    F(8, 32, 32, 36),  L(12, 31, 28, 31), L(13, 30, 29, 30), L(14, 29, 30, 29), L(15, 28, 31, 28), L(16, 27, 32, 27),
    L(17, 26, 33, 26), L(18, 25, 34, 25), L(19, 24, 35, 24), F(20, 18, 36, 23), L(4, 17, 35, 17),  L(4, 16, 34, 16),
    L(5, 15, 33, 15),  L(6, 14, 32, 14),  L(7, 13, 31, 13),  L(8, 12, 30, 12),  L(9, 11, 29, 11),  L(10, 10, 28, 10),
    L(11, 9, 27, 9),   L(12, 8, 26, 8),   L(13, 7, 25, 7),   L(14, 6, 24, 6),   L(15, 5, 23, 5),   L(16, 4, 22, 4)};

// A tower: four merlons on a band over a body that widens by single steps under the band and at the foot.
constexpr Stroke ROOK[] = {F(8, 32, 32, 36),  F(4, 4, 8, 12),    F(13, 4, 17, 12), F(23, 4, 27, 12),  F(32, 4, 36, 12),
                           F(4, 12, 36, 16),  F(12, 16, 28, 32), L(9, 16, 11, 16), L(29, 16, 31, 16), L(10, 17, 11, 17),
                           L(29, 17, 30, 17), P(11, 18),         P(29, 18),        L(9, 31, 11, 31),  L(29, 31, 31, 31),
                           L(10, 30, 11, 30), L(29, 30, 30, 30), P(11, 29),        P(29, 29)};

// An octagonal head on a neck and a flared foot.
constexpr Stroke PAWN[] = {
    F(8, 32, 32, 36),  F(18, 4, 22, 32),  F(12, 9, 28, 14),  L(9, 31, 31, 31),  L(10, 30, 30, 30), L(11, 29, 29, 29),
    L(12, 28, 28, 28), L(13, 27, 27, 27), L(14, 26, 26, 26), L(15, 25, 25, 25), L(16, 24, 24, 24), L(17, 23, 23, 23),
    L(17, 19, 23, 19), L(16, 18, 24, 18), L(15, 17, 25, 17), L(14, 16, 26, 16), L(13, 15, 27, 15), L(13, 8, 27, 8),
    L(14, 7, 26, 7),   L(15, 6, 25, 6),   L(16, 5, 24, 5),   L(17, 4, 23, 4)};

constexpr std::span<const Stroke> kAll[] = {KING, QUEEN, BISHOP, KNIGHT, ROOK, PAWN};

static_assert(std::size(KING) == 29 && std::size(QUEEN) == 26 && std::size(BISHOP) == 13 && std::size(KNIGHT) == 24 &&
              std::size(ROOK) == 19 && std::size(PAWN) == 22);
static_assert(std::ranges::all_of(kAll, followsPictureRules));
static_assert(std::ranges::all_of(kAll, standsOnPlinth));
// Only the rook sets single pixels; the bishop and the pawn keep to columns 8..32.
constexpr std::span<const Stroke> kWithoutPixels[] = {KING, QUEEN, BISHOP, KNIGHT, PAWN};
static_assert(std::ranges::none_of(kWithoutPixels,
                                   [](std::span<const Stroke> p) { return uses(p, Stroke::Kind::Pixel); }));
static_assert(withinArea(BISHOP, 8, 32, 4, 36) && withinArea(PAWN, 8, 32, 4, 36));

}  // namespace strokes
}  // namespace

void KING(Game& g) { drawStrokes(g, strokes::KING, &State::CF); }
void QUEEN(Game& g) { drawStrokes(g, strokes::QUEEN, &State::CF); }
void BISHOP(Game& g) { drawStrokes(g, strokes::BISHOP, &State::CF); }
void KNIGHT(Game& g) { drawStrokes(g, strokes::KNIGHT, &State::CF); }
void ROOK(Game& g) { drawStrokes(g, strokes::ROOK, &State::CF); }
void PAWN(Game& g) { drawStrokes(g, strokes::PAWN, &State::CF); }

}  // namespace marv
