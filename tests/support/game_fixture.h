// Shared scaffolding for tests that play the game headless: a runtime, a
// game context after start-up, snapshots of the page as scripted keys
// arrive, a check that a text row shows a given text, and the verdict lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "screen/headless_runtime.h"
#include "screen/text_layer.h"
#include "shell/main_program.h"

namespace marv::testing {

// The verdict lines a puzzle writes on row 2, written out again for the tests.
inline constexpr std::string_view kCongratulation =
    "                       C o n g r a t u l a t i o n   ! ! !                      ";
inline constexpr std::string_view kInaccuracy =
    "                   I n a c c u r a c y   a d m i t t e d . . .                  ";

// Whether text row `row`, from column `column`, shows `text` in fg on bg.
inline ::testing::AssertionResult rowShows(const Page& page, int row, int column, std::string_view text, int fg,
                                           int bg) {
  Page expected;
  TextLayer layer(expected);
  layer.setForeground(fg);
  layer.setBackground(bg);
  layer.moveCursor(row, column);
  layer.writeInPlace(text);
  const int left = (column - 1) * kCellWidth;
  const int right = left + static_cast<int>(text.size()) * kCellWidth - 1;
  const int top = (row - 1) * kCellHeight;
  for (int y = top; y < top + kCellHeight; ++y)
    for (int x = left; x <= right; ++x)
      if (page.at(x, y) != expected.at(x, y))
        return ::testing::AssertionFailure() << "row " << row << " differs at (" << x << ", " << y
                                             << "): " << page.at(x, y) << " instead of " << expected.at(x, y);
  return ::testing::AssertionSuccess();
}

class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    startUp(game);
    rt.onScriptedKey = [this](const std::string&) { snapshots.push_back(rt.page()); };
  }

  // The page as it stood when the n-th scripted key (from 0) arrived.
  const Page& pageBeforeKey(std::size_t n) const { return snapshots.at(n); }

  HeadlessRuntime rt;
  Game game{rt};
  State& s = game.st;
  std::vector<Page> snapshots;
};

}  // namespace marv::testing
