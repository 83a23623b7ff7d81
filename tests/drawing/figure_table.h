// The glyphs and pictures as test cases: each with the colour variable it
// draws in and the figures it must show (pixel count, bounding box of
// offsets, symmetry, 4-connected pieces, plinth), one row per procedure.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/glyphs.h"
#include "drawing/pictures.h"
#include "shell/game.h"

namespace marv::testing {

enum class Kind { Small, Large, Picture };

enum class Symmetry {
  Unstated,    // nothing is claimed
  LeftRight,   // a mirror image of itself about column 20
  Eightfold,   // also about row 20 and the diagonal that swaps dx and dy
  Asymmetric,  // differs from its mirror image
};

struct Box {
  int left, top, right, bottom;
};

struct Figure {
  std::string name;
  Procedure draw;
  Kind kind;
  int pixels;
  Box extent;
  Symmetry symmetry = Symmetry::Unstated;
  std::vector<int> pieces = {};  // sizes of its 4-connected pieces, largest first; empty: unstated
  bool plinth = false;           // rows 32..36 hold exactly columns 8..32
};

inline void PrintTo(const Figure& f, std::ostream* os) { *os << f.name; }

// The colour variable each kind draws in.
inline std::int16_t State::*colourOf(Kind kind) {
  switch (kind) {
    case Kind::Small: return &State::CN;
    case Kind::Large: return &State::CK;
    default: return &State::CF;
  }
}

inline const std::vector<Figure>& allFigures() {
  constexpr Box kSmall{1, 1, 10, 10};
  constexpr Box kLarge{4, 4, 36, 36};
  constexpr Box kPicture{4, 4, 36, 36};
  constexpr Box kNarrow{8, 4, 32, 36};
  const auto S = Kind::Small;
  const auto L = Kind::Large;
  const auto P = Kind::Picture;
  const auto mirror = Symmetry::LeftRight;
  static const std::vector<Figure> figures = {
      {"NUMBER1", NUMBER1, S, 44, kSmall},
      {"NUMBER2", NUMBER2, S, 68, kSmall},
      {"NUMBER3", NUMBER3, S, 52, {2, 1, 10, 10}},
      {"NUMBER4", NUMBER4, S, 44, kSmall},
      {"NUMBER5", NUMBER5, S, 68, kSmall},
      {"NUMBER6", NUMBER6, S, 72, kSmall},
      {"NUMBER7", NUMBER7, S, 44, kSmall},
      {"NUMBER8", NUMBER8, S, 68, kSmall},
      {"NUMBER9", NUMBER9, S, 72, kSmall},
      {"NUMBER0", NUMBER0, S, 60, kSmall},
      {"NUMBERA", NUMBERA, S, 62, kSmall},
      {"NUMBERB", NUMBERB, S, 72, kSmall},
      {"NUMBERC", NUMBERC, S, 50, kSmall},
      {"NUMBERD", NUMBERD, S, 62, kSmall},
      {"NUMBERE", NUMBERE, S, 60, kSmall},
      {"NUMBERF", NUMBERF, S, 44, kSmall},
      {"NUMBERG", NUMBERG, S, 66, kSmall},
      {"NUMBERH", NUMBERH, S, 52, kSmall},
      {"NUMBERI", NUMBERI, S, 36, {3, 1, 8, 10}},
      {"NUMBERJ", NUMBERJ, S, 40, kSmall},
      {"LETTER1", LETTER1, L, 355, kLarge},
      {"LETTER2", LETTER2, L, 585, kLarge},
      {"LETTER3", LETTER3, L, 513, kLarge},
      {"LETTER4", LETTER4, L, 375, kLarge},
      {"LETTER5", LETTER5, L, 585, kLarge},
      {"LETTER6", LETTER6, L, 630, kLarge},
      {"LETTER7", LETTER7, L, 277, kLarge},
      {"LETTER8", LETTER8, L, 671, kLarge},
      {"LETTER9", LETTER9, L, 630, kLarge},
      {"LETTER0", LETTER0, L, 560, kLarge},
      {"LETTERA", LETTERA, L, 560, kLarge},
      {"LETTERB", LETTERB, L, 673, kLarge},
      {"LETTERC", LETTERC, L, 445, kLarge},
      {"LETTERD", LETTERD, L, 560, kLarge},
      {"LETTERE", LETTERE, L, 515, kLarge},
      {"LETTERF", LETTERF, L, 375, kLarge},
      {"LETTERG", LETTERG, L, 575, kLarge},
      {"LETTERH", LETTERH, L, 445, kLarge},
      {"LETTERI", LETTERI, L, 390, {8, 3, 32, 36}},
      {"LETTERJ", LETTERJ, L, 375, kLarge},
      {"KING", KING, P, 639, kPicture, mirror, {}, true},
      {"QUEEN", QUEEN, P, 651, kPicture, mirror, {}, true},
      {"BISHOP", BISHOP, P, 367, kNarrow, mirror, {}, true},
      {"KNIGHT", KNIGHT, P, 642, kPicture, Symmetry::Asymmetric, {}, true},
      {"ROOK", ROOK, P, 723, kPicture, mirror, {}, true},
      {"PAWN", PAWN, P, 487, kNarrow, mirror, {}, true},
      {"CANNON", CANNON, P, 585, kPicture, Symmetry::Asymmetric, {585}, true},
      {"CHECKER", CHECKER, P, 592, kPicture, Symmetry::Eightfold, {400, 192}},
      {"DAME", DAME, P, 704, kPicture, Symmetry::Eightfold, {704}},
      {"GENERAL", GENERAL, P, 591, kPicture, mirror, {591}, true},
      {"TOKIN", TOKIN, P, 721, kPicture, Symmetry::Eightfold, {721}},
      {"LANCE", LANCE, P, 399, kNarrow, mirror, {399}, true},
      {"DRAGON", DRAGON, P, 613, kPicture, mirror, {613}, true},
      {"HORSE", HORSE, P, 683, kPicture, mirror, {683}, true},
  };
  return figures;
}

}  // namespace marv::testing
