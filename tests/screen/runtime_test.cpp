// The runtime's operations as the game sees them: screen mode and clearing,
// key polling, the end prompt, program end, checked subscripts with the
// error dialog, and the page hand-over to the window thread.
#include "screen/runtime.h"

#include <gtest/gtest.h>

#include "screen/headless_runtime.h"
#include "tests/support/page_probe.h"

namespace marv {
namespace {

using testing::countOf;

TEST(RuntimeScreen, TheFirstScreenModeBlackensThePageAndLaterOnesChangeNothing) {
  // The first setScreenMode blackens all 640×480 pixels and homes the cursor to (1, 1). A later
  // call keeps the 10×10 box (corners inclusive, 100 pixels) and the cursor at (5, 6).
  HeadlessRuntime rt;
  rt.fillBox(0, 0, 639, 479, 4);
  rt.moveCursor(9, 9);
  rt.setScreenMode();
  EXPECT_EQ(countOf(rt.page(), 0), kPageWidth * kPageHeight);
  EXPECT_EQ(rt.text().cursor(), (TextCursor{1, 1}));

  rt.fillBox(0, 0, 9, 9, 4);
  rt.moveCursor(5, 6);
  rt.setScreenMode();
  EXPECT_EQ(countOf(rt.page(), 4), 100);
  EXPECT_EQ(rt.text().cursor(), (TextCursor{5, 6}));
}

TEST(RuntimeScreen, ClearScreenPaintsTheTextBackgroundAndHomesTheCursor) {
  // clearScreen fills the page with the current text background (8 here) rather than black.
  // Calling setTextColor with one argument changes only the foreground.
  HeadlessRuntime rt;
  rt.setScreenMode();
  rt.setTextColor(14, 8);
  rt.moveCursor(12, 40);
  rt.clearScreen();
  EXPECT_EQ(countOf(rt.page(), 8), kPageWidth * kPageHeight);
  EXPECT_EQ(rt.text().cursor(), (TextCursor{1, 1}));
  rt.setTextColor(2);  // a foreground alone keeps the background
  EXPECT_EQ(rt.text().background(), 8);
}

TEST(RuntimeKeys, PollGivesTypedKeysInOrderThenScriptedOnes) {
  // Typed-ahead keys come before scripted ones. When both are used up, pollKey throws
  // ScriptExhausted instead of waiting.
  HeadlessRuntime rt;
  rt.typeAhead({"1", scanCodeKey(72)});
  rt.scriptChars("ab");
  EXPECT_EQ(rt.pollKey(), "1");
  EXPECT_EQ(rt.pollKey(), scanCodeKey(72));
  EXPECT_EQ(rt.pollKey(), "a");
  EXPECT_EQ(rt.pollKey(), "b");
  EXPECT_THROW(rt.pollKey(), ScriptExhausted);
}

TEST(RuntimeEnd, ExitProgramEndsWithStatusZero) {
  // exitProgram never returns; it ends by throwing ProgramEnd with status 0.
  HeadlessRuntime rt;
  try {
    rt.exitProgram();
    FAIL() << "exitProgram returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
}

TEST(RuntimeEnd, EndWithPromptDropsWaitingKeysAndEndsOnTheNextKey) {
  // Row 30 is pixel rows 464..479. The prompt clears only that row, so the four pixel rows above
  // keep colour 5 (640 × 4 pixels), and its 25 characters of 8 pixels each stay within x 0..199.
  // The typed-ahead x and y are dropped, so the scripted k is the key that ends the prompt.
  HeadlessRuntime rt;
  rt.setScreenMode();
  rt.fillBox(0, 460, 639, 479, 5);  // something on row 30 and just above it
  rt.setTextColor(11, 0);
  rt.typeAhead({"x", "y"});
  rt.script({"k"});
  try {
    rt.endWithPrompt();
    FAIL() << "endWithPrompt returned";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
  EXPECT_EQ(rt.scriptLeft(), 0u) << "the prompt must wait for the scripted key, not a typed-ahead one";
  const Page& page = rt.page();
  EXPECT_EQ(countOf(page, 5, 0, 464, 639, 479), 0);  // row 30 cleared
  EXPECT_EQ(countOf(page, 5, 0, 460, 639, 463), 640 * 4);
  EXPECT_GT(countOf(page, 11, 0, 464, 199, 479), 0);  // 25 characters in columns 1..25
  EXPECT_EQ(countOf(page, 11, 200, 464, 639, 479), 0);
}

TEST(RuntimeEnd, EndWithPromptWaitsForAKey) {
  // The one typed-ahead key is dropped by the prompt, and with no scripted key left, pollKey
  // throws.
  HeadlessRuntime rt;
  rt.typeAhead({"x"});
  EXPECT_THROW(rt.endWithPrompt(), ScriptExhausted);
}

class CheckedSubscripts : public ::testing::Test {
 protected:
  HeadlessRuntime rt;
  // Each subscript runs from 0 to 8. Bounds checks report through rt, which records each dialog
  // and answers it.
  Grid<8, 8> grid{rt};
};

TEST_F(CheckedSubscripts, InsideTheBoundsNothingIsAsked) {
  // set then add at (8, 8) gives 2 + 3 = 5.
  grid.set(0, 0, 1);
  grid.set(8, 8, 2);
  grid.add(8, 8, 3);
  EXPECT_EQ(grid.get(0, 0), 1);
  EXPECT_EQ(grid.get(8, 8), 5);
  EXPECT_TRUE(rt.dialogs().empty());
}

TEST_F(CheckedSubscripts, AReadOutsideTakesTheLowerBoundOfThatDimension) {
  // Each out-of-range subscript is replaced by 0 on its own. (9, 3) reads (0, 3) = 42, (5, -1)
  // reads (5, 0) = 17, and (-32768, 32767) reads (0, 0) = 9, with one dialog for each read.
  grid.set(0, 3, 42);
  grid.set(5, 0, 17);
  grid.set(0, 0, 9);
  EXPECT_EQ(grid.get(9, 3), 42);
  EXPECT_EQ(grid.get(5, -1), 17);
  EXPECT_EQ(grid.get(-32768, 32767), 9);
  EXPECT_EQ(rt.dialogs().size(), 3u);
}

TEST_F(CheckedSubscripts, AStoreOutsideIsSkippedAndTheDialogNamesTheStatement) {
  // Holds the source line of the set call below, which the dialog must report; the two
  // out-of-range stores leave all 81 cells at 0.
  const unsigned line = __LINE__ + 1;
  grid.set(9, 1, 77);
  grid.add(1, 9, 1);
  for (int f = 0; f <= 8; ++f)
    for (int r = 0; r <= 8; ++r) EXPECT_EQ(grid.get(f, r), 0);
  ASSERT_EQ(rt.dialogs().size(), 2u);
  const ErrorDialogText expected{
      "Unhandled Error #9 - marvolentiquaris",
      {"Line: " + std::to_string(line) + " (in main module)", "Subscript out of range", "Continue?"}};
  EXPECT_EQ(rt.dialogs()[0], expected);
}

TEST_F(CheckedSubscripts, NoEndsTheProgramWithStatusZero) {
  // The first dialog is answered Yes and the store is skipped. The second is answered No and ends
  // the program with ProgramEnd status 0.
  rt.answerDialogs({true, false});
  grid.set(9, 9, 1);  // Yes: goes on
  try {
    grid.set(-1, 0, 1);
    FAIL() << "the program went on after No";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
}

TEST(CheckedTable, SubscriptsOutsideTakeTheFirstEntry) {
  HeadlessRuntime rt;
  static constexpr int kValues[] = {10, 20, 30};
  // Subscripts run from 1 to 3, so 4 and 0 each read the first entry and raise one dialog apiece.
  const CheckedSpan<int> table(rt, kValues);
  EXPECT_EQ(table.get(3), 30);
  EXPECT_EQ(table.get(4), 10);
  EXPECT_EQ(table.get(0), 10);
  EXPECT_EQ(rt.dialogs().size(), 2u);
}

TEST(RuntimePresentation, ThePageIsHandedOverOnlyWhenItChanged) {
  HeadlessRuntime rt;
  Page::Pixels copy{};
  std::uint64_t seen = 0;
  // The first call copies because seen starts at 0. Later calls copy only after a drawing call has
  // changed the page; the copy is row-major, so pixel (3, 4) sits at index 4 × 640 + 3.
  EXPECT_TRUE(rt.copyPageIfChanged(copy, seen));
  EXPECT_FALSE(rt.copyPageIfChanged(copy, seen));
  rt.setPixel(3, 4, 12);
  EXPECT_TRUE(rt.copyPageIfChanged(copy, seen));
  EXPECT_EQ(copy[4 * kPageWidth + 3], 12);
  EXPECT_FALSE(rt.copyPageIfChanged(copy, seen));
}

TEST(RuntimeWindow, TitleAndFullScreenReachTheBackend) {
  HeadlessRuntime rt;
  rt.setWindowTitle("Marvolentiquaris");
  rt.enterFullScreen();
  EXPECT_EQ(rt.windowTitle(), "Marvolentiquaris");
  EXPECT_TRUE(rt.fullScreen());
}

}  // namespace
}  // namespace marv
