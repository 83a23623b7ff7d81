// The error dialog through xmessage: the argument vector it is started
// with, what each outcome answers, and the launcher that starts programs
// without a shell.
#include "screen/error_dialog.h"

#include <gtest/gtest.h>

#include <sstream>

namespace marv {
namespace {

const ErrorDialogText kText = errorDialogText(kSubscriptOutOfRange, 42, "marvolentiquaris");
const std::string kFallback =
    "Unhandled Error #9 - marvolentiquaris\nLine: 42 (in main module)\nSubscript out of range\nContinue?\n";

TEST(ErrorDialog, StartsXmessageWithTheTitleTheTextAndTheButtonsYesAndNo) {
  std::vector<std::vector<std::string>> launched;
  std::ostringstream fallback;
  askWithXmessage(
      kText,
      [&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return std::optional<int>(kDialogYesStatus);
      },
      fallback);
  ASSERT_EQ(launched.size(), 1u);
  // The title is the first line of the dialog text, and the body is the remaining lines joined by
  // newlines with no trailing one; each button label carries the exit status xmessage reports when
  // it is pressed.
  const std::vector<std::string> expected = {"xmessage",
                                             "-title",
                                             "Unhandled Error #9 - marvolentiquaris",
                                             "-center",
                                             "-buttons",
                                             "Yes:101,No:102",
                                             "Line: 42 (in main module)\nSubscript out of range\nContinue?"};
  EXPECT_EQ(launched[0], expected);
}

// A status of nullopt means the launcher could not start the program; textOnStandardError says
// whether kFallback must appear on the fallback stream.
struct Outcome {
  const char* what;
  std::optional<int> status;
  bool yes;
  bool textOnStandardError;
};

TEST(ErrorDialog, YesGoesOnAndEveryOtherOutcomeAnswersNo) {
  // Only the Yes status answers yes. No answers no silently, while a launch failure, exit status 1
  // and exit status 0 all answer no and also write the dialog text to the fallback stream.
  const Outcome outcomes[] = {
      {"Yes", kDialogYesStatus, true, false},
      {"No", kDialogNoStatus, false, false},
      {"xmessage cannot be started", std::nullopt, false, true},
      {"xmessage fails (no display)", 1, false, true},
      {"xmessage ends without a button", 0, false, true},
  };
  for (const Outcome& outcome : outcomes) {
    std::ostringstream fallback;
    const bool yes = askWithXmessage(
        kText, [&](const std::vector<std::string>&) { return outcome.status; }, fallback);
    EXPECT_EQ(yes, outcome.yes) << outcome.what;
    EXPECT_EQ(fallback.str(), outcome.textOnStandardError ? kFallback : "") << outcome.what;
  }
}

// runProgram gives the exit status of a normal exit and nullopt when nothing was started (unknown
// name, missing path, empty vector) or when the process died by a signal, as the shell that sends
// itself SIGTERM does.
TEST(ErrorDialog, TheLauncherReportsExitStatusesAndWhatDidNotStartOrExit) {
  EXPECT_EQ(runProgram({"true"}), 0);
  EXPECT_EQ(runProgram({"sh", "-c", "exit 7"}), 7);
  EXPECT_EQ(runProgram({"marv-no-such-program-anywhere"}), std::nullopt);
  EXPECT_EQ(runProgram({"/nonexistent/xmessage", "-title", "t"}), std::nullopt);
  EXPECT_EQ(runProgram({"sh", "-c", "kill -TERM $$"}), std::nullopt);
  EXPECT_EQ(runProgram({}), std::nullopt);
}

// Every argument reaches the program as it is: no shell splits or expands it.
TEST(ErrorDialog, TheLauncherPassesEachArgumentVerbatim) {
  // The string mixes a command separator, a command substitution, quotes, a newline and a glob, so
  // any shell step would change it or run it; test exits 0 on equal strings and 1 on unequal ones.
  const std::string tricky = "a; b $(touch marv-launcher-was-here) 'c' \"d\"\n*";
  EXPECT_EQ(runProgram({"test", tricky, "=", tricky}), 0);
  EXPECT_EQ(runProgram({"test", tricky, "=", "a;"}), 1);
}

}  // namespace
}  // namespace marv
