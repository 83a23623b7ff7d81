// The 640x480 page of 16-colour palette indices that everything is drawn on,
// with the drawing primitives of the screen runtime. Every primitive clips at
// the page edge (nothing wraps) and remembers its last point as penPosition.
// Leans on nothing but the standard library.
#pragma once

#include <array>
#include <cstdint>

namespace marv {

inline constexpr int kPageWidth = 640;
inline constexpr int kPageHeight = 480;

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

class Page {
 public:
  using Pixels = std::array<std::uint8_t, kPageWidth * kPageHeight>;

  // Colour of one pixel; 0 for a point off the page.
  int at(int x, int y) const;
  const Pixels& pixels() const { return pixels_; }
  Point penPosition() const { return pen_; }

  // Every primitive takes colours 0..15 (higher bits are ignored) and leaves
  // penPosition at its last point, on the page or not.
  void setPixel(int x, int y, int colour);
  // Solid line with both ends set, in any direction.
  void drawLine(int x1, int y1, int x2, int y2, int colour);
  // The four edges of the rectangle spanned by the two corners.
  void drawBox(int x1, int y1, int x2, int y2, int colour);
  // Every pixel of the rectangle spanned by the corners, both included, in either order.
  void fillBox(int x1, int y1, int x2, int y2, int colour);
  // As fillBox, with penPosition as the first corner.
  void fillBoxFromPen(int x2, int y2, int colour);
  // The seed's 4-connected region of pixels not in the border colour takes
  // the fill colour. A seed off the page or in the border colour changes nothing.
  void floodFill(int x, int y, int fill, int border);

  // For the text layer: a pixel, or a rectangle given by its edges (left <=
  // right, top <= bottom), painted without moving penPosition.
  void putPixel(int x, int y, int colour) { plot(x, y, static_cast<std::uint8_t>(colour & 0x0F)); }
  void paintRect(int left, int top, int right, int bottom, int colour);

  // Every pixel to one colour; penPosition is kept.
  void clear(int colour);
  // Moves every pixel up by `rows`, filling the rows freed at the bottom.
  void scrollUp(int rows, int colour);

 private:
  static bool onPage(int x, int y) { return x >= 0 && x < kPageWidth && y >= 0 && y < kPageHeight; }
  void plot(int x, int y, std::uint8_t colour) {
    if (onPage(x, y)) pixels_[static_cast<std::size_t>(y * kPageWidth + x)] = colour;
  }

  Pixels pixels_{};
  Point pen_{};
};

}  // namespace marv
