// The real game in a real window on a virtual display (Xvfb, no window
// manager): keys typed through the X test extension (xdotool key, not
// --window), the screen captured with ImageMagick and compared, pixel for
// pixel, with what the headless runtime draws when MAIN gets the same keys.
// Each case starts its own display and game and ends both by process id.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "puzzles/variant.h"
#include "screen/headless_runtime.h"
#include "shell/main_program.h"
#include "tests/support/drawn.h"
#include "tests/support/golden.h"
#include "tests/support/processes.h"
#include "tests/support/x_display.h"

namespace marv {
namespace {

namespace mt = marv::testing;

constexpr auto kPatience = std::chrono::seconds(30);
constexpr auto kCommandTime = std::chrono::seconds(20);
constexpr auto kRetryStep = std::chrono::milliseconds(50);

// A key as xdotool names it and as the game receives it.
struct Stroke {
  std::string keysym;
  std::string key;
};

const Stroke kEscape{"Escape", kKeyEscape};
const Stroke kSpace{"space", " "};

// A part of the page whose pixels a comparison skips.
struct Region {
  int left, top, right, bottom;
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The page the headless runtime shows once MAIN has taken these keys (and
// waits for another, or has ended).
Page::Pixels headlessPage(const std::vector<Stroke>& strokes) {
  HeadlessRuntime rt;
  Game game(rt);
  std::vector<std::string> keys;
  for (const Stroke& stroke : strokes) keys.push_back(stroke.key);
  rt.script(keys);
  try {
    MAIN(game);
  } catch (const ScriptExhausted&) {
  } catch (const ProgramEnd&) {
  }
  return rt.page().pixels();
}

// Differences between a screen and a page stretched `scale` times over it.
struct Comparison {
  std::size_t differing = 0;
  std::string first;
};

Comparison compare(const mt::ScreenImage& screen, const Page::Pixels& page, int scale,
                   const std::vector<Region>& ignore) {
  Comparison result;
  if (screen.width != kPageWidth * scale || screen.height != kPageHeight * scale) {
    result.differing = static_cast<std::size_t>(-1);
    result.first = "the screen is " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
    return result;
  }
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const int px = x / scale;
      const int py = y / scale;
      bool skipped = false;
      for (const Region& r : ignore) skipped = skipped || r.contains(px, py);
      const int want = page[static_cast<std::size_t>(py * kPageWidth + px)];
      if (skipped || screen.at(x, y) == want) continue;
      if (result.differing++ == 0) {
        std::ostringstream where;
        where << "screen pixel (" << x << ", " << y << ") is " << screen.at(x, y)
              << " (255: not a palette colour), page (" << px << ", " << py << ") is " << want;
        result.first = where.str();
      }
    }
  }
  return result;
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(MARV_GAME_BINARY).empty()) GTEST_SKIP() << "the game executable is not built";
    for (const char* tool : {"Xvfb", "xdotool", "import"})
      ASSERT_TRUE(mt::onPath(tool)) << tool << " is missing (scripts/test installs it)";
  }

  // Starts a display of that size and the game on it, and waits for its window.
  void startGame(int width = kPageWidth, int height = kPageHeight) {
    display_.emplace(width, height);
    // Mesa's software rasterizer draws on worker threads of its own unless
    // told not to. Its code is not instrumented, so ThreadSanitizer cannot see
    // how those threads synchronise and reports races inside Mesa; drawing
    // on the calling thread keeps the check to the game's own threads.
    mt::EnvironmentChanges environment = display_->environment();
    environment["LP_NUM_THREADS"] = "0";
    game_.emplace(std::vector<std::string>{MARV_GAME_BINARY}, environment);
    window_ = waitForWindow();
    ASSERT_FALSE(window_.empty()) << "no window appeared; the game: " << game_->endDescription();
  }

  // Polls until the game's window is mapped; its id, or "" at the deadline.
  std::string waitForWindow() {
    const mt::Deadline deadline = mt::after(kPatience);
    while (std::chrono::steady_clock::now() < deadline && !game_->ended()) {
      const std::vector<std::string> visible =
          lines(xdotool({"search", "--maxdepth", "1", "--onlyvisible", "--name", ""}));
      const std::vector<std::string> root = lines(xdotool({"search", "--maxdepth", "0", "--name", ""}));
      for (const std::string& id : visible)
        if (std::find(root.begin(), root.end(), id) == root.end()) return id;
      std::this_thread::sleep_for(kRetryStep);
    }
    return "";
  }

  // Runs xdotool on the display; its standard output ("" if it failed).
  std::string xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    const mt::CommandResult result = display_->run(args, mt::after(kCommandTime));
    return result.status == 0 ? result.out : "";
  }

  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) out.push_back(line);
    return out;
  }

  // Types the keys through the X test extension, `gap` apart. With no gap
  // the window takes a whole burst in one go, faster than the game reads,
  // and keys past the buffer's fifteen may be lost, as on a PC.
  void type(const std::vector<Stroke>& strokes, std::chrono::milliseconds gap = std::chrono::milliseconds(0)) {
    std::vector<std::string> args{"xdotool", "key", "--delay", std::to_string(gap.count())};
    for (const Stroke& stroke : strokes) args.push_back(stroke.keysym);
    const mt::CommandResult result = display_->run(args, mt::after(kCommandTime));
    ASSERT_EQ(result.status, 0) << "xdotool key: " << result.err;
  }

  // Polls the screen until it shows `page` stretched `scale` times (except
  // the ignored regions). On failure keeps the screen and the page as PNG
  // files beside the test binary for a person to look at.
  ::testing::AssertionResult screenShows(const Page::Pixels& page, int scale = 1,
                                         const std::vector<Region>& ignore = {}) {
    const mt::Deadline deadline = mt::after(kPatience);
    Comparison last{static_cast<std::size_t>(-1), "no capture succeeded"};
    do {
      if (const std::optional<mt::ScreenImage> screen = display_->capture()) {
        last = compare(*screen, page, scale, ignore);
        if (last.differing == 0) return ::testing::AssertionSuccess();
      }
      std::this_thread::sleep_for(kRetryStep);
    } while (std::chrono::steady_clock::now() < deadline);

    const std::string name = std::string("EndToEnd-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    display_->run({"import", "-window", "root", name + "-ACTUAL.png"}, mt::after(kCommandTime));
    mt::writePng(page, name + "-EXPECTED.png");
    return ::testing::AssertionFailure() << last.differing << " pixels differ; first: " << last.first << " (see "
                                         << name << "-ACTUAL.png and -EXPECTED.png)";
  }

  // Waits for the game to end; its exit status, nullopt if it did not exit.
  std::optional<int> waitForEnd() { return game_->waitForExit(mt::after(kPatience)); }

  // Declared so: the game ends before its display.
  std::optional<mt::VirtualDisplay> display_;
  std::optional<mt::ChildProcess> game_;
  std::string window_;
};

TEST_F(EndToEnd, StartUpShowsTheMenu) {
  startGame();
  EXPECT_TRUE(screenShows(headlessPage({})));
}

TEST_F(EndToEnd, TheWindowIsTitledAndCoversTheScreen) {
  startGame();
  // The title arrives from the game a moment after the window appears.
  const mt::Deadline deadline = mt::after(kPatience);
  std::string title;
  while ((title = xdotool({"getwindowname", window_})) != "Marvolentiquaris\n" &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(kRetryStep);
  EXPECT_EQ(title, "Marvolentiquaris\n");
  EXPECT_EQ(xdotool({"getwindowgeometry", "--shell", window_}),
            "WINDOW=" + window_ + "\nX=0\nY=0\nWIDTH=640\nHEIGHT=480\nSCREEN=0\n");
}

TEST_F(EndToEnd, FullScreenStretchesThePageWithoutSmoothing) {
  startGame(2 * kPageWidth, 2 * kPageHeight);
  EXPECT_TRUE(screenShows(headlessPage({}), 2));
}

TEST_F(EndToEnd, EscapePromptsOnTheLastRowAndTheNextKeyEndsWithStatusZero) {
  startGame();
  ASSERT_TRUE(screenShows(headlessPage({})));
  type({kEscape});
  ASSERT_TRUE(screenShows(headlessPage({kEscape})));
  EXPECT_FALSE(game_->ended()) << "the prompt waits for a key";
  type({kSpace});
  EXPECT_EQ(waitForEnd(), 0) << game_->endDescription();
}

TEST_F(EndToEnd, ClosingTheWindowEndsWithStatusZero) {
  startGame();
  ASSERT_TRUE(screenShows(headlessPage({})));
  const mt::CommandResult close = display_->run({MARV_CLOSE_WINDOW_TOOL, window_}, mt::after(kCommandTime));
  ASSERT_EQ(close.status, 0) << close.err;
  EXPECT_EQ(waitForEnd(), 0) << game_->endDescription();
}

// Twenty keys, repeats among them, typed at a hundred a second (faster than
// anyone types), ending with Escape.
const std::vector<Stroke> kBurst = {
    {"x", "x"},
    {"x", "x"},
    {"x", "x"},
    {"Z", "Z"},
    {"5", "5"},
    {"5", "5"},
    {"6", "6"},
    {"7", "7"},
    {"8", "8"},
    {"9", "9"},
    {"0", "0"},
    {"Tab", "\t"},
    {"BackSpace", "\b"},
    {"Left", scanCodeKey(0x4B)},
    {"Up", scanCodeKey(0x48)},
    {"Home", scanCodeKey(0x47)},
    {"Delete", scanCodeKey(0x53)},
    {"F5", scanCodeKey(0x3F)},
    {"q", "q"},
    kEscape,
};
constexpr auto kBurstGap = std::chrono::milliseconds(10);

// None of the burst is lost, so its last key, Escape, reaches the menu and prompts.
TEST_F(EndToEnd, ABurstOfTwentyKeysLosesNone) {
  ASSERT_EQ(kBurst.size(), 20u);
  startGame();
  ASSERT_TRUE(screenShows(headlessPage({})));
  type(kBurst, kBurstGap);
  ASSERT_TRUE(screenShows(headlessPage(kBurst)));
  type({kSpace});
  EXPECT_EQ(waitForEnd(), 0) << game_->endDescription();
}

// Keys in, pages out, and the window closed while the game waits at its end
// prompt. In the ThreadSanitizer build the game itself is instrumented, and
// a race between its threads would end it with another status.
using EndToEndConcurrency = EndToEnd;

TEST_F(EndToEndConcurrency, KeysPagesAndAClosedWindowCrossTheThreadsCleanly) {
  startGame();
  ASSERT_TRUE(screenShows(headlessPage({})));
  type(kBurst, kBurstGap);
  ASSERT_TRUE(screenShows(headlessPage(kBurst)));
  const mt::CommandResult close = display_->run({MARV_CLOSE_WINDOW_TOOL, window_}, mt::after(kCommandTime));
  ASSERT_EQ(close.status, 0) << close.err;
  EXPECT_EQ(waitForEnd(), 0) << game_->endDescription();
}

// Where a chess puzzle writes its counts: a small glyph 15 pixels into each
// square, whose pixels lie 1 to 10 pixels right of and below that point.
// The counts follow the time the game started, so the comparison skips
// them, except on the squares listed (file, row from the top), where a
// placed figure has replaced the count.
std::vector<Region> chessCountsExcept(const std::vector<std::pair<int, int>>& placed = {}) {
  std::vector<Region> counts;
  for (int file = 1; file <= 8; ++file) {
    for (int row = 1; row <= 8; ++row) {
      if (std::find(placed.begin(), placed.end(), std::pair{file, row}) != placed.end()) continue;
      const int x = 120 + 40 * file;
      const int y = 40 + 40 * row;
      counts.push_back({x + 16, y + 16, x + 25, y + 25});
    }
  }
  return counts;
}

const Stroke kChess{"1", "1"};

TEST_F(EndToEnd, APuzzleMatchesWhereverItDoesNotFollowTheClock) {
  startGame();
  ASSERT_TRUE(screenShows(headlessPage({})));
  type({kChess});
  ASSERT_TRUE(screenShows(headlessPage({kChess}), 1, chessCountsExcept()));
  // The queen (figure 2) on e4: file 5, row 5 from the top.
  const std::vector<Stroke> queenOnE4 = {kChess, {"2", "2"}, {"e", "e"}, {"4", "4"}};
  type({queenOnE4.begin() + 1, queenOnE4.end()}, kBurstGap);
  EXPECT_TRUE(screenShows(headlessPage(queenOnE4), 1, chessCountsExcept({{5, 5}})));
}

TEST_F(EndToEnd, EscapeWhileAFileLetterIsAwaitedEndsAtOnceWithStatusZero) {
  startGame();
  ASSERT_TRUE(screenShows(headlessPage({})));
  type({kChess, {"1", "1"}, kEscape}, kBurstGap);
  EXPECT_EQ(waitForEnd(), 0) << game_->endDescription();
}

// One whole puzzle of each variant, played from what the screen shows: Enter
// draws the hidden pieces, the test reads their squares off the screen and
// places every figure there, the congratulation line follows, and the next
// key returns to the menu.
struct PlayedVariant {
  Stroke key;
  const Variant* variant;
};

// The square whose interior shows `picture` in light grey on black, if one does.
std::optional<std::pair<int, int>> solutionSquare(const mt::ScreenImage& screen, const Variant& v, Procedure picture) {
  for (int file = 1; file <= v.files; ++file) {
    for (int row = 1; row <= v.rows; ++row) {
      const int x = v.squareX + 40 * file;
      const int y = v.squareY + 40 * row;
      const mt::PixelSet drawn = mt::drawnBy(picture, x, y);
      bool shows = true;
      for (int py = y + 1; py <= y + 39 && shows; ++py)
        for (int px = x + 1; px <= x + 39 && shows; ++px) shows = screen.at(px, py) == (drawn.count({px, py}) ? 7 : 0);
      if (shows) return std::pair{file, row};
    }
  }
  return std::nullopt;
}

TEST_F(EndToEnd, APuzzleOfEachVariantPlaysToTheCongratulationAndBackToTheMenu) {
  const PlayedVariant variants[] = {{{"1", "1"}, &kChessVariant},
                                    {{"2", "2"}, &kMakrukVariant},
                                    {{"3", "3"}, &kXiangqiVariant},
                                    {{"4", "4"}, &kShogiVariant}};
  startGame();
  const Page::Pixels menu = headlessPage({});
  ASSERT_TRUE(screenShows(menu));
  for (const PlayedVariant& played : variants) {
    const Variant& v = *played.variant;
    type({played.key});
    type({{"Return", kKeyEnter}});
    // Wait until every hidden piece shows, then read their squares.
    std::vector<std::pair<int, int>> squares;
    const mt::Deadline deadline = mt::after(kPatience);
    while (squares.size() != v.figures.size() && std::chrono::steady_clock::now() < deadline) {
      squares.clear();
      if (const std::optional<mt::ScreenImage> screen = display_->capture()) {
        for (const Figure& f : v.figures)
          if (const auto square = solutionSquare(*screen, v, f.picture)) squares.push_back(*square);
      }
      if (squares.size() != v.figures.size()) std::this_thread::sleep_for(kRetryStep);
    }
    ASSERT_EQ(squares.size(), v.figures.size()) << v.name << ": the solution did not show";
    std::vector<Stroke> placing;
    for (std::size_t n = 0; n < squares.size(); ++n) {
      const auto [file, row] = squares[n];
      const int rank = v.rows + 1 - row;
      const std::string digit = std::to_string(n + 1);
      const std::string letter(1, static_cast<char>('a' + file - 1));
      const std::string rankKey = rank == 10 ? "0" : std::to_string(rank);
      placing.push_back({digit, digit});
      placing.push_back({letter, letter});
      placing.push_back({rankKey, rankKey});
    }
    type(placing, kBurstGap);
    // Row 2 shows the congratulation, on whatever the board shows below it.
    Page expected;
    TextLayer text(expected);
    text.setForeground(2);
    text.moveCursor(2, 1);
    text.writeInPlace("                       C o n g r a t u l a t i o n   ! ! !                      ");
    EXPECT_TRUE(screenShows(expected.pixels(), 1, {{0, 0, 639, 15}, {0, 32, 639, 479}})) << v.name;
    type({kSpace});
    ASSERT_TRUE(screenShows(menu)) << v.name;
  }
}

// Without a display the game says so in one line and fails, before any
// window library can.
TEST(GameWithoutDisplay, SaysSoInOneLineAndEndsWithAFailure) {
  if (std::string(MARV_GAME_BINARY).empty()) GTEST_SKIP() << "the game executable is not built";
  const std::vector<mt::EnvironmentChanges> environments = {
      {{"DISPLAY", std::nullopt}},
      {{"DISPLAY", ""}},
      {{"DISPLAY", ":65000"}},
  };
  for (const mt::EnvironmentChanges& env : environments) {
    const mt::CommandResult run = mt::runCommand({MARV_GAME_BINARY}, env, mt::after(kPatience));
    const std::string shown = env.begin()->second.value_or("(unset)");
    EXPECT_NE(run.status.value_or(0), 0) << shown;
    EXPECT_TRUE(run.out.empty()) << shown;
    ASSERT_FALSE(run.err.empty()) << shown;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": " << run.err;
    EXPECT_NE(run.err.find("display"), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace marv
