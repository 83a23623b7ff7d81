// The menu: the page a pass draws (panels, titles, banner, help lines and
// legend), the keys it takes and ignores, and the state it hands a puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/pictures.h"
#include "tests/support/drawn.h"
#include "tests/support/game_fixture.h"
#include "tests/support/golden.h"

namespace marv {
namespace {

using testing::countOf;
using testing::drawnBy;
using testing::PixelSet;
using testing::rect;
using testing::rowShows;

// The fixture tells apart two outcomes: the script running dry while MAIN still waits for a key
// (true), and MAIN ending the program (false, with the status recorded).
class Menu : public testing::GameTest {
 protected:
  // Runs MAIN until the script runs dry; false if the program ended instead.
  bool runMain() {
    try {
      MAIN(game);
    } catch (const ScriptExhausted&) {
      return true;
    } catch (const ProgramEnd& end) {
      status = end.status;
    }
    return false;
  }
  // Stays -1 unless a ProgramEnd is caught, so it only means something after runMain returned
  // false.
  int status = -1;
};

// The page is compared after the menu has drawn everything and is waiting on an empty script.
TEST_F(Menu, MatchesTheGoldenPage) {
  runMain();
  EXPECT_TRUE(testing::matchesGolden(rt.page(), "menu"));
}

struct Strip {
  int left, top, right, bottom;
};
// Inclusive pixel rectangles, one header strip per variant, left to right: chess, makruk, xiangqi,
// shogi.
const Strip kStrips[] = {{5, 5, 119, 41}, {131, 5, 245, 41}, {257, 5, 391, 41}, {403, 5, 634, 41}};

TEST_F(Menu, TheHeaderStripsAreExactlyTheFloodFilledRectanglesAndHoldTheTitles) {
  runMain();
  const Page& page = rt.page();
  PixelSet strips;
  for (const Strip& st : kStrips)
    for (const auto& p : rect(st.left, st.top, st.right, st.bottom)) strips.insert(p);
  // Every dark grey pixel lies in a strip; a strip pixel is dark grey or a title's yellow.
  for (const auto& p : testing::pixelsOf(page, 8)) EXPECT_TRUE(strips.count(p)) << p.first << "," << p.second;
  // ASSERT stops at the first wrong pixel, so a misplaced strip does not report thousands of
  // failures.
  for (const auto& [x, y] : strips) ASSERT_TRUE(page.at(x, y) == 8 || page.at(x, y) == 14) << x << "," << y;
  EXPECT_TRUE(rowShows(page, 2, 4, "1 - Chess", 14, 8));
  EXPECT_TRUE(rowShows(page, 2, 19, "2 - Makruk", 14, 8));
  EXPECT_TRUE(rowShows(page, 2, 36, "3 - Xiangqi", 14, 8));
  EXPECT_TRUE(rowShows(page, 2, 61, "4 - Shogi", 14, 8));
  // The frames: the xiangqi panel is 48 pixels taller.
  EXPECT_EQ(countOf(page, 14, 120, 4, 122, 338), 3 * 335);
  EXPECT_EQ(countOf(page, 14, 254, 384, 392, 386), 139 * 3);
  EXPECT_EQ(page.at(392, 386), 14);
  EXPECT_EQ(page.at(121, 339), 0);
}

TEST_F(Menu, TheBannerAndHelpLinesShareRowTwentyThreeWithSoldierWithoutTouching) {
  runMain();
  const Page& page = rt.page();
  // The top and bottom edges are 20 characters wide: a double-line corner, 18 horizontals and the
  // opposite corner. They fill columns 7..26.
  const std::string top = "\xC9" + std::string(18, '\xCD') + "\xBB";
  const std::string bottom = "\xC8" + std::string(18, '\xCD') + "\xBC";
  EXPECT_TRUE(rowShows(page, 23, 7, top, 12, 0));
  EXPECT_TRUE(rowShows(page, 24, 7, "\xBA Marvolentiquaris \xBA", 12, 0));
  EXPECT_TRUE(rowShows(page, 25, 7, bottom, 12, 0));
  EXPECT_TRUE(rowShows(page, 23, 52, "Press number to select game,", 10, 0));
  EXPECT_TRUE(rowShows(page, 24, 57, "Enter to solution,", 10, 0));
  EXPECT_TRUE(rowShows(page, 25, 59, "or Esc to exit.", 10, 0));
  // Soldier fills columns 41..47 and the help lines start at column 52 or later, so the three
  // texts on row 23 leave gaps between them.
  EXPECT_TRUE(rowShows(page, 23, 41, "Soldier", 11, 0));
}

// Each legend cell is a 41-pixel square from (x, y) to (x+40, y+40). Its pixels are colour 7
// exactly where the picture procedure draws and colour 1 everywhere else. A one-pixel colour-7
// frame runs at x−1, x+41, y−1 and y+41.
TEST_F(Menu, EveryLegendEntryStandsInItsCellWithItsName) {
  runMain();
  const Page& page = rt.page();
  struct Entry {
    int x, y;
    Procedure picture;
    int row, column;
    const char* name;
  };
  const Entry entries[] = {
      {10, 50, KING, 5, 9, "King"},           {10, 98, QUEEN, 8, 9, "Queen"},
      {10, 146, BISHOP, 11, 9, "Bishop"},     {10, 194, KNIGHT, 14, 9, "Knight"},
      {10, 242, ROOK, 17, 9, "Rook"},         {10, 290, PAWN, 20, 9, "Pawn"},
      {136, 50, KING, 5, 25, "Lord"},         {136, 98, QUEEN, 8, 25, "Seed"},
      {136, 146, BISHOP, 11, 25, "Noble"},    {136, 194, KNIGHT, 14, 25, "Horse"},
      {136, 242, ROOK, 17, 25, "Boat"},       {136, 290, CHECKER, 20, 25, "Shell"},
      {262, 50, KING, 5, 41, "General"},      {262, 98, QUEEN, 8, 41, "Advisor"},
      {262, 146, BISHOP, 11, 41, "Elephant"}, {262, 194, KNIGHT, 14, 41, "Horse"},
      {262, 242, ROOK, 17, 41, "Chariot"},    {262, 290, CANNON, 20, 41, "Cannon"},
      {262, 338, PAWN, 23, 41, "Soldier"},    {408, 50, KING, 5, 59, "King"},
      {408, 98, QUEEN, 8, 59, "Gold"},        {408, 146, GENERAL, 11, 59, "Silver"},
      {408, 194, BISHOP, 14, 59, "Bishop"},   {408, 242, KNIGHT, 17, 59, "Knight"},
      {408, 290, ROOK, 20, 59, "Rook"},       {528, 50, LANCE, 5, 74, "Lance"},
      {528, 98, PAWN, 8, 74, "Pawn"},         {528, 146, HORSE, 11, 74, "Horse"},
      {528, 194, DRAGON, 14, 74, "Dragon"},   {528, 242, TOKIN, 17, 74, "Tokin"},
  };
  for (const Entry& e : entries) {
    const PixelSet picture = drawnBy(e.picture, e.x, e.y);
    for (int y = e.y; y <= e.y + 40; ++y)
      for (int x = e.x; x <= e.x + 40; ++x)
        ASSERT_EQ(page.at(x, y), picture.count({x, y}) ? 7 : 1) << e.name << " at " << x << "," << y;
    for (int i = -1; i <= 41; ++i) {
      EXPECT_EQ(page.at(e.x + i, e.y - 1), 7) << e.name;
      EXPECT_EQ(page.at(e.x + i, e.y + 41), 7) << e.name;
      EXPECT_EQ(page.at(e.x - 1, e.y + i), 7) << e.name;
      EXPECT_EQ(page.at(e.x + 41, e.y + i), 7) << e.name;
    }
    EXPECT_TRUE(rowShows(page, e.row, e.column, e.name, 11, 0)) << e.name;
  }
  // These pin the values MAIN leaves in X, Y and CF after the legend. They match the Tokin entry,
  // the last one listed.
  EXPECT_EQ(s.X, 528);
  EXPECT_EQ(s.Y, 242);
  EXPECT_EQ(s.CF, 7);
}

TEST_F(Menu, KeysOtherThanOneToFourAndEscapeDoNothing) {
  // None of these ten keys is 1 to 4 or Escape. Every later snapshot must equal the first, and so
  // must the final page. The true result shows the menu was still waiting when the script ran dry.
  rt.script({"5", "0", "a", " ", kKeyEnter, scanCodeKey(72), scanCodeKey(59), scanCodeKey(28), "Z", "x"});
  EXPECT_TRUE(runMain());
  for (std::size_t k = 1; k < snapshots.size(); ++k)
    EXPECT_TRUE(testing::changed(snapshots[0], snapshots[k]).empty()) << "key " << k;
  EXPECT_TRUE(testing::changed(snapshots[0], rt.page()).empty());
}

TEST_F(Menu, EscapePromptsAndOnlyALaterKeyEndsTheProgram) {
  // Escape and two more keys wait together; only the key after the prompt counts.
  rt.script({"marker", "k"});
  // The hook runs only for scripted keys. Reading "marker" queues Escape and a string behind it,
  // so Escape is read next and the string is already waiting when the prompt appears.
  rt.onScriptedKey = [this](const std::string& key) {
    snapshots.push_back(rt.page());
    if (key == "marker") rt.typeAhead({kKeyEscape, "typed before the prompt"});
  };
  EXPECT_FALSE(runMain());
  EXPECT_EQ(status, 0);
  // An empty script shows that "k" was read, so the queued string did not end the program.
  EXPECT_EQ(rt.scriptLeft(), 0u);
  EXPECT_TRUE(rowShows(rt.page(), 30, 1, "Press any key to continue", 11, 0));
  // The menu stays on screen above the prompt.
  const PixelSet changedPixels = testing::changed(snapshots[0], rt.page());
  // Row 30 covers pixel rows (30−1)·16 = 464 to 479. Every changed pixel must fall inside that
  // band.
  const PixelSet promptRow = rect(0, 464, 639, 479);
  EXPECT_FALSE(changedPixels.empty());
  EXPECT_TRUE(std::includes(promptRow.begin(), promptRow.end(), changedPixels.begin(), changedPixels.end()));
}

TEST_F(Menu, EscapeWithoutAFurtherKeyKeepsWaiting) {
  // Escape alone brings up the prompt. The prompt then waits on an empty script, so runMain
  // reports exhaustion rather than an end.
  rt.script({kKeyEscape});
  EXPECT_TRUE(runMain());
}

TEST_F(Menu, EachVariantKeyDrawsItsBoardAndEntersItsPuzzle) {
  // The board's left border is at x 160 for chess and makruk and at x 140 for xiangqi and shogi.
  // Makruk's first figure-column cell sits 35 pixels lower than the others'.
  const std::pair<const char*, int> keys[] = {{"1", 160}, {"2", 160}, {"3", 140}, {"4", 140}};
  for (auto [key, boardLeft] : keys) {
    // Each variant gets its own runtime and game, so no state from one key carries into the next.
    HeadlessRuntime other;
    Game g(other);
    std::vector<Page> pages;
    other.onScriptedKey = [&](const std::string&) { pages.push_back(other.page()); };
    other.script({key, "q"});
    EXPECT_THROW(MAIN(g), ScriptExhausted);
    // The hook fires for "1" and for "q". pages[1] is the page the puzzle had drawn by the time it
    // read "q".
    ASSERT_EQ(pages.size(), 2u);
    const Page& puzzle = pages[1];
    EXPECT_EQ(puzzle.at(boardLeft, 200), 7) << key;  // the board's left border
    EXPECT_EQ(puzzle.at(49, 81 + (std::string(key) == "2" ? 35 : 0)), 7) << key << ": the figure column's first cell";
    EXPECT_EQ(countOf(puzzle, 8, 5, 5, 119, 41), 0) << key << ": the menu is gone";
  }
}

TEST_F(Menu, APassAfterAPuzzleClearsTheCountsReseedsAndDrawsTheSameMenu) {
  // Enter chess, place one figure (CF is then 7, set 8 again by the prompt),
  // go back to the menu, and look at the second pass.
  struct Seen {
    Page page;
    bool countsClear;
    std::int16_t cf, cn;
    std::uint32_t randomState;
  };
  std::vector<Seen> seen;
  // For each key read, the hook records the page, CF, CN, the random state, and whether all three
  // count grids are zero over chess 1..8 × 1..8, xiangqi 1..9 × 1..10 and shogi 1..9 × 1..9.
  rt.onScriptedKey = [&](const std::string&) {
    bool clear = true;
    for (int f = 1; f <= 9; ++f)
      for (int r = 1; r <= 10; ++r) {
        if (f <= 8 && r <= 8) clear &= s.CHESSCOUNT.get(f, r) == 0;
        clear &= s.XIANGQICOUNT.get(f, r) == 0;
        if (r <= 9) clear &= s.SHOGICOUNT.get(f, r) == 0;
      }
    seen.push_back({rt.page(), clear, s.CF, s.CN, rt.random().state()});
  };
  // A fixed clock makes both menu passes seed from the same time, so they can be compared with a
  // freshly seeded source.
  rt.setClock(40000.0);
  rt.script({"1", kKeyEscape, "x"});
  EXPECT_TRUE(runMain());
  ASSERT_EQ(seen.size(), 3u);
  // seen[0]: first menu; seen[1]: in the puzzle (CF 8); seen[2]: second menu.
  EXPECT_EQ(seen[1].cf, 8);
  EXPECT_FALSE(seen[1].countsClear);
  EXPECT_TRUE(seen[2].countsClear);
  EXPECT_EQ(seen[2].cf, 7);
  EXPECT_EQ(seen[2].cn, 7);
  EXPECT_TRUE(testing::changed(seen[0].page, seen[2].page).empty());
  // On both passes, the upper 24 bits of the state match a source seeded from the same clock. On
  // the first pass, the low byte still equals kStartState's.
  RandomSource reseeded;
  reseeded.seed(timeOfDayFrom([] { return 40000.0; }));
  EXPECT_EQ(seen[2].randomState >> 8, reseeded.state() >> 8);
  EXPECT_EQ(seen[0].randomState >> 8, reseeded.state() >> 8);
  EXPECT_EQ(seen[0].randomState & 0xFFu, RandomSource::kStartState & 0xFFu);
  // Index-0 cells are never written.
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(s.CHESSCOUNT.get(0, i), 0);
}

TEST_F(Menu, AOneTypedAheadWhileAPuzzleEndsStartsAChessPuzzleAfterTheNextPass) {
  std::vector<Page> pages;
  // The typed-ahead keys do not trigger the hook: only the two scripted keys add pages.
  rt.onScriptedKey = [&](const std::string& key) {
    pages.push_back(rt.page());
    if (key == "marker") rt.typeAhead({kKeyEscape, "1"});  // waiting before the marker
  };
  rt.script({"1", "marker"});
  EXPECT_TRUE(runMain());
  ASSERT_EQ(pages.size(), 2u);
  // The chess puzzle left on Escape, a menu pass ran, and "1" started a new
  // chess puzzle, which then took the marker: board and figure column, no menu.
  const Page& page = rt.page();
  EXPECT_EQ(countOf(page, 8, 5, 5, 119, 41), 0);
  EXPECT_EQ(page.at(160, 200), 7);
  EXPECT_EQ(page.at(49, 81), 7);
  // The page ends on the chess puzzle's instruction line on row 2, in colour 2, which shows the
  // second puzzle is the one left on screen.
  EXPECT_TRUE(rowShows(page, 2, 1, "      Select figure number (1, 2, 3, 4, 5) and set coordinates (A-H, 1-8).", 2, 0));
}

}  // namespace
}  // namespace marv
