// The text layer: cells drawn from the font in the foreground and
// background colours, the cursor after a text (the pending line feed after
// column 80, texts that do not fit, wrapping), and scrolling below row 30.
#include "screen/text_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/font.h"
#include "tests/support/page_probe.h"

namespace marv {
namespace {

// Whether the cell at (row, column) shows `code` in fg on bg, pixel for pixel.
::testing::AssertionResult cellShows(const Page& page, int row, int column, unsigned char code, int fg, int bg) {
  const Glyph& glyph = kCp437Font[code];
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      const bool set = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1u;
      const int px = (column - 1) * kCellWidth + x;
      const int py = (row - 1) * kCellHeight + y;
      if (page.at(px, py) != (set ? fg : bg))
        return ::testing::AssertionFailure() << "pixel (" << px << ", " << py << ") is " << page.at(px, py);
    }
  }
  return ::testing::AssertionSuccess();
}

class TextLayerTest : public ::testing::Test {
 protected:
  Page page;
  TextLayer text{page};
};

TEST_F(TextLayerTest, EachCharacterFillsItsCellInTheTwoColours) {
  page.clear(5);
  text.setForeground(14);
  text.setBackground(8);
  text.moveCursor(2, 4);
  text.printText("1 - Chess");
  const std::string shown = "1 - Chess";
  for (int i = 0; i < 9; ++i)
    EXPECT_TRUE(cellShows(page, 2, 4 + i, static_cast<unsigned char>(shown[static_cast<std::size_t>(i)]), 14, 8));
  // The title covers pixel columns 24..95 of rows 16..31 and nothing else.
  EXPECT_EQ(testing::countOf(page, 5, 24, 16, 95, 31), 0);
  EXPECT_EQ(testing::countOf(page, 5), kPageWidth * kPageHeight - 72 * 16);
  // A space is a cell of background.
  EXPECT_EQ(testing::countOf(page, 8, 32, 16, 39, 31), 128);
}

TEST_F(TextLayerTest, CursorAfterATextOfEveryLength) {
  struct Case {
    int column;
    std::size_t length;
    TextCursor after;
  };
  const Case cases[] = {
      {1, 0, {3, 1}},                    // an empty text only moves a row
      {1, 74, {3, 1}},                   // the prompt line
      {1, 79, {3, 1}}, {1, 80, {3, 1}},  // the pending line feed is taken up by the text's own
      {1, 81, {4, 1}},                   // one character wraps onto row 3
      {75, 6, {3, 1}},                   // fits exactly in columns 75..80
      {75, 7, {4, 1}},                   // does not fit: starts on row 3
  };
  for (const Case& c : cases) {
    page.clear(0);
    text.moveCursor(2, c.column);
    text.printText(std::string(c.length, 'x'));
    EXPECT_EQ(text.cursor(), c.after) << c.length << " characters from column " << c.column;
  }
}

TEST_F(TextLayerTest, ATextThatDoesNotFitStartsOnTheNextRow) {
  text.setForeground(10);
  text.moveCursor(5, 75);
  text.printText("abcdefg");
  EXPECT_EQ(testing::countOf(page, 10, 0, 64, 639, 79), 0);  // row 5 untouched
  EXPECT_TRUE(cellShows(page, 6, 1, 'a', 10, 0));
  EXPECT_TRUE(cellShows(page, 6, 7, 'g', 10, 0));
}

TEST_F(TextLayerTest, AnEightyOneCharacterTextWrapsItsLastCharacter) {
  text.setForeground(10);
  text.moveCursor(2, 1);
  text.printText(std::string(80, 'a') + "b");
  EXPECT_TRUE(cellShows(page, 2, 80, 'a', 10, 0));
  EXPECT_TRUE(cellShows(page, 3, 1, 'b', 10, 0));
}

TEST_F(TextLayerTest, MoveCursorWithoutAColumnKeepsTheColumn) {
  text.moveCursor(7, 33);
  text.moveCursor(2);
  EXPECT_EQ(text.cursor(), (TextCursor{2, 33}));
}

TEST_F(TextLayerTest, ALineFeedBelowRowThirtyScrollsThePageUpOneRow) {
  page.clear(3);
  page.setPixel(100, 100, 5);
  text.setForeground(15);
  text.moveCursor(30, 1);
  text.printText("Z");
  EXPECT_EQ(text.cursor(), (TextCursor{30, 1}));
  EXPECT_EQ(page.at(100, 84), 5);
  EXPECT_TRUE(cellShows(page, 29, 1, 'Z', 15, 0));
  EXPECT_EQ(testing::countOf(page, 0, 0, 464, 639, 479), 640 * 16);
}

TEST_F(TextLayerTest, WriteInPlaceLeavesTheCursorAfterTheText) {
  text.moveCursor(30, 1);
  text.writeInPlace("Press any key to continue");
  EXPECT_EQ(text.cursor(), (TextCursor{30, 26}));
}

TEST(Font, TheDoubleLineBoxGlyphsHaveTheirShapes) {
  const auto rowsSet = [](unsigned char code) {
    int rows = 0;
    for (auto bits : kCp437Font[code]) rows += bits == 0xFF;
    return rows;
  };
  // Double horizontal: two full-width rows, nothing else.
  EXPECT_EQ(rowsSet(0xCD), 2);
  int others = 0;
  for (auto bits : kCp437Font[0xCD]) others += bits != 0xFF && bits != 0;
  EXPECT_EQ(others, 0);
  // Double vertical: the same two separate strokes on every row.
  const auto vertical = kCp437Font[0xBA][0];
  int runs = 0;
  for (int bit = 7; bit >= 0; --bit) runs += ((vertical >> bit) & 1) && (bit == 7 || !((vertical >> (bit + 1)) & 1));
  EXPECT_EQ(runs, 2);
  for (auto bits : kCp437Font[0xBA]) EXPECT_EQ(bits, vertical);
  // Corners: the top-left corner runs right and down from the middle of the
  // cell, so its top row is empty and its bottom row is set; the bottom-left
  // corner the other way round; the right corners mirror the left ones.
  for (unsigned char top : {0xC9, 0xBB}) {
    EXPECT_EQ(kCp437Font[top][0], 0) << int(top);
    EXPECT_NE(kCp437Font[top][15], 0) << int(top);
  }
  for (unsigned char bottom : {0xC8, 0xBC}) {
    EXPECT_NE(kCp437Font[bottom][0], 0) << int(bottom);
    EXPECT_EQ(kCp437Font[bottom][15], 0) << int(bottom);
  }
  EXPECT_EQ(kCp437Font[0xC9][15], vertical);
  EXPECT_EQ(kCp437Font[0xBC][0], vertical);
  EXPECT_EQ(kCp437Font[0xC9][15] & 0x80, 0);  // ╔ does not reach the left edge
  EXPECT_NE(kCp437Font[0xC9][8] & 0x01, 0);   // but reaches the right one
  EXPECT_NE(kCp437Font[0xBB][8] & 0x80, 0);   // ╗ reaches the left edge
}

TEST(Font, EveryCodeButTheBlankOnesHasAGlyph) {
  for (int code = 0; code < 256; ++code) {
    const bool blank = code == 0 || code == 32 || code == 255;
    bool anySet = false;
    for (auto bits : kCp437Font[static_cast<std::size_t>(code)]) anySet |= bits != 0;
    EXPECT_EQ(anySet, !blank) << "code " << code;
  }
}

}  // namespace
}  // namespace marv
