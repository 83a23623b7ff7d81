// The one routine that draws a stroke list: see strokes.h.
#include "drawing/strokes.h"

namespace marv {

void drawStrokes(Game& g, std::span<const Stroke> strokes, std::int16_t State::*colour) {
  const int x = g.st.X;
  const int y = g.st.Y;
  const int c = g.st.*colour;
  for (const Stroke& s : strokes) {
    switch (s.kind) {
      case Stroke::Kind::Fill: g.rt.fillBox(x + s.x1, y + s.y1, x + s.x2, y + s.y2, c); break;
      case Stroke::Kind::Line: g.rt.drawLine(x + s.x1, y + s.y1, x + s.x2, y + s.y2, c); break;
      case Stroke::Kind::Pixel: g.rt.setPixel(x + s.x1, y + s.y1, c); break;
    }
  }
}

}  // namespace marv
