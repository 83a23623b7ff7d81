// The error dialog of the window backend: the question is put to the player
// through xmessage, a separate X program, started with an argument vector
// (never through a shell, so no text of the game can become a command). Yes
// goes on; No ends the program. When xmessage cannot be started, or ends
// without an answer, the text goes to standard error and the answer is No.
// Leans on the runtime's ErrorDialogText and on POSIX fork/exec.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "screen/runtime.h"

namespace marv {

// Starts the program argv[0] (looked up in PATH) with argv as its argument
// vector and waits for it. Its exit status, or nullopt when it could not be
// started or did not exit by itself.
using ProgramLauncher = std::function<std::optional<int>(const std::vector<std::string>& argv)>;

// The launcher of the running game: fork and exec, no shell. The child gets
// SIGTERM when the thread that started it dies, so a dialog never outlives
// the game. Thread-safe.
std::optional<int> runProgram(const std::vector<std::string>& argv);

// xmessage's exit status for each button.
inline constexpr int kDialogYesStatus = 101;
inline constexpr int kDialogNoStatus = 102;

// The argument vector that shows `text` with the buttons Yes and No.
std::vector<std::string> xmessageArguments(const ErrorDialogText& text);

// Asks through xmessage whether to go on: true for Yes. Any other outcome
// writes the title and the lines to `fallback` and answers No.
bool askWithXmessage(const ErrorDialogText& text, const ProgramLauncher& launch, std::ostream& fallback);

}  // namespace marv
