// The small glyphs: the digits and the letters A to J in a block font of
// two-pixel strokes within offsets 1..10 of the origin, drawn in CN. They
// label the boards and show the attack counts. Leans on drawStrokes.
#include "drawing/glyphs.h"
#include "drawing/strokes.h"

namespace marv {

namespace {
namespace strokes {

using namespace stroke_notation;

// The numbers are x1, y1, x2, y2 offsets from the origin, all within 1..10. Each slanted line
// drops 3 rows over 3 columns, from (4, 2) to (1, 5). The second copy, one row lower, makes the
// flag two pixels thick.
constexpr Stroke NUMBER1[] = {F(1, 9, 10, 10), F(5, 1, 6, 8), L(4, 2, 1, 5), L(4, 3, 1, 6)};

constexpr Stroke NUMBER2[] = {F(1, 9, 10, 10), F(1, 5, 10, 6), F(1, 1, 10, 2), F(1, 7, 2, 8), F(9, 3, 10, 4)};

constexpr Stroke NUMBER3[] = {F(2, 1, 9, 2), F(2, 9, 9, 10), F(5, 5, 9, 6), F(9, 2, 10, 4), F(9, 7, 10, 9)};

constexpr Stroke NUMBER4[] = {F(1, 5, 10, 6), F(1, 1, 2, 4), F(9, 1, 10, 10)};

constexpr Stroke NUMBER5[] = {F(1, 9, 10, 10), F(1, 5, 10, 6), F(1, 1, 10, 2), F(9, 7, 10, 8), F(1, 3, 2, 4)};

constexpr Stroke NUMBER6[] = {F(1, 9, 10, 10), F(1, 5, 10, 6), F(1, 1, 10, 2), F(9, 7, 10, 8), F(1, 3, 2, 8)};

// The three lines each fall 7 rows over 7 columns, as in (10, 3) to (3, 10). They sit one column
// apart, so the stem thickens without its 45-degree slope changing.
constexpr Stroke NUMBER7[] = {F(1, 1, 10, 2), L(10, 3, 3, 10), L(9, 3, 2, 10), L(8, 3, 1, 10)};

constexpr Stroke NUMBER8[] = {F(2, 1, 9, 2), F(2, 9, 9, 10), F(2, 5, 9, 6), F(1, 2, 2, 4),
                              F(1, 7, 2, 9), F(9, 2, 10, 4), F(9, 7, 10, 9)};

constexpr Stroke NUMBER9[] = {F(1, 9, 10, 10), F(1, 5, 10, 6), F(1, 1, 10, 2), F(9, 3, 10, 8), F(1, 3, 2, 4)};

constexpr Stroke NUMBER0[] = {F(2, 1, 9, 2), F(2, 9, 9, 10), F(1, 2, 2, 9), F(9, 2, 10, 9)};

constexpr Stroke NUMBERA[] = {F(1, 5, 10, 6), F(1, 2, 2, 10), F(9, 2, 10, 10), F(2, 1, 9, 2)};

constexpr Stroke NUMBERB[] = {F(1, 1, 2, 10), F(1, 9, 9, 10), F(1, 5, 9, 6),
                              F(1, 1, 9, 2),  F(9, 2, 10, 4), F(9, 7, 10, 9)};

constexpr Stroke NUMBERC[] = {F(1, 2, 2, 9), F(2, 1, 10, 2), F(2, 9, 10, 10)};

constexpr Stroke NUMBERD[] = {F(2, 1, 9, 2), F(2, 9, 9, 10), F(1, 1, 2, 10), F(9, 2, 10, 9)};

constexpr Stroke NUMBERE[] = {F(1, 1, 2, 10), F(1, 9, 10, 10), F(1, 5, 6, 6), F(1, 1, 10, 2)};

constexpr Stroke NUMBERF[] = {F(1, 1, 2, 10), F(1, 5, 6, 6), F(1, 1, 10, 2)};

constexpr Stroke NUMBERG[] = {F(1, 9, 10, 10), F(6, 5, 8, 6), F(1, 1, 10, 2), F(9, 5, 10, 8), F(1, 3, 2, 8)};

constexpr Stroke NUMBERH[] = {F(1, 5, 10, 6), F(1, 1, 2, 10), F(9, 1, 10, 10)};

// Unlike the large I, this one stays inside rows 1..10, so the small font needs no exception.
constexpr Stroke NUMBERI[] = {F(3, 1, 8, 2), F(3, 9, 8, 10), F(5, 3, 6, 8)};

constexpr Stroke NUMBERJ[] = {F(1, 6, 2, 9), F(9, 1, 10, 9), F(2, 9, 9, 10)};

// Only fitTheFont walks this list. Its order differs from the '0'..'9', 'A'..'J' order of the
// lookup tables, and a glyph left out here is never checked.
constexpr std::span<const Stroke> kAll[] = {NUMBER1, NUMBER2, NUMBER3, NUMBER4, NUMBER5, NUMBER6, NUMBER7,
                                            NUMBER8, NUMBER9, NUMBER0, NUMBERA, NUMBERB, NUMBERC, NUMBERD,
                                            NUMBERE, NUMBERF, NUMBERG, NUMBERH, NUMBERI, NUMBERJ};

// A glyph passes only if it stays in columns and rows 1..10, is well formed under the same true
// flag the large font uses, and has no single-pixel stroke. The large font permits single pixels;
// this one does not.
constexpr bool fitTheFont() {
  for (std::span<const Stroke> glyph : kAll)
    if (!withinArea(glyph, 1, 10, 1, 10) || !wellFormed(glyph, true) || uses(glyph, Stroke::Kind::Pixel)) return false;
  return true;
}
// This is checked at compile time, so any breach stops the build.
static_assert(fitTheFont(), "a small glyph leaves its 10 by 10 area or uses a stroke the font does not");

}  // namespace strokes
}  // namespace

// Each procedure offsets its list by g.st.X and g.st.Y and draws in the current value of CN. With
// X = 20 and Y = 8, the base stroke of 1, from (1, 9) to (10, 10), covers (21, 17) to (30, 18).
void NUMBER1(Game& g) { drawStrokes(g, strokes::NUMBER1, &State::CN); }
void NUMBER2(Game& g) { drawStrokes(g, strokes::NUMBER2, &State::CN); }
void NUMBER3(Game& g) { drawStrokes(g, strokes::NUMBER3, &State::CN); }
void NUMBER4(Game& g) { drawStrokes(g, strokes::NUMBER4, &State::CN); }
void NUMBER5(Game& g) { drawStrokes(g, strokes::NUMBER5, &State::CN); }
void NUMBER6(Game& g) { drawStrokes(g, strokes::NUMBER6, &State::CN); }
void NUMBER7(Game& g) { drawStrokes(g, strokes::NUMBER7, &State::CN); }
void NUMBER8(Game& g) { drawStrokes(g, strokes::NUMBER8, &State::CN); }
void NUMBER9(Game& g) { drawStrokes(g, strokes::NUMBER9, &State::CN); }
void NUMBER0(Game& g) { drawStrokes(g, strokes::NUMBER0, &State::CN); }
void NUMBERA(Game& g) { drawStrokes(g, strokes::NUMBERA, &State::CN); }
void NUMBERB(Game& g) { drawStrokes(g, strokes::NUMBERB, &State::CN); }
void NUMBERC(Game& g) { drawStrokes(g, strokes::NUMBERC, &State::CN); }
void NUMBERD(Game& g) { drawStrokes(g, strokes::NUMBERD, &State::CN); }
void NUMBERE(Game& g) { drawStrokes(g, strokes::NUMBERE, &State::CN); }
void NUMBERF(Game& g) { drawStrokes(g, strokes::NUMBERF, &State::CN); }
void NUMBERG(Game& g) { drawStrokes(g, strokes::NUMBERG, &State::CN); }
void NUMBERH(Game& g) { drawStrokes(g, strokes::NUMBERH, &State::CN); }
void NUMBERI(Game& g) { drawStrokes(g, strokes::NUMBERI, &State::CN); }
void NUMBERJ(Game& g) { drawStrokes(g, strokes::NUMBERJ, &State::CN); }

}  // namespace marv
