// The game on a logic thread of its own, with this test as the presenting
// thread: keys typed while the game polls, the page handed over while the
// game draws, the window requests, every way the run ends, and the error
// dialog. Every suite here is threaded and runs under ThreadSanitizer.
#include "screen/threaded_runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "screen/checked_array.h"

namespace marv {
namespace {

constexpr auto kPatience = std::chrono::seconds(60);

// A runtime at a fixed clock whose dialog answers from `answer` and whose
// diagnostics go to a string.
class ThreadedRuntimeConcurrency : public ::testing::Test {
 protected:
  std::optional<int> answer = kDialogYesStatus;
  std::vector<std::vector<std::string>> launched;
  std::ostringstream diagnostics;
  ThreadedRuntime rt{[] { return 0.0; },
                     [this](const std::vector<std::string>& argv) {
                       launched.push_back(argv);
                       return answer;
                     },
                     &diagnostics};

  // Waits for the game to end; its status, or nullopt if it did not.
  std::optional<int> endOfRun() {
    if (!rt.joinGame(std::chrono::duration_cast<std::chrono::milliseconds>(kPatience))) return std::nullopt;
    return rt.endStatus();
  }
};

TEST_F(ThreadedRuntimeConcurrency, KeysTypedWhileTheGamePollsArriveOnceInOrder) {
  constexpr int kKeys = 3000;
  std::vector<std::string> read;
  rt.startGame([&](Runtime& game) {
    while (read.size() < kKeys) {
      std::string key = game.pollKey();
      if (!key.empty()) read.push_back(std::move(key));
    }
  });
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = i % 7 == 0 ? scanCodeKey(static_cast<std::uint8_t>(i % 256)) : std::to_string(i);
    while (!rt.keys().push(key)) std::this_thread::yield();
  }
  ASSERT_EQ(endOfRun(), 0);
  ASSERT_EQ(read.size(), static_cast<std::size_t>(kKeys));
  for (int i = 0; i < kKeys; ++i) {
    const std::string key = i % 7 == 0 ? scanCodeKey(static_cast<std::uint8_t>(i % 256)) : std::to_string(i);
    ASSERT_EQ(read[static_cast<std::size_t>(i)], key) << i;
  }
}

TEST_F(ThreadedRuntimeConcurrency, AGameThatIsNotReadingKeepsFifteenKeysOfABurst) {
  std::atomic<bool> polled = false;
  std::atomic<bool> typed = false;
  std::vector<std::string> read;
  rt.startGame([&](Runtime& game) {
    read.push_back(game.pollKey());  // nothing typed yet: ""
    polled = true;
    while (!typed) std::this_thread::yield();
    while (read.size() < 1 + kKeyBufferSize) {
      std::string key = game.pollKey();
      if (!key.empty()) read.push_back(std::move(key));
    }
  });
  while (!polled) std::this_thread::yield();
  for (std::size_t i = 0; i < 20; ++i) rt.keys().push(std::string(1, static_cast<char>('a' + i)));
  typed = true;
  ASSERT_EQ(endOfRun(), 0);
  const std::vector<std::string> expected = {"",  "a", "b", "c", "d", "e", "f", "g",
                                             "h", "i", "j", "k", "l", "m", "n", "o"};
  EXPECT_EQ(read, expected) << "fifteen wait; the rest of a burst the game does not read is lost";
}

// Each frame paints the whole page one colour, so a page copied in the
// middle of a frame would show two.
TEST_F(ThreadedRuntimeConcurrency, ThePageIsHandedOverWholeWhileTheGameDraws) {
  constexpr int kFrames = 60;
  rt.startGame([](Runtime& game) {
    for (int frame = 1; frame <= kFrames; ++frame) game.fillBox(0, 0, kPageWidth - 1, kPageHeight - 1, frame % 16);
  });
  auto copy = std::make_unique<Page::Pixels>();
  std::uint64_t seen = 0;
  auto whole = [&] {
    const std::uint8_t first = (*copy)[0];
    return std::all_of(copy->begin(), copy->end(), [&](std::uint8_t p) { return p == first; });
  };
  while (!rt.endStatus()) {
    if (rt.copyPageIfChanged(*copy, seen)) {
      ASSERT_TRUE(whole());
    }
  }
  ASSERT_EQ(endOfRun(), 0);
  rt.copyPageIfChanged(*copy, seen);
  EXPECT_TRUE(whole());
  EXPECT_EQ((*copy)[0], kFrames % 16) << "the last frame is handed over";
  EXPECT_FALSE(rt.copyPageIfChanged(*copy, seen)) << "an unchanged page is not copied again";
}

TEST_F(ThreadedRuntimeConcurrency, TitleAndFullScreenReachThePresentingThreadOnce) {
  rt.startGame([](Runtime& game) {
    game.setWindowTitle("Marvolentiquaris");
    game.enterFullScreen();
  });
  ASSERT_EQ(endOfRun(), 0);
  const WindowRequests requests = rt.takeWindowRequests();
  EXPECT_EQ(requests.title, "Marvolentiquaris");
  EXPECT_TRUE(requests.fullScreen);
  const WindowRequests again = rt.takeWindowRequests();
  EXPECT_EQ(again.title, std::nullopt);
  EXPECT_FALSE(again.fullScreen);
}

TEST_F(ThreadedRuntimeConcurrency, ExitProgramEndsTheRunAtOnceWithStatusZero) {
  bool after = false;
  rt.startGame([&](Runtime& game) {
    game.exitProgram();
    after = true;
  });
  EXPECT_EQ(endOfRun(), 0);
  EXPECT_FALSE(after);
}

TEST_F(ThreadedRuntimeConcurrency, TheEndPromptEndsTheRunOnTheNextKey) {
  rt.startGame([](Runtime& game) { game.endWithPrompt(); });
  // Keys typed before the prompt is up are dropped: type until the run ends.
  while (!rt.joinGame(std::chrono::milliseconds(5))) rt.keys().push(" ");
  EXPECT_EQ(rt.endStatus(), 0);
  int lit = 0;
  for (int y = kPageHeight - 16; y < kPageHeight; ++y)
    for (int x = 0; x < kPageWidth; ++x) lit += rt.page().at(x, y) != 0;
  EXPECT_GT(lit, 0) << "the prompt is on the last row";
}

// A closed window ends the game wherever it waits for a key: in a busy
// poll, in the end prompt.
TEST_F(ThreadedRuntimeConcurrency, EndingTheGameStopsItsNextWaitWithStatusZero) {
  using Body = ThreadedRuntime::GameBody;
  const Body waits[] = {
      [](Runtime& game) {
        for (;;) game.pollKey();
      },
      [](Runtime& game) { game.endWithPrompt(); },
  };
  for (const Body& wait : waits) {
    ThreadedRuntime run([] { return 0.0; });
    std::atomic<bool> started = false;
    run.startGame([&](Runtime& game) {
      started = true;
      wait(game);
    });
    while (!started) std::this_thread::yield();
    EXPECT_EQ(run.endStatus(), std::nullopt);
    run.endGame();
    ASSERT_TRUE(run.joinGame(std::chrono::duration_cast<std::chrono::milliseconds>(kPatience)));
    EXPECT_EQ(run.endStatus(), 0);
  }
}

TEST_F(ThreadedRuntimeConcurrency, AGameThatFailsUnexpectedlyIsReportedAndEndsWithAFailure) {
  rt.startGame([](Runtime&) { throw std::runtime_error("the board fell over"); });
  EXPECT_EQ(endOfRun(), kInternalErrorStatus);
  EXPECT_NE(diagnostics.str().find("the board fell over"), std::string::npos) << diagnostics.str();
}

// A store outside its grid asks the dialog: Yes goes on without the store,
// No ends the run with status 0, and a dialog that cannot be shown leaves
// its text on the diagnostics stream and ends with status 0.
TEST_F(ThreadedRuntimeConcurrency, TheErrorDialogAsksThroughTheLauncher) {
  struct Case {
    const char* what;
    std::optional<int> answer;
    bool goesOn;
    bool textLeft;
  };
  const Case cases[] = {
      {"Yes", kDialogYesStatus, true, false},
      {"No", kDialogNoStatus, false, false},
      {"no xmessage", std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    ThreadedRuntime run([] { return 0.0; }, [&](const std::vector<std::string>&) { return c.answer; }, &diagnostics);
    diagnostics.str("");
    bool wentOn = false;
    int kept = -1;
    run.startGame([&](Runtime& game) {
      Grid<8, 8> grid(game);
      grid.set(9, 1, 5);
      wentOn = true;
      kept = grid.get(0, 1);
    });
    ASSERT_TRUE(run.joinGame(std::chrono::duration_cast<std::chrono::milliseconds>(kPatience))) << c.what;
    EXPECT_EQ(run.endStatus(), 0) << c.what;
    EXPECT_EQ(wentOn, c.goesOn) << c.what;
    if (c.goesOn) {
      EXPECT_EQ(kept, 0) << "the store was skipped";
    }
    EXPECT_EQ(diagnostics.str().find("Subscript out of range") != std::string::npos, c.textLeft) << c.what;
  }
}

TEST_F(ThreadedRuntimeConcurrency, WithoutXmessageTheDialogTextGoesToTheDiagnostics) {
  ThreadedRuntime run([] { return 0.0; },
                      [](const std::vector<std::string>& argv) {
                        std::vector<std::string> missing = argv;
                        missing[0] = "/nonexistent/xmessage";
                        return runProgram(missing);
                      },
                      &diagnostics);
  run.startGame([](Runtime& game) { game.showErrorDialog(kSubscriptOutOfRange, 12); });
  ASSERT_TRUE(run.joinGame(std::chrono::duration_cast<std::chrono::milliseconds>(kPatience)));
  EXPECT_EQ(run.endStatus(), 0);
  EXPECT_EQ(diagnostics.str(),
            "Unhandled Error #9 - marvolentiquaris\nLine: 12 (in main module)\nSubscript out of range\nContinue?\n");
}

}  // namespace
}  // namespace marv
