// The page primitives: filled boxes, lines, boxes, pixels, flood fill, the
// pen position they leave, and clipping at the page edge.
#include "screen/page.h"

#include <gtest/gtest.h>

#include "tests/support/page_probe.h"

namespace marv {
namespace {

using testing::countOf;
using testing::PixelSet;
using testing::pixelsOf;
using testing::rect;

TEST(PageFillBox, CornersInEitherOrderFillTheSameRectangle) {
  const int corners[][4] = {{10, 20, 30, 25}, {30, 25, 10, 20}, {30, 20, 10, 25}, {10, 25, 30, 20}};
  for (const auto& c : corners) {
    Page page;
    page.fillBox(c[0], c[1], c[2], c[3], 5);
    EXPECT_EQ(pixelsOf(page, 5), rect(10, 20, 30, 25)) << c[0] << "," << c[1] << " to " << c[2] << "," << c[3];
    EXPECT_EQ(page.penPosition(), (Point{c[2], c[3]}));
  }
}

TEST(PageFillBox, FromThePenChainsBarsLikeTheMenuFrames) {
  Page page;
  page.fillBox(2, 2, 122, 4, 14);
  page.fillBoxFromPen(120, 338, 14);
  page.fillBoxFromPen(2, 336, 14);
  page.fillBoxFromPen(4, 2, 14);
  PixelSet expected = rect(2, 2, 122, 4);
  for (const auto& p : rect(120, 4, 122, 338)) expected.insert(p);
  for (const auto& p : rect(2, 336, 120, 338)) expected.insert(p);
  for (const auto& p : rect(2, 2, 4, 336)) expected.insert(p);
  EXPECT_EQ(pixelsOf(page, 14), expected);
  EXPECT_EQ(page.penPosition(), (Point{4, 2}));
}

TEST(PageClipping, PrimitivesDrawOnlyWhatLiesOnThePageAndNeverWrap) {
  Page page;
  page.fillBox(630, 470, 700, 500, 3);
  EXPECT_EQ(pixelsOf(page, 3), rect(630, 470, 639, 479));

  page.clear(0);
  page.fillBox(-20, -20, 1, 1, 3);
  EXPECT_EQ(pixelsOf(page, 3), rect(0, 0, 1, 1));

  page.clear(0);
  page.drawLine(630, 5, 650, 5, 4);
  EXPECT_EQ(pixelsOf(page, 4), rect(630, 5, 639, 5));

  page.clear(0);
  page.drawLine(635, 470, 650, 485, 4);  // diagonal off the bottom-right corner
  EXPECT_EQ(pixelsOf(page, 4), (PixelSet{{635, 470}, {636, 471}, {637, 472}, {638, 473}, {639, 474}}));

  page.clear(0);
  page.setPixel(640, 0, 9);
  page.setPixel(-1, 479, 9);
  page.setPixel(0, 480, 9);
  EXPECT_EQ(countOf(page, 9), 0);
  EXPECT_EQ(page.penPosition(), (Point{0, 480}));
  EXPECT_EQ(page.at(-1, 0), 0);
}

TEST(PageDrawLine, SetsBothEndsInEveryDirection) {
  struct Case {
    int x1, y1, x2, y2;
    PixelSet expected;
  };
  const Case cases[] = {
      {3, 7, 6, 7, {{3, 7}, {4, 7}, {5, 7}, {6, 7}}},
      {6, 7, 3, 7, {{3, 7}, {4, 7}, {5, 7}, {6, 7}}},
      {5, 2, 5, 4, {{5, 2}, {5, 3}, {5, 4}}},
      {5, 4, 5, 2, {{5, 2}, {5, 3}, {5, 4}}},
      {1, 1, 4, 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {4, 4, 1, 1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {17,
       4,
       4,
       17,
       {{17, 4},
        {16, 5},
        {15, 6},
        {14, 7},
        {13, 8},
        {12, 9},
        {11, 10},
        {10, 11},
        {9, 12},
        {8, 13},
        {7, 14},
        {6, 15},
        {5, 16},
        {4, 17}}},
      {9, 9, 9, 9, {{9, 9}}},
  };
  for (const Case& c : cases) {
    Page page;
    page.drawLine(c.x1, c.y1, c.x2, c.y2, 12);
    EXPECT_EQ(pixelsOf(page, 12), c.expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    EXPECT_EQ(page.penPosition(), (Point{c.x2, c.y2}));
  }
}

TEST(PageDrawBox, DrawsTheFourEdgesOnly) {
  Page page;
  page.drawBox(41, 41, -1, -1, 7);           // a cell ring, half off the page
  EXPECT_EQ(countOf(page, 7), 41 + 41 + 1);  // the right and bottom edges, meeting at (41, 41)
  page.clear(0);
  page.drawBox(10, 10, 52, 52, 7);
  EXPECT_EQ(countOf(page, 7), 168);
  EXPECT_EQ(countOf(page, 7, 11, 11, 51, 51), 0);
  EXPECT_EQ(page.penPosition(), (Point{52, 52}));
}

TEST(PageColours, OnlyTheLowFourBitsCount) {
  Page page;
  page.setPixel(1, 1, 16 + 3);
  EXPECT_EQ(page.at(1, 1), 3);
}

class PageFloodFill : public ::testing::Test {
 protected:
  // A closed frame in colour 14 from (10, 10) to (50, 30) with a few pixels
  // of other colours inside it.
  void SetUp() override {
    page.fillBox(10, 10, 50, 12, 14);
    page.fillBox(48, 10, 50, 30, 14);
    page.fillBox(10, 28, 50, 30, 14);
    page.fillBox(10, 10, 12, 30, 14);
    page.setPixel(20, 20, 3);
    page.fillBox(30, 15, 35, 18, 8);
  }
  Page page;
};

TEST_F(PageFloodFill, PaintsTheEnclosedRegionWhateverItsColours) {
  page.floodFill(14, 14, 8, 14);
  EXPECT_EQ(pixelsOf(page, 8), rect(13, 13, 47, 27));
  EXPECT_EQ(countOf(page, 8, 0, 0, 9, 479), 0);
  EXPECT_EQ(page.penPosition(), (Point{14, 14}));
}

TEST_F(PageFloodFill, ASeedInTheBorderColourOrOffThePageChangesNothing) {
  const Page before = page;
  page.floodFill(10, 10, 8, 14);
  page.floodFill(-5, 3, 8, 14);
  page.floodFill(3, 480, 8, 14);
  EXPECT_TRUE(testing::changed(before, page).empty());
}

TEST_F(PageFloodFill, LeaksThroughAGapButNotThroughADiagonalCorner) {
  Page gap = page;
  gap.setPixel(30, 10, 0);  // a hole in the top bar, row 10 only: the bar is 3 rows thick
  gap.fillBox(30, 11, 30, 12, 0);
  gap.floodFill(14, 14, 8, 14);
  EXPECT_GT(countOf(gap, 8, 0, 0, 639, 9), 0);

  // Two 14-coloured pixels touching only at a corner still close a 4-connected fill.
  Page diagonal;
  diagonal.drawLine(0, 5, 5, 0, 14);
  diagonal.floodFill(0, 0, 2, 14);
  EXPECT_EQ(countOf(diagonal, 2), 15);  // the triangle above the line
}

TEST(PageFloodFillLarge, FillsTheWholePageWithoutRecursion) {
  Page page;
  // Walls on every odd column with a gap alternately at the bottom and the top:
  // one serpentine corridor through the whole page.
  for (int x = 1; x < kPageWidth; x += 2) page.drawLine(x, 0, x, kPageHeight - 1, 6);
  for (int x = 1; x < kPageWidth; x += 4) page.setPixel(x, kPageHeight - 1, 0);
  for (int x = 3; x < kPageWidth; x += 4) page.setPixel(x, 0, 0);
  page.floodFill(0, 0, 9, 6);
  EXPECT_EQ(countOf(page, 0), 0);
  EXPECT_GT(countOf(page, 9), kPageWidth * kPageHeight / 2);
}

TEST(PageScroll, MovesEverythingUpAndFillsTheBottom) {
  Page page;
  page.setPixel(100, 100, 5);
  page.setPixel(7, 3, 5);
  page.scrollUp(16, 2);
  EXPECT_EQ(page.at(100, 84), 5);
  EXPECT_EQ(countOf(page, 5), 1);
  EXPECT_EQ(pixelsOf(page, 2), rect(0, 464, 639, 479));
}

}  // namespace
}  // namespace marv
