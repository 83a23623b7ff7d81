// Start-up of MAIN: window title, full screen, colour values and the three
// cell-id grids, and nothing drawn.
#include <gtest/gtest.h>

#include "screen/headless_runtime.h"
#include "shell/main_program.h"
#include "tests/support/page_probe.h"

namespace marv {
namespace {

// SetUp runs startUp before every test, and s refers into game. Each test therefore inspects the
// state start-up leaves behind, with no menu drawn.
class StartUp : public ::testing::Test {
 protected:
  void SetUp() override { startUp(game); }
  HeadlessRuntime rt;
  Game game{rt};
  State& s = game.st;
};

TEST_F(StartUp, NamesTheWindowAndGoesFullScreen) {
  EXPECT_EQ(rt.windowTitle(), "Marvolentiquaris");
  EXPECT_TRUE(rt.fullScreen());
}

TEST_F(StartUp, GivesTheColoursTheirValues) {
  const std::int16_t values[] = {s.CD1, s.CN, s.CK, s.CF, s.CB1, s.CB2, s.CB3, s.CB4, s.CB5};
  const std::int16_t expected[] = {1, 7, 7, 7, 7, 6, 3, 13, 9};
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(values[i], expected[i]) << i;
}

TEST_F(StartUp, NumbersEverySquareOfTheCellIdGrids) {
  for (int f = 0; f <= 8; ++f)
    for (int r = 0; r <= 8; ++r) EXPECT_EQ(s.CHEBO.get(f, r), f && r ? 100 + 8 * (f - 1) + r : 0) << f << "," << r;
  for (int f = 0; f <= 9; ++f)
    for (int r = 0; r <= 10; ++r) EXPECT_EQ(s.XIABO.get(f, r), f && r ? 100 + 9 * (r - 1) + f : 0) << f << "," << r;
  for (int f = 0; f <= 9; ++f)
    for (int r = 0; r <= 9; ++r) EXPECT_EQ(s.SHOBO.get(f, r), f && r ? 100 + 9 * (f - 1) + r : 0) << f << "," << r;
  // Where one file ends and the next begins (chess, shogi) or one row (xiangqi).
  EXPECT_EQ(s.CHEBO.get(1, 8), 108);
  EXPECT_EQ(s.CHEBO.get(2, 1), 109);
  EXPECT_EQ(s.XIABO.get(9, 1), 109);
  EXPECT_EQ(s.XIABO.get(1, 2), 110);
  EXPECT_EQ(s.SHOBO.get(1, 9), 109);
  EXPECT_EQ(s.SHOBO.get(2, 1), 110);
  // No error dialog was raised, so filling the grids never stored outside their bounds.
  EXPECT_TRUE(rt.dialogs().empty());
}

TEST_F(StartUp, LeavesTheLoopVariablesAsItsLoopsEndAndTouchesNothingElse) {
  // These are the values the loop counters hold once start-up's loops have finished.
  EXPECT_EQ(s.INDEX, 181);
  EXPECT_EQ(s.ROW, 10);
  EXPECT_EQ(s.COL, 10);
  EXPECT_EQ(s.COUNT, 0);
  EXPECT_EQ(s.X, 0);
  EXPECT_EQ(s.Y, 0);
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(s.slotFile(n), 0);
    EXPECT_EQ(s.slotRow(n), 0);
  }
  for (int f = 0; f <= 9; ++f)
    for (int r = 0; r <= 10; ++r) EXPECT_EQ(s.XIANGQICOUNT.get(f, r), 0);
  EXPECT_FALSE(rt.screenModeSet());
  // Every pixel is still colour 0, and no screen mode was set.
  EXPECT_EQ(testing::countOf(rt.page(), 0), kPageWidth * kPageHeight) << "start-up draws nothing";
}

}  // namespace
}  // namespace marv
