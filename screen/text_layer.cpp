// Text printing on the page: see text_layer.h.
#include "screen/text_layer.h"

#include <algorithm>

#include "screen/font.h"

namespace marv {

// Draws code page 437 characters into the page as 8x16 pixel cells at a 1-based text cursor, in
// the current foreground and background colours. printText wraps lines, feeds a new line and
// scrolls, while writeInPlace only advances the cursor.
void TextLayer::moveCursor(int row) { cursor_.row = std::clamp(row, 1, kTextRows); }

void TextLayer::moveCursor(int row, int column) {
  moveCursor(row);
  cursor_.column = std::clamp(column, 1, kTextColumns);
}

void TextLayer::drawCell(int row, int column, unsigned char code) {
  const Glyph& glyph = kCp437Font[code];
  // For example, row 2 and column 3 give left 16 and top 16.
  const int left = (column - 1) * kCellWidth;
  const int top = (row - 1) * kCellHeight;
  for (int y = 0; y < kCellHeight; ++y) {
    const unsigned bits = glyph[static_cast<std::size_t>(y)];
    for (int x = 0; x < kCellWidth; ++x) {
      // Bit 7 of each glyph row is the leftmost pixel, at x 0.
      const bool set = (bits >> (7 - x)) & 1u;
      page_.putPixel(left + x, top + y, set ? foreground_ : background_);
    }
  }
}

void TextLayer::lineFeed() {
  cursor_.column = 1;
  if (cursor_.row < kTextRows) {
    ++cursor_.row;
  } else {
    // On row 30 the row stays put and the page moves up one cell height, leaving a
    // background-coloured row at the bottom.
    page_.scrollUp(kCellHeight, background_);
  }
}

void TextLayer::printText(std::string_view text) {
  const int room = kTextColumns - cursor_.column + 1;
  // At column 75 there is room for 6 characters, so a 10-character text starts on the next row. At
  // column 1 a long text simply wraps.
  if (cursor_.column > 1 && static_cast<int>(text.size()) > room) lineFeed();
  for (const char ch : text) {
    // Column 81 marks a pending wrap. A text that ends exactly at column 80 therefore gets only
    // the final line feed and never a blank row.
    if (cursor_.column > kTextColumns) lineFeed();
    drawCell(cursor_.row, cursor_.column, static_cast<unsigned char>(ch));
    ++cursor_.column;
  }
  lineFeed();
}

void TextLayer::writeInPlace(std::string_view text) {
  for (const char ch : text) {
    if (cursor_.column > kTextColumns) break;
    drawCell(cursor_.row, cursor_.column, static_cast<unsigned char>(ch));
    ++cursor_.column;
  }
}

void TextLayer::clearRow(int row) {
  const int top = (std::clamp(row, 1, kTextRows) - 1) * kCellHeight;
  page_.paintRect(0, top, kPageWidth - 1, top + kCellHeight - 1, background_);
}

}  // namespace marv
