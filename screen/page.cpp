// Drawing primitives of the page: see page.h.
#include "screen/page.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace marv {

namespace {
std::uint8_t paletteIndex(int colour) { return static_cast<std::uint8_t>(colour & 0x0F); }
}  // namespace

int Page::at(int x, int y) const { return onPage(x, y) ? pixels_[static_cast<std::size_t>(y * kPageWidth + x)] : 0; }

void Page::setPixel(int x, int y, int colour) {
  plot(x, y, paletteIndex(colour));
  pen_ = {x, y};
}

void Page::drawLine(int x1, int y1, int x2, int y2, int colour) {
  const std::uint8_t c = paletteIndex(colour);
  // Bresenham: exact for the horizontal, vertical and 45-degree lines the game draws.
  const long dx = std::labs(long(x2) - x1);
  const long dy = -std::labs(long(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  long err = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    plot(x, y, c);
    if (x == x2 && y == y2) break;
    const long e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  pen_ = {x2, y2};
}

void Page::drawBox(int x1, int y1, int x2, int y2, int colour) {
  drawLine(x1, y1, x2, y1, colour);
  drawLine(x2, y1, x2, y2, colour);
  drawLine(x2, y2, x1, y2, colour);
  drawLine(x1, y2, x1, y1, colour);
  pen_ = {x2, y2};
}

void Page::paintRect(int left, int top, int right, int bottom, int colour) {
  const std::uint8_t c = paletteIndex(colour);
  left = std::max(left, 0);
  right = std::min(right, kPageWidth - 1);
  top = std::max(top, 0);
  bottom = std::min(bottom, kPageHeight - 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) pixels_[static_cast<std::size_t>(y * kPageWidth + x)] = c;
}

void Page::fillBox(int x1, int y1, int x2, int y2, int colour) {
  paintRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), colour);
  pen_ = {x2, y2};
}

void Page::fillBoxFromPen(int x2, int y2, int colour) { fillBox(pen_.x, pen_.y, x2, y2, colour); }

void Page::floodFill(int x, int y, int fill, int border) {
  pen_ = {x, y};
  const std::uint8_t f = paletteIndex(fill);
  const std::uint8_t b = paletteIndex(border);
  if (!onPage(x, y) || at(x, y) == b) return;
  // Scanline fill with an explicit stack, so no recursion can overflow. A
  // filled pixel is marked with the high bit (colours use the low four) so
  // that each is visited once, also where the region already shows the fill
  // colour; the marks are cleared over the filled rows at the end.
  constexpr std::uint8_t kFilled = 0x80;
  auto open = [&](int px, int py) {
    const std::uint8_t c = pixels_[static_cast<std::size_t>(py * kPageWidth + px)];
    return !(c & kFilled) && c != b;
  };
  int top = y;
  int bottom = y;
  std::vector<Point> stack{{x, y}};
  while (!stack.empty()) {
    const Point p = stack.back();
    stack.pop_back();
    if (!open(p.x, p.y)) continue;
    int left = p.x;
    while (left > 0 && open(left - 1, p.y)) --left;
    int right = p.x;
    while (right < kPageWidth - 1 && open(right + 1, p.y)) ++right;
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    for (int px = left; px <= right; ++px) pixels_[static_cast<std::size_t>(p.y * kPageWidth + px)] = f | kFilled;
    // One seed for each open run beside the span, above and below.
    for (const int ny : {p.y - 1, p.y + 1}) {
      if (ny < 0 || ny >= kPageHeight) continue;
      bool inRun = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        if (o && !inRun) stack.push_back({px, ny});
        inRun = o;
      }
    }
  }
  for (auto i = static_cast<std::size_t>(top * kPageWidth); i < static_cast<std::size_t>((bottom + 1) * kPageWidth);
       ++i)
    pixels_[i] &= 0x0F;
}

void Page::clear(int colour) { pixels_.fill(paletteIndex(colour)); }

void Page::scrollUp(int rows, int colour) {
  rows = std::clamp(rows, 0, kPageHeight);
  const auto shift = static_cast<std::size_t>(rows * kPageWidth);
  std::copy(pixels_.begin() + static_cast<std::ptrdiff_t>(shift), pixels_.end(), pixels_.begin());
  std::fill(pixels_.end() - static_cast<std::ptrdiff_t>(shift), pixels_.end(), paletteIndex(colour));
}

}  // namespace marv
