// A long stream of seeded random keys through the menu and all four
// puzzles. Before every key the game takes, the screen and the state must
// agree: no subscript ever left its bounds, every count is 0..5, and the
// page shows the menu (untouched), a puzzle with its prompt or verdict line
// and the matching picture colour, or the end prompt.
// MARV_KEYS_SEED and MARV_KEYS replay a shard with another seed or length
// (run one shard with --gtest_filter='*RandomKeys*/0').
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "puzzles/variant.h"
#include "screen/headless_runtime.h"
#include "shell/main_program.h"
#include "tests/support/game_fixture.h"

namespace marv {
namespace {

using testing::kCongratulation;
using testing::kInaccuracy;

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value ? std::strtoull(value, nullptr, 10) : fallback;
}

// The pixels of text row `row`.
std::vector<std::uint8_t> rowPixels(const Page& page, int row) {
  const auto begin = page.pixels().begin() + (row - 1) * kCellHeight * kPageWidth;
  return {begin, begin + kCellHeight * kPageWidth};
}
// Text row `row` of `under` once `text` is written there from column 1 in fg on bg.
std::vector<std::uint8_t> renderedRow(std::string_view text, int row, int fg, int bg, const Page& under) {
  Page page = under;
  TextLayer layer(page);
  layer.setForeground(fg);
  layer.setBackground(bg);
  layer.moveCursor(row, 1);
  layer.writeInPlace(text);
  return rowPixels(page, row);
}

// Draws keys with more weight on the ones the game reacts to.
class KeyStream {
 public:
  explicit KeyStream(std::uint64_t seed) : rng_(seed) {}
  std::string next() {
    const int kind = std::uniform_int_distribution<int>(0, 99)(rng_);
    const auto any = [&](std::string_view from) {
      return std::string(1, from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng_)]);
    };
    if (kind < 34) return any("12345");
    if (kind < 58) return any("abcdefghijABCDEFGHIJ");
    if (kind < 72) return any("0123456789");
    if (kind < 75) return kKeyEnter;
    if (kind < 77) return kKeyEscape;
    if (kind < 90) return any(" xyzKLMN!?-=\t\b");
    return scanCodeKey(static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 134)(rng_)));
  }

 private:
  std::mt19937_64 rng_;
};

// The million keys run as four shards of a quarter each, each from its own
// seed, so that they can run side by side.
constexpr int kShards = 4;

class RandomKeys : public ::testing::TestWithParam<int> {};

TEST_P(RandomKeys, AQuarterOfAMillionKeysThroughTheMenuAndEveryPuzzleKeepScreenAndStateInStep) {
  const std::uint64_t seed = fromEnvironment("MARV_KEYS_SEED", 20261214 + static_cast<std::uint64_t>(GetParam()));
  const std::uint64_t total = fromEnvironment("MARV_KEYS", 1'000'000 / kShards);
  std::cout << "random keys: MARV_KEYS_SEED=" << seed << " MARV_KEYS=" << total << std::endl;
  RecordProperty("seed", std::to_string(seed));

  // The menu as a pass draws it, and the row-2 texts a puzzle may show.
  Page menu;
  {
    HeadlessRuntime rt;
    Game g(rt);
    EXPECT_THROW(MAIN(g), ScriptExhausted);
    menu = rt.page();
  }
  const Page blank;
  struct RowText {
    std::vector<std::uint8_t> pixels;
    int cf;  // the picture colour while the puzzle waits with this line shown
  };
  std::vector<RowText> puzzleRows;
  for (const Variant* v : {&kChessVariant, &kMakrukVariant, &kXiangqiVariant, &kShogiVariant})
    puzzleRows.push_back({renderedRow(v->prompt, 2, 2, 0, blank), 8});
  puzzleRows.push_back({renderedRow(kCongratulation, 2, 2, 0, blank), 7});
  puzzleRows.push_back({renderedRow(kInaccuracy, 2, 2, 0, blank), 8});
  const auto promptRow = renderedRow("Press any key to continue", 30, 11, 0, menu);

  KeyStream keys(seed);
  std::uint64_t delivered = 0;
  std::uint64_t games = 0;
  std::uint64_t puzzleTurns = 0;

  // Whether the page shows the menu as drawn (with the end prompt, maybe) or
  // a puzzle whose row 2 and picture colour agree; notes which.
  bool inPuzzle = false;
  const auto checkPage = [&](const Page& page, int cf) {
    inPuzzle = page.at(20, 20) != 8;  // the menu's header strip
    if (!inPuzzle) {
      ASSERT_EQ(cf, 7) << "key " << delivered;
      const bool prompting = rowPixels(page, 30) == promptRow;
      const auto end = page.pixels().begin() + (prompting ? 464 : kPageHeight) * kPageWidth;
      const auto differ = std::mismatch(page.pixels().begin(), end, menu.pixels().begin());
      ASSERT_TRUE(differ.first == end) << "the menu differs at pixel " << (differ.first - page.pixels().begin())
                                       << ", key " << delivered;
      return;
    }
    const auto row2 = rowPixels(page, 2);
    for (const RowText& text : puzzleRows) {
      if (row2 == text.pixels) {
        ASSERT_EQ(cf, text.cf) << "key " << delivered;
        return;
      }
    }
    FAIL() << "row 2 shows neither a prompt nor a verdict, key " << delivered;
  };

  while (delivered < total && !HasFailure()) {
    HeadlessRuntime rt(static_cast<double>(games % 86400));
    Game g(rt);
    State& s = g.st;
    std::uint64_t checkedVersion = 0;
    ++games;
    rt.keySource = [&]() -> std::optional<std::string> {
      if (delivered >= total || HasFailure()) return std::nullopt;
      ++delivered;
      return keys.next();
    };
    rt.onScriptedKey = [&](const std::string&) {
      ASSERT_TRUE(rt.dialogs().empty()) << "a subscript left its bounds, key " << delivered;
      ASSERT_EQ(s.CN, 7) << "key " << delivered;
      const auto inRange = [](int count) { return count >= 0 && count <= 5; };
      bool countsInRange = true;
      for (int f = 1; f <= 9; ++f)
        for (int r = 1; r <= 10; ++r) {
          if (f <= 8 && r <= 8) countsInRange &= inRange(s.CHESSCOUNT.get(f, r));
          countsInRange &= inRange(s.XIANGQICOUNT.get(f, r));
          if (r <= 9) countsInRange &= inRange(s.SHOGICOUNT.get(f, r));
        }
      ASSERT_TRUE(countsInRange) << "key " << delivered;
      if (rt.pageVersion() != checkedVersion) {
        checkedVersion = rt.pageVersion();
        checkPage(rt.page(), s.CF);
      }
      if (inPuzzle) ++puzzleTurns;
    };
    try {
      MAIN(g);
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, 0);
    } catch (const ScriptExhausted&) {
    }
  }
  std::cout << "random keys: " << delivered << " keys, " << games << " runs of the program, " << puzzleTurns
            << " keys inside puzzles" << std::endl;
  EXPECT_GT(puzzleTurns, total / 2);
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomKeys, ::testing::Range(0, kShards));

}  // namespace
}  // namespace marv
