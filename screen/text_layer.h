// The text layer over the page: 30 rows by 80 columns of 8x16 character
// cells, a cursor and a foreground and background colour. Characters are
// code page 437 bytes drawn with the embedded screen font.
// Leans on Page and the font.
#pragma once

#include <string_view>

#include "screen/page.h"

namespace marv {

inline constexpr int kTextRows = 30;
inline constexpr int kTextColumns = 80;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

struct TextCursor {
  int row = 1;
  int column = 1;  // kTextColumns + 1 while a line feed is pending after column 80
  bool operator==(const TextCursor&) const = default;
};

class TextLayer {
 public:
  explicit TextLayer(Page& page) : page_(page) {}

  TextCursor cursor() const { return cursor_; }
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  void setForeground(int colour) { foreground_ = colour & 0x0F; }
  void setBackground(int colour) { background_ = colour & 0x0F; }
  // Rows are held to 1..30 and columns to 1..80.
  void moveCursor(int row);
  void moveCursor(int row, int column);
  void home() { cursor_ = {}; }

  // Draws the text from the cursor, a cell per character, then moves to
  // column 1 of the next row. A text that does not fit in the rest of its row
  // starts on the next row; a text longer than a row wraps. After the 80th
  // character of a row the line feed is pending and the text's own line feed
  // takes it up. Moving below row 30 scrolls the page up one text row.
  void printText(std::string_view text);
  // Draws the text from the cursor and leaves the cursor after it, with no
  // line feed and no wrapping: characters past column 80 are dropped.
  void writeInPlace(std::string_view text);
  // Paints a whole text row in the background colour.
  void clearRow(int row);

 private:
  void drawCell(int row, int column, unsigned char code);
  void lineFeed();

  Page& page_;
  TextCursor cursor_;
  int foreground_ = 7;
  int background_ = 0;
};

}  // namespace marv
