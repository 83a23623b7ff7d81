// The small glyphs (NUMBER0..NUMBER9, NUMBERA..NUMBERJ: 2-pixel strokes within
// offsets 1..10, colour CN) and the large glyphs (LETTER0..LETTER9,
// LETTERA..LETTERJ: 5-pixel strokes within offsets 4..36, colour CK), each
// drawn at the origin (X, Y). None changes a shared variable.
#pragma once

#include "shell/game.h"

namespace marv {

void NUMBER0(Game& g);
void NUMBER1(Game& g);
void NUMBER2(Game& g);
void NUMBER3(Game& g);
void NUMBER4(Game& g);
void NUMBER5(Game& g);
void NUMBER6(Game& g);
void NUMBER7(Game& g);
void NUMBER8(Game& g);
void NUMBER9(Game& g);
void NUMBERA(Game& g);
void NUMBERB(Game& g);
void NUMBERC(Game& g);
void NUMBERD(Game& g);
void NUMBERE(Game& g);
void NUMBERF(Game& g);
void NUMBERG(Game& g);
void NUMBERH(Game& g);
void NUMBERI(Game& g);
void NUMBERJ(Game& g);

void LETTER0(Game& g);
void LETTER1(Game& g);
void LETTER2(Game& g);
void LETTER3(Game& g);
void LETTER4(Game& g);
void LETTER5(Game& g);
void LETTER6(Game& g);
void LETTER7(Game& g);
void LETTER8(Game& g);
void LETTER9(Game& g);
void LETTERA(Game& g);
void LETTERB(Game& g);
void LETTERC(Game& g);
void LETTERD(Game& g);
void LETTERE(Game& g);
void LETTERF(Game& g);
void LETTERG(Game& g);
void LETTERH(Game& g);
void LETTERI(Game& g);
void LETTERJ(Game& g);

// The glyph procedure of a character '0'..'9' or 'A'..'J'; nullptr for any other.
Procedure smallGlyph(char c);
Procedure largeGlyph(char c);

}  // namespace marv
