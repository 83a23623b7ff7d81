// Stroke lists: the form every glyph and piece picture is kept in. A stroke
// is one drawing call with offsets from the origin (X, Y): F a filled box,
// L a solid line, P one pixel, both ends or corners included. One routine
// draws a whole list in the colour held by one colour variable; the
// constexpr checks below let each table prove its own shape at compile time.
// Leans on the runtime's fillBox, drawLine and setPixel, which clip at the
// page edge.
#pragma once

#include <cstdint>
#include <span>

#include "shell/game.h"

namespace marv {

struct Stroke {
  enum class Kind : std::uint8_t { Fill, Line, Pixel };
  Kind kind;
  int x1, y1, x2, y2;
  bool operator==(const Stroke&) const = default;
};

// The stroke notation, for writing tables: F(x1, y1, x2, y2), L(...), P(x, y).
namespace stroke_notation {
constexpr Stroke F(int x1, int y1, int x2, int y2) { return {Stroke::Kind::Fill, x1, y1, x2, y2}; }
constexpr Stroke L(int x1, int y1, int x2, int y2) { return {Stroke::Kind::Line, x1, y1, x2, y2}; }
constexpr Stroke P(int x, int y) { return {Stroke::Kind::Pixel, x, y, x, y}; }
}  // namespace stroke_notation

// Draws every stroke of the list, in order, at (X + dx, Y + dy) in the colour
// held by the state's variable `colour`. Reads X, Y and that variable;
// changes no shared variable.
void drawStrokes(Game& g, std::span<const Stroke> strokes, std::int16_t State::*colour);

// --- Compile-time checks of a table ---

// Every offset of every stroke lies in lo..hi across and top..bottom down.
constexpr bool withinArea(std::span<const Stroke> strokes, int lo, int hi, int top, int bottom) {
  for (const Stroke& s : strokes)
    for (int x : {s.x1, s.x2})
      if (x < lo || x > hi) return false;
  for (const Stroke& s : strokes)
    for (int y : {s.y1, s.y2})
      if (y < top || y > bottom) return false;
  return true;
}

// Boxes are written with x1 <= x2 and y1 <= y2; every line is horizontal or
// vertical or, where diagonals are allowed, an exact 45-degree slant; a
// pixel's two points coincide.
constexpr bool wellFormed(std::span<const Stroke> strokes, bool diagonalsAllowed) {
  for (const Stroke& s : strokes) {
    const int dx = s.x2 > s.x1 ? s.x2 - s.x1 : s.x1 - s.x2;
    const int dy = s.y2 > s.y1 ? s.y2 - s.y1 : s.y1 - s.y2;
    switch (s.kind) {
      case Stroke::Kind::Fill:
        if (s.x1 > s.x2 || s.y1 > s.y2) return false;
        break;
      case Stroke::Kind::Line:
        if (dx != 0 && dy != 0 && !(diagonalsAllowed && dx == dy)) return false;
        break;
      case Stroke::Kind::Pixel:
        if (dx != 0 || dy != 0) return false;
        break;
    }
  }
  return true;
}

// Whether any stroke of the list is of the kind.
constexpr bool uses(std::span<const Stroke> strokes, Stroke::Kind kind) {
  for (const Stroke& s : strokes)
    if (s.kind == kind) return true;
  return false;
}

}  // namespace marv
