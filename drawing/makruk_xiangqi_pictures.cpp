// The three pictures no chess picture serves: the xiangqi cannon (on the
// plinth), the makruk shell (two octagonal rings) and the dame (one thick
// octagonal ring), drawn in CF with boxes and lines only. Leans on
// drawStrokes.
#include <algorithm>
#include <iterator>

#include "drawing/picture_rules.h"
#include "drawing/pictures.h"

namespace marv {

namespace {
namespace strokes {

using namespace stroke_notation;

// A barrel across a six-sided block on a column, a stepped foot.
constexpr Stroke CANNON[] = {
    // the plinth
    F(8, 32, 32, 36),
    // the foot
    L(9, 31, 31, 31), L(10, 30, 30, 30), L(11, 29, 29, 29), L(12, 28, 28, 28), L(13, 27, 27, 27), L(14, 26, 26, 26),
    L(15, 25, 25, 25),
    // the column, 9 pixels wide, from the top of the area down to the foot
    F(16, 4, 24, 24),
    // the barrel, 4 rows high, out to the right edge
    F(6, 9, 36, 12), F(4, 10, 6, 11),
    // the block below the barrel
    L(14, 16, 25, 16), L(12, 15, 26, 15), L(10, 14, 27, 14), L(8, 13, 28, 13),
    // the block above the barrel
    L(8, 8, 28, 8), L(10, 7, 27, 7), L(12, 6, 26, 6), L(14, 5, 25, 5), L(16, 4, 24, 4)};

// Two concentric octagonal rings round a small hole; the slanted sides are stairs of vertical lines.
constexpr Stroke CHECKER[] = {
    // outer ring, bottom, top, left and right flat sides
    F(14, 32, 26, 36), F(14, 4, 26, 8), F(4, 14, 8, 26), F(32, 14, 36, 26),
    // outer ring, lower left corner
    L(13, 35, 13, 31), L(12, 34, 12, 30), L(11, 33, 11, 29), L(10, 32, 10, 28), L(9, 31, 9, 27), L(8, 30, 8, 26),
    // outer ring, lower right corner
    L(27, 35, 27, 31), L(28, 34, 28, 30), L(29, 33, 29, 29), L(30, 32, 30, 28), L(31, 31, 31, 27), L(32, 30, 32, 26),
    // outer ring, upper left corner
    L(13, 5, 13, 9), L(12, 6, 12, 10), L(11, 7, 11, 11), L(10, 8, 10, 12), L(9, 9, 9, 13), L(8, 10, 8, 14),
    // outer ring, upper right corner
    L(27, 5, 27, 9), L(28, 6, 28, 10), L(29, 7, 29, 11), L(30, 8, 30, 12), L(31, 9, 31, 13), L(32, 10, 32, 14),
    // outer ring, the left side's joins to its corners
    L(5, 13, 5, 27), L(6, 12, 6, 28), L(7, 11, 7, 29),
    // outer ring, the right side's joins to its corners
    L(35, 13, 35, 27), L(34, 12, 34, 28), L(33, 11, 33, 29),
    // inner ring, bottom, top, left and right flat sides
    F(17, 24, 23, 28), F(17, 12, 23, 16), F(12, 17, 16, 23), F(24, 17, 28, 23),
    // inner ring, lower left corner
    L(18, 28, 18, 23), L(17, 28, 17, 22), L(16, 27, 16, 21),
    // inner ring, lower right corner
    L(22, 28, 22, 23), L(23, 28, 23, 22), L(24, 27, 24, 21),
    // inner ring, upper left corner
    L(18, 12, 18, 17), L(17, 12, 17, 18), L(16, 13, 16, 19),
    // inner ring, upper right corner
    L(22, 12, 22, 17), L(23, 12, 23, 18), L(24, 13, 24, 19),
    // inner ring, the left side's joins to its corners
    L(13, 16, 13, 24), L(14, 15, 14, 25), L(15, 14, 15, 26),
    // inner ring, the right side's joins to its corners
    L(27, 16, 27, 24), L(26, 15, 26, 25), L(25, 14, 25, 26)};

// One thick octagonal ring round an octagonal hole.
constexpr Stroke DAME[] = {
    // bottom, top, left and right flat sides
    F(14, 28, 26, 36), F(14, 4, 26, 12), F(4, 14, 12, 26), F(28, 14, 36, 26),
    // lower left corner
    L(17, 36, 17, 27), L(16, 36, 16, 26), L(15, 36, 15, 25), L(14, 36, 14, 24), L(13, 35, 13, 23), L(12, 34, 12, 22),
    // lower right corner
    L(23, 36, 23, 27), L(24, 36, 24, 26), L(25, 36, 25, 25), L(26, 36, 26, 24), L(27, 35, 27, 23), L(28, 34, 28, 22),
    // upper left corner
    L(17, 4, 17, 13), L(16, 4, 16, 14), L(15, 4, 15, 15), L(14, 4, 14, 16), L(13, 5, 13, 17), L(12, 6, 12, 18),
    // upper right corner
    L(23, 4, 23, 13), L(24, 4, 24, 14), L(25, 4, 25, 15), L(26, 4, 26, 16), L(27, 5, 27, 17), L(28, 6, 28, 18),
    // the left side's joins to its corners
    L(5, 13, 5, 27), L(6, 12, 6, 28), L(7, 11, 7, 29), L(8, 10, 8, 30), L(9, 9, 9, 31), L(10, 8, 10, 32),
    L(11, 7, 11, 33),
    // the right side's joins to its corners
    L(35, 13, 35, 27), L(34, 12, 34, 28), L(33, 11, 33, 29), L(32, 10, 32, 30), L(31, 9, 31, 31), L(30, 8, 30, 32),
    L(29, 7, 29, 33)};

constexpr std::span<const Stroke> kAll[] = {CANNON, CHECKER, DAME};

static_assert(std::size(CANNON) == 20 && std::size(CHECKER) == 56 && std::size(DAME) == 42);
static_assert(std::ranges::all_of(kAll, followsPictureRules));
static_assert(standsOnPlinth(CANNON));
static_assert(std::ranges::none_of(kAll, [](std::span<const Stroke> p) { return uses(p, Stroke::Kind::Pixel); }));

}  // namespace strokes
}  // namespace

void CANNON(Game& g) { drawStrokes(g, strokes::CANNON, &State::CF); }
void CHECKER(Game& g) { drawStrokes(g, strokes::CHECKER, &State::CF); }
void DAME(Game& g) { drawStrokes(g, strokes::DAME, &State::CF); }

}  // namespace marv
