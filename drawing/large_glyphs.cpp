// The large glyphs: the digits and the letters A to J in a block font of
// five-pixel strokes within offsets 4..36 of the origin (the top bar of I
// reaches row 3), drawn in CK. They echo the typed file letter and rank digit
// in the coordinate cells. Leans on drawStrokes.
#include "drawing/glyphs.h"
#include "drawing/strokes.h"

namespace marv {

namespace {
namespace strokes {

using namespace stroke_notation;

// Each stroke's four numbers are the x1, y1, x2, y2 offsets that drawStrokes adds to the origin
// (X, Y). The four slanted lines run from (17, r) to (4, 13 + r) for r = 4..7. Each one falls 13
// rows over 13 columns, the 45 degrees that fitTheFont's message demands, and the four copies, one
// row apart, give the flag its thickness.
constexpr Stroke LETTER1[] = {F(4, 32, 36, 36), F(18, 4, 22, 31), L(17, 4, 4, 17),
                              L(17, 5, 5, 17),  L(17, 6, 6, 17),  L(17, 7, 7, 17)};

constexpr Stroke LETTER2[] = {F(4, 4, 36, 8), F(4, 18, 36, 22), F(4, 32, 36, 36), F(32, 9, 36, 17), F(4, 23, 8, 31)};

constexpr Stroke LETTER3[] = {
    F(4, 4, 34, 8),    F(4, 32, 34, 36), F(32, 23, 36, 34), F(32, 6, 36, 17), F(18, 18, 34, 22), L(30, 17, 31, 17),
    L(30, 23, 31, 23), L(30, 9, 31, 9),  L(30, 31, 31, 31), P(31, 10),        P(31, 30),         P(31, 16),
    P(31, 24),         P(35, 18),        P(35, 22),         P(35, 5),         P(35, 35)};

constexpr Stroke LETTER4[] = {F(4, 4, 8, 17), F(32, 4, 36, 36), F(4, 18, 34, 22)};

constexpr Stroke LETTER5[] = {F(4, 4, 36, 8), F(4, 18, 36, 22), F(4, 32, 36, 36), F(4, 9, 8, 17), F(32, 23, 36, 31)};

constexpr Stroke LETTER6[] = {F(4, 4, 36, 8), F(4, 18, 36, 22), F(4, 32, 36, 36), F(4, 9, 8, 31), F(32, 23, 36, 31)};

// Each slanted line drops from row 36 to row 9 while moving 27 columns, as in (8, 36) to (35, 9).
// Shifting the four copies one column apiece widens the diagonal while every slope stays at 45
// degrees.
constexpr Stroke LETTER7[] = {F(4, 4, 36, 8), L(8, 36, 35, 9), L(7, 36, 34, 9), L(6, 36, 33, 9), L(5, 36, 32, 9)};

constexpr Stroke LETTER8[] = {
    F(4, 23, 8, 34),   F(4, 6, 8, 17),    F(6, 4, 34, 8),    F(6, 32, 34, 36), F(32, 23, 36, 34), F(32, 6, 36, 17),
    F(6, 18, 34, 22),  L(30, 17, 31, 17), L(30, 23, 31, 23), L(10, 17, 9, 17), L(10, 23, 9, 23),  L(9, 31, 10, 31),
    L(30, 31, 31, 31), L(9, 9, 10, 9),    L(30, 9, 31, 9),   P(35, 5),         P(35, 35),         P(5, 5),
    P(5, 35),          P(9, 30),          P(31, 30),         P(9, 10),         P(31, 10),         P(5, 18),
    P(5, 22),          P(9, 16),          P(9, 24),          P(31, 16),        P(31, 24),         P(35, 18),
    P(35, 22)};

constexpr Stroke LETTER9[] = {F(4, 4, 36, 8), F(4, 4, 8, 18), F(4, 18, 36, 22), F(4, 32, 36, 36), F(32, 9, 36, 31)};

constexpr Stroke LETTER0[] = {F(6, 4, 34, 8), F(6, 32, 34, 36), F(4, 6, 8, 34),   F(32, 6, 36, 34),
                              L(9, 9, 10, 9), L(30, 9, 31, 9),  L(9, 31, 10, 31), L(30, 31, 31, 31),
                              P(35, 5),       P(35, 35),        P(5, 5),          P(5, 35),
                              P(9, 30),       P(31, 30),        P(9, 10),         P(31, 10)};

constexpr Stroke LETTERA[] = {F(4, 6, 8, 36), F(32, 6, 36, 36), F(4, 18, 34, 22), F(6, 4, 34, 8), L(30, 9, 31, 9),
                              L(9, 9, 10, 9), P(9, 10),         P(31, 10),        P(5, 5),        P(35, 5)};

constexpr Stroke LETTERB[] = {
    F(4, 9, 8, 31),    F(4, 4, 34, 8),    F(4, 32, 34, 36), F(32, 23, 36, 34), F(32, 6, 36, 17), F(9, 18, 34, 22),
    L(30, 17, 31, 17), L(30, 23, 31, 23), L(30, 9, 31, 9),  L(30, 31, 31, 31), P(31, 10),        P(31, 30),
    P(31, 16),         P(31, 24),         P(35, 18),        P(35, 22),         P(35, 5),         P(35, 35)};

constexpr Stroke LETTERC[] = {F(6, 4, 36, 8), F(6, 32, 36, 36), F(4, 6, 8, 34), L(9, 9, 10, 9), L(9, 31, 10, 31),
                              P(9, 10),       P(9, 30),         P(5, 5),        P(5, 35)};

constexpr Stroke LETTERD[] = {F(4, 4, 34, 8),    F(4, 32, 34, 36), F(4, 4, 8, 36), F(32, 6, 36, 34), L(30, 9, 31, 9),
                              L(30, 31, 31, 31), P(31, 10),        P(31, 30),      P(35, 5),         P(35, 35)};

constexpr Stroke LETTERE[] = {F(4, 4, 36, 8), F(4, 18, 22, 22), F(4, 32, 36, 36), F(4, 4, 8, 36)};

constexpr Stroke LETTERF[] = {F(4, 4, 36, 8), F(4, 18, 22, 22), F(4, 4, 8, 36)};

constexpr Stroke LETTERG[] = {F(4, 4, 36, 8), F(20, 18, 36, 22), F(4, 32, 36, 36), F(4, 9, 8, 31), F(32, 23, 36, 31)};

constexpr Stroke LETTERH[] = {F(4, 4, 8, 36), F(32, 4, 36, 36), F(4, 18, 34, 22)};

// The top bar starts at row 3, one row above every other glyph, so fitTheFont lets this glyph
// alone begin at row 3.
constexpr Stroke LETTERI[] = {F(8, 32, 32, 36), F(18, 9, 22, 31), F(8, 3, 32, 8)};

constexpr Stroke LETTERJ[] = {F(6, 32, 34, 36), F(32, 4, 36, 34), F(4, 18, 8, 34), L(9, 31, 10, 31), L(30, 31, 31, 31),
                              P(9, 30),         P(31, 30),        P(5, 35),        P(35, 35)};

// Only fitTheFont reads this list, so its order (1 to 9, then 0, then A to J) affects nothing. A
// glyph missing from it is never checked.
constexpr std::span<const Stroke> kAll[] = {LETTER1, LETTER2, LETTER3, LETTER4, LETTER5, LETTER6, LETTER7,
                                            LETTER8, LETTER9, LETTER0, LETTERA, LETTERB, LETTERC, LETTERD,
                                            LETTERE, LETTERF, LETTERG, LETTERH, LETTERI, LETTERJ};

constexpr bool fitTheFont() {
  for (std::span<const Stroke> glyph : kAll) {
    // The exception is keyed to the address of the LETTERI array, not to its position in kAll, so
    // reordering kAll keeps it on the right glyph.
    const int top = glyph.data() == LETTERI ? 3 : 4;
    // The bounds are columns 4..36 and rows top..36, as in the picture checks. wellFormed gets
    // true here, where the pictures pass false, and by the assertion message a slanted line passes
    // here only at 45 degrees.
    if (!withinArea(glyph, 4, 36, top, 36) || !wellFormed(glyph, true)) return false;
  }
  return true;
}
// This runs at compile time, so a glyph that leaves its area or has a bad slant stops the build
// rather than being drawn out of place.
static_assert(fitTheFont(), "a large glyph leaves its 33 by 33 area or has a slanted line that is not 45 degrees");

}  // namespace strokes
}  // namespace

// Each procedure draws its list at g.st.X, g.st.Y in the colour CK holds at the moment of the
// call, read through the member pointer. With X = 100 and Y = 50, the base stroke of 1, from (4,
// 32) to (36, 36), lands at (104, 82) to (136, 86).
void LETTER1(Game& g) { drawStrokes(g, strokes::LETTER1, &State::CK); }
void LETTER2(Game& g) { drawStrokes(g, strokes::LETTER2, &State::CK); }
void LETTER3(Game& g) { drawStrokes(g, strokes::LETTER3, &State::CK); }
void LETTER4(Game& g) { drawStrokes(g, strokes::LETTER4, &State::CK); }
void LETTER5(Game& g) { drawStrokes(g, strokes::LETTER5, &State::CK); }
void LETTER6(Game& g) { drawStrokes(g, strokes::LETTER6, &State::CK); }
void LETTER7(Game& g) { drawStrokes(g, strokes::LETTER7, &State::CK); }
void LETTER8(Game& g) { drawStrokes(g, strokes::LETTER8, &State::CK); }
void LETTER9(Game& g) { drawStrokes(g, strokes::LETTER9, &State::CK); }
void LETTER0(Game& g) { drawStrokes(g, strokes::LETTER0, &State::CK); }
void LETTERA(Game& g) { drawStrokes(g, strokes::LETTERA, &State::CK); }
void LETTERB(Game& g) { drawStrokes(g, strokes::LETTERB, &State::CK); }
void LETTERC(Game& g) { drawStrokes(g, strokes::LETTERC, &State::CK); }
void LETTERD(Game& g) { drawStrokes(g, strokes::LETTERD, &State::CK); }
void LETTERE(Game& g) { drawStrokes(g, strokes::LETTERE, &State::CK); }
void LETTERF(Game& g) { drawStrokes(g, strokes::LETTERF, &State::CK); }
void LETTERG(Game& g) { drawStrokes(g, strokes::LETTERG, &State::CK); }
void LETTERH(Game& g) { drawStrokes(g, strokes::LETTERH, &State::CK); }
void LETTERI(Game& g) { drawStrokes(g, strokes::LETTERI, &State::CK); }
void LETTERJ(Game& g) { drawStrokes(g, strokes::LETTERJ, &State::CK); }

}  // namespace marv
