// What every piece picture obeys, as compile-time checks for the picture
// tables: offsets 4..36 on both axes (a 33 by 33 area centred in a 41 by 41
// cell), boxes and horizontal or vertical lines only, and, for the pictures
// that stand on it, the common plinth as the first stroke with nothing else
// in its rows beside it. Leans on strokes.h.
#pragma once

#include <span>

#include "drawing/strokes.h"

namespace marv {

// The plinth: 25 by 5 pixels at columns 8..32, rows 32..36.
inline constexpr Stroke kPlinth = stroke_notation::F(8, 32, 32, 36);

constexpr bool followsPictureRules(std::span<const Stroke> picture) {
  return withinArea(picture, 4, 36, 4, 36) && wellFormed(picture, false);
}

// The plinth comes first, and no later stroke reaches the plinth's rows
// outside its columns.
constexpr bool standsOnPlinth(std::span<const Stroke> picture) {
  if (picture.empty() || picture.front() != kPlinth) return false;
  for (const Stroke& s : picture.subspan(1)) {
    const bool inPlinthRows = s.y1 >= kPlinth.y1 || s.y2 >= kPlinth.y1;
    const bool inPlinthColumns = s.x1 >= kPlinth.x1 && s.x2 >= kPlinth.x1 && s.x1 <= kPlinth.x2 && s.x2 <= kPlinth.x2;
    if (inPlinthRows && !inPlinthColumns) return false;
  }
  return true;
}

}  // namespace marv
