// The five shogi pictures no chess picture serves: the silver general, the
// tokin (an eight-pointed star, the one without a plinth), the lance, the
// dragon and the horse, drawn in CF with boxes and lines only. Leans on
// drawStrokes.
#include <algorithm>
#include <iterator>

#include "drawing/picture_rules.h"
#include "drawing/pictures.h"

namespace marv {

namespace {
namespace strokes {

using namespace stroke_notation;

// An emblem: a lozenge head on a shaft, two lozenge wings joined to the shaft by stairs, a crossbar with
// an octagonal knob at each end, a stepped base.
constexpr Stroke GENERAL[] = {
    // the common plinth
    F(8, 32, 32, 36),
    // the stepped base
    L(9, 31, 31, 31), L(10, 30, 30, 30), L(11, 29, 29, 29), L(12, 28, 28, 28), L(13, 27, 27, 27), L(14, 26, 26, 26),
    // the body above the base
    F(13, 22, 27, 25),
    // the neck above the body
    F(16, 20, 24, 21),
    // the shaft, 5 pixels wide
    F(18, 12, 22, 19),
    // the head
    F(19, 4, 21, 11), F(18, 5, 22, 10), F(17, 6, 23, 9), F(16, 7, 24, 8),
    // the left stair
    F(15, 19, 16, 20), F(14, 18, 15, 19), F(13, 17, 14, 18),
    // the right stair, mirrored
    F(24, 19, 25, 20), F(25, 18, 26, 19), F(26, 17, 27, 18),
    // the left wing
    F(11, 11, 12, 18), F(10, 12, 13, 17), F(9, 13, 14, 16), F(8, 14, 15, 15),
    // the right wing
    F(28, 11, 29, 18), F(27, 12, 30, 17), F(26, 13, 31, 16), F(25, 14, 32, 15),
    // the crossbar, the full width of the area
    F(4, 23, 36, 24),
    // the right knob
    F(29, 22, 35, 25), F(30, 21, 34, 26), F(31, 20, 33, 27),
    // the left knob
    F(5, 22, 11, 25), F(6, 21, 10, 26), F(7, 20, 9, 27)};

// An eight-pointed star: a square body, four long diagonal points and four short stepped ones.
constexpr Stroke TOKIN[] = {
    // the square body
    F(10, 10, 30, 30),
    // the upper left point
    F(4, 4, 5, 5), F(5, 5, 7, 7), F(6, 6, 9, 9), F(7, 7, 11, 11), F(8, 8, 12, 12),
    // the upper right point
    F(35, 4, 36, 5), F(33, 5, 35, 7), F(31, 6, 34, 9), F(29, 7, 33, 11), F(28, 8, 32, 12),
    // the lower right point
    F(35, 35, 36, 36), F(33, 33, 35, 35), F(31, 31, 34, 34), F(29, 29, 33, 33), F(28, 28, 32, 32),
    // the lower left point
    F(4, 35, 5, 36), F(5, 33, 7, 35), F(6, 31, 9, 34), F(7, 29, 11, 33), F(8, 28, 12, 32),
    // the top point
    F(17, 8, 23, 9), F(18, 6, 22, 7), F(19, 4, 21, 5),
    // the bottom point
    F(17, 31, 23, 32), F(18, 33, 22, 34), F(19, 35, 21, 36),
    // the left point
    F(8, 17, 9, 23), F(6, 18, 7, 22), F(4, 19, 5, 21),
    // the right point
    F(31, 17, 32, 23), F(33, 18, 34, 22), F(35, 19, 36, 21)};

// A tall stepped spike on a stepped base.
constexpr Stroke LANCE[] = {
    // the common plinth
    F(8, 32, 32, 36),
    // the stepped base
    L(9, 31, 31, 31), L(10, 30, 30, 30), L(11, 29, 29, 29), L(12, 28, 28, 28), L(13, 27, 27, 27),
    // the spike
    F(14, 24, 26, 26), F(15, 20, 25, 23), F(16, 16, 24, 19), F(17, 12, 23, 15), F(18, 8, 22, 11), F(19, 4, 21, 7)};

// A winged figure: a pointed column, a band with two horns, two wings sloping out, a stepped base.
constexpr Stroke DRAGON[] = {
    // the common plinth
    F(8, 32, 32, 36),
    // the stepped base
    L(9, 31, 31, 31), L(10, 30, 30, 30), L(11, 29, 29, 29), L(12, 28, 28, 28), L(13, 27, 27, 27), L(14, 26, 26, 26),
    L(15, 25, 25, 25),
    // the taper under the band
    L(15, 20, 25, 20), L(14, 19, 26, 19), L(13, 18, 27, 18),
    // the column, 9 pixels wide
    F(16, 8, 24, 24),
    // the column's pointed top
    F(17, 6, 23, 7), L(18, 5, 22, 5), L(19, 4, 21, 4),
    // the band across the column
    F(9, 12, 31, 17),
    // the left horn, on the band's upper left corner
    L(10, 11, 13, 11), L(11, 10, 12, 10),
    // the right horn
    L(27, 11, 30, 11), L(28, 10, 29, 10),
    // the left wing
    L(10, 11, 10, 18), L(9, 12, 9, 19), L(8, 13, 8, 20), L(7, 14, 7, 21), L(6, 15, 6, 22), L(5, 16, 5, 23),
    L(4, 17, 4, 24),
    // the right wing
    L(30, 11, 30, 18), L(31, 12, 31, 19), L(32, 13, 32, 20), L(33, 14, 33, 21), L(34, 15, 34, 22), L(35, 16, 35, 23),
    L(36, 17, 36, 24)};

// A wide body with bulging sides on four thin legs, a neck, and a head bar with two ears and a crest.
constexpr Stroke HORSE[] = {
    // the common plinth
    F(8, 32, 32, 36),
    // the four legs, 2 pixels wide
    F(10, 26, 11, 31), F(16, 26, 17, 31), F(23, 26, 24, 31), F(29, 26, 30, 31),
    // the body
    F(8, 14, 32, 25),
    // the left side of the body
    L(7, 24, 7, 15), L(6, 23, 6, 16), L(5, 22, 5, 17), L(4, 21, 4, 18),
    // the right side of the body
    L(33, 24, 33, 15), L(34, 23, 34, 16), L(35, 22, 35, 17), L(36, 21, 36, 18),
    // the neck
    F(14, 10, 26, 13),
    // the head bar
    F(10, 7, 30, 9),
    // the left ear
    L(10, 6, 13, 6), L(10, 5, 12, 5), L(10, 4, 11, 4),
    // the right ear
    L(30, 6, 27, 6), L(30, 5, 28, 5), L(30, 4, 29, 4),
    // the crest
    L(16, 6, 24, 6), L(17, 5, 23, 5), L(18, 4, 22, 4)};

constexpr std::span<const Stroke> kAll[] = {GENERAL, TOKIN, LANCE, DRAGON, HORSE};
constexpr std::span<const Stroke> kOnPlinth[] = {GENERAL, LANCE, DRAGON, HORSE};

static_assert(std::size(GENERAL) == 35 && std::size(TOKIN) == 33 && std::size(LANCE) == 12 && std::size(DRAGON) == 34 &&
              std::size(HORSE) == 25);
static_assert(std::ranges::all_of(kAll, followsPictureRules));
static_assert(std::ranges::all_of(kOnPlinth, standsOnPlinth));
static_assert(std::ranges::none_of(kAll, [](std::span<const Stroke> p) { return uses(p, Stroke::Kind::Pixel); }));
static_assert(!uses(TOKIN, Stroke::Kind::Line));
static_assert(withinArea(LANCE, 8, 32, 4, 36));

}  // namespace strokes
}  // namespace

void GENERAL(Game& g) { drawStrokes(g, strokes::GENERAL, &State::CF); }
void TOKIN(Game& g) { drawStrokes(g, strokes::TOKIN, &State::CF); }
void LANCE(Game& g) { drawStrokes(g, strokes::LANCE, &State::CF); }
void DRAGON(Game& g) { drawStrokes(g, strokes::DRAGON, &State::CF); }
void HORSE(Game& g) { drawStrokes(g, strokes::HORSE, &State::CF); }

}  // namespace marv
