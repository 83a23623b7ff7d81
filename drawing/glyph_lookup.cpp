// Which glyph procedure draws a character: the boards pick their labels and
// the puzzles their counts and echoes by character. Leans on glyphs.h.
#include <array>
#include <string_view>

#include "drawing/glyphs.h"

namespace marv {

namespace {

constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJ";

constexpr std::array<Procedure, 20> kSmall = {NUMBER0, NUMBER1, NUMBER2, NUMBER3, NUMBER4, NUMBER5, NUMBER6,
                                              NUMBER7, NUMBER8, NUMBER9, NUMBERA, NUMBERB, NUMBERC, NUMBERD,
                                              NUMBERE, NUMBERF, NUMBERG, NUMBERH, NUMBERI, NUMBERJ};
constexpr std::array<Procedure, 20> kLarge = {LETTER0, LETTER1, LETTER2, LETTER3, LETTER4, LETTER5, LETTER6,
                                              LETTER7, LETTER8, LETTER9, LETTERA, LETTERB, LETTERC, LETTERD,
                                              LETTERE, LETTERF, LETTERG, LETTERH, LETTERI, LETTERJ};
static_assert(kCharacters.size() == kSmall.size() && kCharacters.size() == kLarge.size());

Procedure glyphFor(char c, const std::array<Procedure, 20>& font) {
  const std::size_t i = kCharacters.find(c);
  return i == std::string_view::npos ? nullptr : font[i];
}

}  // namespace

Procedure smallGlyph(char c) { return glyphFor(c, kSmall); }
Procedure largeGlyph(char c) { return glyphFor(c, kLarge); }

}  // namespace marv
