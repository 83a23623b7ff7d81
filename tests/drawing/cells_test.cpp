// The cell frame: its fill and outline, what it leaves alone, and that
// drawing it again wipes whatever glyph or picture the cell showed.
#include <gtest/gtest.h>

#include "drawing/boards.h"
#include "screen/headless_runtime.h"
#include "tests/drawing/figure_table.h"
#include "tests/support/page_probe.h"

namespace marv {
namespace {

using testing::allFigures;
using testing::changed;
using testing::Figure;
using testing::Kind;
using testing::PixelSet;
using testing::pixelsOf;
using testing::rect;

constexpr int kBackground = 5;

class Cells : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.fillBox(0, 0, kPageWidth - 1, kPageHeight - 1, kBackground);
    s.CD1 = 2;
    s.CB1 = 14;
    s.CK = 11;
    s.CF = 12;
  }
  void cellAt(int x, int y) {
    s.X = static_cast<std::int16_t>(x);
    s.Y = static_cast<std::int16_t>(y);
    CELLS(game);
  }
  // The ring of pixels at offsets `at` and `40 - at` around a cell at (x, y).
  static PixelSet ring(int x, int y, int at) {
    PixelSet set = rect(x + at, y + at, x + 40 - at, y + 40 - at);
    for (const auto& p : rect(x + at + 1, y + at + 1, x + 39 - at, y + 39 - at)) set.erase(p);
    return set;
  }

  HeadlessRuntime rt;
  Game game{rt};
  State& s = game.st;
};

TEST_F(Cells, FillsFortyOneSquareInCD1AndRingsItInCB1) {
  const Page before = rt.page();
  cellAt(300, 200);

  EXPECT_EQ(pixelsOf(rt.page(), 2), rect(300, 200, 340, 240));
  EXPECT_EQ(pixelsOf(rt.page(), 14), ring(300, 200, -1));
  EXPECT_EQ(ring(300, 200, -1).size(), 168u);
  EXPECT_EQ(changed(before, rt.page()), rect(299, 199, 341, 241));
  for (const auto& [x, y] : ring(300, 200, -2)) EXPECT_EQ(rt.page().at(x, y), kBackground) << x << "," << y;

  EXPECT_EQ(s.X, 300);
  EXPECT_EQ(s.Y, 200);
  EXPECT_EQ(s.CD1, 2);
  EXPECT_EQ(s.CB1, 14);
}

TEST_F(Cells, ACoordinateCellShowsOnlyTheLastLargeGlyph) {
  cellAt(540, 186);
  LETTERA(game);
  cellAt(540, 186);
  LETTERB(game);

  HeadlessRuntime fresh;
  Game only{fresh};
  fresh.fillBox(0, 0, kPageWidth - 1, kPageHeight - 1, kBackground);
  only.st.CD1 = 2;
  only.st.CB1 = 14;
  only.st.CK = 11;
  only.st.X = 540;
  only.st.Y = 186;
  CELLS(only);
  LETTERB(only);
  EXPECT_TRUE(changed(rt.page(), fresh.page()).empty());
}

// Every large glyph and picture stays inside the cell's fill, clear of its
// outermost rows and columns and of its outline, and a second CELLS wipes it.
TEST_F(Cells, HoldsEveryLargeGlyphAndPictureAndWipesIt) {
  cellAt(300, 200);
  const Page empty = rt.page();
  for (const Figure& f : allFigures()) {
    if (f.kind == Kind::Small) continue;
    f.draw(game);
    // Offsets 4..36; large I's top bar also takes row 3 over columns 8..32.
    PixelSet allowed = rect(304, 204, 336, 236);
    if (f.kind == Kind::Large)
      for (const auto& p : rect(308, 203, 332, 203)) allowed.insert(p);
    for (const auto& [x, y] : changed(empty, rt.page()))
      ASSERT_TRUE(allowed.count({x, y})) << f.name << " touches " << x - 300 << "," << y - 200;
    EXPECT_FALSE(changed(empty, rt.page()).empty()) << f.name;

    CELLS(game);
    EXPECT_TRUE(changed(empty, rt.page()).empty()) << f.name << " survives a new cell";
  }
}

}  // namespace
}  // namespace marv
